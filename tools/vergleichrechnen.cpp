#include "vergleichrechnen.h"

#include <memory>
#include <string>

#include "konvertierung.h"
#include "parallellauf.h"
#include "simulation.h"

namespace vellmark {

void vergleichrechnen(vergleichsergebnis& e, unsigned threads, const std::function<void(std::size_t)>& fortschritt) {
  e.statistiken.assign(e.konfigurationen.size() * static_cast<std::size_t>(e.laeufe), statistik{});
  auto lauf = [&e](std::size_t index) {
    const std::size_t k = index / static_cast<std::size_t>(e.laeufe);
    const auto i = static_cast<int32_t>(index % static_cast<std::size_t>(e.laeufe)) + 1;
    // A simulation holds a whole run; each run gets its own.
    auto sim = std::make_unique<simulation>();
    sim->strategie = e.konfigurationen[k].strategie;
    sim->fleissig = e.konfigurationen[k].fleissig;
    sim->schichtbeginnstunde = e.schichtbeginnstunde;
    sim->schichtbeginnminute = e.schichtbeginnminute;
    sim->startwert = e.laufstartwert(i);
    sim->laufnummer = i;
    try {
      sim->simulationstarten(e.stopp);
      sim->diskreterablauf({});
    } catch (const simulationsfehler& f) {
      throw simulationsfehler("Lauf " + zahlzutext(i) + " von " + konfigurationsname(e.konfigurationen[k]) +
                              " (Startwert " + std::to_string(e.laufstartwert(i)) + "): " + f.what());
    }
    // Each run writes only its own slot.
    e.lauf(k, i) = sim->stat;
  };
  parallelausfuehren(e.statistiken.size(), threads, lauf, fortschritt);
}

} // namespace vellmark
