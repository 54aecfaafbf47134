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

// Header "Konfiguration,Schichtbeginn,Verkehr,Lauf,Startwert", the panel's 32 value
// names and the four time shares; then point by point, replication by
// replication, the 32 values in minutes and the shares (0..1).
std::string csvtext(const vergleichsergebnis& e);

// One row per design point: "Konfiguration,Schichtbeginn,Verkehr,Zufall,
// Einschwingtage,Laeufe", then for each of the 32 panel values and the four
// shares NAME, NAME_unten, NAME_oben (the mean over the point's
// replications and its 95% interval; minutes or 0..1), and "Auswahl":
// gewaehlt, ununterscheidbar, "ausgeschieden nach N", "bester Kandidat ohne
// Garantie" or empty.
std::string zusammenfassungstext(const vergleichsergebnis& e);

} // namespace vellmark
