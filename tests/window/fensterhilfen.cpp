#include "fensterhilfen.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

Toptionform& einstellungsdialog(TForm1& form1) {
  auto* dialog = dynamic_cast<Toptionform*>(form1.findChild<QDialog*>(QStringLiteral("optionform")));
  if (dialog == nullptr) qFatal("Das Hauptfenster hat keinen Einstellungsdialog");
  return *dialog;
}

QString programm::text(const QString& name) {
  QWidget* w = element(name);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  qFatal("%s hat keinen Text", qPrintable(name));
}

void programm::eingeben(const QString& name, const QString& text) { element<QLineEdit>(name)->setText(text); }

void programm::klicken(const QString& name) { element<QAbstractButton>(name)->click(); }

void programm::autostop(const QString& tag, const QString& stunde, const QString& minute) {
  if (!element<QAbstractButton>("autostopcheckbox")->isChecked()) klicken("autostopcheckbox");
  eingeben("autostoptagedit", tag);
  eingeben("autostopstundeedit", stunde);
  eingeben("autostopminuteedit", minute);
}

QStringList programm::listenzeilen() {
  form1.ansichtenauffrischen();
  QStringList zeilen;
  const QListWidget* liste = element<QListWidget>("erlistbox");
  for (int i = 0; i < liste->count(); ++i) zeilen << liste->item(i)->text();
  return zeilen;
}

modalhand::modalhand() {
  abfrage_.setInterval(5);
  QObject::connect(&abfrage_, &QTimer::timeout, [this] { pruefen(); });
  abfrage_.start();
}

modalhand::~modalhand() { abfrage_.stop(); }

void modalhand::antworten(const QString& knopftext) {
  dann([knopftext](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box != nullptr);
    for (QAbstractButton* k : box->buttons()) {
      if (k->text() == knopftext) spaeterklicken(k);
    }
  });
}

meldung meldunglesen(QMessageBox* box) {
  meldung m;
  m.titel = box->windowTitle();
  m.text = box->text();
  m.symbol = box->icon();
  for (QAbstractButton* k : box->buttons()) m.knoepfe << k->text();
  if (box->defaultButton() != nullptr) m.standardknopf = box->defaultButton()->text();
  if (box->escapeButton() != nullptr) m.escapeknopf = box->escapeButton()->text();
  return m;
}

void modalhand::pruefen() {
  QWidget* w = QApplication::activeModalWidget();
  if (w != nullptr && !w->isVisible()) w = nullptr;
  // The same window on top as at the last look has been answered already;
  // a dialog that comes back on top after a box closed is answered again.
  if (w == oben_) return;
  oben_ = w;
  if (w == nullptr) return;
  w->installEventFilter(this);
  auto* box = qobject_cast<QMessageBox*>(w);
  if (box != nullptr) meldungen.push_back(meldunglesen(box));
  if (!aktionen_.empty()) {
    auto aktion = std::move(aktionen_.front());
    aktionen_.pop_front();
    aktion(w);
    return;
  }
  if (box != nullptr) {
    QAbstractButton* knopf = box->escapeButton();
    if (knopf == nullptr && !box->buttons().isEmpty()) knopf = box->buttons().front();
    spaeterklicken(knopf);
    return;
  }
  ++unerwartetedialoge;
  if (auto* dialog = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, dialog, &QDialog::reject);
}

bool modalhand::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Hide && objekt == oben_) oben_ = nullptr;
  return false;
}

void spaeterklicken(QAbstractButton* knopf) {
  QTimer::singleShot(0, knopf, [knopf] { knopf->click(); });
}

bool warten(const std::function<bool()>& bedingung, int ms) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qSleep(1);
  }
  return true;
}
