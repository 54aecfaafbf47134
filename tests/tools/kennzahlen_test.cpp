// Means, Student-t intervals and paired differences, against published
// quantiles and hand-computed cases.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "kennzahlen.h"

using namespace vellmark;

TEST(Kennzahlen, TQuantilWieInDenTafeln) {
  struct fall { int32_t freiheitsgrade; double p; double wert; };
  const fall faelle[] = {
      {1, 0.975, 12.706204736}, {2, 0.975, 4.302652730}, {4, 0.975, 2.776445105}, {5, 0.975, 2.570581836}, {9, 0.975, 2.262157163},
      {30, 0.975, 2.042272456}, {1000, 0.975, 1.962339081}, {5, 0.95, 2.015048373}, {1, 0.75, 1.0},
      // Close to 0 (p - 0.5 = 1e-7 up to the double's rounding): tan(pi * 1e-7)
      // for one degree of freedom; for a million the normal's
      // 1e-7 * sqrt(2 pi) times 1 + (z^2 + 1) / (4 df).
      {1, 0.5000001, 3.1415926520e-7}, {1000000, 0.5000001, 2.5066289000e-7},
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

  // Differences 30, 20, 20: mean 70/3, s = sqrt(100/3), t(2) = 4.302652730.
  const std::vector<double> c = {90, 140, 200};
  const std::vector<double> e = {60, 120, 180};
  const schaetzung d2 = differenzschaetzen(c, e);
  EXPECT_NEAR(d2.mittel, 70.0 / 3.0, 1e-12);
  EXPECT_NEAR(d2.halbbreite, 4.302652730 * std::sqrt(100.0 / 3.0 / 3.0), 1e-8);

  const std::vector<double> kurz = {1, 2};
  EXPECT_THROW(differenzschaetzen(a, kurz), std::invalid_argument);
}
