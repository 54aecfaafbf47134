#pragma once
// The measure an experiment minimises (--ziel): one of the panel's values
// for which smaller is better, for all types or one type, or a quantile of
// single tankers' times.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "laufergebnis.h"
#include "messgroessen.h"
#include "quantilwerte.h"

namespace vellmark {

struct zielgroesse {
  kennzahl art = kennzahl::mwz;
  int32_t typ = 0;      // 0: all types, else 1..3
  int32_t quantil = -1; // an index into quantilnamen() in place of the above

  // As the output names the value: "mwzall", "maxwztyp3", "q90wzall".
  std::string name() const;
  // German: "Mittlere Wartezeit (See), alle Tankertypen", "..., Typ 3".
  std::string titel() const;
  bool dauer() const { return quantil >= 0 || messgroessevon(art).dauer; }
  // A run's value; a quantile of a type no tanker of which counted is 0,
  // as the panel's mean of such a type is.
  double wert(const laufergebnis& l) const {
    if (quantil >= 0) return l.mess.quantile[static_cast<std::size_t>(quantil)].value_or(0);
    return l.wert(art, typ);
  }
  // Each run's value, in the runs' order.
  std::vector<double> werte(std::span<const laufergebnis> laeufe) const {
    std::vector<double> w;
    w.reserve(laeufe.size());
    for (const laufergebnis& l : laeufe) w.push_back(wert(l));
    return w;
  }
  bool operator==(const zielgroesse&) const = default;
};

// The panel's values a goal may name (less is better), in the panel's
// order, each for all types and then types 1..3; the quantiles are not
// among them.
std::span<const zielgroesse> tafelziele();

// The measure of that name; nothing for a name that is no such measure
// (counts of tankers, where more is better, included).
std::optional<zielgroesse> zielgroesselesen(const std::string& name);

// The names a goal may take, for messages.
std::string zielgroessenliste();

} // namespace vellmark
