#pragma once
// The sections of the HTML report built around a chart: each a <section>
// with its figure and caption, ready to be put in order by berichttext.
#include <cstddef>
#include <string>

#include "vergleichsergebnis.h"

namespace vellmark {

// The comparison with the two points the report keeps coming back to.
struct berichtslage {
  const vergleichsergebnis& e;
  std::size_t bester;
  std::size_t schlechtester;
};

// The mean waiting time over the shift begin and over the traffic, each
// only when the experiment varied it.
std::string linienabschnitte(const berichtslage& b);
// Paired differences of the mean waiting time to the best point by the
// goal measure (the heading names it).
std::string differenzabschnitt(const berichtslage& b);
// The spread of the runs' mean waiting times behind the means.
std::string streuungsabschnitt(const berichtslage& b);
// Single tankers' waiting times of the best and the worst point, and their
// quantiles when the runs kept them.
std::string verteilungsabschnitt(const berichtslage& b);
// The Welch plot with the warm-up.
std::string einschwingabschnitt(const berichtslage& b);
// The queue per type in one run of the best and of the worst point.
std::string verlaufsabschnitt(const berichtslage& b);
// Utilisation of the tug and the stations.
std::string auslastungsabschnitt(const berichtslage& b);

} // namespace vellmark
