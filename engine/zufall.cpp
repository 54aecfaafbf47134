#include "zufall.h"

#include <chrono>

namespace vellmark {

uint32_t startwertausuhrzeit() {
  const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count());
  // Fold all bits in, so that runs started within the same second still
  // differ; 31 bits, so that the printed seed can be typed in again as a
  // decimal number.
  return static_cast<uint32_t>(ns ^ (ns >> 32)) & 0x7FFFFFFFu;
}

} // namespace vellmark
