#pragma once
// What one finished run leaves behind, as a value: the panel's 32 figures
// and the measures taken beside them. Made once from the simulation at the
// end of a run; nothing here points into it.
#include <array>
#include <cstdint>
#include <vector>

#include "hafengroessen.h"
#include "messgroessen.h"
#include "quantilwerte.h"

namespace vellmark {

struct laufmesswerte {
  // Over the counted period (from the run begin or the warm-up's end):
  // each tug towing (to the harbour or out to sea) and each loading
  // station occupied, 0..1; 0 for those the harbour does not have.
  std::array<double, schleppergrenze.hoechst> schleppanteil{};
  std::array<double, stationengrenze.hoechst> stationsanteil{};
  double anteil(ressource r) const {
    const auto i = static_cast<std::size_t>(r.nr - 1);
    return r.art == ressourcenart::schlepper ? schleppanteil[i] : stationsanteil[i];
  }
  // Time-weighted mean queue length at sea of each day of the run, index
  // d - 1 for day d; [0] all types, [1..3] per type. Empty unless asked for.
  std::array<std::vector<double>, 4> tagesschlange;
  // Tankers arrived and departed on each day (counted ones: from the
  // warm-up's end on); with the daily queue only.
  std::vector<int32_t> tagesankuenfte;
  std::vector<int32_t> tagesabfertigungen;
  // The quantiles of single tankers' times; only when asked for.
  quantilreihe quantile;
  // Every counted tanker's waiting time at sea in minutes, ascending, per
  // type 1..3 at index 0..2: the report's distributions. Only when asked for.
  std::array<std::vector<int32_t>, 3> einzelwartezeiten;
};

struct laufergebnis {
  tafelwerte werte{};         // the panel's figures at the stop
  int32_t einschwingtage = 0; // days cut before counting began
  // Tankers berthed in the counted period, all types: what the mean lying
  // time averages over, so that it and the stations' shares can be weighed.
  int32_t angelegt = 0;
  laufmesswerte mess;

  // Measure art for all types (typ 0) or type 1..3.
  int32_t wert(kennzahl art, int32_t typ = 0) const { return werte[tafelstelle(art, typ)]; }
};

} // namespace vellmark
