// The tug's four trips, the look-ahead of lazy crews and the two decisions.
#include "simulation.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

void simulation::tankerseehafen() {
  schlepperzustandsetzen(schlepptzumhafen);
  schlepperladung->zustand = imschleppzumhafen;
  ereigniszeit = zeit.ereigniszeitpunktberechnen(60);
  ereignisanzeitpunkt(ereigniszeit, schleppendehafen, schlepperladung, 0);
}

void simulation::tankerhafensee() {
  schlepperzustandsetzen(schlepptaufsee);
  schlepperladung->zustand = imschleppaufsee;
  ereigniszeit = zeit.ereigniszeitpunktberechnen(90);
  ereignisanzeitpunkt(ereigniszeit, schleppendesee, schlepperladung, 0);
}

void simulation::leerseehafen() {
  schlepperzustandsetzen(leerfahrtzumhafen);
  ereigniszeit = zeit.ereigniszeitpunktberechnen(30);
  ereignisanzeitpunkt(ereigniszeit, leerfahrtendehafen, nullptr, 0);
}

void simulation::leerhafensee() {
  schlepperzustandsetzen(leerfahrtaufsee);
  ereigniszeit = zeit.ereigniszeitpunktberechnen(30);
  ereignisanzeitpunkt(ereigniszeit, leerfahrtendesee, nullptr, 0);
}

bool simulation::zuspaetpruefen(int32_t m) {
  if (einstellungen.fleissig) {
    zuspaet = false;
  } else {
    // Exactly m minutes left still make the trip.
    zuspaet = schichtendeminuten - jetztminuten() < m;
  }
  return zuspaet;
}

void simulation::entscheidungimhafen() {
  if (schichtmeldung == 2) {
    schlepperzustandsetzen(dienstfrei);
    zeigen<&anzeige::schlepperdienstzeigen>(false);
    schichtmeldung = 0;
  }
  if (schichtmeldung == 1) schichtmeldung = 0;
  if (schlepperzustand == dienstfrei) return;

  stationenbelegt = true;
  for (int32_t n = 1; n <= 3; ++n) {
    const tankerelement* t = station(n);
    if (t != nullptr && t->zustand == beladen) {
      stationenbelegt = false;
      tankerfertig = true;
    }
    if (t == nullptr) stationenbelegt = false;
  }

  if (!stationenbelegt && !tankerfertig && !warteschlange.empty()) {
    if (!zuspaetpruefen(90)) leerhafensee();
  }
  if (tankerfertig) {
    if (!zuspaetpruefen(120)) {
      tankerimhafenuebernehmen();
      tankerhafensee();
      tankerfertig = false;
    }
  }
}

void simulation::entscheidungaufsee() {
  if ((schichtmeldung == 1 || schichtmeldung == 2) && !einstellungen.fleissig) {
    leerseehafen();
    return;
  }
  if (!warteschlange.empty() && schlepperzustand == bereitaufsee) {
    if (!zuspaetpruefen(60)) {
      tankeraufseeuebernehmen(einstellungen.strategie);
      tankerseehafen();
    }
  }
  if (warteschlange.empty() && schlepperzustand == bereitaufsee) {
    for (int32_t n = 1; n <= 3; ++n) {
      const tankerelement* t = station(n);
      if (t != nullptr && t->zustand == beladen) tankerfertig = true;
    }
    if (tankerfertig) {
      if (!zuspaetpruefen(150)) {
        leerseehafen();
        tankerfertig = false;
      }
    }
  }
}

} // namespace vellmark
