#pragma once
// What one finished run leaves behind, as a value: the panel's 32 figures
// and the measures taken beside them. Made once from the simulation at the
// end of a run; nothing here points into it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hafengroessen.h"
#include "messgroessen.h"
#include "quantilwerte.h"
#include "wachstum.h"

namespace vellmark {

// One day of a run, handed on by the observer once the day has passed.
struct tageswerte {
  int32_t tag = 0; // 1 ..
  // Queue-minutes at sea over the day's minutes (the last day may end with
  // the stop before midnight); [0] all types, [1..3] per type.
  std::array<int64_t, 4> summen{};
  int32_t minuten = 0;
  // Tankers arrived and departed that day.
  int32_t ankuenfte = 0;
  int32_t abfertigungen = 0;
  // The time-weighted mean queue length at sea of type typ (0: all).
  double schlange(std::size_t typ) const { return static_cast<double>(summen[typ]) / minuten; }
};

// Takes a run's days one after another, so that nothing need keep them all.
class tagesempfaenger {
public:
  virtual ~tagesempfaenger() = default;
  virtual void tag(const tageswerte& w) = 0;
};

// Keeps every day of one run, index d - 1 for day d: what a chart of a
// single run draws.
struct tagesreihen final : tagesempfaenger {
  std::array<std::vector<double>, 4> schlange;
  std::vector<int32_t> ankuenfte;
  std::vector<int32_t> abfertigungen;
  void tag(const tageswerte& w) override {
    for (std::size_t t = 0; t < 4; ++t) schlange[t].push_back(w.schlange(t));
    ankuenfte.push_back(w.ankuenfte);
    abfertigungen.push_back(w.abfertigungen);
  }
};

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
  // What the run's days say about whether the harbour keeps up (see
  // wachstum.h); every replication of a comparison's rounds has it.
  wachstumsbefund wachstum;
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
