/*
 * Names a configuration by its strategy index and crew morale; for example, strategy 1 with a lazy
 * crew gives "P123_faul".
 */
#include "konfiguration.h"

#include <array>

namespace vellmark {

std::string konfigurationsname(const konfiguration& k) {
  static const std::array<const char*, 3> strategien = {"FIFO", "P123", "P321"};
  return std::string(strategien.at(static_cast<std::size_t>(k.strategie))) + (k.fleissig ? "_fleissig" : "_faul");
}

} // namespace vellmark
