// Reading a compound file: header, FAT with its extension list, directory,
// mini FAT and mini stream. Every sector number and chain is checked, since
// the file comes from outside and may be broken anywhere.
#include <algorithm>
#include <cctype>

#include "mappenfehler.h"
#include "verbunddatei.h"

namespace vellmark {

namespace {

constexpr std::array<uint8_t, 8> kennung = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

struct leser {
  std::span<const uint8_t> datei;
  uint32_t groesse = 512;
  // Whole sectors after the header sector. Every sector in use must be one
  // of them: a cut-off file would otherwise read its missing end as zeros.
  // Bytes after the last whole sector are padding some writers leave.
  uint32_t anzahl = 0;
  std::vector<uint32_t> fat;

  void sektorkopieren(uint32_t s, bytefolge& ziel) const {
    const std::size_t anfang = (static_cast<std::size_t>(s) + 1) * groesse;
    ziel.insert(ziel.end(), datei.begin() + static_cast<std::ptrdiff_t>(anfang),
                datei.begin() + static_cast<std::ptrdiff_t>(anfang + groesse));
  }

  uint32_t sektoreintrag(uint32_t s, uint32_t i) const {
    return lesen32(datei, (static_cast<std::size_t>(s) + 1) * groesse + 4u * i);
  }

  [[noreturn]] static void abgeschnitten(const std::string& was) {
    beschaedigt(was + " reicht über das Ende der Datei hinaus; sie ist wohl abgeschnitten");
  }

  // The sectors of a chain; a chain that leaves the table or loops is broken.
  std::vector<uint32_t> kette(uint32_t start, const std::vector<uint32_t>& tabelle, uint32_t grenze,
                              const char* was) const {
    std::vector<uint32_t> sektoren;
    uint32_t s = start;
    while (s != kettenende) {
      if (s >= tabelle.size()) beschaedigt(std::string(was) + ": Sektorkette verweist ins Leere");
      if (s >= grenze) abgeschnitten(std::string("die Sektorkette von ") + was);
      if (sektoren.size() >= grenze) beschaedigt(std::string(was) + ": Sektorkette läuft im Kreis");
      sektoren.push_back(s);
      s = tabelle[s];
    }
    return sektoren;
  }

  bytefolge kettelesen(uint32_t start, const char* was) const {
    bytefolge daten;
    for (uint32_t s : kette(start, fat, anzahl, was)) sektorkopieren(s, daten);
    return daten;
  }

  void fatlesen(std::span<const uint8_t> kopf) {
    const uint32_t fatsektoren = lesen32(kopf, kopffeld::fatsektoren);
    if (fatsektoren > anzahl) beschaedigt("zu viele FAT-Sektoren");
    std::vector<uint32_t> liste;
    for (uint32_t i = 0; i < kopffatplaetze && liste.size() < fatsektoren; ++i)
      liste.push_back(lesen32(kopf, kopffeld::fatliste + 4 * i));
    uint32_t difat = lesen32(kopf, kopffeld::difatstart);
    const uint32_t proSektor = groesse / 4 - 1;
    for (uint32_t n = 0; liste.size() < fatsektoren; ++n) {
      if (difat == kettenende || difat == keinsektor || n >= anzahl) beschaedigt("DIFAT-Kette verweist ins Leere");
      if (difat >= anzahl) abgeschnitten("die DIFAT-Kette");
      for (uint32_t i = 0; i < proSektor && liste.size() < fatsektoren; ++i) liste.push_back(sektoreintrag(difat, i));
      difat = sektoreintrag(difat, proSektor);
    }
    for (uint32_t s : liste) {
      if (s >= difatsektor) beschaedigt("FAT-Sektor außerhalb der Datei");
      if (s >= anzahl) abgeschnitten("ein FAT-Sektor");
      for (uint32_t i = 0; i < groesse / 4; ++i) fat.push_back(sektoreintrag(s, i));
    }
  }
};

std::u16string eintragsname(std::span<const uint8_t> e) {
  const uint16_t laenge = lesen16(e, eintragsfeld::namenslaenge);
  if (laenge > 64 || laenge % 2 != 0) beschaedigt("Name eines Verzeichniseintrags ist zu lang");
  std::u16string name;
  for (uint16_t i = 0; i + 2 < laenge; i += 2) name.push_back(static_cast<char16_t>(lesen16(e, i)));
  return name;
}

uint64_t stromgroesse(std::span<const uint8_t> e, uint16_t hauptversion) {
  // Version 3 files may leave garbage in the upper half of the size.
  return hauptversion == 3 ? lesen32(e, eintragsfeld::groesse) : lesen64(e, eintragsfeld::groesse);
}

char16_t gross(char16_t c) { return c < 128 ? static_cast<char16_t>(std::toupper(c)) : c; }

// The header's version and sector sizes; throws unless they are the two
// usual forms. Returns the main version.
uint16_t kopfpruefen(std::span<const uint8_t> kopf) {
  const uint16_t hauptversion = lesen16(kopf, kopffeld::hauptversion);
  const uint16_t verschiebung = lesen16(kopf, kopffeld::sektorverschiebung);
  if (lesen16(kopf, kopffeld::byteordnung) != 0xFFFE ||
      !((hauptversion == 3 && verschiebung == 9) || (hauptversion == 4 && verschiebung == 12)))
    beschaedigt("unbekannte Version des Verbunddokuments");
  if (lesen16(kopf, kopffeld::minisektorverschiebung) != 6 ||
      lesen32(kopf, kopffeld::ministromgrenze) != ministromgrenze)
    beschaedigt("unübliche Größe der Mini-Sektoren");
  return hauptversion;
}

// The directory's entries, each checked for its kind and its links.
std::vector<verzeichniseintrag> verzeichnislesen(const bytefolge& verzeichnis) {
  const std::size_t eintragszahl = verzeichnis.size() / eintragsgroesse;
  if (eintragszahl == 0) beschaedigt("leeres Verzeichnis");
  std::vector<verzeichniseintrag> eintraege;
  for (std::size_t i = 0; i < eintragszahl; ++i) {
    verzeichniseintrag e;
    std::copy_n(verzeichnis.begin() + static_cast<std::ptrdiff_t>(eintragsgroesse * i), eintragsgroesse, e.roh.begin());
    const std::span<const uint8_t> r(e.roh);
    const uint8_t art = r[eintragsfeld::art];
    if (art != 0 && art != 1 && art != 2 && art != 5) beschaedigt("unbekannte Art eines Verzeichniseintrags");
    if ((art == 5) != (i == 0)) beschaedigt("Wurzeleintrag fehlt oder ist doppelt");
    e.art = static_cast<eintragsart>(art);
    e.name = eintragsname(r);
    e.links = lesen32(r, eintragsfeld::links);
    e.rechts = lesen32(r, eintragsfeld::rechts);
    e.kind = lesen32(r, eintragsfeld::kind);
    for (uint32_t verweis : {e.links, e.rechts, e.kind})
      if (verweis != keinsektor && verweis >= eintragszahl) beschaedigt("Verzeichnisbaum verweist ins Leere");
    eintraege.push_back(std::move(e));
  }
  return eintraege;
}

// Every stream's content, from the mini stream below its size limit, else
// from the sectors.
void stroemelesen(verbunddatei& d, leser& l, std::span<const uint8_t> kopf, uint16_t hauptversion) {
  // The mini stream and its table, needed only if a small stream is there.
  bytefolge ministrom;
  std::vector<uint32_t> minifat;
  const std::span<const uint8_t> wurzel(d.eintraege[0].roh);
  const uint64_t ministromgroesse = stromgroesse(wurzel, hauptversion);
  if (ministromgroesse > 0) {
    ministrom = l.kettelesen(lesen32(wurzel, eintragsfeld::start), "Mini-Strom");
    if (ministrom.size() < ministromgroesse) beschaedigt("Mini-Strom zu kurz");
    ministrom.resize(static_cast<std::size_t>(ministromgroesse));
    const bytefolge minitabelle = l.kettelesen(lesen32(kopf, kopffeld::minifatstart), "Mini-FAT");
    for (std::size_t i = 0; i + 4 <= minitabelle.size(); i += 4) minifat.push_back(lesen32(minitabelle, i));
  }

  for (verzeichniseintrag& e : d.eintraege) {
    if (e.art != eintragsart::strom) continue;
    const uint64_t groesse = stromgroesse(e.roh, hauptversion);
    if (groesse == 0) continue;
    if (groesse > l.datei.size()) beschaedigt("Strom größer als die Datei");
    const uint32_t start = lesen32(e.roh, eintragsfeld::start);
    if (groesse < ministromgrenze) {
      const uint32_t minianzahl = static_cast<uint32_t>(ministrom.size() / minisektorgroesse);
      for (uint32_t s : l.kette(start, minifat, minianzahl, "Mini-Strom"))
        e.inhalt.insert(e.inhalt.end(), ministrom.begin() + static_cast<std::ptrdiff_t>(minisektorgroesse * s),
                        ministrom.begin() + static_cast<std::ptrdiff_t>(minisektorgroesse * (s + 1)));
    } else {
      e.inhalt = l.kettelesen(start, "Strom");
    }
    if (e.inhalt.size() < groesse) beschaedigt("Strom kürzer als angegeben");
    e.inhalt.resize(static_cast<std::size_t>(groesse));
  }
}

} // namespace

verbunddatei verbunddateilesen(std::span<const uint8_t> datei) {
  if (datei.size() < 512 || !std::equal(kennung.begin(), kennung.end(), datei.begin()))
    mappenfehler("sie ist keine Excel-Arbeitsmappe (kein OLE2-Verbunddokument)");

  verbunddatei d;
  std::copy_n(datei.begin(), 512, d.kopf.begin());
  const std::span<const uint8_t> kopf(d.kopf);
  const uint16_t hauptversion = kopfpruefen(kopf);

  leser l;
  l.datei = datei;
  l.groesse = 1u << lesen16(kopf, kopffeld::sektorverschiebung);
  d.sektorgroesse = l.groesse;
  if (datei.size() <= l.groesse) beschaedigt("keine Sektoren");
  const std::size_t sektoren = (datei.size() - l.groesse) / l.groesse;
  if (sektoren >= 0xFFFFFFF0u) beschaedigt("zu groß");
  l.anzahl = static_cast<uint32_t>(sektoren);
  l.fatlesen(kopf);

  d.eintraege = verzeichnislesen(l.kettelesen(lesen32(kopf, kopffeld::verzeichnisstart), "Verzeichnis"));
  stroemelesen(d, l, kopf, hauptversion);
  return d;
}

int32_t wurzeleintrag(const verbunddatei& d, std::u16string_view name) {
  auto gleich = [&](const std::u16string& n) {
    return n.size() == name.size() &&
           std::equal(n.begin(), n.end(), name.begin(), [](char16_t a, char16_t b) { return gross(a) == gross(b); });
  };
  // The root's children form a tree through left and right links; walked
  // with a stack and a visited mark so a looping tree ends.
  std::vector<bool> gesehen(d.eintraege.size(), false);
  std::vector<uint32_t> stapel{d.eintraege[0].kind};
  while (!stapel.empty()) {
    const uint32_t i = stapel.back();
    stapel.pop_back();
    if (i == keinsektor || i >= d.eintraege.size() || gesehen[i]) continue;
    gesehen[i] = true;
    const verzeichniseintrag& e = d.eintraege[i];
    if (e.art != eintragsart::frei && gleich(e.name)) return static_cast<int32_t>(i);
    stapel.push_back(e.links);
    stapel.push_back(e.rechts);
  }
  return -1;
}

} // namespace vellmark
