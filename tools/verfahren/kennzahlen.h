#pragma once
// Mean over replications with its 95% confidence interval (Student's t,
// widened on the side of a skewed sample's long tail), for single measures
// and paired differences.
#include <cstdint>
#include <span>

namespace vellmark {

// The p-quantile of Student's t distribution with the given degrees of
// freedom (>= 1), 0.5 < p < 1.
double tquantil(int32_t freiheitsgrade, double p);

// The critical value of a two-sided interval of the given confidence
// (0 < konfidenz < 1): the (1 + konfidenz) / 2 quantile, t(df, 0.975) for 95%.
double tzweiseitig(int32_t freiheitsgrade, double konfidenz);

// Arithmetic mean; at least one value, throws std::invalid_argument otherwise.
double mittelwert(std::span<const double> werte);

// Sample variance with divisor n - 1; at least two values, throws
// std::invalid_argument otherwise. Two passes, so a constant series gives
// exactly 0.
double stichprobenvarianz(std::span<const double> werte);

// Fewer replications than this: the interval of a sample with any spread
// is flagged zuwenig (measured: below 30 the interval's coverage on skewed
// one-year output can fall under 94 %; see mittelschaetzen).
constexpr int32_t intervallmindestlaeufe = 30;

struct schaetzung {
  double mittel = 0.0;
  double halbbreite = 0.0; // the larger distance of a bound from the mean
  // The 95% interval; not always symmetric about the mean.
  double unten = 0.0;
  double oben = 0.0;
  // The sample is too small for the interval to hold its 95% on output as
  // skewed as this one: say so beside it.
  bool zuwenig = false;
};

// Fewer replications than this: no skewness correction, the plain t
// interval. Hall's correction rests on the sample skewness, which five
// values do not estimate: at 5 replications it turned the arrivals of one
// tanker type (about 16, nearly symmetric) into [-9.5; 22.1].
constexpr int32_t schiefemindestlaeufe = 10;

// At least two values; throws std::invalid_argument otherwise. The t
// interval where the sample is symmetric (sample skewness 0) or has fewer
// than schiefemindestlaeufe values, else the hull of the t interval and
// Hall's skewness-corrected one: never narrower than t, extended towards
// the long tail. When no value is negative (every measure of a run: counts,
// times, shares) the lower bound is at least 0. Deterministic and O(n).
schaetzung mittelschaetzen(std::span<const double> werte);

// The same for the differences a[i] - b[i] of two paired series of equal
// length (common random numbers: the same seed in both), never clipped.
schaetzung differenzschaetzen(std::span<const double> a, std::span<const double> b);

} // namespace vellmark
