#pragma once
// The end of the warm-up by MSER-5 (White's marginal standard error rule on
// batch means of five) and the moving average of a Welch plot.
#include <cstdint>
#include <span>
#include <vector>

namespace vellmark {

// The MSER-5 truncation point in observations of the original series (here
// days): the series is cut into b = n / 5 whole batches of five (the
// n mod 5 observations at the end, the latest, are left out), Z_1..Z_b their
// means. For each candidate d = 0..D with D = min(b / 2, b - 2)
//   MSER(d) = 1 / (b - d)^2 * sum_{j=d+1..b} (Z_j - mean(Z_{d+1..b}))^2
// and the result is 5 * d* for the d* with the smallest MSER(d). Candidates
// stop at half the batches because a minimum in the second half says the
// series has not settled, not where it settled; at least two batches stay so
// MSER is not trivially zero.
// Tie rule: MSER values equal within a relative 1e-12 count as equal and
// the smallest d wins (delete as little as possible).
// Fewer than 15 values (no candidate besides d = 0): 0.
// Throws std::invalid_argument (German message) on a value that is not finite.
int32_t mser5(std::span<const double> reihe);

// The largest truncation mser5 can return for a series of this length
// (5 * D above, 0 if there is no candidate). A result equal to it means the
// warm-up may be longer than the run shows; say so to the user.
int32_t mser5grenze(std::size_t laenge);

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
