/*
 * Turns the comparison's runs into row orders for the workbook. Each configuration maps to a sheet
 * through blattfuereinstellung. A run's number in that sheet is shifted by the runs of earlier
 * configurations on the same sheet. zeilenauftraege goes through the configurations in order and
 * through replications 1..laufzahl, so the rows come grouped by configuration.
 */
#include "tabellenausgabe.h"

#include "arbeitsmappe.h"
#include "laufzeile.h"

namespace vellmark {

namespace {

int32_t blattvon(const konfiguration& k, bool ueblicherhafen) {
  return blattfuereinstellung(k.strategie, k.fleissig, ueblicherhafen);
}

} // namespace

int32_t tabellenlaufnummer(const std::vector<konfiguration>& konfigurationen, std::size_t k, int32_t laeufe, int32_t i,
                           bool ueblicherhafen) {
  // Example: with laeufe 10 and two earlier configurations on the same sheet, replication 3 gets 2
  // × 10 + 3 = 23.
  int32_t vorgaenger = 0;
  for (std::size_t j = 0; j < k; ++j) {
    if (blattvon(konfigurationen[j], ueblicherhafen) == blattvon(konfigurationen[k], ueblicherhafen)) ++vorgaenger;
  }
  return vorgaenger * laeufe + i;
}

std::vector<zeilenauftrag> zeilenauftraege(const vergleichsergebnis& e, int32_t ersterlauf) {
  // laufoptionenlesen lets --tabelle through only with --laeufe N, one shift
  // begin, one traffic level and one harbour, so the points are the
  // configurations.
  std::vector<konfiguration> konfigurationen;
  for (const versuchspunkt& p : e.punkte) konfigurationen.push_back(p.konf);
  // The harbour flag comes from the first point only; an empty comparison counts as the usual
  // harbour.
  const bool ueblich = e.punkte.empty() || e.punkte.front().ueblicherhafen();
  std::vector<zeilenauftrag> zeilen;
  for (std::size_t k = 0; k < konfigurationen.size(); ++k) {
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      // ersterlauf moves every number by the same amount: with ersterlauf 11, replication 1 of the
      // first configuration on a sheet becomes run 11.
      const int32_t laufnummer = ersterlauf - 1 + tabellenlaufnummer(konfigurationen, k, e.laufzahl(k), i, ueblich);
      zeilen.push_back(laufzeile(blattvon(konfigurationen[k], ueblich), laufnummer, e.lauf(k, i).werte));
    }
  }
  return zeilen;
}

} // namespace vellmark
