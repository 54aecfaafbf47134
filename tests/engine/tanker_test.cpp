// Random draws and new tankers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

// The source wraps std::mt19937 with the same seed. An integer draw maps one 32-bit output x into
// [0, n) as (x * n) >> 32, and a real draw is x * 2^-32. For example, x = 0x80000000 with n = 100
// gives 50.
TEST(Zufall, GanzzahlUndReellAusEinerAusgabe) {
  ausgabenvorgabe vorgaben;
  zufallsquelle z(&vorgaben);
  z.initialisieren(12345);
  std::mt19937 vergleich(12345);
  for (int i = 0; i < 1000; ++i) {
    const uint32_t x = static_cast<uint32_t>(vergleich());
    EXPECT_EQ(z.ganzzahl(100), static_cast<int32_t>((uint64_t{x} * 100) >> 32));
  }
  const uint32_t x = static_cast<uint32_t>(vergleich());
  // The real draw uses the next engine output after the thousand integer draws, so both kinds draw
  // from one shared stream.
  EXPECT_DOUBLE_EQ(z.reell(), std::ldexp(static_cast<double>(x), -32));
  // The chosen outputs land exactly on the draw asked for.
  for (int32_t r : {0, 1, 44, 45, 79, 80, 99}) {
    // Queued outputs in vorgaben are used before the engine; ausgabefuer(r, 100) gives an output
    // that maps back onto r, including the edges 0 and 99.
    vorgaben.ausgaben = {ausgabefuer(r, 100)};
    EXPECT_EQ(z.ganzzahl(100), r);
  }
}

// The gap is -ln(U) * 576, rounded to the nearest minute. U = 0 is discarded and drawn again, and
// U close to 1 yields a gap of 0. The longest possible gap comes from the smallest nonzero output.
TEST(Ziehung, ZwischenankunftszeitRundetUndMeidetNull) {
  buehne b;
  struct fall {
    std::vector<uint32_t> ausgaben;
    int32_t minuten;
    std::size_t verbraucht;
  };
  const fall faelle[] = {
      {{0x80000000u}, 399, 1},     // -ln(0.5) * 576 = 399.25
      {{0x40000000u}, 799, 1},     // -ln(0.25) * 576 = 798.51
      {{0u, 0x80000000u}, 399, 2}, // U = 0 has no logarithm: drawn again
      {{0xFFFFFFFFu}, 0, 1},       // U close to 1: the next tanker comes this minute
      {{1u}, 12776, 1},            // the longest gap: -ln(2^-32) * 576
  };
  for (const fall& f : faelle) {
    b.sim.vorgaben.ausgaben.assign(f.ausgaben.begin(), f.ausgaben.end());
    // The trailing 7 must never be consumed, so the size check shows exactly how many outputs the
    // draw used.
    b.sim.vorgaben.ausgaben.push_back(7); // must stay untouched
    EXPECT_EQ(b.sim.naechstertanker(b.sim.ankunftsrate), f.minuten);
    EXPECT_EQ(b.sim.vorgaben.ausgaben.size(), f.ausgaben.size() + 1 - f.verbraucht);
  }
}

TEST(Ziehung, TypGrenzen) {
  buehne b;
  // Draws 0–44 give type 1, 45–79 give type 2 and 80–99 give type 3.
  const std::pair<int32_t, int32_t> faelle[] = {{0, 1}, {44, 1}, {45, 2}, {79, 2}, {80, 3}, {99, 3}};
  for (auto [r, typ] : faelle) {
    b.sim.vorgaben.ausgaben = {ausgabefuer(r, 100)};
    EXPECT_EQ(b.sim.tankertypauswuerfeln(), typ) << r;
  }
}

// A loading time takes a sign draw out of 100 and an offset draw k out of n. A sign below 50
// subtracts k from the type's base, and 50 or above adds it. For type 1 the base is 960, so 960 -
// 119 = 841 and 960 + 119 = 1079. Type 2 uses a base of 1200 with n = 240, and type 3 uses 2160
// with n = 360.
TEST(Ziehung, Beladezeiten) {
  buehne b;
  struct fall {
    int32_t typ, vorzeichen, k, n, minuten;
  };
  const fall faelle[] = {
      {1, 49, 119, 120, 841}, {1, 50, 119, 120, 1079}, {1, 0, 0, 120, 960},     {1, 99, 0, 120, 960},
      {2, 10, 239, 240, 961}, {2, 60, 239, 240, 1439}, {3, 10, 359, 360, 1801}, {3, 60, 359, 360, 2519},
  };
  for (const fall& f : faelle) {
    b.sim.vorgaben.ausgaben = {ausgabefuer(f.vorzeichen, 100), ausgabefuer(f.k, f.n)};
    EXPECT_EQ(b.sim.beladezeitauswuerfeln(f.typ), f.minuten) << f.typ << " " << f.vorzeichen << " " << f.k;
    // Both queued outputs must be used up, sign first and then offset.
    EXPECT_TRUE(b.sim.vorgaben.ausgaben.empty());
  }
  // Another type draws the sign only.
  b.sim.vorgaben.ausgaben = {1, 2};
  // For a type outside 1 to 3, only the sign is drawn and the result is 0, so one of the two
  // outputs is left.
  EXPECT_EQ(b.sim.beladezeitauswuerfeln(0), 0);
  EXPECT_EQ(b.sim.vorgaben.ausgaben.size(), 1u);
}

TEST(Ziehung, NeuerTankerZiehtAnkunftVorTyp) {
  buehne b(1, 23, 0);
  b.sim.tankerzaehler = 4;
  // The first output gives a 399-minute gap and the second gives type 3. Swapping the order of the
  // draws would change both.
  b.sim.vorgaben.ausgaben = {0x80000000u, ausgabefuer(80, 100)}; // 399 minutes, then type 3
  b.sim.naechstentankervorbereiten();
  ASSERT_EQ(b.sim.ereignisse.groesse(), 1u);
  const ereignislistenelement& e = *b.sim.ereignisse.erstes();
  EXPECT_EQ(e.art, ankunft);
  // 23:00 on day 1 plus 399 minutes is day 2 05:39.
  EXPECT_EQ(e.zeit(), (zeitpunkt{2, 5, 39}));
  ASSERT_NE(e.tanker, nullptr);
  // The counter stood at 4, so the new tanker gets number 5.
  EXPECT_EQ(e.tanker->nummer, 5);
  EXPECT_EQ(e.tanker->typ, 3);
  EXPECT_EQ(e.tanker->zustand, angemeldet);
  EXPECT_EQ(e.tanker->ankunftsminuten, static_cast<int32_t>(e.minuten));
  EXPECT_EQ(e.minuten, static_cast<uint32_t>(minutenzahl(2, 5, 39)));
}

TEST(Ziehung, AnkunftInDerselbenMinuteStehtHintenAn) {
  buehne b(1, 10, 0);
  b.sim.ereignisse.ereigniserzeugen({1, 10, 0}, schichtwechsel, nullptr, 0);
  // 0xFFFFFFFF gives a gap of 0, so the arrival falls in the same minute as the shift change
  // already queued.
  b.sim.vorgaben.ausgaben = {0xFFFFFFFFu, ausgabefuer(0, 100)};
  b.sim.naechstentankervorbereiten();
  // Within one minute, the new event is queued after the existing one.
  EXPECT_EQ(b.arten(), (std::vector<ereignisart>{schichtwechsel, ankunft}));
  EXPECT_EQ(b.sim.ereignisse[1].zeit(), (zeitpunkt{1, 10, 0}));
}

TEST(Ziehung, GleicherStartwertGleicherLauf) {
  // The lambda runs 60 days and returns counts, two means and the tanker counter. Equal seeds must
  // give equal figures, and seeds 77 and 78 must differ in at least one of them.
  auto lauf = [](uint32_t startwert) {
    pruefsimulation sim;
    sim.startwert = startwert;
    sim.simulationstarten(zeitpunkt{60, 0, 0});
    sim.diskreterablauf({});
    return std::vector<int32_t>{sim.stat.arrived.all, sim.stat.fertig.all, sim.stat.mwz.all, sim.stat.mlz.all,
                                sim.tankerzaehler};
  };
  EXPECT_EQ(lauf(77), lauf(77));
  EXPECT_NE(lauf(77), lauf(78));
}

// In synchronous mode, one preparation uses all four outputs: a 399-minute gap, type 2 from 45,
// minus from 10, and an offset of 100. That gives 1200 - 100 = 1100.
TEST(Ziehung, SynchronZiehtAbstandTypUndBeladezeitZusammen) {
  buehne b(1, 23, 0);
  b.sim.einstellungen.synchron = true;
  // 399 minutes, type 2, the minus sign, 100 minutes off the type's 1200.
  b.sim.vorgaben.ausgaben = {0x80000000u, ausgabefuer(45, 100), ausgabefuer(10, 100), ausgabefuer(100, 240)};
  b.sim.naechstentankervorbereiten();
  EXPECT_TRUE(b.sim.vorgaben.ausgaben.empty());
  const tankerelement* t = b.sim.ereignisse.erstes()->tanker;
  EXPECT_EQ(t->typ, 2);
  EXPECT_EQ(t->beladedauer, 1100);
}

namespace {

// Every tanker that loaded in a run: type, arrival and minutes of loading.
struct geladen {
  int32_t typ, ankunft, minuten;
  // The defaulted comparison checks type, arrival and loading minutes together.
  bool operator==(const geladen&) const = default;
};

// A display that records each tanker when its station reports loading finished. The loading
// minutes are the current minute count minus belademinuten, so the tanker must still be at station
// n when this is called.
class beladungsaufzeichnung : public anzeige {
public:
  explicit beladungsaufzeichnung(const simulation& sim) : sim_(sim) {}
  // Keyed by tanker number; a second report for the same number overwrites the first.
  std::map<int32_t, geladen> tanker; // by number
  void stationfertigzeigen(int32_t n) override {
    const tankerelement* t = sim_.station(n);
    tanker[t->nummer] = {t->typ, t->ankunftsminuten, sim_.jetztminuten() - t->belademinuten};
  }

private:
  const simulation& sim_;
};

// Runs 200 days with the fixed seed 4711 and the given settings, and returns every finished
// loading.
std::map<int32_t, geladen> beladungen(laufeinstellungen e) {
  pruefsimulation sim;
  beladungsaufzeichnung bild(sim);
  sim.anzeigesetzen(&bild);
  sim.einstellungen = e;
  sim.startwert = 4711;
  sim.simulationstarten(zeitpunkt{200, 0, 0});
  sim.diskreterablauf({});
  return bild.tanker;
}

// The tankers both runs loaded, compared; how many agree.
std::pair<std::size_t, std::size_t> gleichetanker(const std::map<int32_t, geladen>& a,
                                                  const std::map<int32_t, geladen>& b) {
  // Only numbers present in both maps are counted. beide counts those, and gleich counts those
  // whose whole record matches.
  std::size_t beide = 0;
  std::size_t gleich = 0;
  for (const auto& [nummer, g] : a) {
    const auto anderer = b.find(nummer);
    if (anderer == b.end()) continue;
    ++beide;
    if (anderer->second == g) ++gleich;
  }
  return {beide, gleich};
}

} // namespace

TEST(Ziehung, SynchronSiehtJederVersuchspunktDieselbenTanker) {
  // Strategy, morale and shift begin change the order of berthings, and so
  // the order of draws when the loading time is drawn at berthing.
  const laufeinstellungen a{6, 0, fifo, true, false};
  const laufeinstellungen b{13, 30, prioritaet321, false, false};
  auto synchron = [](laufeinstellungen e) {
    e.synchron = true;
    return e;
  };
  // In synchronous mode, every tanker both runs loaded must match in type, arrival and loading
  // time.
  const auto [beide, gleich] = gleichetanker(beladungen(synchron(a)), beladungen(synchron(b)));
  EXPECT_GT(beide, 300u);
  EXPECT_EQ(gleich, beide);

  const auto [beschriebenbeide, beschriebengleich] = gleichetanker(beladungen(a), beladungen(b));
  EXPECT_GT(beschriebenbeide, 300u);
  // Without synchronous mode, the differing berthing order shifts the draws, so fewer than half of
  // the shared tankers agree.
  EXPECT_LT(beschriebengleich, beschriebenbeide / 2);
}
