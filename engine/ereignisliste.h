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
  void ereigniserzeugen(const zeitpunkt& z, ereignisart art, tankerelement* tanker, int32_t station) {
    const int64_t index = zeitindex64(z);
    // Filled where it stands: a record put together elsewhere and copied in
    // costs more than all the rest of this.
    ereignislistenelement& e = platzfuer(index);
    e.zeitindex = index;
    e.zeit = z;
    e.art = art;
    e.tanker = tanker;
    e.station = static_cast<uint8_t>(station);
  }

  // Behind every event of smaller or equal time, before the first later one.
  void ereigniseinfuegen(const ereignislistenelement& e) { platzfuer(e.zeitindex) = e; }

  // Removes the first event. The list must not be empty.
  void ereignisentfernen() {
    if (++kopf_ == ende_) leeren();
  }
  // Removes every event; the memory stays for the next run.
  void leeren() {
    kopf_ = 0;
    ende_ = 0;
  }

  bool leer() const { return kopf_ == ende_; }
  std::size_t groesse() const { return ende_ - kopf_; }
  const ereignislistenelement* erstes() const { return leer() ? nullptr : &platz_[kopf_]; }
  const ereignislistenelement& operator[](std::size_t i) const { return platz_[kopf_ + i]; }
  auto begin() const { return platz_.begin() + static_cast<std::ptrdiff_t>(kopf_); }
  auto end() const { return platz_.begin() + static_cast<std::ptrdiff_t>(ende_); }

private:
  // A handful of plain records at kopf_ .. ende_ of a buffer that only
  // grows: taking the first only moves kopf_, and a new event (mostly far
  // ahead) is placed from the back, moving few records; one due soon uses
  // the room before kopf_. The records are moved down to the buffer's
  // begin only when the back is full, which is rare.
  std::vector<ereignislistenelement> platz_;
  std::size_t kopf_ = 0;
  std::size_t ende_ = 0;
  // A new record at the place of the given time, to be filled in.
  ereignislistenelement& platzfuer(int64_t zeitindex) {
    // Room is made on the side with fewer records to move: a time before
    // the middle of the list (a tow or empty trip due soon) moves the
    // earlier ones one place forward into the room before kopf_, any other
    // the later ones one place back. Each loop finds the place while it
    // moves, so that no separate search is needed for a few records.
    if (kopf_ > 0 && zeitindex < platz_[kopf_ + (ende_ - kopf_) / 2].zeitindex) {
      ereignislistenelement* const p = platz_.data();
      std::size_t stelle = --kopf_;
      while (p[stelle + 1].zeitindex <= zeitindex) {
        p[stelle] = p[stelle + 1];
        ++stelle;
      }
      return p[stelle];
    }
    if (ende_ == platz_.size()) hintenplatzschaffen();
    ereignislistenelement* const p = platz_.data();
    std::size_t stelle = ende_++;
    while (stelle > kopf_ && zeitindex < p[stelle - 1].zeitindex) {
      p[stelle] = p[stelle - 1];
      --stelle;
    }
    return p[stelle];
  }
  // The back is full: the records go down to the buffer's begin, or the
  // buffer grows.
  void hintenplatzschaffen();
};

} // namespace vellmark
