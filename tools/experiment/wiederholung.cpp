#include "wiederholung.h"

#include <utility>

#include "fehler.h"

namespace vellmark {

std::vector<antwort> wiederholungsquelle::beantworten(const std::vector<bestellung>& stapel) {
  auftraegefehlen fehlend;
  std::vector<antwort> antworten;
  antworten.reserve(stapel.size());
  for (const bestellung& b : stapel) {
    std::string auftrag = bestellungschreiben(b);
    const auto a = antworten_.find(auftrag);
    if (a == antworten_.end()) {
      fehlend.auftraege.push_back(std::move(auftrag));
    } else if (fehlend.auftraege.empty()) {
      antworten.push_back(a->second);
    }
  }
  if (!fehlend.auftraege.empty()) throw fehlend;
  return antworten;
}

void wiederholungsquelle::ablegen(const std::string& antwortbytes) {
  std::string auftrag = antwortauftrag(antwortbytes);
  // Read whole now, so that a bad answer is refused here and not when a
  // later pass reaches it.
  antwort a = antwortlesen(antwortbytes, bestellunglesen(auftrag));
  antworten_.insert_or_assign(std::move(auftrag), std::move(a));
}

vergleichsergebnis versuchwiederholen(const versuchsvorgabe& v, const auftragsrechner& rechnen) {
  wiederholungsquelle quelle;
  for (;;) {
    try {
      return versuchrechnen(v, quelle);
    } catch (const auftraegefehlen& f) {
      for (const std::string& a : rechnen(f.auftraege)) quelle.ablegen(a);
      // A pool that leaves an order out would have the next pass stop at it again.
      for (const std::string& a : f.auftraege) {
        if (!quelle.hat(a)) throw fehler("Ein Rechenarbeiter hat einen Auftrag nicht beantwortet");
      }
    }
  }
}

} // namespace vellmark
