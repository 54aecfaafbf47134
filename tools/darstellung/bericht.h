#pragma once
// The comparison as one self-contained German HTML page (--bericht): the
// question and settings, the table with intervals, the charts, the selected
// point and what its guarantee means. No scripts, no files or network.
#include <cstddef>
#include <string>

#include "vergleichsergebnis.h"

namespace vellmark {

std::string berichttext(const vergleichsergebnis& e);

// The point with the smallest mean of the goal measure (the selected one
// with --bester) and the one with the largest.
std::size_t besterpunkt(const vergleichsergebnis& e);
std::size_t schlechtesterpunkt(const vergleichsergebnis& e);

// The mean of the goal measure over point k's runs as the table shows it:
// a duration as "h:mm h", else one decimal.
std::string zielmitteltext(const vergleichsergebnis& e, std::size_t k);

} // namespace vellmark
