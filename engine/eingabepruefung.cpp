#include "eingabepruefung.h"

#include <string>

#include "fehler.h"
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

zeitpunkt autostoppruefen(std::string_view tag, std::string_view stunde, std::string_view minute) {
  zeitpunkt z;
  z.tag = feldpruefen(tag, "Der Tag des automatischen Stopps", 1, letzterstoptag);
  z.stunde = feldpruefen(stunde, "Die Stunde des automatischen Stopps", 0, 23);
  z.minute = feldpruefen(minute, "Die Minute des automatischen Stopps", 0, 59);
  return z;
}

laufeinstellungen einstellungenpruefen(const laufeinstellungen& bisher, std::string_view stunde,
                                       std::string_view minute, int32_t strategie, bool fleissig) {
  laufeinstellungen neu = bisher;
  if (!stunde.empty()) neu.schichtbeginnstunde = feldpruefen(stunde, "Die Stunde des Schichtbeginns", 0, 23);
  if (!minute.empty()) neu.schichtbeginnminute = feldpruefen(minute, "Die Minute des Schichtbeginns", 0, 59);
  if (strategie < fifo || strategie > prioritaet321) {
    throw fehler("Keine Strategie gewählt: bitte eine der drei Strategien aus der Liste wählen");
  }
  neu.strategie = strategie;
  neu.fleissig = fleissig;
  return neu;
}

} // namespace vellmark
