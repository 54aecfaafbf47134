/*
 * Pairs each file option with a pointer to the ausgabedateien member that holds its name, so
 * callers walk one table instead of naming each member.
 */
#include "ausgabedateien.h"

#include <algorithm>

namespace vellmark {

namespace {

constexpr ausgabeart arten[] = {{"--csv", &ausgabedateien::csvdatei},
                                {"--zusammenfassung", &ausgabedateien::zusammenfassungsdatei},
                                {"--reihen", &ausgabedateien::reihendatei},
                                {"--grafik", &ausgabedateien::grafikdatei},
                                {"--bericht", &ausgabedateien::berichtdatei},
                                {"--tabelle", &ausgabedateien::tabellendatei}};

} // namespace

std::span<const ausgabeart> ausgabearten() { return arten; }

bool ausgabedateien::genannt() const {
  // csvdeutsch has no table entry, so setting it alone leaves genannt false.
  return std::any_of(std::begin(arten), std::end(arten),
                     [this](const ausgabeart& a) { return (this->*a.pfad).has_value(); });
}

} // namespace vellmark
