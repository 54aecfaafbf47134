/*
 * Keeps a list of names in one extended attribute of a file, each name followed by a newline.
 * Adding and removing a name both read the whole list, change it, and write it back whole. Failed
 * reads count as an empty list, and failed writes are ignored.
 */
#include "speichervermerk.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/xattr.h>

namespace vellmark {

namespace {

void schreiben(const std::string& ziel, const std::vector<std::string>& namen) {
  // An empty list removes the attribute instead of storing an empty value.
  if (namen.empty()) {
    ::removexattr(ziel.c_str(), speichervermerkname);
    return;
  }
  std::string wert;
  // For example, {"/a/x", "/b/y"} is stored as "/a/x\n/b/y\n".
  for (const std::string& n : namen) (wert += n) += '\n';
  ::setxattr(ziel.c_str(), speichervermerkname, wert.data(), wert.size(), 0);
}

} // namespace

std::string vermerkname(const std::string& pfad) {
  std::error_code f;
  const std::filesystem::path absolut = std::filesystem::absolute(pfad, f);
  // If the absolute path cannot be made, the name is returned unchanged. Otherwise "." and ".."
  // are resolved lexically, without looking at the disk: "/h/./d/../x" becomes "/h/x".
  return f ? pfad : absolut.lexically_normal().string();
}

std::vector<std::string> speichervermerke(const std::string& ziel) {
  std::string wert;
  for (;;) {
    const ssize_t groesse = ::getxattr(ziel.c_str(), speichervermerkname, nullptr, 0);
    // A missing attribute, an empty value or any error all give an empty list.
    if (groesse <= 0) return {};
    wert.assign(static_cast<std::size_t>(groesse), '\0');
    const ssize_t n = ::getxattr(ziel.c_str(), speichervermerkname, wert.data(), wert.size());
    if (n >= 0) {
      wert.resize(static_cast<std::size_t>(n));
      break;
    }
    if (errno != ERANGE) return {};
  }
  std::vector<std::string> namen;
  for (std::size_t anfang = 0; anfang < wert.size();) {
    // An empty segment between two newlines is skipped. A last name without a newline after it is
    // still taken.
    const std::size_t ende = std::min(wert.find('\n', anfang), wert.size());
    if (ende > anfang) namen.push_back(wert.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return namen;
}

void speichervermerken(const std::string& ziel, const std::string& name) {
  std::vector<std::string> namen = speichervermerke(ziel);
  // A name already noted is not added twice, and nothing is written.
  if (std::find(namen.begin(), namen.end(), name) != namen.end()) return;
  namen.push_back(name);
  schreiben(ziel, namen);
}

void speichervermerkloeschen(const std::string& ziel, const std::string& name) {
  std::vector<std::string> namen = speichervermerke(ziel);
  const auto weg = std::remove(namen.begin(), namen.end(), name);
  // When the name was not in the list, the attribute is left untouched.
  if (weg == namen.end()) return;
  namen.erase(weg, namen.end());
  schreiben(ziel, namen);
}

} // namespace vellmark
