#include "neuberechnung.h"

#include "blattaufbau.h"

namespace vellmark {

void neuberechnungverlangen(std::span<uint8_t> strom) {
  const mappenglobals g = globalslesen(strom);
  for (const biffsatz& s : teilstrom(strom, 0))
    if (s.art == satzart::neuberechnungskennung && s.laenge >= 8) schreiben32(strom, s.daten() + 4, 0);
  for (const blatteintrag& b : g.blaetter) {
    if (!istbof(strom, b.pos, arbeitsblattart)) continue; // charts and modules hold no cell formulas
    for (const biffsatz& s : teilstrom(strom, b.pos))
      if (s.art == satzart::formel && s.laenge >= 16)
        schreiben16(strom, s.daten() + 14, lesen16(strom, s.daten() + 14) | immerberechnen);
  }
}

} // namespace vellmark
