#pragma once
// The simulated clock (one-minute resolution) and its two forms of a time:
// three texts and the integer time index made by joining them.
#include <cstdint>
#include <string>

namespace vellmark {

struct zeitpunkt {
  int32_t tag = 1;
  int32_t stunde = 0;
  int32_t minute = 0;
  bool operator==(const zeitpunkt&) const = default;
};

// Two-digit text: values below 10 get a leading "0" (a negative one too).
std::string fuehrendenull(int32_t n);

// Day text + two-digit hour + two-digit minute, read as one integer.
// Throws simulationsfehler when the joined text leaves the 32-bit range.
int32_t berechnezeitindex(int32_t tag, int32_t stunde, int32_t minute);

// Minutes since day 0, 00:00, that a time index stands for.
int32_t berechneminuten(int32_t zeitindex);

struct uhr {
  int32_t simtag = 1;
  int32_t simstunde = 0;
  int32_t simminute = 0;

  void zuruecksetzen() { simtag = 1; simstunde = 0; simminute = 0; }

  int32_t zeitindex() const { return berechnezeitindex(simtag, simstunde, simminute); }
  int32_t jetztminuten() const { return berechneminuten(zeitindex()); }

  // The time m >= 0 minutes after the clock; the clock is not changed.
  zeitpunkt ereigniszeitpunktberechnen(int32_t m) const;

  // One minute on. The day is counted on without bound.
  void zeitfortschritt();

  // Sets the clock from an event's texts, field by field; a failing
  // conversion leaves the fields set before it changed.
  void zeitextrahieren(const std::string& tag, const std::string& stunde, const std::string& minute);

  std::string zeittext() const; // "HH:MM"
};

} // namespace vellmark
