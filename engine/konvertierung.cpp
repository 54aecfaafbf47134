#include "konvertierung.h"

namespace vellmark {

namespace {

int hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

bool textistzahl(std::string_view text, int32_t& wert) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return false;

  // Accumulate in 64 bits and stop as soon as the 32-bit range is left.
  uint64_t betrag = 0;
  for (; i < text.size(); ++i) {
    int ziffer = hex ? hexziffer(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (ziffer < 0) return false;
    betrag = betrag * (hex ? 16u : 10u) + static_cast<uint64_t>(ziffer);
    if (betrag > 0xFFFFFFFFull) return false;
  }

  if (hex) {
    // A hexadecimal literal gives the 32-bit pattern, so $FFFFFFFF is -1.
    if (!negativ && betrag > 0xFFFFFFFFull) return false;
    uint32_t bits = static_cast<uint32_t>(betrag);
    if (negativ) bits = 0u - bits;
    wert = static_cast<int32_t>(bits);
    return true;
  }
  if (negativ) {
    if (betrag > 2147483648ull) return false;
    wert = static_cast<int32_t>(-static_cast<int64_t>(betrag));
  } else {
    if (betrag > 2147483647ull) return false;
    wert = static_cast<int32_t>(betrag);
  }
  return true;
}

int32_t textzuzahl(std::string_view text) {
  int32_t wert = 0;
  if (!textistzahl(text, wert)) {
    throw fehler("'" + std::string(text) + "' ist kein gültiger Integerwert");
  }
  return wert;
}

std::string zahlzutext(int32_t wert) { return std::to_string(wert); }

} // namespace vellmark
