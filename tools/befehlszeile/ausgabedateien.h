#pragma once
// The files a comparison can write, in one table that the runner's checks,
// the experiment window's --sofort files and its lists of them all read.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vellmark {

struct ausgabedateien {
  std::optional<std::string> csvdatei;
  std::optional<std::string> zusammenfassungsdatei;
  std::optional<std::string> reihendatei; // --reihen: every run's daily series
  bool csvdeutsch = false;                // --csv-deutsch: ";" and decimal commas in both CSV files
  std::optional<std::string> tabellendatei;
  std::optional<std::string> grafikdatei;
  std::optional<std::string> berichtdatei;

  // True when any file is named.
  bool genannt() const;
  bool operator==(const ausgabedateien&) const = default;
};

// One file: the option that names it and where it is kept.
struct ausgabeart {
  std::string_view option; // "--csv"
  std::optional<std::string> ausgabedateien::*pfad;
};

// In the order the runner checks them and the window lists them.
std::span<const ausgabeart> ausgabearten();

} // namespace vellmark
