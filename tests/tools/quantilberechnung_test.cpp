// The quantiles found by counting (per range, block and minute, or in
// buckets beyond the minutes counted) against the plain selection over all
// values pooled: ties, types without tankers, narrow and wide spreads, times
// at and beyond the last minute counted one by one, times split between
// finished and still running tankers. The cases run one after another on
// the same thread, so counts a case left behind would show in the next.
#include <gtest/gtest.h>

#include <random>

#include "quantilberechnung.h"

using namespace vellmark;

namespace {

// The expected 24 values: each group's times pooled and selected whole.
quantilreihe erwartet(const einzelzeiten& f, const einzelzeiten& l) {
  quantilreihe q;
  for (std::size_t groesse = 0; groesse < 2; ++groesse) {
    std::array<std::vector<int32_t>, 4> gruppen;
    for (std::size_t t = 0; t < 3; ++t) {
      for (const einzelzeiten* z : {&f, &l}) {
        const std::vector<int32_t>& w = groesse == 0 ? z->warte[t] : z->liege[t];
        gruppen[0].insert(gruppen[0].end(), w.begin(), w.end());
        gruppen[t + 1].insert(gruppen[t + 1].end(), w.begin(), w.end());
      }
    }
    for (std::size_t g = 0; g < 4; ++g) {
      for (std::size_t s = 0; s < 3; ++s) q[groesse * 12 + g * 3 + s] = quantil(gruppen[g], quantilstufen[s]);
    }
  }
  return q;
}

} // namespace

TEST(Quantilberechnung, GleichDerAuswahlUeberAlleWerte) {
  struct fall {
    const char* name;
    int32_t anzahl;     // finished times per type
    int32_t tiefstwert; // times drawn from tiefstwert .. hoechstwert
    int32_t hoechstwert;
    bool typ2leer;
  };
  const fall faelle[] = {
      {"one tanker", 1, 0, 100, false},
      {"many ties", 400, 0, 3, false},
      {"a type without tankers", 50, 0, 1000, true},
      {"a wide spread (coarse buckets)", 2000, 0, 5000000, false},
      {"a narrow spread (one minute each)", 300, 0, 200, false},
      {"up to the last minute counted one by one", 300, 130000, 131057, false},
      {"narrow, but beyond the minutes counted one by one", 300, 131100, 140000, false},
      {"within the first 4096 minutes (counted per minute at once)", 500, 0, 4095, false},
      {"across many ranges, few per block", 150, 0, 65535, false},
      {"one range beyond the first", 300, 8192, 12287, false},
  };
  std::mt19937 zufall(5);
  for (const fall& f : faelle) {
    einzelzeiten fertig;
    einzelzeiten laufend;
    std::uniform_int_distribution<int32_t> wert(f.tiefstwert, f.hoechstwert);
    for (std::size_t t = 0; t < 3; ++t) {
      if (f.typ2leer && t == 1) continue;
      for (int32_t i = 0; i < f.anzahl; ++i) {
        fertig.warte[t].push_back(wert(zufall));
        fertig.liege[t].push_back(wert(zufall) / 2 + 7);
      }
      for (int32_t i = 0; i < 3; ++i) laufend.warte[t].push_back(wert(zufall));
    }
    EXPECT_EQ(quantileberechnen(fertig, laufend), erwartet(fertig, laufend)) << f.name;
    EXPECT_EQ(quantileberechnen(fertig), erwartet(fertig, einzelzeiten{})) << f.name;
    if (f.typ2leer) {
      EXPECT_FALSE(quantileberechnen(fertig, laufend)[6].has_value()) << "type 2 has no value";
    }
  }
  EXPECT_EQ(quantileberechnen(einzelzeiten{}), quantilreihe{}) << "nothing where no tanker counted";
}
