#pragma once
// The verdict of a comparison in plain words, for every output that states
// one (the experiment window, the browser page, the report, the runner's
// summary): which point is best, which of the others are certainly worse
// by the paired differences to it, which cannot be told apart from it, and
// which cannot keep up with the traffic. The prose names no option and no
// procedure; those stand in the procedure text beside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kennzahlen.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// How a point compares with the best one at 95 %.
enum class urteilsstufe {
  sicherschlechter, // the paired difference's interval lies above 0
  ununterscheidbar, // it holds 0, or too few common runs to form it
  sicherbesser,     // it lies below 0: over their common runs the point did better (only where counts differ)
};

struct punktvergleich {
  std::size_t punkt = 0;
  // The goal measure of the point minus that of the best, run by run over
  // the runs both have (the same seeds), with its 95 % interval.
  schaetzung differenz;
  int32_t gemeinsam = 0; // runs compared; below 2 there is no interval
  urteilsstufe stufe = urteilsstufe::ununterscheidbar;
};

struct urteil {
  // The best point: the selected one, else the smallest mean of the goal
  // measure among the points that keep up; a growing point only when all
  // grow (then keinerhaeltmit).
  std::size_t bester = 0;
  bool keinerhaeltmit = false;
  bool garantie = false;                  // a selection ended before the cap
  double abstand = 0.0;                   // the selection's indifference zone, minutes; 0 without
  std::vector<std::size_t> gruppe;        // the subset the selection ended with, or empty
  std::vector<punktvergleich> vergleiche; // every other point that keeps up, in the plan's order
  std::vector<std::size_t> wachsend;      // the points whose queue grows, in the plan's order
  std::string satz;                       // the verdict, German, without option or procedure names
  std::string verfahren;                  // how it was reached, with the procedure's and options' names
};

urteil urteilen(const vergleichsergebnis& e);

// Point k against the best one, run by run over the runs both have.
punktvergleich vergleichen(const vergleichsergebnis& e, std::size_t k, std::size_t bester);

// A signed difference with its interval as the verdict writes it:
// "+0:34 h [-0:13; +1:22]" (durations) or "+1,5 [-0,2; +3,1]".
std::string differenzmitintervall(const vergleichsergebnis& e, const schaetzung& d);

} // namespace vellmark
