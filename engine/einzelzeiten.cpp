#include "einzelzeiten.h"

#include <algorithm>

namespace vellmark {

std::optional<int32_t> quantil(std::vector<int32_t>& werte, int32_t prozent) {
  if (werte.empty()) return std::nullopt;
  // At least prozent % of n values: the k-th smallest, k = ceil(prozent * n / 100), in integers.
  const auto n = static_cast<int64_t>(werte.size());
  const int64_t k = (int64_t{prozent} * n + 99) / 100;
  const auto stelle = werte.begin() + static_cast<std::ptrdiff_t>(std::max<int64_t>(k, 1) - 1);
  std::nth_element(werte.begin(), stelle, werte.end());
  return *stelle;
}

} // namespace vellmark
