#include "versuchspunkt.h"

namespace vellmark {

std::vector<versuchspunkt> versuchsplan(const laufoptionen& o) {
  std::vector<versuchspunkt> punkte;
  for (const konfiguration& k : konfigurationenwaehlen(o)) {
    for (int32_t s : o.schichtbeginne) {
      for (int32_t v : o.verkehrsstufen) punkte.push_back({k, s, o.einstellungen.synchron, v});
    }
  }
  return punkte;
}

std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr) {
  std::string name = konfigurationsname(p.konf);
  if (mitschicht) (name += ' ') += uhrzeittext(p.schichtbeginn);
  if (mitverkehr) ((name += ' ') += std::to_string(p.verkehr)) += " %";
  return name;
}

} // namespace vellmark
