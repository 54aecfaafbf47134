#include "ereignisliste.h"

namespace vellmark {

void ereignisliste::ereigniserzeugen(const zeitpunkt& z, ereignisart art, tankerelement* tanker, int32_t station) {
  ereignislistenelement e;
  e.zeitindex = zeitindex64(z);
  e.zeit = z;
  e.art = art;
  e.tanker = tanker;
  e.station = station;
  ereigniseinfuegen(e);
}

void ereignisliste::ereigniseinfuegen(const ereignislistenelement& e) {
  // New events lie mostly far ahead: look from the last event (the front
  // of the vector) back past every later one.
  std::size_t stelle = 0;
  while (stelle < elemente_.size() && e.zeitindex < elemente_[stelle].zeitindex) ++stelle;
  elemente_.insert(elemente_.begin() + static_cast<std::ptrdiff_t>(stelle), e);
}

} // namespace vellmark
