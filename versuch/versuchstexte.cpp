#include "versuchstexte.h"

#include "urteil.h"
#include "vergleichstabelle.h"

namespace vellmark {

std::string fortschrittstext(std::size_t erledigt, std::size_t geplant, double vergangen) {
  std::string text = std::to_string(erledigt) + " von " + std::to_string(geplant) + " Läufen";
  if (erledigt == 0 || erledigt >= geplant) return text;
  const double rest = vergangen / static_cast<double>(erledigt) * static_cast<double>(geplant - erledigt);
  return text + ", noch etwa " + restzeittext(rest);
}

std::string ergebnissatz(const vergleichsergebnis& e) {
  const urteil u = urteilen(e);
  std::string text = u.satz;
  // Below the verdict: the notes it does not repeat (the growing queue it
  // names itself), the precision, the unbiased mean of a selected point, and
  // how it was all decided. The eliminations and the run count stay in the
  // table.
  const std::string wachstum = "Hinweis: " + wachstumssatz(e);
  for (const entscheidungszeile& z : entscheidungszeilen(e)) {
    if ((z.art == entscheidungsart::hinweis && z.text != wachstum) || z.art == entscheidungsart::genauigkeit) {
      text += '\n';
      text += z.text;
    }
  }
  if (e.auswahl && !e.auswahl->bestaetigung.empty()) {
    text += '\n';
    text += bestaetigungssatz(e);
  }
  text += "\nVerfahren: ";
  return text + u.verfahren;
}

} // namespace vellmark
