#pragma once
// Setting rows of thirteen numbers into the sheets of a BIFF8 workbook
// stream, in memory: all rows of a save in one pass over the stream.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bytefolge.h"

namespace vellmark {

inline constexpr int32_t hoechstezeile = 65536;

// One row of thirteen numbers, columns 1..13, row counted from 1 (laufzeile
// makes one from a run's figures).
struct zeilenauftrag {
  std::string blatt;
  int32_t zeile = 0;
  std::array<int32_t, 13> werte{};
};

// Throws fehler unless the row (counted from 1) lies in 1..65536.
void zeilepruefen(int32_t zeile);

// The stream with every ordered row holding its numbers in columns 1..13 as
// NUMBER cells; a later order for the same row of the same sheet wins. The
// time grows with the stream and the number of rows, not with their
// product. Throws fehler with a German reason for anything it cannot write
// soundly, before anything is changed.
bytefolge zeilensetzen(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen);

// The first order whose row does not hold exactly its numbers in columns
// 1..13 (a later order for the same row counts instead of an earlier one),
// or whose sheet no longer begins where the workbook says; nullptr if every
// row reads back.
const zeilenauftrag* falschezeile(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen);

// The orders whose row already holds a value (anything but an empty
// cell) in one of the columns 1..13, each row once, by sheet and row.
std::vector<zeilenauftrag> belegtezeilen(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen);

} // namespace vellmark
