#pragma once
// The fields of an experiment: what vellmark-lauf's options say, as check
// boxes and fields. Each field turns into the options it stands for, and is
// checked on its own first, so a refusal names the field.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "fehler.h"
#include "formularwerte.h"
#include "strategien.h"
#include "versuchsvorgabeaus.h"
#include "laufoptionen.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

namespace vellmark {

// A refused field: the message names it; feld is the control to go to.
struct feldfehler : fehler {
  feldfehler(const std::string& meldung, QWidget* f) : fehler(meldung), feld(f) {}
  QWidget* feld;
};

class versuchsformular : public QWidget {
public:
  explicit versuchsformular(QWidget* eltern = nullptr);

  // Sets every field from the options (as vellmark-lauf reads them).
  void fuellen(const laufoptionen& o);
  // Sets every field from its value (a scenario's).
  void fuellen(const formularwerte& w);
  // The fields' values as they stand, unchecked.
  formularwerte werte() const;

  // The fields as vellmark-lauf's arguments. Throws feldfehler naming the
  // first field that is refused; the fields stay as they are.
  std::vector<std::string> argumente() const;

  // The configurations ticked, in the order of --alle.
  std::vector<konfiguration> konfigurationen() const;

  // The field "Erster Lauf" (--erster-lauf: the run number of the workbook's
  // first row written by --tabelle); 1 when empty. Throws feldfehler.
  int32_t ersterlauf() const;

private:
  // The rows of the form, top to bottom.
  void konfigurationszeile();
  void faktorzeilen(); // shift begin, traffic, length of a run
  void einschwingzeile();
  void laeufezeile();
  void zielzeile();
  void zufallszeilen(); // seed and synchronised numbers
  void mappenzeile();   // the workbook's first run
  // Typing into a field or ticking a rule picks the choice it belongs to.
  void wahlverbinden();

  // A refused field of the values as the window's widget of that name.
  feldfehler feldfehleraus(const formularfehler& f) const;

  QFormLayout* formular_;
  std::array<QCheckBox*, konfigurationszahl> konfigurationen_{}; // by konfigurationnr
  QLineEdit* schichtbeginn_;
  QLineEdit* verkehr_;
  QLineEdit* stationen_;
  QLineEdit* schlepper_;
  QLineEdit* stopp_;
  QRadioButton* ohneeinschwingen_;
  QRadioButton* einschwingtage_;
  QLineEdit* einschwingtagefeld_;
  QRadioButton* einschwingauto_;
  QRadioButton* festelaeufe_;
  QLineEdit* laeufe_;
  QRadioButton* bisgenug_;
  QCheckBox* genauigkeitan_;
  QLineEdit* genauigkeit_;
  QCheckBox* besteran_;
  QLineEdit* bester_;
  QLineEdit* hoechstens_;
  QComboBox* ziel_; // the measure's name as the item's data
  QLineEdit* startwert_;
  QCheckBox* synchron_;
  QLineEdit* ersterlauf_;
};

} // namespace vellmark
