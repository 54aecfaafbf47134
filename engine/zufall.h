#pragma once
// The model's one uniform random source. Reproducible from a 32-bit seed.
#include <cstdint>
#include <deque>
#include <random>

namespace vellmark {

class zufallsquelle {
public:
  void initialisieren(uint32_t startwert) { generator_.seed(startwert); }

  // Uniform integer in 0..n-1 from one 32-bit output (n > 0).
  int32_t ganzzahl(int32_t n) {
    return static_cast<int32_t>((static_cast<uint64_t>(naechsteausgabe()) * static_cast<uint64_t>(n)) >> 32);
  }

  // Uniform real in [0, 1): one 32-bit output times 2^-32.
  double reell() { return static_cast<double>(naechsteausgabe()) * (1.0 / 4294967296.0); }

  // Outputs handed out before the generator's own, so that a draw can be
  // set to a chosen value.
  std::deque<uint32_t> vorgaben;

private:
  uint32_t naechsteausgabe() {
    if (vorgaben.empty()) return static_cast<uint32_t>(generator_());
    const uint32_t x = vorgaben.front();
    vorgaben.pop_front();
    return x;
  }

  std::mt19937 generator_{5489u};
};

// A seed taken from the time of day, so that no two runs are alike; 0..2^31-1.
uint32_t startwertausuhrzeit();

} // namespace vellmark
