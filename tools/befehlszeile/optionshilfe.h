#pragma once
// The help and the usage lines of vellmark-lauf, made from its option table.
#include <string>

namespace vellmark {

// --help: what the program does and every option, one line each.
std::string hilfetext();

// The usage shown under a refused command line: the single run's, or the
// comparison's when an option of the comparison was given.
std::string aufruftext(bool vergleich);

} // namespace vellmark
