#include "einbindung.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace vellmark::test {

einbindung::einbindung(const std::string& quelle, const std::string& ziel) : ziel_(ziel) {
  if (::mount(quelle.c_str(), ziel.c_str(), nullptr, MS_BIND, nullptr) != 0)
    grund_ = "mount --bind " + quelle + " " + ziel + " geht hier nicht (" + std::strerror(errno) + ")";
}

einbindung::~einbindung() {
  if (da()) ::umount2(ziel_.c_str(), MNT_DETACH);
}

} // namespace vellmark::test
