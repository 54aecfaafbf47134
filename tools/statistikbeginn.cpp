#include "statistikbeginn.h"

#include "konvertierung.h"

namespace vellmark {

namespace {

// The engine's reset between two events. Until an engine that has it is
// merged, a warm-up is refused with a clear message instead of counting
// from the start unnoticed.
template <typename sim_t>
void neubeginnen(sim_t& sim) {
  if constexpr (requires { sim.statistikneubeginnen(); }) {
    sim.statistikneubeginnen();
  } else {
    throw simulationsfehler("Die Einschwingzeit (--einschwingen) braucht eine Fassung der Simulation, die ihre "
                            "Statistik neu beginnen kann");
  }
}

} // namespace

bool statistikbeginnpruefen(simulation& sim, int32_t tage) {
  if (tage <= 0) return true;
  // Between the last event before day tage + 1 and the first one of it
  // nothing happens, so the reset stands at that day's begin.
  const auto* naechstes = sim.ereignisse.erstes();
  if (naechstes == nullptr || int64_t{naechstes->zeitindex} < int64_t{tage + 1} * 10000) return false;
  neubeginnen(sim);
  return true;
}

} // namespace vellmark
