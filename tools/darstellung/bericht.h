#pragma once
// The comparison as one self-contained German HTML page (--bericht), one
// function per section: the question and settings, the answer (the best
// point by the goal measure, what a selection guarantees, the worst point),
// the mean waiting time over shift begin and traffic, the comparison table
// with intervals, the paired differences, the spread of the runs, single
// tankers' waiting times, the runs per point, the Welch plot, the queue in
// one run and the utilisation (the sections around a chart are
// grafikabschnitte's). Charts are inline SVG; no scripts, no other files,
// no network.
#include <cstddef>
#include <string>

#include "vergleichsergebnis.h"

namespace vellmark {

std::string berichttext(const vergleichsergebnis& e);

// The point with the smallest mean of the goal measure among those whose
// queue does not grow (the selected one with --bester), and the one with
// the largest.
std::size_t besterpunkt(const vergleichsergebnis& e);
std::size_t schlechtesterpunkt(const vergleichsergebnis& e);

// The mean of the goal measure over point k's runs as the table shows it:
// a duration as "h:mm h", else one decimal.
std::string zielmitteltext(const vergleichsergebnis& e, std::size_t k);

} // namespace vellmark
