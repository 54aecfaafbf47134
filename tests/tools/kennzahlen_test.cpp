// Means, intervals and paired differences, against published quantiles and
// hand-computed cases: Student t where the sample is symmetric, the hull
// with Hall's skewness-corrected interval where it is not.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "kennzahlen.h"

using namespace vellmark;

TEST(Kennzahlen, TQuantilWieInDenTafeln) {
  struct fall {
    int32_t freiheitsgrade;
    double p;
    double wert;
  };
  const fall faelle[] = {
      {1, 0.975, 12.706204736},
      {2, 0.975, 4.302652730},
      {4, 0.975, 2.776445105},
      {5, 0.975, 2.570581836},
      {9, 0.975, 2.262157163},
      {30, 0.975, 2.042272456},
      {1000, 0.975, 1.962339081},
      {5, 0.95, 2.015048373},
      {1, 0.75, 1.0},
      // Close to 0 (p - 0.5 = 1e-7 up to the double's rounding): tan(pi * 1e-7)
      // for one degree of freedom; for a million the normal's
      // 1e-7 * sqrt(2 pi) times 1 + (z^2 + 1) / (4 df).
      {1, 0.5000001, 3.1415926520e-7},
      {1000000, 0.5000001, 2.5066289000e-7},
  };
  for (const fall& f : faelle) {
    EXPECT_NEAR(tquantil(f.freiheitsgrade, f.p), f.wert, 1e-8 * f.wert) << f.freiheitsgrade << " " << f.p;
  }
  EXPECT_THROW(tquantil(0, 0.975), std::invalid_argument);
  EXPECT_THROW(tquantil(3, 0.4), std::invalid_argument);
  // Two-sided: the 95% interval uses the 0.975 quantile.
  EXPECT_NEAR(tzweiseitig(9, 0.95), 2.262157163, 1e-8);
  EXPECT_NEAR(tzweiseitig(5, 0.90), 2.015048373, 1e-8);
  EXPECT_THROW(tzweiseitig(5, 1.0), std::invalid_argument);
}

TEST(Kennzahlen, MittelUndHalbbreiteVonHand) {
  // 1..5: mean 3, s^2 = 10/4, standard error sqrt(2.5 / 5), t(4) = 2.776445105.
  const std::vector<double> werte = {4, 1, 3, 5, 2};
  const schaetzung s = mittelschaetzen(werte);
  EXPECT_DOUBLE_EQ(s.mittel, 3.0);
  EXPECT_NEAR(s.halbbreite, 2.776445105 * std::sqrt(0.5), 1e-8);

  const std::vector<double> gleich = {7, 7, 7, 7};
  EXPECT_EQ(mittelschaetzen(gleich).halbbreite, 0.0);

  const std::vector<double> einer = {7};
  EXPECT_THROW(mittelschaetzen(einer), std::invalid_argument);
}

TEST(Kennzahlen, GepaarteDifferenzNutztDiePaare) {
  // Each series scatters widely, their differences not at all.
  const std::vector<double> a = {10, 200, 35};
  const std::vector<double> b = {8, 198, 33};
  const schaetzung d = differenzschaetzen(a, b);
  EXPECT_DOUBLE_EQ(d.mittel, 2.0);
  EXPECT_EQ(d.halbbreite, 0.0);
  EXPECT_GT(mittelschaetzen(a).halbbreite, 100.0);

  // Differences 30, 20, 10 (symmetric): mean 20, s = 10, t(2) = 4.302652730.
  const std::vector<double> c = {90, 140, 200};
  const std::vector<double> e = {60, 120, 190};
  const schaetzung d2 = differenzschaetzen(c, e);
  EXPECT_NEAR(d2.mittel, 20.0, 1e-12);
  EXPECT_NEAR(d2.halbbreite, 4.302652730 * 10.0 / std::sqrt(3.0), 1e-8);
  // A difference may be negative: its interval is never cut at 0. Five
  // differences {1, 2, 3, 4, 20}: below schiefemindestlaeufe the plain t,
  // 6 -+ t(4) sqrt(62.5 / 5) = 6 -+ 9.816215807.
  const std::vector<double> f = {101, 102, 103, 104, 120};
  const std::vector<double> hundert = {100, 100, 100, 100, 100};
  const schaetzung d3 = differenzschaetzen(f, hundert);
  EXPECT_NEAR(d3.unten, -3.816215807, 1e-6);
  EXPECT_NEAR(d3.oben, 15.816215807, 1e-6);
  EXPECT_TRUE(d3.zuwenig);

  const std::vector<double> kurz = {1, 2};
  EXPECT_THROW(differenzschaetzen(a, kurz), std::invalid_argument);
}

TEST(Kennzahlen, SymmetrischeStichprobeGibtGenauT) {
  // Sample skewness 0: exactly mean -+ t(n-1) s / sqrt(n), on both sides.
  struct fall {
    std::vector<double> werte;
    double mittel;
    double halbbreite;
  };
  std::vector<double> lang; // 1..31, s^2 = 31 * 32 / 12, t(30) = 2.042272456
  for (int i = 1; i <= 31; ++i) lang.push_back(i);
  const fall faelle[] = {
      {{-1, 5}, 2.0, 12.706204736 * 3.0},
      {{-3, -1, 1, 3}, 0.0, 3.182446305 * std::sqrt(20.0 / 3.0 / 4.0)},
      {lang, 16.0, 2.042272456 * std::sqrt(31.0 * 32.0 / 12.0 / 31.0)},
  };
  for (const fall& f : faelle) {
    const schaetzung s = mittelschaetzen(f.werte);
    EXPECT_NEAR(s.mittel, f.mittel, 1e-12);
    EXPECT_NEAR(s.unten, f.mittel - f.halbbreite, 1e-8 * f.halbbreite) << f.werte.size();
    EXPECT_NEAR(s.oben, f.mittel + f.halbbreite, 1e-8 * f.halbbreite) << f.werte.size();
    EXPECT_NEAR(s.halbbreite, f.halbbreite, 1e-8 * f.halbbreite);
    // Below the minimum count a sample with any spread is flagged.
    EXPECT_EQ(s.zuwenig, static_cast<int32_t>(f.werte.size()) < intervallmindestlaeufe) << f.werte.size();
  }
  // Symmetric but for the rounding of decimal fractions: the skewness is a
  // few ulps, and the correction must vanish with it instead of cancelling
  // into the bounds (shares of a tug's time, as a year's runs give them).
  for (const double mitte : {0.246261, 0.5, 17.3}) {
    std::vector<double> werte;
    for (int i = -6; i <= 6; ++i) werte.push_back(mitte + 0.008013 * i);
    double quadrate = 0.0;
    for (double w : werte) quadrate += (w - mitte) * (w - mitte);
    const double halbbreite = 2.178812830 * std::sqrt(quadrate / 12.0 / 13.0); // t(12)
    const schaetzung s = mittelschaetzen(werte);
    EXPECT_NEAR(s.unten, s.mittel - halbbreite, 1e-8 * halbbreite) << mitte;
    EXPECT_NEAR(s.oben, s.mittel + halbbreite, 1e-8 * halbbreite) << mitte;
  }
  // Values that cannot be negative (a count, a time): the bound below ends
  // at 0, the one above and the half-width the rules read stay t's. Five
  // small counts, as five runs give for a rare tanker type.
  struct nullfall {
    std::vector<double> werte;
    double oben;
  };
  for (const nullfall& f :
       {nullfall{{1, 3}, 2.0 + 12.706204736}, nullfall{{0, 0, 0, 0, 10}, 2.0 + 2.776445105 * 2.0}}) {
    const schaetzung s = mittelschaetzen(f.werte);
    EXPECT_EQ(s.unten, 0.0) << f.werte.size();
    EXPECT_NEAR(s.oben, f.oben, 1e-8) << f.werte.size();
    EXPECT_NEAR(s.halbbreite, f.oben - s.mittel, 1e-8) << f.werte.size();
  }
  // No spread (nobody ever waited): a point, and nothing to warn about.
  const std::vector<double> nullen(5, 0.0);
  const schaetzung n = mittelschaetzen(nullen);
  EXPECT_EQ(n.unten, 0.0);
  EXPECT_EQ(n.oben, 0.0);
  EXPECT_FALSE(n.zuwenig);
}

TEST(Kennzahlen, SchiefeStichprobeReichtWeiterNachOben) {
  // {1, 2, 3, 4, 20} twice: mean 6, s = sqrt(500 / 9), adjusted skewness
  // 1.69047. t interval 6 -+ 5.331955567 (t(9) = 2.262157163); Hall's
  // [2.1244; 27.6365]. The hull keeps the t lower bound and takes Hall's
  // upper one.
  const std::vector<double> schief = {1, 2, 3, 4, 20, 1, 2, 3, 4, 20};
  const schaetzung s = mittelschaetzen(schief);
  EXPECT_DOUBLE_EQ(s.mittel, 6.0);
  EXPECT_NEAR(s.unten, 0.668044433, 1e-6);
  EXPECT_NEAR(s.oben, 27.636460954, 1e-6);
  EXPECT_NEAR(s.halbbreite, 21.636460954, 1e-6);
  EXPECT_GT((s.unten + s.oben) / 2.0, s.mittel); // moved up

  // Mirrored data give the mirrored interval; a shift and a positive scale
  // carry over; the order of the values does not matter.
  struct fall {
    double faktor;
    double summand;
  };
  for (const fall f : {fall{-1.0, 0.0}, fall{60.0, 1000.0}, fall{0.001, -5.0}}) {
    std::vector<double> umgerechnet;
    for (double w : schief) umgerechnet.push_back(f.faktor * w + f.summand);
    const schaetzung u = mittelschaetzen(umgerechnet);
    const double unten = f.faktor > 0 ? f.faktor * s.unten + f.summand : f.faktor * s.oben + f.summand;
    const double oben = f.faktor > 0 ? f.faktor * s.oben + f.summand : f.faktor * s.unten + f.summand;
    const double mass = std::fabs(f.faktor) * 1e-9 * 30.0;
    EXPECT_NEAR(u.unten, unten, mass) << f.faktor;
    EXPECT_NEAR(u.oben, oben, mass) << f.faktor;
  }
  const std::vector<double> umgestellt = {20, 3, 1, 4, 2, 2, 4, 20, 1, 3};
  const schaetzung v = mittelschaetzen(umgestellt);
  EXPECT_NEAR(v.unten, s.unten, 1e-9);
  EXPECT_NEAR(v.oben, s.oben, 1e-9);
  // The same input gives the same bits: no random resampling inside.
  const schaetzung w = mittelschaetzen(schief);
  EXPECT_EQ(w.unten, s.unten);
  EXPECT_EQ(w.oben, s.oben);
}

TEST(Kennzahlen, ZuwenigHaengtAnDerZahlDerLaeufe) {
  // One large value among small ones, the shape of a year's waiting times:
  // flagged with fewer than intervallmindestlaeufe values, not from there
  // on; the interval reaches further above than below either way.
  for (const int32_t n : {3, 10, intervallmindestlaeufe - 1, intervallmindestlaeufe, 100}) {
    std::vector<double> werte;
    for (int32_t i = 0; i < n; ++i) werte.push_back(i == 0 ? 900.0 : 100.0 + i % 7);
    const schaetzung s = mittelschaetzen(werte);
    EXPECT_EQ(s.zuwenig, n < intervallmindestlaeufe) << n;
    EXPECT_GT(s.oben - s.mittel, s.mittel - s.unten) << n;
  }
}
