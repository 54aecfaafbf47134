#pragma once
// The comparison mode of vellmark-lauf (--laeufe N).
#include <ostream>
#include <string>
#include <vector>

#include "fehler.h"
#include "laufoptionen.h"
#include "mappensperre.h"
#include "vergleichsergebnis.h"

namespace vellmark {

// The workbook could not be written after the runs, the other files were.
struct teilweisegeschrieben : fehler {
  using fehler::fehler;
};

// Everything about the output files that can be checked before the runs,
// so that a refused experiment costs nothing and writes nothing. Throws
// fehler; notes (e.g. rows past the prepared ones) go to meldungen.
void ausgabenpruefen(const laufoptionen& o, std::ostream& meldungen);

// Writes every file named from the finished experiment: all are
// prepared beside their targets first, then put in place, the workbook
// first (the only step that can still be refused). A workbook that fails
// then (it was tried before the runs) holds back no other file: they are
// written, and teilweisegeschrieben says so after the workbook's reason.
// Any other failure leaves every file as it was. Throws fehler or
// std::exception. Gives back the notes of the saves (a stale backup of a
// killed earlier save removed).
// While another export holds the workbook, melden hears of the wait once a
// second.
std::vector<std::string> ausgabenschreiben(const ausgabedateien& d, const vergleichsergebnis& e,
                                           const wartemeldung& melden = {});

// The wait for the workbook's lock, told on meldungen a line a second.
wartemeldung sperrwarten(const std::string& mappe, std::ostream& meldungen);

// Checks the output files, runs every replication of every configuration
// spread over the threads, writes the files asked for and prints the
// comparison on aus. Messages and progress go to meldungen, in place when it
// is a terminal. Returns the exit code: 2 for refused outputs (nothing run,
// nothing written), 1 for a failed run or write (nothing written), 0.
int vergleichlaufen(const laufoptionen& o, std::ostream& aus, std::ostream& meldungen, bool fehlerterminal);

} // namespace vellmark
