#pragma once
// The design points of an experiment: every shift begin with every chosen
// configuration.
#include <cstdint>
#include <string>
#include <vector>

#include "konfiguration.h"
#include "laufeinstellungen.h"
#include "laufoptionen.h"

namespace vellmark {

struct versuchspunkt {
  konfiguration konf;
  int32_t schichtbeginn = 6 * 60; // minutes since 00:00
  bool synchron = false;          // the tankers' draws made together (same for every point)
  int32_t verkehr = 100;          // percent of the usual arrival rate

  // The settings a run of this point is made with.
  laufeinstellungen einstellungen() const {
    return {schichtbeginn / 60, schichtbeginn % 60, konf.strategie, konf.fleissig, synchron};
  }
};

// Configuration by configuration (as konfigurationenwaehlen orders them),
// each with the shift begins in the order given, each of them with the
// traffic levels in the order given.
std::vector<versuchspunkt> versuchsplan(const laufoptionen& o);

// The configuration's name, followed by " HH:MM" when the plan has more
// than one shift begin (mitschicht) and " 120 %" when it has more than one
// traffic level (mitverkehr).
std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr = false);

} // namespace vellmark
