#pragma once
// A design point of an experiment: a configuration at one shift begin and
// one traffic level, and its name in the outputs.
#include <cstdint>
#include <string>

#include "strategien.h"

namespace vellmark {

struct versuchspunkt {
  konfiguration konf;
  int32_t schichtbeginn = 6 * 60; // minutes since 00:00
  bool synchron = false;          // the tankers' draws made together (same for every point)
  int32_t verkehr = 100;          // percent of the usual arrival rate
};

// The configuration's name, followed by " HH:MM" when the plan has more
// than one shift begin (mitschicht) and " 120 %" when it has more than one
// traffic level (mitverkehr).
std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr = false);

} // namespace vellmark
