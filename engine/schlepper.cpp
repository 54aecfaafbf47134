// The tug's four trips, the look-ahead of lazy crews and the two decisions.
#include "modellkonstanten.h"
#include "simulation.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

void simulation::tankerseehafen() {
  schlepperzustandsetzen(schlepptzumhafen);
  schlepperladung_->zustand = imschleppzumhafen;
  ereignisnach(schleppzumhafenminuten, schleppendehafen, schlepperladung_, 0);
}

void simulation::tankerhafensee() {
  schlepperzustandsetzen(schlepptaufsee);
  schlepperladung_->zustand = imschleppaufsee;
  ereignisnach(schleppaufseeminuten, schleppendesee, schlepperladung_, 0);
}

void simulation::leerseehafen() {
  schlepperzustandsetzen(leerfahrtzumhafen);
  ereignisnach(leerfahrtminuten, leerfahrtendehafen, nullptr, 0);
}

void simulation::leerhafensee() {
  schlepperzustandsetzen(leerfahrtaufsee);
  ereignisnach(leerfahrtminuten, leerfahrtendesee, nullptr, 0);
}

bool simulation::zuspaetpruefen(int32_t m) {
  if (einstellungen_.fleissig) {
    zuspaet_ = false;
  } else {
    // Exactly m minutes left still make the trip.
    zuspaet_ = schichtendeminuten_ - jetztminuten() < m;
  }
  return zuspaet_;
}

void simulation::entscheidungimhafen() {
  if (schichtmeldung_ == schichtmeldungsart::ende) {
    schlepperzustandsetzen(dienstfrei);
    zeigen<&anzeige::schlepperdienstzeigen>(false);
    schichtmeldung_ = schichtmeldungsart::keine;
  }
  if (schichtmeldung_ == schichtmeldungsart::wechsel) schichtmeldung_ = schichtmeldungsart::keine;
  if (schlepperzustand_ == dienstfrei) return;

  stationenbelegt_ = true;
  for (int32_t n = 1; n <= 3; ++n) {
    const tankerelement* t = platz(n);
    if (t != nullptr && t->zustand == beladen) {
      stationenbelegt_ = false;
      tankerfertig_ = true;
    }
    if (t == nullptr) stationenbelegt_ = false;
  }

  if (!stationenbelegt_ && !tankerfertig_ && !warteschlange_.empty()) {
    if (!zuspaetpruefen(vorlaufleerabholen)) leerhafensee();
  }
  if (tankerfertig_) {
    if (!zuspaetpruefen(vorlaufschleppaufsee)) {
      tankerimhafenuebernehmen();
      tankerhafensee();
      tankerfertig_ = false;
    }
  }
}

void simulation::entscheidungaufsee() {
  if (schichtmeldung_ != schichtmeldungsart::keine && !einstellungen_.fleissig) {
    leerseehafen();
    return;
  }
  if (!warteschlange_.empty() && schlepperzustand_ == bereitaufsee) {
    if (!zuspaetpruefen(vorlaufschleppzumhafen)) {
      tankeraufseeuebernehmen(einstellungen_.strategie);
      tankerseehafen();
    }
  }
  if (warteschlange_.empty() && schlepperzustand_ == bereitaufsee) {
    for (int32_t n = 1; n <= 3; ++n) {
      const tankerelement* t = platz(n);
      if (t != nullptr && t->zustand == beladen) tankerfertig_ = true;
    }
    if (tankerfertig_) {
      if (!zuspaetpruefen(vorlaufleerhinein)) {
        leerseehafen();
        tankerfertig_ = false;
      }
    }
  }
}

} // namespace vellmark
