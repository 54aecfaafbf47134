#include "kennzahlen.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace vellmark {

namespace {

// Continued fraction of the regularized incomplete beta function (modified
// Lentz), good where x < (a + 1) / (a + b + 2).
double betabruch(double a, double b, double x) {
  constexpr double winzig = 1e-300;
  double c = 1.0;
  double d = 1.0 - (a + b) * x / (a + 1.0);
  if (std::fabs(d) < winzig) d = winzig;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m <= 1000; ++m) {
    const double m2 = 2.0 * m;
    double z = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
    d = 1.0 + z * d;
    if (std::fabs(d) < winzig) d = winzig;
    c = 1.0 + z / c;
    if (std::fabs(c) < winzig) c = winzig;
    d = 1.0 / d;
    h *= d * c;
    z = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
    d = 1.0 + z * d;
    if (std::fabs(d) < winzig) d = winzig;
    c = 1.0 + z / c;
    if (std::fabs(c) < winzig) c = winzig;
    d = 1.0 / d;
    const double schritt = d * c;
    h *= schritt;
    if (std::fabs(schritt - 1.0) < 1e-15) break;
  }
  return h;
}

double unvollstaendigebeta(double a, double b, double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  const double vorfaktor =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1.0) / (a + b + 2.0)) return vorfaktor * betabruch(a, b, x) / a;
  return 1.0 - vorfaktor * betabruch(b, a, 1.0 - x) / b;
}

// P(T > t) for t >= 0.
double toberesende(double t, double n) { return 0.5 * unvollstaendigebeta(n / 2.0, 0.5, n / (n + t * t)); }

} // namespace

double tquantil(int32_t freiheitsgrade, double p) {
  if (freiheitsgrade < 1 || !(p > 0.5 && p < 1.0)) throw std::invalid_argument("tquantil");
  const double n = freiheitsgrade;
  const double ende = 1.0 - p;
  // The upper tail falls with t; halve the bracket until it is as narrow as
  // a double allows.
  double unten = 0.0;
  double oben = 1.0;
  while (toberesende(oben, n) > ende) oben *= 2.0;
  for (int schritt = 0; schritt < 200 && oben - unten > 1e-14 * oben; ++schritt) {
    const double mitte = 0.5 * (unten + oben);
    (toberesende(mitte, n) > ende ? unten : oben) = mitte;
  }
  return 0.5 * (unten + oben);
}

double tzweiseitig(int32_t freiheitsgrade, double konfidenz) {
  if (!(konfidenz > 0.0 && konfidenz < 1.0)) throw std::invalid_argument("tzweiseitig");
  return tquantil(freiheitsgrade, 0.5 + 0.5 * konfidenz);
}

double mittelwert(std::span<const double> werte) {
  if (werte.empty()) throw std::invalid_argument("mittelwert: keine Werte");
  double summe = 0.0;
  for (double w : werte) summe += w;
  return summe / static_cast<double>(werte.size());
}

double stichprobenvarianz(std::span<const double> werte) {
  if (werte.size() < 2) throw std::invalid_argument("stichprobenvarianz: weniger als zwei Werte");
  const double mittel = mittelwert(werte);
  double quadrate = 0.0;
  for (double w : werte) quadrate += (w - mittel) * (w - mittel);
  return quadrate / static_cast<double>(werte.size() - 1);
}

schaetzung mittelschaetzen(std::span<const double> werte) {
  const std::size_t n = werte.size();
  if (n < 2) throw std::invalid_argument("mittelschaetzen: weniger als zwei Werte");
  const double standardfehler = std::sqrt(stichprobenvarianz(werte) / static_cast<double>(n));
  return {mittelwert(werte), tzweiseitig(static_cast<int32_t>(n - 1), 0.95) * standardfehler};
}

schaetzung differenzschaetzen(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) throw std::invalid_argument("differenzschaetzen: ungleich lange Reihen");
  std::vector<double> d(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
  return mittelschaetzen(d);
}

} // namespace vellmark
