#pragma once
// The end of the warm-up: the engine's statistics begin anew at the begin
// of day tage + 1, while the harbour's state runs on.
#include <cstdint>

#include "simulation.h"

namespace vellmark {

// Run after every event (and once right after the run begin): just before
// the first event at or after day tage + 1, 00:00 is evaluated, the
// statistics begin anew. Returns true from then on; does nothing for
// tage = 0 (then everything counts from the start).
bool statistikbeginnpruefen(simulation& sim, int32_t tage);

} // namespace vellmark
