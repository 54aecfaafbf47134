#include "punktlauf.h"

#include <memory>

#include "simulation.h"
#include "statistikbeginn.h"

namespace vellmark {

laufergebnis punktlaufen(const laufauftrag& a) {
  // A simulation holds a whole run; each run gets its own.
  auto sim = std::make_unique<simulation>();
  sim->einstellungen = a.punkt.einstellungen();
  sim->ankunftsrate = ankunftsratebei(a.punkt.verkehr);
  sim->startwert = a.startwert;
  sim->laufnummer = a.laufnummer;
  sim->simulationstarten(a.stopp);
  const int32_t ende = a.stopp.tag * 1440 + a.stopp.stunde * 60 + a.stopp.minute;
  laufbeobachter beobachter(*sim, ende, a.tagesreihen);
  bool neubegonnen = statistikbeginnpruefen(*sim, a.einschwingtage);
  sim->diskreterablauf([&] {
    beobachter.nachereignis();
    if (!neubegonnen) neubegonnen = statistikbeginnpruefen(*sim, a.einschwingtage);
  });
  return {sim->stat, beobachter.ergebnis()};
}

} // namespace vellmark
