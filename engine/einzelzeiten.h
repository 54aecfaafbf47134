#pragma once
// The single tankers' waiting and lying times behind the means, for their
// quantiles. Kept only when asked for: a run that does not need them pays
// one test per pickup.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vellmark {

struct einzelzeiten {
  // Per type 1..3 at index 0..2, minutes: every counted tanker the mean
  // waiting time (warte) and the mean lying time (liege) average.
  std::array<std::vector<int32_t>, 3> warte;
  std::array<std::vector<int32_t>, 3> liege;
  void leeren() {
    for (auto& w : warte) w.clear();
    for (auto& l : liege) l.clear();
  }
};

// The smallest whole minute w such that at least prozent % (1..100) of the
// values are <= w; nothing when there are none. Reorders the values.
std::optional<int32_t> quantil(std::vector<int32_t>& werte, int32_t prozent);

} // namespace vellmark
