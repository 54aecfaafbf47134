#pragma once
// Setting thirteen numbers into one row of a sheet of a BIFF8 workbook
// stream, in memory.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "bytefolge.h"

namespace vellmark {

inline constexpr int32_t hoechstezeile = 65536;

// Throws fehler unless the row (counted from 1) lies in 1..65536.
void zeilepruefen(int32_t zeile);

// The stream with the row (counted from 1) of the named sheet holding the
// numbers in columns 1..13 as NUMBER cells. Throws fehler with a
// German reason for anything it cannot write soundly.
bytefolge zeilesetzen(std::span<const uint8_t> strom, const std::string& blatt, int32_t zeile,
                      const std::array<int32_t, 13>& werte);

// Whether that row of the named sheet holds exactly those numbers in
// columns 1..13 and every sheet still begins where the workbook says.
bool zeilestimmt(std::span<const uint8_t> strom, const std::string& blatt, int32_t zeile,
                 const std::array<int32_t, 13>& werte);

} // namespace vellmark
