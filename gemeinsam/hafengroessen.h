#pragma once
// How many loading stations and tugs a run's harbour has: the range each
// may take, its usual value and the German name every check and field
// label uses. The engine sizes its arrays by the upper limits; the settings
// dialog, the runner and the experiment window check against the same rows.
#include <cstdint>
#include <string>
#include <vector>

namespace vellmark {

struct ressourcengrenze {
  const char* feldname;     // the subject of a check's message: "Die Zahl der ..."
  const char* beschriftung; // a field's label
  int32_t mindest;
  int32_t hoechst;
  int32_t ueblich; // the harbour as it is
};

inline constexpr ressourcengrenze stationengrenze{"Die Zahl der Beladestationen", "Beladestationen", 2, 5, 3};
inline constexpr ressourcengrenze schleppergrenze{"Die Zahl der Schlepper", "Schlepper", 1, 2, 1};

// One resource whose utilisation is measured: a tug (towing) or a loading
// station (occupied), numbered from 1.
enum class ressourcenart : uint8_t { schlepper, station };
struct ressource {
  ressourcenart art = ressourcenart::schlepper;
  int32_t nr = 1;
  bool operator==(const ressource&) const = default;
};

// The resources of a harbour of that size: its tugs, then its stations.
std::vector<ressource> ressourcenvon(int32_t stationen, int32_t schlepper);
// "Schlepper 1", "Station 2".
std::string ressourcenname(ressource r);
// What its share measures: "Schlepper 1 schleppt", "Station 2 belegt"; the
// first tug as "Schlepper schleppt", the name its column always had.
std::string anteilname(ressource r);

} // namespace vellmark
