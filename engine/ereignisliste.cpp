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
  // Back past every later event; equal times keep their order. Most new
  // events are the latest or close to it.
  std::size_t stelle = elemente_.size();
  while (stelle > kopf_ && e.zeitindex < elemente_[stelle - 1].zeitindex) --stelle;
  if (stelle == elemente_.size()) {
    elemente_.push_back(e);
  } else {
    elemente_.insert(elemente_.begin() + static_cast<std::ptrdiff_t>(stelle), e);
  }
}

void ereignisliste::ereignisentfernen() {
  ++kopf_;
  // The room before kopf_ is given back now and then, so that the vector
  // stays as short as the list.
  if (kopf_ == elemente_.size()) {
    elemente_.clear();
    kopf_ = 0;
  } else if (kopf_ >= 32) {
    elemente_.erase(elemente_.begin(), elemente_.begin() + static_cast<std::ptrdiff_t>(kopf_));
    kopf_ = 0;
  }
}

} // namespace vellmark
