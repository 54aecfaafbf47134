#include "laufoptionen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "auswahl.h"
#include "eingabepruefung.h"
#include "konvertierung.h"

namespace vellmark {

const char* const laufaufruf =
    "Aufruf: vellmark-lauf --stopp TAG:HH:MM [--seed N] [--strategie 0|1|2] [--faul]\n"
    "                      [--schichtbeginn HH:MM] [--verkehr PROZENT] [--einschwingen TAGE] [--synchron]\n"
    "                      [--protokoll] [--quantile]\n"
    "(vellmark-lauf --help zeigt alle Optionen.)";

const char* const vergleichsaufruf =
    "Aufruf: vellmark-lauf --stopp TAG:HH:MM (--laeufe N | [--genauigkeit P] [--bester D] [--hoechstens M] [--ziel NAME])\n"
    "                      [--seed S] [--alle | --strategie 0|1|2 [--faul]] [--schichtbeginn ZEITEN] [--verkehr PROZENT]\n"
    "                      [--einschwingen TAGE|auto] [--synchron] [--csv DATEI] [--zusammenfassung DATEI] [--reihen DATEI]\n"
    "                      [--csv-deutsch] [--tabelle DATEI] [--grafik DATEI.svg] [--bericht DATEI.html] [--threads N]\n"
    "(vellmark-lauf --help zeigt alle Optionen.)";

const char* const hilfetext =
    "Aufruf: vellmark-lauf --stopp TAG:HH:MM [Optionen]\n"
    "Ein Lauf des Hafens ohne Fenster, oder ein Vergleich vieler Läufe (--laeufe, --genauigkeit, --bester).\n"
    "\n"
    "  --stopp TAG:HH:MM          Ende jedes Laufs (automatischer Stopp); immer nötig\n"
    "  --seed N                   Startwert: 0 bis 2147483647 oder hexadezimal $0 bis $FFFFFFFF; ohne: aus der Uhrzeit\n"
    "  --strategie 0|1|2          Strategie: 0 FIFO, 1 Priorität 1-2-3, 2 Priorität 3-2-1 (Vorgabe 0)\n"
    "  --faul                     Mannschaften faul statt fleißig\n"
    "  --schichtbeginn ZEITEN     HH:MM, eine Liste 05:00,06:00,07:00 oder ein Bereich 00:00-23:00/60 (Schritt in Minuten)\n"
    "  --verkehr PROZENT          Ankünfte in Prozent der üblichen (Vorgabe 100), eine Liste 80,100,120 oder ein Bereich 80-140/20\n"
    "  --einschwingen TAGE|auto   Statistik erst ab Tag TAGE + 1 zählen; auto: Tag nach MSER-5 (nur im Vergleich)\n"
    "  --synchron                Ankunftsabstand, Typ und Beladezeit jedes Tankers zusammen ziehen, wenn er entsteht:\n"
    "                             jeder Versuchspunkt sieht mit demselben Startwert dieselben Tanker\n"
    "  --protokoll                jedes ausgewertete Ereignis ausgeben (nur ein einzelner Lauf)\n"
    "  --quantile                 dazu 50-, 90- und 95-%-Quantile der Warte- und Liegezeiten einzelner Tanker (ein Lauf)\n"
    "  --laeufe N                 Vergleich mit N Läufen je Versuchspunkt (2 bis 10000)\n"
    "  --genauigkeit P            Läufe hinzufügen, bis das 95-%-Intervall der Wartezeit höchstens P % ihres Mittels ist\n"
    "  --bester D                 den Punkt mit der kürzesten Wartezeit wählen, sicher bis auf D Minuten (95 %)\n"
    "  --hoechstens M             höchstens M Läufe je Versuchspunkt bei --genauigkeit und --bester (Vorgabe 1000)\n"
    "  --ziel NAME                der Wert, den --genauigkeit und --bester betrachten (Vorgabe mwzall; etwa mwztyp3, maxwzall, mlzall)\n"
    "  --alle                     alle sechs Konfigurationen (Strategie × Arbeitsmoral) vergleichen\n"
    "  --csv DATEI                jeden Lauf als eine Zeile in eine CSV-Datei schreiben\n"
    "  --zusammenfassung DATEI    jeden Versuchspunkt als eine Zeile mit Mittelwerten und 95-%-Intervallen (CSV)\n"
    "  --reihen DATEI             je Lauf und gezähltem Tag eine Zeile: Warteschlange (zeitgewichtet), Ankünfte, Abfahrten\n"
    "  --csv-deutsch              die CSV-Dateien mit ; und Dezimalkomma, für deutsch eingestellte Tabellenprogramme\n"
    "  --grafik DATEI.svg         mittlere Warte- und Liegezeiten als Balkengrafik\n"
    "  --bericht DATEI.html       den Vergleich als Bericht in einer HTML-Datei\n"
    "  --tabelle DATEI            die Läufe in die Arbeitsmappe eintragen (mit --laeufe, ein Schichtbeginn)\n"
    "  --threads N                Zahl der Threads (1 bis 256; Vorgabe: einer je Kern)\n"
    "  -h, --help                 diese Hilfe zeigen\n";

namespace {

// Options that only the comparison mode knows.
const std::array<const char*, 14> vergleichsoptionen = {
    "--laeufe",  "--alle",           "--csv",  "--tabelle",     "--grafik", "--threads",  "--genauigkeit",
    "--bester",  "--hoechstens",     "--bericht", "--zusammenfassung", "--ziel", "--csv-deutsch", "--reihen"};

bool istvergleichsoption(const std::string& a) {
  const std::string name = a.substr(0, a.find('='));
  return std::find(vergleichsoptionen.begin(), vergleichsoptionen.end(), name) != vergleichsoptionen.end();
}

std::vector<std::string> teilen(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  std::string::size_type anfang = 0;
  for (;;) {
    const auto ende = text.find(trenner, anfang);
    teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos) return teile;
    anfang = ende + 1;
  }
}

constexpr const char* schichtformen = "HH:MM, eine Liste HH:MM,HH:MM,... oder einen Bereich HH:MM-HH:MM/MINUTEN";

int32_t uhrzeitlesen(const std::string& text, const std::string& ganz) {
  const auto teile = teilen(text, ':');
  if (teile.size() != 2) {
    throw fehler(std::string("--schichtbeginn erwartet ") + schichtformen + ", nicht '" + ganz + "'");
  }
  return feldpruefen(teile[0], "Die Stunde des Schichtbeginns", 0, 23) * 60 +
         feldpruefen(teile[1], "Die Minute des Schichtbeginns", 0, 59);
}

// How one of the factors of a design is written: its option, the forms it
// takes, one value read from text, the field of the step and its largest
// value, and a value as text.
struct faktorschreibweise {
  const char* option;
  const char* formen;
  int32_t (*wertlesen)(const std::string& text, const std::string& ganz);
  const char* schrittfeld;
  int32_t groessterschritt;
  std::string (*werttext)(int32_t wert);
};

// One value, a list, or ranges with a step; items of a list may be ranges.
// The end belongs to a range when the step meets it; a value named twice
// is refused.
std::vector<int32_t> faktorlesen(const std::string& text, const faktorschreibweise& art) {
  std::vector<int32_t> werte;
  for (const std::string& teil : teilen(text, ',')) {
    const auto bereich = teilen(teil, '/');
    if (bereich.size() == 1 && teil.find('-') == std::string::npos) {
      werte.push_back(art.wertlesen(teil, text));
      continue;
    }
    const auto grenzen = teilen(bereich[0], '-');
    if (bereich.size() != 2 || grenzen.size() != 2) {
      throw fehler(std::string(art.option) + " erwartet " + art.formen + ", nicht '" + text + "'");
    }
    const int32_t von = art.wertlesen(grenzen[0], text);
    const int32_t bis = art.wertlesen(grenzen[1], text);
    const int32_t schritt = feldpruefen(bereich[1], art.schrittfeld, 1, art.groessterschritt);
    if (bis < von) throw fehler("Der Bereich '" + teil + "' von " + art.option + " endet vor seinem Anfang");
    for (int32_t w = von; w <= bis; w += schritt) werte.push_back(w);
  }
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (std::find(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(i), werte[i]) !=
        werte.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw fehler(std::string(art.option) + " nennt " + art.werttext(werte[i]) + " mehr als einmal");
    }
  }
  return werte;
}

const faktorschreibweise schichtbeginnschreibweise{
    "--schichtbeginn", schichtformen, uhrzeitlesen, "Die Schrittweite von --schichtbeginn (Minuten)", 1439, uhrzeittext};

const faktorschreibweise verkehrschreibweise{
    "--verkehr", "PROZENT, eine Liste P,P,... oder einen Bereich VON-BIS/SCHRITT",
    [](const std::string& text, const std::string&) { return feldpruefen(text, "Der Verkehr (--verkehr, Prozent)", 1, 1000); },
    "Die Schrittweite von --verkehr (Prozent)", 1000, [](int32_t p) { return zahlzutext(p) + " %"; }};

// A positive decimal number with a point or a comma, at most obergrenze.
double dezimalpruefen(const std::string& text, const std::string& feldname, double obergrenze) {
  std::string punkt = text;
  std::replace(punkt.begin(), punkt.end(), ',', '.');
  double wert = 0.0;
  const auto [ende, fehlercode] = std::from_chars(punkt.data(), punkt.data() + punkt.size(), wert);
  if (fehlercode != std::errc() || ende != punkt.data() + punkt.size() || !std::isfinite(wert) || wert <= 0.0 ||
      wert > obergrenze) {
    std::string grenze = std::to_string(static_cast<long long>(obergrenze));
    throw fehler(feldname + " muss eine Zahl größer als 0 und höchstens " + grenze +
                            " sein (eingegeben: '" + text + "')");
  }
  return wert;
}

} // namespace

std::string uhrzeittext(int32_t minuten) { return fuehrendenull(minuten / 60) + ":" + fuehrendenull(minuten % 60); }

bool vergleichsoptionenda(const std::vector<std::string>& argumente) {
  return std::any_of(argumente.begin(), argumente.end(), istvergleichsoption);
}

laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente) {
  laufoptionen o;
  // Asking for help is never an error, whatever else is on the line.
  if (std::any_of(argumente.begin(), argumente.end(), [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    o.hilfe = true;
    return o;
  }
  bool stoppgesetzt = false;
  bool strategiegesetzt = false; // clashes with --alle
  bool hoechstensgesetzt = false;
  bool zielgesetzt = false;
  std::string erstevergleichsoption;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    // A long option may carry its value as --name=value.
    const std::size_t gleich = argumente[i].rfind("--", 0) == 0 ? argumente[i].find('=') : std::string::npos;
    const std::string a = argumente[i].substr(0, gleich);
    const std::optional<std::string> angehaengt =
        gleich == std::string::npos ? std::nullopt : std::optional<std::string>(argumente[i].substr(gleich + 1));
    auto wert = [&]() -> const std::string& {
      if (angehaengt) return *angehaengt;
      if (i + 1 >= argumente.size()) throw fehler("Zur Option " + a + " fehlt der Wert");
      return argumente[++i];
    };
    // A file name that looks like an option is almost surely a forgotten one.
    auto dateiname = [&]() -> std::string {
      if (angehaengt) {
        if (angehaengt->empty()) throw fehler("Zur Option " + a + " fehlt der Dateiname");
        return *angehaengt;
      }
      if (i + 1 >= argumente.size() || argumente[i + 1].empty() || argumente[i + 1].rfind("--", 0) == 0) {
        throw fehler("Zur Option " + a + " fehlt der Dateiname");
      }
      return argumente[++i];
    };
    auto ohnewert = [&] {
      if (angehaengt) throw fehler("Die Option " + a + " nimmt keinen Wert ('" + argumente[i] + "')");
    };
    if (istvergleichsoption(a) && erstevergleichsoption.empty()) erstevergleichsoption = a;
    if (a == "--stopp") {
      const auto teile = teilen(wert(), ':');
      if (teile.size() != 3) throw fehler("--stopp erwartet TAG:HH:MM, nicht '" + argumente[i] + "'");
      o.stopp = autostoppruefen(teile[0], teile[1], teile[2]);
      stoppgesetzt = true;
    } else if (a == "--seed") {
      const std::string& text = wert();
      // Every 32-bit pattern is a seed: decimal up to 2^31 - 1, hexadecimal
      // all of them; negative decimal input is refused.
      int32_t n = 0;
      if (!textistzahl(text, n) || (n < 0 && text.find_first_of("$xX") == std::string::npos)) {
        throw fehler("Der Startwert muss zwischen 0 und 2147483647 liegen oder hexadezimal zwischen $0 "
                                "und $FFFFFFFF (eingegeben: '" + text + "')");
      }
      o.startwert = static_cast<uint32_t>(n);
    } else if (a == "--strategie") {
      o.einstellungen.strategie = feldpruefen(wert(), "Die Strategie", 0, 2);
      strategiegesetzt = true;
    } else if (a == "--faul") {
      ohnewert();
      o.einstellungen.fleissig = false;
    } else if (a == "--schichtbeginn") {
      o.schichtbeginne = faktorlesen(wert(), schichtbeginnschreibweise);
      o.einstellungen.schichtbeginnstunde = o.schichtbeginne.front() / 60;
      o.einstellungen.schichtbeginnminute = o.schichtbeginne.front() % 60;
    } else if (a == "--verkehr") {
      o.verkehrsstufen = faktorlesen(wert(), verkehrschreibweise);
    } else if (a == "--einschwingen") {
      const std::string& text = wert();
      einschwingvorgabe v;
      if (text == "auto") {
        v.automatisch = true;
      } else {
        v.tage = feldpruefen(text, "Die Einschwingzeit (--einschwingen, Tage)", 0, letzterstoptag);
      }
      o.einschwingen = v;
    } else if (a == "--synchron") {
      ohnewert();
      o.einstellungen.synchron = true;
    } else if (a == "--protokoll") {
      ohnewert();
      o.protokoll = true;
    } else if (a == "--quantile") {
      ohnewert();
      o.quantile = true;
    } else if (a == "--laeufe") {
      // One run gives no interval; two are the least that do.
      o.laeufe = feldpruefen(wert(), "Die Zahl der Läufe", 2, 10000);
    } else if (a == "--genauigkeit") {
      o.genauigkeit = dezimalpruefen(wert(), "Die Genauigkeit (--genauigkeit, Prozent)", 100.0);
    } else if (a == "--bester") {
      o.bester = dezimalpruefen(wert(), "Der Abstand (--bester, Minuten)", 1000000.0);
    } else if (a == "--ziel") {
      const std::string& name = wert();
      const std::optional<zielgroesse> z = zielgroesselesen(name);
      if (!z) {
        throw fehler("--ziel nennt '" + name + "'; möglich sind die Werte, bei denen weniger besser ist: " +
                     zielgroessenliste);
      }
      o.ziel = *z;
      zielgesetzt = true;
    } else if (a == "--hoechstens") {
      // The rounds begin with ten replications per point.
      o.hoechstens = feldpruefen(wert(), "Die Höchstzahl der Läufe (--hoechstens)", 10, 10000);
      hoechstensgesetzt = true;
    } else if (a == "--alle") {
      ohnewert();
      o.alle = true;
    } else if (a == "--csv") {
      o.csvdatei = dateiname();
    } else if (a == "--reihen") {
      o.reihendatei = dateiname();
    } else if (a == "--csv-deutsch") {
      ohnewert();
      o.csvdeutsch = true;
    } else if (a == "--zusammenfassung") {
      o.zusammenfassungsdatei = dateiname();
    } else if (a == "--tabelle") {
      o.tabellendatei = dateiname();
    } else if (a == "--grafik") {
      o.grafikdatei = dateiname();
      if (!o.grafikdatei->ends_with(".svg")) {
        throw fehler("--grafik schreibt eine SVG-Datei; ihr Name muss auf .svg enden (eingegeben: '" + *o.grafikdatei + "')");
      }
    } else if (a == "--bericht") {
      o.berichtdatei = dateiname();
    } else if (a == "--threads") {
      o.threads = feldpruefen(wert(), "Die Zahl der Threads", 1, 256);
    } else {
      throw fehler("Unbekannte Option '" + a + "'");
    }
  }
  if (!stoppgesetzt) throw fehler("Die Option --stopp TAG:HH:MM fehlt");
  if (o.einschwingen && !o.einschwingen->automatisch) {
    // The reset at the begin of day TAGE + 1 must come before the stop.
    const zeitpunkt& s = o.stopp;
    const int32_t tag = o.einschwingen->tage + 1;
    if (s.tag < tag || (s.tag == tag && s.stunde == 0 && s.minute == 0)) {
      throw fehler("Die Einschwingzeit von " + zahlzutext(o.einschwingen->tage) +
                              " Tagen (--einschwingen) reicht bis zum Stopp; gezählt würde nichts");
    }
  }
  if (!o.vergleich()) {
    if (!erstevergleichsoption.empty()) {
      throw fehler("Die Option " + erstevergleichsoption +
                              " gilt nur zusammen mit --laeufe N, --genauigkeit P oder --bester D");
    }
    if (o.schichtbeginne.size() > 1) {
      throw fehler("Mehrere Schichtbeginne (--schichtbeginn) gelten nur im Vergleich mit --laeufe N, "
                              "--genauigkeit P oder --bester D");
    }
    if (o.verkehrsstufen.size() > 1) {
      throw fehler("Mehrere Verkehrsstufen (--verkehr) gelten nur im Vergleich mit --laeufe N, --genauigkeit P oder --bester D");
    }
    if (o.einschwingen && o.einschwingen->automatisch) {
      throw fehler("--einschwingen auto braucht mehrere Läufe (--laeufe N, --genauigkeit P oder --bester D)");
    }
    return o;
  }
  if (o.laeufe && (o.genauigkeit || o.bester)) {
    throw fehler(std::string("--laeufe N legt die Zahl der Läufe fest und verträgt sich nicht mit ") +
                            (o.genauigkeit ? "--genauigkeit" : "--bester"));
  }
  if (hoechstensgesetzt && o.laeufe) {
    throw fehler("--hoechstens gilt nur zusammen mit --genauigkeit P oder --bester D");
  }
  if (zielgesetzt && o.laeufe) throw fehler("--ziel gilt nur zusammen mit --genauigkeit P oder --bester D");
  if (o.bester && o.hoechstens < auswahlerststufe) {
    throw fehler("--bester braucht mindestens " + zahlzutext(auswahlerststufe) + " Läufe je Punkt für seine erste Stufe; "
                 "--hoechstens " + zahlzutext(o.hoechstens) + " ist zu wenig");
  }
  if (o.protokoll) throw fehler("--protokoll gilt nur für einen einzelnen Lauf, nicht im Vergleich");
  if (o.quantile) throw fehler("--quantile gilt nur für einen einzelnen Lauf; im Vergleich stehen die Quantile in --csv und --zusammenfassung");
  if (o.alle && (strategiegesetzt || !o.einstellungen.fleissig)) {
    throw fehler("--alle vergleicht alle sechs Konfigurationen und verträgt sich nicht mit --strategie oder --faul");
  }
  // The workbook has one sheet per configuration and rows for a fixed count.
  if (o.tabellendatei && (!o.laeufe || o.schichtbeginne.size() > 1 || o.verkehrsstufen.size() > 1)) {
    throw fehler("--tabelle gilt nur mit --laeufe N, einem Schichtbeginn und einer Verkehrsstufe");
  }
  return o;
}

} // namespace vellmark
