/*
 * Sets up a single run from the options. Events are traced by keeping the line for the next event
 * at each list refresh and writing that line at the following clock update.
 */
#include "einzellauf.h"

namespace vellmark {

void einzellaufeinrichten(simulation& sim, const laufoptionen& o) {
  sim.startwertsetzen(o.startwert);
  sim.einstellungensetzen(o.einstellungen);
  sim.ankunftsratesetzen(ankunftsratebei(o.verkehrsstufen.front()));
  sim.laufnummersetzen(1);
  sim.einzelzeitenaufzeichnen(o.quantile);
}

void ereignisprotokoll::ereignislisteanzeigen(const simulation& sim) {
  const ereignislistenelement* e = sim.ereignisse().erstes();
  naechste_ = e != nullptr ? zeile_(*e) : std::string();
}

void ereignisprotokoll::uhranzeigen(int32_t, std::string_view, std::string_view) {
  // A clock update with nothing pending writes nothing, and neither does a second update before
  // the next list refresh.
  if (naechste_.empty()) return;
  ziel_ += naechste_;
  ziel_ += '\n';
  naechste_.clear();
}

} // namespace vellmark
