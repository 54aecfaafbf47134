// Scenarios in the experiment window: every field of the form saved to a
// file and opened from one, through the menu "Datei".
#include <QLayout>
#include <QMenuBar>

#include "fehler.h"
#include "szenariodatei.h"
#include "szenariomenue.h"
#include "versuchsfenster.h"
#include "versuchsformular.h"
#include "versuchsszenario.h"

namespace vellmark {

void versuchsfenster::szenariooeffnen(const QString& pfad) {
  if (laeuft()) throw fehler("Ein Szenario lässt sich nur öffnen, solange kein Versuch läuft");
  const std::string inhalt = szenariodateilesen(dateipfadtext(pfad));
  formularwerte neu;
  try {
    neu = versuchsszenariolesen(inhalt, formular_->werte());
  } catch (const fehler& f) {
    throw fehler("Das Szenario '" + pfad.toStdString() + "' wird nicht geöffnet: " + f.what());
  }
  formular_->fuellen(neu);
}

void versuchsfenster::szenariospeichern(const QString& pfad) {
  // Only a form "Starten" would take: the file opens again as it was saved.
  formular_->argumente();
  formular_->ersterlauf();
  szenariodateischreiben(dateipfadtext(pfad), versuchsszenariotext(formular_->werte()));
}

void versuchsfenster::szenariomenueaufbauen() {
  QMenuBar* leiste = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (leiste == nullptr) {
    leiste = new QMenuBar(this);
    leiste->setObjectName(QStringLiteral("menueleiste"));
    layout()->setMenuBar(leiste);
  }
  szenariomenue(
      leiste, this, QStringLiteral("versuch-szenario.txt"), [this](const QString& pfad) { szenariooeffnen(pfad); },
      [this](const QString& pfad) { szenariospeichern(pfad); },
      [this](const QString& titel, const QString& name, const QString& filter) {
        return dateiwaehlen(titel, name, filter);
      });
}

} // namespace vellmark
