/*
 * Maps the fields of the experiment form to scenario keys through one table of 19 rows, each with
 * a writer, a reader and the form control a refusal of the whole form points at.
 * versuchsszenariotext writes the rows in table order under an introduction. versuchsszenariolesen
 * parses a file with szenariozeilen, applies the values onto a copy of bisher, then runs the
 * form's own checks on the result. A formularfehler from those checks names a control, and
 * zeiledesfelds maps it back to the file line that set it, so the refusal carries that line.
 */
#include "versuchsszenario.h"

#include <array>

#include "laufoptionen.h"
#include "szenariodatei.h"

namespace vellmark {

namespace {

using eintrag = szenarioschluessel<formularwerte>;

constexpr const char* ja = "ja";
constexpr const char* nein = "nein";

// Only exactly "ja" or "nein" is taken; the reader has trimmed the value, but case must match.
bool jaodernein(const std::string& w) {
  if (w != ja && w != nein)
    throw fehler(std::string("Der Wert muss ") + ja + " oder " + nein + " sein (eingegeben: '" + w + "')");
  return w == ja;
}

// A choice of the form's radio buttons by its word.
template <std::size_t N>
std::size_t wahl(const std::string& w, const std::array<const char*, N>& woerter) {
  // The word list is built during the search, so it is complete only when nothing matched; for
  // einschwingwoerter it reads "keine, tage oder auto": nothing before the first word, " oder "
  // before the last, ", " between.
  std::string liste;
  for (std::size_t i = 0; i < N; ++i) {
    if (w == woerter[i]) return i;
    liste += std::string(i == 0 ? "" : i + 1 == N ? " oder " : ", ") + woerter[i];
  }
  throw fehler("Der Wert muss " + liste + " sein (eingegeben: '" + w + "')");
}

// Writer and reader share this index order: 0 none, 1 a count of days, 2 automatic.
constexpr std::array<const char*, 3> einschwingwoerter{"keine", "tage", "auto"};
constexpr std::array<const char*, 2> laeufewoerter{"fest", "nach-bedarf"};

// A field's text as it stands (the form's check decides), a box as ja or nein.
template <std::string formularwerte::*glied>
std::string textschreiben(const formularwerte& w) {
  return w.*glied;
}
template <std::string formularwerte::*glied>
void textlesen(formularwerte& w, const std::string& t) {
  w.*glied = t;
}
template <bool formularwerte::*glied>
std::string schalterschreiben(const formularwerte& w) {
  // Switches are written as the same words jaodernein accepts, so a written file reads back
  // unchanged.
  return w.*glied ? ja : nein;
}
template <bool formularwerte::*glied>
void schalterlesen(formularwerte& w, const std::string& t) {
  w.*glied = jaodernein(t);
}

// Row order is the order of the written file; feld links a row to the control whose refusal should
// point at the row's line.
const std::array<eintrag, 19> versuchstabelle = {{
    {"konfigurationen", "Die Konfigurationen, durch Kommas getrennt (FIFO_fleissig, P123_faul, ...)",
     [](const formularwerte& w) {
       std::string t;
       for (const konfiguration& k : formularkonfigurationen(w)) t += (t.empty() ? "" : ", ") + konfigurationsname(k);
       return t;
     },
     [](formularwerte& w, const std::string& t) {
       // The selection starts all false, so the file's list replaces the form's, and an empty
       // value chooses none.
       std::array<bool, konfigurationszahl> gewaehlt{};
       std::size_t anfang = 0;
       // The <= lets the piece after the last comma be read; for t = "" the loop runs once with an
       // empty name, which is skipped.
       while (anfang <= t.size()) {
         std::size_t ende = t.find(',', anfang);
         if (ende == std::string::npos) ende = t.size();
         std::string name = t.substr(anfang, ende - anfang);
         // For a name of only spaces find_first_not_of gives npos and erase clears it;
         // find_last_not_of on the empty string then gives npos, and npos + 1 wraps to 0.
         name.erase(0, name.find_first_not_of(' '));
         name.erase(name.find_last_not_of(' ') + 1);
         anfang = ende + 1;
         if (name.empty()) continue;
         std::string namen;
         bool gefunden = false;
         for (std::size_t i = 0; i < konfigurationszahl; ++i) {
           namen += (i == 0 ? "" : ", ") + konfigurationsname(konfigurationnr(i));
           // A name given twice sets the same entry again and is not refused.
           if (name == konfigurationsname(konfigurationnr(i))) gewaehlt[i] = gefunden = true;
         }
         // Any unknown name refuses the whole value, listing every configuration's name.
         if (!gefunden) throw fehler("Unbekannte Konfiguration '" + name + "' (möglich: " + namen + ")");
       }
       // Assigned only after every name was found.
       w.konfigurationen = gewaehlt;
     },
     nullptr},
    {"schichtbeginn", "Schichtbeginne: 06:00, eine Liste 05:00,06:00 oder ein Bereich 00:00-23:00/60",
     textschreiben<&formularwerte::schichtbeginn>, textlesen<&formularwerte::schichtbeginn>, "schichtbeginnedit"},
    {"verkehr", "Ankünfte in Prozent der üblichen: 100, eine Liste 80,100,120 oder 80-140/20",
     textschreiben<&formularwerte::verkehr>, textlesen<&formularwerte::verkehr>, "verkehredit"},
    {"beladestationen", "Beladestationen: 3, eine Liste 3,4 oder 2-5/1", textschreiben<&formularwerte::stationen>,
     textlesen<&formularwerte::stationen>, "stationenedit"},
    {"schlepper", "Schlepper: 1 oder eine Liste 1,2", textschreiben<&formularwerte::schlepper>,
     textlesen<&formularwerte::schlepper>, "schlepperedit"},
    {"dauer", "Ende jedes Laufs, TAG:HH:MM", textschreiben<&formularwerte::stopp>, textlesen<&formularwerte::stopp>,
     "stoppedit"},
    {"einschwingen", "Einschwingzeit: keine, tage (die Zahl unter einschwingtage) oder auto",
     [](const formularwerte& w) {
       // einschwingtage wins over einschwingauto; with neither set the word is "keine".
       return std::string(einschwingwoerter[w.einschwingtage ? 1 : w.einschwingauto ? 2 : 0]);
     },
     [](formularwerte& w, const std::string& t) {
       const std::size_t i = wahl(t, einschwingwoerter);
       // At most one of the two flags ends up set, as with the form's radio buttons.
       w.einschwingtage = i == 1;
       w.einschwingauto = i == 2;
     },
     nullptr},
    {"einschwingtage", "Tage der Einschwingzeit", textschreiben<&formularwerte::einschwingtagezahl>,
     textlesen<&formularwerte::einschwingtagezahl>, "einschwingentageedit"},
    {"laeufe_wahl", "Zahl der Läufe: fest (laeufe) oder nach-bedarf (genauigkeit, bester, hoechstens, ziel)",
     [](const formularwerte& w) { return std::string(laeufewoerter[w.festelaeufe ? 0 : 1]); },
     [](formularwerte& w, const std::string& t) {
       w.festelaeufe = wahl(t, laeufewoerter) == 0;
       // The two flags are kept opposite, so exactly one of the two choices is set.
       w.bisgenug = !w.festelaeufe;
     },
     "festelaeuferadio"},
    {"laeufe", "Feste Zahl der Läufe je Punkt", textschreiben<&formularwerte::laeufe>,
     textlesen<&formularwerte::laeufe>, "laeufeedit"},
    {"genauigkeit_an", "Bis zur Genauigkeit rechnen: ja oder nein", schalterschreiben<&formularwerte::genauigkeitan>,
     schalterlesen<&formularwerte::genauigkeitan>, "genauigkeitcheckbox"},
    {"genauigkeit", "Genauigkeit in Prozent", textschreiben<&formularwerte::genauigkeit>,
     textlesen<&formularwerte::genauigkeit>, "genauigkeitedit"},
    // The form refuses "neither precision nor best point" at the precision
    // box, so a file's refusal points at the first of these two lines.
    {"bester_an", "Bis der beste Punkt feststeht: ja oder nein", schalterschreiben<&formularwerte::besteran>,
     schalterlesen<&formularwerte::besteran>, "genauigkeitcheckbox"},
    {"bester", "Unterschied zum besten Punkt, der zählt, in Minuten", textschreiben<&formularwerte::bester>,
     textlesen<&formularwerte::bester>, "besteredit"},
    {"hoechstens", "Höchstens so viele Läufe je Punkt", textschreiben<&formularwerte::hoechstens>,
     textlesen<&formularwerte::hoechstens>, "hoechstensedit"},
    {"ziel", "Zielgröße (weniger ist besser), etwa mittlere_wartezeit", [](const formularwerte& w) { return w.ziel; },
     [](formularwerte& w, const std::string& t) {
       // Checked as the runner checks --ziel, also while the count is fixed.
       laufoptionenlesen({"--stopp", "1:00:00", "--genauigkeit", "10", "--ziel", t});
       // Stored only after the check returned; a fehler from it passes to
       // szenariowerteuebernehmen, which adds the line.
       w.ziel = t;
     },
     nullptr},
    {"startwert", "Startwert; leer: aus der Uhrzeit", textschreiben<&formularwerte::startwert>,
     textlesen<&formularwerte::startwert>, "startwertedit"},
    {"synchron", "Synchronisierte Zufallszahlen: ja oder nein", schalterschreiben<&formularwerte::synchron>,
     schalterlesen<&formularwerte::synchron>, nullptr},
    {"erster_lauf", "Lauf 1 kommt in die Arbeitsmappe mit dieser Nummer; leer: 1",
     textschreiben<&formularwerte::ersterlauf>, textlesen<&formularwerte::ersterlauf>, "ersterlaufedit"},
}};

// Where a refusal of the whole form points: the first line the file gives
// for a row of its field; a field no row names is a box of the
// configurations' grid (named by its configuration).
const szenariowert* zeiledesfelds(const std::vector<szenariowert>& gegeben, const std::string& feld) {
  // Rows are searched in table order and, within each row, the given values; so for
  // "genauigkeitcheckbox" a genauigkeit_an line wins over a bester_an line whatever their order in
  // the file.
  bool einerzeile = false;
  for (const eintrag& e : versuchstabelle) {
    if (e.feld == nullptr || feld != e.feld) continue;
    einerzeile = true;
    for (const szenariowert& g : gegeben) {
      if (g.schluessel == e.schluessel) return &g;
    }
  }
  // Rows name the field but the file gave none of them: its value came from bisher, so no line can
  // be named.
  if (einerzeile) return nullptr;
  // A field no row names is taken as a configuration box and points at the konfigurationen line,
  // if the file has one.
  for (const szenariowert& g : gegeben) {
    if (g.schluessel == versuchstabelle[0].schluessel) return &g;
  }
  return nullptr;
}

} // namespace

std::string versuchsszenariotext(const formularwerte& w) {
  return szenarioschreiben(versuchsszenarioart,
                           {"Ein Versuch der Vellmark-Simulation, zu öffnen im Fenster „Strategien vergleichen“",
                            "mit „Szenario öffnen …“ oder vellmark-versuch --szenario DATEI. Zeilen mit # sind "
                            "Erklärungen."},
                           versuchstabelle, w);
}

formularwerte versuchsszenariolesen(std::string_view inhalt, const formularwerte& bisher) {
  const std::vector<szenariowert> gegeben = szenariozeilen(inhalt, versuchsszenarioart,
                                                           szenarioschluesselliste(versuchstabelle));
  // Values go onto a copy of bisher, so a refusal leaves the caller's values untouched.
  formularwerte w = szenariowerteuebernehmen(gegeben, versuchstabelle, bisher);
  try {
    // The form checks run on the complete result, so a rule across several keys sees every value
    // the file gave, whatever the order of its lines.
    formularargumente(w);
    formularersterlauf(w);
  } catch (const formularfehler& f) {
    // The formularfehler is passed on as a fehler, with the field's line put in front of its
    // message.
    if (const szenariowert* g = zeiledesfelds(gegeben, f.feld)) szenariowertfehler(*g, f);
    // The field kept its value from before: the file names no line of it.
    throw fehler(std::string("Das Szenario ergibt keinen gültigen Versuch: ") + f.what());
  }
  return w;
}

} // namespace vellmark
