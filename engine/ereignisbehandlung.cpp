// What the harbour's events do: arrivals, shift events, trip ends and the
// ends of loadings. Whatever concerns every tug asks them in the order of
// their numbers; a trip's end concerns the tug that made it.
#include "modellkonstanten.h"
#include "simulation.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

void simulation::schichtereignisseplanen(ereignisart naechsteart) {
  if (!einstellungen_.fleissig) ereignisnach(schichtminuten - schichtwarnungvorlauf, schichtwarnung, nullptr, 0);
  ereignisnach(schichtminuten, naechsteart, nullptr, 0);
  schichtendeminuten_ = jetztminuten() + schichtminuten;
}

void simulation::ankunftbehandeln(tankerelement* t) {
  t->zustand = wartetaufsee;
  tankereinfuegen(t);
  stat_.statistikankunft(t->typ);
  horchermelden<&laufhorcher::ankunft>(t->typ);
  zeigen<&anzeige::warteschlangezeigen>(t->typ, stat_.werte().wslaenge[t->typ]);
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    const schlepperstand& b = schlepper(s);
    if (b.zustand == dienstfrei || stationenbelegt_) continue;
    if (b.zustand == bereitaufsee && !warteschlange_.empty() && stationfuerschlepperfrei(s)) {
      if (!zuspaetpruefen(vorlaufschleppzumhafen)) {
        tankeraufseeuebernehmen(einstellungen_.strategie, s);
        tankerseehafen(s);
      }
    }
    // Running out empty only makes sense with a station to bring a tanker to.
    if (b.zustand == bereitimhafen && !warteschlange_.empty() && einestationfrei() && stationfuerschlepperfrei(s) &&
        tankerfuerschlepperda(s)) {
      if (!zuspaetpruefen(vorlaufleerabholen)) leerhafensee(s);
    }
  }
  naechstentankervorbereiten();
}

void simulation::schichtbeginnbehandeln() {
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    schlepperstand& b = schlepper(s);
    b.schichtmeldung = schichtmeldungsart::keine;
    // A tug still working from the last shift goes on with what it does.
    if (b.zustand == dienstfrei) schlepperzustandsetzen(bereitimhafen, s);
    zeigen<&anzeige::schlepperdienstzeigen>(s + 1, true);
  }
  schichtereignisseplanen(schichtwechsel);
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    if (schlepper(s).zustand == bereitimhafen) {
      entscheidungimhafen(s);
    } else if (schlepper(s).zustand == bereitaufsee) {
      entscheidungaufsee(s);
    }
  }
}

void simulation::schichtwechselbehandeln() {
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    if (schlepper(s).zustand != bereitimhafen) schlepper(s).schichtmeldung = schichtmeldungsart::wechsel;
  }
  schichtereignisseplanen(schichtende);
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    schlepperstand& b = schlepper(s);
    if (b.zustand == bereitimhafen) {
      b.schichtmeldung = schichtmeldungsart::keine;
      entscheidungimhafen(s);
    }
    if (b.zustand == bereitaufsee) {
      leerseehafen(s);
      b.schichtmeldung = schichtmeldungsart::keine;
    }
  }
}

void simulation::schichtendebehandeln() {
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    schlepperstand& b = schlepper(s);
    b.schichtmeldung = schichtmeldungsart::ende;
    if (b.zustand == bereitimhafen) {
      schlepperzustandsetzen(dienstfrei, s);
      zeigen<&anzeige::schlepperdienstzeigen>(s + 1, false);
      b.schichtmeldung = schichtmeldungsart::keine;
    }
    if (b.zustand == bereitaufsee) leerseehafen(s);
  }
}

void simulation::schichtwarnungbehandeln() {
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    if (schlepper(s).zustand == bereitaufsee) leerseehafen(s);
  }
}

void simulation::schleppendehafenbehandeln(int32_t s) {
  if (schlepper(s).zustand == schlepptzumhafen) {
    const int32_t n = tankerimhafenabliefern(s);
    // A tow in always finds a free station (no tug sets out to bring a
    // tanker without one it alone claims); should none be free, the tanker
    // stays on the tug unloaded.
    if (n != 0) {
      tankerelement* t = platz(n);
      const int32_t d = t->beladedauer != 0 ? t->beladedauer : beladezeitauswuerfeln(t->typ);
      ereignisnach(d, beladeende, t, n);
    }
    zeigen<&anzeige::schlepperortzeigen>(s + 1, schlepperort::hafen);
    entscheidungimhafen(s);
  }
  zeigen<&anzeige::fahrtbeenden>(s + 1);
}

void simulation::schleppendeseebehandeln(int32_t s) {
  if (schlepper(s).zustand == schlepptaufsee) {
    tankeraufseeabliefern(s);
    entscheidungaufsee(s);
  }
  zeigen<&anzeige::fahrtbeenden>(s + 1);
}

void simulation::leerfahrtendehafenbehandeln(int32_t s) {
  if (schlepper(s).zustand == leerfahrtzumhafen) {
    schlepperzustandsetzen(bereitimhafen, s);
    zeigen<&anzeige::schlepperortzeigen>(s + 1, schlepperort::hafen);
    entscheidungimhafen(s);
  }
  zeigen<&anzeige::fahrtbeenden>(s + 1);
}

void simulation::leerfahrtendeseebehandeln(int32_t s) {
  if (schlepper(s).zustand == leerfahrtaufsee) {
    schlepperzustandsetzen(bereitaufsee, s);
    zeigen<&anzeige::schlepperortzeigen>(s + 1, schlepperort::see);
    entscheidungaufsee(s);
  }
  zeigen<&anzeige::fahrtbeenden>(s + 1);
}

void simulation::beladeendebehandeln(tankerelement* t, int32_t station) {
  t->zustand = beladen;
  zeigen<&anzeige::stationfertigzeigen>(station);
  for (int32_t s = 0; s < schlepperzahl_; ++s) {
    if (schlepper(s).zustand == bereitimhafen) entscheidungimhafen(s);
    if (schlepper(s).zustand == bereitaufsee) entscheidungaufsee(s);
  }
}

} // namespace vellmark
