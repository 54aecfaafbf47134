#include "konfiguration.h"

#include <array>

#include "arbeitsmappe.h"

namespace vellmark {

std::string konfigurationsname(const konfiguration& k) {
  static const std::array<const char*, 3> strategien = {"FIFO", "P123", "P321"};
  return std::string(strategien.at(static_cast<std::size_t>(k.strategie))) + (k.fleissig ? "_fleissig" : "_faul");
}

std::vector<konfiguration> konfigurationenwaehlen(const laufoptionen& o) {
  if (!o.alle) return {konfiguration{o.einstellungen.strategie, o.einstellungen.fleissig}};
  std::vector<konfiguration> alle;
  for (bool fleissig : {true, false}) {
    for (int32_t s = 0; s <= 2; ++s) alle.push_back({s, fleissig});
  }
  return alle;
}

int32_t tabellenlaufnummer(const std::vector<konfiguration>& konfigurationen, std::size_t k, int32_t laeufe,
                           int32_t i) {
  int32_t vorgaenger = 0;
  for (std::size_t j = 0; j < k; ++j) {
    if (blattfuereinstellung(konfigurationen[j].strategie, konfigurationen[j].fleissig) ==
        blattfuereinstellung(konfigurationen[k].strategie, konfigurationen[k].fleissig)) {
      ++vorgaenger;
    }
  }
  return vorgaenger * laeufe + i;
}

} // namespace vellmark
