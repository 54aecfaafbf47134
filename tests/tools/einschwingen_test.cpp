// Welch's moving average, the settling day of a mean curve and the choice
// of the warm-up against hand-computed series, curves with a known
// transient and tables of pilot findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "einschwingen.h"
#include "normalzahlen.h"

using namespace vellmark;

TEST(Einschwingen, WelchmittelVonHand) {
  const std::vector<double> reihe = {1, 4, 2, 8, 5, 7};
  struct fall {
    int32_t fenster;
    std::vector<double> erwartet;
  };
  const fall faelle[] = {
      {0, {1, 4, 2, 8, 5, 7}},
      {1, {1, 7.0 / 3, 14.0 / 3, 5, 20.0 / 3}},
      {2, {1, 7.0 / 3, 4, 26.0 / 5}},
      {6, {}},
  };
  for (const fall& f : faelle) {
    const std::vector<double> m = welchmittel(reihe, f.fenster);
    ASSERT_EQ(m.size(), f.erwartet.size()) << f.fenster;
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], f.erwartet[i], 1e-12) << f.fenster << " " << i;
  }
  EXPECT_THROW(welchmittel(reihe, -1), std::invalid_argument);
}

TEST(Einschwingen, EinschwingtagAufGebautenKurven) {
  // Mean curves of 1000 days. A step from 0 to 10 on day s: the level (the
  // second half's mean) is 10, and the 31-day moving average reaches 95 % of
  // it once 30 of its 31 days lie past the step, on day s + 14.
  const auto stufe = [](int32_t s) {
    std::vector<double> kurve(1000, 10.0);
    std::fill(kurve.begin(), kurve.begin() + (s - 1), 0.0);
    return kurve;
  };
  std::vector<double> steigend(1000);
  for (std::size_t t = 0; t < steigend.size(); ++t) steigend[t] = 0.01 * static_cast<double>(t);
  // Half the level until day 200, then 10: the moving average reaches 9.5
  // once at most three of its days lie before the rise,
  // (3 * 5 + 28 * 10) / 31 = 9.52 but (4 * 5 + 27 * 10) / 31 = 9.35.
  std::vector<double> zweistufig(1000, 10.0);
  std::fill(zweistufig.begin(), zweistufig.begin() + 200, 5.0);
  struct fall {
    const char* wie;
    std::vector<double> kurve;
    int32_t tag;
  };
  const std::vector<fall> faelle = {
      {"settles early", stufe(11), 25},
      {"settles late, still in the first half", stufe(301), 315},
      {"settled from the start", std::vector<double>(1000, 7.0), 1},
      {"empty harbour throughout", std::vector<double>(1000, 0.0), 1},
      {"half the level first", zweistufig, 213},
      // The step in the second half: the level there is below 10, but the
      // first half never comes near it, so the pilot cannot tell.
      {"settles only in the second half", stufe(600), -1},
      {"grows throughout", steigend, -1},
      {"too short", std::vector<double>(1, 3.0), -1},
      {"empty", {}, -1},
  };
  for (const fall& f : faelle) EXPECT_EQ(einschwingtag(f.kurve), f.tag) << f.wie;

  std::vector<double> kaputt = stufe(11);
  kaputt[500] = std::numeric_limits<double>::infinity();
  EXPECT_THROW(einschwingtag(kaputt), std::invalid_argument);
}

TEST(Einschwingen, EinschwingtagUeberstehtRauschenDerMittelkurve) {
  // A mean curve 10 (1 - exp(-t / 40)) with the noise of a mean over many
  // runs (standard deviation 0.3): 95 % is reached at 40 ln 20 = 120 days;
  // the moving average smooths the noise, so every seed lands near it.
  for (uint64_t startwert = 1; startwert <= 20; ++startwert) {
    test::normalzahlen z(startwert);
    std::vector<double> kurve;
    for (int tag = 1; tag <= 1096; ++tag) kurve.push_back(10.0 * (1.0 - std::exp(-tag / 40.0)) + 0.3 * z());
    const int32_t tag = einschwingtag(kurve);
    EXPECT_GE(tag, 100) << startwert;
    EXPECT_LE(tag, 140) << startwert;
  }
}

TEST(Einschwingen, WahlZwischenEigenenTagenUndHalbemLauf) {
  // Runs of 365 days: half the run is 182.
  struct fall {
    const char* wie;
    std::vector<einschwingbefund> befunde;
    bool gemeinsam;
    std::vector<int32_t> tage;
    std::vector<bool> zukurz;
  };
  const std::vector<fall> faelle = {
      {"halves agree: own days", {{60, 50, 75}, {120, 110, 140}}, false, {60, 120}, {false, false}},
      {"halves exactly 30 days apart still agree", {{60, 45, 75}}, false, {60}, {false}},
      {"one point's halves 31 days apart: every point cuts half",
       {{60, 50, 81}, {120, 110, 140}},
       true,
       {182, 182},
       {false, false}},
      {"one half cannot tell: every point cuts half",
       {{60, 50, -1}, {120, 110, 140}},
       true,
       {182, 182},
       {false, false}},
      // A point that does not settle is too short whatever the others do,
      // and its unknown halves do not make the others' days unsure.
      {"a point without a day", {{60, 50, 75}, {-1, -1, -1}}, false, {60, 182}, {false, true}},
      // 183 needs 366 days: too short by one day, cut at half.
      {"the run just shorter than twice the day", {{182, 180, 190}, {183, 180, 190}}, false, {182, 182}, {false, true}},
      {"too short and unsure together", {{300, 250, 350}, {60, 55, 65}}, true, {182, 182}, {true, false}},
      {"no points", {}, false, {}, {}},
  };
  for (const fall& f : faelle) {
    const einschwingwahl w = einschwingenwaehlen(f.befunde, 365);
    EXPECT_EQ(w.gemeinsam, f.gemeinsam) << f.wie;
    EXPECT_EQ(w.tage, f.tage) << f.wie;
    EXPECT_EQ(w.zukurz, f.zukurz) << f.wie;
  }
}
