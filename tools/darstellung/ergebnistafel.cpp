/*
 * Builds the sortable comparison table from a result column by column. A local helper appends a
 * title and then one cell per point, so every row holds its cells in column order and all rows
 * have equal length. Each cell carries display texts from the shared number formatters and a
 * numeric sort key. The best point is fixed first, because the difference column pairs every other
 * point with it.
 */
#include "ergebnistafel.h"

#include <algorithm>
#include <functional>

#include "bericht.h"
#include "kennzahlen.h"
#include "messgroessen.h"
#include "urteil.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"

namespace vellmark {

namespace {

tafelzelle schaetzungszelle(const schaetzung& s, bool dauer) {
  const intervalltext t = dauer ? dauerintervall(s) : zahlintervall(s);
  // The cell sorts by the raw mean; the formatted mean and interval are only shown.
  return {t.mittel, t.intervall, s.mittel};
}

tafelzelle zahlzelle(int64_t n) { return {std::to_string(n), "", static_cast<double>(n)}; }

tafelzelle differenzzelle(const schaetzung& d, bool dauer) {
  if (!dauer) return schaetzungszelle(d, false);
  // For durations both bounds carry a sign; a "*" follows the bracket when the estimate is flagged
  // zuwenig.
  std::string grenzen = "[";
  grenzen.append(vorzeichendauertext(d.unten)).append("; ").append(vorzeichendauertext(d.oben));
  grenzen.append(d.zuwenig ? "]*" : "]");
  return {vorzeichendauertext(d.mittel), std::move(grenzen), d.mittel};
}

} // namespace

ergebnistafel ergebnistafelvon(const vergleichsergebnis& e) {
  ergebnistafel t;
  t.bester = besterpunkt(e);
  const std::size_t anzahl = e.punkte.size();
  t.zeilen.resize(anzahl);
  const auto spalte = [&t](std::string titel, const std::function<tafelzelle(std::size_t)>& zelle) {
    t.spalten.push_back(std::move(titel));
    for (std::size_t k = 0; k < t.zeilen.size(); ++k) t.zeilen[k].push_back(zelle(k));
  };

  spalte(e.mehrerepunkteje() ? "Versuchspunkt" : "Konfiguration", [&e](std::size_t k) {
    // The name column sorts by the point index k, so sorting it restores plan order.
    return tafelzelle{e.name(k) + (e.waechst[k] ? " (wächst)" : ""), "", static_cast<double>(k)};
  });
  if (!e.gleichviele()) spalte("Läufe", [&e](std::size_t k) { return zahlzelle(e.laufzahl(k)); });
  // adjacent_find with not_equal_to finds the first pair of differing neighbours; the column
  // appears only then, so an empty, single or uniform list adds none.
  if (std::adjacent_find(e.einschwingtage.begin(), e.einschwingtage.end(), std::not_equal_to<>()) !=
      e.einschwingtage.end()) {
    spalte("Einschwingtage", [&e](std::size_t k) { return zahlzelle(e.einschwingtage[k]); });
  }

  // The goal first: a measure of the panel for all types takes its own
  // column; one type or a quantile stands beside the panel's eight.
  const bool panelziel = e.ziel.quantil < 0 && e.ziel.typ == 0;
  // Recorded before the call that appends it, so it is the index of the goal's column.
  t.zielspalte = t.spalten.size();
  spalte(panelziel ? messgroessevon(e.ziel.art).titel : e.ziel.titel(), [&e](std::size_t k) {
    const std::vector<double> reihe = e.ziel.werte(e.ergebnisse[k]);
    return schaetzungszelle(mittelschaetzen(reihe), e.ziel.dauer());
  });
  if (anzahl > 1) {
    spalte("Differenz zu " + e.name(t.bester), [&e, &t](std::size_t k) {
      // The best point's own row shows a dash and sorts as 0.
      if (k == t.bester) return tafelzelle{"–", "", 0.0};
      return differenzzelle(vergleichen(e, k, t.bester).differenz, e.ziel.dauer());
    });
  }
  for (const messgroesse& m : messgroessen) {
    // With a panel goal that measure already has its own column, so it is not repeated here.
    if (panelziel && m.art == e.ziel.art) continue;
    spalte(m.titel,
           [&e, &m](std::size_t k) { return schaetzungszelle(mittelschaetzen(messreihe(e, k, m.art)), m.dauer); });
  }
  return t;
}

} // namespace vellmark
