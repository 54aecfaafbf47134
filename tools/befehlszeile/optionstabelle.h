#pragma once
// Every option of vellmark-lauf in one table: the parser, the help, the
// usage lines and the check of the manual page and README all read it.
#include <span>
#include <string>
#include <string_view>

namespace vellmark {

struct laufoptionen;

// Where an option holds: in a single run and in the comparison, only in
// one of them, or the request for help.
enum class optionsgruppe { beide, einzellauf, vergleich, hilfe };

// What follows the option: nothing, a value (taken whatever it looks like),
// or a file name (refused when empty or when it looks like an option).
enum class optionswert { keiner, wert, dateiname };

struct laufoption {
  std::string_view name = {}; // "--seed"
  std::string_view kurz = {}; // "-h", else empty
  optionswert art = optionswert::keiner;
  std::string_view wertform = {}; // "N" as the help shows it; empty without a value
  std::string_view hilfe = {};    // German; each '\n' continues on an indented line
  optionsgruppe gruppe = optionsgruppe::beide;
  bool pflicht = false; // the line is refused without it
  // Stores the value (empty for an option without one) into the options.
  void (*lesen)(laufoptionen& o, const std::string& wert) = nullptr;
  // The value as a mode's usage line names it, where that differs from
  // wertform: a single run takes one shift begin, the comparison's seed is
  // the S of its seeds S + i - 1.
  std::string_view einzellaufform = {};
  std::string_view vergleichsform = {};

  // "--seed N", "-h, --help": the option as the help and manual page head it.
  std::string kopf() const;
};

std::span<const laufoption> laufoptionstabelle();

// The option named so (long or short), or null.
const laufoption* laufoptionsuchen(std::string_view name);

} // namespace vellmark
