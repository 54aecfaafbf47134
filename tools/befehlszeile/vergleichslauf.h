#pragma once
// The comparison mode of vellmark-lauf (--laeufe N).
#include <ostream>
#include <string>
#include <vector>

#include "laufoptionen.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// Everything about the output files that can be checked before the runs,
// so that a refused experiment costs nothing and writes nothing. Throws
// fehler; notes (e.g. rows past the prepared ones) go to meldungen.
void ausgabenpruefen(const laufoptionen& o, std::ostream& meldungen);

// Writes every file named from the finished experiment: all are
// prepared beside their targets first, then put in place, the workbook
// first (the only step that can still be refused), so a failure leaves
// every file as it was. Throws fehler or std::exception. Gives back the
// notes of the saves (a stale backup of a killed earlier save removed).
std::vector<std::string> ausgabenschreiben(const ausgabedateien& d, const vergleichsergebnis& e);

// Checks the output files, runs every replication of every configuration
// spread over the threads, writes the files asked for and prints the
// comparison on aus. Messages and progress go to meldungen, in place when it
// is a terminal. Returns the exit code: 2 for refused outputs (nothing run,
// nothing written), 1 for a failed run or write (nothing written), 0.
int vergleichlaufen(const laufoptionen& o, std::ostream& aus, std::ostream& meldungen, bool fehlerterminal);

} // namespace vellmark
