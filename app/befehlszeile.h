#pragma once
// The program's own command line options, answered on the terminal before
// any window exists, so they work without a display.
#include <cstdint>
#include <optional>

#include "hafenszenario.h"

namespace vellmark {

struct befehlszeilenwunsch {
  std::optional<int> ende;               // the exit code when the program is to end
  std::optional<uint32_t> startwert;     // --startwert N: every run's seed
  std::optional<hafenszenario> szenario; // --szenario DATEI, read and checked
};

// Handles --help and --version (printed to stdout, exit code 0), takes
// --startwert N (or --startwert=N; read as vellmark-lauf reads --seed, so
// a discrete run shows the figures of vellmark-lauf --seed N), reads the
// scenario of --szenario DATEI over the window's start values (a refused
// file ends the program like a bad option), and refuses
// any other option or argument but Qt's own (-style, -platform, ...) with a
// German message on stderr naming it (exit code 2).
befehlszeilenwunsch befehlszeileauswerten(int argc, char** argv);

} // namespace vellmark
