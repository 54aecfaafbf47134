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
  elemente_.push_back(e);
  // Back past every later event; equal times keep their order.
  std::size_t stelle = elemente_.size() - 1;
  while (stelle > kopf_ && e.zeitindex < elemente_[stelle - 1].zeitindex) {
    elemente_[stelle] = elemente_[stelle - 1];
    --stelle;
  }
  elemente_[stelle] = e;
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
