#include "sicherspeichern.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "konvertierung.h"
#include "mappenfehler.h"
#include "systemdatei.h"

namespace vellmark {

namespace {

constexpr std::size_t groesstedatei = std::size_t{256} << 20;

[[noreturn]] void systemfehler(const std::string& was) { mappenfehler(was + " (" + systemgrund(errno) + ")"); }

// Removes the temporary file unless it has been renamed into place.
struct zwischendatei {
  std::string name;
  bool umbenannt = false;
  ~zwischendatei() { if (!name.empty() && !umbenannt) ::unlink(name.c_str()); }
};

void allesschreiben(int fd, std::span<const uint8_t> inhalt) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      systemfehler("die neue Fassung kann nicht geschrieben werden");
    }
    geschrieben += static_cast<std::size_t>(n);
  }
}

} // namespace

bytefolge dateilesen(const std::string& pfad) {
  // Non-blocking, so that a named pipe given as the workbook is refused
  // below instead of waiting for a writer; regular files read as usual.
  dateideskriptor d(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (d.fd() < 0) systemfehler("sie kann nicht geöffnet werden");
  struct stat st {};
  if (::fstat(d.fd(), &st) != 0) systemfehler("sie kann nicht gelesen werden");
  if (!S_ISREG(st.st_mode)) mappenfehler("sie ist keine gewöhnliche Datei");
  if (static_cast<std::size_t>(st.st_size) > groesstedatei) mappenfehler("sie ist größer als 256 MiB");
  bytefolge inhalt(static_cast<std::size_t>(st.st_size));
  std::size_t gelesen = 0;
  while (true) {
    if (gelesen == inhalt.size()) inhalt.resize(std::min(groesstedatei + 1, inhalt.size() + 65536));
    const ssize_t n = ::read(d.fd(), inhalt.data() + gelesen, inhalt.size() - gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) systemfehler("sie kann nicht gelesen werden");
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
    if (gelesen > groesstedatei) mappenfehler("sie ist größer als 256 MiB");
  }
  inhalt.resize(gelesen);
  return inhalt;
}

void sicherspeichern(const std::string& pfad, std::span<const uint8_t> inhalt,
                     const std::function<void(std::span<const uint8_t>)>& pruefen) {
  // A link is followed, so the link stays and its target gets the new content.
  // A path that cannot be looked at is not a link; stat below names why.
  std::error_code fehler;
  std::filesystem::path ziel = pfad;
  if (std::filesystem::is_symlink(ziel, fehler)) {
    ziel = std::filesystem::canonical(ziel, fehler);
    if (fehler) mappenfehler("der Verweis '" + pfad + "' führt ins Leere");
  }

  struct stat st {};
  if (::stat(ziel.c_str(), &st) != 0) systemfehler("sie kann nicht geöffnet werden");
  if ((st.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0) mappenfehler("sie ist schreibgeschützt");

  const std::filesystem::path ordner = ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
  zwischendatei zwischen;
  std::string name = ".";
  name += ziel.filename().string();
  name += ".XXXXXX";
  std::string vorlage = (ordner / name).string();
  dateideskriptor d(::mkstemp(vorlage.data()));
  if (d.fd() < 0) systemfehler("im Ordner '" + ordner.string() + "' kann keine Datei angelegt werden");
  zwischen.name = vorlage;

  if (::fchmod(d.fd(), st.st_mode & 07777) != 0) systemfehler("die neue Fassung kann nicht angelegt werden");
  if (::fchown(d.fd(), st.st_uid, st.st_gid) != 0) {
    // Only the owner or root may hand a file over; a user's own file stays theirs.
  }
  allesschreiben(d.fd(), inhalt);
  if (::fsync(d.fd()) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
  if (!d.schliessen()) systemfehler("die neue Fassung kann nicht geschrieben werden");

  const bytefolge zurueck = dateilesen(zwischen.name);
  if (!std::equal(zurueck.begin(), zurueck.end(), inhalt.begin(), inhalt.end()))
    mappenfehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
  pruefen(zurueck);

  if (::rename(zwischen.name.c_str(), ziel.c_str()) != 0) systemfehler("die neue Fassung kann nicht an ihren Platz gebracht werden");
  zwischen.umbenannt = true;
  // The rename itself reaches the disk only with its folder.
  dateideskriptor o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (o.fd() >= 0) ::fsync(o.fd());
}

} // namespace vellmark
