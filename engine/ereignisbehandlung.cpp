// What the harbour's events do: arrivals, shift events, trip ends and the
// ends of loadings.
#include "simulation.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

void simulation::schichtereignisseplanen(ereignisart naechsteart) {
  if (!einstellungen.fleissig) {
    ereigniszeit = zeit.ereigniszeitpunktberechnen(450);
    ereignisanzeitpunkt(ereigniszeit, schichtwarnung, nullptr, 0);
  }
  ereigniszeit = zeit.ereigniszeitpunktberechnen(480);
  ereignisanzeitpunkt(ereigniszeit, naechsteart, nullptr, 0);
  // The minute count of that time: the same as that of its index, also
  // for a time after the clock's last day.
  schichtendeminuten = minutenzahl(ereigniszeit);
}

void simulation::ankunftbehandeln(tankerelement* t) {
  t->zustand = wartetaufsee;
  tankereinfuegen(t);
  stat.statistikankunft(t->typ);
  zeigen<&anzeige::warteschlangezeigen>(t->typ, stat.wslaenge[t->typ]);
  if (schlepperzustand != dienstfrei && !stationenbelegt) {
    if (schlepperzustand == bereitaufsee && !warteschlange.empty()) {
      if (!zuspaetpruefen(60)) {
        tankeraufseeuebernehmen(einstellungen.strategie);
        tankerseehafen();
      }
    }
    // Running out empty only makes sense with a station to bring a tanker to.
    if (schlepperzustand == bereitimhafen && !warteschlange.empty() && einestationfrei()) {
      if (!zuspaetpruefen(90)) leerhafensee();
    }
  }
  naechstentankervorbereiten();
}

void simulation::schichtbeginnbehandeln() {
  schichtmeldung = 0;
  // A tug still working from the last shift goes on with what it does.
  if (schlepperzustand == dienstfrei) schlepperzustandsetzen(bereitimhafen);
  zeigen<&anzeige::schlepperdienstzeigen>(true);
  schichtereignisseplanen(schichtwechsel);
  if (schlepperzustand == bereitimhafen) {
    entscheidungimhafen();
  } else if (schlepperzustand == bereitaufsee) {
    entscheidungaufsee();
  }
}

void simulation::schichtwechselbehandeln() {
  if (schlepperzustand != bereitimhafen) schichtmeldung = 1;
  schichtereignisseplanen(schichtende);
  if (schlepperzustand == bereitimhafen) {
    schichtmeldung = 0;
    entscheidungimhafen();
  }
  if (schlepperzustand == bereitaufsee) {
    leerseehafen();
    schichtmeldung = 0;
  }
}

void simulation::schichtendebehandeln() {
  schichtmeldung = 2;
  if (schlepperzustand == bereitimhafen) {
    schlepperzustandsetzen(dienstfrei);
    zeigen<&anzeige::schlepperdienstzeigen>(false);
    schichtmeldung = 0;
  }
  if (schlepperzustand == bereitaufsee) leerseehafen();
}

void simulation::schichtwarnungbehandeln() {
  if (schlepperzustand == bereitaufsee) leerseehafen();
}

void simulation::schleppendehafenbehandeln() {
  if (schlepperzustand == schlepptzumhafen) {
    const int32_t n = tankerimhafenabliefern();
    // A tow in always finds a free station (arrivals send the tug out only
    // then); should none be free, the tanker stays on the tug unloaded.
    if (n != 0) {
      tankerelement* t = station(n);
      const int32_t d = t->beladedauer != 0 ? t->beladedauer : beladezeitauswuerfeln(t->typ);
      ereigniszeit = zeit.ereigniszeitpunktberechnen(d);
      ereignisanzeitpunkt(ereigniszeit, beladeende, t, n);
    }
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::hafen);
    entscheidungimhafen();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::schleppendeseebehandeln() {
  if (schlepperzustand == schlepptaufsee) {
    tankeraufseeabliefern();
    entscheidungaufsee();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::leerfahrtendehafenbehandeln() {
  if (schlepperzustand == leerfahrtzumhafen) {
    schlepperzustandsetzen(bereitimhafen);
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::hafen);
    entscheidungimhafen();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::leerfahrtendeseebehandeln() {
  if (schlepperzustand == leerfahrtaufsee) {
    schlepperzustandsetzen(bereitaufsee);
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::see);
    entscheidungaufsee();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::beladeendebehandeln(tankerelement* t, int32_t station) {
  t->zustand = beladen;
  zeigen<&anzeige::stationfertigzeigen>(station);
  if (schlepperzustand == bereitimhafen) entscheidungimhafen();
  if (schlepperzustand == bereitaufsee) entscheidungaufsee();
}

} // namespace vellmark
