/*
 * Implements the modal settings dialog. einstellungenbearbeiten copies the given settings into the
 * opt variables and runs exec; the show event then fills the controls from them through FormShow.
 * OK goes through okbuttonClick, which checks every field with einstellungenpruefen and stores the
 * result and accepts only when the check passes. The caller then builds the new settings from the
 * opt variables. Cancel, the close box and Escape leave the opt variables untouched.
 */
#include "optunit.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "bedienelemente.h"
#include "eingabepruefung.h"
#include "erzeugen.h"
#include "layouthilfen.h"
#include "fehler.h"
#include "hafengroessen.h"
#include "meldungen.h"
#include "schrift.h"
#include "uhr.h"

using namespace vellmark;

Toptionform::Toptionform(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("optionform"));
  setWindowTitle(QStringLiteral("Einstellungen"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Every control is placed in fixed pixels, so the dialog does not resize.
  setFixedSize(321, 217);
  setFont(schrift(11));
  knopfflaechenhintergrund(this);

  tastenknopf* ok = knopf(this, "okbutton", {8, 188, 89, 25}, "OK", 13);
  tastenknopf* abbrechen = knopf(this, "cancelbutton", {240, 188, 77, 25}, "Abbrechen", 13);

  QFrame* panel1 = flaeche(this, "Panel1", {4, 4, 313, 177}, rahmen::geaetzt);
  beschriftung(panel1, "Label1", 12, 12, "Schichtbeginn", 13);
  beginnstundeedit_ = eingabefeld(panel1, "beginnstundeedit", {108, 8, 29, 24}, 13);
  beschriftung(panel1, "Label2", 136, 12, " :  ", 13, true);
  beginnminuteedit_ = eingabefeld(panel1, "beginnminuteedit", {148, 8, 29, 24}, 13);
  beschriftung(panel1, "Label3", 12, 40, "Strategie bei Behandlung ankommender Tanker", 13);

  strategiecombobox_ = erzeugen<QComboBox>(panel1, QStringLiteral("strategiecombobox"));
  strategiecombobox_->setFont(schrift(13));
  strategiecombobox_->setGeometry(12, 60, 285, 24);
  QStringList strategienamen;
  // Items follow the order of strategien; FormShow selects by code as index, so a code has to
  // equal its strategy's position here.
  for (const strategiebeschreibung& s : strategien) strategienamen << QString::fromUtf8(s.langname);
  auswahllisteeinrichten(strategiecombobox_, strategienamen, 16);

  beschriftung(panel1, "Label4", 12, 96, "Arbeitsmoral der Schlepperbesatzungen", 13);
  fleissigradiobutton_ = auswahlknopf(panel1, "fleissigradiobutton", {12, 116, 73, 17}, "fleissig", 13);
  faulradiobutton_ = auswahlknopf(panel1, "faulradiobutton", {108, 116, 57, 17}, "faul", 13);

  // The harbour's size; its limits and names come from the one table.
  beschriftung(panel1, "Label5", 12, 148, stationengrenze.beschriftung, 13);
  stationenedit_ = eingabefeld(panel1, "stationenedit", {124, 144, 29, 24}, 13);
  beschriftung(panel1, "Label6", 172, 148, schleppergrenze.beschriftung, 13);
  schlepperedit_ = eingabefeld(panel1, "schlepperedit", {252, 144, 29, 24}, 13);

  // The handler is wrapped so that a failed check shows in the error box; accept is then not
  // reached and the dialog stays open.
  connect(ok, &QPushButton::clicked, this, abgesichert([this] { okbuttonClick(); }));
  // Cancel and the close box both reject.
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<vellmark::laufeinstellungen>
Toptionform::einstellungenbearbeiten(const vellmark::laufeinstellungen& einstellungen) {
  optsetzen(einstellungen);
  exec();
  // Only accept in okbuttonClick gives Accepted, so the opt variables hold checked values here.
  if (modalergebnis() != ergebnisok) return std::nullopt;
  // Starting from the given settings keeps every field that the dialog does not edit.
  vellmark::laufeinstellungen neu = einstellungen;
  neu.schichtbeginnstunde = optbeginnstunde;
  neu.schichtbeginnminute = optbeginnminute;
  // okbuttonClick took only a strategy of the list.
  neu.strategie = strategieauscode(optstrategie).value_or(einstellungen.strategie);
  neu.fleissig = optfleissig;
  neu.stationen = optstationen;
  neu.schlepper = optschlepper;
  return neu;
}

void Toptionform::FormShow() {
  beginnstundeedit_->setText(QString::fromStdString(fuehrendenull(optbeginnstunde)));
  beginnminuteedit_->setText(QString::fromStdString(fuehrendenull(optbeginnminute)));
  // A code outside the list clears both the selection and the edit text, so no strategy is shown.
  if (optstrategie >= 0 && optstrategie < strategiecombobox_->count()) {
    strategiecombobox_->setCurrentIndex(optstrategie);
  } else {
    strategiecombobox_->setCurrentIndex(-1);
    strategiecombobox_->setEditText(QString());
  }
  stationenedit_->setText(QString::number(optstationen));
  schlepperedit_->setText(QString::number(optschlepper));
  if (optfleissig) {
    fleissigradiobutton_->setChecked(true);
  } else {
    faulradiobutton_->setChecked(true);
  }
}

void Toptionform::okbuttonClick() {
  // A bad field throws before anything is taken over: the dialog stays
  // open for a correction.
  vellmark::laufeinstellungen bisher;
  bisher.schichtbeginnstunde = optbeginnstunde;
  bisher.schichtbeginnminute = optbeginnminute;
  bisher.stationen = optstationen;
  bisher.schlepper = optschlepper;
  const std::string stunde = beginnstundeedit_->text().toStdString();
  const std::string minute = beginnminuteedit_->text().toStdString();
  const std::string stationen = stationenedit_->text().toStdString();
  const std::string schlepper = schlepperedit_->text().toStdString();
  // A checked radio button wins; with neither checked, the previous morale is kept.
  const bool fleissig = fleissigradiobutton_->isChecked() || (!faulradiobutton_->isChecked() && optfleissig);
  // bisher carries the previous hour, minute and counts, together with the texts as typed and the
  // list index, which is -1 when the typed text is no item; einstellungenpruefen throws on a bad
  // field.
  const vellmark::laufeinstellungen neu =
      einstellungenpruefen(bisher,
                           {stunde, minute, gewaehlterindex(strategiecombobox_), fleissig, stationen, schlepper});
  // This line is reached only after the whole check has passed, so the variables change all at
  // once or not at all.
  optsetzen(neu);
  accept();
}

void Toptionform::optsetzen(const vellmark::laufeinstellungen& e) {
  optbeginnstunde = e.schichtbeginnstunde;
  optbeginnminute = e.schichtbeginnminute;
  optstrategie = strategiecode(e.strategie);
  optfleissig = e.fleissig;
  optstationen = e.stationen;
  optschlepper = e.schlepper;
}

void Toptionform::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Spontaneous show events come from the window system, for example on restore; skipping them
  // keeps what the user has typed.
  if (!ereignis->spontaneous()) FormShow();
}

void Toptionform::keyPressEvent(QKeyEvent* ereignis) {
  // Esc does not close the dialog; only the buttons and the close box do.
  if (ereignis->key() == Qt::Key_Escape) {
    // The key is ignored and not passed to QDialog, whose handler would reject on Escape.
    ereignis->ignore();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}
