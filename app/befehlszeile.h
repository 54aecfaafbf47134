#pragma once
// The program's own command line options, answered on the terminal before
// any window exists, so they work without a display.
#include <optional>

namespace vellmark {

// Handles --help and --version (printed to stdout); returns the exit code
// when the program is to end, nothing when the window is to open. Options
// it does not know are left to Qt (-style, -platform, ...).
std::optional<int> befehlszeileauswerten(int argc, char** argv);

} // namespace vellmark
