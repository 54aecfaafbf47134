#include "versuchstexte.h"

#include "bericht.h"
#include "vergleichstabelle.h"

namespace vellmark {

std::string fortschrittstext(std::size_t erledigt, std::size_t geplant, double vergangen) {
  std::string text = std::to_string(erledigt) + " von " + std::to_string(geplant) + " Läufen";
  if (erledigt == 0 || erledigt >= geplant) return text;
  const double rest = vergangen / static_cast<double>(erledigt) * static_cast<double>(geplant - erledigt);
  return text + ", noch etwa " + restzeittext(rest);
}

std::string zielsatz(const vergleichsergebnis& e) {
  const std::size_t k = besterpunkt(e);
  return "Das kleinste Mittel von " + zieltext(e) + " hat " + e.name(k) + " (" + zielmitteltext(e, k) + ").";
}

std::string ergebnissatz(const vergleichsergebnis& e) {
  std::string text;
  if (!e.auswahl) {
    text = zielsatz(e);
    if (e.punkte.size() > 1) text += " Ob der Abstand zu den anderen echt ist, zeigen die gepaarten Differenzen.";
  }
  // The decisions, one paragraph without their empty lines; the list of
  // eliminations and the run count stay in the table below.
  for (const entscheidungszeile& z : entscheidungszeilen(e)) {
    if (z.art == entscheidungsart::ausscheidung || z.art == entscheidungsart::laufzahl) continue;
    if (!text.empty()) text += '\n';
    text += z.text;
  }
  return text;
}

} // namespace vellmark
