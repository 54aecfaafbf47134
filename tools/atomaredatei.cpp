#include "atomaredatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "konvertierung.h"
#include "systemdatei.h"

namespace vellmark {

namespace {

std::string fehlertext(const std::string& pfad, int nummer) {
  return "Die Datei '" + pfad + "' kann nicht geschrieben werden (" + systemgrund(nummer) + ")";
}

std::atomic<unsigned> zaehler{0};

} // namespace

vorbereitetedatei::vorbereitetedatei(std::string pfad, std::string_view inhalt) : pfad_(std::move(pfad)) {
  const std::filesystem::path ziel(pfad_);
  int fd = -1;
  // Hidden and unique beside the target, so the rename stays in one file system.
  for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
    std::string name = ".";
    name += ziel.filename().string();
    for (const std::string& teil : {std::to_string(::getpid()), std::to_string(zaehler++)}) (name += '.') += teil;
    name += ".tmp";
    temporaer_ = (ziel.parent_path() / name).string();
    // 0666 lets the umask decide, as for any new file.
    fd = ::open(temporaer_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int nummer = errno;
    temporaer_.clear();
    throw simulationsfehler(fehlertext(pfad_, nummer));
  }
  dateideskriptor d(fd);
  try {
    // A file that is replaced keeps its permissions.
    struct stat alt {};
    if (::stat(pfad_.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) ::fchmod(d.fd(), alt.st_mode & 07777);
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
      const ssize_t n = ::write(d.fd(), inhalt.data() + geschrieben, inhalt.size() - geschrieben);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw simulationsfehler(fehlertext(pfad_, n < 0 ? errno : ENOSPC));
      geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(d.fd()) != 0) throw simulationsfehler(fehlertext(pfad_, errno));
    if (!d.schliessen()) throw simulationsfehler(fehlertext(pfad_, errno));
  } catch (...) {
    ::unlink(temporaer_.c_str());
    temporaer_.clear();
    throw;
  }
}

vorbereitetedatei::~vorbereitetedatei() {
  if (!uebernommen_ && !temporaer_.empty()) ::unlink(temporaer_.c_str());
}

void vorbereitetedatei::uebernehmen() {
  if (uebernommen_ || temporaer_.empty()) return;
  if (::rename(temporaer_.c_str(), pfad_.c_str()) != 0) throw simulationsfehler(fehlertext(pfad_, errno));
  uebernommen_ = true;
  // The rename itself is only durable once the folder is flushed; not every
  // file system allows that, and the file is in place either way.
  std::filesystem::path ordner = std::filesystem::path(pfad_).parent_path();
  if (ordner.empty()) ordner = ".";
  dateideskriptor o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (o.fd() >= 0) ::fsync(o.fd());
}

void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt) {
  vorbereitetedatei datei(pfad, inhalt);
  datei.uebernehmen();
}

} // namespace vellmark
