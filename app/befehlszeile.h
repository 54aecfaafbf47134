#pragma once
// The program's own command line options, answered on the terminal before
// any window exists, so they work without a display.
#include <optional>

namespace vellmark {

// Handles --help and --version (printed to stdout, exit code 0) and refuses
// any other option or argument but Qt's own (-style, -platform, ...) with a
// German message on stderr naming it (exit code 2); returns the exit code
// when the program is to end, nothing when the window is to open.
std::optional<int> befehlszeileauswerten(int argc, char** argv);

} // namespace vellmark
