#pragma once
// One simulation of the harbour: settings, clock, event list, tankers, sea
// queue, stations, tug and statistics. Make as many as needed.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "anzeige.h"
#include "einzelzeiten.h"
#include "ereignisliste.h"
#include "fehler.h"
#include "laufhorcher.h"
#include "laufeinstellungen.h"
#include "modellkonstanten.h"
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
// statistikneubeginnen) and what of it each tug spent towing a tanker and
// each loading station held one. Not shown anywhere; for experiments.
struct zeitanteile {
  int64_t periodenminuten = 0;
  std::array<int64_t, schlepperhoechst> schleppminuten{};  // tugs 1.. at index 0..
  std::array<int64_t, stationenhoechst> stationsminuten{}; // stations 1.. at index 0..
};

// Arrivals per minute at a traffic of prozent percent of the usual one
// (100: a tanker every 576 minutes on average).
constexpr double ankunftsratebei(int32_t prozent) { return prozent / (ueblicherverkehr * mittlererabstandminuten); }

// What the harbour decision learns of a shift event that came while the tug
// was away.
enum class schichtmeldungsart : uint8_t {
  keine = 0,
  wechsel = 1, // the shift changed
  ende = 2,    // the second shift ended
};

class simulation {
public:
  // An action that does nothing: a loop given it makes no call per event.
  struct nichts {
    void operator()() const {}
  };

  // vorgabe, when given, hands out the draws' outputs before the seeded
  // generator does (tests set draws with it); it must outlive the simulation.
  explicit simulation(anzeige* a = nullptr, zufallsvorgabe* vorgabe = nullptr) : zufall_(vorgabe) { anzeigesetzen(a); }
  simulation(const simulation&) = delete;
  simulation& operator=(const simulation&) = delete;

  // --- settings: read by the next run begin (the settings also by each
  // day's shift begin and each decision, the rate by each arrival).
  // nullptr restores the display that does nothing.
  void anzeigesetzen(anzeige* a) {
    anzeige_ = a != nullptr ? a : &keineanzeige_;
    zeigt_ = a != nullptr;
  }
  const laufeinstellungen& einstellungen() const { return einstellungen_; }
  // A number of stations or tugs outside its limits throws fehler naming
  // the field and its range; the settings stay as they were.
  void einstellungensetzen(const laufeinstellungen& e);
  int32_t laufnummer() const { return laufnummer_; }
  void laufnummersetzen(int32_t n) { laufnummer_ = n; }
  double ankunftsrate() const { return ankunftsrate_; }
  void ankunftsratesetzen(double rate) { ankunftsrate_ = rate; }
  // Seed of the next run; without one, the next run seeds from the time of day.
  const std::optional<uint32_t>& startwert() const { return startwert_; }
  void startwertsetzen(std::optional<uint32_t> s) { startwert_ = s; }
  // Keep every counted tanker's waiting and lying time from the next run
  // begin on (or not); they begin anew with the statistics.
  void einzelzeitenaufzeichnen(bool an) { einzelzeitenan_ = an; }
  // Told of every change of the sea queue and every departure from now on
  // (nullptr: nobody); it must outlive its use.
  void horchersetzen(laufhorcher* h) { horcher_ = h; }

  // --- what the views read of the run
  // The seed the current or last run was begun with.
  uint32_t benutzterstartwert() const { return benutzterstartwert_; }
  const uhr& zeit() const { return zeit_; }
  int32_t jetztminuten() const { return zeit_.jetztminuten(); }
  const ereignisliste& ereignisse() const { return ereignisse_; }
  // The statistics panel's figures; between two events complete as
  // zwischenstand says.
  const kennwerte& werte() const { return stat_.werte(); }
  const seewarteschlange& warteschlange() const { return warteschlange_; }
  // The harbour of the current or last run (the settings' counts as of its
  // begin).
  int32_t stationenzahl() const { return stationen_; }
  int32_t schlepperzahl() const { return schlepperzahl_; }
  const tankerelement* station(int32_t n) const { return beladestation_[static_cast<std::size_t>(n - 1)]; }
  // Tug nr 1..schlepperzahl().
  const tankerelement* schlepperladung(int32_t nr = 1) const { return schlepper(nr - 1).ladung; }
  schleppertaetigkeit schlepperzustand(int32_t nr = 1) const { return schlepper(nr - 1).zustand; }
  // Tankers made in this run (the number of the last one).
  int32_t tankerzaehler() const { return tankerzaehler_; }
  // Events evaluated in this run.
  int64_t ausgewertet() const { return ausgewertet_; }
  bool gestoppt() const { return gestoppt_; }
  // A run has been begun and not stopped.
  bool laeuft() const { return begonnen_ && !gestoppt_; }
  // The last run ended because its next event lay after letztertag.
  bool uhrendeerreicht() const { return uhrendeerreicht_; }
  // Time shares of the counted period up to the clock.
  zeitanteile zeitanteilemessen() const;
  // The times the means average at their last refresh: the finished ones
  // and those of the counted tankers still waiting or lying, up to the
  // refresh's minute. Empty unless recorded.
  einzelzeiten einzelzeitenlesen() const;
  // The same in two parts, without copying the many finished ones: those
  // (kept here) and the few still waiting or lying.
  const einzelzeiten& einzelzeitenfertig() const { return einzelzeiten_; }
  einzelzeiten einzelzeitenlaufend() const;

  // --- run begin: seeds the random source, sets the clock to day 1, 00:00,
  // resets the statistics, stations and picture; then zwischenschritt, if
  // given, runs (the window counts the run number on and switches controls
  // to running there; should it throw, no run begins); then new lists, tug
  // off duty, and the first events, with the automatic stop only when one is
  // given (already checked, see autostoppruefen). A failure in that last
  // part leaves the run stopped.
  void simulationstarten(const std::optional<zeitpunkt>& autostop, const std::function<void()>& zwischenschritt = {});

  // Continuous mode: one minute step. Evaluates every event due at or before
  // the clock, then advances the clock by one minute; when the next event
  // lies after the clock's last day the run stops instead.
  void simulationslauf();
  // What aktion and the display calls may read of the figures between two
  // events: everything (the means are worked out after each event), or only
  // what is kept up to date anyway (the counts and queue lengths; the means
  // then wait for the end, as for a loop that nobody watches, unless
  // whoever reads them calls mittelwerteberechnen() first, as the window
  // does before it draws).
  enum class zwischenstand : uint8_t { vollstaendig, ohnemittelwerte };
  // Discrete mode: event after event until stopped; aktion runs after each.
  // Stops before an event after the clock's last day.
  void diskreterablauf(const std::function<void()>& aktion, zwischenstand z = zwischenstand::vollstaendig);
  // The same with any callable (nichts: no call at all).
  template <class aktionsart>
  void diskreterablaufmit(aktionsart&& aktion, zwischenstand z) {
    using art = std::remove_reference_t<aktionsart>;
    if constexpr (std::is_same_v<std::remove_cv_t<art>, nichts>) {
      ablaufen({}, z);
    } else {
      ablaufen({std::addressof(aktion), [](const void* a) { (*static_cast<art*>(const_cast<void*>(a)))(); }}, z);
    }
  }

  // A whole run without a window, from day 1, 00:00 to the automatic stop
  // at stopp (or the clock's last day), discrete. beginn runs once at the
  // run begin, when the clock and the statistics have been reset (as
  // simulationstarten's zwischenschritt); nachereignis after each event.
  // With einschwingtage > 0 the statistics begin anew at day
  // einschwingtage + 1 (statistikneubeginnenamtag), checked after
  // nachereignis. The means are worked out after each event only for a
  // display; whoever else reads between events sees the counts and queue
  // lengths. A failure stops the run and is passed on.
  template <class beginnart = nichts, class aktionsart = nichts>
  void ganzerlauf(const zeitpunkt& stopp, int32_t einschwingtage = 0, beginnart&& beginn = {},
                  aktionsart&& nachereignis = {}) {
    simulationstarten(stopp, beginn);
    bool neubegonnen = einschwingtage <= 0 || statistikneubeginnenamtag(einschwingtage + 1);
    const zwischenstand z = zeigtetwas() ? zwischenstand::vollstaendig : zwischenstand::ohnemittelwerte;
    if constexpr (std::is_same_v<std::remove_cvref_t<aktionsart>, nichts>) {
      // Nothing to do between events: the loop runs without a call.
      if (neubegonnen) {
        diskreterablaufmit(nichts{}, z);
        return;
      }
    }
    diskreterablaufmit(
        [&] {
          nachereignis();
          if (!neubegonnen) neubegonnen = statistikneubeginnenamtag(einschwingtage + 1);
        },
        z);
  }

  // The figures are complete whenever the engine hands control to anyone
  // else: on return from every operation here, in every display call and
  // before aktion. Only a loop that nobody watches, or one run with
  // zwischenstand::ohnemittelwerte, leaves the means until its end.
  void simulationstoppen();
  // Works the means out now (for a reader between events of a loop run
  // with zwischenstand::ohnemittelwerte).
  void mittelwerteberechnen() { stat_.mittelwerteberechnen(); }

  // Warm-up end: every statistic begins again as at run begin, between two
  // events, while the harbour runs on unchanged. The queue lengths wslaenge
  // keep the real queue. From here on arrived, angelegt and fertig count
  // what happens after this call; waiting times count only tankers that
  // arrive from now on, lying times only tankers that berth from now on;
  // queue samples and maxima go on with the real queue lengths. The time
  // shares (zeitanteilemessen) begin a new period too.
  void statistikneubeginnen();
  // The same at the begin of day tag, between two events: when no event is
  // due before day tag, 00:00, the clock moves to that moment (nothing
  // happens in between) and the statistics begin anew there, so that the
  // counted period and its time shares begin exactly then; true. Otherwise
  // nothing changes; false.
  bool statistikneubeginnenamtag(int32_t tag);

private:
  // Tests set up and look at single steps through this one door.
  friend struct simulationszugang;

  // Evaluates the first event through the frame.
  void ereignisauswerten();

  // The discrete loop, with the frame of each event inlined; aktion (when
  // given) is called after each event.
  struct aktionsverweis {
    const void* ziel = nullptr;
    void (*aufruf)(const void*) = nullptr;
  };
  void ablaufen(aktionsverweis aktion, zwischenstand z);

  // --- tankers and random draws
  int32_t naechstertanker(double rate);
  int32_t tankertypauswuerfeln();
  int32_t beladezeitauswuerfeln(int32_t typ);
  void naechstentankervorbereiten();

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

  // One tug with its crews: where it is and what it does, what it carries,
  // the shift notice its crews have not yet acted on, whether its last
  // station scan found a loaded tanker, and its towing minutes.
  struct schlepperstand {
    schleppertaetigkeit zustand = schleppertaetigkeit::dienstfrei;
    tankerelement* ladung = nullptr;
    schichtmeldungsart schichtmeldung = schichtmeldungsart::keine;
    bool tankerfertig = false;
    anteil schleppanteil;
  };
  // Tug s (0-based, as the engine counts them inside).
  schlepperstand& schlepper(int32_t s) { return schlepper_[static_cast<std::size_t>(s)]; }
  const schlepperstand& schlepper(int32_t s) const { return schlepper_[static_cast<std::size_t>(s)]; }
  // What a trip event of tug s carries: 0 in a harbour with one tug (so its
  // events are those of the harbour as it always was), else the tug's number.
  int32_t fahrtkennung(int32_t s) const { return schlepperzahl_ > 1 ? s + 1 : 0; }

  // --- sea queue and stations
  // Station n (1..stationen_) to put a tanker at or take it from.
  tankerelement*& platz(int32_t n) { return beladestation_[static_cast<std::size_t>(n - 1)]; }
  void tankereinfuegen(tankerelement* t);
  void tankeraufseeuebernehmen(strategieart strategie, int32_t s = 0);
  void tankerimhafenuebernehmen(int32_t s = 0);
  void tankeraufseeabliefern(int32_t s = 0);
  int32_t tankerimhafenabliefern(int32_t s = 0);
  void beladestationenpruefen();
  bool einestationfrei() const;
  // A station is free that no tug but s is already on its way to fill:
  // more empty stations than other tugs towing a tanker in or running out
  // to fetch one. With one tug: a station is empty.
  bool stationfuerschlepperfrei(int32_t s) const;
  // The queue holds more tankers than other tugs run out empty to fetch.
  bool tankerfuerschlepperda(int32_t s) const;

  // --- tug s
  void tankerseehafen(int32_t s = 0);
  void tankerhafensee(int32_t s = 0);
  void leerseehafen(int32_t s = 0);
  void leerhafensee(int32_t s = 0);
  bool zuspaetpruefen(int32_t m);
  void entscheidungimhafen(int32_t s = 0);
  void entscheidungaufsee(int32_t s = 0);

  // --- harbour events
  // What an event of the kind does (the automatic stop stops the run); one
  // switch inside the frame.
  [[gnu::always_inline]] inline void ereignisbehandeln(ereignisart art, tankerelement* t, int32_t station,
                                                       int32_t schlepperkennung);
  void tagesbeginnbehandeln();
  void schichtereignisseplanen(ereignisart naechsteart);
  void ankunftbehandeln(tankerelement* t);
  void schichtbeginnbehandeln();
  void schichtwechselbehandeln();
  void schichtendebehandeln();
  void schichtwarnungbehandeln();
  void schleppendehafenbehandeln(int32_t s);
  void schleppendeseebehandeln(int32_t s);
  void leerfahrtendehafenbehandeln(int32_t s);
  void leerfahrtendeseebehandeln(int32_t s);
  void beladeendebehandeln(tankerelement* t, int32_t station);

  // Only for a window: nothing is shown without one.
  void uhrzeigen();
  // The frame without working out the means when nobody looks; inlined
  // into the loop, where it runs for every event.
  [[gnu::always_inline]] inline void auswerten();
  // Without a window nothing is shown, so nothing is handed over either.
  bool zeigtetwas() const { return zeigt_; }
  // The harbour picture's calls: made only when a window shows them, since
  // without one the calls that do nothing cost more than many an event.
  template <auto aufruf, class... argumente>
  void zeigen(argumente&&... a) {
    if (zeigtetwas()) (anzeige_->*aufruf)(std::forward<argumente>(a)...);
  }
  void ereignisanzeitpunkt(const zeitpunkt& z, ereignisart art, tankerelement* t, int32_t station) {
    ereignisse_.ereigniserzeugen(z, art, t, station);
  }
  // The minute count m >= 0 minutes after the clock: the clock lies before
  // uhrende and m below 2^31, so the sum fits.
  uint32_t ereignisminutennach(int32_t m) const {
    return static_cast<uint32_t>(zeit_.jetztminuten()) + static_cast<uint32_t>(m);
  }
  // An event m minutes after the clock.
  void ereignisnach(int32_t m, ereignisart art, tankerelement* t, int32_t station, int32_t schlepperkennung = 0) {
    ereignisse_.ereignisanminute(ereignisminutennach(m), art, t, station, schlepperkennung);
  }
  // Every change of a tug's state goes through here (time shares).
  void schlepperzustandsetzen(schleppertaetigkeit neu, int32_t s = 0);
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
      if (!gestoppt_) simulationstoppen();
      throw;
    }
  }
  // The next event lies after the clock's last day.
  void uhrendeanhalten();
  // Sets the clock to the next event's time and shows it; at an event
  // after the clock's last day stops the run instead and says false.
  bool uhrstellen() {
    const ereignislistenelement& e = *ereignisse_.erstes();
    if (e.jenseitsderuhr()) {
      uhrendeanhalten();
      return false;
    }
    // A failure stops the run inside auswerten; nothing else here throws.
    zeit_.stellen(e.minuten);
    if (zeigtetwas()) uhrzeigen();
    return true;
  }

  // The listener's call, when there is one.
  template <void (laufhorcher::*aufruf)(int32_t)>
  void horchermelden(int32_t typ) {
    if (horcher_ != nullptr) (horcher_->*aufruf)(typ);
  }

  // --- settings
  laufeinstellungen einstellungen_;
  int32_t laufnummer_ = 0;
  double ankunftsrate_ = ankunftsratebei(ueblicherverkehr);
  std::optional<uint32_t> startwert_;
  uint32_t benutzterstartwert_ = 0;

  // --- state of the run
  bool gestoppt_ = false;
  uhr zeit_;
  ereignisliste ereignisse_;
  // Records of the run's tankers (stable addresses); a tanker's record is
  // used again once it has left, so a long run needs no more of them than
  // tankers are in the harbour system at one time.
  std::deque<tankerelement> tanker_;
  int32_t tankerzaehler_ = 0;
  seewarteschlange warteschlange_;
  // The harbour of this run, from the settings at its begin.
  int32_t stationen_ = stationenueblich;
  int32_t schlepperzahl_ = schlepperueblich;
  // Stations 1..stationen_ at index 0..; those beyond stay empty.
  std::array<tankerelement*, stationenhoechst> beladestation_{};
  std::array<schlepperstand, schlepperhoechst> schlepper_{};
  bool stationenbelegt_ = false;
  bool zuspaet_ = false;
  int32_t schichtendeminuten_ = schichtendeunbekannt;
  statistik stat_;
  bool begonnen_ = false; // a run has been begun at least once
  bool uhrendeerreicht_ = false;
  int64_t ausgewertet_ = 0;
  zufallsquelle zufall_;

  // Whether the display calls after each event get the means worked out.
  zwischenstand zwischenstand_ = zwischenstand::vollstaendig;
  std::vector<tankerelement*> freietanker_;
  bool einzelzeitenan_ = false;
  einzelzeiten einzelzeiten_;
  int32_t periodenbeginn_ = tagesminuten;
  std::array<anteil, stationenhoechst> stationsanteil_;

  anzeige keineanzeige_;
  anzeige* anzeige_ = &keineanzeige_;
  // anzeige_ is not keineanzeige_: one flag, tested many times per event.
  bool zeigt_ = false;
  laufhorcher* horcher_ = nullptr;
};

} // namespace vellmark
