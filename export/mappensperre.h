#pragma once
// The lock every writer of a workbook holds from reading it to saving it, so
// that exports at the same instant (windows and runners, any number of
// processes) follow each other and each builds on the other's rows.
//
// It is an flock on the workbook file itself, so that every name of the
// file (hard links, bind mounts, links to it) shares one lock, and no lock
// file beside it can be deleted from under a holder. A save by rename puts a
// new file under the name; a writer that got the lock on the old one sees
// that and locks the new one instead.
#include <chrono>
#include <string>
#include <sys/stat.h>

#include "systemdatei.h"

namespace vellmark {

inline constexpr std::chrono::milliseconds sperrwartezeit{5000};

class mappensperre {
public:
  // Opens ziel (the workbook's real path) for reading and waits up to
  // wartezeit for its lock; throws fehler with a German reason if it stays
  // taken or the file cannot be opened or is no ordinary file.
  explicit mappensperre(const std::string& ziel, std::chrono::milliseconds wartezeit = sperrwartezeit);
  mappensperre(const mappensperre&) = delete;
  mappensperre& operator=(const mappensperre&) = delete;
  // Closing the descriptor releases the lock.
  ~mappensperre() = default;

  // The locked file, open for reading: the file that the name led to when
  // the lock was taken.
  int fd() const { return fd_.fd(); }

private:
  dateideskriptor fd_{-1};
};

} // namespace vellmark
