#include "uhr.h"

#include "konvertierung.h"

#include <cstdint>

namespace vellmark {

int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute) {
  // For a day >= 0 and two-digit fields the joined text reads as this sum;
  // it is computed directly because every evaluated event needs it often.
  if (tag >= 0 && stunde >= 0 && stunde <= 99 && minute >= 0 && minute <= 99) {
    const int64_t wert = int64_t{tag} * 10000 + stunde * 100 + minute;
    if (wert <= INT32_MAX) return static_cast<int32_t>(wert);
  }
  return textzuzahl(zahlzutext(tag) + fuehrendenull(stunde) + fuehrendenull(minute));
}

void uhr::zeitfortschritt() {
  simminute = (simminute + 1) % 60;
  if (simminute == 0) simstunde = (simstunde + 1) % 24;
  if (simstunde == 0 && simminute == 0) simtag += 1;
}

} // namespace vellmark
