#include "punktlauf.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "ausgabetexte.h"
#include "laufbeobachtung.h"
#include "quantilberechnung.h"
#include "simulation.h"

namespace vellmark {

namespace {

// The one place a finished simulation becomes a result: everything is
// copied out, since the simulation runs the thread's next run.
laufergebnis ergebnisaus(const simulation& sim, laufbeobachter& beobachter, const laufauftrag& a) {
  const kennwerte& k = sim.werte();
  laufergebnis l{statistikzahlen(k), a.einschwingtage, k.angelegt.all, beobachter.ergebnis()};
  if (a.quantile || a.einzelwerte) {
    einzelzeiten z = sim.einzelzeitenlesen();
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

// The settings a run of the point is made with.
laufeinstellungen einstellungenvon(const versuchspunkt& p) {
  return {p.schichtbeginn / 60, p.schichtbeginn % 60, p.konf.strategie, p.konf.fleissig,
          p.synchron,           p.stationen,          p.schlepper};
}

} // namespace

laufergebnis punktlaufen(const laufauftrag& a) {
  // A simulation holds a whole run, and a run begin resets all of it; one
  // per thread keeps its buffers (the sea queue's rings, the event list,
  // the tanker records) from run to run, so that a long queue is not
  // mapped and unmapped afresh for each.
  thread_local const std::unique_ptr<simulation> sim = std::make_unique<simulation>();
  sim->einstellungensetzen(einstellungenvon(a.punkt));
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
  return ergebnisaus(*sim, *beobachter, a);
}

} // namespace vellmark
