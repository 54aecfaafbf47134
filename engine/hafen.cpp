// The sea queue and the three loading stations.
#include <algorithm>

#include "simulation.h"

namespace vellmark {

using enum schleppertaetigkeit;
using enum tankerzustand;

// A tanker that joins the queue now adds nothing to the statistics' pending
// refresh (statistik::zaehlernachholen).
void simulation::tankereinfuegen(tankerelement* t) { warteschlange_.anhaengen(t); }

bool simulation::einestationfrei() const {
  return std::any_of(beladestation_.begin(), beladestation_.end(), [](const tankerelement* t) { return t == nullptr; });
}

void simulation::tankeraufseeuebernehmen(int32_t strategie) {
  // Every strategy takes the first tanker of some type; only which type
  // differs.
  int32_t typ = 0;
  if (strategie == prioritaet123 || strategie == prioritaet321) {
    for (const int32_t t :
         strategie == prioritaet123 ? std::array<int32_t, 3>{1, 2, 3} : std::array<int32_t, 3>{3, 2, 1}) {
      if (warteschlange_.anzahl(t) > 0) {
        typ = t;
        break;
      }
    }
  } else {
    typ = warteschlange_.front()->typ;
  }
  tankerelement* t = warteschlange_.entnehmen(typ);
  schlepperladung_ = t;
  stat_.statistikwarteende(*t, jetztminuten());
  horchermelden<&laufhorcher::warteende>(t->typ);
  if (einzelzeitenan_ && t->gezaehlt) {
    einzelzeiten_.warte[static_cast<std::size_t>(t->typ - 1)].push_back(jetztminuten() - t->ankunftsminuten);
  }
  zeigen<&anzeige::warteschlangezeigen>(t->typ, stat_.werte().wslaenge[t->typ]);
  zeigen<&anzeige::schlepperladungzeigen>(t);
}

void simulation::tankerimhafenuebernehmen() {
  for (int32_t n = 1; n <= 3; ++n) {
    tankerelement* t = platz(n);
    if (schlepperzustand_ == bereitimhafen && t != nullptr && t->zustand == beladen) {
      schlepperladung_ = t;
      platz(n) = nullptr;
      stationsanteil_[static_cast<std::size_t>(n - 1)].ausschalten(jetztminuten());
      zeigen<&anzeige::stationzeigen>(n, nullptr);
      schlepperzustandsetzen(schlepptaufsee);
      stat_.statistikliegeende(*t, jetztminuten());
      if (einzelzeitenan_ && t->gezaehlt) {
        einzelzeiten_.liege[static_cast<std::size_t>(t->typ - 1)].push_back(jetztminuten() - t->belademinuten);
      }
      zeigen<&anzeige::schlepperladungzeigen>(t);
    }
  }
  stationenbelegt_ = false;
}

void simulation::tankeraufseeabliefern() {
  schlepperzustandsetzen(bereitaufsee);
  stat_.statistikabgefertigt(schlepperladung_->typ);
  horchermelden<&laufhorcher::abgefertigt>(schlepperladung_->typ);
  // The tanker has left; its record serves the next one.
  freietanker_.push_back(schlepperladung_);
  schlepperladung_ = nullptr;
  zeigen<&anzeige::schlepperortzeigen>(schlepperort::see);
  zeigen<&anzeige::schlepperladungzeigen>(nullptr);
}

int32_t simulation::tankerimhafenabliefern() {
  int32_t ergebnis = 0;
  for (int32_t n = 1; n <= 3 && ergebnis == 0; ++n) {
    if (platz(n) == nullptr) {
      tankerelement* t = schlepperladung_;
      platz(n) = t;
      t->zustand = laedt;
      t->belademinuten = jetztminuten();
      t->gezaehlt = true;
      stationsanteil_[static_cast<std::size_t>(n - 1)].einschalten(jetztminuten());
      stat_.statistikanlegen(t->typ);
      zeigen<&anzeige::schlepperladungzeigen>(nullptr);
      zeigen<&anzeige::stationzeigen>(n, t);
      ergebnis = n;
    }
  }
  beladestationenpruefen();
  schlepperzustandsetzen(bereitimhafen);
  return ergebnis;
}

void simulation::beladestationenpruefen() { stationenbelegt_ = !einestationfrei(); }

} // namespace vellmark
