#pragma once
// The measure an experiment minimises (--ziel): one of the panel's values
// for which smaller is better, for all types or one type.
#include <cstdint>
#include <optional>
#include <string>

#include "ausgabetexte.h"

namespace vellmark {

struct zielgroesse {
  kennzahl art = kennzahl::mwz;
  int32_t typ = 0; // 0: all types, else 1..3

  // As the output names the value: "mwzall", "maxwztyp3".
  std::string name() const;
  // German: "Mittlere Wartezeit (See), alle Tankertypen", "..., Typ 3".
  std::string titel() const;
  double wert(const statistik& s) const {
    const jetyp& j = s.*(statistikblockvon(art).wert);
    return typ == 0 ? j.all : j[typ];
  }
  bool operator==(const zielgroesse&) const = default;
};

// The measure of that name; nothing for a name that is no such measure
// (counts of tankers, where more is better, included).
std::optional<zielgroesse> zielgroesselesen(const std::string& name);

// The names a goal may take, for messages.
extern const char* const zielgroessenliste;

} // namespace vellmark
