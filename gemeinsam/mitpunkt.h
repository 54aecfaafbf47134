#pragma once
// The one rule for the closing full stop of what the program tells the
// user, in the window's boxes and on the runner's error lines alike.
#include <string>

namespace vellmark {

// Messages are made without their closing full stop; one is added when the
// last character's code is greater than that of the full stop, so a text
// that ends in ".", ")" or "'" keeps its end. In UTF-8 the last byte of
// every character beyond ASCII lies above '.', so the last byte decides as
// the character would.
inline std::string mitpunkt(std::string meldung) {
  if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') meldung += '.';
  return meldung;
}

} // namespace vellmark
