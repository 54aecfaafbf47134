/*
 * Reports progress only from the first second on. A terminal redraws one line in place whenever
 * the count has changed, and a log gets at most one line per second. abschliessen writes the final
 * count and ends the line.
 */
#include "fortschritt.h"

namespace vellmark {

void fortschrittsanzeige::zeigen(std::size_t erledigt) {
  ziel_ << (terminal_ ? "\r" : "") << "Läufe: " << erledigt << " von " << gesamt_;
  if (!terminal_) ziel_ << '\n';
  ziel_.flush();
  gezeigt_ = true;
  letztererledigt_ = erledigt;
}

void fortschrittsanzeige::melden(std::size_t erledigt, double vergangen) {
  if (vergangen < 1.0) return;
  if (terminal_) {
    if (!gezeigt_ || erledigt != letztererledigt_) zeigen(erledigt);
    return;
  }
  // A log gets one line a second at most.
  if (gezeigt_ && vergangen < letztezeile_ + 1.0) return;
  zeigen(erledigt);
  letztezeile_ = vergangen;
}

void fortschrittsanzeige::abschliessen(std::size_t erledigt) {
  if (gezeigt_ && erledigt != letztererledigt_) zeigen(erledigt);
  abbrechen();
}

void fortschrittsanzeige::abbrechen() {
  // Plain lines already end in a newline, so only a terminal's in-place line needs closing.
  if (!gezeigt_ || !terminal_) return;
  ziel_ << '\n';
  ziel_.flush();
  gezeigt_ = false;
}

} // namespace vellmark
