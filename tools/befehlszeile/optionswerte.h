#pragma once
// How the values of vellmark-lauf's options are written: the stop, the seed,
// lists and ranges of shift begins, traffic levels and the harbour's
// stations and tugs, decimal numbers.
// Each throws fehler with a German message naming the option.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "uhr.h"

namespace vellmark {

zeitpunkt stopplesen(const std::string& text);

// Every 32-bit pattern: decimal up to 2^31 - 1, hexadecimal all of them.
// option: the name the value came with, for the message.
uint32_t startwertlesen(const std::string& text, std::string_view option = "--seed");
// A seed as startwertlesen reads it back: decimal up to 2^31 - 1, above in
// hexadecimal ("$FFFFFFFF").
std::string startwerttext(uint32_t startwert);

// One value, a list, or ranges with a step; items of a list may be ranges.
// The end belongs to a range when the step meets it; a value named twice is
// refused. Shift begins in minutes since 00:00, traffic in percent.
std::vector<int32_t> schichtbeginnelesen(const std::string& text);
std::vector<int32_t> verkehrsstufenlesen(const std::string& text);
// Numbers of loading stations and of tugs, each within its limits
// (hafengroessen.h), in the same forms.
std::vector<int32_t> stationenlesen(const std::string& text);
std::vector<int32_t> schlepperlesen(const std::string& text);

// A positive decimal number with a point or a comma, at most obergrenze.
double dezimallesen(const std::string& text, const std::string& feldname, double obergrenze);

} // namespace vellmark
