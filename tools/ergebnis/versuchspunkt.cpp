#include "versuchspunkt.h"

#include "zeittexte.h"

namespace vellmark {

std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr) {
  std::string name = konfigurationsname(p.konf);
  if (mitschicht) (name += ' ') += tageszeittext(p.schichtbeginn);
  if (mitverkehr) ((name += ' ') += std::to_string(p.verkehr)) += " %";
  return name;
}

} // namespace vellmark
