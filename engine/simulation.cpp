// Run begin, the two ways of driving a run, the evaluation frame, the stop
// and the warm-up end.
#include "simulation.h"

#include <string>

#include "eingabepruefung.h"
#include "konvertierung.h"

namespace vellmark {

using enum ereignisart;
using enum schleppertaetigkeit;

void simulation::einstellungensetzen(const laufeinstellungen& e) {
  hafengroessenpruefen(e.stationen, e.schlepper);
  einstellungen_ = e;
}

void simulation::zuruecksetzen() {
  // The seed actually used is kept in benutzterstartwert_ even when it comes from the time of day,
  // so that run can be repeated by passing it to startwertsetzen.
  benutzterstartwert_ = startwert_ ? *startwert_ : startwertausuhrzeit();
  zufall_.initialisieren(benutzterstartwert_);
  zeit_.zuruecksetzen();
  anzeige_->uhranzeigen(1, "00", "00");
  stat_.statistikzuruecksetzen();
  einzelzeiten_.leeren();
  // Every slot is cleared, not only the first stationen_, so stations beyond this run's count stay
  // empty as the header requires.
  beladestation_.fill(nullptr);
  // The counts are copied here, so a settings change during a run alters the harbour only at the
  // next run begin.
  stationen_ = einstellungen_.stationen;
  schlepperzahl_ = einstellungen_.schlepper;
  anzeige_->bildzuruecksetzen(stationen_, schlepperzahl_);
  schichtendeminuten_ = schichtendeunbekannt;
}

void simulation::ersteereignisse(const std::optional<zeitpunkt>& autostop) {
  // The event list and queue are emptied before tanker_ is cleared, so no event or queue entry
  // keeps a pointer into the cleared records; freietanker_ points into them too and is emptied
  // with them.
  ereignisse_.leeren();
  warteschlange_.clear();
  // Nothing refers to the last run's tankers any more.
  tanker_.clear();
  freietanker_.clear();
  tankerzaehler_ = 0;

  // Each tug starts off duty, empty, with no shift notice and no towing minutes.
  schlepper_.fill(schlepperstand{});
  stationenbelegt_ = false;
  zuspaet_ = false;
  uhrendeerreicht_ = false;
  ausgewertet_ = 0;
  // After zuruecksetzen the clock stands at day 1, 00:00, so the counted period starts there.
  periodenbeginn_ = zeit_.jetztminuten();
  stationsanteil_.fill(anteil{});
  anzeige_->bildlaufbeginn();

  // begonnen_ is set before the first events are planned, so a failure inside the frame below
  // stops the run and laeuft() then reports false.
  gestoppt_ = false;
  begonnen_ = true;

  anhaltendbeifehler([&] {
    // Day 1 gets its shift begin and the begin of day 2 as every day does.
    tagesbeginnbehandeln();
    naechstentankervorbereiten();
    if (autostop) ereignisanzeitpunkt(*autostop, ereignisart::autostop, nullptr, 0);
  });
}

void simulation::simulationstarten(const std::optional<zeitpunkt>& autostop,
                                   const std::function<void()>& zwischenschritt) {
  // zwischenschritt runs between the reset and the first events; if it throws, ersteereignisse is
  // never reached and no run begins.
  zuruecksetzen();
  if (zwischenschritt) zwischenschritt();
  ersteereignisse(autostop);
  anzeige_->ereignislisteanzeigen(*this);
  anzeige_->statistikausgeben(*this);
}

void simulation::uhrendeanhalten() {
  uhrendeerreicht_ = true;
  simulationstoppen();
  anzeige_->meldungzeigen(uhrendetext);
}

inline void simulation::ereignisbehandeln(ereignisart art, tankerelement* t, int32_t station,
                                          int32_t schlepperkennung) {
  // A trip's end names its tug only in a harbour with more than one.
  const int32_t s = schlepperkennung > 0 ? schlepperkennung - 1 : 0;
  switch (art) {
  case ankunft: ankunftbehandeln(t); break;
  case tagesbeginn: tagesbeginnbehandeln(); break;
  case schichtbeginn: schichtbeginnbehandeln(); break;
  case schichtwechsel: schichtwechselbehandeln(); break;
  case schichtende: schichtendebehandeln(); break;
  case schichtwarnung: schichtwarnungbehandeln(); break;
  case schleppendehafen: schleppendehafenbehandeln(s); break;
  case schleppendesee: schleppendeseebehandeln(s); break;
  case leerfahrtendehafen: leerfahrtendehafenbehandeln(s); break;
  case leerfahrtendesee: leerfahrtendeseebehandeln(s); break;
  case beladeende: beladeendebehandeln(t, station); break;
  case ereignisart::autostop: simulationstoppen(); break;
  default: break; // kind 10 and unknown kinds: the frame alone
  }
}

inline void simulation::auswerten() {
  // The event stays first and the clock stands when a handler fails.
  anhaltendbeifehler([this] {
    // The sample is taken before the handler, so it records the queue and stations as they were up
    // to this minute.
    stat_.statistikvormerken(jetztminuten(), warteschlange_, beladestation_);
    // Inserting events may move the records, so the handlers get copies.
    const ereignislistenelement& erstes = *ereignisse_.erstes();
    ereignisbehandeln(erstes.art, erstes.tanker, erstes.station, erstes.schlepper);
  });
  ereignisse_.ereignisentfernen();
  // Only events whose handler returned are counted, since a throw leaves the frame before this
  // line.
  ++ausgewertet_;
  if (zeigtetwas()) {
    if (zwischenstand_ == zwischenstand::vollstaendig) stat_.mittelwerteberechnen();
    anzeige_->ereignislisteanzeigen(*this);
    anzeige_->statistikausgeben(*this);
  }
}

void simulation::uhrzeigen() {
  const zeitpunkt z = zeit_.stand();
  anzeige_->uhranzeigen(z.tag, zweistellig(z.stunde), zweistellig(z.minute));
}

void simulation::simulationslauf() {
  anhaltendbeifehler([this] {
    // The minute is read once; events that handlers add at this same minute are still due and
    // evaluated in this loop.
    const auto jetzt = static_cast<uint32_t>(jetztminuten());
    // Also an event the clock has already passed: left first, it would
    // keep every later one from being evaluated.
    while (const ereignislistenelement* e = ereignisse_.erstes()) {
      if (e->minuten > jetzt) break;
      auswerten();
    }
    stat_.mittelwerteberechnen();
    const ereignislistenelement* naechstes = ereignisse_.erstes();
    // This check comes after the due events, so the clock is never advanced past its last day.
    if (naechstes != nullptr && naechstes->jenseitsderuhr()) {
      // The clock stays on its last minute.
      if (!gestoppt_) uhrendeanhalten();
      return;
    }
    zeit_.zeitfortschritt();
    if (zeigtetwas()) uhrzeigen();
    // The display numbers tugs from 1, the engine from 0.
    for (int32_t s = 0; s < schlepperzahl_; ++s) anzeige_->fahrtanimieren(s + 1, schlepper(s).zustand);
  });
}

void simulation::diskreterablauf(const std::function<void()>& aktion, zwischenstand z) {
  // An empty std::function goes the nichts path, so the loop makes no call per event.
  if (aktion) {
    diskreterablaufmit(aktion, z);
  } else {
    // Without a display nobody looks between events, and the means wait for
    // the end; a display's calls get them after each event as always.
    diskreterablaufmit(nichts{}, zeigtetwas() ? zwischenstand::vollstaendig : zwischenstand::ohnemittelwerte);
  }
}

void simulation::ablaufen(aktionsverweis aktion, zwischenstand z) {
  // The guard puts zwischenstand_ back on every exit from ablaufen, also when a failure propagates
  // out of auswerten.
  struct wiederherstellen {
    zwischenstand& ziel;
    zwischenstand alt;
    ~wiederherstellen() { ziel = alt; }
  } stand{zwischenstand_, zwischenstand_};
  zwischenstand_ = z;
  // The loop ends when the automatic stop event or a failure sets gestoppt_, when no event is
  // left, or when uhrstellen meets an event past the clock's last day.
  while (!gestoppt_ && !ereignisse_.leer()) {
    if (!uhrstellen()) break;
    auswerten();
    if (z == zwischenstand::vollstaendig) stat_.mittelwerteberechnen();
    if (aktion.aufruf != nullptr) aktion.aufruf(aktion.ziel);
  }
  // The means are worked out once more at the end, so they are complete whichever zwischenstand
  // the loop ran with.
  stat_.mittelwerteberechnen();
}

void simulation::ereignisauswerten() {
  auswerten();
  stat_.mittelwerteberechnen();
}

void simulation::simulationstoppen() {
  // The means are worked out before the display is told, so it sees complete figures.
  stat_.mittelwerteberechnen();
  anzeige_->simulationgestoppt();
  gestoppt_ = true;
}

void simulation::tagesbeginnbehandeln() {
  // Each day's begin plans that day's shift begin and the next day's begin, so the chain carries
  // itself on: day 1 plans day 2, 00:00, which plans day 3, and so on.
  const int32_t tag = zeit_.simtag();
  ereignisanzeitpunkt({tag, einstellungen_.schichtbeginnstunde, einstellungen_.schichtbeginnminute}, schichtbeginn,
                      nullptr, 0);
  ereignisanzeitpunkt({tag + 1, 0, 0}, tagesbeginn, nullptr, 0);
}

void simulation::statistikneubeginnen() {
  stat_.neubeginnen();
  einzelzeiten_.leeren();
  warteschlange_.zaehlungneubeginnen();
  // Tankers already at a station are marked uncounted, so lying times count only tankers that
  // berth from now on.
  for (tankerelement* t : beladestation_) {
    if (t != nullptr) t->gezaehlt = false;
  }
  const int32_t jetzt = jetztminuten();
  periodenbeginn_ = jetzt;
  for (schlepperstand& b : schlepper_) b.schleppanteil.neubeginnen(jetzt);
  for (anteil& a : stationsanteil_) a.neubeginnen(jetzt);
}

bool simulation::statistikneubeginnenamtag(int32_t tag) {
  const ereignislistenelement* naechstes = ereignisse_.erstes();
  // Example with tag 3: a next event at day 2, 23:50 gives false and nothing changes; ganzerlauf
  // tries again after each event until the next event lies at day 3, 00:00 or later.
  if (naechstes == nullptr || naechstes->minuten < ereignisminuten(zeitpunkt{tag, 0, 0})) return false;
  // No event lies between the clock and this moment, so moving the clock skips nothing.
  zeit_ = uhr{tag, 0, 0};
  statistikneubeginnen();
  return true;
}

einzelzeiten simulation::einzelzeitenlesen() const {
  einzelzeiten z = einzelzeiten_;
  const einzelzeiten laufend = einzelzeitenlaufend();
  // The three tanker types are kept at index typ - 1.
  for (std::size_t t = 0; t < 3; ++t) {
    z.warte[t].insert(z.warte[t].end(), laufend.warte[t].begin(), laufend.warte[t].end());
    z.liege[t].insert(z.liege[t].end(), laufend.liege[t].begin(), laufend.liege[t].end());
  }
  return z;
}

einzelzeiten simulation::einzelzeitenlaufend() const {
  einzelzeiten z;
  if (!einzelzeitenan_) return z;
  // The minute of the last statistics sample is used rather than the clock, so these times match
  // the means' last refresh.
  const int32_t jetzt = stat_.vormerkminute();
  warteschlange_.jeder([&](const tankerelement* t) {
    if (t->gezaehlt) z.warte[static_cast<std::size_t>(t->typ - 1)].push_back(jetzt - t->ankunftsminuten);
  });
  for (const tankerelement* t : beladestation_) {
    if (t != nullptr && t->gezaehlt) z.liege[static_cast<std::size_t>(t->typ - 1)].push_back(jetzt - t->belademinuten);
  }
  return z;
}

zeitanteile simulation::zeitanteilemessen() const {
  const int32_t jetzt = jetztminuten();
  zeitanteile z;
  z.periodenminuten = jetzt - periodenbeginn_;
  for (std::size_t i = 0; i < schlepper_.size(); ++i) z.schleppminuten[i] = schlepper_[i].schleppanteil.bis(jetzt);
  for (std::size_t i = 0; i < stationsanteil_.size(); ++i) z.stationsminuten[i] = stationsanteil_[i].bis(jetzt);
  return z;
}

void simulation::anteil::einschalten(int32_t jetzt) {
  // Switching on twice keeps the first seit, so no minutes are lost.
  if (an) return;
  an = true;
  seit = jetzt;
}

void simulation::anteil::ausschalten(int32_t jetzt) {
  if (!an) return;
  // Example: on since minute 100 and switched off at 160, summe grows by 60.
  summe += jetzt - seit;
  an = false;
}

// an is kept: a state that is on when the period begins counts from jetzt.
void simulation::anteil::neubeginnen(int32_t jetzt) {
  summe = 0;
  seit = jetzt;
}

void simulation::schlepperzustandsetzen(schleppertaetigkeit neu, int32_t s) {
  schlepperstand& b = schlepper(s);
  // The two towing states are 0 and 1.
  const bool schleppt = static_cast<uint8_t>(neu) <= 1;
  // The share is touched only when the tug passes between towing and not towing, so a change
  // between two non-towing states leaves it as it is.
  if (schleppt != b.schleppanteil.an) {
    if (schleppt) {
      b.schleppanteil.einschalten(jetztminuten());
    } else {
      b.schleppanteil.ausschalten(jetztminuten());
    }
  }
  b.zustand = neu;
}

} // namespace vellmark
