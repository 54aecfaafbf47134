#pragma once
// The tug's queue strategies and the crews' two morales, as one table that
// every list, option, name and workbook sheet is taken from. A new strategy
// is one row here and one case in each switch over strategieart (none has a
// default, so the compiler names the places).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fehler.h"

namespace vellmark {

enum class strategieart : int32_t {
  fifo = 0,
  prioritaet123 = 1,
  prioritaet321 = 2,
};

struct strategiebeschreibung {
  strategieart art;
  int32_t code;              // the number options and settings carry
  const char* kurzname;      // in configuration names and tables: "FIFO"
  const char* langname;      // as the settings dialog lists it
  const char* blattfleissig; // the workbook sheet of a run with hard-working crews
  const char* blattfaul;     // and with lazy crews
};

// In the order of the settings dialog's list; indexed by the code.
inline constexpr std::array<strategiebeschreibung, 3> strategien = {{
    {strategieart::fifo, 0, "FIFO", "First in First out", "FIFO_fleissig", "FIFO_faul"},
    {strategieart::prioritaet123, 1, "P123", "Priorität: 1 - 2 - 3", "P123_fleissig", "Sonstige"},
    {strategieart::prioritaet321, 2, "P321", "Priorität: 3 - 2 - 1", "P321_fleissig", "Sonstige"},
}};

constexpr bool strategietabellegeordnet() {
  for (std::size_t i = 0; i < strategien.size(); ++i) {
    if (strategien[i].code != static_cast<int32_t>(i) || static_cast<std::size_t>(strategien[i].art) != i) {
      return false;
    }
  }
  return true;
}
static_assert(strategietabellegeordnet(), "the table's row i is the strategy with code i");

constexpr const strategiebeschreibung& strategievon(strategieart s) { return strategien[static_cast<std::size_t>(s)]; }
constexpr int32_t strategiecode(strategieart s) { return strategievon(s).code; }

// The strategy with that code, or none.
constexpr std::optional<strategieart> strategieauscode(int32_t code) {
  for (const strategiebeschreibung& b : strategien) {
    if (b.code == code) return b.art;
  }
  return std::nullopt;
}

// "0 (FIFO), 1 (P123) oder 2 (P321)": the codes a field accepts.
std::string strategiecodeliste();

// The strategy with that code; any other throws fehler "<feldname> muss
// 0 (FIFO), 1 (P123) oder 2 (P321) sein (eingegeben: <code>)".
strategieart strategiepruefen(int32_t code, std::string_view feldname);

// The crews' morale as names show it.
constexpr const char* moralname(bool fleissig) { return fleissig ? "fleissig" : "faul"; }

// A strategy with a morale: what a comparison runs and the workbook's
// sheets are made for.
struct konfiguration {
  strategieart strategie = strategieart::fifo;
  bool fleissig = true;
  bool operator==(const konfiguration&) const = default;
};

// All of them, numbered: the strategies in the table's order with
// hard-working crews, then the same with lazy ones (as the workbook's
// sheets and the experiment window's grid pair them). The one place that
// order is written.
inline constexpr std::size_t konfigurationszahl = 2 * strategien.size();
constexpr konfiguration konfigurationnr(std::size_t i) {
  return {strategien[i % strategien.size()].art, i < strategien.size()};
}

// "FIFO_fleissig", "P123_faul": short name and morale, as the workbook's
// sheets name them (the lazy priority ones share "Sonstige" there).
std::string konfigurationsname(const konfiguration& k);

// The workbook sheet for a run of that strategy and morale.
constexpr const char* blattfuer(strategieart s, bool fleissig) {
  const strategiebeschreibung& b = strategievon(s);
  return fleissig ? b.blattfleissig : b.blattfaul;
}

} // namespace vellmark
