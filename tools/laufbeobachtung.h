#pragma once
// Measures the engine does not keep, taken between its events: how much of
// the counted period the tug tows and each loading station is occupied,
// and the queue length at sea per day. Each state holds from one event to
// the next, so the sums are exact time weights.
#include <array>
#include <cstdint>
#include <vector>

#include "simulation.h"

namespace vellmark {

struct laufmesswerte {
  double schleppanteil = 0.0;             // tug towing (to the harbour or out to sea), 0..1
  std::array<double, 3> stationsanteil{}; // station 1..3 occupied, 0..1
  // Time-weighted mean queue length at sea of each day of the run, index
  // d - 1 for day d; [0] all types, [1..3] per type. Empty unless asked for.
  std::array<std::vector<double>, 4> tagesschlange;
};

class laufbeobachter {
public:
  // Reads the state of a run just begun. The shares count from minute
  // zaehlbeginn (since day 0, 00:00) to ende, the stop; the daily queue is
  // kept for every day when tagesreihen.
  laufbeobachter(const simulation& sim, int32_t zaehlbeginn, int32_t ende, bool tagesreihen);

  // After each evaluated event; no allocation.
  void nachereignis();

  laufmesswerte ergebnis() const;

private:
  void zustandlesen();
  void bis(int32_t jetzt);

  const simulation& sim_;
  int32_t zaehlbeginn_;
  int32_t ende_;
  int32_t letzte_;
  // The state since the last event.
  bool schleppt_ = false;
  std::array<bool, 3> belegt_{};
  std::array<int32_t, 4> schlange_{};
  // Sums over the counted period, in minutes.
  int64_t schleppminuten_ = 0;
  std::array<int64_t, 3> belegtminuten_{};
  // Queue-minutes per day; [t][d - 1].
  bool tagesreihen_;
  std::array<std::vector<int64_t>, 4> tagessummen_;
};

} // namespace vellmark
