#pragma once
// The stopping rule for a wanted precision: replications are added until the
// 95% interval of the mean is narrow relative to the mean, and has stayed
// narrow for a few more replications, so that one lucky replication that
// happens to shrink the variance does not end the run.
#include <cstdint>
#include <span>

namespace vellmark {

// Replications every point gets before the rule is asked at all. With fewer
// the sample variance is so rough (t(9) = 2.26, t(2) = 4.30) that an early
// underestimate stops the run too soon. The rule itself holds only from
// intervallmindestlaeufe + vorausschau replications on (unless the values
// do not vary), since an interval flagged zuwenig never counts as precise.
constexpr int32_t genauigkeitmindestlaeufe = 10;

// How many further replication counts the criterion must keep holding after
// it first holds: five, the fixed look-ahead of the automated
// replication-count method of Hoad, Robinson and Davies for up to 100
// replications. Costs at most five replications per point.
constexpr int32_t genauigkeitvorausschau = 5;

// True when for every prefix length m = n - vorausschau, ..., n of the
// n = werte.size() values (replication order), the 95% interval of the mean
// of werte[0..m) (mittelschaetzen) is not flagged zuwenig and its larger
// distance of a bound from the mean is at most anteil * |mean| (anteil 0.1
// for 10%). So the criterion holds on the last vorausschau + 1 replication
// counts, and a point never stops with an interval the output must warn
// about (at least intervallmindestlaeufe + vorausschau replications unless
// the values do not vary).
// - Fewer than 2 + vorausschau values: false (the shortest prefix needs two
//   values for a variance).
// - A prefix with mean 0 holds only if its half-width is 0 as well (all
//   values equal, e.g. nobody ever waited): a relative precision of a zero
//   mean cannot be reached otherwise.
// - Throws std::invalid_argument when anteil is not finite or negative,
//   vorausschau is negative, or a value is not finite.
bool genauigkeiterreicht(std::span<const double> werte, double anteil, int32_t vorausschau);

} // namespace vellmark
