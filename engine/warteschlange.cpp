#include "warteschlange.h"

#include <algorithm>

#include "uhr.h"

namespace vellmark {

void seewarteschlange::ring::hinten(const eintrag& e) {
  if (anzahl == platz.size()) {
    // Double the room, the entries moved into arrival order from 0.
    std::vector<eintrag> neu(std::max<std::size_t>(8, platz.size() * 2));
    for (std::size_t i = 0; i < anzahl; ++i) neu[i] = (*this)[i];
    platz = std::move(neu);
    maske = platz.size() - 1;
    kopf = 0;
  }
  platz[(kopf + anzahl) & maske] = e;
  ++anzahl;
}

seewarteschlange::eintrag seewarteschlange::ring::vorne() {
  const eintrag e = platz[kopf];
  kopf = (kopf + 1) & maske;
  --anzahl;
  return e;
}

void seewarteschlange::anhaengen(tankerelement* t) {
  const int32_t minuten = t->ankunftsminuten;
  t->gezaehlt = true;
  zeilen_[stelle(t->typ)].hinten({t, naechstefolge_++, minuten});
  summe_[stelle(t->typ)] += minuten;
  ++anzahl_;
}

tankerelement* seewarteschlange::erster(int32_t typ) const {
  const ring& r = zeile(typ);
  return r.anzahl == 0 ? nullptr : r[0].tanker;
}

tankerelement* seewarteschlange::front() const {
  const eintrag* bester = nullptr;
  for (const ring& r : zeilen_) {
    if (r.anzahl != 0 && (bester == nullptr || r[0].folge < bester->folge)) bester = &r[0];
  }
  return bester == nullptr ? nullptr : bester->tanker;
}

tankerelement* seewarteschlange::entnehmen(int32_t typ) {
  const std::size_t s = stelle(typ);
  const eintrag e = zeilen_[s].vorne();
  if (ungezaehlt_[s] > 0) {
    --ungezaehlt_[s];
  } else {
    summe_[s] -= e.ankunftsminuten;
  }
  --anzahl_;
  return e.tanker;
}

void seewarteschlange::clear() {
  for (ring& r : zeilen_) {
    r.kopf = 0;
    r.anzahl = 0;
  }
  ungezaehlt_ = {};
  summe_ = {};
  anzahl_ = 0;
  naechstefolge_ = 0;
}

std::vector<tankerelement*> seewarteschlange::inreihenfolge() const {
  std::vector<const eintrag*> alle;
  alle.reserve(anzahl_);
  for (const ring& r : zeilen_) {
    for (std::size_t i = 0; i < r.anzahl; ++i) alle.push_back(&r[i]);
  }
  std::sort(alle.begin(), alle.end(), [](const eintrag* a, const eintrag* b) { return a->folge < b->folge; });
  std::vector<tankerelement*> ergebnis;
  ergebnis.reserve(alle.size());
  for (const eintrag* e : alle) ergebnis.push_back(e->tanker);
  return ergebnis;
}

void seewarteschlange::zaehlungneubeginnen() {
  for (std::size_t s = 0; s < zeilen_.size(); ++s) {
    const ring& r = zeilen_[s];
    for (std::size_t i = 0; i < r.anzahl; ++i) r[i].tanker->gezaehlt = false;
    ungezaehlt_[s] = static_cast<int32_t>(r.anzahl);
    summe_[s] = 0;
  }
}

} // namespace vellmark
