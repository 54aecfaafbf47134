#pragma once
// Text <-> integer as the whole program uses it.
#include <cstdint>
#include <string>
#include <string_view>

#include "fehler.h"

namespace vellmark {

// Leading blanks, then an optional sign with decimal digits, or a hexadecimal
// number after "$", "x" or "0x" (also after a sign); nothing may follow and
// the value must fit into 32 bits. Anything else throws
// "'<text>' ist kein gültiger Integerwert".
int32_t textzuzahl(std::string_view text);

// Non-throwing form for callers that only need to know whether it converts.
bool textistzahl(std::string_view text, int32_t& wert);

// Plain decimal text: minus sign, no leading zeros, no grouping.
std::string zahlzutext(int32_t wert);

} // namespace vellmark
