/*
 * Copies a file's mode, POSIX ACL and extended attributes onto a new file that is already open.
 * Every step runs through uebertragen, in this order: the mode, then each attribute, then removal
 * of an ACL inherited from the folder, then a final check of the mode. rechteuebernehmen passes
 * any failure on to the caller. rechteuebernehmenwennmoeglich swallows the failure and leaves the
 * copy readable only by its owner.
 */
#include "dateirechte.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

#include "fehler.h"
#include "speichervermerk.h"
#include "systemdatei.h"

namespace vellmark {

namespace {

// The access ACL is stored as this extended attribute, so it is copied along with the others and
// only needs separate handling when the source has none.
constexpr const char* zugriffsliste = "system.posix_acl_access";

// Names and values are read in two calls; a change in between (ERANGE)
// makes the read start again.
template <typename F>
std::string holen(F&& lesen, const std::string& was) {
  // The first call asks for the size and the second reads the data. If the data grew in between,
  // the read fails with ERANGE and the loop asks again. Any other failure throws was together with
  // the system's reason.
  while (true) {
    const ssize_t groesse = lesen(nullptr, 0);
    if (groesse < 0) throw fehler(was + " (" + systemgrund(errno) + ")");
    std::string puffer(static_cast<std::size_t>(groesse), '\0');
    const ssize_t n = lesen(puffer.data(), puffer.size());
    if (n >= 0) {
      puffer.resize(static_cast<std::size_t>(n));
      return puffer;
    }
    if (errno != ERANGE) throw fehler(was + " (" + systemgrund(errno) + ")");
  }
}

bool nichtunterstuetzt(int nummer) { return nummer == ENOTSUP || nummer == ENOSYS; }

std::vector<std::string> attributnamen(const std::string& pfad) {
  // This probe gives an empty list only when the file system has no extended attributes. Any other
  // error falls through to holen, which throws.
  if (::listxattr(pfad.c_str(), nullptr, 0) < 0 && nichtunterstuetzt(errno)) return {}; // a file system without them
  const std::string liste = holen([&](char* p, std::size_t n) { return ::listxattr(pfad.c_str(), p, n); },
                                  "ihre erweiterten Attribute können nicht gelesen werden");
  std::vector<std::string> namen;
  // The list holds names, each ended by a NUL. For example, "user.a\0user.b\0" gives {"user.a",
  // "user.b"}.
  for (std::size_t i = 0; i < liste.size();) {
    const std::size_t ende = liste.find('\0', i);
    namen.push_back(liste.substr(i, ende - i));
    i = ende == std::string::npos ? liste.size() : ende + 1;
  }
  return namen;
}

std::string beschreibung(const std::string& name) {
  if (name == zugriffsliste) return "ihre Zugriffsrechteliste (ACL)";
  return "ihr erweitertes Attribut '" + name + "'";
}

void uebertragen(const std::string& quelle, int neu, mode_t modus) {
  // The mode is set before the attributes are copied, so that the final check below compares
  // against modus.
  if (::fchmod(neu, modus) != 0)
    throw fehler("die neue Fassung kann nicht angelegt werden (" + systemgrund(errno) + ")");
  bool mitliste = false;
  for (const std::string& name : attributnamen(quelle)) {
    // Security labels come from the system; our own note of running saves
    // belongs to the file it is on, not to its copies.
    if (name.starts_with("security.") || name == speichervermerkname) continue;
    // Records whether the source has its own ACL, because that decides whether an inherited one is
    // removed below.
    mitliste = mitliste || name == zugriffsliste;
    const std::string wert =
        holen([&](char* p, std::size_t n) { return ::getxattr(quelle.c_str(), name.c_str(), p, n); },
              beschreibung(name) + " kann nicht gelesen werden");
    if (::fsetxattr(neu, name.c_str(), wert.data(), wert.size(), 0) != 0)
      throw fehler(beschreibung(name) + " lässt sich nicht auf die neue Fassung übertragen (" + systemgrund(errno) +
                   "); es wurde nichts geschrieben");
  }
  if (!mitliste) {
    // The mode is set once more after the inherited ACL is removed, so that the file ends up with
    // exactly modus. ENODATA means the new file had no ACL to remove.
    if (::fremovexattr(neu, zugriffsliste) == 0) {
      if (::fchmod(neu, modus) != 0)
        throw fehler("die neue Fassung kann nicht angelegt werden (" + systemgrund(errno) + ")");
    } else if (errno != ENODATA && !nichtunterstuetzt(errno)) {
      throw fehler("die Zugriffsrechteliste (ACL), die die neue Fassung von ihrem Ordner erhielt, lässt sich nicht "
                   "entfernen (" +
                   systemgrund(errno) + "); es wurde nichts geschrieben");
    }
  }
  struct stat st {};
  // Set-id bits the system does not let this user set are no right widened.
  if (::fstat(neu, &st) != 0 || (st.st_mode & 0777) != (modus & 0777))
    throw fehler("die neue Fassung bekommt nicht dieselben Rechte wie die alte; es wurde nichts geschrieben");
}

} // namespace

void rechteuebernehmen(const std::string& quelle, int neu, mode_t modus) { uebertragen(quelle, neu, modus); }

void rechteuebernehmenwennmoeglich(const std::string& quelle, int neu, mode_t modus) {
  try {
    uebertragen(quelle, neu, modus);
  } catch (const fehler&) {
    ::fchmod(neu, modus & 0600);
  }
}

} // namespace vellmark
