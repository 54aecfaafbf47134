#pragma once
// One CSV row per run (RFC 4180: CRLF, fields quoted where needed).
#include <string>
#include <string_view>

#include "vergleichsergebnis.h"

namespace vellmark {

// A field as it stands, or quoted with inner quotes doubled when it holds a
// comma, a quote, CR or LF.
std::string csvfeld(std::string_view wert);

// Header "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,
// Startwert", the panel's 32 value names, the time shares of every tug and
// station the largest harbour has ("Anteil Schlepper schleppt", "Anteil
// Schlepper 2 schleppt", "Anteil Station 1 belegt" .. 5) and the 24
// quantiles of single tankers' times; then point by point, replication by
// replication, the 32 values in minutes, the shares (0..1; empty for a
// resource the point's harbour lacks) and the quantiles in minutes (empty
// where no tanker counted).
std::string csvtext(const vergleichsergebnis& e);

// One row per design point: "Konfiguration,Schichtbeginn,Verkehr,Stationen,
// Schlepper,Zufall,Einschwingtage,Laeufe", then for each of the 32 panel
// values, the shares and the 24 quantiles NAME, NAME_unten, NAME_oben (the mean over
// the point's replications and its 95% interval; minutes or 0..1; a
// quantile over the runs that have one), and "Auswahl":
// gewaehlt, ununterscheidbar, "ausgeschieden nach N", "bester Kandidat ohne
// Garantie" or empty.
std::string zusammenfassungstext(const vergleichsergebnis& e);

// One row per run and counted day (from the day after the point's warm-up):
// "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert,
// Tag", the
// time-weighted mean queue at sea of types 1..3 and of all, and the tankers
// arrived and departed that day. Runs without daily series are left out.
std::string reihentext(const vergleichsergebnis& e);

// The same CSV for a spreadsheet set to German: ";" between the fields and
// a decimal comma in every number with a fraction, fields quoted where they
// hold ";", a quote, CR or LF. A German LibreOffice or Excel opens it in
// columns; the plain form is for programs and other locales.
std::string deutschecsv(std::string_view csv);

} // namespace vellmark
