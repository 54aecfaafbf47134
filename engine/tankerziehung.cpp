// New tankers and the three random draws of the model.
#include <cmath>

#include "konvertierung.h"
#include "simulation.h"

namespace vellmark {

int32_t simulation::naechstertanker(double rate) {
  double u = zufall.reell();
  // ln(0) has no finite value: such a draw is replaced by the next one.
  while (u == 0.0) u = zufall.reell();
  const long double minuten = -std::log(static_cast<long double>(u)) / static_cast<long double>(rate);
  return static_cast<int32_t>(std::nearbyintl(minuten));
}

int32_t simulation::tankertypauswuerfeln() {
  const int32_t r = zufall.ganzzahl(100);
  if (r < 45) return 1;
  if (r < 80) return 2;
  return 3;
}

int32_t simulation::beladezeitauswuerfeln(int32_t typ) {
  const int32_t s = zufall.ganzzahl(100) < 50 ? -1 : 1;
  switch (typ) {
  case 1: return 960 + s * zufall.ganzzahl(120);
  case 2: return 1200 + s * zufall.ganzzahl(240);
  case 3: return 2160 + s * zufall.ganzzahl(360);
  default: return 0;
  }
}

void simulation::naechstentankervorbereiten() {
  const int32_t m = naechstertanker(ankunftsrate);
  const zeitpunkt z = zeit.ereigniszeitpunktberechnen(m);
  const std::string tagtext = zahlzutext(z.tag);
  const std::string stundetext = fuehrendenull(z.stunde);
  const std::string minutetext = fuehrendenull(z.minute);
  const int32_t ankunftszeit = berechnezeitindex(z.tag, z.stunde, z.minute);
  tankerzaehler += 1;
  tankerelement& neu = tanker.emplace_back();
  neu.nummer = tankerzaehler;
  neu.typ = tankertypauswuerfeln();
  neu.zustand = angemeldet;
  neu.ankunftszeit = ankunftszeit;
  neu.beladebeginn = 0;
  ereignisse.ereigniserzeugen(tagtext, stundetext, minutetext, ankunft, &neu, 0);
}

} // namespace vellmark
