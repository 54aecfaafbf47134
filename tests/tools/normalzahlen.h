#pragma once
// Normal variates from a fixed seed, the same on every standard library
// (std::normal_distribution is not specified bit for bit): Box-Muller on
// the 53 top bits of mt19937_64.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace vellmark::test {

class normalzahlen {
public:
  explicit normalzahlen(uint64_t startwert) : erzeuger_(startwert) {}

  double operator()() {
    if (vorrat_) {
      vorrat_ = false;
      return zweite_;
    }
    const double u1 = gleich();
    const double u2 = gleich();
    const double radius = std::sqrt(-2.0 * std::log(u1));
    zweite_ = radius * std::sin(2.0 * std::numbers::pi * u2);
    vorrat_ = true;
    return radius * std::cos(2.0 * std::numbers::pi * u2);
  }

private:
  // In (0, 1]: never 0, so the logarithm stays finite.
  double gleich() { return (static_cast<double>(erzeuger_() >> 11) + 1.0) * 0x1.0p-53; }

  std::mt19937_64 erzeuger_;
  double zweite_ = 0.0;
  bool vorrat_ = false;
};

} // namespace vellmark::test
