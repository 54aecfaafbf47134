// The warm-up end (statistics begin anew while the harbour runs on) and the
// time shares of the counted period.
#include <gtest/gtest.h>

#include "ausgabetexte.h"
#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;

namespace {

std::vector<int32_t> werte(const kennwerte& s) {
  std::vector<int32_t> w;
  for (const statistikwert& x : statistikwerte(s)) w.push_back(x.wert);
  return w;
}

void aktualisieren(simulationszugang& sim) {
  sim.stat.statistikaktualisieren(sim.jetztminuten(), sim.warteschlange, sim.beladestation);
}

} // namespace

TEST(Einschwingen, AltesZaehltNichtNeuesSchon) {
  buehne b(2, 0, 0); // minute count 2880
  b.sim.zeit = uhr{1, 20, 0};
  tankerelement* alt = b.wartend(1); // arrived 20:00 of day 1
  tankerelement* liegt = b.amliegeplatz(1, 2, laedt);
  b.sim.zeit = uhr{2, 0, 0};
  aktualisieren(b.sim);
  ASSERT_EQ(b.sim.stat.maxwz[1], 240);

  b.sim.statistikneubeginnen();
  EXPECT_EQ(b.sim.stat.arrived.all, 0);
  EXPECT_EQ(b.sim.stat.angelegt.all, 0);
  EXPECT_EQ(b.sim.stat.maxwz.all, 0);
  EXPECT_EQ(b.sim.stat.wsproben.all, 0);
  EXPECT_EQ(b.sim.stat.wslaenge[1], 1); // the real queue stays

  // One hour on, a new tanker of the same type arrives.
  b.sim.zeit = uhr{2, 1, 0};
  tankerelement* neu = b.wartend(1);
  b.sim.zeit = uhr{2, 1, 30};
  aktualisieren(b.sim);
  EXPECT_EQ(b.sim.stat.laufwarte[1], 30); // the old one waits uncounted
  EXPECT_EQ(b.sim.stat.maxwz[1], 30);
  EXPECT_EQ(b.sim.stat.mwz[1], 30);
  EXPECT_EQ(b.sim.stat.laufliege.all, 0); // berthed before the reset
  EXPECT_EQ(b.sim.stat.maxlz.all, 0);
  EXPECT_EQ(b.sim.stat.maxws[1], 2); // the real queue, sampled anew
  EXPECT_EQ(b.sim.stat.mws[1], 2);

  // The old tanker leaves the queue first: a sample, but no waiting time.
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.tankeraufseeuebernehmen(fifo);
  EXPECT_EQ(b.sim.schlepperladung, alt);
  EXPECT_EQ(b.sim.stat.wartesumme.all, 0);
  EXPECT_EQ(b.sim.stat.wsproben[1], 2);
  EXPECT_EQ(b.sim.stat.wslaenge[1], 1);
  // The old one at its station leaves without lying time; the new one,
  // berthed after the reset, counts.
  liegt->zustand = beladen;
  b.sim.schlepperzustand = bereitimhafen;
  b.sim.tankerimhafenuebernehmen();
  EXPECT_EQ(b.sim.stat.liegesumme.all, 0);
  b.sim.schlepperzustand = bereitaufsee;
  b.sim.tankeraufseeuebernehmen(fifo);
  EXPECT_EQ(b.sim.schlepperladung, neu);
  EXPECT_EQ(b.sim.stat.wartesumme[1], 30);
  b.sim.zeit = uhr{2, 3, 0};
  b.sim.schlepperzustand = schlepptzumhafen;
  EXPECT_EQ(b.sim.tankerimhafenabliefern(), 1);
  EXPECT_EQ(b.sim.stat.angelegt[1], 1);
  b.sim.zeit = uhr{2, 4, 0};
  aktualisieren(b.sim);
  EXPECT_EQ(b.sim.stat.laufliege[1], 60);
  EXPECT_EQ(b.sim.stat.mlz[1], 60);
  EXPECT_EQ(b.sim.stat.mlz.all, 60);
}

// Begun anew at the run's first minute, nothing has happened yet: the run
// must come out exactly as without the call. Begun anew later, counts and
// sums shrink, and the run itself goes on unchanged.
TEST(Einschwingen, LaufGehtUnveraendertWeiter) {
  for (strategieart strategie : {fifo, prioritaet321}) {
    std::vector<std::vector<int32_t>> ergebnisse;
    std::vector<std::string> protokolle;
    for (int art = 0; art < 3; ++art) {
      pruefsimulation sim;
      sim.startwert = 77;
      sim.einstellungen.strategie = strategie;
      sim.einstellungen.fleissig = false;
      sim.simulationstarten(zeitpunkt{400, 0, 0});
      if (art == 1) sim.statistikneubeginnen();
      std::string protokoll;
      sim.diskreterablauf([&] {
        if (art == 2 && sim.zeit.simtag() == 101 && sim.zeit.simstunde() == 0 &&
            sim.ereignisse.erstes()->zeit().tag == 101 && protokoll.find("reset") == std::string::npos) {
          sim.statistikneubeginnen();
          protokoll += "reset";
        }
        protokoll += std::to_string(static_cast<int>(sim.schlepperzustand));
      });
      ergebnisse.push_back(werte(sim.stat));
      protokolle.push_back(protokoll);
      if (art == 2) {
        EXPECT_NE(protokoll.find("reset"), std::string::npos);
        EXPECT_LT(sim.stat.arrived.all, ergebnisse[0][0]);
        EXPECT_GT(sim.stat.arrived.all, 0);
        EXPECT_EQ(sim.stat.arrived.all, sim.stat.arrived[1] + sim.stat.arrived[2] + sim.stat.arrived[3]);
        const zeitanteile z = sim.zeitanteilemessen();
        EXPECT_EQ(z.periodenminuten, 299 * 1440);
      }
    }
    EXPECT_EQ(ergebnisse[1], ergebnisse[0]) << strategiecode(strategie);
    std::string ohne = protokolle[2];
    ohne.erase(ohne.find("reset"), 5);
    EXPECT_EQ(ohne, protokolle[0]) << strategiecode(strategie); // the harbour ran the same
  }
}

// The engine's shares, kept on state changes, against an integration of the
// state seen between events (it stays constant until the next event), for
// the usual harbour and for smaller and larger ones with one or two tugs.
TEST(Zeitanteile, StimmenMitBeobachtetemZustand) {
  struct hafen {
    int32_t stationen, schlepper;
  };
  for (const hafen h : {hafen{3, 1}, hafen{2, 1}, hafen{5, 2}, hafen{2, 2}}) {
    for (bool mitneubeginn : {false, true}) {
      pruefsimulation sim;
      sim.startwert = 9;
      sim.einstellungen.fleissig = false;
      sim.einstellungen.stationen = h.stationen;
      sim.einstellungen.schlepper = h.schlepper;
      sim.simulationstarten(zeitpunkt{300, 0, 0});
      std::array<int64_t, schlepperhoechst> schlepp{};
      std::array<int64_t, stationenhoechst> stationen{};
      int32_t letzte = sim.jetztminuten();
      std::array<bool, schlepperhoechst> schleppt{};
      std::array<bool, stationenhoechst> belegt{};
      int32_t beginn = letzte;
      sim.diskreterablauf([&] {
        const int32_t jetzt = sim.jetztminuten();
        for (std::size_t i = 0; i < schlepp.size(); ++i) {
          if (schleppt[i]) schlepp[i] += jetzt - letzte;
        }
        for (std::size_t i = 0; i < stationen.size(); ++i) {
          if (belegt[i]) stationen[i] += jetzt - letzte;
        }
        letzte = jetzt;
        if (mitneubeginn && sim.zeit.simtag() == 150 && beginn < 150 * 1440) {
          sim.statistikneubeginnen();
          beginn = jetzt;
          schlepp = {};
          stationen = {};
        }
        for (int32_t i = 0; i < schlepperhoechst; ++i) {
          const schleppertaetigkeit z = sim.echt.schlepperzustand(i + 1);
          schleppt[static_cast<std::size_t>(i)] = z == schlepptzumhafen || z == schlepptaufsee;
        }
        for (std::size_t i = 0; i < belegt.size(); ++i) belegt[i] = sim.beladestation[i] != nullptr;
      });
      const zeitanteile z = sim.zeitanteilemessen();
      const std::string fall = std::to_string(h.stationen) + "/" + std::to_string(h.schlepper);
      EXPECT_EQ(z.periodenminuten, 300 * 1440 - beginn) << fall;
      EXPECT_EQ(beginn != 1440, mitneubeginn) << fall;
      EXPECT_EQ(z.schleppminuten, schlepp) << fall;
      EXPECT_EQ(z.stationsminuten, stationen) << fall;
      for (int32_t i = 0; i < schlepperhoechst; ++i) {
        // Every tug of the harbour tows some of the time, none beyond it ever.
        const int64_t m = z.schleppminuten[static_cast<std::size_t>(i)];
        EXPECT_EQ(m > 0, i < h.schlepper) << fall << " Schlepper " << i + 1;
        EXPECT_LT(m, z.periodenminuten) << fall;
      }
      for (int32_t i = h.stationen; i < stationenhoechst; ++i) {
        EXPECT_EQ(z.stationsminuten[static_cast<std::size_t>(i)], 0) << fall << " Station " << i + 1;
      }
    }
  }
}

// Records of tankers that left serve the next ones: a long run keeps as
// many records as tankers were in the harbour at one time.
TEST(Tankersaetze, WerdenWiederverwendet) {
  pruefsimulation sim;
  sim.startwert = 4;
  sim.simulationstarten(zeitpunkt{5000, 0, 0});
  sim.diskreterablauf({});
  EXPECT_GT(sim.tankerzaehler, 8000);
  EXPECT_LT(sim.tanker.size(), 60u);
}

// The warm-up's end at a day begins the statistics there only when nothing
// is due before that day, and then exactly at its 00:00.
TEST(Einschwingen, NeubeginnAmTagNurWennNichtsDavorFaelligIst) {
  struct fall {
    zeitpunkt naechstes;
    int32_t tag;
    bool neu;
  };
  const fall faelle[] = {
      {{3, 6, 0}, 4, false}, // due before day 4
      {{3, 6, 0}, 3, true},
      {{3, 0, 0}, 3, true}, // due exactly at the day's begin
      {{2, 23, 59}, 3, false},
  };
  for (const fall& f : faelle) {
    buehne b(2, 10, 0);
    b.wartend(1);
    b.sim.ereignisse.ereigniserzeugen(f.naechstes, tagesbeginn, nullptr, 0);
    EXPECT_EQ(b.sim.echt.statistikneubeginnenamtag(f.tag), f.neu) << f.tag;
    if (f.neu) {
      EXPECT_EQ(b.sim.zeit.simtag(), f.tag);
      EXPECT_EQ(b.sim.jetztminuten(), f.tag * 1440);
      EXPECT_EQ(b.sim.stat.arrived.all, 0);
      EXPECT_EQ(b.sim.stat.wslaenge[1], 1); // the real queue stays
      EXPECT_EQ(b.sim.zeitanteilemessen().periodenminuten, 0);
    } else {
      EXPECT_EQ(b.sim.jetztminuten(), 2 * 1440 + 600);
      EXPECT_EQ(b.sim.stat.arrived.all, 1);
    }
    EXPECT_EQ(b.sim.ereignisse.groesse(), 1u); // no event is evaluated
  }
  buehne leer;
  EXPECT_FALSE(leer.sim.echt.statistikneubeginnenamtag(2));
}

// A whole headless run in one call: the begin step sees the reset run, the
// step after each event runs once per event, and the warm-up ends at the
// begin of its day while the harbour runs the same.
TEST(Ganzerlauf, BeginnSchritteUndEinschwingen) {
  struct fall {
    int32_t einschwingtage;
    int32_t periodenbeginntag;
  };
  const fall faelle[] = {{0, 1}, {10, 11}, {29, 30}, {400, 1}};
  int64_t ereignisseohne = -1;
  int32_t tankerohne = -1;
  for (const fall& f : faelle) {
    simulation sim;
    sim.startwertsetzen(21);
    laufeinstellungen e;
    e.fleissig = false;
    sim.einstellungensetzen(e);
    // A run before, so that the begin step has something to see reset.
    sim.ganzerlauf(zeitpunkt{5, 0, 0});
    int32_t beginne = 0;
    int64_t schritte = 0;
    sim.ganzerlauf(
        zeitpunkt{31, 0, 0}, f.einschwingtage,
        [&] {
          ++beginne;
          EXPECT_EQ(sim.jetztminuten(), 1440);
          EXPECT_EQ(sim.werte().arrived.all, 0);
          EXPECT_EQ(sim.werte().wslaenge.all, 0);
        },
        [&] { ++schritte; });
    EXPECT_EQ(beginne, 1);
    EXPECT_EQ(schritte, sim.ausgewertet());
    EXPECT_TRUE(sim.gestoppt());
    EXPECT_EQ(sim.zeit().stand(), (zeitpunkt{31, 0, 0}));
    EXPECT_EQ(sim.zeitanteilemessen().periodenminuten, (31 - f.periodenbeginntag) * 1440) << f.einschwingtage;
    if (ereignisseohne < 0) {
      ereignisseohne = sim.ausgewertet();
      tankerohne = sim.tankerzaehler();
    }
    EXPECT_EQ(sim.ausgewertet(), ereignisseohne) << f.einschwingtage;
    EXPECT_EQ(sim.tankerzaehler(), tankerohne) << f.einschwingtage;
  }
}
