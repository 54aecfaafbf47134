/*
 * Turns minute and second counts into the program's time texts: fuehrendenull pads single digits,
 * the uhrzeittext overloads build HH:MM from it, and stundenminutentext formats durations that
 * dauertext ends with " h". Every function is pure and keeps no state.
 */
#include "zeittexte.h"

#include <algorithm>
#include <cmath>

namespace vellmark {

std::string fuehrendenull(int32_t n) {
  if (n > 9) return std::to_string(n);
  std::string text = "0";
  text += std::to_string(n);
  return text;
}

std::string_view zweistellig(int32_t n) {
  // Each value n has its two characters at offset 2 * n, so 7 reads "07" from offset 14; the view
  // points into static storage.
  static constexpr char texte[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                  "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
                                  "81828384858687888990919293949596979899";
  if (n < 0 || n > 99) return {};
  return {texte + 2 * n, 2};
}

std::string uhrzeittext(int32_t stunde, int32_t minute) { return fuehrendenull(stunde) + ":" + fuehrendenull(minute); }

std::string uhrzeittext(int32_t minuten) {
  if (minuten == tagesminuten) return "24:00";
  // The double modulo also brings negative counts into 0..1439: -30 gives 1410, shown as 23:30,
  // and 2880 gives 0, shown as 00:00.
  const int32_t m = ((minuten % tagesminuten) + tagesminuten) % tagesminuten;
  return uhrzeittext(m / stundenminuten, m % stundenminuten);
}

std::string stundenminutentext(int64_t minuten, bool vorzeichen) {
  // The magnitude in 64 bits without a sign, so that even the most negative
  // value has one.
  const uint64_t betrag = minuten < 0 ? 0 - static_cast<uint64_t>(minuten) : static_cast<uint64_t>(minuten);
  const uint64_t rest = betrag % stundenminuten;
  std::string text = minuten < 0 ? "-" : (vorzeichen && minuten > 0 ? "+" : "");
  text += std::to_string(betrag / stundenminuten);
  text += rest < 10 ? ":0" : ":";
  return text += std::to_string(rest);
}

std::string dauertext(int64_t minuten) { return stundenminutentext(minuten) + " h"; }

std::string restzeittext(double sekunden) {
  // Rounds up and never shows less than 1 s, so 0.2 and negative inputs both read "1 s".
  const long long s = std::max(1LL, static_cast<long long>(std::ceil(sekunden)));
  if (s < 60) return std::to_string(s) + " s";
  if (s < 3600) {
    return std::to_string(s / 60) + " min " + fuehrendenull(static_cast<int32_t>(s % 60)) + " s";
  }
  // From an hour on, seconds are rounded up to whole minutes: 3601 s becomes 61 min, shown as "1 h
  // 01 min".
  const long long minuten = (s + 59) / 60;
  return std::to_string(minuten / stundenminuten) + " h " +
         fuehrendenull(static_cast<int32_t>(minuten % stundenminuten)) + " min";
}

} // namespace vellmark
