#pragma once
// One simulation of the harbour: settings, clock, event list, tankers, sea
// queue, stations, tug and statistics. Make as many as needed.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "anzeige.h"
#include "ereignisliste.h"
#include "statistik.h"
#include "tanker.h"
#include "uhr.h"
#include "zufall.h"

namespace vellmark {

enum schlepperzustand : uint8_t {
  schlepptzumhafen = 0,
  schlepptaufsee = 1,
  leerfahrtzumhafen = 2,
  leerfahrtaufsee = 3,
  bereitaufsee = 4,
  bereitimhafen = 5,
  dienstfrei = 6,
};

enum strategieart : int32_t {
  fifo = 0,
  prioritaet123 = 1,
  prioritaet321 = 2,
};

class simulation {
public:
  explicit simulation(anzeige* a = nullptr) { anzeigesetzen(a); }
  simulation(const simulation&) = delete;
  simulation& operator=(const simulation&) = delete;

  // nullptr restores the display that does nothing.
  void anzeigesetzen(anzeige* a) { anzeige_ = a != nullptr ? a : &keineanzeige_; }

  // --- settings (changed by the settings dialog, read where they are used)
  int32_t schichtbeginnstunde = 6;
  int32_t schichtbeginnminute = 0;
  int32_t strategie = fifo;
  bool fleissig = true;
  int32_t laufnummer = 0;
  double ankunftsrate = 1.0 / 576.0;
  bool gestoppt = false;

  // Seed of the next run; without one, the next run seeds from the time of day.
  std::optional<uint32_t> startwert;
  // The seed the current or last run was begun with.
  uint32_t benutzterstartwert = 0;

  // --- state of the run
  uhr zeit;
  ereignisliste ereignisse;
  std::deque<tankerelement> tanker; // every tanker of the run, stable addresses
  int32_t tankerzaehler = 0;
  std::vector<tankerelement*> warteschlange; // front = arrived first
  std::array<tankerelement*, 3> beladestation{}; // stations 1..3 at index 0..2
  tankerelement* schlepperladung = nullptr;
  bool stationenbelegt = false;
  uint8_t schlepperzustand = dienstfrei;
  uint8_t schichtmeldung = 0;
  bool tankerfertig = false;
  bool zuspaet = false;
  int32_t schichtendeminuten = 1000000;
  zeitpunkt ereigniszeit;
  statistik stat;
  bool begonnen = false; // a run has been begun at least once

  tankerelement*& station(int32_t n) { return beladestation[static_cast<std::size_t>(n - 1)]; }
  const tankerelement* station(int32_t n) const { return beladestation[static_cast<std::size_t>(n - 1)]; }
  int32_t jetztminuten() const { return zeit.jetztminuten(); }
  // A run has been begun and not stopped.
  bool laeuft() const { return begonnen && !gestoppt; }

  // --- run begin, in the two pieces between which the window reads the run
  // number and switches its controls to running.
  // Seeds the random source, sets the clock to day 1, 00:00, resets the
  // statistics, stations and picture.
  void simulationstarten_zuruecksetzen();
  // New lists, tug off duty, and the first events; the automatic stop only
  // when one is given (already checked, see autostoppruefen).
  void simulationstarten_ereignisse(const std::optional<zeitpunkt>& autostop);
  // Both pieces, for callers without a window.
  void simulationstarten(const std::optional<zeitpunkt>& autostop);

  // Continuous mode: one minute step.
  void simulationslauf();
  // Discrete mode: event after event until stopped; aktion runs after each.
  void diskreterablauf(const std::function<void()>& aktion);
  // Evaluates the first event through the frame.
  void ereignisauswerten();
  void simulationstoppen();

  // --- tankers and random draws
  int32_t naechstertanker(double rate);
  int32_t tankertypauswuerfeln();
  int32_t beladezeitauswuerfeln(int32_t typ);
  void naechstentankervorbereiten();

  // --- sea queue and stations
  void tankereinfuegen(tankerelement* t);
  void tankeraufseeuebernehmen(int32_t strategie);
  void tankerimhafenuebernehmen();
  void tankeraufseeabliefern();
  int32_t tankerimhafenabliefern();
  void beladestationenpruefen();
  int32_t anzahlinwarteschlange(int32_t typ) const;
  bool einestationfrei() const;

  // --- tug
  void tankerseehafen();
  void tankerhafensee();
  void leerseehafen();
  void leerhafensee();
  bool zuspaetpruefen(int32_t m);
  void entscheidungimhafen();
  void entscheidungaufsee();

  // --- harbour events
  void ereignisbehandeln(uint8_t art, tankerelement* t, int32_t station);
  void tagesbeginnbehandeln();
  void schichtereignisseplanen(uint8_t naechsteart);
  void ankunftbehandeln(tankerelement* t);
  void schichtbeginnbehandeln();
  void schichtwechselbehandeln();
  void schichtendebehandeln();
  void schichtwarnungbehandeln();
  void schleppendehafenbehandeln();
  void schleppendeseebehandeln();
  void leerfahrtendehafenbehandeln();
  void leerfahrtendeseebehandeln();
  void beladeendebehandeln(tankerelement* t, int32_t station);

  zufallsquelle zufall;

private:
  void uhrzeigen() {
    anzeige_->uhranzeigen(zeit.simtag, fuehrendenull(zeit.simstunde), fuehrendenull(zeit.simminute));
  }
  void ereignisanzeitpunkt(const zeitpunkt& z, uint8_t art, tankerelement* t, int32_t station);
  // Stops the run once when a step fails, then passes the failure on.
  void beifehleranhalten();

  anzeige keineanzeige_;
  anzeige* anzeige_ = &keineanzeige_;
};

} // namespace vellmark
