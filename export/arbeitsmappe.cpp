#include "arbeitsmappe.h"

#include <algorithm>

#include "blattzeile.h"
#include "konvertierung.h"
#include "mappenfehler.h"
#include "sicherspeichern.h"
#include "verbunddatei.h"

namespace vellmark {

namespace {

int32_t arbeitsmappenstrom(const verbunddatei& d) {
  const int32_t i = wurzeleintrag(d, u"Workbook");
  if (i >= 0 && d.eintraege[static_cast<std::size_t>(i)].art == eintragsart::strom) return i;
  if (wurzeleintrag(d, u"Book") >= 0)
    mappenfehler("sie hat das ältere Format Excel 5.0/95 (BIFF5); beschrieben wird nur Excel 97-2003 (BIFF8)");
  mappenfehler("sie enthält keine Arbeitsmappe (der Strom 'Workbook' fehlt)");
}

// What was read back must be the same compound file: every entry as it was
// apart from its place, every stream with the content meant for it.
void gleichedatei(const verbunddatei& soll, std::span<const uint8_t> gelesen) {
  const verbunddatei ist = verbunddateilesen(gelesen);
  bool gleich = ist.eintraege.size() == soll.eintraege.size();
  for (std::size_t i = 0; gleich && i < ist.eintraege.size(); ++i) {
    const verzeichniseintrag& a = ist.eintraege[i];
    const verzeichniseintrag& b = soll.eintraege[i];
    gleich = std::equal(a.roh.begin(), a.roh.begin() + 0x74, b.roh.begin()) && a.inhalt == b.inhalt;
  }
  if (!gleich) mappenfehler("die neue Fassung liest sich nicht richtig zurück");
}

} // namespace

std::array<int32_t, 13> exportwerte(int32_t laufnummer, const statistik& s) {
  return {laufnummer, s.arrived.all, s.arrived[1], s.arrived[2], s.arrived[3],
          s.mwz.all,  s.mwz[1],      s.mwz[2],     s.mwz[3],     s.mlz.all,
          s.mlz[1],   s.mlz[2],      s.mlz[3]};
}

void exportpruefen(int32_t laufnummer, int32_t blattindex) {
  if (laufnummer < 1)
    throw simulationsfehler("Simulationslauf " + zahlzutext(laufnummer) +
                            " kann nicht übergeben werden: die Tabellen haben Zeilen erst für die Läufe ab 1");
  if (laufnummer > hoechstezeile - 2)
    throw simulationsfehler("Simulationslauf " + zahlzutext(laufnummer) +
                            " kann nicht übergeben werden: eine Tabelle hat nur 65536 Zeilen");
  if (blattindex < 0 || blattindex >= static_cast<int32_t>(tabellennamen.size()))
    throw simulationsfehler("Es ist keine Tabelle ausgewählt");
}

void zeilenschreiben(const std::string& pfad, const std::vector<zeilenauftrag>& zeilen) {
  try {
    // Every row is checked before the file is read, so a bad one refuses the whole call.
    for (const zeilenauftrag& z : zeilen) zeilepruefen(z.zeile);
    if (zeilen.empty()) return;

    const bytefolge alt = dateilesen(pfad);
    verbunddatei d = verbunddateilesen(alt);
    bytefolge& strom = d.eintraege[static_cast<std::size_t>(arbeitsmappenstrom(d))].inhalt;
    for (const zeilenauftrag& z : zeilen) strom = zeilesetzen(strom, z.blatt, z.zeile, z.werte);
    // A later order for the same row wins; each row is checked as it should end.
    for (auto z = zeilen.begin(); z != zeilen.end(); ++z) {
      const bool ueberschrieben = std::any_of(z + 1, zeilen.end(), [&](const zeilenauftrag& spaeter) {
        return spaeter.blatt == z->blatt && spaeter.zeile == z->zeile;
      });
      if (!ueberschrieben && !zeilestimmt(strom, z->blatt, z->zeile, z->werte))
        mappenfehler("Zeile " + zahlzutext(z->zeile) + " der Tabelle '" + z->blatt + "' liest sich nicht richtig zurück");
    }
    const bytefolge neu = verbunddateischreiben(d);
    sicherspeichern(pfad, neu, [&](std::span<const uint8_t> gelesen) { gleichedatei(d, gelesen); });
  } catch (const simulationsfehler& f) {
    throw simulationsfehler("Die Arbeitsmappe '" + pfad + "' kann nicht beschrieben werden: " + f.what());
  }
}

} // namespace vellmark
