// The experiment driven as a library, as the experiment window drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "einzelzeiten.h"
#include "versuchsablauf.h"

using namespace vellmark;

namespace {

// A long comparison: two points, 400 runs each, every run to day 3000. That makes 800 runs in all,
// enough that a cancel always lands long before the end.
versuchsvorgabe langerversuch() {
  versuchsvorgabe v;
  v.punkte = {{{strategieart::fifo, true}, 6 * 60}, {{strategieart::prioritaet123, false}, 6 * 60}};
  v.konfigurationszahl = 2;
  v.startwert = 1;
  v.stopp = {3000, 0, 0};
  v.laeufe = 400;
  return v;
}

} // namespace

TEST(Versuchsablauf, AbbruchVorDemBeginnRechnetNichts) {
  // The flag is already set before the call, so versuchrechnen must throw versuchabgebrochen
  // without finishing a single run.
  std::atomic<bool> abbruch{true};
  std::size_t gemeldet = 0;
  EXPECT_THROW(versuchrechnen(
                   langerversuch(), 2, [&](std::size_t erledigt, std::size_t) { gemeldet = erledigt; }, &abbruch),
               versuchabgebrochen);
  EXPECT_LE(gemeldet, 2u) << "at most the first task of each thread, which stops at once";
}

TEST(Versuchsablauf, AbbruchWaehrendDerLaeufeEndetBald) {
  std::atomic<bool> abbruch{false};
  std::size_t zuletzt = 0;
  const auto v = langerversuch();
  EXPECT_THROW(versuchrechnen(
                   v, 2,
                   [&](std::size_t erledigt, std::size_t) {
                     zuletzt = erledigt;
                     // The first report with at least one run done sets the flag. From then on,
                     // the other threads may only finish their current runs, so the last count
                     // stays well below the 800 planned.
                     if (erledigt > 0) abbruch = true;
                   },
                   &abbruch),
               versuchabgebrochen);
  EXPECT_LT(zuletzt, 800u) << "runs went on after the cancel";
}

TEST(Versuchsablauf, OhneAbbruchGleichesErgebnis) {
  versuchsvorgabe v = langerversuch();
  v.stopp = {60, 0, 0};
  v.laeufe = 3;
  std::atomic<bool> abbruch{false};
  // Two threads with an unset cancel flag against one thread with no flag. Each run's mwz must be
  // equal, so neither the thread count nor the flag changes any figure.
  const vergleichsergebnis mit = versuchrechnen(v, 2, {}, &abbruch);
  const vergleichsergebnis ohne = versuchrechnen(v, 1, {});
  // Points are counted from 0 and runs from 1.
  ASSERT_EQ(mit.laufzahl(1), 3);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(mit.lauf(1, i).wert(kennzahl::mwz), ohne.lauf(1, i).wert(kennzahl::mwz));
}

TEST(Versuchsablauf, EinzelneWartezeitenDerErstenLaeufeFuerDenBericht) {
  versuchsvorgabe v = langerversuch();
  v.stopp = {60, 0, 0};
  v.laeufe = 12;
  v.quantile = true;
  v.einzelwerte = true;
  const vergleichsergebnis e = versuchrechnen(v, 2, {});
  // With 12 runs, welchlaeufe is 10, so runs 11 and 12 must keep no single waiting times.
  ASSERT_EQ(e.welchlaeufe, 10);
  for (std::size_t k = 0; k < 2; ++k) {
    for (int32_t i = 1; i <= 12; ++i) {
      SCOPED_TRACE(testing::Message() << "Punkt " << k << ", Lauf " << i);
      const laufmesswerte& m = e.lauf(k, i).mess;
      std::vector<int32_t> alle;
      for (std::size_t t = 0; t < 3; ++t) {
        std::vector<int32_t> w = m.einzelwartezeiten[t];
        if (i > e.welchlaeufe) {
          EXPECT_TRUE(w.empty()) << "only the runs the report pools keep them";
          continue;
        }
        EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));
        alle.insert(alle.end(), w.begin(), w.end());
        // The same tankers as the run's own quantiles: q50wztyp and q95wztyp.
        EXPECT_EQ(quantil(w, 50), m.quantile[3 * (t + 1)]);
        EXPECT_EQ(quantil(w, 95), m.quantile[3 * (t + 1) + 2]);
      }
      if (i <= e.welchlaeufe) {
        EXPECT_GT(alle.size(), 50u);
        // The waits of all three types pooled give the run's 90 % quantile, stored at quantile[1].
        EXPECT_EQ(quantil(alle, 90), m.quantile[1]);
      }
    }
  }
  // Without einzelwerte the vectors stay empty, yet the quantiles are bit for bit the same, so
  // keeping the single values does not change them.
  v.einzelwerte = false;
  const vergleichsergebnis ohne = versuchrechnen(v, 2, {});
  EXPECT_TRUE(ohne.lauf(0, 1).mess.einzelwartezeiten[0].empty());
  EXPECT_EQ(ohne.lauf(0, 1).mess.quantile, e.lauf(0, 1).mess.quantile);
}
