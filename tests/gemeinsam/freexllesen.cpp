#include "freexllesen.h"

#include <freexl.h>

#include <memory>
#include <stdexcept>

namespace vellmark::test {

namespace {

void pruefen(int ergebnis, const std::string& pfad, const char* was) {
  if (ergebnis != FREEXL_OK) throw std::runtime_error("FreeXL kann " + pfad + " nicht lesen (" + was + ")");
}

std::string wertetext(const FreeXL_CellValue& wert) {
  switch (wert.type) {
  case FREEXL_CELL_INT: return "z:" + std::to_string(wert.value.int_value);
  case FREEXL_CELL_DOUBLE: {
    const double d = wert.value.double_value;
    return d == static_cast<double>(static_cast<int64_t>(d)) ? "z:" + std::to_string(static_cast<int64_t>(d))
                                                             : "z:" + std::to_string(d);
  }
  default: return "t:" + std::string(wert.value.text_value ? wert.value.text_value : "");
  }
}

} // namespace

zellkarte freexllesen(const std::string& pfad) {
  const void* roh = nullptr;
  const int offen = freexl_open(pfad.c_str(), &roh);
  const auto schliessen = [](const void* m) { freexl_close(m); };
  const std::unique_ptr<const void, decltype(schliessen)> mappe(roh, schliessen);
  pruefen(offen, pfad, "öffnen");
  zellkarte karte;
  unsigned int blaetter = 0;
  pruefen(freexl_get_info(roh, FREEXL_BIFF_SHEET_COUNT, &blaetter), pfad, "Blattzahl");
  for (unsigned short b = 0; b < blaetter; ++b) {
    const char* name = nullptr;
    pruefen(freexl_get_worksheet_name(roh, b, &name), pfad, "Blattname");
    pruefen(freexl_select_active_worksheet(roh, b), pfad, "Blatt");
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    pruefen(freexl_worksheet_dimensions(roh, &zeilen, &spalten), pfad, "Blattgröße");
    for (unsigned int z = 0; z < zeilen; ++z)
      for (unsigned short s = 0; s < spalten; ++s) {
        FreeXL_CellValue wert;
        pruefen(freexl_get_cell_value(roh, z, s, &wert), pfad, "Zelle");
        if (wert.type == FREEXL_CELL_NULL) continue;
        karte[{name, static_cast<int32_t>(z + 1), s + 1}] = wertetext(wert);
      }
  }
  return karte;
}

} // namespace vellmark::test
