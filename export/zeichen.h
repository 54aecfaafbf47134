#pragma once
// Characters of a workbook or a lock file (single bytes or UTF-16 units)
// into the UTF-8 texts the messages are made of.
#include <cstdint>
#include <string>

namespace vellmark {

// One character below 0x10000 appended as UTF-8.
inline void utf8anhaengen(std::string& s, uint32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

} // namespace vellmark
