#pragma once
// Command line of vellmark-lauf.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ausgabedateien.h"
#include "laufeinstellungen.h"
#include "versuchsvorgabe.h"

namespace vellmark {

// The experiment's parameters (stop, counts, goal, warm-up) are the base,
// so the description an experiment runs from takes them whole.
struct laufoptionen : versuchsparameter {
  std::optional<uint32_t> startwert;
  // --strategie, --faul and the first (for a single run the only) shift begin.
  laufeinstellungen einstellungen;
  // Every shift begin given, in minutes since 00:00, in the order given
  // (a range ascending); never empty.
  std::vector<int32_t> schichtbeginne{6 * 60};
  // Every traffic level given (--verkehr), percent of the usual arrival
  // rate, in the order given; never empty.
  std::vector<int32_t> verkehrsstufen{100};
  // Every number of loading stations (--stationen) and of tugs
  // (--schlepper) given, in the order given; never empty. A single run
  // takes the first, as einstellungen holds it.
  std::vector<int32_t> stationen{stationengrenze.ueblich};
  std::vector<int32_t> schlepper{schleppergrenze.ueblich};
  bool protokoll = false;
  bool quantile = false; // --quantile: a single run prints the 24 quantiles too
  bool hilfe = false;    // --help or -h: print the usage, nothing else

  // Comparison mode (started by --laeufe, --genauigkeit or --bester): all
  // six configurations, the files to write, the threads to run on.
  bool alle = false;
  ausgabedateien dateien;
  int32_t threads = 0; // 0: one per core

  bool vergleich() const { return laeufe || genauigkeit || bester; }
  bool operator==(const laufoptionen&) const = default;
};

// An argument as the parser splits it: a long option may carry its value
// as --name=value.
struct optionsteile {
  std::string name;
  std::optional<std::string> wert;
};
optionsteile optionzerlegen(const std::string& argument);

// True when the option (its long name) is among the arguments, alone or
// with its value attached.
bool optiongegeben(const std::vector<std::string>& argumente, std::string_view name);

// Throws fehler with a German message on any bad option.
laufoptionen laufoptionenlesen(const std::vector<std::string>& argumente);

// True when an option of the comparison mode is among the arguments, so
// that a refusal shows that mode's usage text (aufruftext).
bool vergleichsoptionenda(const std::vector<std::string>& argumente);

} // namespace vellmark
