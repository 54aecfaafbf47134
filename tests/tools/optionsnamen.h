#pragma once
// The long options a text names ("--csv-deutsch"), with where each ends.
#include <string>
#include <vector>

namespace vellmark {

struct genannteoption {
  std::string name;
  std::size_t ende; // the position after the name
};

inline std::vector<genannteoption> langeoptionen(const std::string& text) {
  const auto namenszeichen = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  std::vector<genannteoption> namen;
  for (std::size_t p = text.find("--"); p != std::string::npos; p = text.find("--", p)) {
    std::size_t ende = p + 2;
    if (ende < text.size() && text[ende] >= 'a' && text[ende] <= 'z') {
      while (ende < text.size() && namenszeichen(text[ende])) ++ende;
      namen.push_back({text.substr(p, ende - p), ende});
    }
    p = ende;
  }
  return namen;
}

} // namespace vellmark
