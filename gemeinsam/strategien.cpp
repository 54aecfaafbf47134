#include "strategien.h"

namespace vellmark {

std::string strategiecodeliste() {
  std::string liste;
  for (std::size_t i = 0; i < strategien.size(); ++i) {
    if (i > 0) liste += i + 1 == strategien.size() ? " oder " : ", ";
    liste += std::to_string(strategien[i].code) + " (" + strategien[i].kurzname + ")";
  }
  return liste;
}

std::string konfigurationsname(const konfiguration& k) {
  return std::string(strategievon(k.strategie).kurzname) + "_" + moralname(k.fleissig);
}

strategieart strategiepruefen(int32_t code, std::string_view feldname) {
  if (const std::optional<strategieart> s = strategieauscode(code)) return *s;
  throw fehler(std::string(feldname) + " muss " + strategiecodeliste() + " sein (eingegeben: " + std::to_string(code) +
               ")");
}

} // namespace vellmark
