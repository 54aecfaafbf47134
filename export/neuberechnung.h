#pragma once
// After an export, formulas over the written cells still hold the results
// they had before. The workbook asks to be recalculated when next opened,
// in the two ways the format offers, and no formula's expression changes:
// - every FORMULA record gets fAlwaysCalc ("calculate at the next
//   recalculation"), which Gnumeric also takes as "recalculate on load";
// - a RECALCID record, if there is one, gets engine build 0, lower than any
//   real one, which makes Excel recalculate the whole workbook on load
//   (a file without that record counts as one from an old version, which
//   Excel recalculates anyway).
// Readers without a calculation engine (xlrd, FreeXL) show stored results.
#include <cstdint>
#include <span>

namespace vellmark {

namespace satzart {
inline constexpr uint16_t neuberechnungskennung = 0x01C1; // RECALCID
} // namespace satzart

inline constexpr uint16_t immerberechnen = 0x0001; // FORMULA grbit fAlwaysCalc

// Changes only flag bytes, so every offset in the stream stays valid.
void neuberechnungverlangen(std::span<uint8_t> strom);

} // namespace vellmark
