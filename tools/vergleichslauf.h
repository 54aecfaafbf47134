#pragma once
// The comparison mode of vellmark-lauf (--laeufe N).
#include <ostream>

#include "laufoptionen.h"

namespace vellmark {

// Checks the output files, runs every replication of every configuration
// spread over the threads, writes the files asked for and prints the
// comparison on aus. Messages and progress go to meldungen, in place when it
// is a terminal. Returns the exit code: 2 for refused outputs (nothing run,
// nothing written), 1 for a failed run or write (nothing written), 0.
int vergleichlaufen(const laufoptionen& o, std::ostream& aus, std::ostream& meldungen, bool fehlerterminal);

} // namespace vellmark
