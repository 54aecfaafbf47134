// Starting, pausing, resuming and stopping runs; mode, time factor and the
// automatic stop.
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <utility>

#include "bedienelemente.h"
#include "eingabepruefung.h"
#include "fensteranzeige.h"
#include "form1.h"
#include "meldungen.h"

using namespace vellmark;

namespace {

// Waiting input is handled at least this often during a discrete run, so
// that Stop takes effect well within one frame.
constexpr int64_t eingabeabstandns = 2'000'000;

std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }

} // namespace

std::optional<zeitpunkt> TForm1::autostoplesen() const {
  if (!autostopcheckbox_->isChecked()) return std::nullopt;
  const std::string tag = text(autostoptagedit_);
  const std::string stunde = text(autostopstundeedit_);
  const std::string minute = text(autostopminuteedit_);
  if (tag.empty() || stunde.empty() || minute.empty()) return std::nullopt;
  return autostoppruefen(tag, stunde, minute);
}

void TForm1::simstartbuttonClick() {
  if (sim_.laeuft()) return;
  if (schleifen_ > 0) {
    // The last discrete loop is still unwinding: begun here, the new run
    // would be driven by that loop too. It begins once the loop has ended.
    startvorgemerkt_ = true;
    return;
  }

  // Both typed inputs are checked before anything is reset, so a bad one
  // leaves the last run's state, views and figures as they were.
  const int32_t bisher = feldpruefen(text(simulationslaufedit_), "Die Nummer des Simulationslaufs",
                                     std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max() - 1);
  const std::optional<zeitpunkt> autostop = autostoplesen();

  try {
    sim_.simulationstarten(autostop, [&] {
      sim_.laufnummersetzen(bisher + 1);
      simulationslaufedit_->setText(QString::number(sim_.laufnummer()));
      steuerunglauf();
    });
  } catch (...) {
    // The list has been replaced: show what it holds now. The engine has
    // stopped the run already.
    anzeige_->ereignislisteanzeigen(sim_);
    if (sim_.laeuft()) sim_.simulationstoppen();
    anzeige_->auffrischen();
    throw;
  }
  autostopcheckbox_->setEnabled(false);
  autostopfelderfreigeben(false);
  anzeige_->auffrischen();

  if (stetigradiobutton_->isChecked()) {
    simulationstimer_->start();
    return;
  }
  simpausebutton_->setEnabled(false);
  diskretlaufen();
}

void TForm1::diskretlaufen() {
  // Writes the views after the last event, however the loop ends.
  struct amende {
    TForm1& form;
    ~amende() {
      --form.schleifen_;
      form.anzeige_->auffrischen();
    }
  };
  ++schleifen_;
  {
    amende ende{*this};
    QElapsedTimer seiteingabe;
    seiteingabe.start();
    uint32_t ereignisse = 0;
    sim_.diskreterablaufmit(
        [this, &seiteingabe, &ereignisse] {
          // Reading the clock costs about as much as a short event; a few events
          // between two looks keep the answer well within the interval.
          if (++ereignisse % 16 != 0 || seiteingabe.nsecsElapsed() < eingabeabstandns) return;
          // The views only note what changed and read the figures when they
          // draw, and anything the user clicks runs in here too: the means
          // are worked out for them now, not after every event.
          sim_.mittelwerteberechnen();
          anzeige_->anfordern();
          QCoreApplication::processEvents();
          seiteingabe.restart();
        },
        simulation::zwischenstand::ohnemittelwerte);
  }
  if (std::exchange(startvorgemerkt_, false)) {
    QTimer::singleShot(0, this, abgesichert([this] {
                         if (isVisible()) simstartbuttonClick();
                       }));
  }
}

void TForm1::simulationstimerTimer() {
  if (!sim_.laeuft()) return;
  struct amende {
    fensteranzeige& anzeige;
    ~amende() { anzeige.anfordern(); }
  } ende{*anzeige_};
  sim_.simulationslauf();
}

void TForm1::simstopbuttonClick() {
  if (sim_.laeuft()) sim_.simulationstoppen();
  anzeige_->auffrischen();
}

void TForm1::steuerunglauf() {
  simstartbutton_->setEnabled(false);
  simpausebutton_->setEnabled(true);
  simstopbutton_->setEnabled(true);
  stetigradiobutton_->setEnabled(false);
  diskretradiobutton_->setEnabled(false);
  zfbuttonsdeaktivieren();
}

void TForm1::steuerungleerlauf() {
  simulationstimer_->stop();
  simstopbutton_->setEnabled(false);
  simpausebutton_->setEnabled(false);
  pausiert_ = false;
  simpausebutton_->setText(QStringLiteral("Pause"));
  simstartbutton_->setEnabled(true);
  stetigradiobutton_->setEnabled(true);
  diskretradiobutton_->setEnabled(true);
  if (stetigradiobutton_->isChecked()) zfbuttonsaktivieren();
  autostopcheckbox_->setEnabled(true);
  if (autostopcheckbox_->isChecked()) autostopfelderfreigeben(true);
}

void TForm1::simpausebuttonClick() {
  simstartbutton_->setEnabled(false);
  if (!pausiert_) {
    simulationstimer_->stop();
    stetigradiobutton_->setEnabled(false);
    diskretradiobutton_->setEnabled(false);
    zfbuttonsaktivieren();
    pausiert_ = true;
    simpausebutton_->setText(QStringLiteral("Weiter"));
  } else {
    stetigradiobutton_->setEnabled(false);
    diskretradiobutton_->setEnabled(false);
    zfbuttonsdeaktivieren();
    pausiert_ = false;
    simpausebutton_->setText(QStringLiteral("Pause"));
    simulationstimer_->start();
  }
}

void TForm1::zeitfaktorsetzen(int intervallms) { simulationstimer_->setInterval(intervallms); }
void TForm1::zf1radiobuttonClick() { zeitfaktorsetzen(60000); }
void TForm1::zf100radiobuttonClick() { zeitfaktorsetzen(600); }
void TForm1::zf1000radiobuttonClick() { zeitfaktorsetzen(60); }
void TForm1::zf6000radiobuttonClick() { zeitfaktorsetzen(10); }

void TForm1::stetigradiobuttonClick() { zfbuttonsaktivieren(); }
void TForm1::diskretradiobuttonClick() { zfbuttonsdeaktivieren(); }

void TForm1::zfbuttonsaktivieren() {
  for (QRadioButton* r : {zf1radiobutton_, zf100radiobutton_, zf1000radiobutton_, zf6000radiobutton_}) {
    r->setEnabled(true);
  }
}

void TForm1::zfbuttonsdeaktivieren() {
  for (QRadioButton* r : {zf1radiobutton_, zf100radiobutton_, zf1000radiobutton_, zf6000radiobutton_}) {
    r->setEnabled(false);
  }
}

void TForm1::autostopcheckboxClick() {
  for (QLineEdit* feld : {autostoptagedit_, autostopstundeedit_, autostopminuteedit_}) {
    feld->setEnabled(!feld->isEnabled());
  }
}

void TForm1::autostopfelderfreigeben(bool frei) {
  for (QLineEdit* feld : {autostoptagedit_, autostopstundeedit_, autostopminuteedit_}) {
    feld->setEnabled(frei);
  }
}
