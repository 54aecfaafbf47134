#include "eingabepruefung.h"

#include <string>

#include "fehler.h"
#include "hafengroessen.h"
#include "konvertierung.h"

namespace vellmark {

int32_t feldpruefen(std::string_view text, std::string_view feldname, int32_t min, int32_t max) {
  int32_t wert = 0;
  try {
    wert = textzuzahl(text);
  } catch (const fehler& f) {
    // The conversion's own message alone would not say which field it was.
    throw fehler(std::string(feldname) + ": " + f.what());
  }
  if (wert < min || wert > max) {
    throw fehler(std::string(feldname) + " muss zwischen " + zahlzutext(min) + " und " + zahlzutext(max) +
                 " liegen (eingegeben: '" + std::string(text) + "')");
  }
  return wert;
}

strategieart strategiefeldpruefen(std::string_view text, std::string_view feldname) {
  int32_t code = 0;
  try {
    code = textzuzahl(text);
  } catch (const fehler& f) {
    throw fehler(std::string(feldname) + ": " + f.what());
  }
  return strategiepruefen(code, feldname);
}

namespace {

void grenzepruefen(int32_t wert, const ressourcengrenze& g) {
  if (wert < g.mindest || wert > g.hoechst) {
    throw fehler(std::string(g.feldname) + " muss zwischen " + zahlzutext(g.mindest) + " und " + zahlzutext(g.hoechst) +
                 " liegen (eingegeben: " + zahlzutext(wert) + ")");
  }
}

} // namespace

void hafengroessenpruefen(int32_t stationen, int32_t schlepper) {
  grenzepruefen(stationen, stationengrenze);
  grenzepruefen(schlepper, schleppergrenze);
}

zeitpunkt autostoppruefen(std::string_view tag, std::string_view stunde, std::string_view minute) {
  zeitpunkt z;
  z.tag = feldpruefen(tag, "Der Tag des automatischen Stopps", 1, letzterstoptag);
  z.stunde = feldpruefen(stunde, "Die Stunde des automatischen Stopps", 0, 23);
  z.minute = feldpruefen(minute, "Die Minute des automatischen Stopps", 0, 59);
  return z;
}

laufeinstellungen einstellungenpruefen(const laufeinstellungen& bisher, const einstellungsfelder& felder) {
  const auto zahl = [](std::string_view text, const ressourcengrenze& g, int32_t alt) {
    return text.empty() ? alt : feldpruefen(text, g.feldname, g.mindest, g.hoechst);
  };
  laufeinstellungen neu = bisher;
  if (!felder.stunde.empty())
    neu.schichtbeginnstunde = feldpruefen(felder.stunde, "Die Stunde des Schichtbeginns", 0, 23);
  if (!felder.minute.empty())
    neu.schichtbeginnminute = feldpruefen(felder.minute, "Die Minute des Schichtbeginns", 0, 59);
  if (felder.strategie < 0 || static_cast<std::size_t>(felder.strategie) >= strategien.size()) {
    throw fehler("Keine Strategie gewählt: bitte eine der Strategien aus der Liste wählen");
  }
  neu.strategie = strategien[static_cast<std::size_t>(felder.strategie)].art;
  neu.stationen = zahl(felder.stationen, stationengrenze, bisher.stationen);
  neu.schlepper = zahl(felder.schlepper, schleppergrenze, bisher.schlepper);
  neu.fleissig = felder.fleissig;
  return neu;
}

} // namespace vellmark
