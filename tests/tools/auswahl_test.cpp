// The Kim-Nelson selection: h^2, S^2 and W by hand, a run traced by hand
// on single replications and one on batch means, the points listed at a
// cap, and synthetic normal data with known means where the best must win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "auswahl.h"
#include "kennzahlen.h"
#include "normalzahlen.h"

using namespace vellmark;

namespace {

constexpr double keinezahl = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Auswahl, HQuadratUndWVonHand) {
  struct hfall {
    int32_t k;
    double alpha;
    int32_t n0;
    double h2;
  };
  // k = 3, n0 = 2: eta = [(0.1 / 2)^-2 - 1] / 2 = 199.5, h^2 = 2 * 199.5 * 1.
  // k = 2, n0 = 10: eta = [0.1^(-2/9) - 1] / 2 = 0.334050, h^2 = 18 eta.
  for (const hfall f : {hfall{3, 0.05, 2, 399.0}, hfall{2, 0.05, 10, 6.0129048348}, hfall{144, 0.05, 10, 36.230177860},
                        hfall{144, 0.05, 20, 21.821996062}}) {
    EXPECT_NEAR(knhquadrat(f.k, f.alpha, f.n0), f.h2, 1e-8 * f.h2) << f.k << " " << f.n0;
  }
  // W = delta / (2r) * (h^2 S^2 / delta^2 - r), never below 0.
  EXPECT_DOUBLE_EQ(knw(2.0, 6.0, 4.0, 3), 1.0);
  EXPECT_DOUBLE_EQ(knw(2.0, 6.0, 4.0, 1), 5.0);
  EXPECT_EQ(knw(2.0, 6.0, 4.0, 6), 0.0);
  EXPECT_EQ(knw(2.0, 6.0, 4.0, 50), 0.0);
  EXPECT_THROW(knhquadrat(1, 0.05, 10), std::invalid_argument);
  EXPECT_THROW(knw(0.0, 6.0, 4.0, 3), std::invalid_argument);
}

TEST(Auswahl, LaufVonHandNachvollzogen) {
  // k = 3, delta = 1, n0 = 3, alpha = 0.05: h^2 = 2 * 9.5 * 2 = 38.
  // First stage: point 0 {1, 2, 3}, point 1 {2, 2, 5}, point 2 {11, 12, 13}.
  //   differences 0-1: {-1, 0, -2}, S^2 = 1;  0-2: constant, S^2 = 0;
  //   1-2: {-9, -10, -8}, S^2 = 1.
  // Screening at r = 3, means 2, 3, 12: W_20 = 0, so point 2 goes;
  // W_10 = (38 - 3) / 6 = 5.83 keeps point 1.
  // Then point 0 gets 2 and point 1 gets 3 each time: the difference of the
  // means stays 1, and W_10(r) = (38 - r) / (2r) would drop below 1 at
  // r = 13. The bound at the look r = 9 (1.5 * 6) is earlier: differences
  // {1, 0, 2, 1, 1, 1, 1, 1, 1}, mean 1, s = 0.5, t_8 at 1 - 0.05 / (2 * 15)
  // about 4.0, so 1 - 4.0 * 0.5 / 3 > 0 shows point 1 worse; at r = 6
  // (s = 0.63, t_5 about 5.3) it did not.
  kimnelson kn(3, 1.0, 0.05, 3, 1);
  EXPECT_DOUBLE_EQ(kn.hquadrat(), 38.0);
  const std::vector<std::vector<double>> erste = {{1, 2, 11}, {2, 2, 12}, {3, 5, 13}};
  for (const auto& zeile : erste) {
    EXPECT_EQ(kn.aktive().size(), 3u);
    kn.hinzufuegen(zeile);
  }
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(0, 1), 1.0);
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(1, 0), 1.0);
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(0, 2), 0.0);
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(1, 2), 1.0);
  EXPECT_EQ(kn.aktive(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(kn.ausgeschiedenbei(2), 3);

  while (!kn.fertig()) {
    ASSERT_LT(kn.runde(), 20);
    kn.hinzufuegen(std::vector<double>{2, 3, keinezahl}); // an eliminated point's entry is not read
  }
  EXPECT_EQ(kn.runde(), 9);
  EXPECT_EQ(kn.ausgeschiedenbei(1), 9);
  EXPECT_EQ(kn.ausgeschiedenbei(0), 0);
  EXPECT_EQ(kn.ausgewaehlt(), 0);
  EXPECT_TRUE(kn.gruppe().empty());
  EXPECT_EQ(kn.laeufe(0), 9);
  EXPECT_EQ(kn.laeufe(1), 9);
  EXPECT_EQ(kn.laeufe(2), 3);
  EXPECT_DOUBLE_EQ(kn.mittel(1), 3.0);
  // Point 1 is worse by exactly delta: told apart; point 2 by 10.
  EXPECT_TRUE(kn.ununterscheidbar().empty());
  EXPECT_THROW(kn.hinzufuegen(std::vector<double>{2, 3, 4}), std::logic_error);
}

TEST(Auswahl, ChargenmittelVonHand) {
  // Batches of 2, first stage 4 replications = 2 batches, k = 2, delta = 1,
  // alpha = 0.05: h^2 = 2 * eta * 1 with eta = [(0.1)^-2 - 1] / 2 = 49.5,
  // so 99. Point 0 {0, 2 | 1, 1}, point 1 {5, 5 | 5, 7}: batch means 1, 1
  // and 5, 6, differences -4, -5, S^2 = 0.5; W(2) = (99 * 0.5 - 2) / 4 =
  // 11.875 keeps both, screening only after replications 4, 6, 8, ...
  kimnelson kn(2, 1.0, 0.05, 4, 2);
  EXPECT_DOUBLE_EQ(kn.hquadrat(), 99.0);
  for (const auto& zeile : std::vector<std::vector<double>>{{0, 5}, {2, 5}, {1, 5}, {1, 7}}) kn.hinzufuegen(zeile);
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(0, 1), 0.5);
  EXPECT_EQ(kn.aktive().size(), 2u);
  // From here the batch differences are -4.5; W(m) = (49.5 - m) / (2m)
  // would fall below 4.5 at m = 5 batches. The bound at the look of 3
  // batches is earlier: differences {-4, -5, -4.5}, s = 0.5, t_2 at
  // 1 - 0.05 / 15 about 12.2, so 4.5 - 12.2 * 0.5 / sqrt(3) > 0: point 1
  // goes at replication 6, not at an odd count.
  int32_t runden = 4;
  while (!kn.fertig()) {
    ASSERT_LT(runden, 40);
    kn.hinzufuegen(std::vector<double>{1, 5.5});
    ++runden;
    if (runden % 2 == 1) {
      EXPECT_FALSE(kn.fertig()) << runden;
    }
  }
  EXPECT_EQ(kn.ausgeschiedenbei(1), 6);
  EXPECT_EQ(kn.ausgewaehlt(), 0);
}

TEST(Auswahl, VarianzWaechstMitDenLaeufen) {
  // k = 2, delta = 1, n0 = 3 single replications: h^2 = 2 * 4.5 * 2 = 18.
  // Differences point 1 - point 0: first stage {0, 2, 1}, S^2 = 1, W(3) =
  // 2.5 keeps point 1. Then a difference of 9: mean 3 > W(4) = 1.75 with
  // the first-stage S^2, so the classic procedure would drop point 1 now;
  // the variance of all four, 50/3, gives W(4) = 37 and keeps it.
  kimnelson kn(2, 1.0, 0.05, 3, 1);
  for (double d : {0.0, 2.0, 1.0, 9.0}) kn.hinzufuegen(std::vector<double>{10.0, 10.0 + d});
  EXPECT_DOUBLE_EQ(kn.hquadrat(), 18.0);
  EXPECT_DOUBLE_EQ(kn.differenzvarianz(0, 1), 1.0);
  EXPECT_GT(kn.mittel(1) - kn.mittel(0), knw(1.0, 18.0, 1.0, 4));
  EXPECT_TRUE(kn.aktiv(1));
  // Ordinary differences of 3 again: the variance falls back towards its
  // first-stage size and point 1 goes once the mean clears W.
  while (!kn.fertig()) {
    ASSERT_LT(kn.runde(), 200);
    kn.hinzufuegen(std::vector<double>{10.0, 13.0});
  }
  EXPECT_EQ(kn.ausgewaehlt(), 0);
}

TEST(Auswahl, ObergrenzeNenntNurAktiveMitIntervallUnterDelta) {
  // Stopped by a cap. Point 1 is 0.5 worse than point 0 with a noisy
  // difference, point 3 is 1.1 worse (its point estimate beyond delta) but
  // so noisy that its paired interval reaches below delta: both listed.
  // Point 2 (30 worse) is eliminated at the first screening and never
  // listed; point 4 is 3 worse with a steady difference: active, but its
  // whole interval lies beyond delta (3 -+ 1.6), though its first-stage
  // variance keeps it in the race (W = 4.7 at r = 8): told apart.
  kimnelson kn(5, 1.0, 0.05, 5, 1);
  for (int j = 0; j < 8; ++j) {
    const double rauschen = j % 2 == 0 ? 3.0 : -3.0;
    kn.hinzufuegen(std::vector<double>{10, 10.5 + rauschen, 40, 11.1 - 2.0 * rauschen, 13.0 - 0.6 * rauschen});
  }
  EXPECT_FALSE(kn.fertig());
  EXPECT_EQ(kn.ausgeschiedenbei(2), 5);
  EXPECT_TRUE(kn.aktiv(3));
  EXPECT_TRUE(kn.aktiv(4));
  EXPECT_EQ(kn.ausgewaehlt(), 0);
  EXPECT_GT(kn.mittel(3) - kn.mittel(0), 1.0);
  std::vector<double> vier, null;
  for (int j = 0; j < 8; ++j) {
    vier.push_back(13.0 - 0.6 * (j % 2 == 0 ? 3.0 : -3.0));
    null.push_back(10.0);
  }
  EXPECT_GT(differenzschaetzen(vier, null).unten, 1.0);
  EXPECT_EQ(kn.ununterscheidbar(), (std::vector<int32_t>{1, 3}));

  // An eliminated point is not listed even when its own difference to the
  // candidate would be within delta: here point 1 falls at the first
  // screening (W = 0, identical twin of point 0 as in the twins case) while
  // its mean equals the candidate's.
  kimnelson zwillinge(3, 1.0, 0.05, 3, 1);
  for (int j = 0; j < 3; ++j) zwillinge.hinzufuegen(std::vector<double>{5.0 + j, 5.0 + j, 5.0 + 10.0 * (j % 2)});
  EXPECT_EQ(zwillinge.ausgeschiedenbei(1), 3);
  EXPECT_TRUE(zwillinge.aktiv(2));
  EXPECT_EQ(zwillinge.ununterscheidbar(), (std::vector<int32_t>{2}));
  // Before anything was fed there is nothing to select.
  EXPECT_THROW(kimnelson(2, 1.0).ausgewaehlt(), std::logic_error);
}

TEST(Auswahl, ZwillingeUndEinzelnerPunkt) {
  // Points 0 and 2 give identical outputs: S^2 = 0, W = 0, equal means; the
  // later one goes at once instead of both running to a cap.
  kimnelson kn(3, 1.0, 0.05, 4, 1);
  test::normalzahlen z(7);
  while (!kn.fertig()) {
    ASSERT_LT(kn.runde(), 1000);
    const double wert = 50.0 + 5.0 * z();
    kn.hinzufuegen(std::vector<double>{wert, wert + 30.0, wert});
  }
  EXPECT_EQ(kn.ausgewaehlt(), 0);
  EXPECT_EQ(kn.ausgeschiedenbei(2), 4);
  EXPECT_EQ(kn.ausgeschiedenbei(1), 4);

  kimnelson einer(1, 1.0);
  EXPECT_TRUE(einer.fertig());
  EXPECT_EQ(einer.ausgewaehlt(), 0);
  EXPECT_TRUE(einer.ununterscheidbar().empty());
}

TEST(Auswahl, FalscheEingabenAendernNichts) {
  EXPECT_THROW(kimnelson(0, 1.0), std::invalid_argument);
  EXPECT_THROW(kimnelson(3, 0.0), std::invalid_argument);
  EXPECT_THROW(kimnelson(3, std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(kimnelson(3, 1.0, 1.0), std::invalid_argument);
  EXPECT_THROW(kimnelson(3, 1.0, 0.05, 1, 1), std::invalid_argument);
  EXPECT_THROW(kimnelson(3, 1.0, 0.05, 9, 5), std::invalid_argument); // one batch
  EXPECT_THROW(kimnelson(3, 1.0, 0.05, 10, 0), std::invalid_argument);

  kimnelson kn(3, 1.0, 0.05, 2, 1);
  EXPECT_THROW(kn.hinzufuegen(std::vector<double>{1, 2}), std::invalid_argument);
  EXPECT_THROW(kn.hinzufuegen(std::vector<double>{1, keinezahl, 3}), std::invalid_argument);
  EXPECT_EQ(kn.runde(), 0);
  EXPECT_EQ(kn.laeufe(1), 0);
  EXPECT_TRUE(std::isnan(kn.mittel(1)));
  EXPECT_THROW(kn.aktiv(3), std::out_of_range);
}

TEST(Auswahl, WaehltDasBesteBeiBekanntenMitteln) {
  // Twenty points under CRN: a shared term per replication (correlation
  // 0.5), the best at 10, the others 1 to 20 delta worse, with unequal
  // spreads. Each seed is a run that must pick point 0 and drop the far
  // ones after the first stage or soon after.
  constexpr int32_t k = 20;
  const double delta = 1.0;
  for (uint64_t startwert = 1; startwert <= 10; ++startwert) {
    test::normalzahlen z(startwert);
    kimnelson kn(k, delta);
    std::vector<double> werte(k);
    while (!kn.fertig()) {
      ASSERT_LT(kn.runde(), 10000);
      const double gemeinsam = z();
      for (int32_t i = 0; i < k; ++i) {
        const double streuung = 1.0 + 0.1 * i;
        werte[static_cast<std::size_t>(i)] = 10.0 + i * delta + streuung * (gemeinsam + z()) / std::sqrt(2.0);
      }
      kn.hinzufuegen(werte);
    }
    EXPECT_EQ(kn.ausgewaehlt(), 0) << startwert;
    EXPECT_LE(kn.ausgeschiedenbei(k - 1), auswahlerststufe + 2 * auswahlcharge) << startwert;
    for (int32_t i = 1; i < k; ++i) EXPECT_GT(kn.ausgeschiedenbei(i), 0) << startwert << " " << i;
  }
}

TEST(Auswahl, BlickeDerSchranken) {
  // n0, 1.5 n0, 2 n0, 3 n0, 4 n0, ...; the default's last look lies at
  // 6400 replications.
  const std::vector<int32_t> erwartet = {10, 15, 20, 30, 40, 60, 80, 120};
  for (int32_t j = 0; j < static_cast<int32_t>(erwartet.size()); ++j)
    EXPECT_EQ(auswahlblick(10, j), erwartet[static_cast<std::size_t>(j)]) << j;
  EXPECT_EQ(auswahlblick(10, auswahlblicke - 1) * auswahlcharge, 6400);
}

TEST(Auswahl, GleicheEndenAlsGruppeVorDerObergrenze) {
  // Nineteen points equal in mean and one 30 delta worse; in the first
  // stage the equal points scatter (sd 3 each), afterwards they agree. The
  // triangles keep the first stage's larger variance and close only at
  // h^2 S^2 / delta^2 batches; the bound, on all batches, shows every pair
  // of the rest within delta well before that. The race must end with a
  // subset of equal points before the triangles close, the far point
  // screened at the first screening, for every seed.
  constexpr int32_t k = 20;
  for (uint64_t startwert = 1; startwert <= 10; ++startwert) {
    test::normalzahlen z(startwert);
    kimnelson kn(k, 1.0);
    std::vector<double> werte(k);
    while (!kn.fertig()) {
      ASSERT_LT(kn.runde(), 5000) << startwert;
      const double gemeinsam = 50.0 + 5.0 * z();
      for (int32_t i = 0; i < k; ++i) {
        const double rauschen = kn.runde() < auswahlerststufe ? 3.0 * z() : 0.0;
        werte[static_cast<std::size_t>(i)] = gemeinsam + rauschen + (i == 7 ? 30.0 : 0.0);
      }
      kn.hinzufuegen(werte);
    }
    const std::vector<int32_t> gruppe = kn.gruppe();
    ASSERT_GE(gruppe.size(), 2u) << startwert;
    EXPECT_EQ(std::count(gruppe.begin(), gruppe.end(), 7), 0) << startwert;
    EXPECT_EQ(kn.ausgeschiedenbei(7), auswahlerststufe) << startwert;
    double groesste = 0.0;
    for (int32_t i : gruppe) {
      for (int32_t l : gruppe) groesste = std::max(groesste, kn.differenzvarianz(i, l));
    }
    const double schliessen = kn.hquadrat() * groesste * auswahlcharge; // replications
    EXPECT_LT(kn.runde(), schliessen) << startwert;
    // The selected point is the subset's with the smallest mean; none of
    // the subset is listed as merely indistinguishable.
    for (int32_t p : gruppe) EXPECT_LE(kn.mittel(kn.ausgewaehlt()), kn.mittel(p));
    EXPECT_TRUE(kn.ununterscheidbar().empty());
  }
}

TEST(Auswahl, SchrankeSiebtDeutlichSchlechtereTrotzKleinemDelta) {
  // delta far below the spread: the triangle's intercept h^2 S^2 / (2 delta)
  // keeps a point 5 worse for thousands of batches; the bound shows it
  // worse at the end of the first stage, and the race then goes on for the
  // two points that cannot be told apart.
  test::normalzahlen z(3);
  kimnelson kn(3, 0.01);
  for (int32_t j = 0; j < auswahlerststufe; ++j) {
    const double gemeinsam = 10.0 + z();
    kn.hinzufuegen(std::vector<double>{gemeinsam + z(), gemeinsam + 5.0 + z(), gemeinsam + z()});
  }
  EXPECT_EQ(kn.ausgeschiedenbei(1), auswahlerststufe);
  EXPECT_TRUE(kn.aktiv(0));
  EXPECT_TRUE(kn.aktiv(2));
  EXPECT_FALSE(kn.fertig());
}

TEST(Auswahl, AusgeschlossenerPunktNieGewaehlt) {
  // Point 0 would win by far, but is taken out before the race (its queue
  // grows): the best of the rest is selected.
  kimnelson kn(3, 1.0, 0.05, 4, 1);
  kn.ausschliessen(0);
  kn.ausschliessen(0); // twice changes nothing
  EXPECT_FALSE(kn.aktiv(0));
  EXPECT_EQ(kn.ausgeschiedenbei(0), -1);
  EXPECT_EQ(kn.aktiven(), 2);
  test::normalzahlen z(5);
  while (!kn.fertig()) {
    ASSERT_LT(kn.runde(), 1000);
    const double w = 20.0 + z();
    kn.hinzufuegen(std::vector<double>{keinezahl, w, w + 10.0});
  }
  EXPECT_EQ(kn.ausgewaehlt(), 1);
  EXPECT_EQ(kn.laeufe(0), 0);
  EXPECT_THROW(kn.ausschliessen(2), std::logic_error); // after the first replication

  kimnelson zwei(2, 1.0);
  zwei.ausschliessen(1);
  EXPECT_TRUE(zwei.fertig());
  EXPECT_THROW(zwei.ausschliessen(0), std::logic_error); // none would be left
  EXPECT_TRUE(zwei.aktiv(0));
}
