#include "csvausgabe.h"

#include <array>
#include <cstdio>

#include "ausgabetexte.h"
#include "konvertierung.h"

namespace vellmark {

const char* const csvanteilnamen[4] = {"Anteil Schlepper schleppt", "Anteil Station 1 belegt",
                                       "Anteil Station 2 belegt", "Anteil Station 3 belegt"};

namespace {

std::string anteiltext(double anteil) {
  std::array<char, 32> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.6f", anteil);
  return puffer.data();
}

} // namespace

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
  std::string text = "Konfiguration,Schichtbeginn,Lauf,Startwert";
  for (const statistikwert& w : statistikwerte(statistik{})) (text += ',') += csvfeld(w.name);
  for (const char* name : csvanteilnamen) (text += ',') += csvfeld(name);
  text += "\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    const std::string kopf = csvfeld(konfigurationsname(e.punkte[k].konf)) + "," + uhrzeittext(e.punkte[k].schichtbeginn);
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      const laufergebnis& l = e.lauf(k, i);
      text += kopf + "," + zahlzutext(i) + "," + std::to_string(e.laufstartwert(i));
      for (const statistikwert& w : statistikwerte(l.stat)) (text += ',') += zahlzutext(w.wert);
      (text += ',') += anteiltext(l.mess.schleppanteil);
      for (double a : l.mess.stationsanteil) (text += ',') += anteiltext(a);
      text += "\r\n";
    }
  }
  return text;
}

} // namespace vellmark
