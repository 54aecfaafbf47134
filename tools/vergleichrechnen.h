#pragma once
// Every run of a comparison, spread over threads.
#include <cstddef>
#include <functional>

#include "vergleichsergebnis.h"

namespace vellmark {

// Runs replication i of every configuration of e with seed
// e.laufstartwert(i), from day 1, 00:00 to e.stopp, each run in its own
// simulation, on up to threads threads, and fills e.statistiken. The
// results do not depend on the number of threads. fortschritt as in
// parallelausfuehren. A failed run throws simulationsfehler naming it.
void vergleichrechnen(vergleichsergebnis& e, unsigned threads, const std::function<void(std::size_t)>& fortschritt);

} // namespace vellmark
