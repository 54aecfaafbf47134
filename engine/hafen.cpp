// The sea queue and the loading stations.
#include <algorithm>

#include "simulation.h"

namespace vellmark {

using enum schleppertaetigkeit;
using enum tankerzustand;

// A tanker that joins the queue now adds nothing to the statistics' pending
// refresh (statistik::zaehlernachholen).
void simulation::tankereinfuegen(tankerelement* t) { warteschlange_.anhaengen(t); }

bool simulation::einestationfrei() const {
  const auto ende = beladestation_.begin() + stationen_;
  return std::any_of(beladestation_.begin(), ende, [](const tankerelement* t) { return t == nullptr; });
}

namespace {

// The first type of the order that has a tanker waiting.
int32_t erstertyp(const seewarteschlange& w, std::array<int32_t, 3> reihenfolge) {
  for (const int32_t t : reihenfolge) {
    if (w.anzahl(t) > 0) return t;
  }
  return 0;
}

} // namespace

void simulation::tankeraufseeuebernehmen(strategieart strategie, int32_t s) {
  // Every strategy takes the first tanker of some type; only which type
  // differs.
  int32_t typ = 0;
  switch (strategie) {
  case strategieart::fifo: typ = warteschlange_.front()->typ; break;
  case strategieart::prioritaet123: typ = erstertyp(warteschlange_, {1, 2, 3}); break;
  case strategieart::prioritaet321: typ = erstertyp(warteschlange_, {3, 2, 1}); break;
  }
  tankerelement* t = warteschlange_.entnehmen(typ);
  schlepper(s).ladung = t;
  stat_.statistikwarteende(*t, jetztminuten());
  horchermelden<&laufhorcher::warteende>(t->typ);
  if (einzelzeitenan_ && t->gezaehlt) {
    einzelzeiten_.warte[static_cast<std::size_t>(t->typ - 1)].push_back(jetztminuten() - t->ankunftsminuten);
  }
  zeigen<&anzeige::warteschlangezeigen>(t->typ, stat_.werte().wslaenge[t->typ]);
  zeigen<&anzeige::schlepperladungzeigen>(s + 1, t);
}

void simulation::tankerimhafenuebernehmen(int32_t s) {
  schlepperstand& b = schlepper(s);
  for (int32_t n = 1; n <= stationen_; ++n) {
    tankerelement* t = platz(n);
    if (b.zustand == bereitimhafen && t != nullptr && t->zustand == beladen) {
      b.ladung = t;
      platz(n) = nullptr;
      stationsanteil_[static_cast<std::size_t>(n - 1)].ausschalten(jetztminuten());
      zeigen<&anzeige::stationzeigen>(n, nullptr);
      schlepperzustandsetzen(schlepptaufsee, s);
      stat_.statistikliegeende(*t, jetztminuten());
      if (einzelzeitenan_ && t->gezaehlt) {
        einzelzeiten_.liege[static_cast<std::size_t>(t->typ - 1)].push_back(jetztminuten() - t->belademinuten);
      }
      zeigen<&anzeige::schlepperladungzeigen>(s + 1, t);
    }
  }
  stationenbelegt_ = false;
}

void simulation::tankeraufseeabliefern(int32_t s) {
  schlepperstand& b = schlepper(s);
  schlepperzustandsetzen(bereitaufsee, s);
  stat_.statistikabgefertigt(b.ladung->typ);
  horchermelden<&laufhorcher::abgefertigt>(b.ladung->typ);
  // The tanker has left; its record serves the next one.
  freietanker_.push_back(b.ladung);
  b.ladung = nullptr;
  zeigen<&anzeige::schlepperortzeigen>(s + 1, schlepperort::see);
  zeigen<&anzeige::schlepperladungzeigen>(s + 1, nullptr);
}

int32_t simulation::tankerimhafenabliefern(int32_t s) {
  int32_t ergebnis = 0;
  for (int32_t n = 1; n <= stationen_ && ergebnis == 0; ++n) {
    if (platz(n) == nullptr) {
      tankerelement* t = schlepper(s).ladung;
      platz(n) = t;
      t->zustand = laedt;
      t->belademinuten = jetztminuten();
      t->gezaehlt = true;
      stationsanteil_[static_cast<std::size_t>(n - 1)].einschalten(jetztminuten());
      stat_.statistikanlegen(t->typ);
      zeigen<&anzeige::schlepperladungzeigen>(s + 1, nullptr);
      zeigen<&anzeige::stationzeigen>(n, t);
      ergebnis = n;
    }
  }
  beladestationenpruefen();
  schlepperzustandsetzen(bereitimhafen, s);
  return ergebnis;
}

void simulation::beladestationenpruefen() { stationenbelegt_ = !einestationfrei(); }

} // namespace vellmark
