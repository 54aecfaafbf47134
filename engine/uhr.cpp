#include "uhr.h"

#include "konvertierung.h"

#include <cstdint>

namespace vellmark {

std::string fuehrendenull(int32_t n) {
  if (n > 9) return zahlzutext(n);
  std::string text = "0";
  text += zahlzutext(n);
  return text;
}

int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute) {
  // For a day >= 0 and two-digit fields the joined text reads as this sum;
  // it is computed directly because every evaluated event needs it often.
  if (tag >= 0 && stunde >= 0 && stunde <= 99 && minute >= 0 && minute <= 99) {
    const int64_t wert = int64_t{tag} * 10000 + stunde * 100 + minute;
    if (wert <= INT32_MAX) return static_cast<int32_t>(wert);
  }
  return textzuzahl(zahlzutext(tag) + fuehrendenull(stunde) + fuehrendenull(minute));
}

std::string_view zweistellig(int32_t n) {
  static constexpr char texte[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                  "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
                                  "81828384858687888990919293949596979899";
  if (n < 0 || n > 99) return {};
  return {texte + 2 * n, 2};
}

void uhr::zeitfortschritt() {
  simminute = (simminute + 1) % 60;
  if (simminute == 0) simstunde = (simstunde + 1) % 24;
  if (simstunde == 0 && simminute == 0) simtag += 1;
}

std::string uhr::zeittext() const { return fuehrendenull(simstunde) + ":" + fuehrendenull(simminute); }

} // namespace vellmark
