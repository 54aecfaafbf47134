#pragma once
// The experiment window: the fields, "Starten" and "Abbrechen" with a
// progress bar, and the result with the report one click away.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "versuchsarbeit.h"
#include "versuchsaufruf.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QUrl;

namespace vellmark {

class ergebnistabelle;
class versuchsformular;

class versuchsfenster : public QWidget {
public:
  // The fields from the command line; with --sofort the experiment starts
  // once the event loop runs, and its files are written at its end.
  explicit versuchsfenster(const versuchsaufruf& aufruf, QWidget* eltern = nullptr);

  // "Starten": false when a field is refused (shown in the error box, the
  // fields as they were) or an experiment runs.
  bool starten();
  void abbrechen();
  bool laeuft() const { return arbeit_.laeuft(); }
  // The last finished experiment, if any.
  const vergleichsergebnis* ergebnis() const { return ergebnis_.get(); }

  // The scenario: every field saved to a file (refused, in the error box,
  // when a field is) and opened from one (refused while an experiment runs
  // or when the file is; then the fields stay as they were).
  void szenariooeffnen(const QString& pfad);
  void szenariospeichern(const QString& pfad);

  // The desktop's browser and the file dialog; tests put their own here.
  std::function<bool(const QUrl&)> oeffnen;
  std::function<QString(const QString& titel, const QString& vorschlag, const QString& filter)> dateiwaehlen;

protected:
  void closeEvent(QCloseEvent* ereignis) override;

private:
  // The left part: the fields, the buttons, progress and state.
  QGroupBox* einstellungsteil();
  // The right part: the result's table, its sentences below it, the
  // buttons for its files and where the opened report lies.
  QGroupBox* ergebnisteil();
  QLayout* ausgabeknoepfe();
  // A button that saves one output of the result (see speichern).
  QPushButton* speicherknopf(const char* name, const QString& beschriftung, const QString& titel,
                             const QString& vorschlag, const QString& filter,
                             std::optional<std::string> ausgabedateien::*ziel);
  void arbeitverbinden();
  // The menu "Datei" with the scenario's entries (versuchsszenariomenue.cpp).
  void szenariomenueaufbauen();
  // The command line's options in the fields, its --sofort files kept.
  void aufrufuebernehmen(const versuchsaufruf& aufruf);
  // The --sofort files joined to the options and checked; false (shown in
  // the error box) when one is refused.
  bool ausgabenvorbereiten(laufoptionen& o, std::optional<ausgabedateien> ausgaben);
  // Clears the last result and locks the fields while the experiment runs.
  void beginnzeigen(const QString& startwertnotiz);
  void fortschrittzeigen(std::size_t erledigt, std::size_t geplant);
  void beendet(std::shared_ptr<const vergleichsergebnis> e);
  void laufende(const QString& zustand);
  // The state line above the seed of the experiment.
  void zustandsetzen(const QString& zustand);
  void ergebniszeigen(const QString& satz);
  void berichtoeffnen();
  // Saves one output of the result where the user chooses; ziel picks the
  // option's field in a copy of the options that names only that file; the
  // CSV files in the form chosen beside their buttons.
  void speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                 std::optional<std::string> ausgabedateien::*ziel);

  versuchsformular* formular_;
  QPushButton* starten_;
  QPushButton* abbrechen_;
  QProgressBar* balken_;
  QLabel* zustand_;
  QGroupBox* ergebnisgruppe_; // its title names the goal measure of the result shown
  QLabel* ergebnistext_;
  QScrollArea* ergebnisflaeche_;
  ergebnistabelle* tabelle_;
  QComboBox* csvform_; // the item's data: true for the German form
  QLabel* berichtpfad_;
  QPushButton* berichtoeffnen_;
  std::vector<QPushButton*> ergebnisknoepfe_;

  versuchsarbeit arbeit_;
  // What the command line asked for beyond the fields: the threads, and
  // the files of the --sofort experiment (written once, at its end).
  int32_t threads_ = 0;
  std::optional<ausgabedateien> sofortausgaben_;
  std::optional<ausgabedateien> laufendeausgaben_;
  std::shared_ptr<const vergleichsergebnis> ergebnis_;
  QElapsedTimer uhr_;
  QString startwertnotiz_; // "Startwert: N", below every state of the run
  QTemporaryDir berichtordner_;
  int berichte_ = 0;
};

} // namespace vellmark
