#pragma once
// The comparison's runs into the workbook, through the export module, with
// one save for the whole batch.
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// Replication i of each configuration into its sheet, in row
// tabellenlaufnummer + 2, column 1 holding that run number.
std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e);

// Throws simulationsfehler (German); the workbook then stays as it was.
void tabelleschreiben(const std::string& pfad, const vergleichsergebnis& e);

} // namespace vellmark
