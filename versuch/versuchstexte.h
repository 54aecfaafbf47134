#pragma once
// What the experiment window says in words: the progress line and the
// result in a sentence or two.
#include <cstddef>
#include <string>

#include "vergleichsergebnis.h"
#include "zeittexte.h" // restzeittext, with which the progress line counts down

namespace vellmark {

// "12 von 60 Läufen, noch etwa 1 min 05 s"; the remaining time from the
// pace so far (vergangen: seconds), left out until a run is done.
std::string fortschrittstext(std::size_t erledigt, std::size_t geplant, double vergangen);

// "Das kleinste Mittel von „GOAL“ hat NAME (VALUE).": the best point by the
// goal measure in use (the selected one with a selection) and its mean.
std::string zielsatz(const vergleichsergebnis& e);

// Without a selection the sentence above and what it means, then the notes
// and the lines on precision and selection; the eliminated points and the
// count of runs are left to the table.
std::string ergebnissatz(const vergleichsergebnis& e);

} // namespace vellmark
