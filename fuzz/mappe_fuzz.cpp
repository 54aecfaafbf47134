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
  // One row at a time, and all of them in one call with a row ordered twice.
  const int32_t mitte = 1 + static_cast<int32_t>(strom.size() % 70);
  std::vector<zeilenauftrag> alle;
  for (int32_t zeile : {3, mitte, 65536, mitte + 1, 3}) alle.push_back({blatt, zeile, werte});
  alle.back().werte[0] = 5;
  std::vector<std::vector<zeilenauftrag>> versuche;
  for (std::size_t i = 0; i < 3; ++i) versuche.push_back({alle[i]});
  versuche.push_back(alle);
  for (const std::vector<zeilenauftrag>& zeilen : versuche) {
    bytefolge neu;
    try {
      neu = zeilensetzen(strom, zeilen);
    } catch (const fehler&) {
      continue;
    }
    if (falschezeile(neu, zeilen)) std::abort();
    // The recalculation flags change no length: the rows must still read back.
    neuberechnungverlangen(neu);
    if (falschezeile(neu, zeilen)) std::abort();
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
