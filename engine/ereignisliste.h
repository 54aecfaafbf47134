#pragma once
// All pending events of a run, in ascending time index; events of equal time
// stay in the order of their insertion.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "tanker.h"
#include "uhr.h"

namespace vellmark {

enum class ereignisart : uint8_t {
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

// An event keeps its time as numbers: the day, hour and minute from which
// its texts are made when a view shows it, and the time index by which it
// is ordered. Texts in the record cost more than the rest of the model.
struct ereignislistenelement {
  // 64 bits, so that a time after the clock's last day still sorts behind
  // every time the clock can show.
  int64_t zeitindex = 0;
  zeitpunkt zeit;
  // Stations are 1..3 (0: none); one byte keeps the record at 32 bytes,
  // which insertion moves a few times per event.
  uint8_t station = 0;
  ereignisart art = ereignisart::ankunft;
  tankerelement* tanker = nullptr;

  // The clock cannot show this time: the run ends before it.
  bool jenseitsderuhr() const { return zeitindex > std::numeric_limits<int32_t>::max(); }
};

class ereignisliste {
public:
  // Makes the event and inserts it at its place. A time whose joined text
  // is no number (a negative hour or minute) throws and leaves the list
  // unchanged.
  void ereigniserzeugen(const zeitpunkt& z, ereignisart art, tankerelement* tanker, int32_t station);

  // Behind every event of smaller or equal time, before the first later one.
  void ereigniseinfuegen(const ereignislistenelement& e);

  // Removes the first event. The list must not be empty.
  void ereignisentfernen();
  // Removes every event; the memory stays for the next run.
  void leeren() {
    elemente_.clear();
    kopf_ = 0;
  }

  bool leer() const { return kopf_ == elemente_.size(); }
  std::size_t groesse() const { return elemente_.size() - kopf_; }
  const ereignislistenelement* erstes() const { return leer() ? nullptr : &elemente_[kopf_]; }
  const ereignislistenelement& operator[](std::size_t i) const { return elemente_[kopf_ + i]; }
  auto begin() const { return elemente_.begin() + static_cast<std::ptrdiff_t>(kopf_); }
  auto end() const { return elemente_.end(); }

private:
  // A handful of plain records in a vector whose used part begins at kopf_:
  // taking the first only moves kopf_, and a new event (mostly far ahead)
  // is placed from the back, moving few records; one due soon uses the
  // room before kopf_.
  std::vector<ereignislistenelement> elemente_;
  std::size_t kopf_ = 0;
  // A new record at the place of the given time, to be filled in.
  std::vector<ereignislistenelement>::iterator platzfuer(int64_t zeitindex);
};

} // namespace vellmark
