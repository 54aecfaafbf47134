// The main window's menu bar and its size for a projector: the menu
// "Ansicht" and its keys, the size kept for the next start.
#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QVBoxLayout>

#include "bedienelemente.h"
#include "erzeugen.h"
#include "fenstermassstab.h"
#include "form1.h"
#include "hafenbild.h"
#include "meldungen.h"
#include "schrift.h"

using namespace vellmark;

namespace {

const QString massstabschluessel = QStringLiteral("Ansicht/Groesse");

QSettings einstellungen() { return QSettings(QStringLiteral("Vellmark"), QStringLiteral("Vellmark-Simulation")); }

} // namespace

void TForm1::menueaufbauen() {
  menueleiste_ = erzeugen<QMenuBar>(this, QStringLiteral("menueleiste"));
  layout()->setMenuBar(menueleiste_);
  menueschrift_ = menueleiste_->font();
  szenariomenueaufbauen();
  ansichtsmenueaufbauen();
}

void TForm1::ansichtsmenueaufbauen() {
  QMenu* ansicht = menueleiste_->addMenu(QStringLiteral("&Ansicht"));
  ansicht->setObjectName(QStringLiteral("ansichtsmenue"));
  const auto eintrag = [this, ansicht](const char* name, const QString& text, QList<QKeySequence> tasten,
                                       auto handler) {
    QAction* a = ansicht->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(tasten);
    // The keys work wherever the focus is in the window.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, abgesichert(handler));
    return a;
  };
  eintrag("groesseraktion", QStringLiteral("&Größer"),
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [this] { massstabsetzen(fenstermassstab::naechstestufe(massstab_, true)); });
  eintrag("kleineraktion", QStringLiteral("&Kleiner"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
          [this] { massstabsetzen(fenstermassstab::naechstestufe(massstab_, false)); });
  eintrag("normalgroesseaktion", QStringLiteral("&Normalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [this] { massstabsetzen(100); });
  ansicht->addSeparator();
  auto* stufen = new QActionGroup(ansicht);
  for (int prozent : fenstermassstab::stufen) {
    QAction* a = ansicht->addAction(QStringLiteral("%1 %").arg(prozent));
    a->setObjectName(QStringLiteral("groesse%1aktion").arg(prozent));
    a->setCheckable(true);
    a->setData(prozent);
    stufen->addAction(a);
    connect(a, &QAction::triggered, this, abgesichert([this, prozent] { massstabsetzen(prozent); }));
  }
  ansicht->addSeparator();
  QAction* legende = ansicht->addAction(QStringLiteral("&Legende im Bild"));
  legende->setObjectName(QStringLiteral("legendeaktion"));
  legende->setCheckable(true);
  legende->setChecked(einstellungen().value(QStringLiteral("Ansicht/Legende"), true).toBool());
  connect(legende, &QAction::toggled, this, [this](bool an) {
    bild_->legendezeigen(an);
    einstellungen().setValue(QStringLiteral("Ansicht/Legende"), an);
  });
  // The menu shows the size the window has.
  connect(ansicht, &QMenu::aboutToShow, this, [this, stufen] {
    for (QAction* a : stufen->actions()) a->setChecked(a->data().toInt() == massstab_);
  });
}

int TForm1::gespeichertermassstab() {
  return fenstermassstab::gueltig(einstellungen().value(massstabschluessel, 100).toInt());
}

void TForm1::massstabsetzen(int prozent) {
  prozent = fenstermassstab::gueltig(prozent);
  const bool neu = prozent != massstab_;
  massstab_ = prozent;
  inhalt_->setFixedSize(massstablaenge(inhaltsbreite, prozent), massstablaenge(inhaltshoehe, prozent));
  // The window takes its new size now, not at the next turn of the event loop.
  layout()->activate();
  massstabvorlage_->anwenden(prozent);
  // The menus in the layout's proportion, too.
  menueleiste_->setFont(skaliert(menueschrift_, prozent));
  for (QMenu* menue : menueleiste_->findChildren<QMenu*>()) menue->setFont(skaliert(menueschrift_, prozent));
  listenzeile_->setzen(massstablaenge(listenzeilenhoehe, prozent));
  // The list lays its lines out anew at their new height.
  erlistbox_->doItemsLayout();
  bild_->massstabsetzen(prozent);
  if (const QAction* legende = menueleiste_->findChild<QAction*>(QStringLiteral("legendeaktion")))
    bild_->legendezeigen(legende->isChecked());
  if (neu) einstellungen().setValue(massstabschluessel, prozent);
}
