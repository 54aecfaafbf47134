#pragma once
// The German form a CSV of ours must have, worked out from its plain form
// field by field: ";" between the fields, a decimal comma in every
// unquoted number with a fraction, fields quoted where they hold ";", a
// quote, CR or LF. The program writes both forms directly; this is what
// the tests hold them to.
#include <string>
#include <string_view>
#include <utility>

namespace vellmark::test {

inline std::string deutschecsv(std::string_view csv) {
  auto zahlmitbruch = [](const std::string& f) {
    const std::size_t punkt = f.find('.');
    if (punkt == std::string::npos || punkt == 0 || punkt + 1 == f.size()) return false;
    for (std::size_t i = 0; i < f.size(); ++i) {
      const char c = f[i];
      if (i != punkt && !(c >= '0' && c <= '9') && !(i == 0 && c == '-')) return false;
    }
    return true;
  };
  auto ausgeben = [&](std::string& ziel, std::string feld, bool warquotiert) {
    if (!warquotiert && zahlmitbruch(feld)) feld[feld.find('.')] = ',';
    if (feld.find_first_of(";\"\r\n") == std::string::npos) {
      ziel += feld;
      return;
    }
    ziel += '"';
    for (char c : feld) {
      if (c == '"') ziel += '"';
      ziel += c;
    }
    ziel += '"';
  };
  std::string aus;
  std::string feld;
  bool inquote = false;
  bool warquotiert = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (inquote) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inquote = false;
      } else {
        feld += c;
      }
    } else if (c == '"') {
      inquote = true;
      warquotiert = true;
    } else if (c == ',' || c == '\r') {
      ausgeben(aus, std::exchange(feld, {}), std::exchange(warquotiert, false));
      aus += c == ',' ? ';' : '\r';
    } else if (c == '\n') {
      aus += '\n';
    } else {
      feld += c;
    }
  }
  if (!feld.empty() || warquotiert) ausgeben(aus, feld, warquotiert);
  return aus;
}

} // namespace vellmark::test
