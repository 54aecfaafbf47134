#include "genauigkeit.h"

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
  // One pass over the prefixes (Welford), since the runner asks this after
  // every replication of every point; a constant series keeps exactly 0.
  double mittel = 0.0;
  double quadrate = 0.0;
  for (std::size_t m = 1; m <= n; ++m) {
    const double abweichung = werte[m - 1] - mittel;
    mittel += abweichung / static_cast<double>(m);
    quadrate += abweichung * (werte[m - 1] - mittel);
    if (m < n - schau) continue;
    const double standardfehler = std::sqrt(quadrate / static_cast<double>(m - 1) / static_cast<double>(m));
    const double halbbreite = tzweiseitig(static_cast<int32_t>(m - 1), 0.95) * standardfehler;
    if (!(halbbreite <= anteil * std::fabs(mittel))) return false;
  }
  return true;
}

} // namespace vellmark
