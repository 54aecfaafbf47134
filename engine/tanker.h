#pragma once
// Tanker records. They belong to the run that made them; queue, stations,
// tug and events only refer to them.
#include <cstdint>

namespace vellmark {

enum class tankerzustand : uint8_t {
  imschleppzumhafen = 0,
  imschleppaufsee = 1,
  laedt = 2,
  wartetaufsee = 3,
  beladen = 4,
  angemeldet = 5,
};

struct tankerelement {
  int32_t nummer = 0;
  int32_t typ = 0;
  tankerzustand zustand = tankerzustand::angemeldet;
  // Its waiting time (in the queue) or lying time (at a station) counts in
  // the statistics; false for a tanker that was already there when the
  // statistics began anew (simulation::statistikneubeginnen).
  bool gezaehlt = true;
  int32_t ankunftsminuten = 0; // minute count of the arrival at sea
  int32_t belademinuten = 0;   // minute count of the berthing, 0 until then
  // Minutes of loading, drawn when the tanker was made (synchronous draws
  // only); 0 otherwise.
  int32_t beladedauer = 0;
};

} // namespace vellmark
