// What the comparison page calls: its fields filled from a link's options
// and read back into vellmark-lauf's arguments by the experiment window's
// own rules, and the experiment coordinated on one worker with its files
// written into the module's memory file system, while the runs are
// computed by other workers from their orders' bytes (record and replay,
// see wiederholung.h): each pass of the coordinator runs from the start
// against the answers so far and stops at the first batch it lacks.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "atomaredatei.h"
#include "auftragsrechnung.h"
#include "eingabepruefung.h"
#include "ergebnistafel.h"
#include "formularwerte.h"
#include "laufoptionen.h"
#include "mitpunkt.h"
#include "vergleichslauf.h"
#include "vergleichstabelle.h"
#include "versuchsablauf.h"
#include "versuchsaufruf.h"
#include "versuchstexte.h"
#include "szenariodatei.h"
#include "versuchsszenario.h"
#include "versuchsvorgabeaus.h"
#include "wiederholung.h"
#include "zufall.h"

// The coordinator tells the page the seed at the start.
EM_JS(void, beginnmelden, (const char* text), { postMessage({art : 'beginn', text : UTF8ToString(text)}); });

namespace vellmark {

namespace {

// The page's controls by the names the window gives its widgets.
const std::pair<const char*, std::string formularwerte::*> textfelder[] = {
    {"schichtbeginnedit", &formularwerte::schichtbeginn},
    {"verkehredit", &formularwerte::verkehr},
    {"stationenedit", &formularwerte::stationen},
    {"schlepperedit", &formularwerte::schlepper},
    {"stoppedit", &formularwerte::stopp},
    {"einschwingentageedit", &formularwerte::einschwingtagezahl},
    {"laeufeedit", &formularwerte::laeufe},
    {"genauigkeitedit", &formularwerte::genauigkeit},
    {"besteredit", &formularwerte::bester},
    {"hoechstensedit", &formularwerte::hoechstens},
    {"zielcombobox", &formularwerte::ziel},
    {"startwertedit", &formularwerte::startwert},
};
const std::pair<const char*, bool formularwerte::*> kreuzfelder[] = {
    {"einschwingentageradio", &formularwerte::einschwingtage},
    {"einschwingenautoradio", &formularwerte::einschwingauto},
    {"festelaeuferadio", &formularwerte::festelaeufe},
    {"bisgenugradio", &formularwerte::bisgenug},
    {"genauigkeitcheckbox", &formularwerte::genauigkeitan},
    {"bestercheckbox", &formularwerte::besteran},
    {"synchroncheckbox", &formularwerte::synchron},
};

std::vector<std::string> zeilenteilen(const std::string& zeilen) {
  std::vector<std::string> teile;
  std::istringstream leser(zeilen);
  std::string teil;
  while (std::getline(leser, teil)) teile.push_back(teil);
  return teile;
}

// "name<TAB>value" lines.
std::string felderschreiben(const formularwerte& w) {
  std::string text;
  const auto zeile = [&](const std::string& name, const std::string& wert) { text += name + '\t' + wert + '\n'; };
  for (std::size_t i = 0; i < w.konfigurationen.size(); ++i) {
    zeile(konfigurationsname(konfigurationnr(i)), w.konfigurationen[i] ? "1" : "");
  }
  for (const auto& [name, feld] : textfelder) zeile(name, w.*feld);
  for (const auto& [name, feld] : kreuzfelder) zeile(name, w.*feld ? "1" : "");
  zeile("einschwingenkeineradio", !w.einschwingtage && !w.einschwingauto ? "1" : "");
  return text;
}

formularwerte felderlesen(const std::string& zeilen) {
  formularwerte w;
  for (const std::string& z : zeilenteilen(zeilen)) {
    const auto trenner = z.find('\t');
    if (trenner == std::string::npos) continue;
    const std::string name = z.substr(0, trenner);
    const std::string wert = z.substr(trenner + 1);
    for (std::size_t i = 0; i < w.konfigurationen.size(); ++i) {
      if (name == konfigurationsname(konfigurationnr(i))) w.konfigurationen[i] = !wert.empty();
    }
    for (const auto& [n, feld] : textfelder) {
      if (name == n) w.*feld = wert;
    }
    for (const auto& [n, feld] : kreuzfelder) {
      if (name == n) w.*feld = !wert.empty();
    }
  }
  return w;
}

void textschreiben(const std::string& pfad, const std::string& text) {
  vorbereitetedatei datei(pfad, std::string_view(text));
  datei.uebernehmen();
}

// A coordinator worker computes one comparison, pass after pass: the
// answers filed so far, the orders the last pass lacked, and what the
// first pass fixed (the seed, also one taken from the clock, and the
// start of the time the closing line tells).
struct sitzung {
  wiederholungsquelle quelle;
  std::vector<std::string> fehlend;
  std::optional<uint32_t> startwert;
  double beginn = 0.0;
  ergebnistafel tafel; // the finished comparison's table
};
sitzung& jetzige() {
  static sitzung s;
  return s;
}

emscripten::val bytesfuerseite(const std::string& bytes) {
  return emscripten::val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
}

} // namespace

// The goal measures as "name<TAB>title" lines, the configurations' names
// one a line: the page's lists.
std::string zielliste() {
  std::string text;
  for (const zielgroesse& z : tafelziele()) text += z.name() + '\t' + z.titel() + '\n';
  return text;
}

std::string konfigurationsliste() {
  std::string text;
  for (std::size_t i = 0; i < konfigurationszahl; ++i) text += konfigurationsname(konfigurationnr(i)) + '\n';
  return text;
}

// The fields for a link's options (one a line), as the window fills them
// for its command line, with its start values for what is missing; a
// refused option gives "!<TAB>message".
std::string formularvorgabe(const std::string& zeilen) {
  try {
    return felderschreiben(formularwerteaus(versuchsaufruflesen(zeilenteilen(zeilen)).optionen));
  } catch (const fehler& f) {
    return "!\t" + mitpunkt(f.what());
  }
}

// The scenario file's content over the fields ("name<TAB>value" lines): the
// fields it gives, or "!<TAB>message" (the fields stay as they are).
std::string szenariooeffnen(const std::string& inhalt, const std::string& felder) {
  try {
    return felderschreiben(versuchsszenariolesen(inhalt, felderlesen(felder)));
  } catch (const fehler& f) {
    return "!\t" + mitpunkt(f.what());
  }
}

// The fields as a scenario file's text, or as a link with the runner's
// option names ("?stopp=366%3A00%3A00&alle&..."); a form "Starten" refuses
// gives "!<TAB>field<TAB>message".
std::string szenarioausgabe(const std::string& felder, bool alslink) {
  try {
    const formularwerte w = felderlesen(felder);
    const std::vector<std::string> a = formularargumente(w);
    if (!alslink) return versuchsszenariotext(w);
    std::string link;
    for (std::size_t i = 0; i < a.size(); ++i) {
      link += link.empty() ? '?' : '&';
      link += linkkodiert(a[i].substr(2));
      if (i + 1 < a.size() && !a[i + 1].starts_with("--")) link += '=' + linkkodiert(a[++i]);
    }
    return link;
  } catch (const formularfehler& f) {
    return "!\t" + f.feld + "\t" + mitpunkt(f.what());
  } catch (const fehler& f) {
    return "!\t\t" + mitpunkt(f.what());
  }
}

// One pass of the comparison of the fields ("name<TAB>value" lines). At
// the end the table goes to TABELLE, the result sentence to SATZ, the
// closing state line to ZUSTAND, the CSV, summary and report to their
// names, all in the memory file system, and it gives back "". "?" when the
// pass lacks answers (fehlendeauftraege), "!<TAB>field<TAB>message" for a
// refused field or "!<TAB><TAB>message" for a failure.
std::string versuchrechnenseite(const std::string& felder, const std::string& tabelle, const std::string& satz,
                                const std::string& zustand, const std::string& csv, const std::string& zusammenfassung,
                                const std::string& bericht) {
  try {
    const formularwerte w = felderlesen(felder);
    std::vector<std::string> a = formularargumente(w);
    a.insert(a.end(), {"--csv", csv, "--zusammenfassung", zusammenfassung, "--bericht", bericht});
    const laufoptionen o = laufoptionenlesen(a);
    std::ostringstream hinweise;
    ausgabenpruefen(o, hinweise);
    sitzung& s = jetzige();
    if (!s.startwert) {
      s.startwert = o.startwert ? *o.startwert : startwertausuhrzeit();
      s.beginn = emscripten_get_now();
      beginnmelden(("Startwert: " + std::to_string(*s.startwert) + (o.startwert ? "" : " (aus der Uhrzeit)")).c_str());
    }
    const versuchsvorgabe v = versuchsvorgabeaus(o, *s.startwert, formularkonfigurationen(w), laufinhalt::alles);
    const double beginn = s.beginn;
    std::optional<vergleichsergebnis> ergebnis;
    try {
      ergebnis.emplace(versuchrechnen(v, s.quelle));
    } catch (auftraegefehlen& f) {
      s.fehlend = std::move(f.auftraege);
      return "?";
    }
    const vergleichsergebnis& e = *ergebnis;
    s.tafel = ergebnistafelvon(e);
    textschreiben(tabelle, vergleichstabelle(e));
    textschreiben(satz, ergebnissatz(e));
    textschreiben(zustand, "Fertig: " + std::to_string(e.laeufeinsgesamt()) + " Läufe in " +
                               restzeittext((emscripten_get_now() - beginn) / 1000.0) + ".");
    ausgabenschreiben(o.dateien, e);
    return {};
  } catch (const formularfehler& f) {
    return "!\t" + f.feld + "\t" + mitpunkt(f.what());
  } catch (const std::exception& f) {
    return "!\t\t" + mitpunkt(f.what());
  }
}

// The finished comparison's table as the page draws it, the same the
// experiment window shows: {spalten: [title], zeilen: [[{text, intervall,
// wert}]], bester, zielspalte}.
emscripten::val ergebnistafelseite() {
  const ergebnistafel& t = jetzige().tafel;
  emscripten::val tafel = emscripten::val::object();
  emscripten::val spalten = emscripten::val::array();
  for (const std::string& s : t.spalten) spalten.call<void>("push", s);
  emscripten::val zeilen = emscripten::val::array();
  for (const std::vector<tafelzelle>& z : t.zeilen) {
    emscripten::val zeile = emscripten::val::array();
    for (const tafelzelle& c : z) {
      emscripten::val zelle = emscripten::val::object();
      zelle.set("text", c.text);
      zelle.set("intervall", c.intervall);
      zelle.set("wert", c.wert);
      zeile.call<void>("push", zelle);
    }
    zeilen.call<void>("push", zeile);
  }
  tafel.set("spalten", spalten);
  tafel.set("zeilen", zeilen);
  tafel.set("bester", static_cast<double>(t.bester));
  tafel.set("zielspalte", static_cast<double>(t.zielspalte));
  return tafel;
}

// The orders the last pass lacked, as Uint8Arrays in the batch's order.
emscripten::val fehlendeauftraege() {
  emscripten::val liste = emscripten::val::array();
  for (const std::string& a : jetzige().fehlend) liste.call<void>("push", bytesfuerseite(a));
  return liste;
}

// The runs each of those orders stands for (a pilot's many, else one):
// what the progress counts.
emscripten::val fehlendelaeufe() {
  emscripten::val liste = emscripten::val::array();
  for (const std::string& a : jetzige().fehlend) {
    const bestellung b = bestellunglesen(a);
    liste.call<void>("push", b.was == bestellung::art::pilot ? b.laufnummer : 1);
  }
  return liste;
}

// Files a worker's answer for the next pass: "" or "!<TAB><TAB>message".
std::string antwortablegen(const std::string& bytes) {
  try {
    jetzige().quelle.ablegen(bytes);
    return {};
  } catch (const fehler& f) {
    return "!\t\t" + mitpunkt(f.what());
  }
}

// On a compute worker: the answer's bytes to an order's bytes, or the
// message (a string) for bytes that are no order.
emscripten::val auftragrechnenseite(const std::string& bytes) {
  try {
    return bytesfuerseite(auftragbeantworten(bytes));
  } catch (const fehler& f) {
    return emscripten::val(mitpunkt(f.what()));
  }
}

// The number of compute workers a link asks for (arbeiter=N): "N" or
// "!<TAB>message".
std::string arbeiterzahl(const std::string& text) {
  try {
    return std::to_string(feldpruefen(text, "Die Zahl der Rechenarbeiter (arbeiter)", 1, 16));
  } catch (const fehler& f) {
    return "!\t" + mitpunkt(f.what());
  }
}

std::string fortschrittszeile(double erledigt, double geplant, double sekunden) {
  return fortschrittstext(static_cast<std::size_t>(erledigt), static_cast<std::size_t>(geplant), sekunden);
}

} // namespace vellmark

EMSCRIPTEN_BINDINGS(vellmark_versuch) {
  emscripten::function("zielliste", &vellmark::zielliste);
  emscripten::function("konfigurationsliste", &vellmark::konfigurationsliste);
  emscripten::function("formularvorgabe", &vellmark::formularvorgabe);
  emscripten::function("versuchrechnen", &vellmark::versuchrechnenseite);
  emscripten::function("fehlendeauftraege", &vellmark::fehlendeauftraege);
  emscripten::function("ergebnistafel", &vellmark::ergebnistafelseite);
  emscripten::function("fehlendelaeufe", &vellmark::fehlendelaeufe);
  emscripten::function("antwortablegen", &vellmark::antwortablegen);
  emscripten::function("auftragrechnen", &vellmark::auftragrechnenseite);
  emscripten::function("arbeiterzahl", &vellmark::arbeiterzahl);
  emscripten::function("fortschrittstext", &vellmark::fortschrittszeile);
  emscripten::function("szenariooeffnen", &vellmark::szenariooeffnen);
  emscripten::constant("szenariohoechstgroesse", static_cast<int>(vellmark::szenariohoechstgroesse));
  emscripten::function("szenarioausgabe", &vellmark::szenarioausgabe);
}
