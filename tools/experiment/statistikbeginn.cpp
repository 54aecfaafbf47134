#include "statistikbeginn.h"

namespace vellmark {

bool statistikbeginnpruefen(simulation& sim, int32_t tage) {
  if (tage <= 0) return true;
  const auto* naechstes = sim.ereignisse.erstes();
  if (naechstes == nullptr || int64_t{naechstes->zeitindex} < int64_t{tage + 1} * 10000) return false;
  // Between the last event before day tage + 1 and the first one of it
  // nothing happens, so the clock may stand at that day's begin for the
  // reset: the counted period and its time shares then begin exactly there.
  // The discrete loop sets the clock from the next event anyway.
  sim.zeit = uhr{tage + 1, 0, 0};
  sim.statistikneubeginnen();
  return true;
}

} // namespace vellmark
