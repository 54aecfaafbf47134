/*
 * Reads and writes the harbour scenario through one table of seven keys. Each key pairs a
 * setting's text form with a reader that checks it. Writing a file or a link runs every key's
 * writer in table order; reading hands the parsed values to the readers, starting from bisher. The
 * shift begin and both counts go through the settings dialog's own check, so a file and the dialog
 * accept the same values there.
 */
#include "hafenszenario.h"

#include <array>

#include "eingabepruefung.h"
#include "hafengroessen.h"
#include "konvertierung.h"
#include "optionswerte.h"
#include "strategien.h"
#include "szenariodatei.h"

namespace vellmark {

namespace {

// This one word stands for no automatic stop, both when written and when read; any other value
// must have the TAG:HH:MM form.
constexpr const char* autostoppaus = "aus";

// The settings dialog's check with one field filled, the others kept.
void einstellungpruefen(hafenszenario& s, einstellungsfelder f) {
  // Strategy and morale always come from s, so the check changes only the fields the caller
  // filled.
  f.strategie = strategiecode(s.einstellungen.strategie);
  f.fleissig = s.einstellungen.fleissig;
  s.einstellungen = einstellungenpruefen(s.einstellungen, f);
}

// A number field may not be left empty in a file: the dialog would keep
// the old value, a file means to set one.
std::string_view gefuellt(const std::string& wert, const char* was) {
  // was names the field in the error, as in "Die Stunde des Schichtbeginns: der Wert fehlt".
  if (wert.empty()) throw fehler(std::string(was) + ": der Wert fehlt");
  return wert;
}

// "HH:MM" or "TAG:HH:MM" into its parts; anything else is refused.
std::vector<std::string> zeitteile(const std::string& wert, std::size_t anzahl, const char* was, const char* form) {
  // Starts with one empty part and opens a new one at each colon: "6:00" gives {"6", "00"}, and an
  // empty text gives one empty part. "12:" gives {"12", ""}, which passes here and is then refused
  // by gefuellt.
  std::vector<std::string> teile(1);
  for (char c : wert) {
    if (c == ':') {
      teile.emplace_back();
    } else {
      teile.back() += c;
    }
  }
  if (teile.size() != anzahl) {
    throw fehler(std::string(was) + " hat die Form " + form + " (eingegeben: '" + wert + "')");
  }
  return teile;
}

const std::array<szenarioschluessel<hafenszenario>, 7> hafentabelle = {{
    {"schichtbeginn", "Beginn der ersten Schicht jedes Tages, HH:MM",
     [](const hafenszenario& s) {
       return fuehrendenull(s.einstellungen.schichtbeginnstunde) + ":" +
              fuehrendenull(s.einstellungen.schichtbeginnminute);
     },
     [](hafenszenario& s, const std::string& w) {
       const std::vector<std::string> t = zeitteile(w, 2, "Der Schichtbeginn", "HH:MM");
       einstellungpruefen(s, {gefuellt(t[0], "Die Stunde des Schichtbeginns"),
                              gefuellt(t[1], "Die Minute des Schichtbeginns"),
                              -1,
                              true,
                              {},
                              {}});
     }},
    {"strategie", "Strategie bei Behandlung ankommender Tanker: FIFO, P123 oder P321 (auch 0, 1 oder 2)",
     [](const hafenszenario& s) { return std::string(strategievon(s.einstellungen.strategie).kurzname); },
     [](hafenszenario& s, const std::string& w) {
       std::optional<strategieart> art;
       for (const strategiebeschreibung& b : strategien) {
         if (w == b.kurzname) art = b.art;
       }
       // A code is checked as the runner checks --strategie; a word must be a name.
       if (!art && !w.empty() && std::string_view("0123456789+-$").find(w.front()) == std::string_view::npos) {
         std::string namen;
         for (const strategiebeschreibung& b : strategien) namen += std::string(namen.empty() ? "" : ", ") + b.kurzname;
         throw fehler("Die Strategie muss eine von " + namen + " sein (eingegeben: '" + w + "')");
       }
       s.einstellungen.strategie = art ? *art : strategiefeldpruefen(w, "Die Strategie");
     }},
    {"moral", "Arbeitsmoral der Schlepperbesatzungen: fleissig oder faul",
     [](const hafenszenario& s) { return std::string(moralname(s.einstellungen.fleissig)); },
     [](hafenszenario& s, const std::string& w) {
       if (w != moralname(true) && w != moralname(false)) {
         throw fehler(std::string("Die Arbeitsmoral muss ") + moralname(true) + " oder " + moralname(false) +
                      " sein (eingegeben: '" + w + "')");
       }
       // Only the two names pass the check above, so this comparison decides the morale.
       s.einstellungen.fleissig = w == moralname(true);
     }},
    {"beladestationen", "Zahl der Beladestationen",
     [](const hafenszenario& s) { return zahlzutext(s.einstellungen.stationen); },
     [](hafenszenario& s, const std::string& w) {
       // The tug count is left empty and kept; feldname labels the error for an empty station
       // count.
       einstellungpruefen(s, {{}, {}, -1, true, gefuellt(w, stationengrenze.feldname), {}});
     }},
    {"schlepper", "Zahl der Schlepper", [](const hafenszenario& s) { return zahlzutext(s.einstellungen.schlepper); },
     [](hafenszenario& s, const std::string& w) {
       einstellungpruefen(s, {{}, {}, -1, true, {}, gefuellt(w, schleppergrenze.feldname)});
     }},
    {"startwert", "Startwert der Zufallszahlen (dieselben Tanker in jedem Lauf); leer: aus der Uhrzeit",
     [](const hafenszenario& s) { return s.startwert ? startwerttext(*s.startwert) : std::string(); },
     [](hafenszenario& s, const std::string& w) {
       // An empty value means no seed, which is what the writer gives for none, so the value reads
       // back the same.
       s.startwert = w.empty() ? std::nullopt : std::optional<uint32_t>(startwertlesen(w, "startwert"));
     }},
    {"autostopp", "Simulation anhalten bei TAG:HH:MM, oder aus",
     [](const hafenszenario& s) {
       // Hour and minute are padded to two digits, the day is not.
       return s.autostopp ? zahlzutext(s.autostopp->tag) + ":" + fuehrendenull(s.autostopp->stunde) + ":" +
                                fuehrendenull(s.autostopp->minute)
                          : std::string(autostoppaus);
     },
     [](hafenszenario& s, const std::string& w) {
       if (w == autostoppaus) {
         s.autostopp.reset();
         return;
       }
       const std::vector<std::string> t = zeitteile(w, 3, "Der automatische Stopp", "TAG:HH:MM oder aus");
       s.autostopp = autostoppruefen(t[0], t[1], t[2]);
     }},
}};

} // namespace

std::string hafenszenariotext(const hafenszenario& s) {
  return szenarioschreiben(hafenszenarioart,
                           {"Einstellungen der Vellmark-Simulation, zu öffnen mit „Szenario öffnen …“",
                            "oder vellmark --szenario DATEI. Zeilen mit # sind Erklärungen."},
                           hafentabelle, s);
}

hafenszenario hafenszenariolesen(std::string_view inhalt, const hafenszenario& bisher) {
  // The lines are parsed against the table's keys, and the values are then applied starting from
  // bisher.
  return szenariowerteuebernehmen(szenariozeilen(inhalt, hafenszenarioart, szenarioschluesselliste(hafentabelle)),
                                  hafentabelle, bisher);
}

hafenszenario hafenszenarioauslink(std::string_view abfrage, const hafenszenario& bisher) {
  return szenariowerteuebernehmen(szenariolinkwerte(abfrage, szenarioschluesselliste(hafentabelle)), hafentabelle,
                                  bisher);
}

std::string hafenszenariolink(const hafenszenario& s) {
  std::string link;
  for (const szenarioschluessel<hafenszenario>& k : hafentabelle) {
    // The first key gets "?" and every later one "&"; all seven are written, an empty seed
    // included, as in "?schichtbeginn=06:00&…&startwert=&…".
    link += link.empty() ? '?' : '&';
    link += k.schluessel;
    link += '=';
    // Only values are encoded; the keys are written as they stand.
    link += linkkodiert(k.schreiben(s));
  }
  return link;
}

} // namespace vellmark
