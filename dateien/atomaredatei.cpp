// Temporary files and backup copies are hidden beside their target, named
// ".NAME.~vellmark-XXXXXX" and ".NAME.~vellmark-sicherung-XXXXXX". Each is
// held open with an flock while its save runs, so a file of that pattern that
// nobody holds was left by a killed save. A save into the file itself keeps
// both: the backup holds the old content, the temporary file of the same
// XXXXXX the new one, so that a later save can tell a half-written file from
// one saved anew since. Such a save notes the name it runs through in the
// file itself (speichervermerk.h), so that a save through any other name of
// the file finds what a killed one left.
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
#if __has_include(<linux/fs.h>)
#include <linux/fs.h>
#endif
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "dateiidentitaet.h"
#include "dateirechte.h"
#include "speichervermerk.h"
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

// A new hidden file beside the target, for its owner alone until it is given
// the target's group and rights, locked at once so that no cleaner takes it
// for a leftover.
std::pair<std::string, int> zwischendateianlegen(const std::string& ziel) {
  const fs::path ordner = ordnervon(ziel);
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string name = (ordner / (namensanfang(ziel) + kennzeichen())).string();
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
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

// The leftovers in ordner that nobody holds and that passen() accepts:
// opened and locked, so the caller can use them before they go.
template <typename P, typename F>
void liegengebliebene(const std::string& ordner, P&& passen, F&& behandeln) {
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

bool gleicherknoten(const std::string& pfad, const struct stat& selbst) {
  struct stat st {};
  return ::stat(pfad.c_str(), &st) == 0 && st.st_dev == selbst.st_dev && st.st_ino == selbst.st_ino;
}

// The folders where a killed save of the file at ziel may have left
// something: that of ziel, and those of the names noted in the file.
std::vector<std::string> suchordner(const std::string& ziel) {
  std::vector<std::string> ordner{ordnervon(ziel)};
  std::vector<dateikennung> gesehen;
  if (const auto k = dateikennungvon(ordner.front() + "/.")) gesehen.push_back(*k);
  for (const std::string& name : speichervermerke(ziel)) {
    const std::string o = ordnervon(name);
    const auto k = dateikennungvon(o + "/.");
    if (!k || std::find(gesehen.begin(), gesehen.end(), *k) != gesehen.end()) continue;
    gesehen.push_back(*k);
    ordner.push_back(o);
  }
  return ordner;
}

// Gives a copy of the target the target's group and rights before any byte
// goes into it; where the group cannot be given, the copy stays its owner's
// alone, so no one reads it who may not read the target.
void kopierechte(const std::string& ziel, int fd, const struct stat& alt) {
  struct stat neu {};
  const bool gruppe = ::fstat(fd, &neu) == 0 &&
                      (neu.st_gid == alt.st_gid || ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid) == 0);
  rechteuebernehmenwennmoeglich(ziel, fd, gruppe ? alt.st_mode & 0777 : alt.st_mode & 0700);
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

namespace {

// The file attributes that forbid a change; nullopt where the file system
// keeps none.
// (The browser's memory file system has no such attributes.)
std::optional<int> dateimerkmale([[maybe_unused]] int fd) {
#ifdef FS_IOC_GETFLAGS
  int merkmale = 0;
  if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) != 0) return std::nullopt;
  return merkmale;
#else
  return std::nullopt;
#endif
}

std::string merkmalgrund([[maybe_unused]] int merkmale) {
#ifdef FS_IOC_GETFLAGS
  if (merkmale & FS_IMMUTABLE_FL) return "unveränderlich (Attribut i; 'chattr -i' hebt es auf)";
  if (merkmale & FS_APPEND_FL) return "nur zum Anhängen freigegeben (Attribut a; 'chattr -a' hebt es auf)";
#endif
  return {};
}

} // namespace

void dateiattributepruefen(int fd, const std::string& pfad) {
  if (const auto m = dateimerkmale(fd); m && !merkmalgrund(*m).empty()) throw fehler("sie ist " + merkmalgrund(*m));
  // A rename into such a folder, or the removal of a temporary file, fails.
  const std::string ordner = ordnervon(pfad);
  dateideskriptor o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (const auto m = dateimerkmale(o.fd()); m && !merkmalgrund(*m).empty())
    throw fehler("ihr Ordner '" + ordner + "' ist " + merkmalgrund(*m));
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
  if (vermerkt_) speichervermerkloeschen(ziel_, vermerkname(ziel_));
  vermerkt_ = false;
}

void vorbereitetedatei::scheitern(const std::string& grund) const { throw fehler(vorsatz_ + grund); }

// From here on what a kill leaves beside this name is found through every name.
void vorbereitetedatei::indiedatei() {
  inderdatei_ = true;
  if (vorhanden_ && !vermerkt_) {
    speichervermerken(ziel_, vermerkname(ziel_));
    vermerkt_ = true;
  }
}

void vorbereitetedatei::zielpruefen() {
  if (::stat(ziel_.c_str(), &alt_) == 0) {
    vorhanden_ = true;
    if (S_ISDIR(alt_.st_mode)) throw fehler("sie ist ein Ordner");
    if (!S_ISREG(alt_.st_mode)) throw fehler("sie ist keine gewöhnliche Datei");
    if ((alt_.st_mode & 0222) == 0 || ::access(ziel_.c_str(), W_OK) != 0) throw fehler("sie ist schreibgeschützt");
    const dateideskriptor d(::open(ziel_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    dateiattributepruefen(d.fd(), ziel_);
  } else if (errno != ENOENT) {
    systemfehler("sie kann nicht geöffnet werden");
  } else {
    dateiattributepruefen(-1, ziel_);
  }
  // A rename would give the other names of a hard-linked file the old
  // content; a file bound onto another name cannot be renamed over, and
  // a rename over its other name would part the two.
  if (vorhanden_ && (alt_.st_nlink > 1 || eingebunden(ziel_))) indiedatei();
}

void vorbereitetedatei::vorbereiten(std::span<const uint8_t> inhalt) {
  try {
    zielpruefen();
    ersatzvorbereiten(inhalt);
    inhalt_.assign(inhalt.begin(), inhalt.end());
    if (inderdatei_) sicherungvorbereiten();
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
      indiedatei();
  }
  if (vorhanden_) {
    // After the owner, since a change of owner clears the set-id bits.
    if (inderdatei_) {
      kopierechte(ziel_, fd, alt_);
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
    kopierechte(ziel_, fd, alt_);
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
      // Kept, with the new content beside it and the note on the file: it
      // is the only whole copy now.
      sicherung_.clear();
      zwischen_.clear();
      vermerkt_ = false;
      throw fehler(std::string(f.what()) + "; die alte Fassung liegt in '" + sicherung + "'");
    }
    throw;
  }
}

void vorbereitetedatei::uebernehmen() {
  if (uebernommen_ || (zwischen_.empty() && !inderdatei_)) return;
  try {
    if (!inderdatei_ && ::rename(zwischen_.c_str(), ziel_.c_str()) != 0) {
      // A name that cannot be renamed over (a file bound onto it by a mount
      // the check did not see): written into itself instead.
      if (errno != EBUSY || !vorhanden_) systemfehler("die neue Fassung kann nicht an ihren Platz gebracht werden");
      indiedatei();
      // A content made piece by piece is whole only in its own file.
      if (inhalt_.empty()) inhalt_ = dateilesen(zwischen_);
      sicherungvorbereiten();
    }
    if (inderdatei_) hineinschreiben();
  } catch (const fehler& f) {
    scheitern(f.what());
  }
  const std::string eigene = zwischen_;
  if (inderdatei_) aufraeumen();
  uebernommen_ = true;
  ordnersichern(ordnervon(ziel_));
  liegengebliebenezwischendateienweg(eigene);
  zwischenfd_.ersetzen(-1);
  sicherungfd_.ersetzen(-1);
}

// Temporary files of killed saves of this file, beside this name and beside
// every name noted in the file; a backup among them was dealt with before
// this save read the file, and a temporary file beside a backup that is
// still there belongs to it. A note whose name has nothing left goes.
void vorbereitetedatei::liegengebliebenezwischendateienweg(const std::string& eigene) {
  struct stat selbst {};
  if (::stat(ziel_.c_str(), &selbst) != 0) return;
  const std::string eigenerordner = ordnervon(ziel_);
  const std::string dokument = fs::path(ziel_).filename().string();
  for (const std::string& ordner : suchordner(ziel_)) {
    bool entfernt = false;
    liegengebliebene(
        ordner,
        [&](const zwischenname& z, const std::vector<zwischenname>& alle) {
          const bool diesedatei = (ordner == eigenerordner && z.dokument == dokument) ||
                                  gleicherknoten((fs::path(ordner) / z.dokument).string(), selbst);
          return !z.sicherung && diesedatei && std::none_of(alle.begin(), alle.end(), [&](const zwischenname& s) {
            return s.sicherung && s.dokument == z.dokument && s.kennzeichen == z.kennzeichen;
          });
        },
        [&](const std::string& pfad, const zwischenname&, int) {
          if (pfad != eigene) entfernt = ::unlink(pfad.c_str()) == 0 || entfernt;
        });
    if (entfernt) ordnersichern(ordner);
  }
  for (const std::string& name : speichervermerke(ziel_)) {
    const std::string anfang = namensanfang(name);
    bool uebrig = false;
    if (DIR* d = ::opendir(ordnervon(name).c_str())) {
      while (const dirent* e = ::readdir(d)) uebrig = uebrig || std::string_view(e->d_name).starts_with(anfang);
      ::closedir(d);
    }
    if (!uebrig) speichervermerkloeschen(ziel_, name);
  }
}

void dateiatomarschreiben(const std::string& pfad, std::string_view inhalt) {
  vorbereitetedatei datei(pfad, inhalt);
  datei.uebernehmen();
}

std::vector<std::string> liegengebliebenesicherungzurueck(const std::string& ziel,
                                                          const inhaltspruefung& vollstaendig) {
  struct stat selbst {};
  if (::stat(ziel.c_str(), &selbst) != 0 || !S_ISREG(selbst.st_mode)) return {}; // nothing to put it back into
  std::vector<std::string> hinweise;
  // Backups of any name of this file, beside this name and beside the names
  // noted in the file: a save through a hard link leaves its backup there.
  for (const std::string& ordner : suchordner(ziel)) {
    liegengebliebene(
        ordner,
        [&](const zwischenname& z, const std::vector<zwischenname>&) {
          return z.sicherung && gleicherknoten((fs::path(ordner) / z.dokument).string(), selbst);
        },
        [&](const std::string& pfad, const zwischenname& z, int fd) {
          const std::vector<uint8_t> alt = offenedateilesen(fd);
          const std::vector<uint8_t> jetzt = dateilesen(ziel);
          zwischenname begleiter = z;
          begleiter.sicherung = false;
          const std::string neupfad = zwischenpfad(ordner, begleiter);
          struct stat st {};
          const bool mitneu = ::lstat(neupfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
          const std::vector<uint8_t> neu = mitneu ? dateilesen(neupfad) : std::vector<uint8_t>{};
          if (jetzt == alt) {
            // Killed before it wrote: nothing to undo.
          } else if (mitneu && jetzt == neu && (!vollstaendig || vollstaendig(jetzt))) {
            // Killed after it wrote all of it: a whole new content stands,
            // it is never put back to an older one.
          } else if (mitneu && jetzt.size() > neu.size() && std::equal(neu.begin(), neu.end(), jetzt.begin()) &&
                     (!vollstaendig || vollstaendig(neu))) {
            // Killed after it wrote all of it but before it cut the file to
            // the new length: the save is completed.
            indateischreiben(ziel, neu);
          } else if (mitneu && halbgeschrieben(jetzt, alt, neu)) {
            indateischreiben(ziel, alt);
          } else {
            // Saved anew since the save was killed, by another program: that
            // content is newer than the backup.
            hinweise.push_back("Die Sicherungskopie '" + pfad + "' eines abgebrochenen Speicherns von '" + ziel +
                               "' wurde nicht zurückgespielt, weil die Datei seitdem neu gespeichert wurde; die Datei "
                               "bleibt, wie sie ist, die veraltete Sicherungskopie wurde gelöscht");
          }
          ::unlink(pfad.c_str());
          if (mitneu) ::unlink(neupfad.c_str());
          ordnersichern(ordner);
        });
  }
  return hinweise;
}

} // namespace vellmark
