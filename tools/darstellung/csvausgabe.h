#pragma once
// One CSV row per run (RFC 4180: CRLF, fields quoted where needed).
#include <functional>
#include <string>
#include <string_view>

#include "vergleichsergebnis.h"

namespace vellmark {

// The two forms of the files: for programs and other locales ("," between
// the fields, a decimal point), or for a spreadsheet set to German (";"
// between the fields, a decimal comma in every number with a fraction),
// which a German LibreOffice or Excel opens in columns.
struct csvform {
  char trenner = ',';
  char komma = '.';
};
inline constexpr csvform csvinternational{',', '.'};
inline constexpr csvform csvdeutsch{';', ','};

// A field as it stands, or quoted with inner quotes doubled when it holds
// the form's separator, a quote, CR or LF.
std::string csvfeld(std::string_view wert, csvform form = csvinternational);

// Header "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,
// Startwert", the panel's 32 value names, the time shares of every tug and
// station the largest harbour has ("Anteil Schlepper schleppt", "Anteil
// Schlepper 2 schleppt", "Anteil Station 1 belegt" .. 5) and the 24
// quantiles of single tankers' times; then point by point, replication by
// replication, the 32 values in minutes, the shares (0..1; empty for a
// resource the point's harbour lacks) and the quantiles in minutes (empty
// where no tanker counted).
std::string csvtext(const vergleichsergebnis& e, csvform form = csvinternational);

// One row per design point: "Konfiguration,Schichtbeginn,Verkehr,Stationen,
// Schlepper,Zufall,Einschwingtage,Laeufe", then for each of the 32 panel
// values, the shares and the 24 quantiles NAME, NAME_unten, NAME_oben (the mean over
// the point's replications and its 95% interval; minutes or 0..1; a
// quantile over the runs that have one), and "Auswahl":
// gewaehlt, gruppe (in the subset the selection ended with),
// ununterscheidbar, "ausgeschieden nach N", "nicht im Rennen (wächst)",
// "bester Kandidat ohne Garantie" or empty.
std::string zusammenfassungstext(const vergleichsergebnis& e, csvform form = csvinternational);

// One row per run and counted day (from the day after the point's warm-up):
// "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert,
// Tag", the
// time-weighted mean queue at sea of types 1..3 and of all, and the tankers
// arrived and departed that day, from the result's day store (no rows
// without one).
std::string reihentext(const vergleichsergebnis& e, csvform form = csvinternational);
// The same handed to stueck in pieces of some 64 KiB, in order, for a file
// of any size written without holding it whole.
void reihenschreiben(const vergleichsergebnis& e, csvform form, const std::function<void(std::string_view)>& stueck);

} // namespace vellmark
