#pragma once
// The comparison's runs as rows of the workbook, for the export module's
// one save of the whole batch.
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// Replication i of each configuration into its sheet, in row
// tabellenlaufnummer + 2, column 1 holding that run number.
std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e);

} // namespace vellmark
