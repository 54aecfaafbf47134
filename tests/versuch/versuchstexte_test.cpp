// The experiment window's sentences on hand-set results: the goal measure
// in use is the one named, and the decisions come as lines of their kind.
#include <gtest/gtest.h>

#include <string>

#include "vergleichsfixture.h"
#include "versuchstexte.h"
#include "zielgroesse.h"

using namespace vellmark;

namespace {

void setzen(vergleichsergebnis& e, kennzahl art, const int32_t (&werte)[2][3]) {
  for (std::size_t k = 0; k < 2; ++k) {
    for (std::size_t r = 0; r < 3; ++r) e.ergebnisse[k][r].werte[tafelstelle(art, 0)] = werte[k][r];
  }
}

} // namespace

TEST(Versuchstexte, ErgebnissatzNenntDieZielgroesse) {
  // The fixture's mean waiting times: FIFO 2:00 h, P321 2:23 h. Other goals
  // are set so that the other point is the better one.
  struct fall {
    const char* ziel;
    std::string satz;
  };
  const fall faelle[] = {
      {"mwzall", "Das kleinste Mittel von „Mittlere Wartezeit (See), alle Tankertypen“ hat FIFO_fleissig (2:00 h)."},
      {"maxwzall", "Das kleinste Mittel von „Maximale Wartezeit (See), alle Tankertypen“ hat P321_fleissig (1:40 h)."},
      {"mwsall", "Das kleinste Mittel von „Mittlere Warteschlange (See), alle Tankertypen“ hat P321_fleissig (1,0)."},
  };
  for (const fall& f : faelle) {
    vergleichsergebnis e = test::kleinervergleich();
    e.ziel = *zielgroesselesen(f.ziel);
    const int32_t maxwz[2][3] = {{300, 400, 500}, {90, 100, 110}};
    setzen(e, kennzahl::maxwz, maxwz);
    const int32_t mws[2][3] = {{1, 2, 3}, {0, 1, 2}};
    setzen(e, kennzahl::mws, mws);
    EXPECT_EQ(zielsatz(e), f.satz);
    EXPECT_EQ(ergebnissatz(e), f.satz + " Ob der Abstand zu den anderen echt ist, zeigen die gepaarten Differenzen.");
  }
}

TEST(Versuchstexte, ErgebnissatzNimmtDieEntscheidungenOhneListeUndLaufzahl) {
  const vergleichsergebnis e = test::entschiedenervergleich();
  const std::string satz = ergebnissatz(e);
  // With a selection its own lines speak, in one paragraph.
  EXPECT_EQ(satz.rfind("Genauigkeit 10,0 %", 0), 0u) << satz;
  EXPECT_NE(satz.find("\nGewählt nach „Mittlere Wartezeit (See), alle Tankertypen“"), std::string::npos) << satz;
  EXPECT_NE(satz.find("\nNicht um 30 Minuten von ihm zu unterscheiden: keiner."), std::string::npos) << satz;
  EXPECT_EQ(satz.find("\n\n"), std::string::npos) << satz;
  for (const char* nicht : {"Das kleinste Mittel", "Ausgeschieden", "nach 3 Läufen: P321", "Läufe insgesamt"}) {
    EXPECT_EQ(satz.find(nicht), std::string::npos) << nicht << "\n" << satz;
  }

  // Precision alone, nothing eliminated: the run count stays in the table too.
  vergleichsergebnis genau = test::entschiedenervergleich();
  genau.auswahl.reset();
  const std::string zweiter = ergebnissatz(genau);
  EXPECT_EQ(zweiter.rfind("Das kleinste Mittel von „Mittlere Wartezeit (See), alle Tankertypen“ hat FIFO_fleissig", 0),
            0u)
      << zweiter;
  EXPECT_NE(zweiter.find("\nGenauigkeit 10,0 %"), std::string::npos) << zweiter;
  EXPECT_EQ(zweiter.find("Läufe insgesamt"), std::string::npos) << zweiter;
}
