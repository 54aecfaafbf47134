#include "kennzahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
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

// I_x(a, b), given x and y = 1 - x separately: near x = 1 the tail lives in
// y, which 1 - x would round away (a t quantile close to 0 with many
// degrees of freedom).
double unvollstaendigebeta(double a, double b, double x, double y) {
  if (x <= 0.0) return 0.0;
  if (y <= 0.0) return 1.0;
  const double logx = x < 0.5 ? std::log(x) : std::log1p(-y);
  const double logy = y < 0.5 ? std::log(y) : std::log1p(-x);
  const double vorfaktor = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * logx + b * logy);
  if (x < (a + 1.0) / (a + b + 2.0)) return vorfaktor * betabruch(a, b, x) / a;
  return 1.0 - vorfaktor * betabruch(b, a, y) / b;
}

// P(T > t) for t >= 0.
double toberesende(double t, double n) {
  const double q = t * t;
  return 0.5 * unvollstaendigebeta(n / 2.0, 0.5, n / (n + q), q / (n + q));
}

// The density of Student's t at t.
double tdichte(double t, double n) {
  return std::exp(std::lgamma((n + 1.0) / 2.0) - std::lgamma(n / 2.0) - 0.5 * std::log(n * std::numbers::pi) -
                  (n + 1.0) / 2.0 * std::log1p(t * t / n));
}

// A start for Newton's method: the normal quantile (Abramowitz and Stegun
// 26.2.23, error below 5e-4) with the first two Cornish-Fisher terms for t.
double tschaetzung(double n, double ende) {
  const double w = std::sqrt(-2.0 * std::log(ende));
  const double z = w - (2.515517 + 0.802853 * w + 0.010328 * w * w) /
                           (1.0 + 1.432788 * w + 0.189269 * w * w + 0.001308 * w * w * w);
  const double z3 = z * z * z;
  return z + (z3 + z) / (4.0 * n) + (5.0 * z3 * z * z + 16.0 * z3 + 3.0 * z) / (96.0 * n * n);
}

} // namespace

double tquantil(int32_t freiheitsgrade, double p) {
  if (freiheitsgrade < 1 || !(p > 0.5 && p < 1.0)) throw std::invalid_argument("tquantil");
  const double n = freiheitsgrade;
  const double ende = 1.0 - p;
  // Newton's method on the upper tail, which falls and is convex for t >= 0:
  // from any start the first step lands left of the root, and from there
  // every step approaches it from below without overshooting. A close start
  // needs two or three steps; the stopping rule asks for many quantiles.
  // It ends when a step is negligible, or, once steps are tiny, when they
  // stop shrinking: then the tail's own rounding noise drives them.
  double t = std::max(0.0, tschaetzung(n, ende));
  double vorher = std::numeric_limits<double>::infinity();
  for (int schritt = 0; schritt < 500; ++schritt) {
    const double weiter = (toberesende(t, n) - ende) / tdichte(t, n);
    t = std::max(0.0, t + weiter);
    const double betrag = std::fabs(weiter);
    if (schritt > 0 && (!(betrag > 1e-14 * t) || (betrag < 1e-10 * t && betrag >= 0.5 * vorher))) break;
    vorher = betrag;
  }
  return t;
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

// The interval of the mean. One-year mean waiting times are skewed to the
// right (skewness about 2, excess kurtosis about 8-11, single points and
// paired differences under synchronous draws alike): a large value is rare,
// so a small sample mostly lacks one, its mean lies below the truth and its
// spread is small. The plain t interval then misses on one side (the truth
// above it): measured on 40 000 real one-year runs (bench/sicherheit,
// 4000 macro-replications), 90 % coverage at 10 replications, 92 % at 30,
// 94 % at 100.
//
// So the interval is the hull of the t interval and Hall's (1992)
// skewness-corrected interval. Hall turns W = (mean - mu) / s into
//   g(W) = W + G W^2 / 3 + G^2 W^3 / 27 + G / (6 n),
// whose studentized form sqrt(n) g(W) has no skewness term left, and
// inverts it in closed form (g is a shifted cube); G is the sample skewness
// with the usual small-sample adjustment, the quantile t(n - 1). For G > 0
// Hall's upper bound lies well above t's; the hull keeps t's lower bound
// (Hall's alone lies above it and then misses below more often). G = 0
// gives exactly the t interval, and the hull is never narrower than t. No
// resampling: deterministic and O(n), as the precision rule asks for it
// after every replication. A bootstrap-t would cost a thousand resamples
// per call and is itself erratic at ten replications.
//
// Measured coverage with this interval: 94.0 % at 10 replications for
// FIFO_fleissig, but 93.2 % at 10 and 93.6 % at 20 for the synchronous
// paired difference FIFO - P123 (skewness 2.3, excess kurtosis 11); from 30
// on at least 94.0 % everywhere (95.0-95.8 % for the single point). So
// fewer than intervallmindestlaeufe replications are flagged zuwenig. A
// skewness-driven flag (e.g. n < 25 G^2) was measured and rejected: the
// samples that miss are exactly those without a large value, they look
// symmetric, so such a flag warns the wrong samples (at 10 replications the
// unflagged ones covered only 83 %).
namespace {

schaetzung schaetzen(std::span<const double> werte) {
  const std::size_t n = werte.size();
  if (n < 2) throw std::invalid_argument("mittelschaetzen: weniger als zwei Werte");
  const double mittel = mittelwert(werte);
  double quadrate = 0.0;
  double kuben = 0.0;
  for (double w : werte) {
    const double d = w - mittel;
    quadrate += d * d;
    kuben += d * d * d;
  }
  const double anzahl = static_cast<double>(n);
  const double s = std::sqrt(quadrate / (anzahl - 1.0));
  const double t = tzweiseitig(static_cast<int32_t>(n - 1), 0.95);
  const double thalb = t * s / std::sqrt(anzahl);
  double unten = mittel - thalb;
  double oben = mittel + thalb;
  if (static_cast<int32_t>(n) >= schiefemindestlaeufe && quadrate > 0.0) {
    const double g1 = (kuben / anzahl) / std::pow(quadrate / anzahl, 1.5);
    const double schiefe = g1 * std::sqrt(anzahl * (anzahl - 1.0)) / (anzahl - 2.0);
    const double a = schiefe / 3.0;
    const double verschiebung = schiefe / (6.0 * anzahl);
    // W with sqrt(n) g(W) = y. (c - 1) / a written as 3z / (c² + c + 1),
    // c³ = 1 + 3az: for a nearly symmetric sample c - 1 would cancel to the
    // cube root's last bits and throw the bound off.
    auto umkehr = [&](double y) {
      const double z = y / std::sqrt(anzahl) - verschiebung;
      const double c = std::cbrt(1.0 + 3.0 * a * z);
      return 3.0 * z / (c * c + c + 1.0);
    };
    unten = std::min(unten, mittel - s * umkehr(t));
    oben = std::max(oben, mittel - s * umkehr(-t));
  }
  // Without any spread there is nothing to be skewed (nobody ever waited).
  const bool zuwenig = quadrate > 0.0 && static_cast<int32_t>(n) < intervallmindestlaeufe;
  return {mittel, std::max(oben - mittel, mittel - unten), unten, oben, zuwenig};
}

} // namespace

schaetzung mittelschaetzen(std::span<const double> werte) {
  schaetzung s = schaetzen(werte);
  // A count, a time or a share is never negative: its mean is not either,
  // so the interval ends at 0 (the t interval of five small counts reaches
  // below). The half-width stays the distance the rules read.
  if (std::all_of(werte.begin(), werte.end(), [](double w) { return w >= 0.0; })) s.unten = std::max(s.unten, 0.0);
  return s;
}

schaetzung differenzschaetzen(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) throw std::invalid_argument("differenzschaetzen: ungleich lange Reihen");
  std::vector<double> d(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
  return schaetzen(d); // a difference may be negative
}

} // namespace vellmark
