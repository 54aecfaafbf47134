// The precision stopping rule against hand-computed intervals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "genauigkeit.h"

using namespace vellmark;

// Prefixes of {1, 3, 2, 2}, all with mean 2:
//   2 values: s^2 = 2,   hw = 12.706 * sqrt(2/2)   = 12.71, relative 6.35
//   3 values: s^2 = 1,   hw = 4.3027 * sqrt(1/3)   = 2.484, relative 1.242
//   4 values: s^2 = 2/3, hw = 3.1824 * sqrt(1/6)   = 1.299, relative 0.6496
TEST(Genauigkeit, VorausschauVerlangtJedesLetztePraefix) {
  const std::vector<double> werte = {1, 3, 2, 2};
  struct fall { double anteil; int32_t vorausschau; bool erreicht; };
  const fall faelle[] = {
      {0.65, 0, true},   {0.649, 0, false}, // only the full series counts
      {0.65, 1, false},                     // three values are still too wide
      {1.25, 1, true},   {1.24, 1, false},
      {1.25, 2, false},                     // two values are far too wide
      {100.0, 2, true},
      {100.0, 3, false},                    // fewer than 2 + 3 values
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(genauigkeiterreicht(werte, f.anteil, f.vorausschau), f.erreicht) << f.anteil << " " << f.vorausschau;
  }
  // Held before, lost with the last value: not reached.
  const std::vector<double> ausreisser = {1, 3, 2, 2, 40};
  EXPECT_FALSE(genauigkeiterreicht(ausreisser, 0.65, 0));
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
