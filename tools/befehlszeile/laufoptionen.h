#pragma once
// Command line of vellmark-lauf.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "laufeinstellungen.h"
#include "uhr.h"
#include "zielgroesse.h"

namespace vellmark {

// --einschwingen: a fixed number of days, or the day MSER-5 picks.
struct einschwingvorgabe {
  bool automatisch = false;
  int32_t tage = 0;
  bool operator==(const einschwingvorgabe&) const = default;
};

struct laufoptionen {
  zeitpunkt stopp;
  std::optional<uint32_t> startwert;
  // --strategie, --faul and the first (for a single run the only) shift begin.
  laufeinstellungen einstellungen;
  // Every shift begin given, in minutes since 00:00, in the order given
  // (a range ascending); never empty.
  std::vector<int32_t> schichtbeginne{6 * 60};
  // Every traffic level given (--verkehr), percent of the usual arrival
  // rate, in the order given; never empty.
  std::vector<int32_t> verkehrsstufen{100};
  bool protokoll = false;
  bool quantile = false; // --quantile: a single run prints the 24 quantiles too
  std::optional<einschwingvorgabe> einschwingen;
  bool hilfe = false; // --help or -h: print the usage, nothing else

  // Comparison mode: --laeufe N fixed replications, or --genauigkeit and
  // --bester adding them in rounds (either one starts the mode on its own).
  std::optional<int32_t> laeufe;
  std::optional<double> genauigkeit; // percent of the mean, > 0
  std::optional<double> bester;      // indifference zone in minutes, > 0
  int32_t hoechstens = 1000;         // cap per point for the two above
  zielgroesse ziel;                  // what the two above look at (--ziel)
  bool alle = false;
  std::optional<std::string> csvdatei;
  std::optional<std::string> zusammenfassungsdatei;
  std::optional<std::string> reihendatei; // --reihen: every run's daily series
  bool csvdeutsch = false;                // --csv-deutsch: ";" and decimal commas in both CSV files
  std::optional<std::string> tabellendatei;
  int32_t ersterlauf = 1; // --erster-lauf: the run number (row - 2) of the first row written
  std::optional<std::string> grafikdatei;
  std::optional<std::string> berichtdatei;
  int32_t threads = 0; // 0: one per core

  bool vergleich() const { return laeufe || genauigkeit || bester; }
  bool operator==(const laufoptionen&) const = default;
};

// Throws fehler with a German message on any bad option.
laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente);

// True when an option of the comparison mode is among the arguments, so
// that a refusal shows that mode's usage text (aufruftext).
bool vergleichsoptionenda(const std::vector<std::string>& argumente);

} // namespace vellmark
