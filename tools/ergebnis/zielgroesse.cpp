/*
 * Builds the fixed table of goal measures: six waiting, lying and queue measures, each for all
 * tanker types and for types 1 to 3, 24 entries in measure-major order. Names and titles come from
 * that table, and a quantile index, when set, takes the place of measure and type. A name is read
 * back by searching the quantile names first and then the table. The list of allowed names for
 * messages is derived from the same table.
 */
#include "zielgroesse.h"

#include <array>
#include <iterator>

namespace vellmark {

namespace {

// Waiting and lying times and queue lengths: less is better.
constexpr kennzahl ziele[] = {kennzahl::mwz,   kennzahl::maxwz, kennzahl::mws,
                              kennzahl::maxws, kennzahl::mlz,   kennzahl::maxlz};
// Type 0 stands for all types, so each measure has four entries.
constexpr std::size_t typen = 4; // all, then types 1..3

// Filled at compile time, with type running fastest: entry k is measure k/4 with type k%4, so
// entry 5 is maxwz for type 1.
constexpr std::array<zielgroesse, std::size(ziele)* typen> tafelzielliste = [] {
  std::array<zielgroesse, std::size(ziele) * typen> liste{};
  std::size_t i = 0;
  for (kennzahl art : ziele) {
    for (std::size_t typ = 0; typ < typen; ++typ) liste[i++] = zielgroesse{art, static_cast<int32_t>(typ)};
  }
  return liste;
}();

} // namespace

std::string zielgroessenliste() {
  // From the goals themselves: the measures, the type suffixes, examples.
  std::string text;
  for (kennzahl art : ziele) text += std::string(messgroessevon(art).schluessel) + ", ";
  text += "jeweils mit ";
  // The first four entries all belong to the first measure, so cutting its key's length from their
  // names leaves only the type suffixes.
  const std::size_t schluessel = std::string(messgroessevon(ziele[0]).schluessel).size();
  for (std::size_t typ = 0; typ < typen; ++typ) {
    // No separator before the first suffix, " oder " before the last and ", " between the others.
    text += typ == 0 ? "" : typ + 1 == typen ? " oder " : ", ";
    text += tafelziele()[typ].name().substr(schluessel);
  }
  // Indexes 0, 3 and 4 give the first measure for all types, the first measure for type 3 and the
  // second measure for all types.
  return text + " (etwa " + tafelziele()[0].name() + ", " + tafelziele()[typen - 1].name() + ", " +
         tafelziele()[typen].name() + "), und die Quantile " + quantilnamen().front() + " bis " + quantilnamen().back();
}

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
    // For a quantile only the index counts; art and typ keep their defaults.
    if (quantilnamen()[i] == name) return zielgroesse{kennzahl::mwz, 0, static_cast<int32_t>(i)};
  }
  for (const zielgroesse& z : tafelziele()) {
    if (z.name() == name) return z;
  }
  return std::nullopt;
}

} // namespace vellmark
