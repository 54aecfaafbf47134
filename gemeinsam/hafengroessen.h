#pragma once
// How many loading stations and tugs a run's harbour has: the range each
// may take, its usual value and the German name every check and field
// label uses. The engine sizes its arrays by the upper limits; the settings
// dialog, the runner and the experiment window check against the same rows.
#include <cstdint>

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

} // namespace vellmark
