#include "wachstum.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "kennzahlen.h"

namespace vellmark {

namespace {

struct intervall {
  double mittel = 0.0, unten = 0.0, oben = 0.0;
};

// The plain t interval: the verdict needs a sign, and the skewness
// correction of the reported intervals is about the long tail of times.
intervall tintervall(const std::vector<double>& werte) {
  const double m = mittelwert(werte);
  const double h = tzweiseitig(static_cast<int32_t>(werte.size()) - 1, 0.95) *
                   std::sqrt(stichprobenvarianz(werte) / static_cast<double>(werte.size()));
  return {m, m - h, m + h};
}

} // namespace

wachstumsbefund befundaus(std::span<const double> schlange, std::span<const int32_t> ankuenfte,
                          std::span<const int32_t> abfertigungen) {
  if (ankuenfte.size() != schlange.size() || abfertigungen.size() != schlange.size())
    throw std::invalid_argument("Wachstum: Tagesreihen ungleich lang");
  wachstumsbefund b;
  b.tage = static_cast<int32_t>(schlange.size());
  if (schlange.empty()) return b;
  double angekommen = 0.0;
  double gestaut = 0.0;
  for (std::size_t t = 0; t < schlange.size(); ++t) {
    angekommen += ankuenfte[t];
    if (schlange[t] >= stauschwelle) {
      ++b.staustage;
      gestaut += abfertigungen[t];
    }
  }
  b.ankuenfte = angekommen / static_cast<double>(schlange.size());
  if (b.staustage > 0) b.leistung = gestaut / b.staustage;
  const std::size_t viertel = schlange.size() / 4;
  if (viertel > 0) {
    b.anstieg = mittelwert(schlange.subspan(schlange.size() - viertel, viertel)) -
                mittelwert(schlange.subspan(viertel, viertel));
  }
  return b;
}

wachstumsschaetzung wachstumbeurteilen(std::span<const wachstumsbefund> laeufe) {
  wachstumsschaetzung s;
  std::vector<double> anstiege;
  std::vector<double> ueberschuesse;
  for (const wachstumsbefund& b : laeufe) {
    if (b.tage < wachstumsmindesttage) continue;
    anstiege.push_back(b.anstieg);
    if (b.staustage >= staumindesttage) ueberschuesse.push_back(b.ankuenfte - b.leistung);
  }
  s.gemessen = static_cast<int32_t>(ueberschuesse.size());
  if (anstiege.size() < static_cast<std::size_t>(wachstumsmindestlaeufe)) return s;
  const intervall a = tintervall(anstiege);
  s.anstieg = a.mittel;
  s.anstiegunten = a.unten;
  s.anstiegoben = a.oben;
  const bool steigt = a.unten > 0.0;
  if (ueberschuesse.size() < static_cast<std::size_t>(wachstumsmindestlaeufe)) {
    // No capacity to compare with: a queue that seldom backs up keeps up,
    // unless it rises all the same.
    s.urteil = steigt ? wachstumsurteil::unklar : wachstumsurteil::stabil;
    return s;
  }
  const intervall u = tintervall(ueberschuesse);
  s.ueberschuss = u.mittel;
  s.ueberschussunten = u.unten;
  s.ueberschussoben = u.oben;
  if (u.oben < 0.0) {
    s.urteil = wachstumsurteil::stabil;
  } else if (steigt && u.unten > 0.0) {
    s.urteil = wachstumsurteil::waechst;
  } else {
    s.urteil = steigt ? wachstumsurteil::unklar : wachstumsurteil::stabil;
  }
  return s;
}

} // namespace vellmark
