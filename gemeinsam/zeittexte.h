#pragma once
// Durations and times of day as the panel and every output write them.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vellmark {

// Minutes as hours: "<hours>:<two digits> h", e.g. 85 -> "1:25 h"; a
// negative duration gets one minus sign in front: -61 -> "-1:01 h".
inline std::string dauertext(int64_t minuten) {
  // The magnitude in 64 bits, so that even the most negative 32-bit value
  // has one.
  const uint64_t betrag = minuten < 0 ? 0 - static_cast<uint64_t>(minuten) : static_cast<uint64_t>(minuten);
  const uint64_t rest = betrag % 60;
  return std::string(minuten < 0 ? "-" : "") + std::to_string(betrag / 60) + ":" + (rest < 10 ? "0" : "") +
         std::to_string(rest) + " h";
}

// A time of day in minutes since midnight as HH:MM, taken modulo a day;
// 1440 (the end of an axis over a whole day) is "24:00".
inline std::string tageszeittext(int32_t minuten) {
  if (minuten == 1440) return "24:00";
  const int32_t m = ((minuten % 1440) + 1440) % 1440;
  std::array<char, 16> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%02d:%02d", m / 60, m % 60);
  return puffer.data();
}

} // namespace vellmark
