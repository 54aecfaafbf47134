#include "versuchstexte.h"

#include <algorithm>
#include <cmath>

#include "bericht.h"
#include "kennzahlen.h"
#include "uhr.h"
#include "vergleichstabelle.h"

namespace vellmark {

std::string fortschrittstext(std::size_t erledigt, std::size_t geplant, double vergangen) {
  std::string text = std::to_string(erledigt) + " von " + std::to_string(geplant) + " Läufen";
  if (erledigt == 0 || erledigt >= geplant) return text;
  const double rest = vergangen / static_cast<double>(erledigt) * static_cast<double>(geplant - erledigt);
  return text + ", noch etwa " + restzeittext(rest);
}

std::string ergebnissatz(const vergleichsergebnis& e) {
  std::string text;
  if (!e.auswahl) {
    const std::size_t k = besterpunkt(e);
    text = "Die kürzeste mittlere Wartezeit auf See hat " + e.name(k) + " (" +
           mitteldauertext(mittelschaetzen(messreihe(e, k, kennzahl::mwz)).mittel) + ").";
    if (e.punkte.size() > 1) text += " Ob der Abstand zu den anderen echt ist, zeigen die gepaarten Differenzen.";
  }
  // The decision lines, one paragraph without their empty lines; the list
  // of eliminations and the run count stay in the table below.
  std::string entscheidung = entscheidungstext(e);
  std::string zeilen;
  std::size_t anfang = 0;
  while (anfang < entscheidung.size()) {
    std::size_t ende = entscheidung.find('\n', anfang);
    if (ende == std::string::npos) ende = entscheidung.size();
    if (entscheidung.compare(anfang, 13, "Ausgeschieden") == 0) break;
    if (ende > anfang) {
      if (!zeilen.empty()) zeilen += '\n';
      zeilen.append(entscheidung, anfang, ende - anfang);
    }
    anfang = ende + 1;
  }
  if (!zeilen.empty() && !text.empty()) text += '\n';
  return text + zeilen;
}

} // namespace vellmark
