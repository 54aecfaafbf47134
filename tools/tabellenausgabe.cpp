#include "tabellenausgabe.h"

#include "konvertierung.h"

namespace vellmark {

#ifdef VELLMARK_MIT_EXPORT

void tabellenausgabepruefen() {}

std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e) {
  std::vector<zeilenauftrag> zeilen;
  for (std::size_t k = 0; k < e.konfigurationen.size(); ++k) {
    const std::string blatt = tabellennamen[blattindex(e.konfigurationen[k])];
    for (int32_t i = 1; i <= e.laeufe; ++i) {
      const int32_t laufnummer = tabellenlaufnummer(e.konfigurationen, k, e.laeufe, i);
      zeilen.push_back({blatt, laufnummer + 2, exportwerte(laufnummer, e.lauf(k, i))});
    }
  }
  return zeilen;
}

void tabelleschreiben(const std::string& pfad, const vergleichsergebnis& e) { zeilenschreiben(pfad, zeilenauftraege(e)); }

#else

void tabellenausgabepruefen() {
  throw simulationsfehler("Diese Ausgabe von vellmark-lauf kann keine Arbeitsmappe schreiben");
}

void tabelleschreiben(const std::string&, const vergleichsergebnis&) { tabellenausgabepruefen(); }

#endif

} // namespace vellmark
