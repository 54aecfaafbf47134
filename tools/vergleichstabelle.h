#pragma once
// The comparison as German text for stdout: one row per configuration with
// mean and 95% half-width of the panel's measures for all types, then the
// paired differences of each configuration to the first.
#include <cstdint>
#include <string>
#include <vector>

#include "vergleichsergebnis.h"

namespace vellmark {

std::string vergleichstabelle(const vergleichsergebnis& e);

// The values of the measure "<schluessel>all" over the replications of
// configuration k, in replication order.
std::vector<double> messreihe(const vergleichsergebnis& e, std::size_t k, const char* schluessel);

// Numbers as the table shows them: one decimal with a decimal comma;
// durations rounded to whole minutes (a tie to the even one) in the panel's
// h:mm format, signed ones with "+" or "-".
std::string zahltext(double wert);
std::string mitteldauertext(double minuten);
std::string vorzeichendauertext(double minuten);

} // namespace vellmark
