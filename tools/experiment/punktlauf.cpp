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
laufergebnis ergebnisaus(const simulation& sim, const laufauftrag& a) {
  const kennwerte& k = sim.werte();
  laufergebnis l{statistikzahlen(k), a.einschwingtage, k.angelegt.all, {}};
  const zeitanteile anteile = sim.zeitanteilemessen();
  if (anteile.periodenminuten > 0) {
    const auto dauer = static_cast<double>(anteile.periodenminuten);
    for (std::size_t s = 0; s < l.mess.schleppanteil.size(); ++s)
      l.mess.schleppanteil[s] = static_cast<double>(anteile.schleppminuten[s]) / dauer;
    for (std::size_t s = 0; s < l.mess.stationsanteil.size(); ++s)
      l.mess.stationsanteil[s] = static_cast<double>(anteile.stationsminuten[s]) / dauer;
  }
  if (a.einzelwerte) {
    einzelzeiten z = sim.einzelzeitenlesen();
    for (std::size_t t = 0; t < 3; ++t) {
      l.mess.einzelwartezeiten[t] = std::move(z.warte[t]);
      std::sort(l.mess.einzelwartezeiten[t].begin(), l.mess.einzelwartezeiten[t].end());
    }
  }
  if (a.quantile) l.mess.quantile = quantileberechnen(sim.einzelzeitenfertig(), sim.einzelzeitenlaufend());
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
  if (a.tage == nullptr) {
    // Nothing to follow between events: the loop runs without a call.
    sim->ganzerlauf(a.stopp, a.einschwingtage);
    return ergebnisaus(*sim, a);
  }
  // The observer reads the run's state at its begin and then hears of each
  // change from the engine.
  std::optional<laufbeobachter> beobachter;
  sim->ganzerlauf(a.stopp, a.einschwingtage, [&] { beobachter.emplace(*sim, minutenzahl(a.stopp), *a.tage); });
  beobachter->abschliessen();
  return ergebnisaus(*sim, a);
}

} // namespace vellmark
