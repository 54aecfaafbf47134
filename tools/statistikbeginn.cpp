#include "statistikbeginn.h"

#include "konvertierung.h"

namespace vellmark {

bool statistikbeginnpruefen(simulation& sim, int32_t tage) {
  if (tage <= 0) return true;
  const auto* naechstes = sim.ereignisse.erstes();
  if (naechstes == nullptr || int64_t{naechstes->zeitindex} < int64_t{tage + 1} * 10000) return false;
  throw simulationsfehler("Die Einschwingzeit (--einschwingen) braucht eine Fassung der Simulation, die ihre "
                          "Statistik neu beginnen kann");
}

} // namespace vellmark
