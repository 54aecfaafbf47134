#pragma once
// What the experiment window says in words: the progress line and the
// result in a sentence or two with how it was reached.
#include <cstddef>
#include <string>

#include "vergleichsergebnis.h"
#include "zeittexte.h" // restzeittext, with which the progress line counts down

namespace vellmark {

// "12 von 60 Läufen, noch etwa 1 min 05 s"; the remaining time from the
// pace so far (vergangen: seconds), left out until a run is done.
std::string fortschrittstext(std::size_t erledigt, std::size_t geplant, double vergangen);

// The verdict (urteilen), then the notes, the precision reached, the
// selected point's unbiased mean and, last, the procedure with its names:
// the result text of the window and of the browser page.
std::string ergebnissatz(const vergleichsergebnis& e);

} // namespace vellmark
