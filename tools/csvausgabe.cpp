#include "csvausgabe.h"

#include "ausgabetexte.h"
#include "konvertierung.h"

namespace vellmark {

std::string csvfeld(std::string_view wert) {
  if (wert.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(wert);
  std::string feld = "\"";
  for (char c : wert) {
    if (c == '"') feld += '"';
    feld += c;
  }
  return feld + "\"";
}

std::string csvtext(const vergleichsergebnis& e) {
  std::string text = "Konfiguration,Lauf,Startwert";
  for (const statistikwert& w : statistikwerte(statistik{})) (text += ',') += csvfeld(w.name);
  text += "\r\n";
  for (std::size_t k = 0; k < e.konfigurationen.size(); ++k) {
    const std::string name = csvfeld(konfigurationsname(e.konfigurationen[k]));
    for (int32_t i = 1; i <= e.laeufe; ++i) {
      text += name + "," + zahlzutext(i) + "," + std::to_string(e.laufstartwert(i));
      for (const statistikwert& w : statistikwerte(e.lauf(k, i))) (text += ',') += zahlzutext(w.wert);
      text += "\r\n";
    }
  }
  return text;
}

} // namespace vellmark
