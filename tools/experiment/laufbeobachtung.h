#pragma once
// The queue length at sea per day and the arrivals and departures per day,
// followed through the engine's own reports of each change (so nothing is
// called after every event) and handed on day by day as each day passes.
// The queue holds from one change to the next, so the daily sums are exact
// time weights.
#include <array>
#include <cstdint>

#include "laufergebnis.h"
#include "simulation.h"

namespace vellmark {

class laufbeobachter final : public laufhorcher {
public:
  // Follows a run just begun that stops at minute ende (since day 0,
  // 00:00), telling empfaenger of days 1 .. the last one the run reaches;
  // listens to sim until it is destroyed.
  laufbeobachter(simulation& sim, int32_t ende, tagesempfaenger& empfaenger);
  ~laufbeobachter() { sim_.horchersetzen(nullptr); }
  laufbeobachter(const laufbeobachter&) = delete;
  laufbeobachter& operator=(const laufbeobachter&) = delete;

  void ankunft(int32_t typ) override {
    bis(sim_.jetztminuten());
    ++ankuenfte_;
    aendern(typ, 1);
  }
  void warteende(int32_t typ) override {
    bis(sim_.jetztminuten());
    aendern(typ, -1);
  }
  void abgefertigt(int32_t) override {
    bis(sim_.jetztminuten());
    ++abfertigungen_;
  }

  // At the stop: the days not yet handed on.
  void abschliessen();

private:
  void aendern(int32_t typ, int32_t um) {
    schlange_[0] += um;
    schlange_[static_cast<std::size_t>(typ)] += um;
  }
  // Sums the queue up to minute jetzt (at most the stop), handing on every
  // day that ends on the way; the counts then belong to jetzt's day.
  void bis(int32_t jetzt);
  void tagabgeben();

  simulation& sim_;
  tagesempfaenger& empfaenger_;
  int32_t ende_;
  int32_t letztertag_; // the last day handed on
  int32_t tag_;        // the day summed now
  int32_t letzte_;     // minute the sums reach
  // The queue since its last change; [0] all types.
  std::array<int32_t, 4> schlange_{};
  // Queue-minutes of the day summed now; [0] all types.
  std::array<int64_t, 4> summen_{};
  int32_t ankuenfte_ = 0;
  int32_t abfertigungen_ = 0;
};

} // namespace vellmark
