#include "uhr.h"

#include "konvertierung.h"

#include <cstdint>

namespace vellmark {

int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute) {
  if (tag >= 0 && stunde >= 0 && stunde <= 99 && minute >= 0 && minute <= 99) {
    const int64_t wert = int64_t{tag} * 10000 + stunde * 100 + minute;
    if (wert <= INT32_MAX) return static_cast<int32_t>(wert);
  }
  return textzuzahl(zahlzutext(tag) + fuehrendenull(stunde) + fuehrendenull(minute));
}

} // namespace vellmark
