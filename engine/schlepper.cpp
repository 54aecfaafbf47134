// The tugs' four trips, the look-ahead of lazy crews and the two decisions.
// Each tug decides for itself; with two, a station or a queued tanker that
// the other tug is already on its way to serve is not counted twice.
#include "modellkonstanten.h"
#include "simulation.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

void simulation::tankerseehafen(int32_t s) {
  schlepperzustandsetzen(schlepptzumhafen, s);
  tankerelement* t = schlepper(s).ladung;
  t->zustand = imschleppzumhafen;
  ereignisnach(schleppzumhafenminuten, schleppendehafen, t, 0, fahrtkennung(s));
}

void simulation::tankerhafensee(int32_t s) {
  schlepperzustandsetzen(schlepptaufsee, s);
  tankerelement* t = schlepper(s).ladung;
  t->zustand = imschleppaufsee;
  ereignisnach(schleppaufseeminuten, schleppendesee, t, 0, fahrtkennung(s));
}

void simulation::leerseehafen(int32_t s) {
  schlepperzustandsetzen(leerfahrtzumhafen, s);
  ereignisnach(leerfahrtminuten, leerfahrtendehafen, nullptr, 0, fahrtkennung(s));
}

void simulation::leerhafensee(int32_t s) {
  schlepperzustandsetzen(leerfahrtaufsee, s);
  ereignisnach(leerfahrtminuten, leerfahrtendesee, nullptr, 0, fahrtkennung(s));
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

void simulation::entscheidungimhafen(int32_t s) {
  schlepperstand& b = schlepper(s);
  if (b.schichtmeldung == schichtmeldungsart::ende) {
    schlepperzustandsetzen(dienstfrei, s);
    zeigen<&anzeige::schlepperdienstzeigen>(s + 1, false);
    b.schichtmeldung = schichtmeldungsart::keine;
  }
  if (b.schichtmeldung == schichtmeldungsart::wechsel) b.schichtmeldung = schichtmeldungsart::keine;
  if (b.zustand == dienstfrei) return;

  // The scan says anew whether a loaded tanker waits: another tug may have
  // taken the one this tug's last scan found. (With one tug the flag is
  // never set without a loaded tanker at a station.)
  stationenbelegt_ = true;
  b.tankerfertig = false;
  for (int32_t n = 1; n <= stationen_; ++n) {
    const tankerelement* t = platz(n);
    if (t != nullptr && t->zustand == beladen) {
      stationenbelegt_ = false;
      b.tankerfertig = true;
    }
    if (t == nullptr) stationenbelegt_ = false;
  }

  if (!stationenbelegt_ && !b.tankerfertig && !warteschlange_.empty() && stationfuerschlepperfrei(s) &&
      tankerfuerschlepperda(s)) {
    if (!zuspaetpruefen(vorlaufleerabholen)) leerhafensee(s);
  }
  if (b.tankerfertig) {
    if (!zuspaetpruefen(vorlaufschleppaufsee)) {
      tankerimhafenuebernehmen(s);
      tankerhafensee(s);
      b.tankerfertig = false;
    }
  }
}

void simulation::entscheidungaufsee(int32_t s) {
  schlepperstand& b = schlepper(s);
  if (b.schichtmeldung != schichtmeldungsart::keine && !einstellungen_.fleissig) {
    leerseehafen(s);
    return;
  }
  // With one tug a station is always free while it is at sea; with two the
  // other may have filled the last one, and then a waiting tanker is no
  // work for this tug, but a loaded one in the harbour is.
  const bool zuholen = !warteschlange_.empty() && stationfuerschlepperfrei(s);
  if (zuholen && b.zustand == bereitaufsee) {
    if (!zuspaetpruefen(vorlaufschleppzumhafen)) {
      tankeraufseeuebernehmen(einstellungen_.strategie, s);
      tankerseehafen(s);
    }
  }
  if (!zuholen && b.zustand == bereitaufsee) {
    b.tankerfertig = false;
    for (int32_t n = 1; n <= stationen_; ++n) {
      const tankerelement* t = platz(n);
      if (t != nullptr && t->zustand == beladen) b.tankerfertig = true;
    }
    if (b.tankerfertig) {
      if (!zuspaetpruefen(vorlaufleerhinein)) {
        leerseehafen(s);
        b.tankerfertig = false;
      }
    }
  }
}

bool simulation::stationfuerschlepperfrei(int32_t s) const {
  int32_t frei = 0;
  for (int32_t n = 1; n <= stationen_; ++n) {
    if (beladestation_[static_cast<std::size_t>(n - 1)] == nullptr) ++frei;
  }
  for (int32_t andere = 0; andere < schlepperzahl_; ++andere) {
    const schleppertaetigkeit z = schlepper(andere).zustand;
    if (andere != s && (z == schlepptzumhafen || z == leerfahrtaufsee)) --frei;
  }
  return frei > 0;
}

bool simulation::tankerfuerschlepperda(int32_t s) const {
  std::size_t unterwegs = 0;
  for (int32_t andere = 0; andere < schlepperzahl_; ++andere) {
    if (andere != s && schlepper(andere).zustand == leerfahrtaufsee) ++unterwegs;
  }
  return warteschlange_.size() > unterwegs;
}

} // namespace vellmark
