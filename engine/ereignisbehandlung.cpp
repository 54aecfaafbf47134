// What the harbour's events do: arrivals, shift events, trip ends and the
// ends of loadings.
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
  if (schlepperzustand_ != dienstfrei && !stationenbelegt_) {
    if (schlepperzustand_ == bereitaufsee && !warteschlange_.empty()) {
      if (!zuspaetpruefen(vorlaufschleppzumhafen)) {
        tankeraufseeuebernehmen(einstellungen_.strategie);
        tankerseehafen();
      }
    }
    // Running out empty only makes sense with a station to bring a tanker to.
    if (schlepperzustand_ == bereitimhafen && !warteschlange_.empty() && einestationfrei()) {
      if (!zuspaetpruefen(vorlaufleerabholen)) leerhafensee();
    }
  }
  naechstentankervorbereiten();
}

void simulation::schichtbeginnbehandeln() {
  schichtmeldung_ = schichtmeldungsart::keine;
  // A tug still working from the last shift goes on with what it does.
  if (schlepperzustand_ == dienstfrei) schlepperzustandsetzen(bereitimhafen);
  zeigen<&anzeige::schlepperdienstzeigen>(true);
  schichtereignisseplanen(schichtwechsel);
  if (schlepperzustand_ == bereitimhafen) {
    entscheidungimhafen();
  } else if (schlepperzustand_ == bereitaufsee) {
    entscheidungaufsee();
  }
}

void simulation::schichtwechselbehandeln() {
  if (schlepperzustand_ != bereitimhafen) schichtmeldung_ = schichtmeldungsart::wechsel;
  schichtereignisseplanen(schichtende);
  if (schlepperzustand_ == bereitimhafen) {
    schichtmeldung_ = schichtmeldungsart::keine;
    entscheidungimhafen();
  }
  if (schlepperzustand_ == bereitaufsee) {
    leerseehafen();
    schichtmeldung_ = schichtmeldungsart::keine;
  }
}

void simulation::schichtendebehandeln() {
  schichtmeldung_ = schichtmeldungsart::ende;
  if (schlepperzustand_ == bereitimhafen) {
    schlepperzustandsetzen(dienstfrei);
    zeigen<&anzeige::schlepperdienstzeigen>(false);
    schichtmeldung_ = schichtmeldungsart::keine;
  }
  if (schlepperzustand_ == bereitaufsee) leerseehafen();
}

void simulation::schichtwarnungbehandeln() {
  if (schlepperzustand_ == bereitaufsee) leerseehafen();
}

void simulation::schleppendehafenbehandeln() {
  if (schlepperzustand_ == schlepptzumhafen) {
    const int32_t n = tankerimhafenabliefern();
    // A tow in always finds a free station (arrivals send the tug out only
    // then); should none be free, the tanker stays on the tug unloaded.
    if (n != 0) {
      tankerelement* t = platz(n);
      const int32_t d = t->beladedauer != 0 ? t->beladedauer : beladezeitauswuerfeln(t->typ);
      ereignisnach(d, beladeende, t, n);
    }
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::hafen);
    entscheidungimhafen();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::schleppendeseebehandeln() {
  if (schlepperzustand_ == schlepptaufsee) {
    tankeraufseeabliefern();
    entscheidungaufsee();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::leerfahrtendehafenbehandeln() {
  if (schlepperzustand_ == leerfahrtzumhafen) {
    schlepperzustandsetzen(bereitimhafen);
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::hafen);
    entscheidungimhafen();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::leerfahrtendeseebehandeln() {
  if (schlepperzustand_ == leerfahrtaufsee) {
    schlepperzustandsetzen(bereitaufsee);
    zeigen<&anzeige::schlepperortzeigen>(schlepperort::see);
    entscheidungaufsee();
  }
  zeigen<&anzeige::fahrtbeenden>();
}

void simulation::beladeendebehandeln(tankerelement* t, int32_t station) {
  t->zustand = beladen;
  zeigen<&anzeige::stationfertigzeigen>(station);
  if (schlepperzustand_ == bereitimhafen) entscheidungimhafen();
  if (schlepperzustand_ == bereitaufsee) entscheidungaufsee();
}

} // namespace vellmark
