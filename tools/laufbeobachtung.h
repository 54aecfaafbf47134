#pragma once
// The measures of a run beside the panel's: the time shares the engine
// keeps, and the queue length at sea per day, taken between the engine's
// events. The queue holds from one event to the next, so the daily sums are
// exact time weights.
#include <array>
#include <cstdint>
#include <vector>

#include "quantilwerte.h"
#include "simulation.h"

namespace vellmark {

struct laufmesswerte {
  // Over the counted period (from the run begin or the warm-up's end):
  double schleppanteil = 0.0;             // tug towing (to the harbour or out to sea), 0..1
  std::array<double, 3> stationsanteil{}; // station 1..3 occupied, 0..1
  // Time-weighted mean queue length at sea of each day of the run, index
  // d - 1 for day d; [0] all types, [1..3] per type. Empty unless asked for.
  std::array<std::vector<double>, 4> tagesschlange;
  // Tankers arrived and departed on each day (counted ones: from the
  // warm-up's end on); with the daily queue only.
  std::vector<int32_t> tagesankuenfte;
  std::vector<int32_t> tagesabfertigungen;
  // The quantiles of single tankers' times; only when asked for.
  quantilreihe quantile;
  // Every counted tanker's waiting time at sea in minutes, ascending, per
  // type 1..3 at index 0..2: the report's distributions. Only when asked for.
  std::array<std::vector<int32_t>, 3> einzelwartezeiten;
};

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
    const jetyp& laenge = sim_.werte().wslaenge;
    if (laenge.all != schlange_[0] || laenge[1] != schlange_[1] || laenge[2] != schlange_[2] ||
        laenge[3] != schlange_[3]) {
      schlangegeaendert();
    }
    if (tagesreihen_ && (sim_.werte().arrived.all != angekommen_ || sim_.werte().fertig.all != abgefertigt_)) {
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
