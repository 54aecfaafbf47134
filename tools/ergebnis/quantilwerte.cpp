#include "quantilwerte.h"

namespace vellmark {

namespace {

constexpr std::array<const char*, 2> groessen = {"wz", "lz"};
constexpr std::array<const char*, 2> groessentitel = {"der Wartezeit (See)", "der Liegezeit (Hafen)"};

// Index i as (measure, group 0 = all or type, level).
struct stelle {
  std::size_t groesse, gruppe, stufe;
};
stelle zerlegen(std::size_t i) { return {i / 12, (i / 3) % 4, i % 3}; }

} // namespace

const std::array<std::string, quantilzahl>& quantilnamen() {
  static const std::array<std::string, quantilzahl> namen = [] {
    std::array<std::string, quantilzahl> n;
    for (std::size_t i = 0; i < quantilzahl; ++i) {
      const stelle s = zerlegen(i);
      // Built up step by step: GCC 12 warns wrongly on "q" + string (-Wrestrict).
      std::string name = "q";
      name += std::to_string(quantilstufen[s.stufe]);
      name += groessen[s.groesse];
      name += s.gruppe == 0 ? std::string("all") : "typ" + std::to_string(s.gruppe);
      n[i] = name;
    }
    return n;
  }();
  return namen;
}

std::string quantiltitel(std::size_t i) {
  const stelle s = zerlegen(i);
  return std::to_string(quantilstufen[s.stufe]) + "-%-Quantil " + groessentitel[s.groesse] +
         (s.gruppe == 0 ? std::string(", alle Tankertypen") : ", Typ " + std::to_string(s.gruppe));
}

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
