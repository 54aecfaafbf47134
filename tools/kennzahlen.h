#pragma once
// Mean over replications with the half-width of its 95% confidence
// interval (Student's t), for single measures and paired differences.
#include <cstdint>
#include <span>

namespace vellmark {

// The p-quantile of Student's t distribution with the given degrees of
// freedom (>= 1), 0.5 < p < 1.
double tquantil(int32_t freiheitsgrade, double p);

struct schaetzung {
  double mittel = 0.0;
  double halbbreite = 0.0; // of the 95% interval, mittel +- halbbreite
};

// At least two values; throws std::invalid_argument otherwise.
schaetzung mittelschaetzen(std::span<const double> werte);

// The same for the differences a[i] - b[i] of two paired series of equal
// length (common random numbers: the same seed in both).
schaetzung differenzschaetzen(std::span<const double> a, std::span<const double> b);

} // namespace vellmark
