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

  // Comparison mode: --laeufe N replications of one configuration, or of
  // all six with --alle. Without --laeufe none of these may be given.
  std::optional<int32_t> laeufe;
  bool alle = false;
  std::optional<std::string> csvdatei;
  std::optional<std::string> tabellendatei;
  std::optional<std::string> grafikdatei;
  int32_t threads = 0; // 0: one per core
};

// Throws simulationsfehler with a German message on any bad option.
laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente);

extern const char* const laufaufruf;       // the usage text of the single run
extern const char* const vergleichsaufruf; // the usage text of the comparison mode

// True when an option of the comparison mode is among the arguments, so
// that a refusal shows that mode's usage text.
bool vergleichsoptionenda(const std::vector<std::string>& argumente);

} // namespace vellmark
