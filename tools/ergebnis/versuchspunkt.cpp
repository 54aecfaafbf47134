/*
 * Builds a point's output name from its configuration name. It appends each part the flags ask
 * for, in the order stations, tugs, shift begin, traffic.
 */
#include "versuchspunkt.h"

#include "zeittexte.h"

namespace vellmark {

std::string punktname(const versuchspunkt& p, namensteile teile) {
  std::string name = konfigurationsname(p.konf);
  if (teile.mitstationen) ((name += ' ') += std::to_string(p.stationen)) += " Stationen";
  if (teile.mitschleppern) ((name += ' ') += std::to_string(p.schlepper)) += " Schlepper";
  if (teile.mitschicht) (name += ' ') += uhrzeittext(p.schichtbeginn);
  if (teile.mitverkehr) ((name += ' ') += std::to_string(p.verkehr)) += " %";
  return name;
}

std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr) {
  // Brace order fills only mitschicht and mitverkehr; stations and tugs stay off.
  return punktname(p, namensteile{mitschicht, mitverkehr});
}

} // namespace vellmark
