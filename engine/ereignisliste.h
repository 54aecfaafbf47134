#pragma once
// All pending events of a run, in ascending time index; events of equal time
// stay in the order of their insertion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tanker.h"

namespace vellmark {

enum ereignisart : uint8_t {
  ankunft = 0,
  tagesbeginn = 1,
  schichtbeginn = 2,
  schichtwechsel = 3,
  schichtende = 4,
  schichtwarnung = 5,
  schleppendehafen = 6,
  schleppendesee = 7,
  leerfahrtendehafen = 8,
  leerfahrtendesee = 9,
  // 10 is never created.
  beladeende = 11,
  autostop = 12,
};

struct ereignislistenelement {
  uint8_t art = 0;
  int32_t zeitindex = 0;
  std::string tag;
  std::string stunde;
  std::string minute;
  tankerelement* tanker = nullptr;
  int32_t station = 0;
};

class ereignisliste {
public:
  // Makes the event and inserts it at its place. A failing conversion of the
  // joined time texts throws and leaves the list unchanged.
  void ereigniserzeugen(const std::string& tag, const std::string& stunde, const std::string& minute,
                        uint8_t art, tankerelement* tanker, int32_t station);

  // Behind every event of smaller or equal time, before the first later one.
  void ereigniseinfuegen(ereignislistenelement e);

  // Removes the first event. The list must not be empty.
  void ereignisentfernen();

  bool leer() const { return elemente_.empty(); }
  std::size_t groesse() const { return elemente_.size(); }
  const ereignislistenelement* erstes() const { return elemente_.empty() ? nullptr : &elemente_.front(); }
  const ereignislistenelement& operator[](std::size_t i) const { return elemente_[i]; }
  auto begin() const { return elemente_.begin(); }
  auto end() const { return elemente_.end(); }

private:
  // The list stays short (a handful of events), so a vector with
  // front-to-back insertion beats a linked list.
  std::vector<ereignislistenelement> elemente_;
};

} // namespace vellmark
