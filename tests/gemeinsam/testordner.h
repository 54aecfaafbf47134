#pragma once
// A fresh folder for one test, removed again with all it holds, and
// whole-file reading.
#include <cstddef>
#include <filesystem>
#include <string>

namespace vellmark::test {

// A fresh, empty folder below the system's temporary folder, removed (also
// what a test made write-protected in it) when the object goes.
class testordner {
public:
  testordner();
  testordner(const testordner&) = delete;
  testordner& operator=(const testordner&) = delete;
  ~testordner();

  const std::filesystem::path& pfad() const { return pfad_; }
  // The path of a file of that name in the folder.
  std::string datei(const std::string& name) const { return (pfad_ / name).string(); }
  // A copy of a file in the folder, under its own name; its path.
  std::string kopie(const std::filesystem::path& quelle) const;
  // How many files lie in the folder: a temporary file left behind counts,
  // a workbook's lock file does not.
  std::size_t dateien() const;

private:
  std::filesystem::path pfad_;
};

// The whole content of a file; empty when it cannot be read.
std::string dateilesen(const std::filesystem::path& pfad);

} // namespace vellmark::test
