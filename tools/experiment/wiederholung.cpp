#include "wiederholung.h"

#include <utility>

#include "fehler.h"

namespace vellmark {

std::vector<antwort> wiederholungsquelle::beantworten(const std::vector<bestellung>& stapel) {
  auftraegefehlen fehlend;
  std::vector<const std::string*> gefunden;
  for (const bestellung& b : stapel) {
    std::string auftrag = bestellungschreiben(b);
    const auto a = antworten_.find(auftrag);
    if (a == antworten_.end()) {
      fehlend.auftraege.push_back(std::move(auftrag));
    } else {
      gefunden.push_back(&a->second);
    }
  }
  if (!fehlend.auftraege.empty()) throw fehlend;
  std::vector<antwort> antworten;
  antworten.reserve(stapel.size());
  for (std::size_t n = 0; n < stapel.size(); ++n) antworten.push_back(antwortlesen(*gefunden[n], stapel[n]));
  return antworten;
}

void wiederholungsquelle::ablegen(const std::string& antwortbytes) {
  std::string auftrag = antwortauftrag(antwortbytes);
  // The whole answer is read now, so that a bad one is refused here and not
  // when a later pass reaches it.
  antwortlesen(antwortbytes, bestellunglesen(auftrag));
  antworten_.insert_or_assign(std::move(auftrag), antwortbytes);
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
