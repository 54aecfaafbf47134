// The experiment window's sentences on hand-set results: the goal measure
// in use is the one named, and the decisions come as lines of their kind.
#include <gtest/gtest.h>

#include <string>

#include "urteil.h"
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

TEST(Versuchstexte, ErgebnissatzBeginntMitDemUrteilNachDerZielgroesse) {
  // The fixture's mean waiting times: FIFO 2:00 h, P321 2:23 h. Other goals
  // are set so that the other point is the better one.
  struct fall {
    const char* ziel;
    const char* bester;
  };
  const fall faelle[] = {{"mwzall", "FIFO_fleissig"}, {"maxwzall", "P321_fleissig"}, {"mwsall", "P321_fleissig"}};
  for (const fall& f : faelle) {
    vergleichsergebnis e = test::kleinervergleich();
    e.ziel = *zielgroesselesen(f.ziel);
    const int32_t maxwz[2][3] = {{300, 400, 500}, {90, 100, 110}};
    setzen(e, kennzahl::maxwz, maxwz);
    const int32_t mws[2][3] = {{1, 2, 3}, {0, 1, 2}};
    setzen(e, kennzahl::mws, mws);
    const urteil u = urteilen(e);
    const std::string satz = ergebnissatz(e);
    EXPECT_EQ(e.name(u.bester), f.bester) << f.ziel;
    EXPECT_EQ(satz.rfind(u.satz + "\n", 0), 0u) << satz;
    EXPECT_TRUE(satz.ends_with("\nVerfahren: " + u.verfahren)) << satz;
    EXPECT_NE(u.satz.find(e.ziel.titel()), std::string::npos) << "what certain rests on names the goal\n" << u.satz;
  }
}

TEST(Versuchstexte, ErgebnissatzNimmtDieEntscheidungenOhneListeUndLaufzahl) {
  const vergleichsergebnis e = test::entschiedenervergleich();
  const std::string satz = ergebnissatz(e);
  const std::size_t verfahren = satz.find("\nVerfahren: ");
  ASSERT_NE(verfahren, std::string::npos) << satz;
  // The verdict first; the procedure's name only in the last line.
  EXPECT_EQ(satz.rfind(urteilen(e).satz, 0), 0u) << satz;
  EXPECT_NE(satz.find("\nGenauigkeit 10,0 %"), std::string::npos) << satz;
  EXPECT_LT(verfahren, satz.find("Kim-Nelson")) << satz;
  EXPECT_EQ(satz.find("\n\n"), std::string::npos) << satz;
  for (const char* nicht : {"Nicht um", "keiner", "Ausgeschieden", "nach 3 Läufen: P321", "Läufe insgesamt"}) {
    EXPECT_EQ(satz.find(nicht), std::string::npos) << nicht << "\n" << satz;
  }

  // A growing queue is said once, by the verdict.
  vergleichsergebnis wachsend = test::kleinervergleich();
  wachsend.waechst = {false, true};
  const std::string zweiter = ergebnissatz(wachsend);
  EXPECT_NE(zweiter.find("P321_fleissig kommt mit dem Verkehr nicht nach"), std::string::npos) << zweiter;
  EXPECT_EQ(zweiter.find("Hinweis:"), std::string::npos) << zweiter;
}
