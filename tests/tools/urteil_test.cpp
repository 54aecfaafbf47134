// The verdict on small hand-set results: whom it names best, what it calls
// certain and what it cannot tell apart, a selection's group, and points
// whose queue grows; its prose never names an option or a procedure.
#include "urteil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vergleichsfixture.h"

using namespace vellmark;

namespace {

// Configurations FIFO, P123 and P321 (hard-working, one shift begin), as
// many as rows in wartezeiten, each row the mean waiting times of its runs
// in minutes.
vergleichsergebnis mitwartezeiten(const std::vector<std::vector<int32_t>>& wartezeiten) {
  vergleichsergebnis e = test::kleinervergleich();
  const strategieart arten[] = {strategieart::fifo, strategieart::prioritaet123, strategieart::prioritaet321};
  const std::size_t n = wartezeiten.size();
  e.punkte.resize(n, e.punkte[0]);
  for (std::size_t k = 0; k < n; ++k) e.punkte[k].konf = {arten[k], true};
  e.konfigurationszahl = n;
  e.laeufe = static_cast<int32_t>(wartezeiten[0].size());
  e.ergebnisse.assign(n, {});
  for (std::size_t k = 0; k < n; ++k) {
    for (int32_t w : wartezeiten[k]) {
      laufergebnis l;
      l.werte[tafelstelle(kennzahl::mwz, 0)] = w;
      e.ergebnisse[k].push_back(l);
    }
  }
  e.gekappt.assign(n, false);
  e.einschwingtage.assign(n, 0);
  e.einschwinggrenze.assign(n, false);
  e.waechst.assign(n, false);
  return e;
}

std::vector<urteilsstufe> stufen(const urteil& u) {
  std::vector<urteilsstufe> s;
  for (const punktvergleich& v : u.vergleiche) s.push_back(v.stufe);
  return s;
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

void ohnefachnamen(const urteil& u) {
  for (const char* name : {"--", "Kim", "Nelson", "MSER", "Student", "bester "}) {
    EXPECT_FALSE(enthaelt(u.satz, name)) << name << "\n" << u.satz;
  }
}

} // namespace

TEST(Urteil, NenntDenBestenUndWasSicherIst) {
  using enum urteilsstufe;
  struct fall {
    const char* wie;
    std::vector<std::vector<int32_t>> wartezeiten;
    std::size_t bester;
    std::vector<urteilsstufe> stufen; // of the others, in plan order
    std::string satzbeginn;
  };
  const std::vector<fall> faelle = {
      {"P123 clearly best",
       {{300, 320, 340, 360}, {100, 110, 121, 130}, {400, 410, 420, 430}},
       1,
       {sicherschlechter, sicherschlechter},
       "P123_fleissig ist sicher besser als jede andere Konfiguration (Mittel 1:55 h)."},
      {"two that the runs cannot tell apart: the differences change sign",
       {{100, 200, 300, 400}, {110, 190, 320, 390}},
       0,
       {ununterscheidbar},
       // Differences 10, -10, 20, -10: mean 2.5 min, t interval from -21.4
       // (widened only above, towards the long tail).
       "FIFO_fleissig und P123_fleissig lassen sich nicht unterscheiden (+0:02 h [-0:21; +"},
      {"one certainly worse, one close",
       {{100, 200, 300, 400}, {110, 190, 320, 390}, {900, 1000, 1100, 1200}},
       0,
       {ununterscheidbar, sicherschlechter},
       "FIFO_fleissig hat das kleinste Mittel (4:10 h) und ist sicher besser als P321_fleissig; nicht von "
       "FIFO_fleissig zu unterscheiden ist P123_fleissig (+0:02 h [-0:21; +"},
  };
  for (const fall& f : faelle) {
    const vergleichsergebnis e = mitwartezeiten(f.wartezeiten);
    const urteil u = urteilen(e);
    EXPECT_EQ(u.bester, f.bester) << f.wie;
    EXPECT_EQ(stufen(u), f.stufen) << f.wie;
    EXPECT_EQ(u.satz.rfind(f.satzbeginn, 0), 0u) << f.wie << "\n" << u.satz;
    EXPECT_TRUE(enthaelt(u.satz, "(4 Läufe)")) << f.wie << "\n" << u.satz;
    EXPECT_FALSE(u.garantie);
    EXPECT_TRUE(enthaelt(u.verfahren, "--laeufe 4")) << u.verfahren;
    ohnefachnamen(u);
    for (const punktvergleich& v : u.vergleiche) {
      // Paired: the point minus the best, not the other way round.
      EXPECT_GT(v.differenz.mittel, 0.0) << f.wie;
      EXPECT_EQ(v.gemeinsam, 4);
    }
  }
}

TEST(Urteil, AuswahlMitGruppeNenntDieGruppe) {
  vergleichsergebnis e = mitwartezeiten({{100, 200, 300, 400}, {900, 1000, 1100, 1200}, {110, 190, 320, 390}});
  e.laeufe.reset();
  e.hoechstens = 4;
  auswahlergebnis a;
  a.abstand = 30.0;
  a.abgeschlossen = true;
  a.gewaehlt = 0;
  a.gruppe = {0, 2};
  a.ausgeschiedenbei = {0, 2, 0};
  e.auswahl = a;
  const urteil u = urteilen(e);
  EXPECT_EQ(u.gruppe, (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(u.garantie);
  EXPECT_EQ(u.satz.rfind("Am Ende blieben FIFO_fleissig und P321_fleissig: mit mindestens 95 % Wahrscheinlichkeit ist "
                         "jeder dieser Punkte höchstens 30 Minuten schlechter als der beste",
                         0),
            0u)
      << u.satz;
  EXPECT_TRUE(enthaelt(u.satz, "FIFO_fleissig ist sicher besser als P123_fleissig")) << u.satz;
  EXPECT_TRUE(enthaelt(u.verfahren, "Kim-Nelson (--bester 30, Abstand 30 Minuten)")) << u.verfahren;
  ohnefachnamen(u);

  // One point selected: no group, the guarantee for it alone, and no
  // "keiner" when another point is close.
  e.auswahl->gruppe.clear();
  const urteil einer = urteilen(e);
  EXPECT_EQ(einer.satz.rfind("FIFO_fleissig ist gewählt (Mittel 4:10 h): mit mindestens 95 % Wahrscheinlichkeit ist "
                             "dies der beste Punkt oder höchstens 30 Minuten schlechter als der beste.",
                             0),
            0u)
      << einer.satz;
  EXPECT_TRUE(enthaelt(einer.satz, "nicht von FIFO_fleissig zu unterscheiden ist P321_fleissig")) << einer.satz;
  EXPECT_FALSE(enthaelt(einer.satz, "keiner")) << einer.satz;
  ohnefachnamen(einer);
}

TEST(Urteil, WachsendePunkteSindNieDieBesten) {
  // P123 has the smallest mean but its queue grows: FIFO is best, P123 is
  // left out of the comparison and named as not keeping up.
  vergleichsergebnis e = mitwartezeiten({{300, 320, 340, 360}, {100, 110, 121, 130}, {400, 410, 420, 430}});
  e.waechst = {false, true, false};
  const urteil u = urteilen(e);
  EXPECT_EQ(u.bester, 0u);
  EXPECT_EQ(u.wachsend, (std::vector<std::size_t>{1}));
  ASSERT_EQ(u.vergleiche.size(), 1u);
  EXPECT_EQ(u.vergleiche[0].punkt, 2u);
  EXPECT_EQ(u.satz.rfind("FIFO_fleissig ist sicher besser als jede andere Konfiguration", 0), 0u) << u.satz;
  EXPECT_TRUE(enthaelt(u.satz, "P123_fleissig kommt mit dem Verkehr nicht nach")) << u.satz;
  ohnefachnamen(u);

  e.waechst = {true, true, true};
  const urteil keiner = urteilen(e);
  EXPECT_TRUE(keiner.keinerhaeltmit);
  EXPECT_TRUE(keiner.vergleiche.empty());
  EXPECT_TRUE(enthaelt(keiner.satz, "ein bester Punkt lässt sich nicht nennen")) << keiner.satz;
}
