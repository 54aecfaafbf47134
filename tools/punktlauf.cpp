#include "punktlauf.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "simulation.h"

namespace vellmark {

laufergebnis punktlaufen(const laufauftrag& a) {
  // A simulation holds a whole run, and a run begin resets all of it; one
  // per thread keeps its buffers (the sea queue's rings, the event list,
  // the tanker records) from run to run, so that a long queue is not
  // mapped and unmapped afresh for each.
  thread_local const std::unique_ptr<simulation> sim = std::make_unique<simulation>();
  sim->einstellungensetzen(a.punkt.einstellungen());
  sim->ankunftsratesetzen(ankunftsratebei(a.punkt.verkehr));
  sim->startwertsetzen(a.startwert);
  sim->laufnummersetzen(a.laufnummer);
  sim->einzelzeitenaufzeichnen(a.quantile || a.einzelwerte);
  // The observer reads the run's state at its begin; it does not read the
  // means between events, which the engine then works out at the end.
  std::optional<laufbeobachter> beobachter;
  sim->ganzerlauf(
      a.stopp, a.einschwingtage, [&] { beobachter.emplace(*sim, minutenzahl(a.stopp), a.tagesreihen); },
      [&] { beobachter->nachereignis(); });
  laufergebnis l{sim->werte(), beobachter->ergebnis()};
  if (a.quantile || a.einzelwerte) {
    einzelzeiten z = sim->einzelzeitenlesen();
    if (a.einzelwerte) {
      for (std::size_t t = 0; t < 3; ++t) {
        l.mess.einzelwartezeiten[t] = z.warte[t];
        std::sort(l.mess.einzelwartezeiten[t].begin(), l.mess.einzelwartezeiten[t].end());
      }
    }
    if (a.quantile) l.mess.quantile = quantileberechnen(std::move(z));
  }
  return l;
}

} // namespace vellmark
