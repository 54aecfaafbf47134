#include "fremdsperre.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bytefolge.h"
#include "mappenfehler.h"
#include "systemdatei.h"
#include "zeichen.h"

namespace vellmark {

namespace {

constexpr std::size_t hoechstelaenge = 4096; // lock files are a line or a few hundred bytes

// The first bytes of a file, without waiting on a pipe or following a link.
// A lock that cannot be read still counts as a lock.
std::string anfanglesen(const std::string& pfad) {
  dateideskriptor d(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (d.fd() < 0) return {};
  struct stat st {};
  if (::fstat(d.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  std::string inhalt(hoechstelaenge, '\0');
  ssize_t n;
  do n = ::read(d.fd(), inhalt.data(), inhalt.size());
  while (n < 0 && errno == EINTR);
  inhalt.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return inhalt;
}

// Control characters would garble the message; blanks at the ends go.
std::string bereinigt(const std::string& s) {
  std::string aus;
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) aus.push_back(c);
  const auto anfang = aus.find_first_not_of(' ');
  if (anfang == std::string::npos) return {};
  return aus.substr(anfang, aus.find_last_not_of(' ') - anfang + 1);
}

bool gueltigesutf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// LibreOffice writes UTF-8; anything else is taken as Latin-1.
std::string alsutf8(const std::string& s) {
  if (gueltigesutf8(s)) return s;
  std::string aus;
  for (char c : s) utf8anhaengen(aus, static_cast<unsigned char>(c));
  return aus;
}

std::string beschreibung(const fremdsperre& f) {
  std::string text = "sie ist in " + f.programm + " geöffnet";
  text += f.inhaber.empty() ? " (von wem, verrät die Sperrdatei nicht)" : ", von " + f.inhaber;
  if (!f.rechner.empty()) text += " auf dem Rechner " + f.rechner;
  if (!f.seit.empty()) text += " seit " + f.seit;
  text += "; bitte schließen Sie sie dort zuerst (ist sie nirgends mehr geöffnet, löschen Sie die Sperrdatei '" +
          f.sperrdatei + "')";
  return text;
}

} // namespace

fremdsperre libreofficesperrelesen(const std::string& sperrdatei, const std::string& zeile) {
  std::vector<std::string> felder(1);
  bool maskiert = false;
  for (char c : zeile) {
    if (maskiert) {
      felder.back().push_back(c);
      maskiert = false;
    } else if (c == '\\') {
      maskiert = true;
    } else if (c == ',') {
      felder.emplace_back();
    } else if (c == ';' || c == '\n' || c == '\r') {
      break;
    } else {
      felder.back().push_back(c);
    }
  }
  felder.resize(std::max<std::size_t>(felder.size(), 4));
  for (std::string& f : felder) f = bereinigt(alsutf8(f));
  fremdsperre s;
  s.programm = "LibreOffice";
  s.sperrdatei = sperrdatei;
  const std::string& name = felder[0];
  const std::string& anmeldung = felder[1];
  s.inhaber = name.empty() ? anmeldung : anmeldung.empty() || anmeldung == name ? name : name + " (" + anmeldung + ")";
  s.rechner = felder[2];
  s.seit = felder[3];
  return s;
}

fremdsperre officesperrelesen(const std::string& sperrdatei, const std::string& inhalt) {
  fremdsperre s;
  s.programm = "Microsoft Excel";
  s.sperrdatei = sperrdatei;
  const std::span<const uint8_t> b(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
  if (b.size() >= 56) {
    const std::size_t n = lesen16(b, 54);
    if (n > 0 && n <= 255 && 56 + 2 * n <= b.size()) {
      std::string name;
      for (std::size_t i = 0; i < n; ++i) {
        const uint16_t c = lesen16(b, 56 + 2 * i);
        if (c >= 0xD800 && c < 0xE000) break; // outside the plane a name needs
        utf8anhaengen(name, c);
      }
      s.inhaber = bereinigt(name);
    }
  }
  if (s.inhaber.empty() && !b.empty() && b[0] > 0 && std::size_t{b[0]} + 1 <= b.size())
    s.inhaber = bereinigt(alsutf8(inhalt.substr(1, b[0])));
  return s;
}

namespace {

std::string libreofficesperrname(const std::string& name) {
  std::string sperrname = ".~lock."; // step by step: GCC 12 warns wrongly on "..." + string
  sperrname += name;
  sperrname += '#';
  return sperrname;
}

std::string officesperrname(const std::string& name) {
  std::string sperrname = "~$";
  sperrname += name;
  return sperrname;
}

// The office lock file of the document named name in ordner, if there is one.
void sperrepruefen(const std::filesystem::path& ordner, const std::string& name) {
  struct stat st {};
  const std::string libreoffice = (ordner / libreofficesperrname(name)).string();
  if (::lstat(libreoffice.c_str(), &st) == 0)
    mappenfehler(beschreibung(libreofficesperrelesen(libreoffice, anfanglesen(libreoffice))));
  const std::string office = (ordner / officesperrname(name)).string();
  if (::lstat(office.c_str(), &st) == 0) mappenfehler(beschreibung(officesperrelesen(office, anfanglesen(office))));
}

// The document an office lock file's name stands for, or "".
std::string gesperrtesdokument(const std::string& sperrname) {
  if (sperrname.size() > 8 && sperrname.starts_with(".~lock.") && sperrname.ends_with('#'))
    return sperrname.substr(7, sperrname.size() - 8);
  if (sperrname.size() > 2 && sperrname.starts_with("~$")) return sperrname.substr(2);
  return {};
}

} // namespace

void fremdsperrepruefen(const std::string& pfad) {
  const std::filesystem::path p(pfad);
  const std::filesystem::path ordner = p.parent_path();
  const std::string name = p.filename().string();
  sperrepruefen(ordner, name);
  // The same file may be open under another name beside it: a link to it or
  // a hard link, whose lock file carries that name.
  struct stat selbst {};
  if (::stat(pfad.c_str(), &selbst) != 0) return;
  std::vector<std::string> andere;
  if (DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string dokument = gesperrtesdokument(e->d_name);
      if (!dokument.empty() && dokument != name) andere.push_back(dokument);
    }
    ::closedir(d);
  }
  for (const std::string& dokument : andere) {
    struct stat st {};
    if (::stat((ordner / dokument).c_str(), &st) == 0 && st.st_dev == selbst.st_dev && st.st_ino == selbst.st_ino)
      sperrepruefen(ordner, dokument);
  }
}

} // namespace vellmark
