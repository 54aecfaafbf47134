// Scenarios in the main window: its settings, seed and automatic stop
// saved to a file and opened from one, through the menu "Datei".
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>

#include "fehler.h"
#include "form1.h"
#include "konvertierung.h"
#include "szenariodatei.h"
#include "szenariomenue.h"
#include "zeittexte.h"

using namespace vellmark;

// Gathers the simulation's settings, seed and the automatic stop read from the form;
// szenariospeichern writes this, and szenariooeffnen passes it to hafenszenariolesen.
hafenszenario TForm1::szenario() const {
  hafenszenario s;
  s.einstellungen = sim_.einstellungen();
  s.startwert = sim_.startwert();
  s.autostopp = autostoplesen();
  return s;
}

void TForm1::szenariosetzen(const hafenszenario& s) {
  // Refused while a simulation runs; otherwise settings are applied before tabellewaehlen, then
  // the seed.
  if (sim_.laeuft()) throw fehler("Ein Szenario lässt sich nur öffnen, solange keine Simulation läuft");
  sim_.einstellungensetzen(s.einstellungen);
  tabellewaehlen();
  sim_.startwertsetzen(s.startwert);
  autostopcheckbox_->setChecked(s.autostopp.has_value());
  // Day, hour and minute fields keep their old text when the scenario has no automatic stop; only
  // the checkbox and field enabling follow it.
  if (s.autostopp) {
    autostoptagedit_->setText(QString::fromStdString(zahlzutext(s.autostopp->tag)));
    autostopstundeedit_->setText(QString::fromStdString(fuehrendenull(s.autostopp->stunde)));
    autostopminuteedit_->setText(QString::fromStdString(fuehrendenull(s.autostopp->minute)));
  }
  autostopfelderfreigeben(s.autostopp.has_value());
}

void TForm1::szenariooeffnen(const QString& pfad) {
  // Checked before the file is read, so nothing is read while running.
  if (sim_.laeuft()) throw fehler("Ein Szenario lässt sich nur öffnen, solange keine Simulation läuft");
  const std::string inhalt = szenariodateilesen(dateipfadtext(pfad));
  hafenszenario neu;
  try {
    neu = hafenszenariolesen(inhalt, szenario());
  } catch (const fehler& f) {
    // A parse error gets the file path prepended; the form stays unchanged because szenariosetzen
    // runs only after parsing succeeds.
    throw fehler("Das Szenario '" + pfad.toStdString() + "' wird nicht geöffnet: " + f.what());
  }
  szenariosetzen(neu);
}

void TForm1::szenariospeichern(const QString& pfad) {
  szenariodateischreiben(dateipfadtext(pfad), hafenszenariotext(szenario()));
}

// "Datei" first in the window's menu bar.
void TForm1::szenariomenueaufbauen() {
  // Offers "hafen-szenario.txt" as the file name and routes opening and saving to the two methods
  // above.
  szenariomenue(
      menueleiste_, this, QStringLiteral("hafen-szenario.txt"), [this](const QString& pfad) { szenariooeffnen(pfad); },
      [this](const QString& pfad) { szenariospeichern(pfad); });
}
