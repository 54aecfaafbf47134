// The measures taken between events, against what the engine counts itself:
// the time integral of the sea queue is the sum of all waiting times, and
// the stations' occupied time the sum of all lying times.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "punktlauf.h"

using namespace vellmark;

namespace {

// Settled plus running minutes of a mean over its count, as the engine
// divides them with truncation: the sum lies in [mean * n, (mean + 1) * n).
void summepruefen(double summe, int32_t mittel, int32_t anzahl, const char* was) {
  EXPECT_GE(summe, double(mittel) * anzahl - 1e-6) << was;
  EXPECT_LT(summe, double(mittel + 1) * anzahl + 1e-6) << was;
}

} // namespace

TEST(Laufbeobachtung, ZeitintegraleGleichDenSummenDerEngine) {
  struct fall {
    strategieart strategie;
    bool fleissig;
    int32_t schichtbeginn;
    zeitpunkt stopp;
  };
  // A stop in the middle of a day checks the last, shorter day.
  using enum strategieart;
  const fall faelle[] = {{fifo, true, 360, {61, 0, 0}},
                         {prioritaet321, false, 0, {45, 13, 17}},
                         {prioritaet123, true, 1439, {30, 6, 0}}};
  for (const fall& f : faelle) {
    laufauftrag a;
    a.punkt = {{f.strategie, f.fleissig}, f.schichtbeginn};
    a.startwert = 11;
    a.stopp = f.stopp;
    tagesreihen reihen;
    a.tage = &reihen;
    const laufergebnis l = punktlaufen(a);
    const int32_t ende = f.stopp.tag * 1440 + f.stopp.stunde * 60 + f.stopp.minute;
    const double dauer = ende - 1440;
    const auto& tage = reihen.schlange;
    ASSERT_EQ(tage[0].size(), static_cast<std::size_t>((ende - 1) / 1440)) << "days 1 .. the stop's";

    // Queue-minutes over the run: full days times 1440, the last day its part.
    for (int32_t t = 0; t <= 3; ++t) {
      double summe = 0;
      const auto& reihe = tage[static_cast<std::size_t>(t)];
      for (std::size_t d = 0; d < reihe.size(); ++d) {
        const int32_t beginn = static_cast<int32_t>(d + 1) * 1440;
        summe += reihe[d] * (std::min(ende, beginn + 1440) - beginn);
      }
      if (t == 0) {
        summepruefen(summe, l.wert(kennzahl::mwz), l.wert(kennzahl::arrived), "Wartezeit alle Typen");
      } else {
        summepruefen(summe, l.wert(kennzahl::mwz, t), l.wert(kennzahl::arrived, t), "Wartezeit eines Typs");
      }
    }
    for (std::size_t d = 0; d < tage[0].size(); ++d) {
      EXPECT_NEAR(tage[0][d], tage[1][d] + tage[2][d] + tage[3][d], 1e-9) << "day " << d + 1;
    }

    const double belegt = std::accumulate(l.mess.stationsanteil.begin(), l.mess.stationsanteil.end(), 0.0) * dauer;
    summepruefen(belegt, l.wert(kennzahl::mlz), l.angelegt, "Liegezeit");
    EXPECT_GT(l.mess.schleppanteil[0], 0.05);
    EXPECT_LT(l.mess.schleppanteil[0], 0.95);
  }
}

// A thread keeps its simulation from run to run: a run gives the same
// figures, daily queue and quantiles after other runs (a long queue, a
// warm-up, synchronous draws) as it gave before them.
TEST(Punktlauf, GleichesErgebnisNachAnderenLaeufenImSelbenThread) {
  laufauftrag a;
  a.punkt = {{strategieart::fifo, true}, 360};
  a.startwert = 5;
  a.stopp = {91, 0, 0};
  a.quantile = true;
  laufauftrag lang;
  lang.punkt = {{strategieart::prioritaet321, false}, 420, true, 250};
  lang.startwert = 8;
  lang.stopp = {400, 12, 0};
  lang.einschwingtage = 30;

  // The days of each run of a, in order.
  std::vector<tagesreihen> tage;
  const auto lauf = [&] {
    a.tage = &tage.emplace_back();
    return punktlaufen(a);
  };
  const auto vergleichen = [](const laufergebnis& x, const laufergebnis& y) {
    EXPECT_EQ(x.wert(kennzahl::arrived), y.wert(kennzahl::arrived));
    EXPECT_EQ(x.wert(kennzahl::mwz), y.wert(kennzahl::mwz));
    EXPECT_EQ(x.wert(kennzahl::maxwz), y.wert(kennzahl::maxwz));
    EXPECT_EQ(x.wert(kennzahl::mlz), y.wert(kennzahl::mlz));
    EXPECT_EQ(x.wert(kennzahl::mws), y.wert(kennzahl::mws));
    EXPECT_EQ(x.wert(kennzahl::maxws), y.wert(kennzahl::maxws));
    EXPECT_EQ(x.mess.schleppanteil, y.mess.schleppanteil);
    EXPECT_EQ(x.mess.stationsanteil, y.mess.stationsanteil);
    EXPECT_EQ(x.mess.quantile, y.mess.quantile);
  };
  const laufergebnis erster = lauf();
  const laufergebnis langerster = punktlaufen(lang);
  ASSERT_GT(langerster.wert(kennzahl::maxws), 300) << "the queue should be long";
  const laufergebnis zweiter = lauf();
  vergleichen(zweiter, erster);
  ASSERT_EQ(tage[0].schlange[0].size(), 90u);
  EXPECT_EQ(tage[1].schlange, tage[0].schlange);
  EXPECT_EQ(tage[1].ankuenfte, tage[0].ankuenfte);
  EXPECT_EQ(tage[1].abfertigungen, tage[0].abfertigungen);
  vergleichen(punktlaufen(lang), langerster);
}
