// libFuzzer target for what reads outside bytes: the compound file reader and
// writer, and the row patch on a workbook stream. Besides crashes it aborts
// when a file written from what was read reads back differently, or when a
// row the patch accepted does not read back.
#include <cstdlib>

#include "blattaufbau.h"
#include "blattzeile.h"
#include "fehler.h"
#include "neuberechnung.h"
#include "verbunddatei.h"

namespace {

using namespace vellmark;

void zeilenversuchen(std::span<const uint8_t> strom) {
  std::string blatt;
  try {
    const mappenglobals g = globalslesen(strom);
    if (g.blaetter.empty()) return;
    blatt = g.blaetter[strom.size() % g.blaetter.size()].name;
  } catch (const fehler&) {
    return;
  }
  const std::array<int32_t, 13> werte = {1, -2, 3, 2147483647, -2147483647 - 1, 6, 7, 8, 9, 10, 11, 12, 13};
  for (int32_t zeile : {3, 1 + static_cast<int32_t>(strom.size() % 70), 65536}) {
    bytefolge neu;
    try {
      neu = zeilesetzen(strom, blatt, zeile, werte);
    } catch (const fehler&) {
      continue;
    }
    if (!zeilestimmt(neu, blatt, zeile, werte)) std::abort();
    // The recalculation flags change no length: the row must still read back.
    neuberechnungverlangen(neu);
    if (!zeilestimmt(neu, blatt, zeile, werte)) std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::span<const uint8_t> eingabe(daten, groesse);
  verbunddatei d;
  try {
    d = verbunddateilesen(eingabe);
  } catch (const fehler&) {
    // Not a compound file: the bytes are tried as a workbook stream.
    zeilenversuchen(eingabe);
    return 0;
  }
  const bytefolge neu = verbunddateischreiben(d);
  verbunddatei zurueck;
  try {
    zurueck = verbunddateilesen(neu);
  } catch (const fehler&) {
    std::abort();
  }
  if (zurueck.eintraege.size() < d.eintraege.size()) std::abort();
  for (std::size_t i = 0; i < d.eintraege.size(); ++i)
    if (zurueck.eintraege[i].inhalt != d.eintraege[i].inhalt) std::abort();
  const int32_t workbook = wurzeleintrag(d, u"Workbook");
  if (workbook >= 0) zeilenversuchen(d.eintraege[static_cast<std::size_t>(workbook)].inhalt);
  return 0;
}
