#pragma once
// All pending events of a run, in ascending time; events of equal time stay
// in the order of their insertion.
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// An event keeps its time as one minute count, by which it is ordered; the
// day, hour and minute its texts show are worked out only when a view shows
// it. 16 bytes, since insertion moves a few records per event.
struct ereignislistenelement {
  // Minutes since day 0, 00:00. Unsigned 32 bits hold the clock's last day
  // plus the longest gap any draw makes, so a time after that day still
  // sorts behind every time the clock can show.
  uint32_t minuten = 0;
  ereignisart art = ereignisart::ankunft;
  uint8_t station = 0; // 1..stationenhoechst, 0: none
  // The tug whose trip it ends, 1..schlepperhoechst; 0 in a harbour with
  // one tug and for every event that is no trip's end.
  uint8_t schlepper = 0;
  tankerelement* tanker = nullptr;

  zeitpunkt zeit() const { return zeitpunktaus(minuten); }
  // The clock cannot show this time: the run ends before it.
  bool jenseitsderuhr() const { return minuten >= static_cast<uint32_t>(uhrende); }
};
static_assert(sizeof(ereignislistenelement) <= 16);

// The minute count an event at the time of day z is kept under; a time far
// beyond the clock's last day is held at the latest one. A negative field
// throws fehler (as the joined text of the time would be no number).
uint32_t ereignisminuten(const zeitpunkt& z);

class ereignisliste {
public:
  // Makes the event and inserts it at its place. A time with a negative
  // field throws and leaves the list unchanged.
  void ereigniserzeugen(const zeitpunkt& z, ereignisart art, tankerelement* tanker, int32_t station,
                        int32_t schlepper = 0) {
    ereignisanminute(ereignisminuten(z), art, tanker, station, schlepper);
  }
  // The same at a minute count.
  void ereignisanminute(uint32_t minuten, ereignisart art, tankerelement* tanker, int32_t station,
                        int32_t schlepper = 0) {
    // Filled where it stands: a record put together elsewhere and copied in
    // costs more than all the rest of this.
    ereignislistenelement& e = platzfuer(minuten);
    e.minuten = minuten;
    e.art = art;
    e.tanker = tanker;
    e.station = static_cast<uint8_t>(station);
    e.schlepper = static_cast<uint8_t>(schlepper);
  }

  // Behind every event of smaller or equal time, before the first later one.
  void ereigniseinfuegen(const ereignislistenelement& e) { platzfuer(e.minuten) = e; }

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
  ereignislistenelement& platzfuer(uint32_t minuten) {
    // Room is made on the side with fewer records to move: a time before
    // the middle of the list (a tow or empty trip due soon) moves the
    // earlier ones one place forward into the room before kopf_, any other
    // the later ones one place back. Each loop finds the place while it
    // moves, so that no separate search is needed for a few records.
    ereignislistenelement* const p = platz_.data();
    if (kopf_ > 0 && minuten < p[kopf_ + (ende_ - kopf_) / 2].minuten) {
      std::size_t stelle = --kopf_;
      while (p[stelle + 1].minuten <= minuten) {
        p[stelle] = p[stelle + 1];
        ++stelle;
      }
      return p[stelle];
    }
    if (ende_ == platz_.size()) hintenplatzschaffen();
    ereignislistenelement* const q = platz_.data();
    std::size_t stelle = ende_++;
    while (stelle > kopf_ && minuten < q[stelle - 1].minuten) {
      q[stelle] = q[stelle - 1];
      --stelle;
    }
    return q[stelle];
  }
  // The back is full: the records go down to the buffer's begin, or the
  // buffer grows.
  void hintenplatzschaffen();
};

} // namespace vellmark
