#include "ereignisliste.h"

namespace vellmark {

void ereignisliste::ereigniserzeugen(const zeitpunkt& z, ereignisart art, tankerelement* tanker, int32_t station) {
  const int64_t index = zeitindex64(z);
  // Filled where it stands: a record put together elsewhere and copied in
  // costs more than all the rest of this.
  ereignislistenelement& e = *platzfuer(index);
  e.zeitindex = index;
  e.zeit = z;
  e.art = art;
  e.tanker = tanker;
  e.station = static_cast<uint8_t>(station);
}

void ereignisliste::ereigniseinfuegen(const ereignislistenelement& e) { *platzfuer(e.zeitindex) = e; }

std::vector<ereignislistenelement>::iterator ereignisliste::platzfuer(int64_t zeitindex) {
  // Back past every later event, moving each one place back on the way;
  // equal times keep their order. Most new events are the latest or close
  // to it, and one pass over a few records beats a search and a memmove.
  std::size_t stelle = elemente_.size();
  elemente_.emplace_back();
  while (stelle > kopf_ && zeitindex < elemente_[stelle - 1].zeitindex) {
    elemente_[stelle] = elemente_[stelle - 1];
    --stelle;
  }
  return elemente_.begin() + static_cast<std::ptrdiff_t>(stelle);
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
