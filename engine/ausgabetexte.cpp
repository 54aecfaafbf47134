/*
 * Builds, without any window, the texts and numbers the views show. ereignistext turns one event
 * into a list line. statistikbloecke pairs each measure's names, taken from its description, with
 * a member pointer into kennwerte. statistikzahlen follows those pointers to fill the 32 table
 * slots. statistikwerte adds each slot's name and duration flag, using the same slot numbers.
 */
#include "ausgabetexte.h"

#include <string>

#include "konvertierung.h"
#include "uhr.h"
#include "zeittexte.h"

namespace vellmark {

namespace {

std::string tankertext(const tankerelement* t) {
  // An event without a tanker shows "?/?". Otherwise the text is number and type, so tanker 12 of
  // type 3 gives "12/3".
  if (t == nullptr) return "?/?";
  return zahlzutext(t->nummer) + "/" + zahlzutext(t->typ);
}

} // namespace

std::string ereignistext(const ereignislistenelement& e) {
  using enum ereignisart;
  const zeitpunkt z = e.zeit();
  // The day text is made once because the tagesbeginn line uses it a second time.
  const std::string tag = zahlzutext(z.tag);
  std::string zeile = "Tag " + tag + " " + uhrzeittext(z.stunde, z.minute) + " ";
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
  // Kinds not listed here leave only the day and time prefix.
  default: break;
  }
  // A harbour with more than one tug says whose trip ends.
  if (e.schlepper > 0) zeile += " (Schlepper " + zahlzutext(e.schlepper) + ")";
  return zeile;
}

namespace {

// The panel's names of a measure with the field that counts it.
constexpr statistikblock block(kennzahl art, jetyp kennwerte::*wert) {
  // The key, caption and duration flag come from the measure's own description, so the panel and
  // the output use the same names.
  const messgroesse& m = messgroessevon(art);
  return {art, m.schluessel, m.titel, m.dauer, wert};
}

} // namespace

// The order must follow the kennzahl values, because statistikblockvon indexes this array by
// kennzahl.
const std::array<statistikblock, 8> statistikbloecke = {{
    block(kennzahl::arrived, &kennwerte::arrived),
    block(kennzahl::fertig, &kennwerte::fertig),
    block(kennzahl::mwz, &kennwerte::mwz),
    block(kennzahl::maxwz, &kennwerte::maxwz),
    block(kennzahl::mws, &kennwerte::mws),
    block(kennzahl::maxws, &kennwerte::maxws),
    block(kennzahl::mlz, &kennwerte::mlz),
    block(kennzahl::maxlz, &kennwerte::maxlz),
}};

std::array<statistikwert, 32> statistikwerte(const kennwerte& s) {
  const tafelwerte zahlen = statistikzahlen(s);
  std::array<statistikwert, 32> werte;
  for (const statistikblock& b : statistikbloecke) {
    // t 0 stands for all tanker types and 1 to 3 for each type. 8 blocks times 4 values fill all
    // 32 slots.
    for (int32_t t = 0; t <= 3; ++t) {
      const std::size_t i = tafelstelle(b.art, t);
      werte[i] = {tafelwertname(b.art, t), zahlen[i], b.dauer};
    }
  }
  return werte;
}

tafelwerte statistikzahlen(const kennwerte& s) {
  tafelwerte zahlen{};
  for (const statistikblock& b : statistikbloecke) {
    const jetyp& g = s.*(b.wert);
    // For example, t 2 of the mwz block reads kennwerte::mwz[2] into the slot tafelstelle(mwz, 2).
    for (int32_t t = 0; t <= 3; ++t) zahlen[tafelstelle(b.art, t)] = t == 0 ? g.all : g[t];
  }
  return zahlen;
}

} // namespace vellmark
