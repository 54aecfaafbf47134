#include "testmappe.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vellmark::test {

std::string vorlage(const testordner& ordner, const std::string& name) {
  return ordner.kopie(name.find('/') == std::string::npos ? std::filesystem::path(VORLAGEN) / name
                                                           : std::filesystem::path(name));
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
