#include "punktlauf.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ausgabetexte.h"
#include "laufbeobachtung.h"
#include "quantilberechnung.h"
#include "simulation.h"
#include "statistikbeginn.h"

namespace vellmark {

namespace {

// The one place a finished simulation becomes a result: everything is
// copied out, since the simulation runs the thread's next run.
laufergebnis ergebnisaus(const simulation& sim, laufbeobachter& beobachter, const laufauftrag& a) {
  laufergebnis l{statistikzahlen(sim.stat), a.einschwingtage, sim.stat.angelegt.all, beobachter.ergebnis()};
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
  return {p.schichtbeginn / 60, p.schichtbeginn % 60, p.konf.strategie, p.konf.fleissig, p.synchron};
}

} // namespace

laufergebnis punktlaufen(const laufauftrag& a) {
  // A simulation holds a whole run, and a run begin resets all of it; one
  // per thread keeps its buffers (the sea queue's rings, the event list,
  // the tanker records) from run to run, so that a long queue is not
  // mapped and unmapped afresh for each.
  thread_local const std::unique_ptr<simulation> sim = std::make_unique<simulation>();
  sim->einstellungen = einstellungenvon(a.punkt);
  sim->ankunftsrate = ankunftsratebei(a.punkt.verkehr);
  sim->startwert = a.startwert;
  sim->laufnummer = a.laufnummer;
  sim->einzelzeitenaufzeichnen(a.quantile || a.einzelwerte);
  sim->simulationstarten(a.stopp);
  const int32_t ende = a.stopp.tag * 1440 + a.stopp.stunde * 60 + a.stopp.minute;
  laufbeobachter beobachter(*sim, ende, a.tagesreihen);
  bool neubegonnen = statistikbeginnpruefen(*sim, a.einschwingtage);
  // Neither reads the means between events; the engine works them out at the end.
  sim->diskreterablaufmit(
      [&] {
        beobachter.nachereignis();
        if (!neubegonnen) neubegonnen = statistikbeginnpruefen(*sim, a.einschwingtage);
      },
      simulation::zwischenstand::ohnemittelwerte);
  return ergebnisaus(*sim, beobachter, a);
}

} // namespace vellmark
