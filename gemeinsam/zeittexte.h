#pragma once
// Minute counts and the texts of times and durations, as every part of the
// program shows them: the clock's "HH:MM", durations as "h:mm h", times of
// day given in minutes, and remaining times in seconds.
#include <cstdint>
#include <string>
#include <string_view>

namespace vellmark {

inline constexpr int32_t stundenminuten = 60;
inline constexpr int32_t tagesminuten = 24 * stundenminuten;

// Minutes since day 0, 00:00 of a day, hour and minute.
constexpr int32_t minutenzahl(int32_t tag, int32_t stunde, int32_t minute) {
  return tag * tagesminuten + stunde * stundenminuten + minute;
}

// Minutes since day 0, 00:00, that a time index (day, two-digit hour and
// two-digit minute read as one number) stands for.
constexpr int32_t berechneminuten(int32_t zeitindex) {
  return minutenzahl((zeitindex / 100) / 100, (zeitindex / 100) % 100, zeitindex % 100);
}

// A time as the views show it: day, hour, minute. Here rather than with
// the clock, so an experiment's description and its results name their
// stop without the engine.
struct zeitpunkt {
  int32_t tag = 1;
  int32_t stunde = 0;
  int32_t minute = 0;
  bool operator==(const zeitpunkt&) const = default;
};

// Minute count of a time of day.
constexpr int32_t minutenzahl(const zeitpunkt& z) { return minutenzahl(z.tag, z.stunde, z.minute); }

// Two-digit text: values below 10 get a leading "0" (a negative one too).
std::string fuehrendenull(int32_t n);

// The same text for 0..99 without building a string (a view of a table
// that lives as long as the program); other values are not covered.
std::string_view zweistellig(int32_t n);

// "<hour>:<minute>", both as fuehrendenull makes them: "06:00".
std::string uhrzeittext(int32_t stunde, int32_t minute);

// A time of day in minutes since midnight as HH:MM; other values are
// taken modulo a day, except 1440 (the end of a whole day), "24:00".
std::string uhrzeittext(int32_t minuten);

// Minutes as hours and two-digit minutes, "85" -> "1:25"; a negative
// duration gets one minus sign in front, a positive one a plus sign when
// vorzeichen is set ("+0:30"; 0 stays "0:00").
std::string stundenminutentext(int64_t minuten, bool vorzeichen = false);

// The same with " h": 85 -> "1:25 h", -61 -> "-1:01 h".
std::string dauertext(int64_t minuten);

// Seconds left, rounded up to at least 1 s: "42 s", "3 min 05 s", or from
// an hour on in whole minutes (rounded up), "1 h 05 min".
std::string restzeittext(double sekunden);

} // namespace vellmark
