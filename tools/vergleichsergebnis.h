#pragma once
// The results of a comparison: every run's statistics, indexed by
// configuration and replication, never by the order the runs finished in.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "konfiguration.h"
#include "statistik.h"
#include "uhr.h"

namespace vellmark {

struct vergleichsergebnis {
  std::vector<konfiguration> konfigurationen;
  int32_t laeufe = 0;       // replications per configuration
  uint32_t startwert = 0;   // seed of replication 1; replication i uses startwert + i - 1
  zeitpunkt stopp;
  int32_t schichtbeginnstunde = 6;
  int32_t schichtbeginnminute = 0;
  std::vector<statistik> statistiken; // konfigurationen.size() * laeufe

  // Replication i counts from 1, as in the workbook and the CSV.
  statistik& lauf(std::size_t k, int32_t i) { return statistiken[index(k, i)]; }
  const statistik& lauf(std::size_t k, int32_t i) const { return statistiken[index(k, i)]; }
  uint32_t laufstartwert(int32_t i) const { return startwert + static_cast<uint32_t>(i - 1); }

  std::size_t index(std::size_t k, int32_t i) const {
    return k * static_cast<std::size_t>(laeufe) + static_cast<std::size_t>(i - 1);
  }
};

} // namespace vellmark
