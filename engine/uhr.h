#pragma once
// The simulated clock (one-minute resolution) and its two forms of a time:
// three texts and the integer time index made by joining them.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "zeittexte.h"

namespace vellmark {

struct zeitpunkt {
  int32_t tag = 1;
  int32_t stunde = 0;
  int32_t minute = 0;
  bool operator==(const zeitpunkt&) const = default;
};

// The last day whose times have a time index in 32 bits (day 214749 at
// 00:00 would be 2147490000). The clock never goes beyond it.
inline constexpr int32_t letztertag = 214748;

// Day text + two-digit hour + two-digit minute, read as one integer.
// Throws fehler when the joined text leaves the 32-bit range.
int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute);

// The same value in 64 bits, so that a time after letztertag still has its
// place in the order of times; throws only for texts that are no number.
inline int64_t zeitindex64(const zeitpunkt& z) {
  if (z.tag >= 0 && static_cast<uint32_t>(z.stunde) < 100 && static_cast<uint32_t>(z.minute) < 100) {
    return int64_t{z.tag} * 10000 + z.stunde * 100 + z.minute;
  }
  return berechnezeitindex(z.tag, z.stunde, z.minute);
}

// Minute count of a time of day, without the detour through the index.
constexpr int32_t minutenzahl(const zeitpunkt& z) { return minutenzahl(z.tag, z.stunde, z.minute); }

struct uhr {
  int32_t simtag = 1;
  int32_t simstunde = 0;
  int32_t simminute = 0;

  void zuruecksetzen() { simtag = 1; simstunde = 0; simminute = 0; }

  // Day 0 .. letztertag (unsigned: not negative) and two-digit fields.
  bool schlicht() const {
    return static_cast<uint32_t>(simtag) <= letztertag && static_cast<uint32_t>(simstunde) < 100 &&
           static_cast<uint32_t>(simminute) < 100;
  }
  int32_t zeitindex() const {
    // The plain sum is the joined text's value while it fits in 32 bits,
    // which every day before letztertag does.
    if (schlicht() && simtag < letztertag) return simtag * 10000 + simstunde * 100 + simminute;
    return berechnezeitindex(simtag, simstunde, simminute);
  }
  int32_t jetztminuten() const {
    // Every time the engine makes is a time of day up to letztertag; the
    // index is only needed for anything else.
    if (schlicht()) return minutenzahl(simtag, simstunde, simminute);
    return berechneminuten(zeitindex());
  }

  // The time m >= 0 minutes after the clock; the clock is not changed.
  zeitpunkt ereigniszeitpunktberechnen(int32_t m) const {
    int32_t d = simtag;
    int32_t h = simstunde;
    int32_t mi = simminute + m % 60;
    if (mi > 59) {
      h += 1;
      mi -= 60;
    }
    // The minute carry can push hour 23 into the next day.
    if (h > 23) {
      d += 1;
      h -= 24;
    }
    h += (m / 60) % 24;
    if (h > 23) {
      d += 1;
      h -= 24;
    }
    d += (m / 60) / 24;
    return {d, h, mi};
  }

  // One minute on. The day is counted on without bound.
  void zeitfortschritt();

  // Sets the clock to an event's time.
  void stellen(const zeitpunkt& z) { simtag = z.tag; simstunde = z.stunde; simminute = z.minute; }

  std::string zeittext() const { return uhrzeittext(simstunde, simminute); } // "HH:MM"
};

} // namespace vellmark
