#include "tabellenausgabe.h"

#include "ausgabetexte.h"

namespace vellmark {

std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e) {
  // laufoptionenlesen lets --tabelle through only with --laeufe N, one shift
  // begin and one traffic level, so the points are the configurations.
  std::vector<konfiguration> konfigurationen;
  for (const versuchspunkt& p : e.punkte) konfigurationen.push_back(p.konf);
  std::vector<zeilenauftrag> zeilen;
  for (std::size_t k = 0; k < konfigurationen.size(); ++k) {
    const konfiguration& konf = konfigurationen[k];
    const std::string blatt = tabellennamen[static_cast<std::size_t>(blattfuereinstellung(konf.strategie, konf.fleissig))];
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      const int32_t laufnummer = tabellenlaufnummer(konfigurationen, k, e.laufzahl(k), i);
      zeilen.push_back({blatt, exportzeile(laufnummer), exportwerte(laufnummer, e.lauf(k, i).stat)});
    }
  }
  return zeilen;
}

} // namespace vellmark
