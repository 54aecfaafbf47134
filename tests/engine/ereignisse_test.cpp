// What the harbour's events do, the shift notices, and the two mended cases:
// no run out to a full harbour, no tug stranded by a shift begin.
#include <gtest/gtest.h>

#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

TEST(Ankunft, VorSchichtbeginnNurEingereiht) {
  buehne b;
  b.sim.schlepperzustand = dienstfrei;
  tankerelement* t = b.tanker(2);
  b.sim.ankunftbehandeln(t);
  EXPECT_EQ(t->zustand, wartetaufsee);
  EXPECT_EQ(b.sim.warteschlange.inreihenfolge(), (std::vector<tankerelement*>{t}));
  EXPECT_EQ(b.sim.stat.arrived[2], 1);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"warteschlange 2 1"}));
  EXPECT_EQ(b.arten(), (std::vector<ereignisart>{ankunft})); // the next tanker only
  EXPECT_EQ(b.sim.ereignisse.erstes()->tanker->nummer, t->nummer + 1);
}

TEST(Ankunft, SchlepperAufSeeNimmtNachStrategie) {
  buehne b;
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.einstellungen.strategie = prioritaet321;
  tankerelement* t = b.tanker(3);
  b.sim.ankunftbehandeln(t);
  EXPECT_EQ(b.sim.schlepperladung, t);
  EXPECT_EQ(b.sim.schlepperzustand, schlepptzumhafen);
  EXPECT_EQ(b.sim.stat.wsproben[3], 2); // samples 1 then 0
  EXPECT_EQ(b.sim.stat.wssumme[3], 1);
  EXPECT_EQ(b.sim.stat.wartesumme.all, 0);
}

TEST(Ankunft, VolleStationenNurEingereiht) {
  buehne b;
  for (int32_t n = 1; n <= 3; ++n) b.amliegeplatz(n, 1, laedt);
  b.sim.stationenbelegt = true;
  b.sim.ankunftbehandeln(b.tanker(1));
  EXPECT_EQ(b.sim.schlepperzustand, bereitimhafen);
  EXPECT_EQ(b.sim.warteschlange.size(), 1u);
}

// A loaded tanker that lazy crews could not tow out leaves stationenbelegt
// false; with the two other stations busy an arrival must not send the tug
// out to fetch a tanker for which no station is free.
TEST(Ankunft, KeineLeerfahrtWennKeineStationFrei) {
  buehne b;
  b.sim.einstellungen.fleissig = false;
  b.restminuten(100); // enough for 90, too few for 120
  b.amliegeplatz(1, 1, beladen);
  b.amliegeplatz(2, 2, laedt);
  b.amliegeplatz(3, 3, laedt);
  b.sim.entscheidungimhafen();
  ASSERT_FALSE(b.sim.stationenbelegt);
  ASSERT_EQ(b.sim.schlepperzustand, bereitimhafen);
  b.sim.ankunftbehandeln(b.tanker(2));
  EXPECT_EQ(b.sim.schlepperzustand, bereitimhafen);
  EXPECT_EQ(b.arten(), (std::vector<ereignisart>{ankunft}));
}

TEST(Schichtbeginn, DienstfreierSchlepperKommtInDienst) {
  buehne b(2, 6, 0);
  b.sim.schlepperzustand = dienstfrei;
  b.sim.einstellungen.fleissig = false;
  b.sim.schichtmeldung = schichtmeldungsart::ende;
  b.wartend(1);
  b.sim.schichtbeginnbehandeln();
  EXPECT_EQ(b.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(b.sim.schlepperzustand, leerfahrtaufsee); // and decided at once
  EXPECT_EQ(b.bild.aufrufe.front(), "dienst an");
  EXPECT_EQ(b.sim.schichtendeminuten, minutenzahl(2, 14, 0));
  // Lazy crews: warning at 450 and change at 480 minutes.
  std::vector<zeitpunkt> zeiten;
  for (const auto& e : b.sim.ereignisse) zeiten.push_back(e.zeit());
  EXPECT_EQ(b.arten(), (std::vector<ereignisart>{leerfahrtendesee, schichtwarnung, schichtwechsel}));
  EXPECT_EQ(zeiten, (std::vector<zeitpunkt>{{2, 6, 30}, {2, 13, 30}, {2, 14, 0}}));
}

TEST(Schichtbeginn, ArbeitenderSchlepperFaehrtWeiter) {
  // A tow under way when the shift begins goes on and berths its tanker.
  buehne b(2, 6, 0);
  tankerelement* t = b.tanker(1);
  b.sim.schlepperladung = t;
  b.sim.tankerseehafen();
  b.sim.schichtbeginnbehandeln();
  EXPECT_EQ(b.sim.schlepperzustand, schlepptzumhafen);
  EXPECT_EQ(b.bild.aufrufe.front(), "dienst an");
  EXPECT_EQ(b.arten(), (std::vector<ereignisart>{schleppendehafen, schichtwechsel}));
  b.sim.zeit.stellen({b.sim.zeit.simtag(), 7, b.sim.zeit.simminute()});
  b.sim.schleppendehafenbehandeln();
  EXPECT_EQ(b.sim.station(1), t);
  EXPECT_EQ(t->zustand, laedt);

  // Idle at sea at the shift begin: it decides at sea.
  buehne c(2, 6, 0);
  c.sim.schlepperzustand = bereitaufsee;
  tankerelement* w = c.wartend(2);
  c.sim.schichtbeginnbehandeln();
  EXPECT_EQ(c.sim.schlepperzustand, schlepptzumhafen);
  EXPECT_EQ(c.sim.schlepperladung, w);
}

TEST(Schichtwechsel, JeNachOrtDesSchleppers) {
  // Idle at sea: runs in empty at once, notice cleared.
  buehne b(1, 14, 0);
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.schichtwechselbehandeln();
  EXPECT_EQ(b.sim.schlepperzustand, leerfahrtzumhafen);
  EXPECT_EQ(b.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(b.sim.schichtendeminuten, minutenzahl(1, 22, 0));

  // On a trip: the notice waits and is cleared in the harbour.
  buehne c(1, 14, 0);
  c.sim.schlepperladung = c.tanker(1);
  c.sim.tankerseehafen();
  c.sim.schichtwechselbehandeln();
  EXPECT_EQ(c.sim.schichtmeldung, schichtmeldungsart::wechsel);
  c.sim.zeit.stellen({c.sim.zeit.simtag(), 15, c.sim.zeit.simminute()});
  c.sim.schleppendehafenbehandeln();
  EXPECT_EQ(c.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(c.sim.schlepperzustand, bereitimhafen);

  // Idle in the harbour: decides.
  buehne d(1, 14, 0);
  d.wartend(1);
  d.sim.schichtwechselbehandeln();
  EXPECT_EQ(d.sim.schlepperzustand, leerfahrtaufsee);
  EXPECT_EQ(d.sim.schichtmeldung, schichtmeldungsart::keine);
}

TEST(Schichtende, JeNachOrtDesSchleppers) {
  buehne b(1, 22, 0);
  b.sim.schichtendebehandeln();
  EXPECT_EQ(b.sim.schlepperzustand, dienstfrei);
  EXPECT_EQ(b.sim.schichtmeldung, schichtmeldungsart::keine);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"dienst aus"}));
  EXPECT_TRUE(b.sim.ereignisse.leer()); // no further shift event

  // Idle at sea: runs in with notice 2 and goes off duty on arrival.
  buehne c(1, 22, 0);
  c.sim.schlepperzustand = bereitaufsee;
  c.sim.schichtendebehandeln();
  EXPECT_EQ(c.sim.schlepperzustand, leerfahrtzumhafen);
  EXPECT_EQ(c.sim.schichtmeldung, schichtmeldungsart::ende);
  c.sim.zeit.stellen({c.sim.zeit.simtag(), c.sim.zeit.simstunde(), 30});
  c.sim.leerfahrtendehafenbehandeln();
  EXPECT_EQ(c.sim.schlepperzustand, dienstfrei);
}

TEST(Schichtwarnung, NurAufSeeWirkt) {
  for (schleppertaetigkeit zustand : {bereitaufsee, bereitimhafen, schlepptzumhafen}) {
    buehne b(1, 13, 30);
    b.sim.schlepperzustand = zustand;
    b.sim.schichtwarnungbehandeln();
    EXPECT_EQ(b.sim.schlepperzustand, zustand == bereitaufsee ? leerfahrtzumhafen : zustand);
  }
}

TEST(Fahrtende, FalscherZustandBeendetNurDieAnimation) {
  buehne b;
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.schleppendehafenbehandeln();
  b.sim.schleppendeseebehandeln();
  b.sim.leerfahrtendehafenbehandeln();
  b.sim.leerfahrtendeseebehandeln();
  EXPECT_EQ(b.sim.schlepperzustand, bereitaufsee);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>(4, "fahrtbeenden")));
}

TEST(Fahrtende, HereinschleppenLegtAnUndPlantBeladeende) {
  buehne b(1, 10, 0);
  tankerelement* t = b.tanker(1);
  b.sim.schlepperladung = t;
  b.sim.schlepperzustand = schlepptzumhafen;
  b.amliegeplatz(1, 2, laedt);
  b.sim.vorgaben.ausgaben = {ausgabefuer(50, 100), ausgabefuer(40, 120)}; // 1000 minutes
  b.sim.schleppendehafenbehandeln();
  EXPECT_EQ(b.sim.station(2), t);
  ASSERT_EQ(b.sim.ereignisse.groesse(), 1u);
  const ereignislistenelement& e = *b.sim.ereignisse.erstes();
  EXPECT_EQ(e.art, beladeende);
  EXPECT_EQ(e.station, 2);
  EXPECT_EQ(e.tanker, t);
  EXPECT_EQ(e.zeit(), (zeitpunkt{2, 2, 40})); // 10:00 + 1000 minutes
  EXPECT_EQ(b.bild.aufrufe.back(), "fahrtbeenden");
}

TEST(Beladeende, MarkiertUndEntscheidet) {
  // Tug idle in the harbour: towed out at once.
  buehne b;
  tankerelement* t = b.amliegeplatz(2, 1, laedt);
  b.sim.beladeendebehandeln(t, 2);
  EXPECT_EQ(b.bild.aufrufe.front(), "fertig 2");
  EXPECT_EQ(b.sim.schlepperzustand, schlepptaufsee);
  EXPECT_EQ(b.sim.schlepperladung, t);

  // Idle at sea with an empty queue: runs in (lazy: only with 150 minutes).
  for (int32_t rest : {150, 149}) {
    buehne c;
    c.sim.einstellungen.fleissig = false;
    c.restminuten(rest);
    c.sim.schlepperzustand = bereitaufsee;
    tankerelement* u = c.amliegeplatz(1, 1, laedt);
    c.sim.beladeendebehandeln(u, 1);
    EXPECT_EQ(u->zustand, beladen);
    EXPECT_EQ(c.sim.schlepperzustand, rest == 150 ? leerfahrtzumhafen : bereitaufsee);
  }

  // On a trip: only marked.
  buehne d;
  d.sim.schlepperzustand = leerfahrtaufsee;
  tankerelement* v = d.amliegeplatz(1, 1, laedt);
  d.sim.beladeendebehandeln(v, 1);
  EXPECT_EQ(v->zustand, beladen);
  EXPECT_EQ(d.sim.schlepperzustand, leerfahrtaufsee);
}
