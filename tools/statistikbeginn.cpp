#include "statistikbeginn.h"

namespace vellmark {

bool statistikbeginnpruefen(simulation& sim, int32_t tage) {
  if (tage <= 0) return true;
  // Between the last event before day tage + 1 and the first one of it
  // nothing happens, so the reset stands at that day's begin.
  const auto* naechstes = sim.ereignisse.erstes();
  if (naechstes == nullptr || int64_t{naechstes->zeitindex} < int64_t{tage + 1} * 10000) return false;
  sim.statistikneubeginnen();
  return true;
}

} // namespace vellmark
