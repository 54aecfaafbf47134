#include "testmappe.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace vellmark::test {

testordner::testordner() {
  std::random_device zufall;
  pfad_ = std::filesystem::temp_directory_path() / ("vellmark_export_" + std::to_string(zufall()) + std::to_string(zufall()));
  std::filesystem::create_directories(pfad_);
}

testordner::~testordner() {
  std::error_code fehler;
  std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, fehler);
  std::filesystem::remove_all(pfad_, fehler);
}

std::string testordner::vorlage(const std::string& name) const {
  const std::filesystem::path quelle = name.find('/') == std::string::npos ? std::filesystem::path(VORLAGEN) / name : std::filesystem::path(name);
  const std::filesystem::path ziel = pfad_ / quelle.filename();
  std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing);
  return ziel.string();
}

std::size_t testordner::dateien() const {
  // The workbook's lock file stays on purpose and is not counted.
  std::size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(pfad_)) {
    const std::string name = e.path().filename().string();
    n += name.size() > 8 && name[0] == '.' && name.ends_with(".sperre") ? 0 : 1;
  }
  return n;
}

zellkarte freexllesen(const std::string& pfad) {
  zellkarte karte;
  const void* mappe = nullptr;
  const int ergebnis = freexl_open(pfad.c_str(), &mappe);
  EXPECT_EQ(ergebnis, FREEXL_OK) << "FreeXL kann " << pfad << " nicht öffnen";
  if (ergebnis != FREEXL_OK) {
    freexl_close(mappe);
    return karte;
  }
  unsigned int blaetter = 0;
  EXPECT_EQ(freexl_get_info(mappe, FREEXL_BIFF_SHEET_COUNT, &blaetter), FREEXL_OK);
  for (unsigned short b = 0; b < blaetter; ++b) {
    const char* name = nullptr;
    EXPECT_EQ(freexl_get_worksheet_name(mappe, b, &name), FREEXL_OK);
    EXPECT_EQ(freexl_select_active_worksheet(mappe, b), FREEXL_OK);
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    EXPECT_EQ(freexl_worksheet_dimensions(mappe, &zeilen, &spalten), FREEXL_OK);
    for (unsigned int z = 0; z < zeilen; ++z)
      for (unsigned short s = 0; s < spalten; ++s) {
        FreeXL_CellValue wert;
        EXPECT_EQ(freexl_get_cell_value(mappe, z, s, &wert), FREEXL_OK);
        std::string text;
        switch (wert.type) {
        case FREEXL_CELL_NULL: continue;
        case FREEXL_CELL_INT: text = "z:" + std::to_string(wert.value.int_value); break;
        case FREEXL_CELL_DOUBLE: {
          // Whole numbers print as whole numbers, whichever record holds them.
          const double d = wert.value.double_value;
          text = d == static_cast<double>(static_cast<int64_t>(d)) ? "z:" + std::to_string(static_cast<int64_t>(d))
                                                                 : "z:" + std::to_string(d);
          break;
        }
        default: text = "t:" + std::string(wert.value.text_value ? wert.value.text_value : ""); break;
        }
        karte[{name, static_cast<int32_t>(z + 1), s + 1}] = text;
      }
  }
  freexl_close(mappe);
  return karte;
}

bytefolge dateiinhalt(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return bytefolge(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void dateischreiben(const std::string& pfad, const bytefolge& inhalt) {
  std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
}

} // namespace vellmark::test
