#include "laufbeobachtung.h"

#include <algorithm>

namespace vellmark {

laufbeobachter::laufbeobachter(simulation& sim, int32_t ende, tagesempfaenger& empfaenger)
    : sim_(sim), empfaenger_(empfaenger), ende_(ende),
      // Days 1 .. the last one the run reaches with at least one minute.
      letztertag_(ende > tagesminuten ? (ende - 1) / tagesminuten : 0), tag_(sim.jetztminuten() / tagesminuten),
      letzte_(sim.jetztminuten()) {
  schlange_[0] = sim.werte().wslaenge.all;
  for (int32_t t = 1; t <= 3; ++t) schlange_[static_cast<std::size_t>(t)] = sim.werte().wslaenge[t];
  sim.horchersetzen(this);
}

void laufbeobachter::tagabgeben() {
  if (tag_ >= 1 && tag_ <= letztertag_) {
    tageswerte w;
    w.tag = tag_;
    // The last day may end with the stop before midnight.
    const int32_t beginn = tag_ * tagesminuten;
    w.minuten = std::min(ende_, beginn + tagesminuten) - beginn;
    w.summen = summen_;
    w.ankuenfte = ankuenfte_;
    w.abfertigungen = abfertigungen_;
    empfaenger_.tag(w);
  }
  summen_ = {};
  ankuenfte_ = 0;
  abfertigungen_ = 0;
  ++tag_;
}

void laufbeobachter::bis(int32_t jetzt) {
  // The counts at minute jetzt belong to its day, even past the stop.
  const int32_t tag = jetzt / tagesminuten;
  jetzt = std::min(jetzt, ende_);
  while (letzte_ < jetzt) {
    const int32_t bisdahin = std::min(jetzt, (tag_ + 1) * tagesminuten);
    for (std::size_t t = 0; t < 4; ++t) summen_[t] += int64_t{schlange_[t]} * (bisdahin - letzte_);
    letzte_ = bisdahin;
    if (letzte_ == (tag_ + 1) * tagesminuten && letzte_ < jetzt) tagabgeben();
  }
  while (tag_ < tag) tagabgeben();
}

void laufbeobachter::abschliessen() {
  bis(sim_.jetztminuten());
  while (tag_ <= letztertag_) tagabgeben();
}

} // namespace vellmark
