#pragma once
// The results of a comparison: every run's figures, indexed by design point
// and replication, never by the order the runs finished in, and the
// decisions taken on them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "laufergebnis.h"
#include "tagesablage.h"
#include "versuchsvorgabe.h"

namespace vellmark {

// What --bester decided.
struct auswahlergebnis {
  double abstand = 0.0;       // D, minutes
  bool abgeschlossen = false; // one point left; else stopped by --hoechstens
  std::size_t gewaehlt = 0;
  std::vector<std::size_t> ununterscheidbar; // within D of the selected, ascending
  std::vector<std::size_t> gruppe; // the selection ended with this subset (ascending), each within D of the best with
                                   // the stated probability; empty when one point was selected
  std::vector<int32_t>
      ausgeschiedenbei; // per point: replication count of its elimination, 0 if never, -1 if its queue grows
  int32_t runden = 0;   // replications the selection looked at
  // Fresh replications of the selected point, with seeds past every seed
  // the experiment used (bestaetigungsstartwert on), so that its reported
  // mean carries no selection bias. Empty when only one point was compared.
  std::vector<laufergebnis> bestaetigung;
  uint32_t bestaetigungsstartwert = 0;
};

// The result holds the description it was computed from (its base), so
// every output reads the experiment's parameters where the runs read them.
struct vergleichsergebnis : versuchsvorgabe {
  // Per point: the days cut as warm-up (fixed, or from the long pilot of
  // --einschwingen auto), and whether the run is too short for that
  // warm-up plus a counting period at least as long (or the pilot could
  // not tell the warm-up); then the cut is at most half the run.
  std::vector<int32_t> einschwingtage;
  std::vector<bool> einschwinggrenze;
  // --einschwingen auto only: per point the day the pilot's mean curve
  // settled (-1: it cannot tell, or the point grows in the pilot), whether
  // every point cuts the first half of its runs because the pilot cannot
  // place the days that surely, and the pilot's size.
  std::vector<int32_t> einschwingbedarf;
  bool einschwinggemeinsam = false;
  int32_t einschwingpilotlaeufe = 0;
  int32_t einschwingpilottage = 0;

  std::vector<std::vector<laufergebnis>> ergebnisse; // per point, replications 1..n
  std::vector<bool> gekappt;                         // per point: --genauigkeit not reached within --hoechstens
  // Per point: the harbour cannot keep up with this traffic (arrivals
  // outrun the capacity measured while backlogged, and the queue at sea
  // rises; see wachstum.h), so the point has no steady state.
  std::vector<bool> waechst;
  // Per point: the queue still rises, but the runs cannot tell a long
  // warm-up from growth (too short or too few).
  std::vector<bool> wachstumunklar;
  std::optional<auswahlergebnis> auswahl;

  // Daily mean queue length at sea (all types), averaged over
  // replications 1..welchlaeufe of every point.
  std::vector<double> welchreihe;
  int32_t welchlaeufe = 0;
  // The days of replication 1 of point k, run anew (the runs keep no
  // days): what the report's chart of a single run draws.
  std::function<tagesreihen(std::size_t k)> ersterlauf;
  // Every day of every replication in ergebnisse (--reihen); none unless
  // asked for.
  std::shared_ptr<tagesablage> reihen;
  std::size_t gerechnet = 0; // runs computed, pilot and runs past a decision included

  // Counting begins after a warm-up in some point, not with the empty harbour.
  bool miteinschwingen() const {
    return std::any_of(einschwingtage.begin(), einschwingtage.end(), [](int32_t t) { return t > 0; });
  }
  bool einschwinggrenzeerreicht() const {
    return std::find(einschwinggrenze.begin(), einschwinggrenze.end(), true) != einschwinggrenze.end();
  }
  int32_t laufzahl(std::size_t k) const { return static_cast<int32_t>(ergebnisse[k].size()); }
  // Replication i counts from 1, as in the workbook and the CSV.
  const laufergebnis& lauf(std::size_t k, int32_t i) const { return ergebnisse[k][static_cast<std::size_t>(i - 1)]; }
  bool gleichviele() const {
    for (std::size_t k = 1; k < ergebnisse.size(); ++k) {
      if (ergebnisse[k].size() != ergebnisse[0].size()) return false;
    }
    return true;
  }
  std::size_t laeufeinsgesamt() const {
    std::size_t n = 0;
    for (const auto& r : ergebnisse) n += r.size();
    return n;
  }
};

} // namespace vellmark
