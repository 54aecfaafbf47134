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
#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "systemdatei.h"

namespace vellmark {

// The wait for another export's lock: this, and on top of it the time that
// export can take for a workbook of the file's size (reading, setting the
// rows, writing and reading back run at well over sperrdurchsatz).
inline constexpr std::chrono::milliseconds sperrwartezeit{5000};
inline constexpr std::int64_t sperrdurchsatz = 4 << 20; // bytes per second

// Told once a second while the lock is taken: how long the wait has lasted
// and how long it lasts at most, in whole seconds.
using wartemeldung = std::function<void(std::int64_t gewartet, std::int64_t hoechstens)>;

class mappensperre {
public:
  // Opens ziel (the workbook's real path) for reading and waits for its
  // lock up to wartezeit plus one second per sperrdurchsatz bytes of the
  // file; throws fehler with a German reason if it stays taken or the file
  // cannot be opened or is no ordinary file.
  explicit mappensperre(const std::string& ziel, std::chrono::milliseconds wartezeit = sperrwartezeit,
                        const wartemeldung& melden = {});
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
