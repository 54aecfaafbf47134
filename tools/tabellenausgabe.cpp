#include "tabellenausgabe.h"

#include "ausgabetexte.h"

namespace vellmark {

std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e) {
  std::vector<zeilenauftrag> zeilen;
  for (std::size_t k = 0; k < e.konfigurationen.size(); ++k) {
    const std::string blatt = tabellennamen[blattindex(e.konfigurationen[k])];
    for (int32_t i = 1; i <= e.laeufe; ++i) {
      const int32_t laufnummer = tabellenlaufnummer(e.konfigurationen, k, e.laeufe, i);
      zeilen.push_back({blatt, exportzeile(laufnummer), exportwerte(laufnummer, e.lauf(k, i))});
    }
  }
  return zeilen;
}

void tabelleschreiben(const std::string& pfad, const vergleichsergebnis& e) { zeilenschreiben(pfad, zeilenauftraege(e)); }

} // namespace vellmark
