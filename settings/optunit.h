#pragma once
// The settings dialog: shift begin, queue strategy and crew morale. It works
// on its own four variables; the main window copies the run's settings in
// before showing it and back after OK.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QRadioButton;

class Toptionform : public QDialog {
public:
  // Modal results.
  static constexpr int ergebnisok = 1;
  static constexpr int ergebnisabbrechen = 2;

  explicit Toptionform(QWidget* eltern = nullptr);

  int32_t optbeginnstunde = 0;
  int32_t optbeginnminute = 0;
  int32_t optstrategie = 0; // -1: no item of the list selected
  bool optfleissig = false;

  // Fills the controls from the four variables; runs at every showing.
  void FormShow();
  // Checks every field, then takes all four over and closes with OK. A bad
  // field throws and leaves the variables and the open dialog as they were.
  void okbuttonClick();

  // Close box and the cancel button both close with the cancel result.
  void reject() override;

protected:
  void showEvent(QShowEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

private:
  QLineEdit* beginnstundeedit_ = nullptr;
  QLineEdit* beginnminuteedit_ = nullptr;
  QComboBox* strategiecombobox_ = nullptr;
  QRadioButton* fleissigradiobutton_ = nullptr;
  QRadioButton* faulradiobutton_ = nullptr;
};
