// A harbour with two tugs: which tug takes which job, and that the two never
// serve the same tanker or fill the same station. Tugs are counted from 0
// here, as inside the engine: 0 is tug 1, 1 is tug 2.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ausgabetexte.h"
#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

namespace {

// Both tugs in the harbour, idle, on duty.
struct zweibuehne : buehne {
  // Tug 1 keeps buehne's starting state. Tug 2 is switched on and set idle in the harbour.
  zweibuehne() {
    sim.schlepperzahl = 2;
    sim.schlepperzwei.zustand = bereitimhafen;
  }
  // Tug 2's state, named by the test scenes.
  auto& zwei() { return sim.schlepperzwei; }
};

// One rule case: its text, a scene that stages the situation and fires an event or decision, and
// both tugs' expected states.
struct regelfall {
  const char* regel;
  std::function<void(zweibuehne&)> ablauf; // stage, then the event or decision
  schleppertaetigkeit eins, zwei;          // the tugs' states afterwards
};

// The cases are built once in a function-local static and walked in order by the test.
const std::vector<regelfall>& regeln() {
  static const std::vector<regelfall> faelle = {
      {"eine Ankunft holt nur ein Schlepper ab", [](zweibuehne& b) { b.sim.ankunftbehandeln(b.tanker(1)); },
       leerfahrtaufsee, bereitimhafen},
      {"zwei Wartende und zwei freie Stationen: beide fahren hinaus",
       [](zweibuehne& b) {
         b.amliegeplatz(1, 1, laedt);
         b.wartend(2);
         // The arrival plus one waiting tanker makes two, and with two stations still free, both
         // tugs leave.
         b.sim.ankunftbehandeln(b.tanker(1));
       },
       leerfahrtaufsee, leerfahrtaufsee},
      {"zwei Wartende, aber nur eine freie Station: nur Schlepper 1",
       [](zweibuehne& b) {
         b.amliegeplatz(1, 1, laedt);
         b.amliegeplatz(2, 1, laedt);
         b.wartend(2);
         // Two stations are taken by loading tankers, so only one can take a tanker and only tug 1
         // runs out.
         b.sim.ankunftbehandeln(b.tanker(1));
       },
       leerfahrtaufsee, bereitimhafen},
      {"beide auf See: Schlepper 1 schleppt den Ankommenden herein",
       [](zweibuehne& b) {
         b.sim.schlepperzustand = bereitaufsee;
         b.zwei().zustand = bereitaufsee;
         // With both tugs at sea, the first tug takes the arriving tanker and the second stays
         // where it is.
         b.sim.ankunftbehandeln(b.tanker(3));
       },
       schlepptzumhafen, bereitaufsee},
      {"die letzte freie Station hat der andere schon: auf See bleiben",
       [](zweibuehne& b) {
         b.amliegeplatz(1, 1, laedt);
         b.amliegeplatz(2, 1, laedt);
         b.sim.schlepperladung = b.tanker(1);
         // Tug 1 starts towing a tanker in, which claims the last free station before tug 2
         // decides.
         b.sim.tankerseehafen(0);
         b.zwei().zustand = bereitaufsee;
         b.wartend(2);
         // Index 1 is tug 2. With no station left for a waiting tanker, it stays at sea.
         b.sim.entscheidungaufsee(1);
       },
       schlepptzumhafen, bereitaufsee},
      {"die letzte freie Station hat der andere schon, ein Beladener wartet: leer herein",
       [](zweibuehne& b) {
         b.amliegeplatz(1, 1, beladen);
         b.amliegeplatz(2, 1, laedt);
         b.sim.schlepperladung = b.tanker(1);
         b.sim.tankerseehafen(0);
         b.zwei().zustand = bereitaufsee;
         // This time station 1 holds a loaded tanker, so tug 2 runs in empty to fetch it.
         b.wartend(2);
         b.sim.entscheidungaufsee(1);
       },
       schlepptzumhafen, leerfahrtzumhafen},
      {"zwei Beladene: jeder Schlepper schleppt einen hinaus",
       [](zweibuehne& b) {
         b.amliegeplatz(1, 1, beladen);
         tankerelement* t = b.amliegeplatz(3, 2, laedt);
         // Loading ends at station 3 while station 1 is already loaded, so each tug tows one of
         // them out.
         b.sim.beladeendebehandeln(t, 3);
       },
       schlepptaufsee, schlepptaufsee},
      {"ein Beladener: nur Schlepper 1 schleppt",
       [](zweibuehne& b) {
         tankerelement* t = b.amliegeplatz(2, 2, laedt);
         // A single loaded tanker is taken by tug 1 alone, and tug 2 stays idle.
         b.sim.beladeendebehandeln(t, 2);
       },
       schlepptaufsee, bereitimhafen},
      {"den Beladenen, für den er hereinkam, hat der andere: er holt einen Wartenden",
       [](zweibuehne& b) {
         b.zwei().tankerfertig = true;
         b.wartend(1);
         // Tug 1 is already towing the loaded tanker out, so tug 2, brought in by its tankerfertig
         // flag, runs out empty for the waiting one.
         b.sim.schlepperzustand = schlepptaufsee;
         b.sim.entscheidungimhafen(1);
       },
       schlepptaufsee, leerfahrtaufsee},
      {"Ende der zweiten Schicht: wer im Hafen ist, geht; wer fährt, bekommt die Meldung",
       [](zweibuehne& b) {
         // Tug 2 is sent out before the shift ends, so it is on a trip when the end arrives.
         b.sim.leerhafensee(1);
         // Tug 1 is idle in the harbour and goes off duty; tug 2 only gets the notice, which stays
         // pending on that tug.
         b.sim.schichtendebehandeln();
         EXPECT_EQ(b.zwei().schichtmeldung, schichtmeldungsart::ende);
         EXPECT_EQ(b.sim.schichtmeldung, schichtmeldungsart::keine);
       },
       dienstfrei, leerfahrtaufsee},
      {"Schichtbeginn: beide kommen in Dienst und entscheiden nacheinander",
       [](zweibuehne& b) {
         b.sim.schlepperzustand = dienstfrei;
         b.zwei().zustand = dienstfrei;
         b.wartend(1);
         // Both come on duty and decide in order: tug 1 goes for the one waiting tanker, leaving
         // nothing for tug 2.
         b.sim.schichtbeginnbehandeln();
       },
       leerfahrtaufsee, bereitimhafen},
  };
  return faelle;
}

} // namespace

TEST(Zweischlepper, Regeln) {
  for (const regelfall& f : regeln()) {
    zweibuehne b;
    f.ablauf(b);
    EXPECT_EQ(b.sim.schlepperzustand, f.eins) << f.regel;
    EXPECT_EQ(b.zwei().zustand, f.zwei) << f.regel;
    // Two tugs that tow never tow the same tanker.
    const bool schlepptbeide = b.sim.schlepperzustand <= schlepptaufsee && b.zwei().zustand <= schlepptaufsee;
    if (schlepptbeide) {
      // Two tugs that are both towing must carry different tankers.
      EXPECT_NE(b.sim.schlepperladung, b.zwei().ladung) << f.regel;
    }
  }
}

// A trip's end names its tug in a harbour with two, is shown with it and
// moves only that tug; with one tug the event is as it always was.
TEST(Zweischlepper, FahrtendeGehoertSeinemSchlepper) {
  zweibuehne b;
  // A trip of tug index 1 stores tug number 2 in its event, and the event text names that tug.
  b.sim.leerhafensee(1);
  ASSERT_EQ(b.sim.ereignisse.groesse(), 1u);
  const ereignislistenelement& e = *b.sim.ereignisse.erstes();
  EXPECT_EQ(e.schlepper, 2);
  EXPECT_EQ(ereignistext(e), "Tag 1 10:30 Ende der Leerfahrt auf See (Schlepper 2)");
  // The clock is set to the event's minute so that ereignisauswerten handles it.
  b.sim.zeit = uhr{1, 10, 30};
  b.sim.ereignisauswerten();
  // Only tug 2 moves. Tug 1 stays idle in the harbour, and the display gets the place change
  // before the trip end.
  EXPECT_EQ(b.zwei().zustand, bereitaufsee);
  EXPECT_EQ(b.sim.schlepperzustand, bereitimhafen);
  EXPECT_EQ(b.bild.aufrufe, (std::vector<std::string>{"schlepper 2: ort see", "schlepper 2: fahrtbeenden"}));

  buehne eins;
  // With one tug the event carries 0, and its text has no tug suffix.
  eins.sim.leerhafensee(0);
  EXPECT_EQ(eins.sim.ereignisse.erstes()->schlepper, 0);
  EXPECT_EQ(ereignistext(*eins.sim.ereignisse.erstes()), "Tag 1 10:30 Ende der Leerfahrt auf See");
}

// Stations or tugs outside their limits are refused with the field's name
// and range; the settings stay as they were.
TEST(Zweischlepper, HafengroessenAusserhalbWerdenAbgelehnt) {
  struct fall {
    int32_t stationen, schlepper;
    const char* meldung;
  };
  // Stations must lie between 2 and 5 and tugs between 1 and 2; each case is one step past an
  // edge.
  const fall faelle[] = {
      {1, 1, "Die Zahl der Beladestationen muss zwischen 2 und 5 liegen (eingegeben: 1)"},
      {6, 1, "Die Zahl der Beladestationen muss zwischen 2 und 5 liegen (eingegeben: 6)"},
      {3, 0, "Die Zahl der Schlepper muss zwischen 1 und 2 liegen (eingegeben: 0)"},
      {3, 3, "Die Zahl der Schlepper muss zwischen 1 und 2 liegen (eingegeben: 3)"},
  };
  for (const fall& f : faelle) {
    simulation sim;
    laufeinstellungen e;
    e.stationen = f.stationen;
    e.schlepper = f.schlepper;
    try {
      sim.einstellungensetzen(e);
      // Reaching this line means no fehler was thrown, so the case fails with the message it
      // expected.
      ADD_FAILURE() << f.meldung;
    } catch (const fehler& x) {
      EXPECT_STREQ(x.what(), f.meldung);
    }
    // A refused setting leaves the defaults untouched.
    EXPECT_EQ(sim.einstellungen(), laufeinstellungen{});
  }
  simulation sim;
  laufeinstellungen e;
  e.stationen = 5;
  e.schlepper = 2;
  // The upper edges, 5 stations and 2 tugs, are accepted.
  sim.einstellungensetzen(e);
  EXPECT_EQ(sim.einstellungen().stationen, 5);
}
