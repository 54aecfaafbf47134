#pragma once
// The simulated clock (one-minute resolution) as a minute count, and a time
// written as day, hour and minute, which is how the views show it.
#include <cstdint>
#include <string>

#include "zeittexte.h"

namespace vellmark {

// The last day the clock shows: the last whose times have a time index
// (berechnezeitindex) in 32 bits. A run ends before any later event.
inline constexpr int32_t letztertag = 214748;
// The first minute after that day: an event from here on is never reached.
inline constexpr int32_t uhrende = (letztertag + 1) * tagesminuten;

// Day, hour and minute of a minute count >= 0 (for display).
constexpr zeitpunkt zeitpunktaus(int64_t minuten) {
  return {static_cast<int32_t>(minuten / tagesminuten), static_cast<int32_t>(minuten / stundenminuten % 24),
          static_cast<int32_t>(minuten % stundenminuten)};
}

// Day text + two-digit hour + two-digit minute, read as one integer.
// Throws fehler when the joined text leaves the 32-bit range or is no
// number (a negative hour or minute).
int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute);

class uhr {
public:
  uhr() = default;
  uhr(int32_t tag, int32_t stunde, int32_t minute) : minuten_(minutenzahl(tag, stunde, minute)) {}

  void zuruecksetzen() { minuten_ = tagesminuten; }

  // Minutes since day 0, 00:00; every duration is a difference of these.
  int32_t jetztminuten() const { return minuten_; }
  // Day (from 1), hour (0..23) and minute (0..59), worked out for display.
  int32_t simtag() const { return minuten_ / tagesminuten; }
  int32_t simstunde() const { return minuten_ / stundenminuten % 24; }
  int32_t simminute() const { return minuten_ % stundenminuten; }
  zeitpunkt stand() const { return zeitpunktaus(minuten_); }

  // One minute on. The day is counted on without bound.
  void zeitfortschritt() { ++minuten_; }

  // Sets the clock to an event's minute (below uhrende) or a time of day.
  void stellen(uint32_t minuten) { minuten_ = static_cast<int32_t>(minuten); }
  void stellen(const zeitpunkt& z) { minuten_ = minutenzahl(z); }

  std::string zeittext() const { return uhrzeittext(simstunde(), simminute()); } // "HH:MM"

private:
  int32_t minuten_ = tagesminuten;
};

} // namespace vellmark
