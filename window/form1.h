#pragma once
// The main window: every control but those of the settings dialog, the
// run-control handlers and the three views. It owns the simulation.
#include <QFont>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "hafenszenario.h"
#include "hintergrundarbeit.h"
#include "simulation.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QRadioButton;
class QTimer;
class Toptionform;

namespace vellmark {
class ereignislistenansicht;
class fenstermassstab;
class fensteranzeige;
class hafenbild;
class statistikpanel;
class tastenknopf;
class zeilenhoehe;
} // namespace vellmark

class TForm1 : public QWidget {
public:
  // The layout's size at 100 %, below the menu bar.
  static constexpr int inhaltsbreite = 790;
  static constexpr int inhaltshoehe = 678;

  // Builds the layout and runs FormCreate.
  TForm1();
  ~TForm1() override;

  // A control by its name, as composed at run time.
  QWidget* steuerelement(const QString& name) const;

  vellmark::simulation& sim() { return sim_; }
  vellmark::fensteranzeige& anzeige() { return *anzeige_; }
  // Writes every view now (a run otherwise refreshes them at display rate).
  void ansichtenauffrischen();
  // The window's size in percent of the layout (100 .. 200, in the steps
  // of the menu "Ansicht"); a new size is kept for the next start.
  int massstab() const { return massstab_; }
  void massstabsetzen(int prozent);
  // The menu bar above the layout.
  QMenuBar* menueleiste() const { return menueleiste_; }
  // The workbook's folder; empty for the program's own folder.
  void arbeitsmappenordnersetzen(const QString& ordner) { arbeitsmappenordner_ = ordner; }

  // The scenario: the run's settings, the seed and the automatic stop
  // (throws fehler for a bad stop field). Setting one is refused while a
  // run goes on; opening a refused file throws and changes nothing.
  vellmark::hafenszenario szenario() const;
  void szenariosetzen(const vellmark::hafenszenario& s);
  void szenariooeffnen(const QString& pfad);
  void szenariospeichern(const QString& pfad);

  // --- handlers
  void FormCreate();
  void endebuttonClick();
  void simstartbuttonClick();
  void simstopbuttonClick();
  void simpausebuttonClick();
  void simulationstimerTimer();
  void zf1radiobuttonClick();
  void zf100radiobuttonClick();
  void zf1000radiobuttonClick();
  void zf6000radiobuttonClick();
  void stetigradiobuttonClick();
  void diskretradiobuttonClick();
  void zfbuttonsaktivieren();
  void zfbuttonsdeaktivieren();
  void autostopcheckboxClick();
  void simoptionsbuttonClick();
  void excelbuttonClick();

protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

private:
  void layoutaufbauen();
  // The menu bar and its menus; each menu its own part.
  void menueaufbauen();
  void ansichtsmenueaufbauen();
  // The size kept from the last time the window was sized; 100 without one.
  static int gespeichertermassstab();
  // Its parts, made in this order (the order of the focus chain).
  void steuerungaufbauen(QGroupBox* steuerung);
  void ereignislisteaufbauen(QGroupBox* erliste);
  void exportzeileaufbauen(QGroupBox* excel);
  void handlerverbinden();
  // The menu "Datei" with the scenario's entries.
  void szenariomenueaufbauen();
  // The sheet that belongs to the run's settings, as every OK chooses it.
  void tabellewaehlen();
  // The run has stopped: timer off, controls to the idle state.
  void steuerungleerlauf();
  void steuerunglauf();
  void autostopfelderfreigeben(bool frei);
  // An export runs off the window's thread: its button is off and the
  // busy cursor shows until it has ended.
  void exportbeginnt();
  void exportendet();
  std::optional<vellmark::zeitpunkt> autostoplesen() const;
  void diskretlaufen();
  void zeitfaktorsetzen(int intervallms);

  vellmark::simulation sim_;
  QWidget* inhalt_ = nullptr; // the layout below the menu bar
  QMenuBar* menueleiste_ = nullptr;
  QFont menueschrift_; // the menus' font at 100 %
  std::unique_ptr<vellmark::fenstermassstab> massstabvorlage_;
  int massstab_ = 100;
  static constexpr int listenzeilenhoehe = 13;
  QGroupBox* grafikgroupbox_ = nullptr;
  vellmark::zeilenhoehe* listenzeile_ = nullptr;
  std::unique_ptr<vellmark::ereignislistenansicht> listenansicht_;
  std::unique_ptr<vellmark::statistikpanel> panel_;
  std::unique_ptr<vellmark::hafenbild> bild_;
  std::unique_ptr<vellmark::fensteranzeige> anzeige_;
  Toptionform* optionform_ = nullptr; // a child: made after the start values, freed with the window

  int schleifen_ = 0;            // discrete loops on the stack
  bool startvorgemerkt_ = false; // Start clicked while a loop unwinds
  bool gezeigt_ = false;
  bool pausiert_ = false; // the pause button reads "Weiter"
  QString arbeitsmappenordner_;

  QLabel* simtaglabel_ = nullptr;
  QLabel* simzeitlabel_ = nullptr;
  vellmark::tastenknopf* simstartbutton_ = nullptr;
  vellmark::tastenknopf* simpausebutton_ = nullptr;
  vellmark::tastenknopf* simstopbutton_ = nullptr;
  vellmark::tastenknopf* simoptionsbutton_ = nullptr;
  vellmark::tastenknopf* endebutton_ = nullptr;
  vellmark::tastenknopf* excelbutton_ = nullptr;
  QRadioButton* stetigradiobutton_ = nullptr;
  QRadioButton* diskretradiobutton_ = nullptr;
  QRadioButton* zf1radiobutton_ = nullptr;
  QRadioButton* zf100radiobutton_ = nullptr;
  QRadioButton* zf1000radiobutton_ = nullptr;
  QRadioButton* zf6000radiobutton_ = nullptr;
  QCheckBox* autostopcheckbox_ = nullptr;
  QLineEdit* autostoptagedit_ = nullptr;
  QLineEdit* autostopstundeedit_ = nullptr;
  QLineEdit* autostopminuteedit_ = nullptr;
  QLineEdit* simulationslaufedit_ = nullptr;
  QComboBox* tabellencombobox_ = nullptr;
  QListWidget* erlistbox_ = nullptr;
  QTimer* simulationstimer_ = nullptr;

  // Last, so that it waits for a running export before anything else goes.
  vellmark::hintergrundarbeit exportarbeit_{this};
};
