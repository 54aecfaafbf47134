#include "punktlauf.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "simulation.h"
#include "statistikbeginn.h"

namespace vellmark {

laufergebnis punktlaufen(const laufauftrag& a) {
  // A simulation holds a whole run, and a run begin resets all of it; one
  // per thread keeps its buffers (the sea queue's rings, the event list,
  // the tanker records) from run to run, so that a long queue is not
  // mapped and unmapped afresh for each.
  thread_local const std::unique_ptr<simulation> sim = std::make_unique<simulation>();
  sim->einstellungen = a.punkt.einstellungen();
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
  laufergebnis l{sim->stat, beobachter.ergebnis()};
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
