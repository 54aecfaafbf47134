// A run's figures as a workbook row: the sheet, the row after the two
// header rows, and which thirteen of the panel's 32 values fill it.
#include <gtest/gtest.h>

#include "arbeitsmappe.h"
#include "laufzeile.h"

namespace vellmark {
namespace {

TEST(Laufzeile, DreizehnSpaltenInReihenfolge) {
  tafelwerte w{};
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = 1000 + static_cast<int32_t>(i);
  w[tafelstelle(kennzahl::arrived, 0)] = 100;
  w[tafelstelle(kennzahl::mwz, 0)] = 85;
  w[tafelstelle(kennzahl::mlz, 0)] = 600;
  for (int32_t t = 1; t <= 3; ++t) {
    w[tafelstelle(kennzahl::arrived, t)] = 10 * t;
    w[tafelstelle(kennzahl::mwz, t)] = 80 + t;
    w[tafelstelle(kennzahl::mlz, t)] = 500 + t;
  }
  // Served counts, maxima and queue lengths (the 1000s) are not part of the row.
  const std::array<int32_t, 13> erwartet = {3, 100, 10, 20, 30, 85, 81, 82, 83, 600, 501, 502, 503};
  const zeilenauftrag z = laufzeile(4, 3, w);
  EXPECT_EQ(z.werte, erwartet);
  EXPECT_EQ(z.blatt, "Sonstige");
  EXPECT_EQ(z.zeile, 5);
}

} // namespace
} // namespace vellmark
