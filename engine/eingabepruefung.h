#pragma once
// Checks of typed numbers: converted by the program's one rule, then held
// to their range, with a German message naming the field.
#include <cstdint>
#include <string_view>

#include "laufeinstellungen.h"
#include "strategien.h"
#include "uhr.h"

namespace vellmark {

// Converts text and checks min <= value <= max. Text that is no number
// throws "<feldname>: <conversion message>", a value out of range
// "<feldname> muss zwischen <min> und <max> liegen (eingegeben: '<text>')".
int32_t feldpruefen(std::string_view text, std::string_view feldname, int32_t min, int32_t max);

// A strategy's code typed as text: no number throws "<feldname>: <conversion
// message>", a code outside the table of strategies "<feldname> muss 0
// (FIFO), 1 (P123) oder 2 (P321) sein (eingegeben: 7)".
strategieart strategiefeldpruefen(std::string_view text, std::string_view feldname);

// The harbour's number of loading stations and of tugs: each outside its
// limits (hafengroessen.h) throws "<feldname> muss zwischen <min> und <max>
// liegen (eingegeben: <wert>)".
void hafengroessenpruefen(int32_t stationen, int32_t schlepper);

// The last day an automatic stop may name: the clock's last day.
inline constexpr int32_t letzterstoptag = letztertag;

// The automatic stop from three typed fields: day 1..letzterstoptag, hour
// 0..23, minute 0..59.
zeitpunkt autostoppruefen(std::string_view tag, std::string_view stunde, std::string_view minute);

// The settings dialog's fields over the settings bisher: an empty hour,
// minute, station or tug count keeps its value, strategie is the index
// chosen in the list of strategien (-1: none). Every field is checked
// before one is taken over, so a bad one throws and changes nothing.
struct einstellungsfelder {
  std::string_view stunde;
  std::string_view minute;
  int32_t strategie = -1;
  bool fleissig = true;
  std::string_view stationen;
  std::string_view schlepper;
};
laufeinstellungen einstellungenpruefen(const laufeinstellungen& bisher, const einstellungsfelder& felder);

} // namespace vellmark
