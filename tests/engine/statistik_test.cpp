// Statistics: samples, running times, means and their rounding.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ausgabetexte.h"
#include "einzelzeiten.h"
#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

TEST(Statistik, RundungDerMittlerenSchlangenlaenge) {
  struct fall {
    int32_t summe, proben, mittel;
  };
  const fall faelle[] = {{5, 2, 2}, {7, 2, 4}, {1, 2, 0}, {5, 3, 2}, {4, 3, 1}, {3, 2, 2}, {9, 2, 4}, {0, 5, 0}};
  for (const fall& f : faelle) EXPECT_EQ(gerundet(f.summe, f.proben), f.mittel) << f.summe << "/" << f.proben;
}

TEST(Statistik, LaufendeWartezeitenUndGanzzahligeMittel) {
  buehne b;
  b.sim.zeit = uhr{1, 9, 20}; // minute count 2000
  tankerelement* a = b.wartend(1, minutenzahl(1, 9, 20));
  b.sim.zeit = uhr{1, 9, 50};
  b.wartend(1, minutenzahl(1, 9, 50));
  b.sim.zeit = uhr{1, 11, 0}; // 2100
  b.sim.stat.statistikaktualisieren(b.sim.jetztminuten(), b.sim.warteschlange, b.sim.beladestation);
  EXPECT_EQ(b.sim.stat.laufwarte[1], 170);
  EXPECT_EQ(b.sim.stat.maxwz[1], 100);
  EXPECT_EQ(b.sim.stat.maxwz.all, 100);
  EXPECT_EQ(b.sim.stat.mwz[1], 85);
  EXPECT_EQ(b.sim.stat.mwz.all, 85);

  // Taking a tanker moves its wait from running to settled: same mean.
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.tankeraufseeuebernehmen(fifo);
  EXPECT_EQ(b.sim.schlepperladung, a);
  EXPECT_EQ(b.sim.stat.wartesumme[1], 100);
  EXPECT_EQ(b.sim.stat.laufwarte[1] + b.sim.stat.wartesumme[1], 170);
  b.sim.stat.statistikaktualisieren(b.sim.jetztminuten(), b.sim.warteschlange, b.sim.beladestation);
  EXPECT_EQ(b.sim.stat.mwz[1], 85);
}

TEST(Statistik, ProbenNachTypUndGesamt) {
  buehne b;
  b.wartend(3);
  b.wartend(1);
  b.wartend(1);
  // Type 1 samples its own count, the whole queue its length.
  EXPECT_EQ(b.sim.stat.wssumme[1], 1 + 2);
  EXPECT_EQ(b.sim.stat.wssumme.all, 1 + 2 + 3);
  EXPECT_EQ(b.sim.stat.wssumme[3], 1);
  EXPECT_EQ(b.sim.stat.wsproben[3], 1);
  EXPECT_EQ(b.sim.stat.wsproben.all, 3);
  // Maxima are seen only at the next refresh.
  EXPECT_EQ(b.sim.stat.maxws.all, 0);
  b.sim.stat.statistikaktualisieren(b.sim.jetztminuten(), b.sim.warteschlange, b.sim.beladestation);
  EXPECT_EQ(b.sim.stat.maxws.all, 3);
  EXPECT_EQ(b.sim.stat.maxws[1], 2);
  EXPECT_EQ(b.sim.stat.mws.all, 2); // 6 / 3
  EXPECT_EQ(b.sim.stat.mws[1], 2);  // 3 / 2 = 1.5 -> 2
}

TEST(Statistik, LiegezeitenUndInvarianten) {
  buehne b(2, 0, 0);
  tankerelement* t = b.amliegeplatz(1, 2, beladen);
  b.amliegeplatz(3, 3, laedt);
  b.sim.zeit = uhr{2, 12, 0};
  b.sim.stat.statistikaktualisieren(b.sim.jetztminuten(), b.sim.warteschlange, b.sim.beladestation);
  EXPECT_EQ(b.sim.stat.laufliege.all, 1440);
  EXPECT_EQ(b.sim.stat.maxlz[2], 720);
  EXPECT_EQ(b.sim.stat.mlz.all, 720);
  b.sim.tankerimhafenuebernehmen();
  EXPECT_EQ(b.sim.schlepperladung, t);
  EXPECT_EQ(b.sim.stat.liegesumme[2], 720);
  EXPECT_EQ(b.sim.stat.laufliege[2], 0);
  EXPECT_EQ(b.sim.stat.liegesumme.all + b.sim.stat.laufliege.all, 1440);
}

// Tankers leaving the queue and a station at the refresh's minute give the
// same figures whether the running times were worked out before they left
// or only when the means are wanted; each settles its own maximum.
TEST(Statistik, AbgangVorOderNachDerAuffrischungGleich) {
  std::vector<std::array<statistikwert, 32>> ergebnisse;
  for (const bool vorher : {true, false}) {
    buehne b(1, 6, 0);
    tankerelement* liegend = b.amliegeplatz(2, 3, beladen); // berthed at 06:00
    b.sim.zeit = uhr{1, 9, 20};
    tankerelement* erster = b.wartend(1);
    b.sim.zeit = uhr{1, 9, 50};
    b.wartend(1);
    b.wartend(2);
    b.sim.zeit = uhr{1, 11, 0};
    b.sim.stat.echt.statistikvormerken(b.sim.jetztminuten(), b.sim.warteschlange, b.sim.beladestation);
    if (vorher) b.sim.stat.echt.vormerkungnachholen();
    b.sim.tankeraufseeuebernehmen(fifo);
    EXPECT_EQ(b.sim.schlepperladung, erster);
    b.sim.schlepperladung = nullptr;
    b.sim.tankerimhafenuebernehmen();
    EXPECT_EQ(b.sim.schlepperladung, liegend);
    b.sim.stat.mittelwerteberechnen();
    EXPECT_EQ(b.sim.stat.maxwz[1], 100) << vorher;
    EXPECT_EQ(b.sim.stat.maxwz[2], 70) << vorher; // still waiting, measured when read
    EXPECT_EQ(b.sim.stat.maxwz.all, 100) << vorher;
    EXPECT_EQ(b.sim.stat.maxlz[3], 300) << vorher;
    EXPECT_EQ(b.sim.stat.liegesumme[3], 300) << vorher;
    EXPECT_EQ(b.sim.stat.wartesumme.all + b.sim.stat.laufwarte.all, 100 + 70 + 70) << vorher;
    ergebnisse.push_back(statistikwerte(b.sim.stat));
  }
  for (std::size_t w = 0; w < 32; ++w) EXPECT_EQ(ergebnisse[0][w].wert, ergebnisse[1][w].wert) << ergebnisse[0][w].name;
}

TEST(Statistik, ErsteAnkunftImLauf) {
  // First event after day 1 00:00 is an arrival of type 2 before the shift begin.
  aufzeichnung bild;
  pruefsimulation sim(&bild);
  sim.startwert = 1;
  sim.vorgaben.ausgaben = {0x80000000u, ausgabefuer(50, 100)}; // day 1 06:39, type 2
  sim.einstellungen.schichtbeginnstunde = 7;
  sim.simulationstarten(std::nullopt);
  ASSERT_EQ(sim.ereignisse.erstes()->art, ankunft);
  sim.diskreterablauf([&] { sim.gestoppt = true; }); // one event
  const statistikteile& s = sim.stat;
  EXPECT_EQ(s.arrived[2], 1);
  EXPECT_EQ(s.arrived.all, 1);
  EXPECT_EQ(s.wslaenge[2], 1);
  EXPECT_EQ(s.wssumme.all, 1);
  EXPECT_EQ(s.wsproben[2], 1);
  EXPECT_EQ(s.mws[2], 0);
  EXPECT_EQ(s.maxws.all, 0);
  sim.gestoppt = false;
  sim.diskreterablauf([&] { sim.gestoppt = true; }); // the shift begin at 07:00
  EXPECT_EQ(sim.stat.mws[2], 1);
  EXPECT_EQ(sim.stat.mws.all, 1);
  EXPECT_EQ(sim.stat.maxws[2], 1);
  EXPECT_EQ(sim.stat.maxwz[2], 21);
}

TEST(Statistik, ZahlenStehenAnIhrerTafelstelle) {
  // Every field and type at a different value, so a value in the wrong place shows.
  kennwerte s;
  int32_t n = 0;
  for (const statistikblock& b : statistikbloecke) {
    jetyp& g = s.*(b.wert);
    g.all = ++n;
    for (int32_t t = 1; t <= 3; ++t) g[t] = ++n;
  }
  const tafelwerte zahlen = statistikzahlen(s);
  const auto werte = statistikwerte(s);
  for (const statistikblock& b : statistikbloecke) {
    const jetyp& g = s.*(b.wert);
    for (int32_t t = 0; t <= 3; ++t) {
      const std::size_t i = tafelstelle(b.art, t);
      EXPECT_EQ(zahlen[i], t == 0 ? g.all : g[t]) << b.schluessel << t;
      EXPECT_EQ(werte[i].wert, zahlen[i]) << b.schluessel << t;
      EXPECT_EQ(werte[i].name, tafelwertname(b.art, t));
    }
  }
  EXPECT_EQ(werte[tafelstelle(kennzahl::mwz, 3)].name, "mwztyp3");
  EXPECT_EQ(werte[tafelstelle(kennzahl::arrived, 0)].name, "arrivedall");
}

// The panel, the runner and the comparison find a block by its kennzahl;
// the table must stand in that order, with the field each name stands for.
TEST(Statistik, BloeckeNachKennzahl) {
  kennwerte s;
  s.arrived.all = 1;
  s.fertig.all = 2;
  s.mwz.all = 3;
  s.maxwz.all = 4;
  s.mws.all = 5;
  s.maxws.all = 6;
  s.mlz.all = 7;
  s.maxlz.all = 8;
  const struct {
    kennzahl k;
    const char* name;
    int32_t wert;
    bool dauer;
  } tafel[] = {
      {kennzahl::arrived, "arrived", 1, false}, {kennzahl::fertig, "fertig", 2, false},
      {kennzahl::mwz, "mwz", 3, true},          {kennzahl::maxwz, "maxwz", 4, true},
      {kennzahl::mws, "mws", 5, false},         {kennzahl::maxws, "maxws", 6, false},
      {kennzahl::mlz, "mlz", 7, true},          {kennzahl::maxlz, "maxlz", 8, true},
  };
  for (const auto& f : tafel) {
    const statistikblock& b = statistikblockvon(f.k);
    EXPECT_EQ(b.art, f.k) << f.name;
    EXPECT_STREQ(b.schluessel, f.name);
    EXPECT_EQ((s.*(b.wert)).all, f.wert) << f.name;
    EXPECT_EQ(b.dauer, f.dauer) << f.name;
  }
}

TEST(Einzelzeiten, QuantilIstDieKleinsteMinuteMitGenugWertenDarunter) {
  struct fall {
    std::vector<int32_t> werte;
    int32_t prozent;
    std::optional<int32_t> erwartet;
  };
  const fall faelle[] = {
      {{5, 1, 3, 2, 4}, 50, 3}, // at least 2.5 of 5 values: the third smallest
      {{5, 1, 3, 2, 4}, 90, 5}, // 4.5 of 5: all
      {{5, 1, 3, 2, 4}, 20, 1}, // exactly 1 of 5
      {{5, 1, 3, 2, 4}, 21, 2}, {{7}, 95, 7},     {{0, 0, 0, 10}, 75, 0},
      {{0, 0, 0, 10}, 76, 10},  {{9, 8}, 100, 9}, {{}, 50, std::nullopt},
  };
  for (fall f : faelle) EXPECT_EQ(quantil(f.werte, f.prozent), f.erwartet) << f.prozent;
}

TEST(Einzelzeiten, SindGenauDieWerteDerMittel) {
  // The recorded times, with those still running at the last refresh, are
  // exactly what the means average: their count and their floored mean agree,
  // per type and overall, from the run begin and after a reset.
  for (const bool zuruecksetzen : {false, true}) {
    pruefsimulation sim;
    sim.startwert = 31;
    sim.einstellungen.strategie = prioritaet321;
    sim.einstellungen.fleissig = false;
    sim.einzelzeitenaufzeichnen(true);
    sim.simulationstarten(zeitpunkt{300, 7, 13});
    bool neubegonnen = !zuruecksetzen;
    sim.diskreterablauf([&] {
      if (!neubegonnen && sim.zeit.simtag() >= 100) {
        sim.statistikneubeginnen();
        neubegonnen = true;
      }
    });
    einzelzeiten z = sim.einzelzeitenlesen();
    auto pruefen = [&](const std::array<std::vector<int32_t>, 3>& werte, const jetyp& anzahl, const jetyp& mittel,
                       const char* was) {
      std::size_t alle = 0;
      int64_t summeall = 0;
      for (int32_t t = 1; t <= 3; ++t) {
        const auto& w = werte[static_cast<std::size_t>(t - 1)];
        int64_t summe = 0;
        for (int32_t x : w) summe += x;
        EXPECT_EQ(static_cast<int32_t>(w.size()), anzahl[t]) << was << " typ " << t;
        if (!w.empty()) {
          EXPECT_EQ(summe / static_cast<int64_t>(w.size()), mittel[t]) << was << " typ " << t;
        }
        alle += w.size();
        summeall += summe;
      }
      EXPECT_EQ(static_cast<int32_t>(alle), anzahl.all) << was;
      EXPECT_EQ(summeall / static_cast<int64_t>(alle), mittel.all) << was;
    };
    ASSERT_GT(sim.stat.arrived.all, 100);
    pruefen(z.warte, sim.stat.arrived, sim.stat.mwz, "Wartezeit");
    pruefen(z.liege, sim.stat.angelegt, sim.stat.mlz, "Liegezeit");
    // The longest of them is the panel's maximum.
    std::vector<int32_t> alle;
    for (const auto& w : z.warte) alle.insert(alle.end(), w.begin(), w.end());
    EXPECT_EQ(quantil(alle, 100), sim.stat.maxwz.all);
  }
}
