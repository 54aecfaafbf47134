#pragma once
// Small fixtures for engine tests: the one door to the engine's private
// state, a harbour in a chosen state, a display that records what the
// engine showed, and draws set to chosen outputs.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation.h"

namespace vellmark {
namespace test {

// The tests name states and kinds as the model does, unqualified.
using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;
using enum strategieart;

// Records the picture and stop calls as short texts.
class aufzeichnung : public anzeige {
public:
  std::vector<std::string> aufrufe;
  int32_t gestopptaufrufe = 0;
  std::string tagtext, zeittext;

  void uhranzeigen(int32_t tag, std::string_view stunde, std::string_view minute) override {
    tagtext = std::to_string(tag);
    zeittext = std::string(stunde) + ":" + std::string(minute);
  }
  void simulationgestoppt() override {
    ++gestopptaufrufe;
    aufrufe.push_back("gestoppt");
  }
  std::vector<std::string> meldungen;
  void meldungzeigen(std::string_view text) override { meldungen.emplace_back(text); }
  void warteschlangezeigen(int32_t typ, int32_t anzahl) override {
    aufrufe.push_back("warteschlange " + std::to_string(typ) + " " + std::to_string(anzahl));
  }
  // Calls for tug 1 as the one-tug harbour makes them; tug 2's marked.
  static std::string fuer(int32_t schlepper, std::string text) {
    return schlepper == 1 ? text : "schlepper " + std::to_string(schlepper) + ": " + text;
  }
  void schlepperladungzeigen(int32_t s, const tankerelement* t) override {
    aufrufe.push_back(fuer(s, "ladung " + (t ? std::to_string(t->nummer) : std::string("-"))));
  }
  void stationzeigen(int32_t n, const tankerelement* t) override {
    aufrufe.push_back("station " + std::to_string(n) + " " + (t ? std::to_string(t->nummer) : std::string("-")));
  }
  void stationfertigzeigen(int32_t n) override { aufrufe.push_back("fertig " + std::to_string(n)); }
  void schlepperortzeigen(int32_t s, schlepperort o) override {
    aufrufe.push_back(fuer(s, o == schlepperort::see ? "ort see" : "ort hafen"));
  }
  void schlepperdienstzeigen(int32_t s, bool an) override {
    aufrufe.push_back(fuer(s, an ? "dienst an" : "dienst aus"));
  }
  void fahrtbeenden(int32_t s) override { aufrufe.push_back(fuer(s, "fahrtbeenden")); }
};

// The statistics' state under the engine's names, for a test to set and read.
struct statistikteile {
  statistik& echt;
  kennwerte& werte; // what the panel shows
  jetyp &arrived, &angelegt, &fertig, &wslaenge;
  jetypsumme& wssumme;
  jetyp &wsproben, &mws, &maxws;
  jetypsumme &laufwarte, &wartesumme;
  jetyp &mwz, &maxwz;
  jetypsumme &laufliege, &liegesumme;
  jetyp &mlz, &maxlz;

  void statistikaktualisieren(int32_t jetzt, const seewarteschlange& w,
                              const std::array<tankerelement*, stationenhoechst>& b) {
    echt.statistikaktualisieren(jetzt, w, b);
  }
  void statistikankunft(int32_t t) { echt.statistikankunft(t); }
  void statistikanlegen(int32_t t) { echt.statistikanlegen(t); }
  void mittelwerteberechnen() { echt.mittelwerteberechnen(); }
  operator const kennwerte&() const { return echt.werte(); }
};

// Outputs set by the test, handed out before the generator's own.
struct ausgabenvorgabe : zufallsvorgabe {
  std::deque<uint32_t> ausgaben;
  bool naechste(uint32_t& x) override {
    if (ausgaben.empty()) return false;
    x = ausgaben.front();
    ausgaben.pop_front();
    return true;
  }
};

} // namespace test

// The tests' one door into the engine: the simulation's private state and
// steps under the engine's own names, by reference.
struct simulationszugang {
  simulation& echt;
  laufeinstellungen& einstellungen;
  int32_t& laufnummer;
  double& ankunftsrate;
  bool& gestoppt;
  std::optional<uint32_t>& startwert;
  uhr& zeit;
  ereignisliste& ereignisse;
  std::deque<tankerelement>& tanker;
  int32_t& tankerzaehler;
  seewarteschlange& warteschlange;
  std::array<tankerelement*, stationenhoechst>& beladestation;
  // Tug 1's state; the second tug's through schlepperzwei.
  tankerelement*& schlepperladung;
  bool& stationenbelegt;
  schleppertaetigkeit& schlepperzustand;
  schichtmeldungsart& schichtmeldung;
  bool& tankerfertig;
  simulation::schlepperstand& schlepperzwei;
  int32_t& stationen;
  int32_t& schlepperzahl;
  bool& zuspaet;
  int32_t& schichtendeminuten;
  bool& uhrendeerreicht;
  test::statistikteile stat;

  static test::statistikteile teile(statistik& s) {
    kennwerte& k = s;
    return {s,       k,           k.arrived,    k.angelegt, k.fertig, k.wslaenge,  s.wssumme,    s.wsproben, k.mws,
            k.maxws, s.laufwarte, s.wartesumme, k.mwz,      k.maxwz,  s.laufliege, s.liegesumme, k.mlz,      k.maxlz};
  }

  explicit simulationszugang(simulation& s)
      : echt(s), einstellungen(s.einstellungen_), laufnummer(s.laufnummer_), ankunftsrate(s.ankunftsrate_),
        gestoppt(s.gestoppt_), startwert(s.startwert_), zeit(s.zeit_), ereignisse(s.ereignisse_), tanker(s.tanker_),
        tankerzaehler(s.tankerzaehler_), warteschlange(s.warteschlange_), beladestation(s.beladestation_),
        schlepperladung(s.schlepper_[0].ladung), stationenbelegt(s.stationenbelegt_),
        schlepperzustand(s.schlepper_[0].zustand), schichtmeldung(s.schlepper_[0].schichtmeldung),
        tankerfertig(s.schlepper_[0].tankerfertig), schlepperzwei(s.schlepper_[1]), stationen(s.stationen_),
        schlepperzahl(s.schlepperzahl_), zuspaet(s.zuspaet_), schichtendeminuten(s.schichtendeminuten_),
        uhrendeerreicht(s.uhrendeerreicht_), stat(teile(s.stat_)) {}

  operator simulation&() { return echt; }
  operator const simulation&() const { return echt; }

  // --- the public calls, for tests that mix them with the private state
  void simulationstarten(const std::optional<zeitpunkt>& autostop, const std::function<void()>& z = {}) {
    echt.simulationstarten(autostop, z);
  }
  void simulationslauf() { echt.simulationslauf(); }
  void diskreterablauf(const std::function<void()>& aktion,
                       simulation::zwischenstand z = simulation::zwischenstand::vollstaendig) {
    echt.diskreterablauf(aktion, z);
  }
  template <class aktionsart>
  void diskreterablaufmit(aktionsart&& aktion, simulation::zwischenstand z) {
    echt.diskreterablaufmit(std::forward<aktionsart>(aktion), z);
  }
  void ereignisauswerten() { echt.ereignisauswerten(); }
  void simulationstoppen() { echt.simulationstoppen(); }
  void statistikneubeginnen() { echt.statistikneubeginnen(); }
  bool laeuft() const { return echt.laeuft(); }
  int32_t jetztminuten() const { return echt.jetztminuten(); }
  zeitanteile zeitanteilemessen() const { return echt.zeitanteilemessen(); }
  einzelzeiten einzelzeitenlesen() const { return echt.einzelzeitenlesen(); }
  void einzelzeitenaufzeichnen(bool an) { echt.einzelzeitenaufzeichnen(an); }
  void anzeigesetzen(anzeige* a) { echt.anzeigesetzen(a); }
  int64_t ausgewertet() const { return echt.ausgewertet(); }

  // --- private steps
  tankerelement*& station(int32_t n) { return echt.platz(n); }
  // Tug s, counted from 0 as inside the engine.
  simulation::schlepperstand& schlepper(int32_t s) { return echt.schlepper(s); }
  int32_t naechstertanker(double rate) { return echt.naechstertanker(rate); }
  int32_t tankertypauswuerfeln() { return echt.tankertypauswuerfeln(); }
  int32_t beladezeitauswuerfeln(int32_t typ) { return echt.beladezeitauswuerfeln(typ); }
  void naechstentankervorbereiten() { echt.naechstentankervorbereiten(); }
  void tankereinfuegen(tankerelement* t) { echt.tankereinfuegen(t); }
  // Tug steps take the tug's index inside the engine: 0 the first, 1 the second.
  void tankeraufseeuebernehmen(strategieart strategie, int32_t s = 0) { echt.tankeraufseeuebernehmen(strategie, s); }
  void tankerimhafenuebernehmen(int32_t s = 0) { echt.tankerimhafenuebernehmen(s); }
  void tankeraufseeabliefern(int32_t s = 0) { echt.tankeraufseeabliefern(s); }
  int32_t tankerimhafenabliefern(int32_t s = 0) { return echt.tankerimhafenabliefern(s); }
  void tankerseehafen(int32_t s = 0) { echt.tankerseehafen(s); }
  void tankerhafensee(int32_t s = 0) { echt.tankerhafensee(s); }
  void leerseehafen(int32_t s = 0) { echt.leerseehafen(s); }
  void leerhafensee(int32_t s = 0) { echt.leerhafensee(s); }
  void entscheidungimhafen(int32_t s = 0) { echt.entscheidungimhafen(s); }
  void entscheidungaufsee(int32_t s = 0) { echt.entscheidungaufsee(s); }
  void ankunftbehandeln(tankerelement* t) { echt.ankunftbehandeln(t); }
  void schichtbeginnbehandeln() { echt.schichtbeginnbehandeln(); }
  void schichtwechselbehandeln() { echt.schichtwechselbehandeln(); }
  void schichtendebehandeln() { echt.schichtendebehandeln(); }
  void schichtwarnungbehandeln() { echt.schichtwarnungbehandeln(); }
  void schleppendehafenbehandeln(int32_t s = 0) { echt.schleppendehafenbehandeln(s); }
  void schleppendeseebehandeln(int32_t s = 0) { echt.schleppendeseebehandeln(s); }
  void leerfahrtendehafenbehandeln(int32_t s = 0) { echt.leerfahrtendehafenbehandeln(s); }
  void leerfahrtendeseebehandeln(int32_t s = 0) { echt.leerfahrtendeseebehandeln(s); }
  void beladeendebehandeln(tankerelement* t, int32_t station) { echt.beladeendebehandeln(t, station); }
};

namespace test {

// A simulation of the test's own, opened by the door above; draws may be
// set in vorgaben.
struct eigenesimulation {
  ausgabenvorgabe vorgaben;
  simulation eigene;
  explicit eigenesimulation(anzeige* a = nullptr) : eigene(a, &vorgaben) {}
};
struct pruefsimulation : private eigenesimulation, public simulationszugang {
  using eigenesimulation::vorgaben;
  explicit pruefsimulation(anzeige* a = nullptr) : eigenesimulation(a), simulationszugang(eigene) {}
};

// The 32-bit output that makes zufallsquelle::ganzzahl(n) give r.
inline uint32_t ausgabefuer(int32_t r, int32_t n) {
  // Smallest x with (x * n) >> 32 == r.
  return static_cast<uint32_t>(((static_cast<uint64_t>(r) << 32) + static_cast<uint64_t>(n) - 1) /
                               static_cast<uint64_t>(n));
}

// A harbour with a run begun and its list emptied, clock at the given time,
// tug in the given state: a clean stage for one decision or handler.
struct buehne {
  aufzeichnung bild;
  pruefsimulation sim{&bild};

  explicit buehne(int32_t tag = 1, int32_t stunde = 10, int32_t minute = 0) {
    sim.startwert = 1;
    sim.simulationstarten(std::nullopt);
    sim.ereignisse = ereignisliste{};
    sim.zeit = uhr{tag, stunde, minute};
    sim.schlepperzustand = bereitimhafen;
    bild.aufrufe.clear();
  }

  // A tanker of the run, arrived at the given minute count (default: now).
  tankerelement* tanker(int32_t typ, int32_t ankunftsminuten = 0) {
    tankerelement& t = sim.tanker.emplace_back();
    t.nummer = ++sim.tankerzaehler;
    t.typ = typ;
    t.ankunftsminuten = ankunftsminuten != 0 ? ankunftsminuten : sim.jetztminuten();
    return &t;
  }

  // Queued as an arrival would queue it (statistics included).
  tankerelement* wartend(int32_t typ, int32_t ankunftsminuten = 0) {
    tankerelement* t = tanker(typ, ankunftsminuten);
    t->zustand = wartetaufsee;
    sim.tankereinfuegen(t);
    sim.stat.statistikankunft(typ);
    return t;
  }

  tankerelement* amliegeplatz(int32_t station, int32_t typ, tankerzustand zustand) {
    tankerelement* t = tanker(typ);
    t->zustand = zustand;
    t->belademinuten = sim.jetztminuten();
    sim.station(station) = t;
    sim.stat.statistikanlegen(typ);
    return t;
  }

  // Minutes left until the coming shift change or end, for lazy crews.
  void restminuten(int32_t m) { sim.schichtendeminuten = sim.jetztminuten() + m; }

  // Kinds of the pending events, in list order.
  std::vector<ereignisart> arten() const {
    std::vector<ereignisart> a;
    for (const auto& e : sim.ereignisse) a.push_back(e.art);
    return a;
  }
};

} // namespace test
} // namespace vellmark
