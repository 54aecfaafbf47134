#pragma once
// The sea queue. A tanker always leaves it as the first of its type (every
// strategy picks by type, and within a type the one that came first), so it
// is kept as one first-in-first-out line per type: taking a tanker costs
// nothing, and the statistics read each type's count, its sum of arrival
// minutes and its longest waiter instead of walking the whole queue.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tanker.h"

namespace vellmark {

class seewarteschlange {
public:
  // Appends at the back; the tanker's waiting time counts from now on.
  void anhaengen(tankerelement* t);
  // The first tanker of the given type (1..3), or none.
  tankerelement* erster(int32_t typ) const;
  // The tanker that came first of all, or none.
  tankerelement* front() const;
  // Takes the first tanker of the type out; the type must be queued.
  tankerelement* entnehmen(int32_t typ);

  bool empty() const { return anzahl_ == 0; }
  std::size_t size() const { return anzahl_; }
  int32_t anzahl(int32_t typ) const { return static_cast<int32_t>(zeile(typ).anzahl); }
  void clear();

  // The tankers in the order of their arrival (for views and checks).
  std::vector<tankerelement*> inreihenfolge() const;
  // Calls f with every tanker, type by type (no order across types, no
  // copy).
  template <class F>
  void jeder(F f) const {
    for (const ring& r : zeilen_) {
      for (std::size_t i = 0; i < r.anzahl; ++i) f(static_cast<const tankerelement*>(r[i].tanker));
    }
  }

  // --- for the statistics: only tankers whose waiting counts
  int32_t gezaehlte(int32_t typ) const { return anzahl(typ) - ungezaehlt_[stelle(typ)]; }
  int64_t ankunftsminutensumme(int32_t typ) const { return summe_[stelle(typ)]; }
  // Arrival minute count of the first counted tanker of the type (which
  // has waited longest); only when gezaehlte(typ) > 0.
  int32_t ersteankunftsminuten(int32_t typ) const {
    return zeile(typ)[static_cast<std::size_t>(ungezaehlt_[stelle(typ)])].ankunftsminuten;
  }
  // From now on the tankers queued at this moment no longer count.
  void zaehlungneubeginnen();

private:
  struct eintrag {
    tankerelement* tanker;
    int64_t folge;           // position in the order of arrival
    int32_t ankunftsminuten; // minute count of the arrival
  };
  // A ring that grows to the longest queue of the run and keeps its memory.
  struct ring {
    std::vector<eintrag> platz;
    std::size_t maske = 0; // platz.size() - 1, a power of two less one
    std::size_t kopf = 0;
    std::size_t anzahl = 0;
    const eintrag& operator[](std::size_t i) const { return platz[(kopf + i) & maske]; }
    void hinten(const eintrag& e);
    eintrag vorne();
  };
  static std::size_t stelle(int32_t typ) { return static_cast<std::size_t>(typ - 1); }
  const ring& zeile(int32_t typ) const { return zeilen_[stelle(typ)]; }

  std::array<ring, 3> zeilen_;
  std::array<int32_t, 3> ungezaehlt_{};
  std::array<int64_t, 3> summe_{};
  std::size_t anzahl_ = 0;
  int64_t naechstefolge_ = 0;
};

} // namespace vellmark
