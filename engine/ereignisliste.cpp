#include "ereignisliste.h"

#include <algorithm>
#include <limits>
#include <string>

#include "fehler.h"
#include "konvertierung.h"

namespace vellmark {

uint32_t ereignisminuten(const zeitpunkt& z) {
  if (z.tag < 0 || z.stunde < 0 || z.minute < 0) {
    // The message the joined text's conversion gives, as for any other
    // text that is no number; a negative day alone joins to a number.
    berechnezeitindex(z.tag, z.stunde, z.minute);
    throw fehler("Tag " + zahlzutext(z.tag) + " liegt vor dem Beginn der Uhr");
  }
  const int64_t m = int64_t{z.tag} * tagesminuten + int64_t{z.stunde} * stundenminuten + z.minute;
  constexpr int64_t hoechstens = std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(std::min(m, hoechstens));
}

void ereignisliste::hintenplatzschaffen() {
  if (kopf_ > 0) {
    std::copy(platz_.begin() + static_cast<std::ptrdiff_t>(kopf_), platz_.begin() + static_cast<std::ptrdiff_t>(ende_),
              platz_.begin());
    ende_ -= kopf_;
    kopf_ = 0;
  } else {
    platz_.resize(std::max<std::size_t>(64, platz_.size() * 2));
  }
}

} // namespace vellmark
