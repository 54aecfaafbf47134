// Invariants over many seeded runs of all six configurations, checked after
// every evaluated event.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "hilfen.h"

using namespace vellmark;
using namespace vellmark::test;
using enum schleppertaetigkeit;
using enum tankerzustand;

namespace {

// True for the two states in which a tug must carry a tanker.
bool schleppt(schleppertaetigkeit zustand) { return zustand == schlepptzumhafen || zustand == schlepptaufsee; }

// Returns the first broken rule, or an empty text.
std::string pruefen(simulationszugang& sim, int32_t& letzteszeit) {
  const test::statistikteile& s = sim.stat;
  const int32_t jetzt = sim.zeit.jetztminuten();
  // letzteszeit is carried between calls, so the clock must never go back from one event to the
  // next.
  if (jetzt < letzteszeit) return "Zeit laeuft rueckwaerts";
  letzteszeit = jetzt;

  // No pending event may lie before now, and the list must be ordered by minutes.
  auto vorher = static_cast<uint32_t>(jetzt);
  for (const auto& e : sim.ereignisse) {
    if (e.minuten < vorher) return "Ereignisliste nicht geordnet";
    vorher = e.minuten;
  }

  // Every tanker seen in the queue, at a station or on a tug goes into gesehen, so a tanker found
  // in two places is caught.
  std::set<const tankerelement*> gesehen;
  // Counts are indexed by type 1..3; slot 0 stays unused.
  std::array<int32_t, 4> anzahl{};
  for (const tankerelement* t : sim.warteschlange.inreihenfolge()) {
    if (!gesehen.insert(t).second) return "Tanker doppelt in der Warteschlange";
    if (t->zustand != wartetaufsee) return "Wartender Tanker im falschen Zustand";
    ++anzahl[static_cast<std::size_t>(t->typ)];
  }
  for (int32_t t = 1; t <= 3; ++t) {
    if (s.wslaenge[t] != anzahl[static_cast<std::size_t>(t)]) return "wslaenge passt nicht zur Warteschlange";
  }
  int32_t belegt = 0;
  // Stations above the configured count must stay empty.
  for (int32_t n = sim.stationen + 1; n <= stationenhoechst; ++n) {
    if (sim.station(n) != nullptr) return "Station jenseits des Hafens belegt";
  }
  for (int32_t n = 1; n <= sim.stationen; ++n) {
    const tankerelement* t = sim.station(n);
    if (t == nullptr) continue;
    ++belegt;
    if (!gesehen.insert(t).second) return "Station doppelt belegt";
    if (t->zustand != laedt && t->zustand != beladen) return "Tanker an Station im falschen Zustand";
  }
  int32_t amhaken = 0;
  for (int32_t nr = 0; nr < sim.schlepperzahl; ++nr) {
    const auto& b = sim.schlepper(nr);
    if (!schleppt(b.zustand)) continue;
    // Two tugs never tow the same tanker.
    if (b.ladung == nullptr || !gesehen.insert(b.ladung).second) return "Schleppladung falsch";
    ++amhaken;
  }
  // No tanker is left in a towing state by a tug that does something else.
  for (const tankerelement& t : sim.tanker) {
    // A tanker being towed to the harbour, or loading, must have been found at a station or on a
    // tug.
    if ((t.zustand == imschleppzumhafen || (t.zustand == laedt)) && !gesehen.count(&t)) return "Tanker verloren";
  }
  // Arrivals minus served must equal waiting plus towed plus berthed. For example, 10 arrived and
  // 4 served could be 3 waiting, 1 towed and 2 berthed.
  if (s.arrived.all - s.fertig.all != static_cast<int32_t>(sim.warteschlange.size()) + amhaken + belegt) {
    return "angekommen - abgefertigt passt nicht";
  }
  // Each total must equal the sum of its three type counts.
  for (const jetyp* g : {&s.arrived, &s.fertig, &s.angelegt, &s.wslaenge, &s.wsproben}) {
    if (g->all != (*g)[1] + (*g)[2] + (*g)[3]) return "Summe der Typen passt nicht";
  }
  for (const jetypsumme* g : {&s.wartesumme, &s.liegesumme}) {
    if (g->all != (*g)[1] + (*g)[2] + (*g)[3]) return "Summe der Typen passt nicht";
  }
  // The overall maximum must be the largest of the per-type maxima.
  if (s.maxwz.all != std::max({s.maxwz[1], s.maxwz[2], s.maxwz[3]})) return "maxwzall";
  if (s.maxlz.all != std::max({s.maxlz[1], s.maxlz[2], s.maxlz[3]})) return "maxlzall";
  // With two tugs the flag may outlive a tanker the other tug took; the
  // next scan sets it anew.
  if (sim.tankerfertig && sim.schlepperzahl == 1) {
    bool beladener = false;
    // With one tug, the flag requires some station to hold a loaded tanker.
    for (int32_t n = 1; n <= sim.stationen; ++n) beladener |= sim.station(n) && sim.station(n)->zustand == beladen;
    if (!beladener) return "tankerfertig ohne beladenen Tanker";
  }
  return {};
}

} // namespace

TEST(Invarianten, SechsKonfigurationenVieleStartwerte) {
  int32_t laeufe = 0;
  // Three strategies, two morale settings and 25 seeds give the 150 runs checked below, each up to
  // day 366.
  for (int32_t strategie = 0; strategie <= 2; ++strategie) {
    for (bool fleissig : {true, false}) {
      for (uint32_t startwert = 1; startwert <= 25; ++startwert) {
        pruefsimulation sim;
        sim.startwert = startwert * 7919u;
        sim.einstellungen.strategie = *strategieauscode(strategie);
        sim.einstellungen.fleissig = fleissig;
        sim.simulationstarten(zeitpunkt{366, 0, 0});
        int32_t letzteszeit = 0;
        std::string fehler;
        // The check runs after each evaluated event. The first failure is kept and stops the run,
        // so the assertion can report the day it happened.
        sim.diskreterablauf([&] {
          if (fehler.empty()) fehler = pruefen(sim, letzteszeit);
          if (!fehler.empty()) sim.simulationstoppen();
        });
        ASSERT_EQ(fehler, "") << "Strategie " << strategie << (fleissig ? " fleissig" : " faul") << " Startwert "
                              << *sim.startwert << " am Tag " << sim.zeit.simtag();
        // A run that was not stopped by a failure ends exactly at the autostop time.
        EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{366, 0, 0}));
        // Served tankers keep flowing through the whole year.
        EXPECT_GT(sim.stat.fertig.all, 600);
        ++laeufe;
      }
    }
  }
  EXPECT_EQ(laeufe, 150);
}

// Smaller and larger harbours, with one tug and two: the same rules hold,
// the tugs share the work, and no tug brings a tanker to a harbour without
// a free station (it would stay on the tug: "Tanker verloren").
TEST(Invarianten, AndereHaefen) {
  struct hafen {
    int32_t stationen, schlepper;
  };
  // Each harbour is given as a station count and a tug count.
  for (const hafen h : {hafen{2, 1}, hafen{5, 1}, hafen{2, 2}, hafen{3, 2}, hafen{5, 2}}) {
    for (int32_t strategie = 0; strategie <= 2; ++strategie) {
      for (bool fleissig : {true, false}) {
        for (uint32_t startwert = 1; startwert <= 3; ++startwert) {
          pruefsimulation sim;
          sim.startwert = startwert * 104729u;
          sim.einstellungen.strategie = *strategieauscode(strategie);
          sim.einstellungen.fleissig = fleissig;
          sim.einstellungen.stationen = h.stationen;
          sim.einstellungen.schlepper = h.schlepper;
          // Heavy traffic, so that every station and tug is busy.
          sim.ankunftsrate = ankunftsratebei(120);
          sim.simulationstarten(zeitpunkt{200, 0, 0});
          int32_t letzteszeit = 0;
          std::string fehler;
          // Counts, for each tug, the evaluated events during which it was towing. Every tug must
          // have towed at least once.
          std::array<int64_t, schlepperhoechst> fahrten{};
          sim.diskreterablauf([&] {
            if (fehler.empty()) fehler = pruefen(sim, letzteszeit);
            if (!fehler.empty()) sim.simulationstoppen();
            for (int32_t nr = 0; nr < h.schlepper; ++nr) {
              fahrten[static_cast<std::size_t>(nr)] += schleppt(sim.schlepper(nr).zustand) ? 1 : 0;
            }
          });
          const std::string fall = std::to_string(h.stationen) + " Stationen, " + std::to_string(h.schlepper) +
                                   " Schlepper, Strategie " + std::to_string(strategie) +
                                   (fleissig ? " fleissig" : " faul") + " Startwert " + std::to_string(*sim.startwert);
          ASSERT_EQ(fehler, "") << fall << " am Tag " << sim.zeit.simtag();
          EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{200, 0, 0})) << fall;
          EXPECT_GT(sim.stat.fertig.all, 200) << fall;
          for (int32_t nr = 0; nr < h.schlepper; ++nr) EXPECT_GT(fahrten[static_cast<std::size_t>(nr)], 0) << fall;
        }
      }
    }
  }
}

TEST(Invarianten, EinstellungenWechselnImLauf) {
  // Morale, strategy and shift begin changed during the run, as the
  // settings dialog allows.
  for (uint32_t startwert = 1; startwert <= 20; ++startwert) {
    pruefsimulation sim;
    sim.startwert = startwert;
    sim.simulationstarten(zeitpunkt{200, 0, 0});
    int32_t letzteszeit = 0;
    int32_t schritt = 0;
    std::string fehler;
    sim.diskreterablauf([&] {
      ++schritt;
      // Changes come at different step intervals, so they land at varied points of the run.
      if (schritt % 97 == 0) sim.einstellungen.fleissig = !sim.einstellungen.fleissig;
      if (schritt % 131 == 0)
        sim.einstellungen.strategie =
            strategien[static_cast<std::size_t>(strategiecode(sim.einstellungen.strategie) + 1) % strategien.size()]
                .art;
      // The modulo keeps the hour in 0..23 and, below, the minute in 0..59.
      if (schritt % 211 == 0) sim.einstellungen.schichtbeginnstunde = (sim.einstellungen.schichtbeginnstunde + 5) % 24;
      if (schritt % 173 == 0) sim.einstellungen.schichtbeginnminute = (sim.einstellungen.schichtbeginnminute + 17) % 60;
      if (fehler.empty()) fehler = pruefen(sim, letzteszeit);
      if (!fehler.empty()) sim.simulationstoppen();
    });
    ASSERT_EQ(fehler, "") << "Startwert " << startwert << " am Tag " << sim.zeit.simtag();
    EXPECT_EQ(sim.zeit.stand(), (zeitpunkt{200, 0, 0}));
  }
}
