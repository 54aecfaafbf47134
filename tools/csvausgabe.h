#pragma once
// One CSV row per run (RFC 4180: CRLF, fields quoted where needed).
#include <string>
#include <string_view>

#include "vergleichsergebnis.h"

namespace vellmark {

// A field as it stands, or quoted with inner quotes doubled when it holds a
// comma, a quote, CR or LF.
std::string csvfeld(std::string_view wert);

// Header "Konfiguration,Lauf,Startwert" and the panel's 32 value names,
// then configuration by configuration, replication by replication, the
// 32 values in minutes.
std::string csvtext(const vergleichsergebnis& e);

} // namespace vellmark
