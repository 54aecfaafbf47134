#include "einschwingen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "kennzahlen.h"

namespace vellmark {

std::vector<double> welchmittel(std::span<const double> reihe, int32_t w) {
  if (w < 0) throw std::invalid_argument("Gleitender Mittelwert: negatives Fenster");
  const auto fenster = static_cast<std::size_t>(w);
  std::vector<double> aus;
  if (reihe.size() <= fenster) return aus;
  aus.reserve(reihe.size() - fenster);
  for (std::size_t i = 0; i + fenster < reihe.size(); ++i) {
    const std::size_t halb = std::min(i, fenster);
    aus.push_back(mittelwert(reihe.subspan(i - halb, 2 * halb + 1)));
  }
  return aus;
}

int32_t einschwingtag(std::span<const double> mittelkurve) {
  for (double w : mittelkurve) {
    if (!std::isfinite(w)) throw std::invalid_argument("Einschwingphase: Wert ist keine endliche Zahl");
  }
  const std::size_t n = mittelkurve.size();
  if (n < 2) return -1;
  const double niveau = mittelwert(mittelkurve.subspan(n / 2));
  const auto fenster = static_cast<std::size_t>(einschwingfenster);
  for (std::size_t t = 0; t < n / 2; ++t) {
    const std::size_t von = t >= fenster ? t - fenster : 0;
    const std::size_t bis = std::min(n, t + fenster + 1);
    if (mittelwert(mittelkurve.subspan(von, bis - von)) >= einschwinganteil * niveau)
      return static_cast<int32_t>(t + 1);
  }
  return -1;
}

einschwingwahl einschwingenwaehlen(std::span<const einschwingbefund> befunde, int32_t laufzeit) {
  einschwingwahl w;
  for (const einschwingbefund& b : befunde) {
    // A point that does not settle says nothing about the others' days.
    if (b.tag >= 0 && (b.erste < 0 || b.zweite < 0 || std::abs(b.erste - b.zweite) > einschwingunsicherheit))
      w.gemeinsam = true;
  }
  for (const einschwingbefund& b : befunde) {
    // Counting needs at least as many days as the warm-up it follows.
    const bool zukurz = b.tag < 0 || laufzeit < 2 * b.tag;
    w.zukurz.push_back(zukurz);
    w.tage.push_back(w.gemeinsam || zukurz ? laufzeit / 2 : b.tag);
  }
  return w;
}

} // namespace vellmark
