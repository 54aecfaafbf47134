/*
 * Defines the single table of command-line options that parsing, the mandatory check, the help and
 * the usage lines all walk. Each row gives the long name and optional short name, whether a plain
 * value or a file name follows, the value form and help shown, the mode group, whether the option
 * is mandatory, and a reader that stores the value into laufoptionen. Some help texts and value
 * forms are built when their constants are initialised, from the strategy table and the harbour
 * limits, so they follow those sources. laufoptionsuchen finds a row by either name, and kopf
 * renders a row's head for help and error messages.
 */
#include "optionstabelle.h"

#include <algorithm>
#include <array>

#include "eingabepruefung.h"
#include "fehler.h"
#include "hafengroessen.h"
#include "laufoptionen.h"
#include "optionswerte.h"
#include "strategien.h"

namespace vellmark {

namespace {

using g = optionsgruppe;
using w = optionswert;

// The strategies' codes and names as the table of strategies gives them.
const std::string strategieform = [] {
  // Every code of strategien in table order, joined by '|' with no bar before the first, forms the
  // value form that --strategie shows.
  std::string form;
  for (const strategiebeschreibung& s : strategien) form += (form.empty() ? "" : "|") + std::to_string(s.code);
  return form;
}();
const std::string strategiehilfe = [] {
  // Each entry adds its code, short name and long name in parentheses. The default named at the
  // end is the code strategiecode gives for fifo, looked up rather than written as a number.
  std::string hilfe = "Strategie:";
  for (const strategiebeschreibung& s : strategien) {
    // Code 0 gets a single space after the colon and any other code ', ', so the list starts
    // cleanly when the first code is 0.
    hilfe += (s.code == 0 ? " " : ", ") + std::to_string(s.code) + " " + s.kurzname + " (" + s.langname + ")";
  }
  return hilfe + " (Vorgabe " + std::to_string(strategiecode(strategieart::fifo)) + ")";
}();

// A harbour count's range and usual value as its row of the limits gives them.
std::string grenzentext(const ressourcengrenze& grenze) {
  // Uses mindest and hoechst as they stand; ueblich goes into the help texts below, not into this
  // range.
  const std::string von = std::to_string(grenze.mindest);
  const std::string bis = std::to_string(grenze.hoechst);
  // Two adjacent values read as 'A oder B', and wider ranges as 'A bis B'. Example: mindest 1 and
  // hoechst 2 give '1 oder 2'.
  return grenze.hoechst == grenze.mindest + 1 ? von + " oder " + bis : von + " bis " + bis;
}
const std::string stationenhilfe = "Beladestationen, " + grenzentext(stationengrenze) + " (Vorgabe " +
                                   std::to_string(stationengrenze.ueblich) +
                                   "); im Vergleich auch eine Liste 3,4 oder ein Bereich 2-5/1";
const std::string schlepperhilfe = "Schlepper, " + grenzentext(schleppergrenze) +
                                   ", jeder mit eigenen Mannschaften in denselben Schichten (Vorgabe " +
                                   std::to_string(schleppergrenze.ueblich) + "); im Vergleich auch eine Liste 1,2";

// In the order of the help.
const std::array<laufoption, 28> tabelle{{
    {.name = "--stopp",
     .art = w::wert,
     .wertform = "TAG:HH:MM",
     .hilfe = "Ende jedes Laufs (automatischer Stopp); immer nötig",
     .gruppe = g::beide,
     .pflicht = true,
     .lesen = [](laufoptionen& o, const std::string& t) { o.stopp = stopplesen(t); }},
    {.name = "--seed",
     .art = w::wert,
     .wertform = "N",
     .hilfe = "Startwert: 0 bis 2147483647 oder hexadezimal $0 bis $FFFFFFFF; ohne: aus der Uhrzeit",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.startwert = startwertlesen(t); },
     .vergleichsform = "S"},
    {.name = "--strategie",
     .art = w::wert,
     .wertform = strategieform,
     .hilfe = strategiehilfe,
     .gruppe = g::beide,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // Only the strategy field changes, so --strategie and --faul combine in either order.
           o.einstellungen.strategie = strategiefeldpruefen(t, "Die Strategie (--strategie)");
         }},
    {.name = "--faul",
     .art = w::keiner,
     .hilfe = "Mannschaften faul statt fleißig",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.einstellungen.fleissig = false; }},
    {.name = "--schichtbeginn",
     .art = w::wert,
     .wertform = "ZEITEN",
     .hilfe = "HH:MM, eine Liste 05:00,06:00,07:00 oder ein Bereich 00:00-23:00/60 (Schritt in Minuten)",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // The whole list replaces the default single begin, and a second --schichtbeginn
           // replaces the first, since einlesen lets the last one win.
           o.schichtbeginne = schichtbeginnelesen(t);
           // A single run (and the window) begins its shifts at the first.
           o.einstellungen.schichtbeginnstunde = o.schichtbeginne.front() / 60;
           o.einstellungen.schichtbeginnminute = o.schichtbeginne.front() % 60;
         },
     .einzellaufform = "HH:MM"},
    {.name = "--verkehr",
     .art = w::wert,
     .wertform = "PROZENT",
     .hilfe = "Ankünfte in Prozent der üblichen (Vorgabe 100), eine Liste 80,100,120 oder ein Bereich 80-140/20",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.verkehrsstufen = verkehrsstufenlesen(t); }},
    {.name = "--stationen",
     .art = w::wert,
     .wertform = "ZAHL",
     .hilfe = stationenhilfe,
     .gruppe = g::beide,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           o.stationen = stationenlesen(t);
           // The list and the field in einstellungen are set together, so they never disagree on
           // the first count; a later --stationen overwrites both.
           o.einstellungen.stationen = o.stationen.front();
         }},
    {.name = "--schlepper",
     .art = w::wert,
     .wertform = "ZAHL",
     .hilfe = schlepperhilfe,
     .gruppe = g::beide,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           o.schlepper = schlepperlesen(t);
           // As with --stationen, the list and its first count are replaced together.
           o.einstellungen.schlepper = o.schlepper.front();
         }},
    {.name = "--einschwingen",
     .art = w::wert,
     .wertform = "TAGE|auto",
     .hilfe = "Statistik erst ab Tag TAGE + 1 zählen; auto: aus einem langen Vorlauf (nur im Vergleich)",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // Each --einschwingen starts from a fresh einschwingvorgabe, so auto followed by a
           // number, or the reverse, keeps only the last.
           einschwingvorgabe v;
           if (t == "auto") {
             // Only the exact text 'auto' selects the automatic warm-up; anything else, such as
             // 'Auto', is handed to feldpruefen as a day count.
             v.automatisch = true;
           } else {
             // A count of 0 means counting from day 1 on, since statistics start at day TAGE + 1.
             v.tage = feldpruefen(t, "Die Einschwingzeit (--einschwingen, Tage)", 0, letzterstoptag);
           }
           // The stop may still come later on the line, so the comparison with it waits for
           // einschwingenpruefen.
           o.einschwingen = v;
         },
     .einzellaufform = "TAGE"},
    {.name = "--synchron",
     .art = w::keiner,
     .hilfe = "Ankunftsabstand, Typ und Beladezeit jedes Tankers zusammen ziehen, wenn er entsteht:\n"
              "jeder Versuchspunkt sieht mit demselben Startwert dieselben Tanker",
     .gruppe = g::beide,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.einstellungen.synchron = true; }},
    {.name = "--protokoll",
     .art = w::keiner,
     .hilfe = "jedes ausgewertete Ereignis ausgeben (nur ein einzelner Lauf)",
     .gruppe = g::einzellauf,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.protokoll = true; }},
    {.name = "--quantile",
     .art = w::keiner,
     .hilfe = "dazu 50-, 90- und 95-%-Quantile der Warte- und Liegezeiten einzelner Tanker (ein Lauf)",
     .gruppe = g::einzellauf,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.quantile = true; }},
    {.name = "--laeufe",
     .art = w::wert,
     .wertform = "N",
     .hilfe = "Vergleich mit N Läufen je Versuchspunkt (2 bis 10000)",
     .gruppe = g::vergleich,
     .pflicht = false,
     // One run gives no interval; two are the least that do.
     .lesen = [](laufoptionen& o,
                 const std::string& t) { o.laeufe = feldpruefen(t, "Die Zahl der Läufe (--laeufe)", 2, 10000); }},
    {.name = "--genauigkeit",
     .art = w::wert,
     .wertform = "P",
     .hilfe = "Läufe hinzufügen, bis das 95-%-Intervall der Wartezeit höchstens P % ihres Mittels ist",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           o.genauigkeit = dezimallesen(t, "Die Genauigkeit (--genauigkeit, Prozent)", 100.0);
         }},
    {.name = "--bester",
     .art = w::wert,
     .wertform = "D",
     .hilfe = "den besten Punkt wählen (kürzeste Wartezeit oder --ziel) oder eine Gruppe, deren Punkte alle "
              "höchstens D Minuten schlechter sind als der beste (95 %)",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o,
                 const std::string& t) { o.bester = dezimallesen(t, "Der Abstand (--bester, Minuten)", 1000000.0); }},
    {.name = "--hoechstens",
     .art = w::wert,
     .wertform = "M",
     .hilfe = "höchstens M Läufe je Versuchspunkt bei --genauigkeit und --bester (Vorgabe 1000)",
     .gruppe = g::vergleich,
     .pflicht = false,
     // The rounds begin with ten replications per point.
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // When --bester is given, vergleichpruefen also requires at least auswahlerststufe,
           // whether this option was given or left at its default.
           o.hoechstens = feldpruefen(t, "Die Höchstzahl der Läufe (--hoechstens)", 10, 10000);
         }},
    {.name = "--ziel",
     .art = w::wert,
     .wertform = "NAME",
     .hilfe = "der Wert, den --genauigkeit und --bester betrachten (Vorgabe mwzall; etwa mwztyp3, maxwzall, mlzall)",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // When zielgroesselesen yields no value, the name is refused, and the message lists the
           // accepted names from zielgroessenliste.
           const std::optional<zielgroesse> z = zielgroesselesen(t);
           if (!z) {
             throw fehler("--ziel nennt '" + t +
                          "'; möglich sind die Werte, bei denen weniger besser ist: " + zielgroessenliste());
           }
           o.ziel = *z;
         }},
    {.name = "--alle",
     .art = w::keiner,
     .hilfe = "alle sechs Konfigurationen (Strategie × Arbeitsmoral) vergleichen",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.alle = true; }},
    {.name = "--csv",
     .art = w::dateiname,
     .wertform = "DATEI",
     .hilfe = "jeden Lauf als eine Zeile in eine CSV-Datei schreiben",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.dateien.csvdatei = t; }},
    {.name = "--zusammenfassung",
     .art = w::dateiname,
     .wertform = "DATEI",
     .hilfe = "jeden Versuchspunkt als eine Zeile mit Mittelwerten und 95-%-Intervallen (CSV)",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.dateien.zusammenfassungsdatei = t; }},
    {.name = "--reihen",
     .art = w::dateiname,
     .wertform = "DATEI",
     .hilfe = "je Lauf und gezähltem Tag eine Zeile: Warteschlange (zeitgewichtet), Ankünfte, Abfahrten",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.dateien.reihendatei = t; }},
    {.name = "--csv-deutsch",
     .art = w::keiner,
     .hilfe = "die CSV-Dateien mit ; und Dezimalkomma, für deutsch eingestellte Tabellenprogramme",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.dateien.csvdeutsch = true; }},
    {.name = "--grafik",
     .art = w::dateiname,
     .wertform = "DATEI.svg",
     .hilfe = "mittlere Warte- und Liegezeiten als Balkengrafik",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // The check is case-sensitive, so 'bild.SVG' is refused.
           if (!t.ends_with(".svg")) {
             throw fehler("--grafik schreibt eine SVG-Datei; ihr Name muss auf .svg enden (eingegeben: '" + t + "')");
           }
           o.dateien.grafikdatei = t;
         }},
    {.name = "--bericht",
     .art = w::dateiname,
     .wertform = "DATEI.html",
     .hilfe = "den Vergleich als Bericht in einer HTML-Datei",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.dateien.berichtdatei = t; }},
    {.name = "--tabelle",
     .art = w::dateiname,
     .wertform = "DATEI",
     .hilfe = "die Läufe in die Arbeitsmappe eintragen (mit --laeufe, ein Schichtbeginn)",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string& t) { o.dateien.tabellendatei = t; }},
    {.name = "--erster-lauf",
     .art = w::wert,
     .wertform = "N",
     .hilfe = "mit --tabelle: der erste Lauf bekommt die Laufnummer N und Zeile N + 2 (Vorgabe 1), damit\n"
              "getrennte Versuche getrennte Zeilen füllen",
     .gruppe = g::vergleich,
     .pflicht = false,
     // Row N + 2 must be one of the sheet's 65536.
     .lesen =
         [](laufoptionen& o, const std::string& t) {
           // Example: the upper bound 65534 gives row 65534 + 2 = 65536, the sheet's last row.
           o.dateien.ersterlauf = feldpruefen(t, "Der erste Lauf (--erster-lauf)", 1, 65534);
         }},
    {.name = "--threads",
     .art = w::wert,
     .wertform = "N",
     .hilfe = "Zahl der Threads (1 bis 256; Vorgabe: einer je Kern)",
     .gruppe = g::vergleich,
     .pflicht = false,
     .lesen = [](laufoptionen& o,
                 const std::string& t) { o.threads = feldpruefen(t, "Die Zahl der Threads (--threads)", 1, 256); }},
    {.name = "--help",
     .kurz = "-h",
     .art = w::keiner,
     .hilfe = "diese Hilfe zeigen",
     .gruppe = g::hilfe,
     .pflicht = false,
     .lesen = [](laufoptionen& o, const std::string&) { o.hilfe = true; }},
}};

} // namespace

// Example: the help row gives '-h, --help', and --stopp gives '--stopp TAG:HH:MM'; a short name
// comes first.
std::string laufoption::kopf() const {
  std::string k = kurz.empty() ? std::string(name) : std::string(kurz) + ", " + std::string(name);
  if (!wertform.empty()) (k += ' ') += wertform;
  return k;
}

// The span views the static array, so pointers taken from it stay valid for the whole program.
std::span<const laufoption> laufoptionstabelle() { return tabelle; }

const laufoption* laufoptionsuchen(std::string_view name) {
  // A linear search over all rows. The short form is compared only where one is set, so an empty
  // argument matches no row.
  const auto o = std::find_if(tabelle.begin(), tabelle.end(), [&](const laufoption& l) {
    return l.name == name || (!l.kurz.empty() && l.kurz == name);
  });
  // Returns nullptr for an unknown name; callers turn that into the 'Unbekannte Option' error or a
  // false answer.
  return o == tabelle.end() ? nullptr : &*o;
}

} // namespace vellmark
