// The sea queue and the three loading stations.
#include <algorithm>

#include "simulation.h"

namespace vellmark {

void simulation::tankereinfuegen(tankerelement* t) { warteschlange.push_back(t); }

int32_t simulation::anzahlinwarteschlange(int32_t typ) const {
  return static_cast<int32_t>(
      std::count_if(warteschlange.begin(), warteschlange.end(), [typ](const tankerelement* t) { return t->typ == typ; }));
}

bool simulation::einestationfrei() const {
  return std::any_of(beladestation.begin(), beladestation.end(), [](const tankerelement* t) { return t == nullptr; });
}

void simulation::tankeraufseeuebernehmen(int32_t strategie) {
  auto gewaehlt = warteschlange.begin();
  if (strategie == prioritaet123 || strategie == prioritaet321) {
    const int32_t reihenfolge123[3] = {1, 2, 3};
    const int32_t reihenfolge321[3] = {3, 2, 1};
    const int32_t* reihenfolge = strategie == prioritaet123 ? reihenfolge123 : reihenfolge321;
    for (int i = 0; i < 3; ++i) {
      const int32_t typ = reihenfolge[i];
      auto treffer = std::find_if(warteschlange.begin(), warteschlange.end(),
                                  [typ](const tankerelement* t) { return t->typ == typ; });
      if (treffer != warteschlange.end()) {
        gewaehlt = treffer;
        break;
      }
    }
  }
  tankerelement* t = *gewaehlt;
  warteschlange.erase(gewaehlt);
  schlepperladung = t;
  stat.statistikwarteende(*t, jetztminuten());
  anzeige_->warteschlangezeigen(t->typ, stat.wslaenge[t->typ]);
  anzeige_->schlepperladungzeigen(t);
}

void simulation::tankerimhafenuebernehmen() {
  for (int32_t n = 1; n <= 3; ++n) {
    tankerelement* t = station(n);
    if (schlepperzustand == bereitimhafen && t != nullptr && t->zustand == beladen) {
      schlepperladung = t;
      station(n) = nullptr;
      anzeige_->stationzeigen(n, nullptr);
      schlepperzustand = schlepptaufsee;
      stat.statistikliegeende(*t, jetztminuten());
      anzeige_->schlepperladungzeigen(t);
    }
  }
  stationenbelegt = false;
}

void simulation::tankeraufseeabliefern() {
  schlepperzustand = bereitaufsee;
  stat.statistikabgefertigt(schlepperladung->typ);
  schlepperladung = nullptr;
  anzeige_->schlepperortzeigen(schlepperort::see);
  anzeige_->schlepperladungzeigen(nullptr);
}

int32_t simulation::tankerimhafenabliefern() {
  int32_t ergebnis = 0;
  for (int32_t n = 1; n <= 3 && ergebnis == 0; ++n) {
    if (station(n) == nullptr) {
      tankerelement* t = schlepperladung;
      station(n) = t;
      t->zustand = laedt;
      t->beladebeginn = zeit.zeitindex();
      stat.statistikanlegen(t->typ);
      anzeige_->schlepperladungzeigen(nullptr);
      anzeige_->stationzeigen(n, t);
      ergebnis = n;
    }
  }
  beladestationenpruefen();
  schlepperzustand = bereitimhafen;
  return ergebnis;
}

void simulation::beladestationenpruefen() { stationenbelegt = !einestationfrei(); }

} // namespace vellmark
