/*
 * Expands options into design points, each chosen configuration crossed with each shift begin
 * (configurations outermost), and names a point by configuration, optionally followed by its clock
 * time.
 */
#include "versuchsplan.h"

namespace vellmark {

std::vector<versuchspunkt> versuchsplan(const laufoptionen& o) {
  std::vector<versuchspunkt> punkte;
  for (const konfiguration& k : konfigurationenwaehlen(o)) {
    for (int32_t s : o.schichtbeginne) punkte.push_back({k, s, o.einstellungen.synchron});
  }
  return punkte;
}

std::string punktname(const versuchspunkt& p, bool mitschicht) {
  std::string name = konfigurationsname(p.konf);
  if (mitschicht) (name += ' ') += uhrzeittext(p.schichtbeginn);
  return name;
}

} // namespace vellmark
