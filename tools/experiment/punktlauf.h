#pragma once
// One run of one design point, with the measures taken between its events.
#include <cstdint>

#include "laufergebnis.h"
#include "uhr.h"
#include "versuchspunkt.h"

namespace vellmark {

struct laufauftrag {
  versuchspunkt punkt;
  uint32_t startwert = 0;
  int32_t laufnummer = 1;
  zeitpunkt stopp;
  int32_t einschwingtage = 0;
  // Told of the run's days one by one (the daily queue per type, the
  // arrivals and departures); nothing follows them without one.
  tagesempfaenger* tage = nullptr;
  bool quantile = false;    // work out the quantiles of single tankers' times
  bool einzelwerte = false; // keep the single waiting times (sorted)
};

// From day 1, 00:00 to the stop, as vellmark-lauf --seed --schichtbeginn
// --strategie [--faul] --stopp [--einschwingen] runs it. Throws
// fehler as the engine does.
laufergebnis punktlaufen(const laufauftrag& a);

} // namespace vellmark
