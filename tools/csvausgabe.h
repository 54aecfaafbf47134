#pragma once
// One CSV row per run (RFC 4180: CRLF, fields quoted where needed).
#include <string>
#include <string_view>

#include "vergleichsergebnis.h"

namespace vellmark {

// A field as it stands, or quoted with inner quotes doubled when it holds a
// comma, a quote, CR or LF.
std::string csvfeld(std::string_view wert);

// The header of the measures taken beside the panel's, in their CSV order.
extern const char* const csvanteilnamen[4];

// Header "Konfiguration,Schichtbeginn,Lauf,Startwert", the panel's 32 value
// names and the four time shares; then point by point, replication by
// replication, the 32 values in minutes and the shares (0..1).
std::string csvtext(const vergleichsergebnis& e);

} // namespace vellmark
