#include "laufzeile.h"

#include "arbeitsmappe.h"

namespace vellmark {

zeilenauftrag laufzeile(int32_t blatt, int32_t laufnummer, const tafelwerte& werte) {
  zeilenauftrag z;
  z.blatt = tabellennamen.at(static_cast<std::size_t>(blatt));
  z.zeile = exportzeile(laufnummer);
  std::size_t spalte = 0;
  z.werte[spalte++] = laufnummer;
  for (kennzahl art : {kennzahl::arrived, kennzahl::mwz, kennzahl::mlz}) {
    for (int32_t typ = 0; typ <= 3; ++typ) z.werte[spalte++] = werte[tafelstelle(art, typ)];
  }
  return z;
}

} // namespace vellmark
