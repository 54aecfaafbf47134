#pragma once
// The experiment window's scenario: every field of its form, as a file and
// as the comparison page's file.
#include <string>
#include <string_view>

#include "formularwerte.h"

namespace vellmark {

inline constexpr std::string_view versuchsszenarioart = "Versuch";

std::string versuchsszenariotext(const formularwerte& w);

// The file's values over bisher, then the whole form checked as "Starten"
// checks it; a refused file throws fehler "Zeile N: ..." (the line of the
// refused field) and changes nothing. Keys the file leaves out keep
// bisher's value.
formularwerte versuchsszenariolesen(std::string_view inhalt, const formularwerte& bisher);

} // namespace vellmark
