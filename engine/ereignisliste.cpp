#include "ereignisliste.h"

#include <algorithm>

namespace vellmark {

void ereignisliste::hintenplatzschaffen() {
  if (kopf_ > 0) {
    std::copy(platz_.begin() + static_cast<std::ptrdiff_t>(kopf_), platz_.begin() + static_cast<std::ptrdiff_t>(ende_),
              platz_.begin());
    ende_ -= kopf_;
    kopf_ = 0;
  } else {
    platz_.resize(std::max<std::size_t>(64, platz_.size() * 2));
  }
}

} // namespace vellmark
