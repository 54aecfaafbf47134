#include "testordner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vellmark::test {

testordner::testordner() {
  std::string muster = (std::filesystem::temp_directory_path() / "vellmark_test_XXXXXX").string();
  std::vector<char> name(muster.begin(), muster.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("kein Testordner: " + muster);
  pfad_ = name.data();
}

testordner::~testordner() {
  std::error_code grund;
  std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, grund);
  for (const auto& e : std::filesystem::recursive_directory_iterator(pfad_, grund)) {
    if (e.is_directory(grund)) {
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   grund);
    }
  }
  std::filesystem::remove_all(pfad_, grund);
}

std::string testordner::kopie(const std::filesystem::path& quelle) const {
  const std::filesystem::path ziel = pfad_ / quelle.filename();
  std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing);
  return ziel.string();
}

std::size_t testordner::dateien() const {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pfad_)) ++n;
  return n;
}

std::string dateilesen(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

} // namespace vellmark::test
