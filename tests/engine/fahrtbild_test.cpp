// The picture's trip steps, which the window and the page both draw from:
// towing moves every second (to the harbour) or third (to the sea) minute,
// an empty trip every minute, the towed tanker with the tug, an empty
// trip without it, and anything but a trip ends the steps.
#include <gtest/gtest.h>

#include <vector>

#include "fahrtbild.h"
#include "simulation.h"

using namespace vellmark;
using enum schleppertaetigkeit;

TEST(Fahrtbild, SchritteJeFahrt) {
  constexpr int see = fahrtbild::seeposition;
  constexpr int hafen = fahrtbild::hafenposition;
  struct fall {
    schlepperort start;
    bool mittanker;
    schleppertaetigkeit taetigkeit;
    std::vector<int> schlepper; // tops after minute 1, 2, 3, 4
    std::vector<int> tanker;
  };
  const fall faelle[] = {
      {schlepperort::see, true, schlepptzumhafen, {see, see + 5, see + 5, see + 10}, {see, see + 5, see + 5, see + 10}},
      {schlepperort::hafen,
       true,
       schlepptaufsee,
       {hafen, hafen, hafen - 5, hafen - 5},
       {hafen, hafen, hafen - 5, hafen - 5}},
      {schlepperort::see, false, leerfahrtzumhafen, {see + 5, see + 10, see + 15, see + 20}, {see, see, see, see}},
      {schlepperort::hafen,
       false,
       leerfahrtaufsee,
       {hafen - 5, hafen - 10, hafen - 15, hafen - 20},
       {hafen, hafen, hafen, hafen}},
  };
  for (const fall& f : faelle) {
    fahrtbild b;
    b.laufbeginn();
    b.ort(f.start);
    b.ladung(f.mittanker);
    for (std::size_t minute = 0; minute < f.schlepper.size(); ++minute) {
      b.animieren(f.taetigkeit);
      EXPECT_EQ(b.schleppertop(), f.schlepper[minute]) << static_cast<int>(f.taetigkeit) << " minute " << minute + 1;
      EXPECT_EQ(b.tankertop(), f.tanker[minute]) << static_cast<int>(f.taetigkeit) << " minute " << minute + 1;
    }
    EXPECT_EQ(b.fahrtschritt(), 5);
    b.animieren(bereitimhafen);
    EXPECT_EQ(b.fahrtschritt(), 0) << "waiting ends the trip's steps";
    b.ort(schlepperort::hafen);
    EXPECT_EQ(b.schleppertop(), hafen);
    EXPECT_EQ(b.tankertop(), hafen) << "arriving puts both where the tug is";
  }
}
