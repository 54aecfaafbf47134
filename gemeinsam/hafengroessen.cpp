#include "hafengroessen.h"

namespace vellmark {

std::vector<ressource> ressourcenvon(int32_t stationen, int32_t schlepper) {
  std::vector<ressource> r;
  for (int32_t s = 1; s <= schlepper; ++s) r.push_back({ressourcenart::schlepper, s});
  for (int32_t n = 1; n <= stationen; ++n) r.push_back({ressourcenart::station, n});
  return r;
}

std::string ressourcenname(ressource r) {
  switch (r.art) {
  case ressourcenart::schlepper: return "Schlepper " + std::to_string(r.nr);
  case ressourcenart::station: return "Station " + std::to_string(r.nr);
  }
  return {};
}

std::string anteilname(ressource r) {
  switch (r.art) {
  case ressourcenart::schlepper: return r.nr == 1 ? "Schlepper schleppt" : ressourcenname(r) + " schleppt";
  case ressourcenart::station: return ressourcenname(r) + " belegt";
  }
  return {};
}

} // namespace vellmark
