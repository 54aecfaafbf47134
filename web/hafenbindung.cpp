// The harbour page's engine: one simulation with a display that keeps what
// the window's views would show and hands it to the page as text lines.
// The page's controls call in here; a discrete run goes in slices, since a
// page cannot hand control to its event loop from inside the engine's loop
// as the window does.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "arbeitsmappe.h"
#include "ausgabetexte.h"
#include "eingabepruefung.h"
#include "fahrtbild.h"
#include "hafenszenario.h"
#include "szenariodatei.h"
#include "konvertierung.h"
#include "laufzeile.h"
#include "mitpunkt.h"
#include "optionswerte.h"
#include "zeittexte.h"
#include "simulation.h"

namespace vellmark {

namespace {

// Ends a slice of a discrete run between two events: thrown from the loop's
// action, it leaves the run as a pause there would.
struct scheibenende {};

class seitenanzeige : public anzeige {
public:
  void uhranzeigen(int32_t tag, std::string_view stunde, std::string_view minute) override {
    tag_ = tag;
    zeit_.assign(stunde);
    zeit_ += ':';
    zeit_ += minute;
  }
  void ereignislisteanzeigen(const simulation&) override { listeneu_ = true; }
  void statistikausgeben(const simulation&) override { panelneu_ = true; }
  void simulationgestoppt() override { gestoppt_ = true; }
  void meldungzeigen(std::string_view text) override { meldung_.assign(text); }

  void bildzuruecksetzen(int32_t stationen, int32_t schlepper) override {
    bild_ = {};
    bild_.stationen = std::clamp(stationen, 1, stationenhoechst);
    bild_.schlepper = std::clamp(schlepper, 1, schlepperhoechst);
  }
  void bildlaufbeginn() override {
    for (schlepperbild& b : bild_.boote) {
      b.dienst = false;
      b.fahrt.laufbeginn();
    }
  }
  void warteschlangezeigen(int32_t typ, int32_t anzahl) override {
    if (typ >= 1 && typ <= 3) bild_.anzahl[static_cast<std::size_t>(typ - 1)] = anzahl;
  }
  void schlepperladungzeigen(int32_t schlepper, const tankerelement* tanker) override {
    if (schlepperbild* b = boot(schlepper)) {
      b->ladung = beschriftung(tanker);
      b->fahrt.ladung(tanker != nullptr);
    }
  }
  void stationzeigen(int32_t station, const tankerelement* tanker) override {
    if (station < 1 || station > stationenhoechst) return;
    bild_.station[static_cast<std::size_t>(station - 1)] = beschriftung(tanker);
    bild_.fertig[static_cast<std::size_t>(station - 1)] = false;
  }
  void stationfertigzeigen(int32_t station) override {
    if (station >= 1 && station <= stationenhoechst) bild_.fertig[static_cast<std::size_t>(station - 1)] = true;
  }
  void schlepperortzeigen(int32_t schlepper, schlepperort ort) override {
    if (schlepperbild* b = boot(schlepper)) b->fahrt.ort(ort);
  }
  void schlepperdienstzeigen(int32_t schlepper, bool imdienst) override {
    if (schlepperbild* b = boot(schlepper)) b->dienst = imdienst;
  }
  void fahrtanimieren(int32_t schlepper, schleppertaetigkeit taetigkeit) override {
    if (schlepperbild* b = boot(schlepper)) b->fahrt.animieren(taetigkeit);
  }
  void fahrtbeenden(int32_t schlepper) override {
    if (schlepperbild* b = boot(schlepper)) b->fahrt.beenden();
  }

  // What changed since the last call, one line each ("art<TAB>..."); all of
  // it when ganz.
  std::string zeilen(const simulation& sim, bool ganz) {
    std::string z = "uhr\t" + zahlzutext(tag_) + '\t' + zeit_ + '\n';
    if (listeneu_ || ganz) {
      z += "liste\n";
      for (const ereignislistenelement& e : sim.ereignisse()) z += "ereignis\t" + ereignistext(e) + '\n';
    }
    if (panelneu_ || ganz) {
      for (const statistikwert& w : statistikwerte(sim.werte())) {
        z += "wert\t" + w.name + "label\t" + (w.dauer ? dauertext(w.wert) : zahlzutext(w.wert)) + '\t' +
             zahlzutext(w.wert) + '\n';
      }
    }
    // The queues, the stations ("tanker" or "tanker|fertig") and the tugs
    // ("load|dienst or frei|way|tanker's way", the way from the sea (0) to
    // the harbour (1000) where the window's picture places them).
    z += "bild\t" + zahlzutext(bild_.anzahl[0]) + '\t' + zahlzutext(bild_.anzahl[1]) + '\t' +
         zahlzutext(bild_.anzahl[2]) + '\t' + zahlzutext(bild_.stationen);
    for (std::size_t n = 0; n < static_cast<std::size_t>(bild_.stationen); ++n)
      z += '\t' + bild_.station[n] + (bild_.fertig[n] ? "|fertig" : "");
    z += '\t' + zahlzutext(bild_.schlepper);
    for (std::size_t n = 0; n < static_cast<std::size_t>(bild_.schlepper); ++n) {
      const schlepperbild& b = bild_.boote[n];
      z += '\t' + b.ladung + '|' + (b.dienst ? "dienst" : "frei") + '|' + zahlzutext(weg(b.fahrt.schleppertop())) +
           '|' + zahlzutext(weg(b.fahrt.tankertop()));
    }
    z += '\n';
    if (!meldung_.empty()) z += "meldung\t" + meldung_ + '\n';
    if (gestoppt_) z += "gestoppt\n";
    listeneu_ = panelneu_ = gestoppt_ = false;
    meldung_.clear();
    return z;
  }

private:
  static int32_t weg(int top) {
    return (top - fahrtbild::seeposition) * 1000 / (fahrtbild::hafenposition - fahrtbild::seeposition);
  }
  // A tanker as the picture labels it: "number/type", or nothing.
  static std::string beschriftung(const tankerelement* t) {
    return t == nullptr ? std::string() : zahlzutext(t->nummer) + "/" + zahlzutext(t->typ);
  }

  struct schlepperbild {
    std::string ladung;
    bool dienst = false;
    fahrtbild fahrt;
  };
  struct bild {
    std::array<int32_t, 3> anzahl{};
    int32_t stationen = stationenueblich;
    std::array<std::string, stationenhoechst> station;
    std::array<bool, stationenhoechst> fertig{};
    int32_t schlepper = schlepperueblich;
    std::array<schlepperbild, schlepperhoechst> boote;
  };

  schlepperbild* boot(int32_t schlepper) {
    return schlepper >= 1 && schlepper <= schlepperhoechst ? &bild_.boote[static_cast<std::size_t>(schlepper - 1)]
                                                           : nullptr;
  }

  int32_t tag_ = 1;
  std::string zeit_ = "00:00";
  bool listeneu_ = true;
  bool panelneu_ = true;
  bool gestoppt_ = false;
  std::string meldung_;
  bild bild_;
};

struct hafenseite {
  seitenanzeige anzeige;
  simulation sim{&anzeige};
  std::string antwort;                // what the last call hands back to the page
  bytefolge puffer;                   // the opened workbook, given by the page
  bytefolge mappe;                    // the workbook with the row written
  std::optional<zeitpunkt> autostopp; // a scenario's stop, for the page's fields

  hafenseite() {
    sim.einstellungensetzen(laufeinstellungen{});
    sim.laufnummersetzen(0);
    sim.ankunftsratesetzen(ankunftsratebei(ueblicherverkehr));
  }
};

hafenseite& seite() {
  static hafenseite s;
  return s;
}

const char* antworten(std::string text) {
  seite().antwort = std::move(text);
  return seite().antwort.c_str();
}

// The page's scenario: the run's settings and seed with the automatic stop
// of the page's fields (checked when ticked and all three are filled, as
// Start reads them).
hafenszenario seitenszenario(int autostopan, const char* tag, const char* stunde, const char* minute) {
  hafenszenario s{seite().sim.einstellungen(), seite().sim.startwert(), std::nullopt};
  if (autostopan != 0 && *tag != '\0' && *stunde != '\0' && *minute != '\0') {
    s.autostopp = autostoppruefen(tag, stunde, minute);
  }
  return s;
}

void szenariouebernehmen(const hafenszenario& neu) {
  hafenseite& s = seite();
  if (s.sim.laeuft()) throw fehler("Ein Szenario lässt sich nur öffnen, solange keine Simulation läuft");
  s.sim.einstellungensetzen(neu.einstellungen);
  s.sim.startwertsetzen(neu.startwert);
  s.autostopp = neu.autostopp;
}

} // namespace

} // namespace vellmark

using namespace vellmark;

extern "C" {

// The page's link (its query, "?schichtbeginn=07:00&startwert=5"), with the
// scenario file's keys, read as a file of them is: "" and all taken over,
// or the message of the first refused value and nothing changed.
EMSCRIPTEN_KEEPALIVE const char* hafenlink(const char* abfrage) {
  try {
    szenariouebernehmen(hafenszenarioauslink(abfrage, seitenszenario(0, "", "", "")));
    return antworten({});
  } catch (const fehler& f) {
    return antworten(mitpunkt(f.what()));
  }
}

// The scenario in the buffer (hafenpuffer, the file's bytes) over the
// page's values: "" and taken over, or the message; nothing changes then.
EMSCRIPTEN_KEEPALIVE const char* hafenszenariooeffnen(int autostopan, const char* tag, const char* stunde,
                                                      const char* minute) {
  try {
    const hafenszenario bisher = seitenszenario(autostopan, tag, stunde, minute);
    const bytefolge& p = seite().puffer;
    szenariouebernehmen(
        hafenszenariolesen(std::string_view(reinterpret_cast<const char*>(p.data()), p.size()), bisher));
    return antworten({});
  } catch (const fehler& f) {
    return antworten(mitpunkt(f.what()));
  }
}

// The automatic stop a scenario or the link set: "1<TAB>day<TAB>HH<TAB>MM" or "0".
EMSCRIPTEN_KEEPALIVE const char* hafenautostopp() {
  const std::optional<zeitpunkt>& z = seite().autostopp;
  return antworten(z ? "1\t" + zahlzutext(z->tag) + '\t' + fuehrendenull(z->stunde) + '\t' + fuehrendenull(z->minute)
                     : std::string("0"));
}

// The page's scenario as a file's text, or as its link's query ("?..."):
// "!<TAB>message" when the stop's fields are refused.
EMSCRIPTEN_KEEPALIVE const char* hafenszenarioausgabe(int alslink, int autostopan, const char* tag, const char* stunde,
                                                      const char* minute) {
  try {
    const hafenszenario s = seitenszenario(autostopan, tag, stunde, minute);
    return antworten(alslink != 0 ? hafenszenariolink(s) : hafenszenariotext(s));
  } catch (const fehler& f) {
    return antworten("!\t" + mitpunkt(f.what()));
  }
}

// Start: the run number field and, when the automatic stop is ticked and
// all three fields are filled, the stop; "" or the message of the first
// field refused (then nothing has changed).
EMSCRIPTEN_KEEPALIVE const char* hafenstarten(const char* laufnummer, int autostopan, const char* tag,
                                              const char* stunde, const char* minute) {
  hafenseite& s = seite();
  if (s.sim.laeuft()) return antworten({});
  try {
    const int32_t bisher = feldpruefen(laufnummer, "Die Nummer des Simulationslaufs",
                                       std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max() - 1);
    std::optional<zeitpunkt> autostop;
    if (autostopan != 0 && *tag != '\0' && *stunde != '\0' && *minute != '\0') {
      autostop = autostoppruefen(tag, stunde, minute);
    }
    s.sim.simulationstarten(autostop, [&] { s.sim.laufnummersetzen(bisher + 1); });
    return antworten({});
  } catch (const fehler& f) {
    return antworten(mitpunkt(f.what()));
  }
}

EMSCRIPTEN_KEEPALIVE int hafenlaufnummer() { return seite().sim.laufnummer(); }
EMSCRIPTEN_KEEPALIVE int hafenlaeuft() { return seite().sim.laeuft() ? 1 : 0; }

// Continuous mode: up to n minute steps; 1 while the run goes on.
EMSCRIPTEN_KEEPALIVE int hafenminuten(int n) {
  hafenseite& s = seite();
  try {
    for (int i = 0; i < n && s.sim.laeuft(); ++i) s.sim.simulationslauf();
  } catch (const fehler& f) {
    if (s.sim.laeuft()) s.sim.simulationstoppen();
    s.anzeige.meldungzeigen(mitpunkt(f.what()));
  }
  return s.sim.laeuft() ? 1 : 0;
}

// Discrete mode: events for about ms milliseconds; 1 while the run goes on.
EMSCRIPTEN_KEEPALIVE int hafendiskret(double ms) {
  hafenseite& s = seite();
  if (!s.sim.laeuft()) return 0;
  const double ende = emscripten_get_now() + ms;
  uint32_t ereignisse = 0;
  try {
    s.sim.diskreterablaufmit(
        [&] {
          // Reading the clock costs about as much as a short event.
          if (++ereignisse % 16 == 0 && emscripten_get_now() >= ende) throw scheibenende{};
        },
        simulation::zwischenstand::ohnemittelwerte);
  } catch (const scheibenende&) {
    s.sim.mittelwerteberechnen();
  } catch (const fehler& f) {
    if (s.sim.laeuft()) s.sim.simulationstoppen();
    s.anzeige.meldungzeigen(mitpunkt(f.what()));
  }
  return s.sim.laeuft() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void hafenstoppen() {
  if (seite().sim.laeuft()) seite().sim.simulationstoppen();
}

// The settings dialog's fields: hour and minute of the shift begin (two
// digits), the strategy's index, "fleissig" or "faul", stations, tugs.
EMSCRIPTEN_KEEPALIVE const char* hafeneinstellungen() {
  const laufeinstellungen& e = seite().sim.einstellungen();
  return antworten(fuehrendenull(e.schichtbeginnstunde) + '\t' + fuehrendenull(e.schichtbeginnminute) + '\t' +
                   zahlzutext(strategiecode(e.strategie)) + '\t' + (e.fleissig ? "fleissig" : "faul") + '\t' +
                   zahlzutext(e.stationen) + '\t' + zahlzutext(e.schlepper));
}

// "OK" of the settings dialog (fleissig -1: neither ticked): "" and the
// settings taken over, or the message of the first bad field and nothing
// changed.
EMSCRIPTEN_KEEPALIVE const char* hafeneinstellungensetzen(const char* stunde, const char* minute, int strategie,
                                                          int fleissig, const char* stationen, const char* schlepper) {
  hafenseite& s = seite();
  try {
    const laufeinstellungen& bisher = s.sim.einstellungen();
    s.sim.einstellungensetzen(
        einstellungenpruefen(bisher, {stunde, minute, strategie, fleissig < 0 ? bisher.fleissig : fleissig != 0,
                                      stationen, schlepper}));
    return antworten({});
  } catch (const fehler& f) {
    return antworten(mitpunkt(f.what()));
  }
}

// The strategies as the settings dialog lists them, one a line.
EMSCRIPTEN_KEEPALIVE const char* hafenstrategien() {
  std::string z;
  for (const strategiebeschreibung& b : strategien) (z += b.langname) += '\n';
  return antworten(z);
}

// The sheets, one a line, and the one that belongs to the settings (-1:
// none), which every "OK" of the settings dialog chooses anew.
EMSCRIPTEN_KEEPALIVE const char* hafentabellen() {
  std::string z;
  for (const char* name : tabellennamen) (z += name) += '\n';
  return antworten(z);
}
EMSCRIPTEN_KEEPALIVE int hafenblatt() {
  const laufeinstellungen& e = seite().sim.einstellungen();
  return blattfuereinstellung(e.strategie, e.fleissig,
                              e.stationen == stationenueblich && e.schlepper == schlepperueblich);
}

// The largest scenario file in bytes: the page reads one byte more, so that
// the reader refuses a larger file with its message.
EMSCRIPTEN_KEEPALIVE int hafenszenariogrenze() { return static_cast<int>(szenariohoechstgroesse); }

// Room for the opened workbook's content, which the page copies in.
EMSCRIPTEN_KEEPALIVE uint8_t* hafenpuffer(int laenge) {
  seite().puffer.assign(static_cast<std::size_t>(std::max(laenge, 0)), 0);
  return seite().puffer.data();
}

// "Ja": the figures of the current or last run into the row of its number
// in the chosen sheet of the workbook in the buffer, named name. "" and the
// new content ready (hafenmappe), "?<TAB>question" before a run past the
// tenth unless bestaetigt, or the message; the buffer stays as it was.
EMSCRIPTEN_KEEPALIVE const char* hafenexport(const char* name, int blattindex, int bestaetigt) {
  hafenseite& s = seite();
  try {
    const int32_t laufnummer = s.sim.laufnummer();
    exportpruefen(laufnummer, blattindex);
    if (laufnummer > 10 && bestaetigt == 0) return antworten(std::string("?\t") + zehnlaeufefrage);
    s.mappe = zeilenimspeicher(name, s.puffer, {laufzeile(blattindex, laufnummer, statistikzahlen(s.sim.werte()))});
    return antworten({});
  } catch (const fehler& f) {
    return antworten(mitpunkt(f.what()));
  }
}
EMSCRIPTEN_KEEPALIVE const uint8_t* hafenmappe() { return seite().mappe.data(); }
EMSCRIPTEN_KEEPALIVE int hafenmappenlaenge() { return static_cast<int>(seite().mappe.size()); }

// The statistics panel's layout: "block<TAB>caption", then its four value
// labels' names, block by block.
EMSCRIPTEN_KEEPALIVE const char* hafenpanel() {
  const std::array<statistikwert, 32> werte = statistikwerte(kennwerte{});
  std::string z;
  for (std::size_t b = 0; b < statistikbloecke.size(); ++b) {
    z += std::string("block\t") + statistikbloecke[b].titel + '\n';
    for (std::size_t r = 0; r < 4; ++r) z += "wert\t" + werte[b * 4 + r].name + "label\n";
  }
  return antworten(z);
}

// The views' lines (see seitenanzeige::zeilen).
EMSCRIPTEN_KEEPALIVE const char* hafenanzeige(int ganz) {
  hafenseite& s = seite();
  return antworten(s.anzeige.zeilen(s.sim, ganz != 0));
}
}
