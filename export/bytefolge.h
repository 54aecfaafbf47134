#pragma once
// Little-endian reading and writing on byte buffers, the byte order of both
// the compound file and the workbook records.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vellmark {

using bytefolge = std::vector<uint8_t>;

inline uint16_t lesen16(std::span<const uint8_t> b, std::size_t pos) {
  return static_cast<uint16_t>(b[pos] | (b[pos + 1] << 8));
}

inline uint32_t lesen32(std::span<const uint8_t> b, std::size_t pos) {
  return static_cast<uint32_t>(lesen16(b, pos)) | (static_cast<uint32_t>(lesen16(b, pos + 2)) << 16);
}

inline uint64_t lesen64(std::span<const uint8_t> b, std::size_t pos) {
  return static_cast<uint64_t>(lesen32(b, pos)) | (static_cast<uint64_t>(lesen32(b, pos + 4)) << 32);
}

inline void schreiben16(std::span<uint8_t> b, std::size_t pos, uint16_t wert) {
  b[pos] = static_cast<uint8_t>(wert);
  b[pos + 1] = static_cast<uint8_t>(wert >> 8);
}

inline void schreiben32(std::span<uint8_t> b, std::size_t pos, uint32_t wert) {
  schreiben16(b, pos, static_cast<uint16_t>(wert));
  schreiben16(b, pos + 2, static_cast<uint16_t>(wert >> 16));
}

inline void schreiben64(std::span<uint8_t> b, std::size_t pos, uint64_t wert) {
  schreiben32(b, pos, static_cast<uint32_t>(wert));
  schreiben32(b, pos + 4, static_cast<uint32_t>(wert >> 32));
}

inline void anhaengen16(bytefolge& b, uint16_t wert) {
  b.push_back(static_cast<uint8_t>(wert));
  b.push_back(static_cast<uint8_t>(wert >> 8));
}

inline void anhaengen32(bytefolge& b, uint32_t wert) {
  anhaengen16(b, static_cast<uint16_t>(wert));
  anhaengen16(b, static_cast<uint16_t>(wert >> 16));
}

} // namespace vellmark
