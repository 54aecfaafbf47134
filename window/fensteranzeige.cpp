/*
 * Implements the engine's display interface for the main window. Clock values are stored, and the
 * list and the panel get "new" flags, while picture calls go straight to hafenbild, which reports
 * its own changes through geaendert. anfordern chooses when to write: at once if a frame of
 * bildabstandms has passed or the run has stopped, otherwise it starts the single-shot
 * nachzuegler_ timer for the rest of the frame. auffrischen writes each flagged view and the
 * picture, clears the flags and restarts the frame clock.
 */
#include "fensteranzeige.h"

#include <QLabel>
#include <QTimer>

#include "ereignislistenansicht.h"
#include "erzeugen.h"
#include "hafenbild.h"
#include "layouthilfen.h"
#include "meldungen.h"
#include "simulation.h"
#include "statistikpanel.h"

namespace vellmark {

fensteranzeige::fensteranzeige(QObject* eltern, QLabel* simtaglabel, QLabel* simzeitlabel, ereignislistenansicht& liste,
                               statistikpanel& panel, hafenbild& bild, std::function<void()> gestoppt)
    : simtaglabel_(simtaglabel), simzeitlabel_(simzeitlabel), liste_(liste), panel_(panel), bild_(bild),
      gestoppt_(std::move(gestoppt)), nachzuegler_(erzeugen<QTimer>(eltern)) {
  // One shot only: anfordern starts it for the rest of a frame, and auffrischen stops it, so it
  // never writes twice for one frame.
  nachzuegler_->setSingleShot(true);
  QObject::connect(nachzuegler_, &QTimer::timeout, nachzuegler_, [this] { auffrischen(); });
  // The frame clock runs from construction, so the first request measures from then.
  seitauffrischung_.start();
}

namespace {

// Called for every event: two digits over two digits, the usual case, are
// copied in place without the string's general assignment.
void uebernehmen(std::string& ziel, std::string_view text) {
  // For example, "07" over a stored "06" is copied character by character; a one-digit or longer
  // text falls back to assign.
  if (text.size() == 2 && ziel.size() == 2) {
    ziel[0] = text[0];
    ziel[1] = text[1];
  } else {
    ziel.assign(text);
  }
}

} // namespace

void fensteranzeige::uhranzeigen(int32_t tag, std::string_view stunde, std::string_view minute) {
  // Only kept here; the texts are made when the labels are drawn.
  tag_ = tag;
  uebernehmen(stunde_, stunde);
  uebernehmen(minute_, minute);
  // The flag alone marks the labels for the next auffrischen; they are not written here.
  uhrneu_ = true;
}

void fensteranzeige::ereignislisteanzeigen(const simulation& sim) {
  liste_.merken(sim);
  listeneu_ = true;
}

void fensteranzeige::statistikausgeben(const simulation& sim) {
  panel_.merken(sim.werte());
  panelneu_ = true;
}

void fensteranzeige::simulationgestoppt() {
  // Set before the callback, so the next anfordern writes the final state even if a frame has not
  // yet passed; gestoppt_ may be empty.
  sofort_ = true;
  if (gestoppt_) gestoppt_();
}

void fensteranzeige::meldungzeigen(std::string_view text) {
  const QString meldung = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Shown once the run's loop or minute step has returned, not from inside,
  // over the views as they stand then.
  QTimer::singleShot(0, nachzuegler_, abgesichert([this, meldung] {
                       // Every noted change is written first, so the message box opens over views
                       // that already show it.
                       auffrischen();
                       hinweisanzeigen(meldung);
                     }));
}

void fensteranzeige::bildzuruecksetzen(int32_t stationen, int32_t schlepper) {
  bild_.bildzuruecksetzen(stationen, schlepper);
}

void fensteranzeige::bildlaufbeginn() { bild_.bildlaufbeginn(); }

void fensteranzeige::warteschlangezeigen(int32_t typ, int32_t anzahl) { bild_.warteschlangezeigen(typ, anzahl); }

void fensteranzeige::schlepperladungzeigen(int32_t schlepper, const tankerelement* tanker) {
  bild_.schlepperladungzeigen(schlepper, tanker);
}

void fensteranzeige::stationzeigen(int32_t station, const tankerelement* tanker) {
  bild_.stationzeigen(station, tanker);
}

void fensteranzeige::stationfertigzeigen(int32_t station) { bild_.stationfertigzeigen(station); }

void fensteranzeige::schlepperortzeigen(int32_t schlepper, schlepperort ort) {
  bild_.schlepperortzeigen(schlepper, ort);
}

void fensteranzeige::schlepperdienstzeigen(int32_t schlepper, bool imdienst) {
  bild_.schlepperdienstzeigen(schlepper, imdienst);
}

void fensteranzeige::fahrtanimieren(int32_t schlepper, schleppertaetigkeit taetigkeit) {
  bild_.fahrtanimieren(schlepper, taetigkeit);
}

void fensteranzeige::fahrtbeenden(int32_t schlepper) { bild_.fahrtbeenden(schlepper); }

void fensteranzeige::auffrischen() {
  // Stopping the pending timer keeps it from repeating this write. Restarting the clock begins a
  // new frame from now.
  nachzuegler_->stop();
  seitauffrischung_.restart();
  sofort_ = false;
  if (uhrneu_) {
    beschriftungsetzen(simtaglabel_, QString::number(tag_));
    beschriftungsetzen(simzeitlabel_, QString::fromStdString(stunde_ + ":" + minute_));
    uhrneu_ = false;
  }
  if (listeneu_) {
    liste_.zeigen();
    listeneu_ = false;
  }
  if (panelneu_) {
    panel_.zeigen();
    panelneu_ = false;
  }
  bild_.zeigen();
}

void fensteranzeige::anfordern() {
  // With nothing noted, neither a write nor a timer happens.
  if (!(uhrneu_ || listeneu_ || panelneu_ || bild_.geaendert())) return;
  const int64_t vergangen = seitauffrischung_.elapsed();
  if (sofort_ || vergangen >= bildabstandms) {
    auffrischen();
  } else if (!nachzuegler_->isActive()) {
    // For example, 8 ms after the last write the timer is set to 12 ms. A timer that is already
    // active is left alone, so repeated requests in one frame do not push the write later.
    nachzuegler_->start(static_cast<int>(bildabstandms - vergangen));
  }
}

} // namespace vellmark
