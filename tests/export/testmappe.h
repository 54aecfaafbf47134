#pragma once
// Helpers of the workbook writer's tests: template copies in a fresh folder,
// all cells of a file as FreeXL reads them, and file contents.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bytefolge.h"

namespace vellmark::test {

// A fresh, empty folder below the system's temporary folder, removed again
// when the object goes.
class testordner {
public:
  testordner();
  testordner(const testordner&) = delete;
  testordner& operator=(const testordner&) = delete;
  ~testordner();
  const std::filesystem::path& pfad() const { return pfad_; }
  // A copy of a template (name in tests/export/vorlagen, or a full path).
  std::string vorlage(const std::string& name) const;
  // How many files lie in the folder: a temporary file left behind counts,
  // a workbook's lock file does not.
  std::size_t dateien() const;

private:
  std::filesystem::path pfad_;
};

// Sheet, row (from 1), column (from 1) -> value as text ("z:" number, "t:" text).
using zellkarte = std::map<std::tuple<std::string, int32_t, int32_t>, std::string>;

// Every cell of every sheet as FreeXL reads it; fails the test if FreeXL
// cannot open the file.
zellkarte freexllesen(const std::string& pfad);

bytefolge dateiinhalt(const std::string& pfad);
void dateischreiben(const std::string& pfad, const bytefolge& inhalt);

} // namespace vellmark::test
