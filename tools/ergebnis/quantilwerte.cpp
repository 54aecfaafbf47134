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

} // namespace vellmark
