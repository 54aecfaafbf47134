#pragma once
// Small fixtures for engine tests: a harbour in a chosen state and a display
// that records what the engine showed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simulation.h"

namespace vellmark::test {

// The tests name states and kinds as the model does, unqualified.
using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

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
  void simulationgestoppt() override { ++gestopptaufrufe; aufrufe.push_back("gestoppt"); }
  std::vector<std::string> meldungen;
  void meldungzeigen(std::string_view text) override { meldungen.emplace_back(text); }
  void warteschlangezeigen(int32_t typ, int32_t anzahl) override {
    aufrufe.push_back("warteschlange " + std::to_string(typ) + " " + std::to_string(anzahl));
  }
  void schlepperladungzeigen(const tankerelement* t) override {
    aufrufe.push_back("ladung " + (t ? std::to_string(t->nummer) : std::string("-")));
  }
  void stationzeigen(int32_t n, const tankerelement* t) override {
    aufrufe.push_back("station " + std::to_string(n) + " " + (t ? std::to_string(t->nummer) : std::string("-")));
  }
  void stationfertigzeigen(int32_t n) override { aufrufe.push_back("fertig " + std::to_string(n)); }
  void schlepperortzeigen(schlepperort o) override { aufrufe.push_back(o == schlepperort::see ? "ort see" : "ort hafen"); }
  void schlepperdienstzeigen(bool an) override { aufrufe.push_back(an ? "dienst an" : "dienst aus"); }
  void fahrtbeenden() override { aufrufe.push_back("fahrtbeenden"); }
};

// The 32-bit output that makes zufallsquelle::ganzzahl(n) give r.
inline uint32_t ausgabefuer(int32_t r, int32_t n) {
  // Smallest x with (x * n) >> 32 == r.
  return static_cast<uint32_t>(((static_cast<uint64_t>(r) << 32) + static_cast<uint64_t>(n) - 1) / static_cast<uint64_t>(n));
}

// A harbour with a run begun and its list emptied, clock at the given time,
// tug in the given state: a clean stage for one decision or handler.
struct buehne {
  aufzeichnung bild;
  simulation sim{&bild};

  explicit buehne(int32_t tag = 1, int32_t stunde = 10, int32_t minute = 0) {
    sim.startwert = 1;
    sim.simulationstarten(std::nullopt);
    sim.ereignisse = ereignisliste{};
    sim.zeit.simtag = tag;
    sim.zeit.simstunde = stunde;
    sim.zeit.simminute = minute;
    sim.schlepperzustand = bereitimhafen;
    bild.aufrufe.clear();
  }

  // A tanker of the run, arrived at the given time index (default: now).
  tankerelement* tanker(int32_t typ, int32_t ankunftszeit = 0) {
    tankerelement& t = sim.tanker.emplace_back();
    t.nummer = ++sim.tankerzaehler;
    t.typ = typ;
    t.ankunftszeit = ankunftszeit != 0 ? ankunftszeit : sim.zeit.zeitindex();
    return &t;
  }

  // Queued as an arrival would queue it (statistics included).
  tankerelement* wartend(int32_t typ, int32_t ankunftszeit = 0) {
    tankerelement* t = tanker(typ, ankunftszeit);
    t->zustand = wartetaufsee;
    sim.tankereinfuegen(t);
    sim.stat.statistikankunft(typ);
    return t;
  }

  tankerelement* amliegeplatz(int32_t station, int32_t typ, tankerzustand zustand) {
    tankerelement* t = tanker(typ);
    t->zustand = zustand;
    t->beladebeginn = sim.zeit.zeitindex();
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

} // namespace vellmark::test
