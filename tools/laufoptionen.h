#pragma once
// Command line of vellmark-lauf.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uhr.h"

namespace vellmark {

struct laufoptionen {
  zeitpunkt stopp;
  std::optional<uint32_t> startwert;
  int32_t strategie = 0;
  bool faul = false;
  int32_t schichtbeginnstunde = 6;
  int32_t schichtbeginnminute = 0;
  bool protokoll = false;
};

// Throws simulationsfehler with a German message on any bad option.
laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente);

extern const char* const laufaufruf; // the usage text

} // namespace vellmark
