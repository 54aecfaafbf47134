// Row writes: in every sheet with orders, the cells of columns 1..13 of each
// ordered row are replaced by NUMBER records, its ROW record added or
// widened, the sheet's DIMENSIONS widened; then every offset that points
// past a change (DBCELL, INDEX, the sheet list) moves with it. All rows of a
// save are planned on the old stream and applied in one rewrite, so many
// rows cost no more than a pass over the stream each.
#include "blattzeile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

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

std::string spaltenname(uint16_t spalte) {
  std::string name;
  for (uint32_t s = spalte + 1u; s > 0; s = (s - 1) / 26)
    name.insert(name.begin(), static_cast<char>('A' + (s - 1) % 26));
  return name;
}

std::string zellname(uint16_t zeile, uint16_t spalte) { return spaltenname(spalte) + std::to_string(zeile + 1); }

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
  bytefolge d(strom.begin() + static_cast<std::ptrdiff_t>(s.daten()),
              strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + s.laenge));
  schreiben16(d, 2, 0);
  schreiben16(d, 4, std::max(lesen16(d, 4), spalten));
  return {s.daten(), s.laenge, d};
}

// DIMENSIONS in BIFF8 (32-bit rows) or the short form some writers use,
// widened to the rows erste..letzte.
aenderung dimensionenbreite(std::span<const uint8_t> strom, const biffsatz& s, uint16_t erste, uint16_t letzte) {
  bytefolge d(strom.begin() + static_cast<std::ptrdiff_t>(s.daten()),
              strom.begin() + static_cast<std::ptrdiff_t>(s.daten() + s.laenge));
  const bool lang = d.size() >= 14;
  if (!lang && d.size() < 10) beschaedigt("DIMENSIONS-Satz zu kurz");
  const std::size_t sp = lang ? 8 : 4;
  const uint32_t von = lang ? lesen32(d, 0) : lesen16(d, 0);
  const uint32_t bis = lang ? lesen32(d, 4) : lesen16(d, 2);
  const bool leer = bis == 0;
  const uint32_t neuvon = leer ? erste : std::min<uint32_t>(von, erste);
  const uint32_t neubis = std::max<uint32_t>(bis, letzte + 1u);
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

bool biff8bof(std::span<const uint8_t> strom, std::size_t pos) {
  return pos + 8 <= strom.size() && istbof(strom, pos, lesen16(strom, pos + 6));
}

// One ordered row of a sheet, with what the old stream holds of it.
struct zielzeile {
  uint16_t zeile = 0;
  const std::array<int32_t, 13>* werte = nullptr;
  std::size_t zeilensatz = keiner;  // its ROW record
  std::size_t zeilenblock = keiner; // the block that has or gets its ROW record
  std::size_t zellblock = keiner;   // the block its new cells go into
  std::size_t erstezelle = keiner;  // stream position of its first old cell
  bool neuerzeilensatz = false;     // gets a ROW record in an existing block
  std::array<int32_t, spalten> format{};
};

// A row write may not hide values under merged cells: only a merged
// area's first cell shows.
void verbundpruefen(const blattaufbau& b, const std::vector<zielzeile>& ziele, const std::string& blatt) {
  for (const verbundbereich& v : b.verbunde) {
    if (v.vonspalte >= spalten || v.bisspalte < v.vonspalte) continue;
    auto z = std::lower_bound(ziele.begin(), ziele.end(), v.vonzeile,
                              [](const zielzeile& a, uint16_t zeile) { return a.zeile < zeile; });
    for (; z != ziele.end() && z->zeile <= v.biszeile; ++z) {
      const uint16_t versteckt = z->zeile == v.vonzeile ? v.vonspalte + 1 : v.vonspalte;
      if (versteckt > v.bisspalte || versteckt >= spalten) continue;
      mappenfehler("Zelle " + zellname(z->zeile, versteckt) + " der Tabelle '" + blatt +
                   "' liegt im verbundenen Bereich " + zellname(v.vonzeile, v.vonspalte) + ":" +
                   zellname(v.biszeile, v.bisspalte) +
                   " und wird nicht überschrieben; heben Sie den Zellverbund in der Tabellenkalkulation auf, dann kann "
                   "exportiert werden");
    }
  }
}

// The changes of one sheet, planned on the old stream and given in the
// order in which what is inserted at one place must follow each other.
class blattplan {
public:
  blattplan(std::span<const uint8_t> strom, const mappenglobals& g, const blatteintrag& e, std::vector<zielzeile> ziele)
      : strom_(strom), g_(g), b_(blattlesen(strom, e.pos, e.name)), blatt_(e.name), ziele_(std::move(ziele)) {
    if (b_.dimensionen == keiner) beschaedigt("der Tabelle '" + blatt_ + "' fehlt der DIMENSIONS-Satz");
    // A spreadsheet program would refuse to change a cell there; so does the export.
    if (b_.geschuetzt)
      mappenfehler("die Tabelle '" + blatt_ +
                   "' ist geschützt (Blattschutz); heben Sie den Blattschutz in der "
                   "Tabellenkalkulation auf, dann kann exportiert werden");
    verbundpruefen(b_, ziele_, blatt_);
    enthaeltziel_.assign(b_.bloecke.size(), false);
    altesuchen();
    zeilenverteilen();
  }

  void aenderungenanhaengen(std::vector<aenderung>& aus);

private:
  uint16_t satzzeile(std::size_t i) const { return lesen16(strom_, b_.saetze[i].daten()); }
  const biffsatz& bei(std::size_t i) const { return b_.saetze[i]; }
  uint16_t erste(std::size_t block) const { return satzzeile(b_.bloecke[block].zeilen.front()); }
  uint16_t letzte(std::size_t block) const { return satzzeile(b_.bloecke[block].zeilen.back()); }

  // Where a row's new cells go in block k: before the first cell of a later
  // row, else at the end of the block's cells.
  std::size_t zellenstelle(const zeilenblock& k, uint16_t zeile) const {
    for (std::size_t i : k.zellen)
      if (satzzeile(i) > zeile) return bei(i).pos;
    if (k.dbcell != keiner) return bei(k.dbcell).pos;
    return bei(k.letzter).ende;
  }

  std::size_t zeilenstelle(const zeilenblock& k, uint16_t zeile) const {
    for (std::size_t i : k.zeilen)
      if (satzzeile(i) > zeile) return bei(i).pos;
    return k.zeilen.empty() ? bei(k.erster).pos : bei(k.zeilen.back()).ende;
  }

  void altesuchen();
  void zeilenverteilen();
  void zuweisen(zielzeile& z, std::size_t block);
  bytefolge zellen(const zielzeile& z) const;
  bytefolge neuerblock(const std::vector<std::size_t>& zeilen) const;
  std::size_t zeilenlaeufe(std::size_t block) const;

  std::span<const uint8_t> strom_;
  const mappenglobals& g_;
  const blattaufbau b_;
  const std::string blatt_;
  std::vector<zielzeile> ziele_;
  std::vector<aenderung> entfernt_;                               // old cells of columns 1..13
  std::vector<std::size_t> entferntesatz_;                        // their record indices, fully gone
  std::vector<bool> enthaeltziel_;                                // per block: holds an ordered row afterwards
  std::vector<std::size_t> groesse_;                              // per block: ROW records afterwards
  std::vector<std::vector<std::vector<std::size_t>>> neubloecke_; // per gap: new blocks of target indices
  std::vector<std::size_t> lueckevor_;                            // per block: the gap just before it, or keiner
  std::vector<std::vector<std::pair<std::size_t, uint16_t>>> zelleneinfuegungen_; // per block: (pos, row) of new cells
};

void blattplan::altesuchen() {
  std::unordered_map<uint16_t, std::size_t> nummer;
  for (std::size_t i = 0; i < ziele_.size(); ++i) nummer.emplace(ziele_[i].zeile, i);
  for (zielzeile& z : ziele_) z.format.fill(-1);
  for (std::size_t bi = 0; bi < b_.bloecke.size(); ++bi) {
    const zeilenblock& k = b_.bloecke[bi];
    for (std::size_t i : k.zeilen)
      if (const auto f = nummer.find(satzzeile(i)); f != nummer.end() && ziele_[f->second].zeilensatz == keiner) {
        ziele_[f->second].zeilensatz = i;
        ziele_[f->second].zeilenblock = bi;
        enthaeltziel_[bi] = true;
      }
    for (std::size_t i : k.zellen) {
      const biffsatz& s = bei(i);
      const zellort o = zellortlesen(strom_, s);
      const auto f = nummer.find(o.zeile);
      if (f == nummer.end()) continue;
      zielzeile& z = ziele_[f->second];
      if (z.erstezelle == keiner) {
        z.erstezelle = s.pos;
        z.zellblock = bi;
        enthaeltziel_[bi] = true; // the new cells go here
      }
      if (o.von >= spalten) {
        enthaeltziel_[bi] = true;
        continue;
      }
      if (s.art == satzart::formel)
        mappenfehler("Zelle " + zellname(o.zeile, o.von) + " der Tabelle '" + blatt_ +
                     "' enthält eine Formel, die nicht überschrieben wird");
      for (uint16_t c = o.von; c <= o.bis && c < spalten; ++c) z.format[c] = lesen16(strom_, zelleintrag(s, o, c));
      entfernt_.push_back({s.pos, s.ende - s.pos, istmehrfach(s.art) ? mehrfachrest(strom_, s, o) : bytefolge{}});
      if (entfernt_.back().neu.empty()) {
        entferntesatz_.push_back(i);
      } else {
        enthaeltziel_[bi] = true;
      }
    }
  }
  for (zielzeile& z : ziele_)
    if (z.zellblock == keiner) z.zellblock = z.zeilenblock;
}

void blattplan::zuweisen(zielzeile& z, std::size_t block) {
  z.zeilenblock = z.zellblock = block;
  z.neuerzeilensatz = true;
  enthaeltziel_[block] = true;
  ++groesse_[block];
}

// Rows with neither ROW record nor cells: into the block whose rows enclose
// them, else into the block before or after while it has room, else into
// new blocks of at most 32 rows between the two.
void blattplan::zeilenverteilen() {
  groesse_.resize(b_.bloecke.size());
  std::vector<std::size_t> sortiert;
  for (std::size_t bi = 0; bi < b_.bloecke.size(); ++bi) {
    groesse_[bi] = b_.bloecke[bi].zeilen.size();
    if (!b_.bloecke[bi].zeilen.empty()) sortiert.push_back(bi);
  }
  std::stable_sort(sortiert.begin(), sortiert.end(), [&](std::size_t a, std::size_t c) { return erste(a) < erste(c); });
  std::vector<std::vector<std::size_t>> luecken(sortiert.size() + 1);
  for (std::size_t i = 0; i < ziele_.size(); ++i) {
    zielzeile& z = ziele_[i];
    if (z.zeilensatz != keiner || z.erstezelle != keiner) continue;
    const std::size_t l = static_cast<std::size_t>(
        std::partition_point(sortiert.begin(), sortiert.end(), [&](std::size_t bi) { return erste(bi) < z.zeile; }) -
        sortiert.begin());
    if (l > 0 && z.zeile < letzte(sortiert[l - 1])) {
      zuweisen(z, sortiert[l - 1]);
    } else {
      luecken[l].push_back(i);
    }
  }
  neubloecke_.resize(luecken.size());
  lueckevor_.assign(b_.bloecke.size(), keiner);
  for (std::size_t l = 0; l < luecken.size(); ++l) {
    const std::vector<std::size_t>& zeilen = luecken[l];
    std::size_t von = 0, bis = zeilen.size();
    if (l > 0)
      for (const std::size_t davor = sortiert[l - 1]; von < bis && groesse_[davor] < volleblockgroesse; ++von)
        zuweisen(ziele_[zeilen[von]], davor);
    if (l < sortiert.size()) {
      const std::size_t danach = sortiert[l];
      lueckevor_[danach] = l;
      const std::size_t platz = volleblockgroesse - std::min(volleblockgroesse, groesse_[danach]);
      const std::size_t n = std::min(platz, bis - von);
      for (std::size_t j = bis - n; j < bis; ++j) zuweisen(ziele_[zeilen[j]], danach);
      bis -= n;
    }
    for (; von < bis; von += volleblockgroesse)
      neubloecke_[l].emplace_back(zeilen.begin() + static_cast<std::ptrdiff_t>(von),
                                  zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(bis, von + volleblockgroesse)));
  }
}

bytefolge blattplan::zellen(const zielzeile& z) const {
  bytefolge aus;
  for (uint16_t c = 0; c < spalten; ++c) {
    uint16_t f = z.format[c] >= 0 ? static_cast<uint16_t>(z.format[c])
                                  : ersatzformat(strom_, b_, z.zeilensatz, c, g_.standardxf);
    // An index past the format table is tolerated in an empty cell, but a
    // number in that format cannot be read: it takes the default.
    if (f >= g_.formate) f = g_.standardxf;
    const bytefolge zelle = zahlsatz(z.zeile, c, f, (*z.werte)[c]);
    aus.insert(aus.end(), zelle.begin(), zelle.end());
  }
  return aus;
}

bool mitdbcell(const blattaufbau& b) {
  if (b.index != keiner) return true;
  return std::any_of(b.bloecke.begin(), b.bloecke.end(), [](const zeilenblock& k) { return k.dbcell != keiner; });
}

bytefolge blattplan::neuerblock(const std::vector<std::size_t>& zeilen) const {
  const uint16_t hoehe = b_.standardhoehe != keiner ? lesen16(strom_, bei(b_.standardhoehe).daten() + 2)
                                                    : standardzeilenhoehe;
  bytefolge block;
  for (std::size_t i : zeilen) {
    const bytefolge r = zeilensatz(ziele_[i].zeile, hoehe);
    block.insert(block.end(), r.begin(), r.end());
  }
  for (std::size_t i : zeilen) {
    const bytefolge c = zellen(ziele_[i]);
    block.insert(block.end(), c.begin(), c.end());
  }
  if (mitdbcell(b_)) {
    // Filled in once the new positions are known.
    const bytefolge platzhalter = satz(satzart::dbcell, bytefolge(4 + 2 * zeilen.size(), 0));
    block.insert(block.end(), platzhalter.begin(), platzhalter.end());
  }
  return block;
}

// How many runs of one row the block's cells make once the changes are in:
// the length of its DBCELL.
std::size_t blattplan::zeilenlaeufe(std::size_t block) const {
  // (position, inserted before the old record there, order, row)
  std::vector<std::tuple<std::size_t, int, std::size_t, uint16_t>> folge;
  for (std::size_t i : b_.bloecke[block].zellen)
    if (!std::binary_search(entferntesatz_.begin(), entferntesatz_.end(), i))
      folge.emplace_back(bei(i).pos, 1, 0, satzzeile(i));
  const auto& neu = zelleneinfuegungen_[block];
  for (std::size_t n = 0; n < neu.size(); ++n) folge.emplace_back(neu[n].first, 0, n, neu[n].second);
  std::sort(folge.begin(), folge.end());
  std::size_t laeufe = 0;
  int32_t vorige = -1;
  for (const auto& eintrag : folge) {
    if (std::get<3>(eintrag) != vorige) ++laeufe;
    vorige = std::get<3>(eintrag);
  }
  return laeufe;
}

void blattplan::aenderungenanhaengen(std::vector<aenderung>& aus) {
  const uint16_t hoehe = b_.standardhoehe != keiner ? lesen16(strom_, bei(b_.standardhoehe).daten() + 2)
                                                    : standardzeilenhoehe;
  std::vector<std::vector<std::size_t>> zeilenje(b_.bloecke.size()), zellenje(b_.bloecke.size());
  for (std::size_t i = 0; i < ziele_.size(); ++i) {
    if (ziele_[i].neuerzeilensatz) zeilenje[ziele_[i].zeilenblock].push_back(i);
    if (ziele_[i].zellblock != keiner) zellenje[ziele_[i].zellblock].push_back(i);
  }
  const auto bloeckeeinfuegen = [&](std::size_t l, std::size_t pos) {
    for (const std::vector<std::size_t>& zeilen : neubloecke_[l]) aus.push_back({pos, 0, neuerblock(zeilen)});
  };
  // In the stream's order: before a block the new blocks of the gap before
  // it, in a block its new ROW records ahead of its new cells.
  zelleneinfuegungen_.assign(b_.bloecke.size(), {});
  for (std::size_t bi = 0; bi < b_.bloecke.size(); ++bi) {
    const zeilenblock& k = b_.bloecke[bi];
    if (lueckevor_[bi] != keiner) bloeckeeinfuegen(lueckevor_[bi], bei(k.erster).pos);
    for (std::size_t i : zeilenje[bi])
      aus.push_back({zeilenstelle(k, ziele_[i].zeile), 0, zeilensatz(ziele_[i].zeile, hoehe)});
    for (std::size_t i : zellenje[bi]) {
      const zielzeile& z = ziele_[i];
      const std::size_t pos = z.erstezelle != keiner ? z.erstezelle : zellenstelle(k, z.zeile);
      aus.push_back({pos, 0, zellen(z)});
      zelleneinfuegungen_[bi].emplace_back(pos, z.zeile);
    }
  }
  const std::size_t ende = b_.bloecke.empty() ? bei(b_.dimensionen).ende : bei(b_.bloecke.back().letzter).ende;
  bloeckeeinfuegen(neubloecke_.size() - 1, ende);

  aus.insert(aus.end(), entfernt_.begin(), entfernt_.end());
  std::sort(entferntesatz_.begin(), entferntesatz_.end());
  for (const zielzeile& z : ziele_)
    if (z.zeilensatz != keiner) aus.push_back(zeilenbreite(strom_, bei(z.zeilensatz)));
  aus.push_back(dimensionenbreite(strom_, bei(b_.dimensionen), ziele_.front().zeile, ziele_.back().zeile));
  // DBCELLs of changed blocks get their new length now and their content
  // once the positions are known.
  std::size_t dbcells = 0;
  for (std::size_t bi = 0; bi < b_.bloecke.size(); ++bi) {
    const zeilenblock& k = b_.bloecke[bi];
    if (k.dbcell == keiner) continue;
    ++dbcells;
    if (!enthaeltziel_[bi]) continue;
    const biffsatz& s = bei(k.dbcell);
    aus.push_back({s.pos, s.ende - s.pos, satz(satzart::dbcell, bytefolge(4 + 2 * zeilenlaeufe(bi), 0))});
  }
  if (b_.index != keiner) {
    const biffsatz& s = bei(b_.index);
    if (s.laenge < 16) beschaedigt("INDEX-Satz zu kurz");
    if (mitdbcell(b_))
      for (const auto& bloecke : neubloecke_) dbcells += bloecke.size();
    if (s.laenge != 16 + 4 * dbcells) {
      bytefolge d(strom_.begin() + static_cast<std::ptrdiff_t>(s.daten()),
                  strom_.begin() + static_cast<std::ptrdiff_t>(s.daten() + 16));
      d.resize(16 + 4 * dbcells, 0);
      aus.push_back({s.pos, s.ende - s.pos, satz(satzart::index, d)});
    }
  }
}

void indexfolgen(std::span<uint8_t> strom, const biffsatz& s, const verschiebung& neu) {
  schreiben32(strom, s.daten() + 12, static_cast<uint32_t>(neu(lesen32(strom, s.daten() + 12))));
  for (std::size_t p = s.daten() + 16; p + 4 <= s.daten() + s.laenge; p += 4)
    schreiben32(strom, p, static_cast<uint32_t>(neu(lesen32(strom, p))));
}

// A written sheet's INDEX and DBCELLs are worked out from its own records:
// row range, the DBCELL positions as they now are, and the steps inside
// every block that holds a written row.
void blockverweisefolgen(std::span<uint8_t> strom, std::size_t pos, const std::string& name,
                         const std::unordered_set<uint16_t>& zeilen) {
  const blattaufbau b = blattlesen(strom, pos, name);
  const auto geschrieben = [&](std::size_t i) { return zeilen.contains(lesen16(strom, b.saetze[i].daten())); };
  for (const zeilenblock& k : b.bloecke) {
    if (k.dbcell == keiner || (std::none_of(k.zeilen.begin(), k.zeilen.end(), geschrieben) &&
                               std::none_of(k.zellen.begin(), k.zellen.end(), geschrieben)))
      continue;
    const bytefolge d = dbcellberechnen(strom, b, k);
    const biffsatz& s = b.saetze[k.dbcell];
    if (d.size() != s.ende - s.pos) beschaedigt("DBCELL-Satz passt nicht zu seinem Block");
    std::copy(d.begin(), d.end(), strom.begin() + static_cast<std::ptrdiff_t>(s.pos));
  }
  if (b.index == keiner) return;
  const biffsatz& s = b.saetze[b.index];
  const std::size_t d = s.daten();
  uint32_t von = lesen32(strom, d + 4), bis = lesen32(strom, d + 8);
  for (uint16_t z : zeilen) {
    von = bis == 0 ? z : std::min<uint32_t>(von, z);
    bis = std::max<uint32_t>(bis, z + 1u);
  }
  schreiben32(strom, d + 4, von);
  schreiben32(strom, d + 8, bis);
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
    if (!biff8bof(strom, e.pos))
      beschaedigt("die Tabelle '" + e.name + "' steht nicht dort, wo die Arbeitsmappe sie erwartet");
    bereiche.emplace_back(e.pos, teilstrom(strom, e.pos).back().ende);
  }
  std::sort(bereiche.begin(), bereiche.end());
  std::size_t ende = g.ende;
  for (const auto& [anfang, schluss] : bereiche) {
    if (anfang < ende) beschaedigt("Tabellen überlappen sich");
    ende = schluss;
  }
}

const blatteintrag& blattsuchen(const mappenglobals& g, const std::string& blatt) {
  for (const blatteintrag& b : g.blaetter)
    if (b.name == blatt) return b;
  mappenfehler("die Tabelle '" + blatt + "' gibt es darin nicht");
}

// The orders by sheet (in the sheet list's order), each sheet's rows
// ascending, a later order for a row in place of an earlier one.
std::map<std::size_t, std::map<uint16_t, const zeilenauftrag*>> nachblatt(const mappenglobals& g,
                                                                          const std::vector<zeilenauftrag>& zeilen) {
  std::map<std::size_t, std::map<uint16_t, const zeilenauftrag*>> aus;
  for (const zeilenauftrag& z : zeilen) {
    zeilepruefen(z.zeile);
    const blatteintrag& e = blattsuchen(g, z.blatt);
    // The sheet list may call a worksheet's substream something else; such
    // an entry is not checked against the others, so it is not written.
    if (e.art != blattart::arbeitsblatt) mappenfehler("'" + e.name + "' ist kein Tabellenblatt im Format BIFF8");
    const std::size_t blatt = static_cast<std::size_t>(&e - g.blaetter.data());
    aus[blatt][static_cast<uint16_t>(z.zeile - 1)] = &z;
  }
  return aus;
}

} // namespace

void zeilepruefen(int32_t zeile) {
  if (zeile < 1 || zeile > hoechstezeile)
    mappenfehler("Zeile " + std::to_string(zeile) + " gibt es nicht (erlaubt sind 1 bis 65536)");
}

bytefolge zeilensetzen(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen) {
  const mappenglobals g = globalslesen(strom);
  const auto auftraege = nachblatt(g, zeilen);
  if (auftraege.empty()) return bytefolge(strom.begin(), strom.end());
  blaetterpruefen(strom, g);

  std::vector<aenderung> aenderungen;
  for (const auto& [blatt, zeilenvonblatt] : auftraege) {
    std::vector<zielzeile> ziele;
    for (const auto& [zeile, auftrag] : zeilenvonblatt) {
      ziele.emplace_back();
      ziele.back().zeile = zeile;
      ziele.back().werte = &auftrag->werte;
    }
    blattplan(strom, g, g.blaetter[blatt], std::move(ziele)).aenderungenanhaengen(aenderungen);
  }
  const verschiebung verschoben(aenderungen);
  bytefolge neu = aenderungenanwenden(strom, std::move(aenderungen));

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
  for (const auto& [blatt, zeilenvonblatt] : auftraege) {
    std::unordered_set<uint16_t> geschrieben;
    for (const auto& eintrag : zeilenvonblatt) geschrieben.insert(eintrag.first);
    blockverweisefolgen(neu, verschoben(g.blaetter[blatt].pos), g.blaetter[blatt].name, geschrieben);
  }
  return neu;
}

const zeilenauftrag* falschezeile(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen) {
  const mappenglobals g = globalslesen(strom);
  for (const blatteintrag& e : g.blaetter)
    if (e.art != blattart::vbmodul && !biff8bof(strom, e.pos)) return zeilen.empty() ? nullptr : &zeilen.front();
  for (const auto& [blatt, zeilenvonblatt] : nachblatt(g, zeilen)) {
    const blattaufbau b = blattlesen(strom, g.blaetter[blatt].pos, g.blaetter[blatt].name);
    std::unordered_map<uint16_t, std::array<int, spalten>> gefunden;
    for (const auto& eintrag : zeilenvonblatt) gefunden[eintrag.first] = {};
    for (const zeilenblock& k : b.bloecke)
      for (std::size_t i : k.zellen) {
        const biffsatz& s = b.saetze[i];
        const zellort o = zellortlesen(strom, s);
        const auto f = gefunden.find(o.zeile);
        if (f == gefunden.end() || o.von >= spalten) continue;
        const zeilenauftrag* z = zeilenvonblatt.at(o.zeile);
        if (s.art != satzart::number || s.laenge != 14) return z;
        const uint64_t bits = lesen64(strom, s.daten() + 6);
        double zahl = 0;
        std::memcpy(&zahl, &bits, sizeof zahl);
        if (zahl != z->werte[o.von]) return z;
        ++f->second[o.von];
      }
    for (const auto& [zeile, anzahl] : gefunden)
      if (!std::all_of(anzahl.begin(), anzahl.end(), [](int n) { return n == 1; })) return zeilenvonblatt.at(zeile);
  }
  return nullptr;
}

std::vector<zeilenauftrag> belegtezeilen(std::span<const uint8_t> strom, const std::vector<zeilenauftrag>& zeilen) {
  const mappenglobals g = globalslesen(strom);
  std::vector<zeilenauftrag> belegt;
  for (const auto& [blatt, zeilenvonblatt] : nachblatt(g, zeilen)) {
    const blattaufbau b = blattlesen(strom, g.blaetter[blatt].pos, g.blaetter[blatt].name);
    std::set<uint16_t> mitwert;
    for (const zeilenblock& k : b.bloecke)
      for (std::size_t i : k.zellen) {
        const biffsatz& s = b.saetze[i];
        if (s.art == satzart::blank || s.art == satzart::mulblank) continue;
        const zellort o = zellortlesen(strom, s);
        if (o.von < spalten && zeilenvonblatt.contains(o.zeile)) mitwert.insert(o.zeile);
      }
    for (const uint16_t zeile : mitwert) belegt.push_back(*zeilenvonblatt.at(zeile));
  }
  return belegt;
}

} // namespace vellmark
