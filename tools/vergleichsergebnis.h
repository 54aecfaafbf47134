#pragma once
// The results of a comparison: every run's figures, indexed by design point
// and replication, never by the order the runs finished in, and the
// decisions taken on them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "punktlauf.h"
#include "uhr.h"
#include "versuchsplan.h"

namespace vellmark {

// What --bester decided.
struct auswahlergebnis {
  double abstand = 0.0;       // D, minutes
  bool abgeschlossen = false; // one point left; else stopped by --hoechstens
  std::size_t gewaehlt = 0;
  std::vector<std::size_t> ununterscheidbar; // within D of the selected, ascending
  std::vector<int32_t> ausgeschiedenbei;     // per point: replication count of its elimination, 0 if never
  int32_t runden = 0;                        // replications the selection looked at
};

struct vergleichsergebnis {
  std::vector<versuchspunkt> punkte;
  std::size_t konfigurationszahl = 1;
  std::size_t schichtbeginnzahl = 1;
  uint32_t startwert = 0; // replication i uses startwert + i - 1 in every point
  zeitpunkt stopp;

  // How the replication counts came about.
  std::optional<int32_t> festelaeufe;
  std::optional<double> genauigkeit; // percent
  int32_t hoechstens = 0;
  int32_t einschwingtage = 0;
  bool einschwingenautomatisch = false;
  bool einschwingengrenze = false; // MSER-5 picked the latest day it can, the warm-up may be longer

  std::vector<std::vector<laufergebnis>> ergebnisse; // per point, replications 1..n
  std::vector<bool> gekappt;                         // per point: --genauigkeit not reached within --hoechstens
  std::optional<auswahlergebnis> auswahl;

  // Daily mean queue length at sea (all types), averaged over
  // replications 1..welchlaeufe of every point.
  std::vector<double> welchreihe;
  int32_t welchlaeufe = 0;
  std::size_t gerechnet = 0; // runs computed, pilot and runs past a decision included

  bool mehrereschichtbeginne() const { return schichtbeginnzahl > 1; }
  std::string name(std::size_t k) const { return punktname(punkte[k], mehrereschichtbeginne()); }
  int32_t laufzahl(std::size_t k) const { return static_cast<int32_t>(ergebnisse[k].size()); }
  // Replication i counts from 1, as in the workbook and the CSV.
  const laufergebnis& lauf(std::size_t k, int32_t i) const { return ergebnisse[k][static_cast<std::size_t>(i - 1)]; }
  uint32_t laufstartwert(int32_t i) const { return startwert + static_cast<uint32_t>(i - 1); }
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
