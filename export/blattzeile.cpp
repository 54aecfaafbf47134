// One row write: the cells of columns 1..13 are replaced by NUMBER records,
// the row's ROW record and the sheet's DIMENSIONS widened, and every offset
// that points past the change (DBCELL, INDEX, the sheet list) moved with it.
#include "blattzeile.h"

#include <algorithm>
#include <cstring>

#include "blattaufbau.h"
#include "mappenfehler.h"

namespace vellmark {

namespace {

constexpr uint16_t spalten = 13;
constexpr std::size_t volleblockgroesse = 32; // rows per block, as readers expect
// ROW options: bit 8 is always set; fGhostDirty (0x80) says the row has a
// cell format of its own, whose index stands in bits 16..27.
constexpr uint32_t zeileformatiert = 0x80;
constexpr uint32_t neuezeile = 0x000F0100; // default cell format 15, no own format or height
// Row height in twips where the sheet gives no DEFAULTROWHEIGHT.
constexpr uint16_t standardzeilenhoehe = 0x00FF;

const blatteintrag& blattsuchen(const mappenglobals& g, const std::string& blatt) {
  for (const blatteintrag& b : g.blaetter)
    if (b.name == blatt) return b;
  mappenfehler("die Tabelle '" + blatt + "' gibt es darin nicht");
}

std::string zellname(uint16_t zeile, uint16_t spalte) {
  std::string name(1, static_cast<char>('A' + spalte));
  name += std::to_string(zeile + 1);
  return name;
}

bytefolge zahlsatz(uint16_t zeile, uint16_t spalte, uint16_t format, int32_t wert) {
  bytefolge d;
  anhaengen16(d, zeile);
  anhaengen16(d, spalte);
  anhaengen16(d, format);
  const double zahl = wert;
  uint64_t bits = 0;
  std::memcpy(&bits, &zahl, sizeof bits);
  d.resize(14);
  schreiben64(d, 6, bits);
  return satz(satzart::number, d);
}

// What is left of a MULRK or MULBLANK once columns up to 13 are taken out.
bytefolge mehrfachrest(std::span<const uint8_t> strom, const biffsatz& s, const zellort& o) {
  if (o.bis < spalten) return {};
  const uint16_t von = std::max(o.von, spalten);
  bytefolge d;
  anhaengen16(d, o.zeile);
  anhaengen16(d, von);
  // The entries from column von on, up to the record's closing last-column field.
  d.insert(d.end(), strom.begin() + static_cast<std::ptrdiff_t>(zelleintrag(s, o, von)),
           strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + s.laenge - 2));
  if (von == o.bis) return satz(s.art == satzart::mulrk ? satzart::rk : satzart::blank, d);
  anhaengen16(d, o.bis);
  return satz(s.art, d);
}

struct zeilenplan {
  const blattaufbau& b;
  std::span<const uint8_t> strom;
  uint16_t zeile;

  uint16_t satzzeile(std::size_t i) const { return lesen16(strom, b.saetze[i].daten()); }
  const biffsatz& bei(std::size_t i) const { return b.saetze[i]; }

  // Where the row's new cells go in block k: before the first cell of a
  // later row, else at the end of the block's cells.
  std::size_t zellenstelle(const zeilenblock& k) const {
    for (std::size_t i : k.zellen)
      if (satzzeile(i) > zeile) return bei(i).pos;
    if (k.dbcell != keiner) return bei(k.dbcell).pos;
    return bei(k.letzter).ende;
  }

  std::size_t zeilenstelle(const zeilenblock& k) const {
    for (std::size_t i : k.zeilen)
      if (satzzeile(i) > zeile) return bei(i).pos;
    return k.zeilen.empty() ? bei(k.erster).pos : bei(k.zeilen.back()).ende;
  }

  // The block a new row joins: one whose rows enclose it, else the one just
  // before or after with room left; nullptr when a new block is needed.
  const zeilenblock* blockwaehlen() const {
    const zeilenblock* davor = nullptr;
    const zeilenblock* danach = nullptr;
    for (const zeilenblock& k : b.bloecke) {
      if (k.zeilen.empty()) continue;
      const uint16_t erste = satzzeile(k.zeilen.front()), letzte = satzzeile(k.zeilen.back());
      if (erste < zeile && zeile < letzte) return &k;
      if (letzte < zeile) davor = &k;
      if (erste > zeile && !danach) danach = &k;
    }
    if (davor && davor->zeilen.size() < volleblockgroesse) return davor;
    if (danach && danach->zeilen.size() < volleblockgroesse) return danach;
    return nullptr;
  }

  std::size_t neuerblockstelle() const {
    const zeilenblock* davor = nullptr;
    for (const zeilenblock& k : b.bloecke) {
      if (!k.zeilen.empty() && satzzeile(k.zeilen.front()) > zeile) return bei(k.erster).pos;
      davor = &k;
    }
    if (davor) return bei(davor->letzter).ende;
    return bei(b.dimensionen).ende;
  }
};

bytefolge zeilensatz(uint16_t zeile, uint16_t hoehe) {
  bytefolge d;
  anhaengen16(d, zeile);
  anhaengen16(d, 0);
  anhaengen16(d, spalten);
  anhaengen16(d, hoehe);
  anhaengen32(d, 0);
  anhaengen32(d, neuezeile);
  return satz(satzart::zeile, d);
}

aenderung zeilenbreite(std::span<const uint8_t> strom, const biffsatz& s) {
  bytefolge d(strom.begin() + static_cast<std::ptrdiff_t>(s.daten()), strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + s.laenge));
  schreiben16(d, 2, 0);
  schreiben16(d, 4, std::max(lesen16(d, 4), spalten));
  return {s.daten(), s.laenge, d};
}

// DIMENSIONS in BIFF8 (32-bit rows) or the short form some writers use.
aenderung dimensionenbreite(std::span<const uint8_t> strom, const biffsatz& s, uint16_t zeile) {
  bytefolge d(strom.begin() + static_cast<std::ptrdiff_t>(s.daten()), strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + s.laenge));
  const bool lang = d.size() >= 14;
  if (!lang && d.size() < 10) beschaedigt("DIMENSIONS-Satz zu kurz");
  const std::size_t sp = lang ? 8 : 4;
  const uint32_t von = lang ? lesen32(d, 0) : lesen16(d, 0);
  const uint32_t bis = lang ? lesen32(d, 4) : lesen16(d, 2);
  const bool leer = bis == 0;
  const uint32_t neuvon = leer ? zeile : std::min<uint32_t>(von, zeile);
  const uint32_t neubis = std::max<uint32_t>(bis, zeile + 1u);
  if (lang) {
    schreiben32(d, 0, neuvon);
    schreiben32(d, 4, neubis);
  } else {
    if (neubis > 0xFFFF) mappenfehler("Zeile 65536 passt nicht in die kurze Form des DIMENSIONS-Satzes");
    schreiben16(d, 0, static_cast<uint16_t>(neuvon));
    schreiben16(d, 2, static_cast<uint16_t>(neubis));
  }
  schreiben16(d, sp, 0);
  schreiben16(d, sp + 2, leer ? spalten : std::max(lesen16(d, sp + 2), spalten));
  return {s.daten(), s.laenge, d};
}

// Cell formats: the old cell's, else the row's, else the column's, else the
// workbook's default.
uint16_t ersatzformat(std::span<const uint8_t> strom, const blattaufbau& b, std::size_t zeilenindex, uint16_t spalte,
                      uint16_t standard) {
  if (zeilenindex != keiner) {
    const uint32_t schalter = lesen32(strom, b.saetze[zeilenindex].daten() + 12);
    if (schalter & zeileformatiert) return static_cast<uint16_t>((schalter >> 16) & 0x0FFF);
  }
  for (std::size_t i : b.spalteninfos) {
    const std::size_t d = b.saetze[i].daten();
    if (lesen16(strom, d) <= spalte && spalte <= lesen16(strom, d + 2)) return lesen16(strom, d + 6);
  }
  return standard;
}

// DBCELL: distance back to the block's first ROW, then for each row with
// cells the step to its first cell, the first counted from the second ROW.
bytefolge dbcellberechnen(std::span<const uint8_t> strom, const blattaufbau& b, const zeilenblock& k) {
  const std::size_t eigene = b.saetze[k.dbcell].pos;
  const std::size_t erste = k.zeilen.empty() ? b.saetze[k.erster].pos : b.saetze[k.zeilen.front()].pos;
  bytefolge d;
  anhaengen32(d, static_cast<uint32_t>(eigene - erste));
  std::size_t vorige = k.zeilen.empty() ? erste : b.saetze[k.zeilen.front()].ende;
  int32_t letztezeile = -1;
  for (std::size_t i : k.zellen) {
    const uint16_t z = lesen16(strom, b.saetze[i].daten());
    if (z == letztezeile) continue;
    letztezeile = z;
    const std::size_t abstand = b.saetze[i].pos - vorige;
    if (abstand > 0xFFFF) beschaedigt("Zeile zu groß für ihren DBCELL-Satz");
    anhaengen16(d, static_cast<uint16_t>(abstand));
    vorige = b.saetze[i].pos;
  }
  return satz(satzart::dbcell, d);
}

// The block that holds the row's ROW record, else its cells.
const zeilenblock* blockderzeile(std::span<const uint8_t> strom, const blattaufbau& b, uint16_t zeile) {
  for (const zeilenblock& k : b.bloecke)
    for (std::size_t i : k.zeilen)
      if (lesen16(strom, b.saetze[i].daten()) == zeile) return &k;
  for (const zeilenblock& k : b.bloecke)
    for (std::size_t i : k.zellen)
      if (lesen16(strom, b.saetze[i].daten()) == zeile) return &k;
  return nullptr;
}

bool biff8bof(std::span<const uint8_t> strom, std::size_t pos) {
  return pos + 8 <= strom.size() && istbof(strom, pos, lesen16(strom, pos + 6));
}

std::vector<aenderung> zellenersetzen(std::span<const uint8_t> strom, const blattaufbau& b, uint16_t zeile,
                                      const std::array<int32_t, 13>& werte, uint16_t standardxf,
                                      const std::string& blatt) {
  std::vector<aenderung> aenderungen;
  std::array<int32_t, spalten> format;
  format.fill(-1);
  std::size_t erstezelle = keiner;
  std::size_t zeilenindex = keiner;
  for (const zeilenblock& k : b.bloecke) {
    for (std::size_t i : k.zeilen)
      if (lesen16(strom, b.saetze[i].daten()) == zeile) zeilenindex = i;
    for (std::size_t i : k.zellen) {
      const biffsatz& s = b.saetze[i];
      const zellort o = zellortlesen(strom, s);
      if (o.zeile != zeile) continue;
      erstezelle = std::min(erstezelle, s.pos);
      if (o.von >= spalten) continue;
      if (s.art == satzart::formel)
        mappenfehler("Zelle " + zellname(zeile, o.von) + " der Tabelle '" + blatt + "' enthält eine Formel, die nicht überschrieben wird");
      for (uint16_t c = o.von; c <= o.bis && c < spalten; ++c) format[c] = lesen16(strom, zelleintrag(s, o, c));
      aenderungen.push_back({s.pos, s.ende - s.pos, istmehrfach(s.art) ? mehrfachrest(strom, s, o) : bytefolge{}});
    }
  }

  bytefolge zellen;
  for (uint16_t c = 0; c < spalten; ++c) {
    const uint16_t f = format[c] >= 0 ? static_cast<uint16_t>(format[c]) : ersatzformat(strom, b, zeilenindex, c, standardxf);
    const bytefolge z = zahlsatz(zeile, c, f, werte[c]);
    zellen.insert(zellen.end(), z.begin(), z.end());
  }

  const zeilenplan plan{b, strom, zeile};
  if (zeilenindex != keiner) aenderungen.push_back(zeilenbreite(strom, b.saetze[zeilenindex]));
  if (erstezelle != keiner) {
    // Cells of the row exist: the new ones go first, columns 1..13 being the lowest.
    aenderungen.push_back({erstezelle, 0, zellen});
  } else if (zeilenindex != keiner) {
    aenderungen.push_back({plan.zellenstelle(*blockderzeile(strom, b, zeile)), 0, zellen});
  } else {
    const uint16_t hoehe = b.standardhoehe != keiner ? lesen16(strom, b.saetze[b.standardhoehe].daten() + 2) : standardzeilenhoehe;
    if (const zeilenblock* k = plan.blockwaehlen()) {
      aenderungen.push_back({plan.zeilenstelle(*k), 0, zeilensatz(zeile, hoehe)});
      aenderungen.push_back({plan.zellenstelle(*k), 0, zellen});
    } else {
      bytefolge block = zeilensatz(zeile, hoehe);
      block.insert(block.end(), zellen.begin(), zellen.end());
      bool mitdbcell = b.index != keiner;
      for (const zeilenblock& k : b.bloecke) mitdbcell = mitdbcell || k.dbcell != keiner;
      if (mitdbcell) {
        const bytefolge platzhalter = satz(satzart::dbcell, bytefolge(6, 0));
        block.insert(block.end(), platzhalter.begin(), platzhalter.end());
      }
      aenderungen.push_back({plan.neuerblockstelle(), 0, block});
    }
  }
  aenderungen.push_back(dimensionenbreite(strom, b.saetze[b.dimensionen], zeile));
  return aenderungen;
}

// Second step, on the stream with the cells in place: the row's DBCELL and
// the size of INDEX follow the new layout.
std::vector<aenderung> blockverweisefolgen(std::span<const uint8_t> strom, const blattaufbau& b, uint16_t zeile) {
  std::vector<aenderung> aenderungen;
  if (const zeilenblock* k = blockderzeile(strom, b, zeile); k && k->dbcell != keiner) {
    const biffsatz& s = b.saetze[k->dbcell];
    aenderungen.push_back({s.pos, s.ende - s.pos, dbcellberechnen(strom, b, *k)});
  }
  if (b.index != keiner) {
    const biffsatz& s = b.saetze[b.index];
    if (s.laenge < 16) beschaedigt("INDEX-Satz zu kurz");
    std::size_t dbcells = 0;
    for (const biffsatz& t : b.saetze) dbcells += t.art == satzart::dbcell ? 1 : 0;
    if (s.laenge != 16 + 4 * dbcells) {
      bytefolge d(strom.begin() + static_cast<std::ptrdiff_t>(s.daten()), strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + 16));
      d.resize(16 + 4 * dbcells, 0);
      aenderungen.push_back({s.pos, s.ende - s.pos, satz(satzart::index, d)});
    }
  }
  return aenderungen;
}

void indexfolgen(std::span<uint8_t> strom, const biffsatz& s, const auto& neu) {
  schreiben32(strom, s.daten() + 12, static_cast<uint32_t>(neu(lesen32(strom, s.daten() + 12))));
  for (std::size_t p = s.daten() + 16; p + 4 <= s.daten() + s.laenge; p += 4)
    schreiben32(strom, p, static_cast<uint32_t>(neu(lesen32(strom, p))));
}

// The target sheet's INDEX is worked out from its own records: row range and
// the DBCELL positions as they now are.
void eigenerindex(std::span<uint8_t> strom, const blattaufbau& b, uint16_t zeile) {
  const biffsatz& s = b.saetze[b.index];
  const std::size_t d = s.daten();
  const uint32_t von = lesen32(strom, d + 4), bis = lesen32(strom, d + 8);
  schreiben32(strom, d + 4, bis == 0 ? zeile : std::min<uint32_t>(von, zeile));
  schreiben32(strom, d + 8, std::max<uint32_t>(bis, zeile + 1u));
  std::size_t p = d + 16;
  for (const biffsatz& t : b.saetze)
    if (t.art == satzart::dbcell && p + 4 <= d + s.laenge) {
      schreiben32(strom, p, static_cast<uint32_t>(t.pos));
      p += 4;
    }
}

// Every sheet is moved with the change, so each must begin where the sheet
// list says and lie apart from the others; else the workbook is broken.
void blaetterpruefen(std::span<const uint8_t> strom, const mappenglobals& g) {
  std::vector<std::pair<std::size_t, std::size_t>> bereiche;
  for (const blatteintrag& e : g.blaetter) {
    if (e.art == blattart::vbmodul) continue; // a VB module has no substream of its own
    if (!biff8bof(strom, e.pos)) beschaedigt("die Tabelle '" + e.name + "' steht nicht dort, wo die Arbeitsmappe sie erwartet");
    bereiche.emplace_back(e.pos, teilstrom(strom, e.pos).back().ende);
  }
  std::sort(bereiche.begin(), bereiche.end());
  std::size_t ende = g.ende;
  for (const auto& [anfang, schluss] : bereiche) {
    if (anfang < ende) beschaedigt("Tabellen überlappen sich");
    ende = schluss;
  }
}

} // namespace

void zeilepruefen(int32_t zeile) {
  if (zeile < 1 || zeile > hoechstezeile)
    mappenfehler("Zeile " + std::to_string(zeile) + " gibt es nicht (erlaubt sind 1 bis 65536)");
}

bytefolge zeilesetzen(std::span<const uint8_t> strom, const std::string& blatt, int32_t zeile,
                      const std::array<int32_t, 13>& werte) {
  zeilepruefen(zeile);
  const uint16_t z = static_cast<uint16_t>(zeile - 1);
  const mappenglobals g = globalslesen(strom);
  const blatteintrag& ziel = blattsuchen(g, blatt);
  blaetterpruefen(strom, g);
  const blattaufbau b = blattlesen(strom, ziel.pos, blatt);
  if (b.dimensionen == keiner) beschaedigt("der Tabelle '" + blatt + "' fehlt der DIMENSIONS-Satz");
  // A spreadsheet program would refuse to change a cell there; so does the export.
  if (b.geschuetzt)
    mappenfehler("die Tabelle '" + blatt + "' ist geschützt (Blattschutz); heben Sie den Blattschutz in der "
                 "Tabellenkalkulation auf, dann kann exportiert werden");

  const std::vector<aenderung> erste = zellenersetzen(strom, b, z, werte, g.standardxf, blatt);
  const bytefolge zwischen = aenderungenanwenden(strom, erste);
  const blattaufbau b1 = blattlesen(zwischen, ziel.pos, blatt);
  const std::vector<aenderung> zweite = blockverweisefolgen(zwischen, b1, z);
  bytefolge neu = aenderungenanwenden(zwischen, zweite);

  const auto verschoben = [&](std::size_t alt) { return neueposition(zweite, neueposition(erste, alt)); };
  for (const blatteintrag& e : g.blaetter) {
    const std::size_t pos = verschoben(e.pos);
    schreiben32(neu, e.feld, static_cast<uint32_t>(pos));
    if (!biff8bof(neu, pos)) continue;
    for (const biffsatz& s : teilstrom(neu, pos))
      if (s.art == satzart::index && s.laenge >= 16) {
        indexfolgen(neu, s, verschoben);
        break;
      }
  }
  // The target's INDEX also has its row range to widen and perhaps a new
  // DBCELL, which no old offset moves to: it is worked out from its records.
  const blattaufbau b2 = blattlesen(neu, ziel.pos, blatt);
  if (b2.index != keiner) eigenerindex(neu, b2, z);
  return neu;
}

bool zeilestimmt(std::span<const uint8_t> strom, const std::string& blatt, int32_t zeile,
                 const std::array<int32_t, 13>& werte) {
  const mappenglobals g = globalslesen(strom);
  for (const blatteintrag& e : g.blaetter)
    if (e.art != blattart::vbmodul && !biff8bof(strom, e.pos)) return false;
  const blattaufbau b = blattlesen(strom, blattsuchen(g, blatt).pos, blatt);
  std::array<int, spalten> gefunden{};
  for (const zeilenblock& k : b.bloecke)
    for (std::size_t i : k.zellen) {
      const biffsatz& s = b.saetze[i];
      const zellort o = zellortlesen(strom, s);
      if (o.zeile != zeile - 1 || o.von >= spalten) continue;
      if (s.art != satzart::number || s.laenge != 14) return false;
      uint64_t bits = lesen64(strom, s.daten() + 6);
      double zahl = 0;
      std::memcpy(&zahl, &bits, sizeof zahl);
      if (zahl != werte[o.von]) return false;
      ++gefunden[o.von];
    }
  return std::all_of(gefunden.begin(), gefunden.end(), [](int n) { return n == 1; });
}

} // namespace vellmark
