#include "blattaufbau.h"

#include "mappenfehler.h"
#include "zeichen.h"

namespace vellmark {

namespace {

// BoundSheet8: lbPlyPos, hsState, dt, then a short string, 8-bit or UTF-16.
blatteintrag blatteintraglesen(std::span<const uint8_t> strom, const biffsatz& s) {
  if (s.laenge < 8) beschaedigt("Blattverweis zu kurz");
  const std::size_t d = s.daten();
  blatteintrag b;
  b.feld = d;
  b.pos = lesen32(strom, d);
  b.art = strom[d + 5];
  const std::size_t zeichen = strom[d + 6];
  const bool breit = (strom[d + 7] & 1) != 0;
  if (8 + zeichen * (breit ? 2 : 1) > s.laenge) beschaedigt("Blattname zu lang");
  for (std::size_t i = 0; i < zeichen; ++i)
    utf8anhaengen(b.name, breit ? lesen16(strom, d + 8 + 2 * i) : strom[d + 8 + i]);
  return b;
}

// Bytes per column in a MULRK (format and RK value) or MULBLANK (format).
std::size_t spaltenbreite(uint16_t art) { return art == satzart::mulrk ? 6 : 2; }

bool istzellfolge(uint16_t art) {
  return art == satzart::formeltext || art == satzart::gemeinsameformel || art == satzart::matrixformel ||
         art == satzart::mehrfachoperation;
}

// MERGEDCELLS: a count, then per area first and last row, first and last column.
void verbundelesen(std::span<const uint8_t> strom, const biffsatz& s, std::vector<verbundbereich>& verbunde) {
  if (s.laenge < 2 || 2 + std::size_t{8} * lesen16(strom, s.daten()) > s.laenge)
    beschaedigt("MERGEDCELLS-Satz zu kurz");
  for (std::size_t i = 0, d = s.daten() + 2; i < lesen16(strom, s.daten()); ++i, d += 8)
    verbunde.push_back({lesen16(strom, d), lesen16(strom, d + 2), lesen16(strom, d + 4), lesen16(strom, d + 6)});
}

void bloeckebilden(std::span<const uint8_t> strom, blattaufbau& b) {
  zeilenblock* offen = nullptr;
  auto neuerblock = [&] {
    b.bloecke.emplace_back();
    offen = &b.bloecke.back();
  };
  for (std::size_t i = 1; i + 1 < b.saetze.size(); ++i) {
    const uint16_t art = b.saetze[i].art;
    if (art == satzart::zeile) {
      if (b.saetze[i].laenge < 16) beschaedigt("ROW-Satz zu kurz");
      if (!offen || !offen->zellen.empty()) neuerblock();
      offen->zeilen.push_back(i);
    } else if (istzelle(art)) {
      zellortlesen(strom, b.saetze[i]);
      if (!offen) neuerblock();
      offen->zellen.push_back(i);
    } else if (istzellfolge(art) || art == satzart::dbcell) {
      if (!offen) neuerblock();
    } else {
      offen = nullptr;
      continue;
    }
    if (offen->erster == keiner) offen->erster = i;
    offen->letzter = i;
    if (art == satzart::dbcell) {
      offen->dbcell = i;
      offen = nullptr;
    }
  }
}

} // namespace

mappenglobals globalslesen(std::span<const uint8_t> strom) {
  if (strom.size() < 8 || lesen16(strom, 0) != satzart::bof) beschaedigt("Arbeitsmappe beginnt nicht mit BOF");
  if (!istbof(strom, 0, globalart))
    mappenfehler("sie hat nicht das Format Excel 97-2003 (BIFF8), das einzige, das beschrieben wird");
  mappenglobals g;
  std::vector<bool> stilformat;
  const std::vector<biffsatz> saetze = teilstrom(strom, 0);
  for (const biffsatz& s : saetze) {
    if (s.art == satzart::kennwort) mappenfehler("sie ist verschlüsselt oder mit einem Kennwort geschützt");
    if (s.art == satzart::blattverweis) g.blaetter.push_back(blatteintraglesen(strom, s));
    if (s.art == satzart::xf && s.laenge >= 6) stilformat.push_back((lesen16(strom, s.daten() + 4) & 4) != 0);
  }
  g.ende = saetze.back().ende;
  g.formate = stilformat.size();
  // Format 15 is the usual default for cells; else the first cell format.
  if (stilformat.size() <= 15 || stilformat[15]) {
    for (std::size_t i = 0; i < stilformat.size(); ++i)
      if (!stilformat[i]) {
        g.standardxf = static_cast<uint16_t>(i);
        break;
      }
  }
  return g;
}

bool istzelle(uint16_t art) {
  switch (art) {
  case satzart::number:
  case satzart::rk:
  case satzart::labelsst:
  case satzart::label:
  case satzart::boolerr:
  case satzart::blank:
  case satzart::mulrk:
  case satzart::mulblank:
  case satzart::rstring:
  case satzart::formel: return true;
  default: return false;
  }
}

bool istmehrfach(uint16_t art) { return art == satzart::mulrk || art == satzart::mulblank; }

zellort zellortlesen(std::span<const uint8_t> strom, const biffsatz& s) {
  if (s.laenge < 6) beschaedigt("Zellsatz zu kurz");
  zellort o;
  o.zeile = lesen16(strom, s.daten());
  o.von = o.bis = lesen16(strom, s.daten() + 2);
  if (istmehrfach(s.art)) {
    const std::size_t jeZelle = spaltenbreite(s.art);
    o.bis = lesen16(strom, s.daten() + s.laenge - 2);
    if ((s.laenge - 6) % jeZelle != 0 || o.bis < o.von || (s.laenge - 6) / jeZelle != std::size_t{o.bis} - o.von + 1u)
      beschaedigt("MULRK/MULBLANK-Satz passt nicht zu seinen Spalten");
  }
  return o;
}

std::size_t zelleintrag(const biffsatz& s, const zellort& o, uint16_t spalte) {
  return s.daten() + 4 + spaltenbreite(s.art) * (spalte - o.von);
}

blattaufbau blattlesen(std::span<const uint8_t> strom, std::size_t pos, const std::string& name) {
  if (!istbof(strom, pos, arbeitsblattart)) mappenfehler("'" + name + "' ist kein Tabellenblatt im Format BIFF8");
  blattaufbau b;
  b.saetze = teilstrom(strom, pos);
  for (std::size_t i = 0; i < b.saetze.size(); ++i) {
    const uint16_t art = b.saetze[i].art;
    if (art == satzart::dimensionen && b.dimensionen == keiner) b.dimensionen = i;
    if (art == satzart::index && b.index == keiner) b.index = i;
    if (art == satzart::standardhoehe && b.saetze[i].laenge >= 4) b.standardhoehe = i;
    if (art == satzart::spalteninfo && b.saetze[i].laenge >= 8) b.spalteninfos.push_back(i);
    if (art == satzart::schutz && b.saetze[i].laenge >= 2 && lesen16(strom, b.saetze[i].daten()) == 1)
      b.geschuetzt = true;
    if (art == satzart::verbundzellen) verbundelesen(strom, b.saetze[i], b.verbunde);
  }
  bloeckebilden(strom, b);
  return b;
}

} // namespace vellmark
