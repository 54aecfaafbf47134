#include "laufbeobachtung.h"

#include <algorithm>

namespace vellmark {

namespace {

// Days 1 .. the last one the run reaches with at least one minute.
std::size_t tagezahl(int32_t ende) {
  return ende > tagesminuten ? static_cast<std::size_t>((ende - 1) / tagesminuten) : 0;
}

} // namespace

laufbeobachter::laufbeobachter(const simulation& sim, int32_t ende, bool tagesreihen)
    : sim_(sim), ende_(ende), letzte_(sim.jetztminuten()), tagesreihen_(tagesreihen) {
  if (tagesreihen_) {
    for (auto& summen : tagessummen_) summen.assign(tagezahl(ende_), 0);
    tagesankuenfte_.assign(tagezahl(ende_), 0);
    tagesabfertigungen_.assign(tagezahl(ende_), 0);
    angekommen_ = sim_.werte().arrived.all;
    abgefertigt_ = sim_.werte().fertig.all;
  }
  zustandlesen();
}

void laufbeobachter::zustandlesen() {
  schlange_[0] = sim_.werte().wslaenge.all;
  for (int32_t t = 1; t <= 3; ++t) schlange_[static_cast<std::size_t>(t)] = sim_.werte().wslaenge[t];
}

void laufbeobachter::bis(int32_t jetzt) {
  jetzt = std::min(jetzt, ende_);
  if (jetzt <= letzte_) return;
  if (tagesreihen_) {
    // Split at midnight; the engine has an event there anyway, so this loop
    // mostly runs once.
    for (int32_t von = letzte_; von < jetzt;) {
      const int32_t tag = von / tagesminuten;
      const int32_t bisdahin = std::min(jetzt, (tag + 1) * tagesminuten);
      const auto d = static_cast<std::size_t>(tag - 1);
      if (tag >= 1 && d < tagessummen_[0].size()) {
        for (std::size_t t = 0; t < 4; ++t) tagessummen_[t][d] += int64_t{schlange_[t]} * (bisdahin - von);
      }
      von = bisdahin;
    }
  }
  letzte_ = jetzt;
}

void laufbeobachter::schlangegeaendert() {
  bis(sim_.jetztminuten());
  zustandlesen();
}

void laufbeobachter::zaehlergeaendert() {
  // A count below the last one was begun anew (the warm-up's end): all of
  // it is new since then.
  auto zuwachs = [](int32_t jetzt, int32_t& vorher) {
    const int32_t neu = jetzt >= vorher ? jetzt - vorher : jetzt;
    vorher = jetzt;
    return neu;
  };
  const int32_t ankuenfte = zuwachs(sim_.werte().arrived.all, angekommen_);
  const int32_t abfertigungen = zuwachs(sim_.werte().fertig.all, abgefertigt_);
  const int32_t tag = sim_.jetztminuten() / tagesminuten;
  const auto d = static_cast<std::size_t>(tag - 1);
  if (tag >= 1 && d < tagesankuenfte_.size()) {
    tagesankuenfte_[d] += ankuenfte;
    tagesabfertigungen_[d] += abfertigungen;
  }
}

laufmesswerte laufbeobachter::ergebnis() {
  // The stretch since the queue's last change, up to the stop.
  bis(sim_.jetztminuten());
  laufmesswerte m;
  const zeitanteile z = sim_.zeitanteilemessen();
  if (z.periodenminuten > 0) {
    const auto dauer = static_cast<double>(z.periodenminuten);
    for (std::size_t s = 0; s < m.schleppanteil.size(); ++s) {
      m.schleppanteil[s] = static_cast<double>(z.schleppminuten[s]) / dauer;
    }
    for (std::size_t s = 0; s < m.stationsanteil.size(); ++s) {
      m.stationsanteil[s] = static_cast<double>(z.stationsminuten[s]) / dauer;
    }
  }
  if (tagesreihen_) {
    for (std::size_t t = 0; t < 4; ++t) {
      const std::size_t tage = tagessummen_[t].size();
      m.tagesschlange[t].resize(tage);
      for (std::size_t d = 0; d < tage; ++d) {
        // The last day may end with the stop before midnight.
        const int32_t beginn = static_cast<int32_t>(d + 1) * tagesminuten;
        const int32_t laenge = std::min(ende_, beginn + tagesminuten) - beginn;
        m.tagesschlange[t][d] = static_cast<double>(tagessummen_[t][d]) / laenge;
      }
    }
    m.tagesankuenfte = tagesankuenfte_;
    m.tagesabfertigungen = tagesabfertigungen_;
  }
  return m;
}

} // namespace vellmark
