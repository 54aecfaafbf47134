// The day store of --reihen: runs handed in from several threads in any
// order are read back whole, each in its own order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tagesablage.h"

using namespace vellmark;

namespace {

tageswerte tagvon(std::size_t k, int32_t i, int32_t tag) {
  tageswerte w;
  w.tag = tag;
  w.minuten = 1440 - tag % 3;
  for (std::size_t t = 0; t < 4; ++t)
    w.summen[t] = static_cast<int64_t>(k) * 100000 + i * 1000 + tag + (int64_t{1} << t);
  w.ankuenfte = tag % 5;
  w.abfertigungen = i;
  return w;
}

} // namespace

TEST(Tagesablage, LaeufeAusThreadsGanzUndInReihenfolge) {
  tagesablage ablage;
  // Two points, runs 1..6, 3000 days each (more than one read's buffer).
  std::vector<std::jthread> faeden;
  for (int32_t faden = 0; faden < 3; ++faden) {
    faeden.emplace_back([&ablage, faden] {
      for (int32_t i = 6 - faden; i >= 1; i -= 3) {
        for (std::size_t k = 0; k < 2; ++k) {
          const auto empfaenger = ablage.fuerlauf(k, i);
          for (int32_t tag = 1; tag <= 3000; ++tag) empfaenger->tag(tagvon(k, i, tag));
        }
      }
    });
  }
  faeden.clear();
  for (std::size_t k = 0; k < 2; ++k) {
    for (int32_t i = 1; i <= 6; ++i) {
      int32_t erwartet = 1;
      ablage.lesen(k, i, [&](const tageswerte& w) {
        const tageswerte soll = tagvon(k, i, erwartet++);
        EXPECT_EQ(w.tag, soll.tag);
        EXPECT_EQ(w.summen, soll.summen);
        EXPECT_EQ(w.minuten, soll.minuten);
        EXPECT_EQ(w.ankuenfte, soll.ankuenfte);
        EXPECT_EQ(w.abfertigungen, soll.abfertigungen);
      });
      EXPECT_EQ(erwartet, 3001) << "point " << k << ", run " << i;
    }
  }
  int32_t keine = 0;
  ablage.lesen(0, 7, [&](const tageswerte&) { ++keine; });
  EXPECT_EQ(keine, 0) << "a run never stored has no days";
}
