#pragma once
// The reasons a workbook cannot be written. They complete the sentence
// "Die Arbeitsmappe '...' kann nicht beschrieben werden: ...".
#include <string>

#include "fehler.h"

namespace vellmark {

[[noreturn]] inline void mappenfehler(const std::string& grund) { throw fehler(grund); }

[[noreturn]] inline void beschaedigt(const std::string& was) { mappenfehler("sie ist beschädigt (" + was + ")"); }

} // namespace vellmark
