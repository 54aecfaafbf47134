// Run begin, the continuous and the discrete mode, the automatic stop, the
// stop, and a failure inside an evaluated event.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <tuple>
#include <vector>

#include "ausgabetexte.h"
#include "hilfen.h"
#include "konvertierung.h"

using namespace vellmark;
using namespace vellmark::test;

namespace {

constexpr uint32_t ankunftnach360minuten = 2298930330u;

std::vector<std::string> zeilen(const simulation& sim) {
  std::vector<std::string> z;
  for (const auto& e : sim.ereignisse()) z.push_back(ereignistext(e));
  return z;
}

// Everything the views show after each evaluated event, as one line.
class verlauf : public anzeige {
public:
  std::vector<std::string> schritte;
  void statistikausgeben(const simulation& sim) override {
    std::ostringstream s;
    s << sim.zeit().simtag() << ' ' << sim.zeit().simstunde() << ':' << sim.zeit().simminute() << " |";
    for (const auto& e : sim.ereignisse()) s << ' ' << e.minuten << '/' << int(e.art);
    s << " |";
    for (const statistikwert& w : statistikwerte(sim.werte())) s << ' ' << w.wert;
    schritte.push_back(s.str());
  }
};

} // namespace

TEST(Laufbeginn, ErsteEreignisse) {
  pruefsimulation sim;
  sim.vorgaben.ausgaben = {ankunftnach360minuten, ausgabefuer(10, 100)};
  sim.startwert = 3;
  sim.laufnummer = 4;
  sim.simulationstarten(std::nullopt);
  EXPECT_EQ(zeilen(sim), (std::vector<std::string>{"Tag 1 06:00 Schichtbeginn", "Tag 1 06:00 Tanker 1/1 Ankunft",
                                                   "Tag 2 00:00 Beginn des Tages 2"}));
  EXPECT_EQ(sim.schlepperzustand, dienstfrei);
  EXPECT_EQ(sim.schichtendeminuten, 1000000);
  EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{1, 0, 0}));
  EXPECT_FALSE(sim.gestoppt);
  EXPECT_TRUE(sim.laeuft());
}

TEST(Laufbeginn, NeuerLaufSetztAllesZurueck) {
  pruefsimulation sim;
  sim.startwert = 9;
  sim.simulationstarten(zeitpunkt{20, 0, 0});
  sim.diskreterablauf({});
  ASSERT_GT(sim.tankerzaehler, 3);
  sim.simulationstarten(std::nullopt);
  EXPECT_EQ(sim.tankerzaehler, 1);
  EXPECT_EQ(sim.stat.arrived.all, 0);
  EXPECT_EQ(sim.stat.maxlz.all, 0);
  EXPECT_TRUE(sim.warteschlange.empty());
  EXPECT_EQ(sim.station(1), nullptr);
  EXPECT_EQ(sim.ereignisse.groesse(), 3u);
  EXPECT_EQ(sim.zeit.simtag(), 1);
}

// The caller's step between the two parts of the run begin sees the reset
// done and the last run's lists still there; when it fails, no run begins
// and the reset stays.
TEST(Laufbeginn, ZwischenschrittNachDemZuruecksetzen) {
  pruefsimulation sim;
  sim.startwert = 9;
  sim.simulationstarten(zeitpunkt{20, 0, 0});
  sim.diskreterablauf({});
  const std::size_t alteereignisse = sim.ereignisse.groesse();
  ASSERT_GT(sim.tankerzaehler, 3);
  bool gelaufen = false;
  sim.simulationstarten(std::nullopt, [&] {
    gelaufen = true;
    EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{1, 0, 0}));
    EXPECT_EQ(sim.stat.arrived.all, 0);
    EXPECT_GT(sim.tankerzaehler, 3);
    EXPECT_EQ(sim.ereignisse.groesse(), alteereignisse);
    EXPECT_FALSE(sim.laeuft());
  });
  EXPECT_TRUE(gelaufen);
  EXPECT_TRUE(sim.laeuft());
  EXPECT_EQ(sim.tankerzaehler, 1);

  sim.simulationstoppen();
  sim.zeit = uhr{7, 0, 0};
  EXPECT_THROW(sim.simulationstarten(std::nullopt, [] { throw fehler("Laufnummer"); }), fehler);
  EXPECT_FALSE(sim.laeuft());
  EXPECT_EQ(sim.zeit.simtag(), 1);
}

TEST(Tagesbeginn, SchichtbeginnNachAktuellerEinstellung) {
  pruefsimulation sim;
  sim.startwert = 5;
  sim.simulationstarten(std::nullopt);
  std::vector<std::string> schichtbeginne;
  // Change the shift begin to 07:30 during day 3.
  while (sim.zeit.simtag() < 6) {
    const ereignislistenelement& e = *sim.ereignisse.erstes();
    if (e.art == schichtbeginn) schichtbeginne.push_back(ereignistext(e).substr(4, 7));
    if (sim.zeit.simtag() == 3 && sim.zeit.simstunde() >= 1) {
      sim.einstellungen.schichtbeginnstunde = 7;
      sim.einstellungen.schichtbeginnminute = 30;
    }
    sim.zeit.stellen(e.minuten);
    sim.ereignisauswerten();
  }
  EXPECT_EQ(schichtbeginne, (std::vector<std::string>{"1 06:00", "2 06:00", "3 06:00", "4 07:30", "5 07:30"}));
}

TEST(Tagesbeginn, SchichtbeginnUmMitternacht) {
  pruefsimulation sim;
  sim.startwert = 5;
  sim.einstellungen.schichtbeginnstunde = 0;
  sim.simulationstarten(std::nullopt);
  EXPECT_EQ(sim.ereignisse.erstes()->art, schichtbeginn);
  EXPECT_EQ(sim.ereignisse.erstes()->zeit(), (zeitpunkt{1, 0, 0}));
  sim.simulationslauf(); // evaluated in the first minute step
  EXPECT_NE(sim.schlepperzustand, dienstfrei);
  // On day 2 it follows the begin of the day in the same minute.
  while (sim.zeit.simtag() < 2) sim.simulationslauf();
  sim.ereignisse = ereignisliste{};
  sim.ereignisse.ereigniserzeugen({2, 0, 0}, tagesbeginn, nullptr, 0);
  sim.simulationslauf();
  EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{2, 0, 1}));
  for (const auto& e : sim.ereignisse) EXPECT_NE(e.art, schichtbeginn);
}

TEST(Autostopp, StetigZeigtEineMinuteDanachDiskretDenStopp) {
  // Shift begin at 12:00: day 2's shift begin stands behind the stop event.
  for (bool stetig : {true, false}) {
    aufzeichnung bild;
    pruefsimulation sim(&bild);
    sim.startwert = 11;
    sim.einstellungen.schichtbeginnstunde = 12;
    sim.simulationstarten(zeitpunkt{2, 12, 0});
    if (stetig) {
      while (!sim.gestoppt) sim.simulationslauf();
      EXPECT_EQ(bild.zeittext, "12:01");
      EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{2, 12, 1}));
      for (const auto& e : sim.ereignisse) EXPECT_GT(e.minuten, static_cast<uint32_t>(minutenzahl(2, 12, 0)));
    } else {
      int schritte = 0;
      sim.diskreterablauf([&] { ++schritte; });
      EXPECT_EQ(bild.zeittext, "12:00");
      EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{2, 12, 0}));
      ASSERT_NE(sim.ereignisse.erstes(), nullptr);
      EXPECT_EQ(sim.ereignisse.erstes()->art, schichtbeginn);
      EXPECT_EQ(sim.ereignisse.erstes()->zeit(), (zeitpunkt{2, 12, 0}));
      EXPECT_GT(schritte, 0);
    }
    EXPECT_EQ(bild.gestopptaufrufe, 1);
    EXPECT_EQ(bild.tagtext, "2");
    EXPECT_FALSE(sim.laeuft());
  }
}

TEST(Stopp, DiskreterLaufEndetNachDemLaufendenEreignis) {
  aufzeichnung bild;
  pruefsimulation sim(&bild);
  sim.startwert = 2;
  sim.simulationstarten(std::nullopt);
  int ausgewertet = 0;
  sim.diskreterablauf([&] {
    if (++ausgewertet == 10) sim.simulationstoppen();
  });
  EXPECT_EQ(ausgewertet, 10);
  EXPECT_TRUE(sim.gestoppt);
  EXPECT_EQ(bild.gestopptaufrufe, 1);
  // The state stays for the views and the export.
  const int32_t minuten = sim.zeit.jetztminuten();
  const std::size_t offen = sim.ereignisse.groesse();
  sim.diskreterablauf([&] { ++ausgewertet; });
  EXPECT_EQ(ausgewertet, 10);
  EXPECT_EQ(sim.zeit.jetztminuten(), minuten);
  EXPECT_EQ(sim.ereignisse.groesse(), offen);
}

// Days are counted on in both modes, so the continuous run meets its
// events beyond day 1000 just as the discrete one does.
TEST(Modi, StetigUndDiskretWertenDasSelbeAusAuchUeberTag1000) {
  verlauf stetig, diskret;
  for (verlauf* v : {&stetig, &diskret}) {
    pruefsimulation sim(v);
    sim.startwert = 1234;
    sim.einstellungen.fleissig = false;
    sim.simulationstarten(zeitpunkt{1003, 0, 0});
    if (v == &stetig) {
      while (!sim.gestoppt) sim.simulationslauf();
    } else {
      sim.diskreterablauf({});
    }
  }
  ASSERT_GT(diskret.schritte.size(), 1000u);
  ASSERT_GE(stetig.schritte.size(), diskret.schritte.size());
  for (std::size_t i = 0; i < diskret.schritte.size(); ++i) {
    ASSERT_EQ(stetig.schritte[i], diskret.schritte[i]) << "Schritt " << i;
  }
  EXPECT_EQ(diskret.schritte.back().substr(0, 7), "1003 0:");
}

// A loop that leaves the means until they are wanted (the runner's, and the
// window's, which works them out only before it draws) gives the same
// figures whenever they are worked out as one that works them out after
// every event, also across a new begin of the statistics and with a
// display attached.
TEST(Modi, MittelwerteErstBeiBedarfGebenDieSelbenZahlen) {
  struct lauf {
    std::vector<std::array<statistikwert, 32>> gelesen;
    std::array<statistikwert, 32> ende;
    int64_t ereignisse = 0;
  };
  const auto laufen = [](uint32_t startwert, strategieart strategie, bool fleissig, bool mitanzeige,
                         simulation::zwischenstand z) {
    verlauf v;
    pruefsimulation sim(mitanzeige ? &v : nullptr);
    sim.startwert = startwert;
    sim.einstellungen.strategie = strategie;
    sim.einstellungen.fleissig = fleissig;
    sim.simulationstarten(zeitpunkt{301, 0, 0});
    lauf l;
    bool neubegonnen = false;
    sim.diskreterablaufmit(
        [&] {
          if (!neubegonnen && sim.zeit.simtag() >= 40) {
            sim.statistikneubeginnen();
            neubegonnen = true;
          }
          if (++l.ereignisse % 7 != 0) return;
          sim.stat.mittelwerteberechnen();
          l.gelesen.push_back(statistikwerte(sim.stat));
        },
        z);
    l.ende = statistikwerte(sim.stat);
    return l;
  };
  for (const auto& [startwert, strategie, fleissig] :
       {std::tuple{1u, fifo, true}, std::tuple{7u, prioritaet321, false}, std::tuple{12u, prioritaet123, false}}) {
    for (bool mitanzeige : {false, true}) {
      const lauf jedesmal = laufen(startwert, strategie, fleissig, mitanzeige, simulation::zwischenstand::vollstaendig);
      const lauf beibedarf = laufen(startwert, strategie, fleissig, mitanzeige,
                                    simulation::zwischenstand::ohnemittelwerte);
      ASSERT_GT(jedesmal.ereignisse, 1000);
      EXPECT_EQ(beibedarf.ereignisse, jedesmal.ereignisse);
      ASSERT_EQ(beibedarf.gelesen.size(), jedesmal.gelesen.size());
      for (std::size_t i = 0; i < jedesmal.gelesen.size(); ++i) {
        for (std::size_t w = 0; w < 32; ++w) {
          ASSERT_EQ(beibedarf.gelesen[i][w].wert, jedesmal.gelesen[i][w].wert)
              << jedesmal.gelesen[i][w].name << ", Lesung " << i << ", Startwert " << startwert;
        }
      }
      for (std::size_t w = 0; w < 32; ++w) EXPECT_EQ(beibedarf.ende[w].wert, jedesmal.ende[w].wert);
    }
  }
}
TEST(Uhrende, LetzterTagHaeltDenLaufSauberAn) {
  for (bool stetig : {true, false}) {
    aufzeichnung bild;
    pruefsimulation sim(&bild);
    sim.startwert = 1;
    sim.einstellungen.fleissig = false;
    // Thirty days, then a jump to the begin of the last day whose times fit
    // into a time index, with tankers in the harbour.
    sim.simulationstarten(zeitpunkt{30, 0, 0});
    sim.diskreterablauf({});
    sim.gestoppt = false;
    bild.gestopptaufrufe = 0;
    sim.ereignisse = ereignisliste{};
    sim.ereignisse.ereigniserzeugen({letztertag, 0, 0}, tagesbeginn, nullptr, 0);
    sim.naechstentankervorbereiten();
    sim.zeit = uhr{letztertag - 1, 23, 59};
    const std::string vorher = sim.stat.arrived.all > 0 ? "ok" : "";
    for (int schritt = 0; schritt < 5000 && !sim.gestoppt; ++schritt) {
      if (stetig) {
        ASSERT_NO_THROW(sim.simulationslauf());
      } else {
        ASSERT_NO_THROW(sim.diskreterablauf({}));
      }
    }
    EXPECT_TRUE(sim.gestoppt);
    EXPECT_TRUE(sim.uhrendeerreicht);
    EXPECT_FALSE(sim.laeuft());
    EXPECT_EQ(bild.gestopptaufrufe, 1);
    EXPECT_EQ(bild.meldungen, (std::vector<std::string>{std::string(uhrendetext)}));
    // The next event lies on the day after; the clock stands on the last day
    // (continuous: where nothing more was due before the day's end).
    ASSERT_NE(sim.ereignisse.erstes(), nullptr);
    EXPECT_TRUE(sim.ereignisse.erstes()->jenseitsderuhr());
    EXPECT_EQ(sim.ereignisse.erstes()->art, tagesbeginn);
    EXPECT_EQ(sim.zeit.simtag(), letztertag);
    // The figures stand as after an automatic stop.
    EXPECT_EQ(vorher, "ok");
    for (const statistikwert& w : statistikwerte(sim.stat)) EXPECT_GE(w.wert, 0) << w.name;
    // Further steps change nothing and say nothing again.
    if (stetig) {
      sim.simulationslauf();
    } else {
      sim.diskreterablauf({});
    }
    EXPECT_EQ(bild.meldungen.size(), 1u);
    EXPECT_EQ(sim.zeit.simtag(), letztertag);
    // A new run begins cleanly.
    sim.simulationstarten(zeitpunkt{3, 0, 0});
    EXPECT_FALSE(sim.uhrendeerreicht);
    EXPECT_NO_THROW(sim.diskreterablauf({}));
    EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{3, 0, 0}));
  }
}

TEST(Fehler, MisslungenerLaufbeginnLaeuftNicht) {
  aufzeichnung bild;
  pruefsimulation sim(&bild);
  sim.startwert = 1;
  // The dialog refuses this; a negative hour makes the day's texts fail.
  sim.einstellungen.schichtbeginnstunde = -1;
  EXPECT_THROW(sim.simulationstarten(std::nullopt), fehler);
  EXPECT_FALSE(sim.laeuft());
  EXPECT_EQ(bild.gestopptaufrufe, 1);
  sim.einstellungen.schichtbeginnstunde = 6;
  sim.simulationstarten(std::nullopt);
  EXPECT_TRUE(sim.laeuft());
}

// An event the clock has passed (typed or computed wrongly) is evaluated at
// the next minute step instead of keeping every later one waiting.
TEST(Stetig, VergangenesEreignisBlockiertNichts) {
  aufzeichnung bild;
  pruefsimulation sim(&bild);
  sim.startwert = 1;
  sim.simulationstarten(std::nullopt);
  sim.ereignisse = ereignisliste{};
  sim.zeit = uhr{1, 10, 0};
  sim.ereignisse.ereigniserzeugen({1, 9, 0}, schichtwarnung, nullptr, 0);
  sim.ereignisse.ereigniserzeugen({1, 10, 0}, schichtbeginn, nullptr, 0);
  sim.ereignisse.ereigniserzeugen({1, 10, 1}, leerfahrtendesee, nullptr, 0);
  sim.simulationslauf();
  ASSERT_EQ(sim.ereignisse.groesse(), 2u); // and the shift change
  EXPECT_EQ(sim.ereignisse.erstes()->art, leerfahrtendesee);
  EXPECT_EQ(sim.zeit.zeittext(), "10:01");
  sim.simulationslauf();
  EXPECT_NE(sim.ereignisse.erstes()->art, leerfahrtendesee);
}

TEST(Fehler, StopptagAmEndeDesBereichs) {
  pruefsimulation sim;
  sim.startwert = 1;
  sim.simulationstarten(zeitpunkt{214748, 0, 0});
  EXPECT_EQ(sim.ereignisse[sim.ereignisse.groesse() - 1].zeit(), (zeitpunkt{214748, 0, 0}));
}
