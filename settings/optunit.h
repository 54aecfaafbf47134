#pragma once
// The settings dialog: shift begin, queue strategy, crew morale and the
// harbour's stations and tugs. The main window makes it as its child and
// owns it; it works on its own variables, which einstellungenbearbeiten
// fills from the run's settings before showing it and gives back after OK.
#include <QDialog>
#include <cstdint>
#include <optional>

#include "hafengroessen.h"
#include "laufeinstellungen.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class Toptionform : public QDialog {
public:
  // Modal results, as the main window reads them.
  static constexpr int ergebnisok = 1;
  static constexpr int ergebnisabbrechen = 2;

  explicit Toptionform(QWidget* eltern);

  // How the dialog was closed last: ergebnisok after "OK", ergebnisabbrechen
  // after "Abbrechen" or the close box (Qt's Accepted and Rejected).
  int modalergebnis() const { return result() == QDialog::Accepted ? ergebnisok : ergebnisabbrechen; }

  // Shows the dialog modally for the settings given; the settings as edited
  // after OK, nothing after "Abbrechen" or the close box.
  std::optional<vellmark::laufeinstellungen> einstellungenbearbeiten(const vellmark::laufeinstellungen& einstellungen);

  int32_t optbeginnstunde = 0;
  int32_t optbeginnminute = 0;
  int32_t optstrategie = 0; // a strategy's code; one not in the table selects nothing
  bool optfleissig = false;
  int32_t optstationen = vellmark::stationenueblich;
  int32_t optschlepper = vellmark::schlepperueblich;

  // Fills the controls from the variables; runs at every showing.
  void FormShow();
  // Checks every field, then takes all over and closes with OK. A bad field
  // throws and leaves the variables and the open dialog as they were.
  void okbuttonClick();

protected:
  void showEvent(QShowEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

private:
  // The fields' values (opt...) from a run's settings.
  void optsetzen(const vellmark::laufeinstellungen& e);

  QLineEdit* beginnstundeedit_ = nullptr;
  QLineEdit* stationenedit_ = nullptr;
  QLineEdit* schlepperedit_ = nullptr;
  QLineEdit* beginnminuteedit_ = nullptr;
  QComboBox* strategiecombobox_ = nullptr;
  QRadioButton* fleissigradiobutton_ = nullptr;
  QRadioButton* faulradiobutton_ = nullptr;
};
