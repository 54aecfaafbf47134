/*
 * Reads vellmark-versuch's command line. Qt's options are split off first. --sofort and --szenario
 * are then taken out, and the rest goes to laufoptionenlesen once the missing stop and replication
 * count have been filled in. A named scenario file is read over the form values those options
 * produce, so the window later shows options and scenario merged.
 */
#include "versuchsaufruf.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "fehler.h"
#include "qtoptionen.h"
#include "szenariodatei.h"
#include "versuchsszenario.h"

namespace vellmark {

const char* const versuchsaufrufzeile =
    "Aufruf: vellmark-versuch [--sofort] [--szenario DATEI] [Optionen von vellmark-lauf]\n"
    "(vellmark-versuch --help zeigt alle Optionen.)";

const char* const versuchshilfetext =
    "Aufruf: vellmark-versuch [--sofort] [--szenario DATEI] [Optionen von vellmark-lauf]\n"
    "Das Versuchsfenster: Konfigurationen, Schichtbeginne und Läufe einstellen, den Vergleich rechnen und den\n"
    "Bericht öffnen.\n"
    "\n"
    "Ohne Optionen zeigt das Fenster einen Vergleich aller sechs Konfigurationen mit je 30 Läufen bis Tag 366,\n"
    "Schichtbeginn 06:00, mit synchronisierten Zufallszahlen. Optionen füllen die Felder so, wie vellmark-lauf\n"
    "sie versteht (dieselben Optionen geben dieselben Zahlen); fehlen --stopp oder die Zahl der Läufe, gelten\n"
    "366:00:00 und --laeufe 30.\n"
    "\n"
    "  --sofort                   den Versuch gleich beginnen; am Ende die Dateien schreiben, die --csv,\n"
    "                             --zusammenfassung, --reihen, --grafik, --bericht und --tabelle nennen\n"
    "  --szenario DATEI           die Felder aus einem Szenario, wie „Szenario öffnen …“ im Menü „Datei“\n"
    "  --erster-lauf N            Lauf 1 kommt in die Arbeitsmappe mit der Nummer N, in Zeile N + 2\n"
    "  --stopp TAG:HH:MM          Ende jedes Laufs\n"
    "  --seed N                   Startwert; ohne: aus der Uhrzeit\n"
    "  --alle | --strategie 0|1|2 [--faul]   die Konfigurationen\n"
    "  --schichtbeginn ZEITEN     HH:MM, eine Liste 05:00,06:00,07:00 oder ein Bereich 00:00-23:00/60\n"
    "  --verkehr PROZENT          Ankünfte in Prozent der üblichen: 100, eine Liste 80,100,120 oder 80-140/20\n"
    "  --stationen ZAHLEN         Beladestationen, 2 bis 5: 3, eine Liste 3,4 oder 2-5/1\n"
    "  --schlepper ZAHLEN         Schlepper, 1 oder 2: 1 oder eine Liste 1,2\n"
    "  --einschwingen TAGE|auto   Einschwingzeit\n"
    "  --laeufe N | [--genauigkeit P] [--bester D] [--hoechstens M] [--ziel NAME]   die Zahl der Läufe\n"
    "  --synchron                 synchronisierte Zufallszahlen\n"
    "  --threads N                Zahl der Threads (Vorgabe: einer je Kern)\n"
    "  -h, --help                 diese Hilfe zeigen\n"
    "\n"
    "vellmark-lauf --help beschreibt jede Option genau.\n";

std::vector<std::string> eigeneargumente(int argc, char** argv) {
  zerlegtebefehlszeile z = befehlszeilezerlegen(argc, argv);
  // A Qt option without its value is refused before the program's own options are looked at.
  if (z.ohnewert) throw fehler("Der Qt-Option '" + *z.ohnewert + "' fehlt ihr Wert");
  return std::move(z.eigene);
}

versuchsaufruf versuchsaufruflesen(std::vector<std::string> argumente) {
  versuchsaufruf v;
  // std::remove drops every --sofort, so repeating it is harmless; the flag is set when any was
  // present.
  const auto sofort = std::remove(argumente.begin(), argumente.end(), "--sofort");
  v.sofort = sofort != argumente.end();
  argumente.erase(sofort, argumente.end());
  std::optional<std::string> szenariopfad;
  // i advances only past other arguments; after an erase, the same index already holds the next
  // argument. Both "--szenario DATEI" and "--szenario=DATEI" are taken, and a second occurrence of
  // either form is refused.
  for (std::size_t i = 0; i < argumente.size();) {
    const std::string a = argumente[i];
    if (a != "--szenario" && !a.starts_with("--szenario=")) {
      ++i;
      continue;
    }
    if (szenariopfad) throw fehler("--szenario ist zweimal angegeben");
    const bool mitgleich = a != "--szenario";
    if (!mitgleich && i + 1 == argumente.size()) throw fehler("Zur Option --szenario fehlt die Datei");
    // Only the first '=' separates, so "--szenario=a=b.txt" gives the path "a=b.txt".
    szenariopfad = mitgleich ? a.substr(a.find('=') + 1) : argumente[i + 1];
    const auto anfang = argumente.begin() + static_cast<std::ptrdiff_t>(i);
    argumente.erase(anfang, anfang + (mitgleich ? 1 : 2));
  }
  // Emptiness is judged after --sofort and --szenario are removed, so "--sofort" alone still gets
  // the window's defaults.
  const bool ohneoptionen = argumente.empty();
  const auto da = [&](std::string_view option) { return optiongegeben(argumente, option); };
  // With no options at all, every configuration runs with synchronised draws. da reads argumente
  // by reference, so the checks below see this replacement. A missing stop then becomes 366:00:00,
  // and --laeufe 30 is added unless --laeufe, --genauigkeit or --bester is present.
  if (ohneoptionen) argumente = {"--alle", "--synchron"};
  if (!da("--stopp")) argumente.insert(argumente.end(), {"--stopp", "366:00:00"});
  if (!da("--laeufe") && !da("--genauigkeit") && !da("--bester")) argumente.insert(argumente.end(), {"--laeufe", "30"});
  v.optionen = laufoptionenlesen(argumente);
  v.hilfe = v.optionen.hilfe;
  // With --help the scenario file is not read at all, so a bad file does not stop the help text.
  if (szenariopfad && !v.hilfe) {
    try {
      v.szenario = versuchsszenariolesen(szenariodateilesen(*szenariopfad), formularwerteaus(v.optionen));
    } catch (const fehler& f) {
      // Any fehler from reading or checking the file is rethrown with the path in front.
      throw fehler("Das Szenario '" + *szenariopfad + "' wird nicht geöffnet: " + f.what());
    }
  }
  return v;
}

} // namespace vellmark
