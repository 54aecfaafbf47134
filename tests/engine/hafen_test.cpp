// Sea queue and loading stations.
#include <gtest/gtest.h>

#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

namespace {

// Collects the waiting tankers' types front to back, for comparing what remains after one is
// taken.
std::vector<int32_t> typen(const simulation& sim) {
  std::vector<int32_t> t;
  for (const tankerelement* k : sim.warteschlange().inreihenfolge()) t.push_back(k->typ);
  return t;
}

} // namespace

// Each case queues the given types in order, lets the strategy take one, then checks the chosen
// index and the remaining order. fifo takes the front. prioritaet123 takes the first of the lowest
// type, index 3 in {3,2,3,1,2}. prioritaet321 takes the first of the highest type, index 2 in
// {1,1,2}.
TEST(Warteschlange, StrategienWaehlen) {
  struct fall {
    std::vector<int32_t> schlange;
    strategieart strategie;
    std::size_t gewaehlt;
    std::vector<int32_t> rest;
  };
  const fall faelle[] = {
      {{3, 2, 3, 1, 2}, fifo, 0, {2, 3, 1, 2}},
      {{3, 2, 3, 1, 2}, prioritaet321, 0, {2, 3, 1, 2}},
      {{3, 2, 3, 1, 2}, prioritaet123, 3, {3, 2, 3, 2}},
      {{3, 2, 2}, prioritaet123, 1, {3, 2}},
      {{3, 2, 2}, prioritaet321, 0, {2, 2}},
      {{1, 1, 2}, prioritaet321, 2, {1, 1}},
      {{2, 1, 2, 1}, prioritaet321, 0, {1, 2, 1}},
      {{1}, prioritaet123, 0, {}},
  };
  for (const fall& f : faelle) {
    buehne b;
    std::vector<tankerelement*> tanker;
    // wartend queues the tanker the way an arrival does, statistics included.
    for (int32_t typ : f.schlange) tanker.push_back(b.wartend(typ));
    b.sim.tankeraufseeuebernehmen(f.strategie);
    EXPECT_EQ(b.sim.schlepperladung, tanker[f.gewaehlt]) << "Strategie " << strategiecode(f.strategie);
    EXPECT_EQ(typen(b.sim), f.rest);
    // Within one type the earlier arrival keeps its place in front.
    for (std::size_t i = 1; i < b.sim.warteschlange.size(); ++i) {
      // nummer grows with each tanker created, so it stands for arrival order.
      EXPECT_LT(b.sim.warteschlange.inreihenfolge()[i - 1]->nummer, b.sim.warteschlange.inreihenfolge()[i]->nummer);
    }
  }
}

TEST(Warteschlange, EntnahmeZeigtRestUndLadung) {
  buehne b;
  tankerelement* erster = b.wartend(2);
  b.wartend(1);
  tankerelement* dritter = b.wartend(2);
  b.sim.tankeraufseeuebernehmen(fifo);
  // The display first gets the type-2 count, now 1, and then the tug's new load.
  EXPECT_EQ(b.bild.aufrufe,
            (std::vector<std::string>{"warteschlange 2 1", "ladung " + std::to_string(erster->nummer)}));
  EXPECT_EQ(b.sim.stat.wslaenge[2], 1);
  EXPECT_EQ(b.sim.stat.wslaenge.all, 2);
  // Taking the last one and appending again links behind the new last.
  b.sim.tankeraufseeuebernehmen(prioritaet123);
  b.sim.tankeraufseeuebernehmen(fifo);
  EXPECT_EQ(b.sim.schlepperladung, dritter);
  EXPECT_TRUE(b.sim.warteschlange.empty());
  tankerelement* neu = b.wartend(3);
  ASSERT_EQ(b.sim.warteschlange.size(), 1u);
  EXPECT_EQ(b.sim.warteschlange.front(), neu);
}

TEST(Liegeplaetze, AbliefernAnDenNiedrigstenFreien) {
  struct fall {
    std::vector<int32_t> belegt;
    int32_t erwartet;
    bool allebelegt;
  };
  // Each case gives the occupied stations, the lowest free one expected, and whether all three are
  // full afterwards.
  const fall faelle[] = {{{}, 1, false}, {{1, 3}, 2, true}, {{1}, 2, false}, {{2, 3}, 1, true}, {{1, 2}, 3, true}};
  for (const fall& f : faelle) {
    buehne b(3, 10, 15);
    for (int32_t n : f.belegt) b.amliegeplatz(n, 1, laedt);
    tankerelement* t = b.tanker(2);
    b.sim.schlepperladung = t;
    b.sim.schlepperzustand = schlepptzumhafen;
    EXPECT_EQ(b.sim.tankerimhafenabliefern(), f.erwartet);
    EXPECT_EQ(b.sim.station(f.erwartet), t);
    EXPECT_EQ(t->zustand, laedt);
    // Loading is stamped with the stage's clock, day 3 at 10:15.
    EXPECT_EQ(t->belademinuten, minutenzahl(3, 10, 15));
    EXPECT_EQ(b.sim.stationenbelegt, f.allebelegt);
    EXPECT_EQ(b.sim.schlepperzustand, bereitimhafen);
    EXPECT_EQ(b.sim.stat.angelegt[2], 1);
  }
}

// The lowest station holding a loaded tanker is taken. Station 1, still loading, is skipped, and
// station 3 keeps its tanker.
TEST(Liegeplaetze, UebernahmeNimmtDenNiedrigstenBeladenen) {
  buehne b;
  b.amliegeplatz(1, 1, laedt);
  tankerelement* zwei = b.amliegeplatz(2, 2, beladen);
  tankerelement* drei = b.amliegeplatz(3, 3, beladen);
  b.sim.stationenbelegt = true;
  b.sim.tankerimhafenuebernehmen();
  EXPECT_EQ(b.sim.schlepperladung, zwei);
  EXPECT_EQ(b.sim.station(2), nullptr);
  EXPECT_EQ(b.sim.station(3), drei);
  EXPECT_EQ(b.sim.schlepperzustand, schlepptaufsee);
  EXPECT_FALSE(b.sim.stationenbelegt);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"station 2 -", "ladung " + std::to_string(zwei->nummer)}));
}

TEST(Liegeplaetze, UebernahmeOhneBeladenenOderUnterwegs) {
  // At the harbour only a loading tanker is present; at sea the tug is away from the loaded one.
  // Either way nothing is taken and the tug's state stays, yet the full flag is cleared.
  for (schleppertaetigkeit zustand : {bereitimhafen, bereitaufsee}) {
    buehne b;
    b.sim.schlepperzustand = zustand;
    b.amliegeplatz(1, 1, zustand == bereitimhafen ? laedt : beladen);
    b.sim.stationenbelegt = true;
    b.sim.tankerimhafenuebernehmen();
    EXPECT_NE(b.sim.station(1), nullptr);
    EXPECT_EQ(b.sim.schlepperzustand, zustand);
    EXPECT_FALSE(b.sim.stationenbelegt);
  }
}

// Delivering at sea frees the tug and counts the tanker as served, both for its type and in total.
TEST(Liegeplaetze, AbliefernAufSeeZaehltAbgefertigt) {
  buehne b;
  tankerelement* t = b.tanker(3);
  b.sim.schlepperladung = t;
  b.sim.schlepperzustand = schlepptaufsee;
  b.sim.tankeraufseeabliefern();
  EXPECT_EQ(b.sim.schlepperzustand, bereitaufsee);
  EXPECT_EQ(b.sim.schlepperladung, nullptr);
  EXPECT_EQ(b.sim.stat.fertig[3], 1);
  EXPECT_EQ(b.sim.stat.fertig.all, 1);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"ort see", "ladung -"}));
}
