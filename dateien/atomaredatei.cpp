// Temporary files and backup copies are hidden beside their target, named
// ".NAME.~vellmark-XXXXXX" and ".NAME.~vellmark-sicherung-XXXXXX". Each is
// held open with an flock while its save runs, so a file of that pattern that
// nobody holds was left by a killed save. A save into the file itself keeps
// both: the backup holds the old content, the temporary file of the same
// XXXXXX the new one, so that a later save can tell a half-written file from
// one saved anew since.
#include "atomaredatei.h"

#include <algorithm>
#include <cstring>
#include <bit>
#include <array>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/file.h>
#include <unistd.h>

#include "dateirechte.h"
#include "fehler.h"

namespace vellmark {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t groesstedatei = std::size_t{256} << 20;
constexpr std::string_view zwischenkennung = ".~vellmark-";
constexpr std::string_view sicherungskennung = "sicherung-";
constexpr std::size_t kennzeichenlaenge = 6;

[[noreturn]] void systemfehler(const std::string& was) { throw fehler(was + " (" + systemgrund(errno) + ")"); }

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

// Writes inhalt at offset ab of the file.
void allesschreiben(int fd, std::span<const uint8_t> inhalt, const std::string& was, std::size_t ab = 0) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::pwrite(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben,
                               static_cast<off_t>(ab + geschrieben));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      systemfehler(was);
    }
    geschrieben += static_cast<std::size_t>(n);
  }
}

// A checksum of a byte stream that does not depend on how the stream is
// cut into pieces (eight bytes at a time, multiplied in, and the length):
// what a content written piece by piece is read back against, since it is
// never held whole.
class pruefsumme {
public:
  void dazu(std::span<const uint8_t> teil) {
    laenge_ += teil.size();
    std::size_t i = 0;
    // First the bytes left over from the last piece, to a whole word.
    while (rest_ > 0 && rest_ < 8 && i < teil.size()) wort_[rest_++] = teil[i++];
    if (rest_ == 8) {
      mischen(wort_.data());
      rest_ = 0;
    }
    for (; i + 8 <= teil.size(); i += 8) mischen(teil.data() + i);
    while (i < teil.size()) wort_[rest_++] = teil[i++];
  }
  bool operator==(const pruefsumme& a) const {
    return h_ == a.h_ && laenge_ == a.laenge_ && std::equal(wort_.begin(), wort_.begin() + rest_, a.wort_.begin());
  }

private:
  void mischen(const uint8_t* acht) {
    uint64_t w = 0;
    std::memcpy(&w, acht, sizeof w);
    h_ = std::rotl((h_ ^ w) * 0x9e3779b97f4a7c15ull, 29);
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
  uint64_t laenge_ = 0;
  std::array<uint8_t, 8> wort_{};
  std::size_t rest_ = 0;
};

// The checksum of a whole file, read in pieces.
pruefsumme dateipruefsumme(const std::string& pfad) {
  dateideskriptor d(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
  if (d.fd() < 0) systemfehler("die neue Fassung kann nicht zurückgelesen werden");
  std::vector<uint8_t> puffer(1 << 16);
  pruefsumme summe;
  for (;;) {
    const ssize_t n = ::read(d.fd(), puffer.data(), puffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) systemfehler("die neue Fassung kann nicht zurückgelesen werden");
    if (n == 0) return summe;
    summe.dazu(std::span<const uint8_t>(puffer.data(), static_cast<std::size_t>(n)));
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
      struct stat eigen {
      }, unter{};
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

// A name of that pattern: the document it belongs to, its XXXXXX, and
// whether it is a backup.
struct zwischenname {
  std::string dokument, kennzeichen;
  bool sicherung = false;
};

std::optional<zwischenname> zerlegen(const std::string& name) {
  if (name.size() <= kennzeichenlaenge || name[0] != '.') return std::nullopt;
  const std::string vorne = name.substr(0, name.size() - kennzeichenlaenge);
  const std::string sicherung = std::string(zwischenkennung) + std::string(sicherungskennung);
  for (const auto& [kennung, istsicherung] :
       {std::pair{sicherung, true}, std::pair{std::string(zwischenkennung), false}})
    if (vorne.size() > kennung.size() + 1 && vorne.ends_with(kennung))
      return zwischenname{vorne.substr(1, vorne.size() - 1 - kennung.size()), name.substr(vorne.size()), istsicherung};
  return std::nullopt;
}

std::string zwischenpfad(const std::string& ordner, const zwischenname& z) {
  std::string name = ".";
  name += z.dokument;
  name += zwischenkennung;
  if (z.sicherung) name += sicherungskennung;
  name += z.kennzeichen;
  return (fs::path(ordner) / name).string();
}

// The leftovers beside ziel that nobody holds and that passen() accepts:
// opened and locked, so the caller can use them before they go.
template <typename P, typename F>
void liegengebliebene(const std::string& ziel, P&& passen, F&& behandeln) {
  const std::string ordner = ordnervon(ziel);
  std::vector<zwischenname> gefunden;
  if (DIR* d = ::opendir(ordner.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (const auto z = zerlegen(e->d_name)) gefunden.push_back(*z);
    ::closedir(d);
  }
  for (const zwischenname& z : gefunden) {
    if (!passen(z, gefunden)) continue;
    const std::string pfad = zwischenpfad(ordner, z);
    dateideskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (fd.fd() < 0 || ::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0) continue; // its save is still running
    behandeln(pfad, z, fd.fd());
  }
}

// What a save into the file itself can leave when it is killed: at every
// byte the old or the new content, the length between theirs.
bool halbgeschrieben(std::span<const uint8_t> jetzt, std::span<const uint8_t> alt, std::span<const uint8_t> neu) {
  if (jetzt.size() < std::min(alt.size(), neu.size()) || jetzt.size() > std::max(alt.size(), neu.size())) return false;
  for (std::size_t i = 0; i < jetzt.size(); ++i)
    if ((i >= alt.size() || jetzt[i] != alt[i]) && (i >= neu.size() || jetzt[i] != neu[i])) return false;
  return true;
}

void indateischreiben(const std::string& ziel, std::span<const uint8_t> inhalt) {
  dateideskriptor d(::open(ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
  if (d.fd() < 0) systemfehler("sie kann nicht zum Schreiben geöffnet werden");
  allesschreiben(d.fd(), inhalt, "die neue Fassung kann nicht geschrieben werden");
  if (::ftruncate(d.fd(), static_cast<off_t>(inhalt.size())) != 0)
    systemfehler("die neue Fassung kann nicht geschrieben werden");
  if (::fsync(d.fd()) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
  if (!d.schliessen()) systemfehler("die neue Fassung kann nicht geschrieben werden");
}

} // namespace

std::vector<uint8_t> dateilesen(const std::string& pfad, struct stat* stausgabe) {
  // Non-blocking, so that a named pipe given as the file is refused below
  // instead of waiting for a writer; regular files read as usual.
  dateideskriptor d(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (d.fd() < 0) systemfehler("sie kann nicht geöffnet werden");
  return offenedateilesen(d.fd(), stausgabe);
}

std::vector<uint8_t> offenedateilesen(int fd, struct stat* stausgabe) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) systemfehler("sie kann nicht gelesen werden");
  if (!S_ISREG(st.st_mode)) throw fehler("sie ist keine gewöhnliche Datei");
  if (static_cast<std::size_t>(st.st_size) > groesstedatei) throw fehler("sie ist größer als 256 MiB");
  std::vector<uint8_t> inhalt(static_cast<std::size_t>(st.st_size));
  std::size_t gelesen = 0;
  while (true) {
    if (gelesen == inhalt.size()) inhalt.resize(std::min(groesstedatei + 1, inhalt.size() + 65536));
    const ssize_t n = ::pread(fd, inhalt.data() + gelesen, inhalt.size() - gelesen, static_cast<off_t>(gelesen));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) systemfehler("sie kann nicht gelesen werden");
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
    if (gelesen > groesstedatei) throw fehler("sie ist größer als 256 MiB");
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
  if (grund) throw fehler("der Verweis '" + pfad + "' führt ins Leere");
  return ziel.string();
}

// The file to write, and a killed earlier save's backup put back first.
void vorbereitetedatei::zielbestimmen() {
  try {
    ziel_ = ausgabeziel(pfad_);
    hinweise_ = liegengebliebenesicherungzurueck(ziel_);
  } catch (const fehler& f) {
    scheitern(f.what());
  }
}

vorbereitetedatei::vorbereitetedatei(std::string pfad, std::string_view inhalt)
    : pfad_(std::move(pfad)), vorsatz_("Die Datei '" + pfad_ + "' kann nicht geschrieben werden: ") {
  zielbestimmen();
  vorbereiten({reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size()});
}

vorbereitetedatei::vorbereitetedatei(std::string pfad, const inhaltsquelle& quelle)
    : pfad_(std::move(pfad)), vorsatz_("Die Datei '" + pfad_ + "' kann nicht geschrieben werden: ") {
  zielbestimmen();
  try {
    zielpruefen();
    ersatzanlegen();
    pruefsumme geschrieben;
    std::size_t ab = 0;
    quelle([&](std::string_view stueck) {
      const std::span<const uint8_t> teil(reinterpret_cast<const uint8_t*>(stueck.data()), stueck.size());
      allesschreiben(zwischenfd_.fd(), teil, "die neue Fassung kann nicht geschrieben werden", ab);
      geschrieben.dazu(teil);
      ab += teil.size();
    });
    if (::ftruncate(zwischenfd_.fd(), static_cast<off_t>(ab)) != 0)
      systemfehler("die neue Fassung kann nicht geschrieben werden");
    if (::fsync(zwischenfd_.fd()) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
    if (!(dateipruefsumme(zwischen_) == geschrieben))
      throw fehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
    if (inderdatei_) {
      // Written into the file itself, which needs it whole: rare (hard links,
      // an owner the new file could not be given).
      inhalt_ = dateilesen(zwischen_);
      sicherungvorbereiten();
    }
  } catch (const fehler& f) {
    aufraeumen();
    scheitern(f.what());
  }
}

vorbereitetedatei::vorbereitetedatei(std::string pfad, std::span<const uint8_t> inhalt, rueckpruefung pruefen)
    : pfad_(std::move(pfad)), pruefen_(std::move(pruefen)) {
  ziel_ = ausgabeziel(pfad_);
  vorbereiten(inhalt);
}

vorbereitetedatei::~vorbereitetedatei() {
  if (uebernommen_) return;
  aufraeumen();
}

void vorbereitetedatei::aufraeumen() {
  // The backup first: a new content without it is an ordinary leftover.
  if (!sicherung_.empty()) ::unlink(sicherung_.c_str());
  if (!zwischen_.empty()) ::unlink(zwischen_.c_str());
  sicherung_.clear();
  zwischen_.clear();
}

void vorbereitetedatei::scheitern(const std::string& grund) const { throw fehler(vorsatz_ + grund); }

void vorbereitetedatei::zielpruefen() {
  if (::stat(ziel_.c_str(), &alt_) == 0) {
    vorhanden_ = true;
    if (S_ISDIR(alt_.st_mode)) throw fehler("sie ist ein Ordner");
    if (!S_ISREG(alt_.st_mode)) throw fehler("sie ist keine gewöhnliche Datei");
    if ((alt_.st_mode & 0222) == 0 || ::access(ziel_.c_str(), W_OK) != 0) throw fehler("sie ist schreibgeschützt");
  } else if (errno != ENOENT) {
    systemfehler("sie kann nicht geöffnet werden");
  }
  // A rename would give the other names of a hard-linked file the old content.
  inderdatei_ = vorhanden_ && alt_.st_nlink > 1;
}

void vorbereitetedatei::vorbereiten(std::span<const uint8_t> inhalt) {
  try {
    zielpruefen();
    ersatzvorbereiten(inhalt);
    if (inderdatei_) {
      inhalt_.assign(inhalt.begin(), inhalt.end());
      sicherungvorbereiten();
    }
  } catch (const fehler& f) {
    aufraeumen();
    scheitern(f.what());
  }
}

// The new content's own file beside the target, with the target's owner,
// group, rights and attributes where it is to be renamed over it.
void vorbereitetedatei::ersatzanlegen() {
  auto [name, fd] = zwischendateianlegen(ziel_);
  zwischen_ = name;
  zwischenfd_.ersetzen(fd);
  if (vorhanden_ && !inderdatei_) {
    struct stat neu {};
    if (::fstat(fd, &neu) != 0) systemfehler("die neue Fassung kann nicht angelegt werden");
    // Not permitted to hand the file to its owner: it is written into itself.
    if ((neu.st_uid != alt_.st_uid || neu.st_gid != alt_.st_gid) && ::fchown(fd, alt_.st_uid, alt_.st_gid) != 0)
      inderdatei_ = true;
  }
  if (vorhanden_) {
    // After the owner, since a change of owner clears the set-id bits.
    if (inderdatei_) {
      rechteuebernehmenwennmoeglich(ziel_, fd, alt_.st_mode & 0777);
    } else {
      rechteuebernehmen(ziel_, fd, alt_.st_mode & 07777);
    }
  }
}

// The new content in a file of its own beside the target, flushed and read
// back: to be renamed over the target, or, for a write into the target
// itself, kept beside its backup until the write is done.
void vorbereitetedatei::ersatzvorbereiten(std::span<const uint8_t> inhalt) {
  ersatzanlegen();
  const int fd = zwischenfd_.fd();
  allesschreiben(fd, inhalt, "die neue Fassung kann nicht geschrieben werden");
  if (::fsync(fd) != 0) systemfehler("die neue Fassung kann nicht auf den Datenträger gebracht werden");
  const std::vector<uint8_t> zurueck = dateilesen(zwischen_);
  if (!std::equal(zurueck.begin(), zurueck.end(), inhalt.begin(), inhalt.end()))
    throw fehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
  // Written into the file itself, it is checked there.
  if (pruefen_ && !inderdatei_) pruefen_(zurueck);
}

// The old content as a backup beside the target, complete and flushed before
// it gets its backup name (that of the new content's file), so that a
// backup of that name is always whole.
void vorbereitetedatei::sicherungvorbereiten() {
  const std::vector<uint8_t> alt = dateilesen(ziel_);
  auto [name, fd] = zwischendateianlegen(ziel_);
  sicherungfd_.ersetzen(fd);
  try {
    rechteuebernehmenwennmoeglich(ziel_, fd, alt_.st_mode & 0777);
    allesschreiben(fd, alt, "die Sicherungskopie kann nicht geschrieben werden");
    if (::fsync(fd) != 0) systemfehler("die Sicherungskopie kann nicht auf den Datenträger gebracht werden");
    zwischenname z = *zerlegen(fs::path(zwischen_).filename().string());
    z.sicherung = true;
    const std::string sicherung = zwischenpfad(ordnervon(ziel_), z);
    if (::rename(name.c_str(), sicherung.c_str()) != 0) systemfehler("die Sicherungskopie kann nicht angelegt werden");
    sicherung_ = sicherung;
  } catch (const fehler&) {
    ::unlink(name.c_str());
    throw;
  }
  ordnersichern(ordnervon(ziel_));
}

void vorbereitetedatei::hineinschreiben() {
  try {
    indateischreiben(ziel_, inhalt_);
    if (pruefen_) {
      const std::vector<uint8_t> zurueck = dateilesen(ziel_);
      if (zurueck != inhalt_) throw fehler("die neue Fassung liest sich nicht so zurück, wie sie geschrieben wurde");
      pruefen_(zurueck);
    }
  } catch (const fehler& f) {
    // The backup holds the old content; it goes back before anything else.
    try {
      indateischreiben(ziel_, dateilesen(sicherung_));
    } catch (const fehler&) {
      const std::string sicherung = sicherung_;
      // Kept, with the new content beside it: it is the only whole copy now.
      sicherung_.clear();
      zwischen_.clear();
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
      if (::rename(zwischen_.c_str(), ziel_.c_str()) != 0)
        systemfehler("die neue Fassung kann nicht an ihren Platz gebracht werden");
    }
  } catch (const fehler& f) {
    scheitern(f.what());
  }
  const std::string eigene = zwischen_;
  if (inderdatei_) aufraeumen();
  uebernommen_ = true;
  ordnersichern(ordnervon(ziel_));
  // Temporary files of killed saves of this file; a backup among them was
  // dealt with before this save read the file, and a temporary file beside
  // a backup that is still there belongs to it.
  const std::string dokument = fs::path(ziel_).filename().string();
  bool entfernt = false;
  liegengebliebene(
      ziel_,
      [&](const zwischenname& z, const std::vector<zwischenname>& alle) {
        return !z.sicherung && z.dokument == dokument &&
               std::none_of(alle.begin(), alle.end(), [&](const zwischenname& s) {
                 return s.sicherung && s.dokument == z.dokument && s.kennzeichen == z.kennzeichen;
               });
      },
      [&](const std::string& pfad, const zwischenname&, int) {
        if (pfad != eigene) entfernt = ::unlink(pfad.c_str()) == 0 || entfernt;
      });
  if (entfernt) ordnersichern(ordnervon(ziel_));
  zwischenfd_.ersetzen(-1);
  sicherungfd_.ersetzen(-1);
}

void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt) {
  vorbereitetedatei datei(pfad, inhalt);
  datei.uebernehmen();
}

std::vector<std::string> liegengebliebenesicherungzurueck(const std::string& ziel) {
  struct stat selbst {};
  if (::stat(ziel.c_str(), &selbst) != 0 || !S_ISREG(selbst.st_mode)) return {}; // nothing to put it back into
  const std::string ordner = ordnervon(ziel);
  std::vector<std::string> hinweise;
  // Backups of any name of this file in its folder: a save through a hard
  // link leaves its backup under that name.
  liegengebliebene(
      ziel,
      [&](const zwischenname& z, const std::vector<zwischenname>&) {
        struct stat st {};
        return z.sicherung && ::stat((fs::path(ordner) / z.dokument).c_str(), &st) == 0 && st.st_dev == selbst.st_dev &&
               st.st_ino == selbst.st_ino;
      },
      [&](const std::string& pfad, const zwischenname& z, int fd) {
        const std::vector<uint8_t> alt = offenedateilesen(fd);
        const std::vector<uint8_t> jetzt = dateilesen(ziel);
        zwischenname begleiter = z;
        begleiter.sicherung = false;
        const std::string neupfad = zwischenpfad(ordner, begleiter);
        struct stat st {};
        const bool mitneu = ::lstat(neupfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        if (jetzt != alt) {
          if (mitneu && halbgeschrieben(jetzt, alt, dateilesen(neupfad))) {
            indateischreiben(ziel, alt);
          } else {
            // Saved anew since the save was killed, by another program or
            // an export: that content is newer than the backup.
            hinweise.push_back("Die Sicherungskopie '" + pfad + "' eines abgebrochenen Speicherns von '" + ziel +
                               "' wurde nicht zurückgespielt, weil die Datei seitdem neu gespeichert wurde; die Datei "
                               "bleibt, wie sie ist, die veraltete Sicherungskopie wurde gelöscht");
          }
        }
        ::unlink(pfad.c_str());
        if (mitneu) ::unlink(neupfad.c_str());
        ordnersichern(ordner);
      });
  return hinweise;
}

} // namespace vellmark
