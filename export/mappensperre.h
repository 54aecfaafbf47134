#pragma once
// The lock every writer of a workbook holds from reading it to saving it, so
// that exports at the same instant (windows and runners, any number of
// processes) follow each other and each builds on the other's rows.
//
// It is an flock on ".NAME.sperre" beside the workbook: the workbook itself
// is replaced by a rename, which a lock on it would not survive. The lock
// file stays there (it is empty); removing it while no export runs is
// harmless. Its name differs from the office programs' lock files.
#include <chrono>
#include <string>

#include "systemdatei.h"

namespace vellmark {

inline constexpr std::chrono::milliseconds sperrwartezeit{5000};

// The lock file of a workbook (its real path, a link already followed).
std::string sperrdateiname(const std::string& ziel);

class mappensperre {
public:
  // Waits up to wartezeit for the lock; throws fehler with a
  // German reason if it stays taken or the lock file cannot be opened.
  explicit mappensperre(const std::string& ziel, std::chrono::milliseconds wartezeit = sperrwartezeit);
  mappensperre(const mappensperre&) = delete;
  mappensperre& operator=(const mappensperre&) = delete;
  // Closing the descriptor releases the lock.
  ~mappensperre() = default;

private:
  dateideskriptor fd_{-1};
};

} // namespace vellmark
