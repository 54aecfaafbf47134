// Run begin, the two ways of driving a run, the evaluation frame and the stop.
#include "simulation.h"

#include "konvertierung.h"

namespace vellmark {

void simulation::simulationstarten_zuruecksetzen() {
  benutzterstartwert = startwert ? *startwert : startwertausuhrzeit();
  zufall.initialisieren(benutzterstartwert);
  zeit.zuruecksetzen();
  anzeige_->uhranzeigen(1, "00", "00");
  stat.statistikzuruecksetzen();
  beladestation.fill(nullptr);
  anzeige_->bildzuruecksetzen();
  schichtendeminuten = 1000000;
}

void simulation::simulationstarten_ereignisse(const std::optional<zeitpunkt>& autostop) {
  ereignisse = ereignisliste{};
  warteschlange.clear();
  // Nothing refers to the last run's tankers any more.
  tanker.clear();
  tankerzaehler = 0;

  schlepperzustand = dienstfrei;
  schlepperladung = nullptr;
  stationenbelegt = false;
  schichtmeldung = 0;
  tankerfertig = false;
  zuspaet = false;
  anzeige_->bildlaufbeginn();

  gestoppt = false;
  begonnen = true;

  // Day 1 gets its shift begin and the begin of day 2 as every day does.
  tagesbeginnbehandeln();
  naechstentankervorbereiten();
  if (autostop) {
    ereignisanzeitpunkt(*autostop, vellmark::autostop, nullptr, 0);
  }
}

void simulation::simulationstarten(const std::optional<zeitpunkt>& autostop) {
  simulationstarten_zuruecksetzen();
  simulationstarten_ereignisse(autostop);
  anzeige_->ereignislisteanzeigen(*this);
  anzeige_->statistikausgeben(*this);
}

void simulation::beifehleranhalten() {
  if (!gestoppt) simulationstoppen();
}

void simulation::simulationslauf() {
  try {
    while (const ereignislistenelement* e = ereignisse.erstes()) {
      if (e->zeitindex != zeit.zeitindex()) break;
      ereignisauswerten();
    }
    zeit.zeitfortschritt();
    uhrzeigen();
    anzeige_->fahrtanimieren(schlepperzustand);
  } catch (const simulationsfehler&) {
    beifehleranhalten();
    throw;
  }
}

void simulation::diskreterablauf(const std::function<void()>& aktion) {
  while (!gestoppt && !ereignisse.leer()) {
    try {
      const ereignislistenelement& e = *ereignisse.erstes();
      zeit.zeitextrahieren(e.tag, e.stunde, e.minute);
      anzeige_->uhranzeigen(zeit.simtag, e.stunde, e.minute);
      ereignisauswerten();
    } catch (const simulationsfehler&) {
      beifehleranhalten();
      throw;
    }
    if (aktion) aktion();
  }
}

void simulation::ereignisauswerten() {
  try {
    stat.statistikaktualisieren(jetztminuten(), warteschlange, beladestation);
    // Inserting events may move the records, so keep what the handlers need.
    const ereignislistenelement& erstes = *ereignisse.erstes();
    const uint8_t art = erstes.art;
    tankerelement* const betroffener = erstes.tanker;
    const int32_t station = erstes.station;
    switch (art) {
    case tagesbeginn:
      tagesbeginnbehandeln();
      break;
    case autostop:
      simulationstoppen();
      break;
    default:
      ereignisbehandeln(art, betroffener, station);
      break;
    }
  } catch (const simulationsfehler&) {
    // The event stays first and the clock stands; the run ends here once.
    beifehleranhalten();
    throw;
  }
  ereignisse.ereignisentfernen();
  anzeige_->ereignislisteanzeigen(*this);
  anzeige_->statistikausgeben(*this);
}

void simulation::simulationstoppen() {
  anzeige_->simulationgestoppt();
  gestoppt = true;
}

void simulation::tagesbeginnbehandeln() {
  ereignisse.ereigniserzeugen(zahlzutext(zeit.simtag), fuehrendenull(schichtbeginnstunde),
                              fuehrendenull(schichtbeginnminute), schichtbeginn, nullptr, 0);
  ereignisse.ereigniserzeugen(zahlzutext(zeit.simtag + 1), "00", "00", tagesbeginn, nullptr, 0);
}

void simulation::ereignisanzeitpunkt(const zeitpunkt& z, uint8_t art, tankerelement* t, int32_t station) {
  ereignisse.ereigniserzeugen(zahlzutext(z.tag), fuehrendenull(z.stunde), fuehrendenull(z.minute), art, t, station);
}

} // namespace vellmark
