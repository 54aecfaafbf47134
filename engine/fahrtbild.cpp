#include "fahrtbild.h"

#include "simulation.h"

namespace vellmark {

void fahrtbild::laufbeginn() {
  hin(hafenposition);
  schrittnr_ = 0;
}

void fahrtbild::ort(schlepperort o) { hin(o == schlepperort::see ? seeposition : hafenposition); }

void fahrtbild::ladung(bool mittanker) {
  if (mittanker) tankertop_ = schleppertop_;
}

void fahrtbild::animieren(schleppertaetigkeit taetigkeit) {
  using enum schleppertaetigkeit;
  // The four trips come first in the enumeration.
  if (taetigkeit > leerfahrtaufsee) {
    schrittnr_ = 0;
    return;
  }
  if (schrittnr_ == 0) schrittnr_ = 1;
  const int32_t k = schrittnr_;
  switch (taetigkeit) {
  case schlepptzumhafen: hin(seeposition + schritt * (k / 2)); break;
  case schlepptaufsee: hin(hafenposition - schritt * (k / 3)); break;
  // An empty trip leaves the (empty) tanker label where it was.
  case leerfahrtzumhafen: schleppertop_ = seeposition + schritt * k; break;
  case leerfahrtaufsee: schleppertop_ = hafenposition - schritt * k; break;
  case bereitaufsee:
  case bereitimhafen:
  case dienstfrei: break;
  }
  schrittnr_ += 1;
}

} // namespace vellmark
