#pragma once
// One simulation of the harbour: settings, clock, event list, tankers, sea
// queue, stations, tug and statistics. Make as many as needed.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "anzeige.h"
#include "einzelzeiten.h"
#include "ereignisliste.h"
#include "fehler.h"
#include "laufeinstellungen.h"
#include "statistik.h"
#include "tanker.h"
#include "uhr.h"
#include "warteschlange.h"
#include "zufall.h"

namespace vellmark {

enum class schleppertaetigkeit : uint8_t {
  schlepptzumhafen = 0,
  schlepptaufsee = 1,
  leerfahrtzumhafen = 2,
  leerfahrtaufsee = 3,
  bereitaufsee = 4,
  bereitimhafen = 5,
  dienstfrei = 6,
};

// Said once when a run ends because its next event lies after the last day
// the clock can show.
inline constexpr std::string_view uhrendetext =
    "Der letzte Tag, den die Uhr zeigen kann (Tag 214748), ist erreicht; die Simulation wurde angehalten.";

// Minutes of the counted period (since run begin or the last
// statistikneubeginnen) and what of it the tug spent towing a tanker and
// each loading station held one. Not shown anywhere; for experiments.
struct zeitanteile {
  int64_t periodenminuten = 0;
  int64_t schleppminuten = 0;
  std::array<int64_t, 3> stationsminuten{}; // stations 1..3 at index 0..2
};

// Arrivals per minute at a traffic of prozent percent of the usual one
// (100: a tanker every 576 minutes on average).
constexpr double ankunftsratebei(int32_t prozent) { return prozent / 57600.0; }

class simulation {
public:
  explicit simulation(anzeige* a = nullptr) { anzeigesetzen(a); }
  simulation(const simulation&) = delete;
  simulation& operator=(const simulation&) = delete;

  // nullptr restores the display that does nothing.
  void anzeigesetzen(anzeige* a) { anzeige_ = a != nullptr ? a : &keineanzeige_; }

  // --- settings (changed by the settings dialog, read where they are used)
  laufeinstellungen einstellungen;
  int32_t laufnummer = 0;
  double ankunftsrate = ankunftsratebei(100);
  bool gestoppt = false;

  // Seed of the next run; without one, the next run seeds from the time of day.
  std::optional<uint32_t> startwert;
  // The seed the current or last run was begun with.
  uint32_t benutzterstartwert = 0;

  // --- state of the run
  uhr zeit;
  ereignisliste ereignisse;
  // Records of the run's tankers (stable addresses); a tanker's record is
  // used again once it has left, so a long run needs no more of them than
  // tankers are in the harbour system at one time.
  std::deque<tankerelement> tanker;
  int32_t tankerzaehler = 0;
  seewarteschlange warteschlange;
  std::array<tankerelement*, 3> beladestation{}; // stations 1..3 at index 0..2
  tankerelement* schlepperladung = nullptr;
  bool stationenbelegt = false;
  schleppertaetigkeit schlepperzustand = schleppertaetigkeit::dienstfrei;
  uint8_t schichtmeldung = 0;
  bool tankerfertig = false;
  bool zuspaet = false;
  int32_t schichtendeminuten = 1000000;
  zeitpunkt ereigniszeit;
  statistik stat;
  bool begonnen = false; // a run has been begun at least once
  // The last run ended because its next event lay after letztertag.
  bool uhrendeerreicht = false;
  // Events evaluated in this run.
  int64_t ausgewertet = 0;

  tankerelement*& station(int32_t n) { return beladestation[static_cast<std::size_t>(n - 1)]; }
  const tankerelement* station(int32_t n) const { return beladestation[static_cast<std::size_t>(n - 1)]; }
  int32_t jetztminuten() const { return zeit.jetztminuten(); }
  // A run has been begun and not stopped.
  bool laeuft() const { return begonnen && !gestoppt; }

  // --- run begin: seeds the random source, sets the clock to day 1, 00:00,
  // resets the statistics, stations and picture; then zwischenschritt, if
  // given, runs (the window counts the run number on and switches controls
  // to running there; should it throw, no run begins); then new lists, tug
  // off duty, and the first events, with the automatic stop only when one is
  // given (already checked, see autostoppruefen). A failure in that last
  // part leaves the run stopped.
  void simulationstarten(const std::optional<zeitpunkt>& autostop,
                         const std::function<void()>& zwischenschritt = {});

  // Continuous mode: one minute step. Evaluates every event due at or before
  // the clock, then advances the clock by one minute; when the next event
  // lies after the clock's last day the run stops instead.
  void simulationslauf();
  // What aktion and the display calls may read of stat between two events:
  // everything (the means are worked out after each event), or only what is
  // kept up to date anyway (the counts and queue lengths; the means then
  // wait for the end, as for a loop that nobody watches, unless whoever
  // reads them calls stat.mittelwerteberechnen() first, as the window does
  // before it draws).
  enum class zwischenstand : uint8_t { vollstaendig, ohnemittelwerte };
  // Discrete mode: event after event until stopped; aktion runs after each.
  // Stops before an event after the clock's last day.
  void diskreterablauf(const std::function<void()>& aktion, zwischenstand z = zwischenstand::vollstaendig);
  // The same with any callable, called directly (no indirect call per event).
  template <class aktionsart>
  void diskreterablaufmit(aktionsart&& aktion, zwischenstand z) {
    struct wiederherstellen {
      zwischenstand& ziel;
      zwischenstand alt;
      ~wiederherstellen() { ziel = alt; }
    } stand{zwischenstand_, zwischenstand_};
    zwischenstand_ = z;
    while (!gestoppt && !ereignisse.leer()) {
      if (!uhrstellen()) break;
      auswerten();
      if (z == zwischenstand::vollstaendig) stat.mittelwerteberechnen();
      aktion();
    }
    stat.mittelwerteberechnen();
  }
  // Evaluates the first event through the frame.
  void ereignisauswerten();

  // stat is complete whenever the engine hands control to anyone else: on
  // return from every operation here, in every display call and before
  // aktion. Only a loop that nobody watches, or one run with
  // zwischenstand::ohnemittelwerte, leaves the means until its end.
  void simulationstoppen();

  // Warm-up end: every statistic begins again as at run begin, between two
  // events, while the harbour runs on unchanged. The queue lengths wslaenge
  // keep the real queue. From here on arrived, angelegt and fertig count
  // what happens after this call; waiting times count only tankers that
  // arrive from now on, lying times only tankers that berth from now on;
  // queue samples and maxima go on with the real queue lengths. The time
  // shares (zeitanteilemessen) begin a new period too.
  void statistikneubeginnen();
  // Time shares of the counted period up to the clock.
  zeitanteile zeitanteilemessen() const;

  // Keep every counted tanker's waiting and lying time from the next run
  // begin on (or not); they begin anew with the statistics.
  void einzelzeitenaufzeichnen(bool an) { einzelzeitenan_ = an; }
  // The times the means average at their last refresh: the finished ones
  // and those of the counted tankers still waiting or lying, up to the
  // refresh's minute. Empty unless recorded.
  einzelzeiten einzelzeitenlesen() const;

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
  // What an event of the kind does (the automatic stop stops the run).
  void ereignisbehandeln(ereignisart art, tankerelement* t, int32_t station);
  void tagesbeginnbehandeln();
  void schichtereignisseplanen(ereignisart naechsteart);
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
  // Minutes in one state, summed over the counted period; changed only when
  // the state is entered or left.
  struct anteil {
    int64_t summe = 0;
    int32_t seit = 0;
    bool an = false;
    void einschalten(int32_t jetzt);
    void ausschalten(int32_t jetzt);
    void neubeginnen(int32_t jetzt);
    int64_t bis(int32_t jetzt) const { return summe + (an ? jetzt - seit : 0); }
  };

  // Only for a window: nothing is shown without one.
  void uhrzeigen();
  // The frame without working out the means when nobody looks.
  void auswerten();
  // Without a window nothing is shown, so nothing is handed over either.
  bool zeigtetwas() const { return anzeige_ != &keineanzeige_; }
  // The harbour picture's calls: made only when a window shows them, since
  // without one the calls that do nothing cost more than many an event.
  template <auto aufruf, class... argumente>
  void zeigen(argumente&&... a) {
    if (zeigtetwas()) (anzeige_->*aufruf)(std::forward<argumente>(a)...);
  }
  void ereignisanzeitpunkt(const zeitpunkt& z, ereignisart art, tankerelement* t, int32_t station) {
    ereignisse.ereigniserzeugen(z, art, t, station);
  }
  // Every change of the tug's state goes through here (time shares).
  void schlepperzustandsetzen(schleppertaetigkeit neu);
  // The two parts of the run begin.
  void zuruecksetzen();
  void ersteereignisse(const std::optional<zeitpunkt>& autostop);
  // Runs one step of the run; when it fails, the run stops once and the
  // failure is passed on.
  template <class schrittart>
  void anhaltendbeifehler(schrittart&& schritt) {
    try {
      schritt();
    } catch (const fehler&) {
      if (!gestoppt) simulationstoppen();
      throw;
    }
  }
  // The next event lies after the clock's last day.
  void uhrendeanhalten();
  // Sets the clock to the next event's time and shows it; at an event
  // after the clock's last day stops the run instead and says false.
  bool uhrstellen() {
    const ereignislistenelement& e = *ereignisse.erstes();
    if (e.jenseitsderuhr()) {
      uhrendeanhalten();
      return false;
    }
    // A failure stops the run inside auswerten; nothing else here throws.
    zeit.stellen(e.zeit);
    if (zeigtetwas()) uhrzeigen();
    return true;
  }

  // Whether the display calls after each event get the means worked out.
  zwischenstand zwischenstand_ = zwischenstand::vollstaendig;
  std::vector<tankerelement*> freietanker_;
  bool einzelzeitenan_ = false;
  einzelzeiten einzelzeiten_;
  int32_t periodenbeginn_ = 1440;
  anteil schleppanteil_;
  std::array<anteil, 3> stationsanteil_;

  anzeige keineanzeige_;
  anzeige* anzeige_ = &keineanzeige_;
};

} // namespace vellmark
