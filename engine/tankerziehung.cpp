// New tankers and the three random draws of the model.
#include <cmath>
#include <cstdint>

#include "modellkonstanten.h"
#include "simulation.h"

namespace vellmark {

using enum tankerzustand;

int32_t simulation::naechstertanker(double rate) {
  double u = zufall_.reell();
  // ln(0) has no finite value: such a draw is replaced by the next one.
  while (u == 0.0) u = zufall_.reell();
  // The gap is the quotient in extended precision rounded to the nearest
  // minute, a tie to the even one. The double quotient differs from it by a
  // few units in its last place and costs a fraction; the two round alike
  // except within that distance of a half, where a wrong minute would move
  // every later event of the run, so only there the extended one is made.
  const double schnell = -std::log(u) / rate;
  const double rest = schnell - std::floor(schnell);
  if (std::fabs(rest - 0.5) > 1e-9 * (1.0 + std::fabs(schnell))) return static_cast<int32_t>(std::lrint(schnell));
  const long double minuten = -std::log(static_cast<long double>(u)) / static_cast<long double>(rate);
  // llrintl rounds like nearbyintl in the default mode without saving the
  // floating-point environment.
  return static_cast<int32_t>(std::llrintl(minuten));
}

int32_t simulation::tankertypauswuerfeln() {
  const int32_t r = zufall_.ganzzahl(typwuerfel);
  if (r < typgrenzen[0]) return 1;
  if (r < typgrenzen[1]) return 2;
  return 3;
}

int32_t simulation::beladezeitauswuerfeln(int32_t typ) {
  // The side of the mean first (one draw of 0..99, below 50 shorter), then
  // the distance from it.
  const int32_t s = zufall_.ganzzahl(100) < 50 ? -1 : 1;
  if (typ < 1 || typ > 3) return 0;
  const beladezeitmass& b = beladezeiten[static_cast<std::size_t>(typ - 1)];
  return b.mittel + s * zufall_.ganzzahl(b.spanne);
}

void simulation::naechstentankervorbereiten() {
  const int32_t m = naechstertanker(ankunftsrate_);
  const uint32_t ankunft = ereignisminutennach(m);
  tankerzaehler_ += 1;
  tankerelement* neu = nullptr;
  if (freietanker_.empty()) {
    neu = &tanker_.emplace_back();
  } else {
    neu = freietanker_.back();
    freietanker_.pop_back();
  }
  neu->nummer = tankerzaehler_;
  neu->typ = tankertypauswuerfeln();
  neu->zustand = angemeldet;
  neu->gezaehlt = true;
  // A tanker due after the clock's last day never arrives: the run ends first.
  neu->ankunftsminuten = ankunft <= INT32_MAX ? static_cast<int32_t>(ankunft) : INT32_MAX;
  neu->belademinuten = 0;
  neu->beladedauer = einstellungen_.synchron ? beladezeitauswuerfeln(neu->typ) : 0;
  ereignisse_.ereignisanminute(ankunft, ereignisart::ankunft, neu, 0);
}

} // namespace vellmark
