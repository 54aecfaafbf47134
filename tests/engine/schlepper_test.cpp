// The tug: trips, the look-ahead of lazy crews and the two decisions.
#include <gtest/gtest.h>

#include <functional>

#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

namespace {

// One decision case, shared by both look-ahead tests. It holds the remaining minutes a lazy crew
// needs before it still starts, a lambda that stages the scene and then triggers the decision, and
// the tug state expected when the tug goes and when it is too late.
struct entscheidungsfall {
  const char* name;
  int32_t schwelle;
  std::function<void(buehne&)> aufbau; // stage and decide
  schleppertaetigkeit zustandwenngefahren;
  schleppertaetigkeit zustandwennzuspaet;
};

// The cases are built once in a function-local static, so both tests walk the same list in the
// same order.
const std::vector<entscheidungsfall>& entscheidungen() {
  static const std::vector<entscheidungsfall> faelle = {
      {"hereinschleppen", 60,
       [](buehne& b) {
         // The tug is moved to sea first because entscheidungaufsee decides for a tug that is
         // already there.
         b.sim.schlepperzustand = bereitaufsee;
         b.wartend(1);
         b.sim.entscheidungaufsee();
       },
       schlepptzumhafen, bereitaufsee},
      {"leer hinaus bei Ankunft", 90,
       [](buehne& b) {
         tankerelement* t = b.tanker(2);
         // An arrival while the tug is idle in the harbour makes it decide whether to run out
         // empty for the new tanker.
         b.sim.ankunftbehandeln(t);
       },
       leerfahrtaufsee, bereitimhafen},
      {"leer hinaus im Hafen", 90,
       [](buehne& b) {
         b.wartend(2);
         b.sim.entscheidungimhafen();
       },
       leerfahrtaufsee, bereitimhafen},
      {"beladenen hinausschleppen", 120,
       [](buehne& b) {
         // Station 2 holds a loaded type-1 tanker, so the harbour decision is about towing it out.
         b.amliegeplatz(2, 1, beladen);
         b.sim.entscheidungimhafen();
       },
       schlepptaufsee, bereitimhafen},
      {"leer herein fuer beladenen", 150,
       [](buehne& b) {
         b.sim.schlepperzustand = bereitaufsee;
         b.amliegeplatz(3, 1, beladen);
         b.sim.entscheidungaufsee();
       },
       leerfahrtzumhafen, bereitaufsee},
  };
  return faelle;
}

} // namespace

// Each case runs at exactly its threshold, one minute below it and well above it. With threshold
// 60 that means 60 goes, 59 is too late and 260 goes, which is why the expectation uses >=.
TEST(Vorausschau, FauleCrewsGenauAnDerSchwelle) {
  for (const entscheidungsfall& f : entscheidungen()) {
    for (int32_t rest : {f.schwelle, f.schwelle - 1, f.schwelle + 200}) {
      buehne b;
      b.sim.einstellungen.fleissig = false;
      b.restminuten(rest);
      f.aufbau(b);
      const bool gefahren = rest >= f.schwelle;
      EXPECT_EQ(b.sim.schlepperzustand, gefahren ? f.zustandwenngefahren : f.zustandwennzuspaet)
          << f.name << " mit " << rest << " Minuten";
      // zuspaet must be set exactly when the crew declines the trip and stay false when it goes.
      EXPECT_EQ(b.sim.zuspaet, !gefahren) << f.name;
      std::size_t fahrtenden = 0;
      // Arrival events are left out of the count, so only the one trip-end event that a started
      // trip schedules is counted.
      for (const auto& e : b.sim.ereignisse) fahrtenden += e.art != ankunft;
      EXPECT_EQ(fahrtenden, gefahren ? 1u : 0u) << f.name;
    }
  }
}

// With the same cases, hard-working crews ignore the remaining time: even far past the shift end
// they take the "gone" state and never set zuspaet.
TEST(Vorausschau, FleissigeCrewsSindNieZuSpaet) {
  for (const entscheidungsfall& f : entscheidungen()) {
    buehne b;
    b.sim.einstellungen.fleissig = true;
    b.restminuten(-5000); // after the end of the second shift
    f.aufbau(b);
    EXPECT_EQ(b.sim.schlepperzustand, f.zustandwenngefahren) << f.name;
    EXPECT_FALSE(b.sim.zuspaet);
  }
}

// Each trip function is called through a member pointer for tug 0. The test checks the tug's new
// state, the single trip-end event and its distance from now. It also checks whether the event
// carries the tanker and, when it does, the tanker's new state.
TEST(Fahrten, DauernEreignisseUndTankerzustand) {
  struct fall {
    void (simulationszugang::*fahrt)(int32_t);
    schleppertaetigkeit zustand;
    int32_t dauer;
    ereignisart art;
    bool mittanker;
    tankerzustand neuertankerzustand;
  };
  const fall faelle[] = {
      {&simulationszugang::tankerseehafen, schlepptzumhafen, 60, schleppendehafen, true, imschleppzumhafen},
      {&simulationszugang::tankerhafensee, schlepptaufsee, 90, schleppendesee, true, imschleppaufsee},
      {&simulationszugang::leerseehafen, leerfahrtzumhafen, 30, leerfahrtendehafen, false, angemeldet},
      {&simulationszugang::leerhafensee, leerfahrtaufsee, 30, leerfahrtendesee, false, angemeldet},
  };
  for (const fall& f : faelle) {
    // Starting at day 4 23:45, every trip here lasts at least 30 minutes, so each end event falls
    // on day 5.
    buehne b(4, 23, 45);
    tankerelement* t = b.tanker(1);
    // The load is set in every case; the empty trips must still schedule their event without a
    // tanker.
    b.sim.schlepperladung = t;
    (b.sim.*f.fahrt)(0);
    EXPECT_EQ(b.sim.schlepperzustand, f.zustand);
    ASSERT_EQ(b.sim.ereignisse.groesse(), 1u);
    const ereignislistenelement& e = *b.sim.ereignisse.erstes();
    EXPECT_EQ(e.art, f.art);
    // The trip duration is read as the event's minute count minus the current minute count.
    EXPECT_EQ(static_cast<int32_t>(e.minuten) - b.sim.jetztminuten(), f.dauer);
    EXPECT_EQ(e.zeit().tag, 5);
    EXPECT_EQ(e.tanker, f.mittanker ? t : nullptr);
    if (f.mittanker) {
      EXPECT_EQ(t->zustand, f.neuertankerzustand);
    }
  }
}

TEST(Hafenentscheidung, Stationsbilder) {
  buehne b;
  // loaded, loading, loading: the loaded one is towed out.
  tankerelement* beladener = b.amliegeplatz(1, 1, beladen);
  b.amliegeplatz(2, 2, laedt);
  b.amliegeplatz(3, 3, laedt);
  b.wartend(1);
  // With one loaded and two loading tankers, the loaded one at station 1 is taken; that clears
  // tankerfertig, and stationenbelegt stays false.
  b.sim.entscheidungimhafen();
  EXPECT_EQ(b.sim.schlepperzustand, schlepptaufsee);
  EXPECT_EQ(b.sim.schlepperladung, beladener);
  EXPECT_FALSE(b.sim.tankerfertig);
  EXPECT_FALSE(b.sim.stationenbelegt);

  // three loading tankers and a queue: the tug stays.
  buehne c;
  // Three loading tankers and two waiting leave no free station and nothing loaded, so
  // stationenbelegt is set and no trip is scheduled.
  for (int32_t n = 1; n <= 3; ++n) c.amliegeplatz(n, 1, laedt);
  c.wartend(2);
  c.sim.entscheidungimhafen();
  EXPECT_TRUE(c.sim.stationenbelegt);
  EXPECT_EQ(c.sim.schlepperzustand, bereitimhafen);
  EXPECT_TRUE(c.sim.ereignisse.leer());

  // loaded tankers at 1 and 3: station 1 first, the other found at the next scan.
  buehne d;
  tankerelement* eins = d.amliegeplatz(1, 1, beladen);
  tankerelement* drei = d.amliegeplatz(3, 1, beladen);
  // The scan takes station 1 first. Station 3's tanker stays berthed with tankerfertig still
  // false, so it is found again by scanning rather than by a flag.
  d.sim.entscheidungimhafen();
  EXPECT_EQ(d.sim.schlepperladung, eins);
  EXPECT_EQ(d.sim.station(3), drei);
  EXPECT_FALSE(d.sim.tankerfertig);
}

TEST(Hafenentscheidung, SchichtmeldungenImHafen) {
  buehne b;
  b.wartend(1);
  b.sim.schichtmeldung = schichtmeldungsart::ende;
  // A shift-end notice sends the tug off duty in the harbour, clears the notice and schedules
  // nothing, even though a tanker waits.
  b.sim.entscheidungimhafen();
  EXPECT_EQ(b.sim.schlepperzustand, dienstfrei);
  EXPECT_EQ(b.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"dienst aus"}));
  EXPECT_TRUE(b.sim.ereignisse.leer());

  buehne c;
  c.wartend(1);
  c.sim.schichtmeldung = schichtmeldungsart::wechsel;
  // A shift-change notice is cleared, and the tug then still runs out empty for the waiting
  // tanker.
  c.sim.entscheidungimhafen();
  EXPECT_EQ(c.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(c.sim.schlepperzustand, leerfahrtaufsee);
}

TEST(Seeentscheidung, Faelle) {
  // Empty queue, nothing loaded: the tug waits at sea.
  buehne b;
  b.sim.schlepperzustand = bereitaufsee;
  b.amliegeplatz(1, 1, laedt);
  // One station loading, none loaded and an empty queue give the tug no job, so it stays at sea
  // with no event.
  b.sim.entscheidungaufsee();
  EXPECT_EQ(b.sim.schlepperzustand, bereitaufsee);
  EXPECT_TRUE(b.sim.ereignisse.leer());

  // Lazy crews with a pending notice run in empty, whatever waits.
  for (schichtmeldungsart meldung : {schichtmeldungsart::wechsel, schichtmeldungsart::ende}) {
    buehne c;
    c.sim.einstellungen.fleissig = false;
    c.restminuten(1000);
    c.sim.schlepperzustand = bereitaufsee;
    c.sim.schichtmeldung = meldung;
    c.wartend(1);
    // With 1000 minutes left, the notice wins over the waiting tanker. The notice stays pending
    // for the harbour to handle, and the tanker stays queued.
    c.sim.entscheidungaufsee();
    EXPECT_EQ(c.sim.schlepperzustand, leerfahrtzumhafen);
    EXPECT_EQ(c.sim.schichtmeldung, meldung);
    EXPECT_EQ(c.sim.warteschlange.size(), 1u);
  }

  // Hard-working crews with a notice tow the next tanker in.
  buehne d;
  d.sim.schlepperzustand = bereitaufsee;
  d.sim.schichtmeldung = schichtmeldungsart::ende;
  // wartend returns the queued tanker, so the tow can be checked against it.
  tankerelement* t = d.wartend(3);
  d.sim.entscheidungaufsee();
  EXPECT_EQ(d.sim.schlepperzustand, schlepptzumhafen);
  EXPECT_EQ(d.sim.schlepperladung, t);

  // A queue keeps a too-late lazy tug at sea although a loaded tanker waits.
  buehne e;
  e.sim.einstellungen.fleissig = false;
  // 59 minutes is one below the 60 needed to tow a tanker in, so a lazy tug with a queue at sea
  // does nothing and leaves tankerfertig unset.
  e.restminuten(59);
  e.sim.schlepperzustand = bereitaufsee;
  e.amliegeplatz(1, 1, beladen);
  e.wartend(1);
  e.sim.entscheidungaufsee();
  EXPECT_EQ(e.sim.schlepperzustand, bereitaufsee);
  EXPECT_FALSE(e.sim.tankerfertig);
}
