#include "quantilberechnung.h"

namespace vellmark {

quantilreihe quantileberechnen(einzelzeiten z) {
  quantilreihe q;
  for (std::size_t groesse = 0; groesse < 2; ++groesse) {
    std::array<std::vector<int32_t>, 3>& jetyp = groesse == 0 ? z.warte : z.liege;
    std::vector<int32_t> alle;
    for (const auto& w : jetyp) alle.insert(alle.end(), w.begin(), w.end());
    for (std::size_t gruppe = 0; gruppe < 4; ++gruppe) {
      std::vector<int32_t>& werte = gruppe == 0 ? alle : jetyp[gruppe - 1];
      for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
        q[groesse * 12 + gruppe * 3 + stufe] = quantil(werte, quantilstufen[stufe]);
      }
    }
  }
  return q;
}

} // namespace vellmark
