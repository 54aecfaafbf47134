#include "mappensperre.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>

#include "mappenfehler.h"

namespace vellmark {

std::string sperrdateiname(const std::string& ziel) {
  const std::filesystem::path p(ziel);
  std::string name = "."; // step by step: GCC 12 warns wrongly on "." + string
  name += p.filename().string();
  name += ".sperre";
  return (p.parent_path() / name).string();
}

mappensperre::mappensperre(const std::string& ziel, std::chrono::milliseconds wartezeit) {
  const std::string name = sperrdateiname(ziel);
  // Everyone who may write the workbook must be able to open its lock file:
  // created as the umask allows; read-only suffices for an flock.
  int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0 && errno == EACCES) {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) errno = EACCES; // not there, and may not be made
  }
  if (fd < 0) {
    const std::filesystem::path p(name);
    mappenfehler("im Ordner '" + p.parent_path().string() + "' kann keine Datei angelegt werden (" + systemgrund(errno) +
                 "), auch nicht ihre Sperrdatei '" + p.filename().string() + "'");
  }
  fd_.ersetzen(fd);

  const auto ende = std::chrono::steady_clock::now() + wartezeit;
  auto pause = std::chrono::milliseconds(1);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK)
      mappenfehler("ihre Sperrdatei '" + name + "' kann nicht gesperrt werden (" + systemgrund(errno) + ")");
    if (std::chrono::steady_clock::now() >= ende)
      mappenfehler("ein anderer Export schreibt gerade in sie und ist nach " +
                   std::to_string(static_cast<int32_t>((wartezeit.count() + 999) / 1000)) +
                   " Sekunden Warten nicht fertig; es wurde nichts geschrieben, bitte versuchen Sie es gleich noch einmal");
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

} // namespace vellmark
