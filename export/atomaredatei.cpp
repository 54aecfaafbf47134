// Temporary files and backup copies are hidden beside their target, named
// ".NAME.~vellmark-XXXXXX" and ".NAME.~vellmark-sicherung-XXXXXX". Each is
// held open with an flock while its save runs, so a file of that pattern that
// nobody holds was left by a killed save.
#include "atomaredatei.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <unistd.h>

#include "mappenfehler.h"

namespace vellmark {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t groesstedatei = std::size_t{256} << 20;
constexpr std::string_view zwischenkennung = ".~vellmark-";
constexpr std::string_view sicherungskennung = "sicherung-";
constexpr std::size_t kennzeichenlaenge = 6;

[[noreturn]] void systemfehler(const std::string& was) { mappenfehler(was + " (" + systemgrund(errno) + ")"); }

std::string ordnervon(const std::string& ziel) {
  const fs::path p(ziel);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string namensanfang(const std::string& ziel) {
  // Built up step by step: GCC 12 warns wrongly on "." + string (-Wrestrict).
  std::string anfang = ".";
  anfang += fs::path(ziel).filename().string();
  anfang += zwischenkennung;
  return anfang;
}

std::string kennzeichen() {
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::atomic<unsigned> zaehler{0};
  std::random_device zufall;
  std::mt19937 gen(zufall() ^ static_cast<unsigned>(::getpid()) ^ (zaehler++ << 20));
  std::string k;
  for (std::size_t i = 0; i < kennzeichenlaenge; ++i) k.push_back(zeichen[gen() % (sizeof zeichen - 1)]);
  return k;
}

void allesschreiben(int fd, std::span<const uint8_t> inhalt, const std::string& was) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::pwrite(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben, static_cast<off_t>(geschrieben));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      systemfehler(was);
    }
    geschrieben += static_cast<std::size_t>(n);
  }
}

// The rename or unlink itself reaches the disk only with its folder; not
// every file system allows that, and the change is made either way.
void ordnersichern(const std::string& ordner) {
  dateideskriptor o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (o.fd() >= 0) ::fsync(o.fd());
}

// A new hidden file beside the target, readable and writable as the umask
// allows, locked at once so that no cleaner takes it for a leftover.
std::pair<std::string, int> zwischendateianlegen(const std::string& ziel) {
  const fs::path ordner = ordnervon(ziel);
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string name = (ordner / (namensanfang(ziel) + kennzeichen())).string();
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      // A cleaner may have taken it for a leftover between open and flock:
      // then the name is gone or another's, and a new one is made.
      struct stat eigen {}, unter {};
      if (::fstat(fd, &eigen) == 0 && ::stat(name.c_str(), &unter) == 0 && eigen.st_ino == unter.st_ino &&
          eigen.st_dev == unter.st_dev)
        return {name, fd};
      ::close(fd);
      continue;
    }
    if (errno != EEXIST) break;
  }
  systemfehler("im Ordner '" + ordner.string() + "' kann keine Datei angelegt werden");
}

// The leftovers of one pattern that nobody holds: opened and locked, so the
// caller can use them before they go.
template <typename F>
void liegengebliebene(const std::string& ziel, bool sicherungen, const std::string& ausser, F&& behandeln) {
  const std::string ordner = ordnervon(ziel);
  std::string anfang = namensanfang(ziel);
  if (sicherungen) anfang += sicherungskennung;
  std::vector<std::string> namen;
  if (DIR* d = ::opendir(ordner.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() == anfang.size() + kennzeichenlaenge && name.rfind(anfang, 0) == 0) namen.push_back(name);
    }
    ::closedir(d);
  }
  for (const std::string& name : namen) {
    const std::string pfad = (fs::path(ordner) / name).string();
    if (pfad == ausser) continue;
    dateideskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (fd.fd() < 0 || ::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0) continue; // its save is still running
    behandeln(pfad, fd.fd());
  }
}

void indateischreiben(const std::string& ziel, std::span<const uint8_t> inhalt) {
  dateideskriptor d(::open(ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
  if (d.fd() < 0) systemfehler("sie kann nicht zum Schreiben geöffnet werden");
  allesschreiben(d.fd(), inhalt, "die neue Fassung kann nicht geschrieben werden");
  if (::ftruncate(d.fd(), static_cast<off_t>(inhalt.size())) != 0) systemfehler("die neue Fassung kann nicht geschrieben werden");
  if (::fsync(d.fd()) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
  if (!d.schliessen()) systemfehler("die neue Fassung kann nicht geschrieben werden");
}

} // namespace

bytefolge dateilesen(const std::string& pfad, struct stat* stausgabe) {
  // Non-blocking, so that a named pipe given as the file is refused below
  // instead of waiting for a writer; regular files read as usual.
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
  if (stausgabe) *stausgabe = st;
  return inhalt;
}

std::string ausgabeziel(const std::string& pfad) {
  // A path that cannot be looked at is not a link; the caller's open names why.
  std::error_code grund;
  if (!fs::is_symlink(pfad, grund)) return pfad;
  const fs::path ziel = fs::canonical(pfad, grund);
  if (grund) mappenfehler("der Verweis '" + pfad + "' führt ins Leere");
  return ziel.string();
}

vorbereitetedatei::vorbereitetedatei(std::string pfad, std::string_view inhalt)
    : pfad_(std::move(pfad)), vorsatz_("Die Datei '" + pfad_ + "' kann nicht geschrieben werden: ") {
  try {
    ziel_ = ausgabeziel(pfad_);
    liegengebliebenesicherungzurueck(ziel_);
  } catch (const fehler& f) {
    scheitern(f.what());
  }
  vorbereiten({reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size()});
}

vorbereitetedatei::vorbereitetedatei(std::string pfad, std::span<const uint8_t> inhalt, rueckpruefung pruefen)
    : pfad_(std::move(pfad)), pruefen_(std::move(pruefen)) {
  ziel_ = ausgabeziel(pfad_);
  vorbereiten(inhalt);
}

vorbereitetedatei::~vorbereitetedatei() {
  if (!uebernommen_ && !zwischen_.empty()) ::unlink(zwischen_.c_str());
}

void vorbereitetedatei::scheitern(const std::string& grund) const { throw fehler(vorsatz_ + grund); }

void vorbereitetedatei::vorbereiten(std::span<const uint8_t> inhalt) {
  try {
    if (::stat(ziel_.c_str(), &alt_) == 0) {
      vorhanden_ = true;
      if (S_ISDIR(alt_.st_mode)) mappenfehler("sie ist ein Ordner");
      if (!S_ISREG(alt_.st_mode)) mappenfehler("sie ist keine gewöhnliche Datei");
      if ((alt_.st_mode & 0222) == 0 || ::access(ziel_.c_str(), W_OK) != 0) mappenfehler("sie ist schreibgeschützt");
    } else if (errno != ENOENT) {
      systemfehler("sie kann nicht geöffnet werden");
    }
    // A rename would give the other names of a hard-linked file the old content.
    inderdatei_ = vorhanden_ && alt_.st_nlink > 1;
    if (!inderdatei_) ersatzvorbereiten(inhalt);
    if (inderdatei_) {
      inhalt_.assign(inhalt.begin(), inhalt.end());
      sicherungvorbereiten();
    }
  } catch (const fehler& f) {
    if (!zwischen_.empty()) ::unlink(zwischen_.c_str());
    zwischen_.clear();
    scheitern(f.what());
  }
}

// The new content in a file of its own beside the target, with the target's
// owner, group and rights, flushed and read back.
void vorbereitetedatei::ersatzvorbereiten(std::span<const uint8_t> inhalt) {
  auto [name, fd] = zwischendateianlegen(ziel_);
  zwischen_ = name;
  zwischenfd_.ersetzen(fd);
  if (vorhanden_) {
    struct stat neu {};
    if (::fstat(fd, &neu) != 0) systemfehler("die neue Fassung kann nicht angelegt werden");
    if ((neu.st_uid != alt_.st_uid || neu.st_gid != alt_.st_gid) && ::fchown(fd, alt_.st_uid, alt_.st_gid) != 0) {
      // Not permitted to hand the file to its owner: it is written into itself.
      ::unlink(zwischen_.c_str());
      zwischen_.clear();
      zwischenfd_.ersetzen(-1);
      inderdatei_ = true;
      return;
    }
    // After the owner, since a change of owner clears the set-id bits.
    if (::fchmod(fd, alt_.st_mode & 07777) != 0) systemfehler("die neue Fassung kann nicht angelegt werden");
  }
  allesschreiben(fd, inhalt, "die neue Fassung kann nicht geschrieben werden");
  if (::fsync(fd) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
  if (pruefen_) {
    const bytefolge zurueck = dateilesen(zwischen_);
    if (!std::equal(zurueck.begin(), zurueck.end(), inhalt.begin(), inhalt.end()))
      mappenfehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
    pruefen_(zurueck);
  }
}

// The old content as a backup beside the target, complete and flushed before
// it gets its backup name, so that a backup of that name is always whole.
void vorbereitetedatei::sicherungvorbereiten() {
  const bytefolge alt = dateilesen(ziel_);
  auto [name, fd] = zwischendateianlegen(ziel_);
  zwischen_ = name;
  zwischenfd_.ersetzen(fd);
  ::fchmod(fd, alt_.st_mode & 0777);
  allesschreiben(fd, alt, "die Sicherungskopie kann nicht geschrieben werden");
  if (::fsync(fd) != 0) systemfehler("die Sicherungskopie kann nicht auf den Datenträger gebracht werden");
  const fs::path p(zwischen_);
  const std::string sicherung =
      (p.parent_path() / (namensanfang(ziel_) + std::string(sicherungskennung) + p.filename().string().substr(namensanfang(ziel_).size())))
          .string();
  if (::rename(zwischen_.c_str(), sicherung.c_str()) != 0) systemfehler("die Sicherungskopie kann nicht angelegt werden");
  zwischen_ = sicherung;
  ordnersichern(ordnervon(ziel_));
}

void vorbereitetedatei::hineinschreiben() {
  try {
    indateischreiben(ziel_, inhalt_);
    if (pruefen_) {
      const bytefolge zurueck = dateilesen(ziel_);
      if (zurueck != inhalt_) mappenfehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
      pruefen_(zurueck);
    }
  } catch (const fehler& f) {
    // The backup holds the old content; it goes back before anything else.
    try {
      indateischreiben(ziel_, dateilesen(zwischen_));
    } catch (const fehler&) {
      const std::string sicherung = zwischen_;
      zwischen_.clear(); // kept: it is the only whole copy now
      throw fehler(std::string(f.what()) + "; die alte Fassung liegt in '" + sicherung + "'");
    }
    throw;
  }
}

void vorbereitetedatei::uebernehmen() {
  if (uebernommen_ || (zwischen_.empty() && !inderdatei_)) return;
  try {
    if (inderdatei_) {
      hineinschreiben();
    } else {
      if (::rename(zwischen_.c_str(), ziel_.c_str()) != 0) systemfehler("die neue Fassung kann nicht an ihren Platz gebracht werden");
    }
  } catch (const fehler& f) {
    scheitern(f.what());
  }
  if (inderdatei_) ::unlink(zwischen_.c_str());
  uebernommen_ = true;
  ordnersichern(ordnervon(ziel_));
  // Leftovers of killed saves of this file; a backup among them was put back
  // before this save read the file, so only temporary files remain.
  bool entfernt = false;
  liegengebliebene(ziel_, false, zwischen_, [&](const std::string& pfad, int) {
    entfernt = ::unlink(pfad.c_str()) == 0 || entfernt;
  });
  if (entfernt) ordnersichern(ordnervon(ziel_));
  zwischenfd_.ersetzen(-1);
}

void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt) {
  vorbereitetedatei datei(pfad, inhalt);
  datei.uebernehmen();
}

void liegengebliebenesicherungzurueck(const std::string& ziel) {
  struct stat st {};
  if (::stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return; // nothing to put it back into
  liegengebliebene(ziel, true, "", [&](const std::string& pfad, int) {
    indateischreiben(ziel, dateilesen(pfad));
    ::unlink(pfad.c_str());
    ordnersichern(ordnervon(ziel));
  });
}

} // namespace vellmark
