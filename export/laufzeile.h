#pragma once
// A run's row of the workbook, the same from the window and from the runner.
#include <cstdint>

#include "blattzeile.h"
#include "messgroessen.h"

namespace vellmark {

// Sheet tabellennamen[blatt], row exportzeile(laufnummer), and the thirteen
// numbers: the run number; arrivals all, types 1..3; mean waiting time all,
// types 1..3; mean lying time all, types 1..3 (minutes).
zeilenauftrag laufzeile(int32_t blatt, int32_t laufnummer, const tafelwerte& werte);

} // namespace vellmark
