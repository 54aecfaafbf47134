// The experiment driven as a library, as the experiment window drives it.
#include <gtest/gtest.h>

#include <atomic>

#include "versuchsablauf.h"

using namespace vellmark;

namespace {

versuchsvorgabe langerversuch() {
  versuchsvorgabe v;
  v.punkte = {{{0, true}, 6 * 60}, {{1, false}, 6 * 60}};
  v.konfigurationszahl = 2;
  v.startwert = 1;
  v.stopp = {3000, 0, 0};
  v.laeufe = 400;
  return v;
}

} // namespace

TEST(Versuchsablauf, AbbruchVorDemBeginnRechnetNichts) {
  std::atomic<bool> abbruch{true};
  std::size_t gemeldet = 0;
  EXPECT_THROW(versuchrechnen(langerversuch(), 2, [&](std::size_t erledigt, std::size_t) { gemeldet = erledigt; }, &abbruch),
               versuchabgebrochen);
  EXPECT_LE(gemeldet, 2u) << "at most the first task of each thread, which stops at once";
}

TEST(Versuchsablauf, AbbruchWaehrendDerLaeufeEndetBald) {
  std::atomic<bool> abbruch{false};
  std::size_t zuletzt = 0;
  const auto v = langerversuch();
  EXPECT_THROW(versuchrechnen(v, 2,
                              [&](std::size_t erledigt, std::size_t) {
                                zuletzt = erledigt;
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
  const vergleichsergebnis mit = versuchrechnen(v, 2, {}, &abbruch);
  const vergleichsergebnis ohne = versuchrechnen(v, 1, {});
  ASSERT_EQ(mit.laufzahl(1), 3);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(mit.lauf(1, i).stat.mwz.all, ohne.lauf(1, i).stat.mwz.all);
}
