#include "zielgroesse.h"

#include <array>
#include <iterator>

namespace vellmark {

namespace {

// Waiting and lying times and queue lengths: less is better.
constexpr kennzahl ziele[] = {kennzahl::mwz,   kennzahl::maxwz, kennzahl::mws,
                              kennzahl::maxws, kennzahl::mlz,   kennzahl::maxlz};
constexpr std::size_t typen = 4; // all, then types 1..3

constexpr std::array<zielgroesse, std::size(ziele)* typen> tafelzielliste = [] {
  std::array<zielgroesse, std::size(ziele) * typen> liste{};
  std::size_t i = 0;
  for (kennzahl art : ziele) {
    for (std::size_t typ = 0; typ < typen; ++typ) liste[i++] = zielgroesse{art, static_cast<int32_t>(typ)};
  }
  return liste;
}();

} // namespace

const char* const zielgroessenliste =
    "mwz, maxwz, mws, maxws, mlz, maxlz, jeweils mit all, typ1, typ2 oder typ3 (etwa mwzall, mwztyp3, maxwzall), "
    "und die Quantile q50wzall bis q95lztyp3";

std::string zielgroesse::name() const {
  if (quantil >= 0) return quantilnamen()[static_cast<std::size_t>(quantil)];
  return tafelwertname(art, typ);
}

std::string zielgroesse::titel() const {
  if (quantil >= 0) return quantiltitel(static_cast<std::size_t>(quantil));
  return std::string(messgroessevon(art).titel) + (typ == 0 ? ", alle Tankertypen" : ", Typ " + std::to_string(typ));
}

std::span<const zielgroesse> tafelziele() { return tafelzielliste; }

std::optional<zielgroesse> zielgroesselesen(const std::string& name) {
  for (std::size_t i = 0; i < quantilzahl; ++i) {
    if (quantilnamen()[i] == name) return zielgroesse{kennzahl::mwz, 0, static_cast<int32_t>(i)};
  }
  for (const zielgroesse& z : tafelziele()) {
    if (z.name() == name) return z;
  }
  return std::nullopt;
}

} // namespace vellmark
