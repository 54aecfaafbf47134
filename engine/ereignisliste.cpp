#include "ereignisliste.h"

#include <utility>

#include "konvertierung.h"

namespace vellmark {

void ereignisliste::ereigniserzeugen(const std::string& tag, const std::string& stunde, const std::string& minute,
                                     uint8_t art, tankerelement* tanker, int32_t station) {
  ereignislistenelement e;
  e.art = art;
  e.zeitindex = textzuzahl(tag + stunde + minute);
  e.tag = tag;
  e.stunde = stunde;
  e.minute = minute;
  e.tanker = tanker;
  e.station = station;
  ereigniseinfuegen(std::move(e));
}

void ereignisliste::ereigniseinfuegen(ereignislistenelement e) {
  auto stelle = elemente_.begin();
  while (stelle != elemente_.end() && !(e.zeitindex < stelle->zeitindex)) ++stelle;
  elemente_.insert(stelle, std::move(e));
}

void ereignisliste::ereignisentfernen() {
  if (!elemente_.empty()) elemente_.erase(elemente_.begin());
}

} // namespace vellmark
