#pragma once
// A workbook as FreeXL, a reader independent of ours, reads it.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace vellmark::test {

// Sheet, row (from 1), column (from 1) -> value as text: "z:" and a number
// (whole numbers without a fraction, whichever record holds them), "t:" and
// a text.
using zellkarte = std::map<std::tuple<std::string, int32_t, int32_t>, std::string>;

// Every cell of every sheet. Throws std::runtime_error when FreeXL cannot
// open or read the file.
zellkarte freexllesen(const std::string& pfad);

} // namespace vellmark::test
