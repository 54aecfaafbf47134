#pragma once
// The measures of a run beside the panel's: the time shares the engine
// keeps, and the queue length at sea per day, taken between the engine's
// events. The queue holds from one event to the next, so the daily sums are
// exact time weights.
#include <array>
#include <cstdint>
#include <vector>

#include "laufergebnis.h"
#include "simulation.h"

namespace vellmark {

class laufbeobachter {
public:
  // Reads the state of a run just begun that stops at minute ende (since
  // day 0, 00:00); the daily queue is kept for every day when tagesreihen.
  laufbeobachter(const simulation& sim, int32_t ende, bool tagesreihen);

  // After each evaluated event; no allocation. Reads only the clock and
  // the queue lengths, so the engine need not work out its means for it.
  void nachereignis() {
    // Most events leave the queue as it is; its minutes are then summed at
    // the next change (split at midnight all the same), which gives the
    // same integer sums.
    const jetyp& laenge = sim_.stat.wslaenge;
    if (laenge.all != schlange_[0] || laenge[1] != schlange_[1] || laenge[2] != schlange_[2] ||
        laenge[3] != schlange_[3]) {
      schlangegeaendert();
    }
    if (tagesreihen_ && (sim_.stat.arrived.all != angekommen_ || sim_.stat.fertig.all != abgefertigt_)) {
      zaehlergeaendert();
    }
  }

  // At the stop: the engine's time shares and the daily queue.
  laufmesswerte ergebnis();

private:
  void zustandlesen();
  void schlangegeaendert();
  void zaehlergeaendert();
  void bis(int32_t jetzt);

  const simulation& sim_;
  int32_t ende_;
  int32_t letzte_;
  // The queue since its last change, counted up to letzte_; [0] all types.
  std::array<int32_t, 4> schlange_{};
  // Queue-minutes per day; [t][d - 1].
  bool tagesreihen_;
  std::array<std::vector<int64_t>, 4> tagessummen_;
  // The engine's counts of arrivals and departures as last seen, and what
  // they grew by on each day; [d - 1].
  int32_t angekommen_ = 0;
  int32_t abgefertigt_ = 0;
  std::vector<int32_t> tagesankuenfte_;
  std::vector<int32_t> tagesabfertigungen_;
};

} // namespace vellmark
