/*
 * Tells files apart by device and inode rather than by name, and finds out whether a regular file
 * is bound onto another name by a mount. For a name that cannot be looked at, its folder's device
 * and inode stand in, with the name kept beside them. The mount check reads /proc/self/mountinfo
 * and compares each bound mount point with the file.
 */
#include "dateiidentitaet.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace vellmark {

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes as \ooo.
std::string entschluesselt(const std::string& feld) {
  std::string aus;
  for (std::size_t i = 0; i < feld.size(); ++i) {
    // A backslash is decoded only when three octal digits follow it and at least one more
    // character comes after them; any other backslash is kept as it is. For example, "a\040b"
    // becomes "a b".
    if (feld[i] == '\\' && i + 3 < feld.size()) {
      const std::string ziffern = feld.substr(i + 1, 3);
      if (ziffern.find_first_not_of("01234567") == std::string::npos) {
        aus.push_back(static_cast<char>(std::stoi(ziffern, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    aus.push_back(feld[i]);
  }
  return aus;
}

} // namespace

std::optional<dateikennung> dateikennungvon(const std::string& pfad) {
  struct stat st {};
  // stat follows links, so a link and its target give the same identity.
  if (::stat(pfad.c_str(), &st) == 0) return dateikennung{st.st_dev, st.st_ino, {}};
  const std::filesystem::path p(pfad);
  // A bare name such as "bericht.xlsx" has no parent path, so its folder is taken as ".".
  const std::string ordner = p.has_parent_path() ? p.parent_path().string() : std::string(".");
  if (::stat(ordner.c_str(), &st) != 0) return std::nullopt;
  return dateikennung{st.st_dev, st.st_ino, p.filename().string()};
}

bool eingebunden(const std::string& pfad) {
  struct stat selbst {};
  if (::stat(pfad.c_str(), &selbst) != 0 || !S_ISREG(selbst.st_mode)) return false;
  std::ifstream mounts("/proc/self/mountinfo");
  std::string zeile;
  while (std::getline(mounts, zeile)) {
    // ID PARENT MAJOR:MINOR ROOT MOUNTPOINT ...; a whole file system has the
    // root "/", a bound file or folder the path within its file system.
    std::istringstream felder(zeile);
    std::string id, eltern, geraet, wurzel, einhaengepunkt;
    // Whole file systems (root "/") are skipped, as are lines with fewer than five fields; only
    // bound files or folders are compared.
    if (!(felder >> id >> eltern >> geraet >> wurzel >> einhaengepunkt) || wurzel == "/") continue;
    struct stat st {};
    if (::stat(entschluesselt(einhaengepunkt).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == selbst.st_dev &&
        st.st_ino == selbst.st_ino)
      return true;
  }
  return false;
}

} // namespace vellmark
