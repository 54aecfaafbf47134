#pragma once
// The model's one uniform random source. Reproducible from a 32-bit seed.
#include <cstdint>
#include <random>

namespace vellmark {

// Outputs from outside, handed out before the generator's own so that a
// draw can be set to a chosen value. A run without one draws only from the
// seeded generator.
class zufallsvorgabe {
public:
  virtual ~zufallsvorgabe() = default;
  // The next output, if there is one; false leaves the draw to the generator.
  virtual bool naechste(uint32_t& ausgabe) = 0;
};

class zufallsquelle {
public:
  // vorgabe (may be nullptr) must outlive the source.
  explicit zufallsquelle(zufallsvorgabe* vorgabe = nullptr) : vorgabe_(vorgabe) {}

  void initialisieren(uint32_t startwert) { generator_.seed(startwert); }

  // Uniform integer in 0..n-1 from one 32-bit output (n > 0).
  int32_t ganzzahl(int32_t n) {
    return static_cast<int32_t>((static_cast<uint64_t>(naechsteausgabe()) * static_cast<uint64_t>(n)) >> 32);
  }

  // Uniform real in [0, 1): one 32-bit output times 2^-32.
  double reell() { return static_cast<double>(naechsteausgabe()) * (1.0 / 4294967296.0); }

private:
  uint32_t naechsteausgabe() {
    // One test per draw that always goes the same way in a run.
    if (vorgabe_ != nullptr) [[unlikely]] {
      uint32_t x = 0;
      if (vorgabe_->naechste(x)) return x;
    }
    return static_cast<uint32_t>(generator_());
  }

  zufallsvorgabe* vorgabe_;
  std::mt19937 generator_{5489u};
};

// A seed taken from the time of day, so that no two runs are alike; 0..2^31-1.
uint32_t startwertausuhrzeit();

} // namespace vellmark
