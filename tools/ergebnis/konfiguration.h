#pragma once
// The configurations a comparison runs (strategy and crew morale), their
// names and their places in the workbook.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "laufoptionen.h"

namespace vellmark {

struct konfiguration {
  int32_t strategie = 0; // 0 FIFO, 1 priority 1-2-3, 2 priority 3-2-1
  bool fleissig = true;
};

// As the workbook's sheets name them; the two priority strategies with lazy
// crews, which share "Sonstige", as "P123_faul" and "P321_faul".
std::string konfigurationsname(const konfiguration& k);

// All six with --alle (strategies 0..2 hard-working, then 0..2 lazy),
// else the one given by --strategie and --faul.
std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o);

// The run number of replication i (1..laeufe) of configuration k in its
// sheet; the row is that number + 2. Configurations sharing a sheet follow
// one another, so the second writes run numbers laeufe + 1 .. 2 * laeufe.
int32_t tabellenlaufnummer(const std::vector<konfiguration>& konfigurationen, std::size_t k, int32_t laeufe,
                           int32_t i);

} // namespace vellmark
