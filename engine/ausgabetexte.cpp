#include "ausgabetexte.h"

#include <string>

#include "konvertierung.h"
#include "uhr.h"
#include "zeittexte.h"

namespace vellmark {

namespace {

std::string tankertext(const tankerelement* t) {
  if (t == nullptr) return "?/?";
  return zahlzutext(t->nummer) + "/" + zahlzutext(t->typ);
}

} // namespace

std::string ereignistext(const ereignislistenelement& e) {
  using enum ereignisart;
  const std::string tag = zahlzutext(e.zeit.tag);
  std::string zeile = "Tag " + tag + " " + uhrzeittext(e.zeit.stunde, e.zeit.minute) + " ";
  switch (e.art) {
  case ankunft: zeile += "Tanker " + tankertext(e.tanker) + " Ankunft"; break;
  case tagesbeginn: zeile += "Beginn des Tages " + tag; break;
  case schichtbeginn: zeile += "Schichtbeginn"; break;
  case schichtwechsel: zeile += "Schichtwechsel"; break;
  case schichtende: zeile += "Ende der zweiten Schicht"; break;
  case schichtwarnung: zeile += "noch 30 Minuten bis Schichtwechsel/-ende"; break;
  case schleppendehafen: zeile += "Ende der Schleppvorgangs von Tanker " + tankertext(e.tanker) + " zum Hafen"; break;
  case schleppendesee: zeile += "Ende der Schleppvorgangs von Tanker " + tankertext(e.tanker) + " auf See"; break;
  case leerfahrtendehafen: zeile += "Ende der Leerfahrt zum Hafen"; break;
  case leerfahrtendesee: zeile += "Ende der Leerfahrt auf See"; break;
  case beladeende: zeile += "Ende der Beladevorgangs von Tanker " + tankertext(e.tanker); break;
  case autostop: zeile += "Automatischer Stop der Simulation"; break;
  default: break;
  }
  return zeile;
}

const std::array<statistikblock, 8> statistikbloecke = {{
    {kennzahl::arrived, "arrived", "Tanker angekommen", false, &kennwerte::arrived},
    {kennzahl::fertig, "fertig", "Tanker abgefertigt", false, &kennwerte::fertig},
    {kennzahl::mwz, "mwz", "Mittlere Wartezeit (See)", true, &kennwerte::mwz},
    {kennzahl::maxwz, "maxwz", "Maximale Wartezeit (See)", true, &kennwerte::maxwz},
    {kennzahl::mws, "mws", "Mittlere Warteschlange (See)", false, &kennwerte::mws},
    {kennzahl::maxws, "maxws", "Maximale Warteschlange (See)", false, &kennwerte::maxws},
    {kennzahl::mlz, "mlz", "Mittlere Liegezeit (Hafen)", true, &kennwerte::mlz},
    {kennzahl::maxlz, "maxlz", "Maximale Liegezeit (Hafen)", true, &kennwerte::maxlz},
}};

std::array<statistikwert, 32> statistikwerte(const kennwerte& s) {
  std::array<statistikwert, 32> werte;
  std::size_t i = 0;
  for (const statistikblock& b : statistikbloecke) {
    const jetyp& g = s.*(b.wert);
    werte[i++] = {std::string(b.schluessel) + "all", g.all, b.dauer};
    for (int32_t t = 1; t <= 3; ++t) {
      werte[i++] = {std::string(b.schluessel) + "typ" + zahlzutext(t), g[t], b.dauer};
    }
  }
  return werte;
}

std::array<int32_t, 13> exportwerte(int32_t laufnummer, const kennwerte& s) {
  return {laufnummer, s.arrived.all, s.arrived[1], s.arrived[2], s.arrived[3],
          s.mwz.all,  s.mwz[1],      s.mwz[2],     s.mwz[3],     s.mlz.all,
          s.mlz[1],   s.mlz[2],      s.mlz[3]};
}

} // namespace vellmark
