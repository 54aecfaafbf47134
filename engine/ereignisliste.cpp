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
  // The place is behind every event of smaller or equal time. Room is made
  // on the side with fewer records to move: a time before the middle of the
  // list (a tow or empty trip due soon) moves the earlier ones one place
  // forward into the room left by taken events, any other the later ones
  // one place back. Each loop finds the place while it moves, so that no
  // separate search and no memmove call are needed for a few records.
  const std::size_t mitte = kopf_ + (elemente_.size() - kopf_) / 2;
  if (kopf_ > 0 && mitte < elemente_.size() && zeitindex < elemente_[mitte].zeitindex) {
    std::size_t stelle = kopf_ - 1;
    --kopf_;
    while (elemente_[stelle + 1].zeitindex <= zeitindex) {
      elemente_[stelle] = elemente_[stelle + 1];
      ++stelle;
    }
    return elemente_.begin() + static_cast<std::ptrdiff_t>(stelle);
  }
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
