#pragma once
// The end of the warm-up read from a pilot's mean queue curve, the choice
// between the points' own days and half the run, and the moving average of
// a Welch plot.
#include <cstdint>
#include <span>
#include <vector>

namespace vellmark {

// Welch's moving average with window w >= 0: the value at index i (0-based)
// is the mean of reihe[i - w .. i + w] where that fits, and of the
// symmetric reihe[0 .. 2i] near the start; the last w indices, where no
// symmetric window fits, are left out, so the result has max(0, n - w)
// values. w < 0 throws std::invalid_argument.
std::vector<double> welchmittel(std::span<const double> reihe, int32_t w);

// The day (1-based) the queue has reached its steady level, read from the
// mean curve over many replications from the empty harbour: the first day
// whose moving average (einschwingfenster days either side) reaches
// einschwinganteil of the level, the mean of the curve's second half.
// -1 when the curve cannot tell: it reaches that only in its second half
// (or never), or it is shorter than two days. The long-run benchmark and
// --einschwingen auto share this rule.
inline constexpr int32_t einschwingfenster = 15;
inline constexpr double einschwinganteil = 0.95;
// Days the two halves of a pilot may put a point's day apart for the
// points to keep their own warm-up (else one common warm-up).
inline constexpr int32_t einschwingunsicherheit = 30;
int32_t einschwingtag(std::span<const double> mittelkurve);

// What the pilot found for one point: einschwingtag of the mean curve over
// all its runs, and over each half of them.
struct einschwingbefund {
  int32_t tag = -1;
  int32_t erste = -1;
  int32_t zweite = -1;
};

// The warm-up each point cuts in runs of laufzeit days. Every point keeps
// its own day only where every settling point's halves agree within
// einschwingunsicherheit days; otherwise (gemeinsam) every point cuts half
// its run, the same for every seed. A point is too short (zukurz) where
// its day is unknown or the run is shorter than twice it; it too cuts half
// the run.
struct einschwingwahl {
  bool gemeinsam = false;
  std::vector<int32_t> tage;
  std::vector<bool> zukurz;
};
einschwingwahl einschwingenwaehlen(std::span<const einschwingbefund> befunde, int32_t laufzeit);

} // namespace vellmark
