#pragma once
// A design point of an experiment: a configuration in a harbour of some
// size at one shift begin and one traffic level, and its name in the
// outputs.
#include <cstdint>
#include <string>

#include "hafengroessen.h"
#include "strategien.h"

namespace vellmark {

struct versuchspunkt {
  konfiguration konf;
  int32_t schichtbeginn = 6 * 60; // minutes since 00:00
  bool synchron = false;          // the tankers' draws made together (same for every point)
  int32_t verkehr = 100;          // percent of the usual arrival rate
  int32_t stationen = stationengrenze.ueblich;
  int32_t schlepper = schleppergrenze.ueblich;

  bool ueblicherhafen() const { return stationen == stationengrenze.ueblich && schlepper == schleppergrenze.ueblich; }
  std::vector<ressource> ressourcen() const { return ressourcenvon(stationen, schlepper); }
  bool operator==(const versuchspunkt&) const = default;
};

// The configuration's name, followed by " 4 Stationen" and " 2 Schlepper"
// when the plan has more than one number of them (mitstationen,
// mitschleppern), " HH:MM" when it has more than one shift begin
// (mitschicht) and " 120 %" when it has more than one traffic level
// (mitverkehr).
struct namensteile {
  bool mitschicht = false;
  bool mitverkehr = false;
  bool mitstationen = false;
  bool mitschleppern = false;
};
std::string punktname(const versuchspunkt& p, namensteile teile);
std::string punktname(const versuchspunkt& p, bool mitschicht, bool mitverkehr = false);

} // namespace vellmark
