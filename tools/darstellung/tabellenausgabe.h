#pragma once
// The comparison's runs as rows of the workbook, for the export module's
// one save of the whole batch.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "blattzeile.h"
#include "strategien.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// The run number of replication i (1..laeufe) of configuration k in its
// sheet; the row is that number + 2. Configurations sharing a sheet follow
// one another, so the second writes run numbers laeufe + 1 .. 2 * laeufe.
// Runs of another harbour than the usual one (ueblicherhafen false) all
// share "Sonstige".
int32_t tabellenlaufnummer(const std::vector<konfiguration>& konfigurationen, std::size_t k, int32_t laeufe, int32_t i,
                           bool ueblicherhafen = true);

// Replication i of each configuration into its sheet, in row
// tabellenlaufnummer + ersterlauf + 1, column 1 holding that run number
// (tabellenlaufnummer + ersterlauf - 1): runs made apart use rows apart.
std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e, int32_t ersterlauf = 1);

} // namespace vellmark
