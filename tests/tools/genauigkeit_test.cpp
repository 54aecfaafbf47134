// The precision stopping rule: the interval's long side, the minimum count
// and the look-ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <limits>
#include <stdexcept>
#include <vector>

#include "genauigkeit.h"
#include "kennzahlen.h"

using namespace vellmark;

namespace {

// 99, 101, 99, ...: symmetric, mean 100 at every even count.
std::vector<double> wechselnd(std::size_t n) {
  std::vector<double> w;
  for (std::size_t i = 0; i < n; ++i) w.push_back(i % 2 == 0 ? 99.0 : 101.0);
  return w;
}

double relativ(std::span<const double> werte) {
  const schaetzung s = mittelschaetzen(werte);
  return std::max(s.oben - s.mittel, s.mittel - s.unten) / std::fabs(s.mittel);
}

} // namespace

TEST(Genauigkeit, GrenzeIstDerWeitereAbstandDesIntervalls) {
  // One year far above 39 ordinary ones (and its mirror, far below): the t
  // half-width alone would meet a precision the interval's long side does
  // not; the rule asks the long side, on either side of the mean.
  for (const double vorzeichen : {1.0, -1.0}) {
    std::vector<double> werte(40, 100.0);
    werte[0] = 100.0 + vorzeichen * 300.0;
    const double mittel = mittelwert(werte);
    const double thalb = tzweiseitig(39, 0.95) * std::sqrt(stichprobenvarianz(werte) / 40.0);
    const double lang = relativ(werte);
    ASSERT_GT(lang, 1.5 * thalb / mittel) << vorzeichen;
    EXPECT_FALSE(genauigkeiterreicht(werte, 1.01 * thalb / mittel, 0)) << vorzeichen;
    EXPECT_FALSE(genauigkeiterreicht(werte, 0.999 * lang, 0)) << vorzeichen;
    EXPECT_TRUE(genauigkeiterreicht(werte, 1.001 * lang, 0)) << vorzeichen;
  }
}

TEST(Genauigkeit, NieMitEinemIntervallDasWarnt) {
  // However wide the wanted precision: every prefix in the look-ahead needs
  // intervallmindestlaeufe values, unless the values do not vary.
  struct fall {
    std::size_t n;
    int32_t vorausschau;
    bool erreicht;
  };
  const auto mindest = static_cast<std::size_t>(intervallmindestlaeufe);
  const fall faelle[] = {
      {mindest - 1, 0, false},
      {mindest, 0, true},
      {mindest + 4, 5, false},
      {mindest + 5, 5, true},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(genauigkeiterreicht(wechselnd(f.n), 1000.0, f.vorausschau), f.erreicht) << f.n << " " << f.vorausschau;
  }
  const std::vector<double> gleich(6, 7.0);
  EXPECT_TRUE(genauigkeiterreicht(gleich, 0.01, 2));
}

TEST(Genauigkeit, VorausschauVerlangtJedesLetztePraefix) {
  // A first year far off, then ordinary ones: the interval narrows with
  // every replication. A precision the last prefix meets but the one five
  // before does not is reached without look-ahead only.
  std::vector<double> werte = wechselnd(45);
  werte[0] = 160.0;
  const std::span<const double> alle(werte);
  const double anteil = 1.0001 * relativ(alle);
  ASSERT_GT(relativ(alle.first(40)), anteil);
  EXPECT_TRUE(genauigkeiterreicht(werte, anteil, 0));
  EXPECT_FALSE(genauigkeiterreicht(werte, anteil, 5));
  EXPECT_TRUE(genauigkeiterreicht(werte, relativ(alle.first(40)) * 1.0001, 5));
  // Held before, lost with the last value: not reached.
  std::vector<double> ausreisser = wechselnd(40);
  EXPECT_TRUE(genauigkeiterreicht(ausreisser, 0.01, 5));
  ausreisser.push_back(400.0);
  EXPECT_FALSE(genauigkeiterreicht(ausreisser, 0.01, 5));
}

TEST(Genauigkeit, MittelNullUndFehler) {
  const std::vector<double> nullen = {0, 0, 0, 0};
  EXPECT_TRUE(genauigkeiterreicht(nullen, 0.1, 2));
  const std::vector<double> umnull = {-1, 1, -1, 1};
  EXPECT_FALSE(genauigkeiterreicht(umnull, 1000.0, 0));
  const std::vector<double> eins = {5};
  EXPECT_FALSE(genauigkeiterreicht(eins, 1000.0, 0));

  const std::vector<double> werte = {1, 3, 2, 2};
  EXPECT_THROW(genauigkeiterreicht(werte, -0.1, 0), std::invalid_argument);
  EXPECT_THROW(genauigkeiterreicht(werte, std::numeric_limits<double>::quiet_NaN(), 0), std::invalid_argument);
  EXPECT_THROW(genauigkeiterreicht(werte, 0.1, -1), std::invalid_argument);
  const std::vector<double> kaputt = {1, 3, std::numeric_limits<double>::infinity(), 2};
  EXPECT_THROW(genauigkeiterreicht(kaputt, 0.1, 0), std::invalid_argument);
}
