#include "mappensperre.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

#include "mappenfehler.h"

namespace vellmark {

namespace {

bool gleicherknoten(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

mappensperre::mappensperre(const std::string& ziel, std::chrono::milliseconds wartezeit, const wartemeldung& melden) {
  const auto beginn = std::chrono::steady_clock::now();
  auto grenze = wartezeit;
  auto pause = std::chrono::milliseconds(1);
  int64_t gemeldet = 0;
  const auto warten = [&](const struct stat& datei) {
    // A larger workbook takes the export holding the lock longer.
    grenze = wartezeit + std::chrono::milliseconds(datei.st_size * 1000 / sperrdurchsatz);
    const auto gewartet = std::chrono::steady_clock::now() - beginn;
    const int64_t sekunden = (grenze.count() + 500) / 1000;
    if (gewartet >= grenze)
      mappenfehler("ein anderer Export schreibt gerade in sie und ist nach " + std::to_string(sekunden) +
                   " Sekunden Warten nicht fertig; es wurde nichts geschrieben, bitte versuchen Sie es gleich noch "
                   "einmal");
    const int64_t jetzt = std::chrono::duration_cast<std::chrono::seconds>(gewartet).count();
    if (melden && jetzt > gemeldet) {
      gemeldet = jetzt;
      melden(jetzt, sekunden);
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  };
  while (true) {
    // Non-blocking, so that a named pipe is refused instead of waited on.
    fd_.ersetzen(::open(ziel.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd_.fd() < 0) mappenfehler("sie kann nicht geöffnet werden (" + systemgrund(errno) + ")");
    struct stat gesperrt {};
    if (::fstat(fd_.fd(), &gesperrt) != 0) mappenfehler("sie kann nicht gelesen werden (" + systemgrund(errno) + ")");
    if (!S_ISREG(gesperrt.st_mode)) mappenfehler("sie ist keine gewöhnliche Datei");
    while (::flock(fd_.fd(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) mappenfehler("sie kann nicht gesperrt werden (" + systemgrund(errno) + ")");
      warten(gesperrt);
    }
    // The one who held the lock may have put a new file under the name, or
    // someone removed the name: then the lock guards nothing, and the file
    // that the name now leads to is locked instead.
    struct stat jetzt {};
    if (::stat(ziel.c_str(), &jetzt) == 0 && gleicherknoten(jetzt, gesperrt)) return;
    fd_.ersetzen(-1);
    warten(gesperrt);
  }
}

} // namespace vellmark
