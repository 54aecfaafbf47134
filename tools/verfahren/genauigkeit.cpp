#include "genauigkeit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kennzahlen.h"

namespace vellmark {

bool genauigkeiterreicht(std::span<const double> werte, double anteil, int32_t vorausschau) {
  if (!std::isfinite(anteil) || anteil < 0.0) throw std::invalid_argument("Genauigkeit: ungültiger Anteil");
  if (vorausschau < 0) throw std::invalid_argument("Genauigkeit: negative Vorausschau");
  for (double w : werte) {
    if (!std::isfinite(w)) throw std::invalid_argument("Genauigkeit: Wert ist keine endliche Zahl");
  }
  const std::size_t n = werte.size();
  const auto schau = static_cast<std::size_t>(vorausschau);
  if (n < 2 + schau) return false;
  // The program's own interval (widened towards a skewed sample's long
  // tail), so the precision is the one the output shows; O(n) per prefix.
  for (std::size_t m = n - schau; m <= n; ++m) {
    const schaetzung s = mittelschaetzen(werte.first(m));
    if (s.zuwenig || !(std::max(s.oben - s.mittel, s.mittel - s.unten) <= anteil * std::fabs(s.mittel))) return false;
  }
  return true;
}

} // namespace vellmark
