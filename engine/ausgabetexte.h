#pragma once
// Texts the views show, made without any window: event list lines, the
// duration format, the panel's 32 values with their keys, and the numbers
// of a workbook row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ereignisliste.h"
#include "messgroessen.h"
#include "statistik.h"
#include "zeittexte.h"

namespace vellmark {

// "Tag <tag> <stunde>:<minute> " followed by the kind's text; the hour and
// minute as two-digit texts. Made only when a view shows the event.
std::string ereignistext(const ereignislistenelement& e);

struct statistikblock {
  kennzahl art;
  const char* schluessel; // its name in the output: arrived, fertig, mwz, ...
  const char* titel;      // the panel's caption, e.g. "Mittlere Wartezeit (See)"
  bool dauer;             // shown as h:mm
  jetyp statistik::*wert;
};
// Indexed by kennzahl.
extern const std::array<statistikblock, 8> statistikbloecke;
inline const statistikblock& statistikblockvon(kennzahl k) { return statistikbloecke[static_cast<std::size_t>(k)]; }

// One shown value: key + "all" or key + "typ" + n, and its value in minutes.
struct statistikwert {
  std::string name;
  int32_t wert;
  bool dauer;
};
// The 32 values in the order arrived, fertig, mwz, maxwz, mws, maxws, mlz,
// maxlz, each all, typ1, typ2, typ3.
std::array<statistikwert, 32> statistikwerte(const statistik& s);

// The same values alone, in the same order (tafelstelle), for a run's result
// and a workbook row.
tafelwerte statistikzahlen(const statistik& s);

} // namespace vellmark
