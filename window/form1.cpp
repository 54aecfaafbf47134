// The main window's layout, its start values and its end.
#include "form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "arbeitsmappe.h"
#include "bedienelemente.h"
#include "ereignislistenansicht.h"
#include "erzeugen.h"
#include "fensteranzeige.h"
#include "hafenbild.h"
#include "konvertierung.h"
#include "layouthilfen.h"
#include "meldungen.h"
#include "optunit.h"
#include "schrift.h"
#include "statistikpanel.h"

using namespace vellmark;

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(anwendungstitel));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  // The same size as inhaltsbreite and inhaltshoehe, the layout at 100 %.
  setFixedSize(790, 678);
  schriftenladen();
  setFont(schrift(11));
  knopfflaechenhintergrund(this);

  layoutaufbauen();
  // The layout has to exist first: fensteranzeige is handed the two clock labels and the three
  // views that layoutaufbauen makes. Its stop callback puts the controls back to the idle state.
  anzeige_ = std::make_unique<fensteranzeige>(this, simtaglabel_, simzeitlabel_, *listenansicht_, *panel_, *bild_,
                                              [this] { steuerungleerlauf(); });
  // From here on the simulation writes its state through the window's display.
  sim_.anzeigesetzen(anzeige_.get());
  handlerverbinden();
  // The handlers are connected before FormCreate, which calls some of them directly to set up the
  // start state.
  FormCreate();
  optionform_ = erzeugen<Toptionform>(this);
  szenariomenueaufbauen();
}

// sim_ is declared before anzeige_ and so outlives it. Clearing the display here means sim_ holds
// no pointer to it once anzeige_ is destroyed.
TForm1::~TForm1() { sim_.anzeigesetzen(nullptr); }

void TForm1::layoutaufbauen() {
  QFrame* titelpanel = flaeche(this, "titelpanel", {4, 4, 297, 53}, rahmen::geaetzt);
  QGroupBox* steuerung = gruppe(this, "steuerungsgroupbox", {308, 0, 477, 121}, "Simulationssteuerung", 13);
  QGroupBox* simzeit = gruppe(this, "simzeitgroupbox", {4, 60, 297, 61}, "Simulationszeit", 13);
  QGroupBox* erliste = gruppe(this, "erlistgroupbox", {4, 124, 377, 293}, "Ereignisliste", 13);
  QGroupBox* grafik = gruppe(this, "grafikgroupbox", {388, 124, 397, 293}, "Grafik", 13);
  QGroupBox* statistik = gruppe(this, "statistikgroupbox", {4, 472, 781, 201}, "Statistik", 13);
  QGroupBox* excel = gruppe(this, "excelgroupbox", {4, 420, 781, 49}, "Statistik an Excel übergeben", 13);
  simulationstimer_ = erzeugen<QTimer>(this, QStringLiteral("simulationstimer"));
  // 6000x asks for a tick every 10 ms; a coarse timer would lose a fifth of them.
  simulationstimer_->setTimerType(Qt::PreciseTimer);

  beschriftung(titelpanel, "titellabel", 28, 4, "Vellmark-Simulation 1.0", 24);
  beschriftung(titelpanel, "untertitellabel", 48, 32, "Ein Ölhafen im Modell", 13);

  steuerungaufbauen(steuerung);

  beschriftung(simzeit, "taglabel", 8, 16, "Tag", 32);
  // The texts here are only initial contents; FormCreate writes the clock at start.
  simtaglabel_ = beschriftung(simzeit, "simtaglabel", 68, 16, "6666", 32);
  simzeitlabel_ = beschriftung(simzeit, "simzeitlabel", 204, 16, "23:59", 32);

  ereignislisteaufbauen(erliste);

  exportzeileaufbauen(excel);

  // The views are made last because the list view takes erlistbox_, which is still null until
  // ereignislisteaufbauen has run.
  listenansicht_ = std::make_unique<ereignislistenansicht>(erlistbox_);
  panel_ = std::make_unique<statistikpanel>(statistik);
  bild_ = std::make_unique<hafenbild>(grafik);
}

// The run controls: buttons, mode, time factor, automatic stop.
void TForm1::steuerungaufbauen(QGroupBox* steuerung) {
  beschriftung(steuerung, "ablauflabel", 12, 52, "Ablauf");
  beschriftung(steuerung, "zeitfaktorlabel", 96, 52, "Zeitfaktor");
  beschriftung(steuerung, "autostoptaglabel", 252, 92, "Tag");
  beschriftung(steuerung, "autostopzlabel", 368, 92, " : ", 13, true);
  simstartbutton_ = knopf(steuerung, "simstartbutton", {8, 20, 65, 25}, "Start");
  simpausebutton_ = knopf(steuerung, "simpausebutton", {76, 20, 65, 25}, "Pause");
  simstopbutton_ = knopf(steuerung, "simstopbutton", {144, 20, 65, 25}, "Stop");
  simoptionsbutton_ = knopf(steuerung, "simoptionsbutton", {220, 20, 109, 25}, "Einstellungen...");
  // The mode buttons and the factor buttons sit on two different panels. Since Qt makes radio
  // buttons exclusive only among siblings, each panel keeps its own single choice.
  QFrame* ablaufpanel = flaeche(steuerung, "ablaufpanel", {4, 68, 81, 41}, rahmen::keiner);
  QFrame* zfpanel = flaeche(steuerung, "panel", {92, 68, 153, 41}, rahmen::keiner);
  endebutton_ = knopf(steuerung, "endebutton", {340, 20, 129, 25}, "Programm beenden");
  autostopcheckbox_ = ankreuzfeld(steuerung, "autostopcheckbox", {252, 72, 201, 17}, "Simulation anhalten bei");
  autostoptagedit_ = eingabefeld(steuerung, "autostoptagedit", {284, 92, 49, 24});
  autostopstundeedit_ = eingabefeld(steuerung, "autostopstundeedit", {344, 92, 25, 24});
  autostopminuteedit_ = eingabefeld(steuerung, "autostopminuteedit", {380, 92, 25, 24});

  stetigradiobutton_ = auswahlknopf(ablaufpanel, "stetigradiobutton", {8, 4, 65, 17}, "stetig");
  diskretradiobutton_ = auswahlknopf(ablaufpanel, "diskretradiobutton", {8, 24, 65, 17}, "diskret");

  zf1radiobutton_ = auswahlknopf(zfpanel, "zf1radiobutton", {4, 4, 53, 17}, "1x");
  zf100radiobutton_ = auswahlknopf(zfpanel, "zf100radiobutton", {4, 24, 61, 17}, "100x");
  zf1000radiobutton_ = auswahlknopf(zfpanel, "zf1000radiobutton", {64, 4, 61, 17}, "1000x");
  zf6000radiobutton_ = auswahlknopf(zfpanel, "zf6000radiobutton", {64, 24, 81, 17}, "6000x");
}

void TForm1::ereignislisteaufbauen(QGroupBox* erliste) {
  erlistbox_ = erzeugen<QListWidget>(erliste, QStringLiteral("erlistbox"));
  erlistbox_->setGeometry(8, 20, 361, 265);
  erlistbox_->setFont(schrift(11));
  erlistbox_->setSortingEnabled(false);
  // With uniform sizes, the view takes every row's size from one item instead of measuring each
  // line.
  erlistbox_->setUniformItemSizes(true);
  // A line wider than the box is cut at its edge, not shortened with "…".
  erlistbox_->setTextElideMode(Qt::ElideNone);
  // The delegate gets the same 13 that listenzeilenhoehe holds.
  zeilenhoehe* listenzeile = erzeugen<zeilenhoehe>(erlistbox_);
  listenzeile->setzen(13);
  erlistbox_->setItemDelegate(listenzeile);
}

// The row of the export: run number, sheet, "Ja".
void TForm1::exportzeileaufbauen(QGroupBox* excel) {
  beschriftung(excel, "Label3", 8, 20, "Ergebnisse von Simulationslauf");
  beschriftung(excel, "Label4", 244, 20, "übergeben an Tabelle");
  simulationslaufedit_ = eingabefeld(excel, "simulationslaufedit", {204, 16, 33, 24});
  tabellencombobox_ = erzeugen<QComboBox>(excel, QStringLiteral("tabellencombobox"));
  tabellencombobox_->setGeometry(388, 16, 181, 24);
  auswahllisteeinrichten(tabellencombobox_, {}, 16);
  excelbutton_ = knopf(excel, "excelbutton", {688, 16, 81, 25}, "Ja");
}

void TForm1::handlerverbinden() {
  const auto verbinden = [this](QAbstractButton* knopf, void (TForm1::*handler)()) {
    // One lambda serves every handler through the member pointer, and each click runs wrapped by
    // abgesichert, as the timer below does.
    connect(knopf, &QAbstractButton::clicked, this, abgesichert([this, handler] { (this->*handler)(); }));
  };
  verbinden(simstartbutton_, &TForm1::simstartbuttonClick);
  verbinden(simpausebutton_, &TForm1::simpausebuttonClick);
  verbinden(simstopbutton_, &TForm1::simstopbuttonClick);
  verbinden(simoptionsbutton_, &TForm1::simoptionsbuttonClick);
  verbinden(endebutton_, &TForm1::endebuttonClick);
  verbinden(excelbutton_, &TForm1::excelbuttonClick);
  verbinden(stetigradiobutton_, &TForm1::stetigradiobuttonClick);
  verbinden(diskretradiobutton_, &TForm1::diskretradiobuttonClick);
  verbinden(zf1radiobutton_, &TForm1::zf1radiobuttonClick);
  verbinden(zf100radiobutton_, &TForm1::zf100radiobuttonClick);
  verbinden(zf1000radiobutton_, &TForm1::zf1000radiobuttonClick);
  verbinden(zf6000radiobutton_, &TForm1::zf6000radiobuttonClick);
  verbinden(autostopcheckbox_, &TForm1::autostopcheckboxClick);
  connect(simulationstimer_, &QTimer::timeout, this, abgesichert([this] { simulationstimerTimer(); }));
}

void TForm1::FormCreate() {
  beschriftungsetzen(simtaglabel_, QStringLiteral("1"));
  beschriftungsetzen(simzeitlabel_, QStringLiteral("00:00"));

  // The timer is stopped before the settings and the clock are set anew.
  simulationstimer_->stop();
  simulationstimer_->setInterval(60000);

  // The simulation is new: its clock stands at day 1, 00:00.
  sim_.einstellungensetzen(laufeinstellungen{}); // shift begin 06:00, FIFO, hard-working crews

  // The day label is written again from the simulation's clock, after the new settings have been
  // applied.
  beschriftungsetzen(simtaglabel_, QString::fromStdString(zahlzutext(sim_.zeit().simtag())));

  stetigradiobutton_->setChecked(true);
  // setChecked does not emit clicked, which is the only signal connected, so each handler is
  // called by hand to apply the choice.
  stetigradiobuttonClick();
  zf1radiobutton_->setChecked(true);
  zf1radiobuttonClick();

  // The idle state: only Start is enabled.
  simstopbutton_->setEnabled(false);
  simpausebutton_->setEnabled(false);
  simstartbutton_->setEnabled(true);

  autostopcheckbox_->setChecked(false);
  autostopfelderfreigeben(false);

  // Clearing first means that calling FormCreate again does not append the sheet names a second
  // time.
  tabellencombobox_->clear();
  for (const char* name : tabellennamen) tabellencombobox_->addItem(QString::fromUtf8(name));
  tabellencombobox_->setCurrentIndex(0);

  // The run number starts at 0 in the simulation and in its field alike.
  sim_.laufnummersetzen(0);
  simulationslaufedit_->setText(QStringLiteral("0"));

  sim_.ankunftsratesetzen(ankunftsratebei(ueblicherverkehr));
}

// findChild searches every descendant, not just direct children. It returns null for an unknown
// name and the first match if several share a name.
QWidget* TForm1::steuerelement(const QString& name) const { return findChild<QWidget*>(name); }

void TForm1::ansichtenauffrischen() { anzeige_->auffrischen(); }

void TForm1::endebuttonClick() { close(); }

void TForm1::closeEvent(QCloseEvent* ereignis) {
  // The program ends at once, also from inside a discrete run: the run is
  // stopped so that its loop ends at its next test and the start handler
  // returns to the message loop, which then ends.
  startvorgemerkt_ = false;
  if (sim_.laeuft()) sim_.simulationstoppen();
  // Accepting the event lets the window close.
  ereignis->accept();
}

void TForm1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // Only the first show centres the window, so a window shown again keeps the place the user gave
  // it.
  if (gezeigt_) return;
  gezeigt_ = true;
  // Without a screen the window is not moved.
  if (const QScreen* bildschirm = screen()) {
    const QRect bereich = bildschirm->availableGeometry();
    // For example, an available area of 1920x1040 has its centre at (959, 519), so a 790x678
    // window is moved to (564, 180).
    move(bereich.center() - QPoint(width() / 2, height() / 2));
  }
}
