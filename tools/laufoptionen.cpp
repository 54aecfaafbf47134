#include "laufoptionen.h"

#include <algorithm>
#include <array>

#include "eingabepruefung.h"
#include "konvertierung.h"

namespace vellmark {

const char* const laufaufruf =
    "Aufruf: vellmark-lauf --stopp TAG:HH:MM [--seed N] [--strategie 0|1|2] [--faul]\n"
    "                      [--schichtbeginn HH:MM] [--protokoll]";

const char* const vergleichsaufruf =
    "Aufruf: vellmark-lauf --stopp TAG:HH:MM --laeufe N [--seed S] [--alle | --strategie 0|1|2 [--faul]]\n"
    "                      [--schichtbeginn HH:MM] [--csv DATEI] [--tabelle DATEI] [--grafik DATEI.svg]\n"
    "                      [--threads N]";

namespace {

// Options that only the comparison mode knows.
const std::array<const char*, 6> vergleichsoptionen = {"--laeufe", "--alle",    "--csv",
                                                         "--tabelle", "--grafik", "--threads"};

bool istvergleichsoption(const std::string& a) {
  return std::find(vergleichsoptionen.begin(), vergleichsoptionen.end(), a) != vergleichsoptionen.end();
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

} // namespace

bool vergleichsoptionenda(const std::vector<std::string>& argumente) {
  return std::any_of(argumente.begin(), argumente.end(), istvergleichsoption);
}

laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente) {
  laufoptionen o;
  bool stoppgesetzt = false;
  bool strategiegesetzt = false; // clashes with --alle
  std::string erstevergleichsoption;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    auto wert = [&]() -> const std::string& {
      if (i + 1 >= argumente.size()) throw simulationsfehler("Zur Option " + a + " fehlt der Wert");
      return argumente[++i];
    };
    // A file name that looks like an option is almost surely a forgotten one.
    auto dateiname = [&]() -> std::string {
      if (i + 1 >= argumente.size() || argumente[i + 1].empty() || argumente[i + 1].rfind("--", 0) == 0) {
        throw simulationsfehler("Zur Option " + a + " fehlt der Dateiname");
      }
      return argumente[++i];
    };
    if (istvergleichsoption(a) && erstevergleichsoption.empty()) erstevergleichsoption = a;
    if (a == "--stopp") {
      const auto teile = teilen(wert(), ':');
      if (teile.size() != 3) throw simulationsfehler("--stopp erwartet TAG:HH:MM, nicht '" + argumente[i] + "'");
      o.stopp = autostoppruefen(teile[0], teile[1], teile[2]);
      stoppgesetzt = true;
    } else if (a == "--seed") {
      const std::string& text = wert();
      // Every 32-bit pattern is a seed; negative decimal input is refused.
      int32_t n = textzuzahl(text);
      if (n < 0 && text.find_first_of("$xX") == std::string::npos) {
        throw simulationsfehler("Der Startwert muss zwischen 0 und 2147483647 liegen (eingegeben: '" + text + "')");
      }
      o.startwert = static_cast<uint32_t>(n);
    } else if (a == "--strategie") {
      o.strategie = feldpruefen(wert(), "Die Strategie", 0, 2);
      strategiegesetzt = true;
    } else if (a == "--faul") {
      o.faul = true;
    } else if (a == "--schichtbeginn") {
      const auto teile = teilen(wert(), ':');
      if (teile.size() != 2) throw simulationsfehler("--schichtbeginn erwartet HH:MM, nicht '" + argumente[i] + "'");
      o.schichtbeginnstunde = feldpruefen(teile[0], "Die Stunde des Schichtbeginns", 0, 23);
      o.schichtbeginnminute = feldpruefen(teile[1], "Die Minute des Schichtbeginns", 0, 59);
    } else if (a == "--protokoll") {
      o.protokoll = true;
    } else if (a == "--laeufe") {
      // One run gives no interval; two are the least that do.
      o.laeufe = feldpruefen(wert(), "Die Zahl der Läufe", 2, 10000);
    } else if (a == "--alle") {
      o.alle = true;
    } else if (a == "--csv") {
      o.csvdatei = dateiname();
    } else if (a == "--tabelle") {
      o.tabellendatei = dateiname();
    } else if (a == "--grafik") {
      o.grafikdatei = dateiname();
    } else if (a == "--threads") {
      o.threads = feldpruefen(wert(), "Die Zahl der Threads", 1, 256);
    } else {
      throw simulationsfehler("Unbekannte Option '" + a + "'");
    }
  }
  if (!stoppgesetzt) throw simulationsfehler("Die Option --stopp TAG:HH:MM fehlt");
  if (!o.laeufe) {
    if (!erstevergleichsoption.empty()) {
      throw simulationsfehler("Die Option " + erstevergleichsoption + " gilt nur zusammen mit --laeufe N");
    }
    return o;
  }
  if (o.protokoll) throw simulationsfehler("--protokoll gilt nur für einen einzelnen Lauf, nicht mit --laeufe");
  if (o.alle && (strategiegesetzt || o.faul)) {
    throw simulationsfehler("--alle vergleicht alle sechs Konfigurationen und verträgt sich nicht mit --strategie oder --faul");
  }
  return o;
}

} // namespace vellmark
