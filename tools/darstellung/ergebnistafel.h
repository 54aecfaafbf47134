#pragma once
// The comparison as a table a window sorts: a row per design point, a
// column per figure, each cell its text and the number it sorts by. Taken
// from the result itself, with the number texts the other outputs use.
#include <cstddef>
#include <string>
#include <vector>

#include "vergleichsergebnis.h"

namespace vellmark {

struct tafelzelle {
  std::string text;      // the mean (or the name, the count)
  std::string intervall; // its 95 % interval, "[44:01; 69:15]"; empty for a plain figure
  double wert = 0.0;     // what the column sorts by
};

struct ergebnistafel {
  std::vector<std::string> spalten;            // the columns' titles
  std::vector<std::vector<tafelzelle>> zeilen; // per point, in the order of the points
  std::size_t bester = 0;                      // the row of the best point (the selected one with a selection)
  std::size_t zielspalte = 0;                  // the column of the goal measure's mean
};

// Columns: the point's name, the runs (when they differ), the warm-up days
// (when they differ), the goal measure's mean, its paired difference to the
// best point (same seeds; none for a single point), then the panel's other
// measures for all types.
ergebnistafel ergebnistafelvon(const vergleichsergebnis& e);

} // namespace vellmark
