#pragma once
// The main window's scenario: what a teacher sets before a run (the
// settings dialog's values, the seed, the automatic stop), as a file and as
// the harbour page's link.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "laufeinstellungen.h"
#include "zeittexte.h"

namespace vellmark {

inline constexpr std::string_view hafenszenarioart = "Hafen";

struct hafenszenario {
  laufeinstellungen einstellungen;
  std::optional<uint32_t> startwert; // none: from the clock
  std::optional<zeitpunkt> autostopp;
  bool operator==(const hafenszenario&) const = default;
};

std::string hafenszenariotext(const hafenszenario& s);

// The file's values over bisher; a refused file throws fehler "Zeile N:
// ..." and changes nothing. Keys the file leaves out keep bisher's value.
hafenszenario hafenszenariolesen(std::string_view inhalt, const hafenszenario& bisher);

// The same as a link's query ("?schichtbeginn=07:00&strategie=P123"); the
// keys are the file's.
hafenszenario hafenszenarioauslink(std::string_view abfrage, const hafenszenario& bisher);
std::string hafenszenariolink(const hafenszenario& s);

} // namespace vellmark
