// The growth verdict on small constructed runs: a queue that arrivals
// outrun, one that settles after a long warm-up, runs too short or too
// few to tell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "wachstum.h"

using namespace vellmark;

namespace {

// One run of n days: the queue follows schlange(d) (plus a small wobble
// that differs by run, so the runs' spread is not zero), arrivals come at
// ankunft a day and on backlogged days the harbour serves leistung a day
// (rounded day by day so the averages hold), plus 0.02 a day per run
// number: the runs of a point differ in capacity, mean leistung + 0.09.
struct lauf {
  std::vector<double> schlange;
  std::vector<int32_t> ankuenfte, abfertigungen;
};

template <class verlauf>
lauf bauen(int32_t n, verlauf schlange, double ankunft, double leistung, int32_t nummer) {
  lauf l;
  double a = 0.0, b = 0.0;
  for (int32_t d = 0; d < n; ++d) {
    l.schlange.push_back(schlange(d) + 0.3 * std::sin(d * 0.7 + nummer));
    const double vorher = a;
    a += ankunft;
    l.ankuenfte.push_back(static_cast<int32_t>(std::floor(a) - std::floor(vorher)));
    const double bvorher = b;
    b += leistung + 0.02 * nummer;
    l.abfertigungen.push_back(static_cast<int32_t>(std::floor(b) - std::floor(bvorher)));
  }
  return l;
}

template <class verlauf>
std::vector<wachstumsbefund> befunde(int32_t laeufe, int32_t n, verlauf schlange, double ankunft, double leistung) {
  std::vector<wachstumsbefund> aus;
  for (int32_t i = 0; i < laeufe; ++i) {
    const lauf l = bauen(n, schlange, ankunft, leistung, i);
    aus.push_back(befundaus(l.schlange, l.ankuenfte, l.abfertigungen));
  }
  return aus;
}

} // namespace

TEST(Wachstum, BefundEinesLaufsVonHand) {
  // Days 1..8: backlogged (>= 3) on days 3..8; quarters of two days.
  const std::vector<double> schlange = {0, 1, 3, 4, 5, 6, 8, 10};
  const std::vector<int32_t> ankuenfte = {2, 3, 2, 3, 2, 3, 2, 3};
  const std::vector<int32_t> abfertigungen = {0, 1, 2, 2, 3, 2, 2, 2};
  const wachstumsbefund b = befundaus(schlange, ankuenfte, abfertigungen);
  EXPECT_EQ(b.tage, 8);
  EXPECT_DOUBLE_EQ(b.ankuenfte, 2.5);
  EXPECT_EQ(b.staustage, 6);
  EXPECT_DOUBLE_EQ(b.leistung, 13.0 / 6.0);
  EXPECT_DOUBLE_EQ(b.anstieg, 9.0 - 3.5);
  EXPECT_THROW(befundaus(schlange, std::vector<int32_t>(7, 0), abfertigungen), std::invalid_argument);
}

TEST(Wachstum, UrteilUeberAlleLaeufe) {
  const auto linear = [](double steigung) { return [steigung](int32_t d) { return 3.0 + steigung * d; }; };
  // Rises quickly to 8 and stays there: a stable queue after its warm-up.
  const auto eingeschwungen = [](int32_t d) { return 8.0 * (1.0 - std::exp(-d / 20.0)); };
  struct fall {
    std::string name;
    std::vector<wachstumsbefund> laeufe;
    wachstumsurteil erwartet;
  };
  const fall faelle[] = {
      {"arrivals outrun the capacity, the queue grows", befunde(10, 360, linear(0.3), 3.0, 2.7),
       wachstumsurteil::waechst},
      {"settled: serves faster than tankers come", befunde(10, 360, eingeschwungen, 2.5, 2.7), wachstumsurteil::stabil},
      {"still rising but the capacity is clearly above the arrivals", befunde(10, 360, linear(0.05), 2.5, 2.7),
       wachstumsurteil::stabil},
      {"rising, arrivals and capacity too close to tell", befunde(10, 360, linear(0.05), 2.7, 2.61),
       wachstumsurteil::unklar},
      {"too few runs", befunde(wachstumsmindestlaeufe - 1, 360, linear(0.3), 3.0, 2.7), wachstumsurteil::stabil},
      {"runs too short", befunde(10, wachstumsmindesttage - 1, linear(0.3), 3.0, 2.7), wachstumsurteil::stabil},
      {"rising but never backlogged: no capacity measured",
       befunde(
           10, 360, [](int32_t d) { return 0.005 * d; }, 2.5, 2.7),
       wachstumsurteil::unklar},
  };
  for (const fall& f : faelle) EXPECT_EQ(wachstumbeurteilen(f.laeufe).urteil, f.erwartet) << f.name;
}

TEST(Wachstum, EinRuhigerLaufNimmtDieMarkeNicht) {
  // The old rule asked every run to grow; pooled, one run that stays flat
  // among nine growing ones leaves the verdict.
  std::vector<wachstumsbefund> laeufe = befunde(
      9, 360, [](int32_t d) { return 3.0 + 0.3 * d; }, 3.0, 2.7);
  const std::vector<wachstumsbefund> ruhig = befunde(
      1, 360, [](int32_t) { return 4.0; }, 3.0, 2.95);
  laeufe.push_back(ruhig[0]);
  const wachstumsschaetzung s = wachstumbeurteilen(laeufe);
  EXPECT_EQ(s.urteil, wachstumsurteil::waechst);
  EXPECT_GT(s.ueberschussunten, 0.0);
  EXPECT_LT(s.ueberschussunten, s.ueberschuss);
  EXPECT_GT(s.anstiegunten, 0.0);
  EXPECT_EQ(s.gemessen, 10);
}
