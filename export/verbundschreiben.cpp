// Laying out a compound file anew: big streams, then the mini stream, the
// mini FAT and the directory, each in one run of sectors, then the FAT and
// its extension sectors. Directory entries are copied with only their start
// sector and size changed.
#include <algorithm>

#include "verbunddatei.h"

namespace vellmark {

namespace {

uint32_t sektorenfuer(std::size_t bytes, uint32_t groesse) {
  return static_cast<uint32_t>((bytes + groesse - 1) / groesse);
}

struct anordnung {
  uint32_t groesse;
  uint32_t belegt = 0;
  std::vector<std::pair<uint32_t, uint32_t>> laeufe; // start, count: chained in order

  uint32_t belegen(std::size_t bytes) {
    const uint32_t n = sektorenfuer(bytes, groesse);
    if (n == 0) return kettenende;
    laeufe.emplace_back(belegt, n);
    belegt += n;
    return belegt - n;
  }
};

void auffuellen(bytefolge& b, uint32_t groesse) { b.resize(sektorenfuer(b.size(), groesse) * std::size_t{groesse}, 0); }

bool grossstrom(const verzeichniseintrag& e) {
  return e.art == eintragsart::strom && e.inhalt.size() >= ministromgrenze;
}

// The small streams one after another, 64-byte aligned, and the mini FAT
// that chains them, padded to whole sectors.
struct ministromteil {
  bytefolge strom;
  bytefolge tabelle;
};

ministromteil ministromaufbauen(const verbunddatei& d, std::vector<uint32_t>& start) {
  ministromteil m;
  std::vector<uint32_t> minifat;
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    if (e.art != eintragsart::strom || e.inhalt.empty() || e.inhalt.size() >= ministromgrenze) continue;
    const uint32_t erster = static_cast<uint32_t>(minifat.size());
    const uint32_t n = sektorenfuer(e.inhalt.size(), minisektorgroesse);
    for (uint32_t k = 1; k <= n; ++k) minifat.push_back(k == n ? kettenende : erster + k);
    start[i] = erster;
    m.strom.insert(m.strom.end(), e.inhalt.begin(), e.inhalt.end());
    auffuellen(m.strom, minisektorgroesse);
  }
  for (uint32_t v : minifat) anhaengen32(m.tabelle, v);
  while (m.tabelle.size() % d.sektorgroesse != 0) anhaengen32(m.tabelle, keinsektor);
  return m;
}

// Where each run of data sectors lies: big streams, mini stream, mini FAT,
// directory, in that order from sector 0.
struct datenlage {
  anordnung a;
  uint32_t ministart = 0, verzeichnisstart = 0, verzeichnissektoren = 0;
};

datenlage datenanordnen(const verbunddatei& d, const ministromteil& m, std::vector<uint32_t>& start) {
  datenlage l{{d.sektorgroesse, 0, {}}};
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    if (grossstrom(d.eintraege[i])) start[i] = l.a.belegen(d.eintraege[i].inhalt.size());
  }
  start[0] = l.a.belegen(m.strom.size());
  l.ministart = l.a.belegen(m.tabelle.size());
  l.verzeichnisstart = l.a.belegen(d.eintraege.size() * eintragsgroesse);
  l.verzeichnissektoren = l.a.belegt - l.verzeichnisstart;
  return l;
}

// The FAT has to map its own sectors and those of its extension list, so
// their counts are found together: the first counts that map themselves.
struct fatumfang {
  uint32_t daten, fat = 0, difat = 0;
};

fatumfang fatumfangfinden(uint32_t daten, uint32_t groesse) {
  const uint32_t jesektor = groesse / 4;
  fatumfang u{daten};
  for (;;) {
    const uint32_t fat = sektorenfuer((daten + u.fat + u.difat) * std::size_t{4}, groesse);
    const uint32_t difat = fat > kopffatplaetze ? (fat - kopffatplaetze + jesektor - 2) / (jesektor - 1) : 0;
    if (fat == u.fat && difat == u.difat) return u;
    u.fat = fat;
    u.difat = difat;
  }
}

std::vector<uint32_t> fataufbauen(const anordnung& a, const fatumfang& u, uint32_t groesse) {
  std::vector<uint32_t> fat(std::size_t{u.fat} * (groesse / 4), keinsektor);
  for (const auto& [erster, n] : a.laeufe)
    for (uint32_t k = 0; k < n; ++k) fat[erster + k] = k + 1 == n ? kettenende : erster + k + 1;
  for (uint32_t k = 0; k < u.fat; ++k) fat[u.daten + k] = fatsektor;
  for (uint32_t k = 0; k < u.difat; ++k) fat[u.daten + u.fat + k] = difatsektor;
  return fat;
}

// The header sector: d.kopf with the fields that say where things lie now.
bytefolge kopfschreiben(const verbunddatei& d, const datenlage& l, const ministromteil& m, const fatumfang& u) {
  const uint32_t groesse = d.sektorgroesse;
  const bool version4 = lesen16(d.kopf, kopffeld::hauptversion) == 4;
  bytefolge aus(groesse, 0);
  std::copy(d.kopf.begin(), d.kopf.end(), aus.begin());
  const std::span<uint8_t> kopf(aus.data(), 512);
  schreiben32(kopf, kopffeld::verzeichnissektoren, version4 ? l.verzeichnissektoren : 0);
  schreiben32(kopf, kopffeld::fatsektoren, u.fat);
  schreiben32(kopf, kopffeld::verzeichnisstart, l.verzeichnisstart);
  schreiben32(kopf, kopffeld::minifatstart, l.ministart);
  schreiben32(kopf, kopffeld::minifatsektoren, sektorenfuer(m.tabelle.size(), groesse));
  schreiben32(kopf, kopffeld::difatstart, u.difat > 0 ? u.daten + u.fat : kettenende);
  schreiben32(kopf, kopffeld::difatsektoren, u.difat);
  for (uint32_t i = 0; i < kopffatplaetze; ++i)
    schreiben32(kopf, kopffeld::fatliste + 4 * i, i < u.fat ? u.daten + i : keinsektor);
  return aus;
}

void stroemeanhaengen(bytefolge& aus, const verbunddatei& d, const ministromteil& m) {
  for (const verzeichniseintrag& e : d.eintraege) {
    if (grossstrom(e)) aus.insert(aus.end(), e.inhalt.begin(), e.inhalt.end());
    auffuellen(aus, d.sektorgroesse);
  }
  aus.insert(aus.end(), m.strom.begin(), m.strom.end());
  auffuellen(aus, d.sektorgroesse);
  aus.insert(aus.end(), m.tabelle.begin(), m.tabelle.end());
}

void verzeichnisanhaengen(bytefolge& aus, const verbunddatei& d, const ministromteil& m,
                          const std::vector<uint32_t>& start) {
  const uint32_t groesse = d.sektorgroesse;
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    bytefolge roh(e.roh.begin(), e.roh.end());
    if (e.art == eintragsart::strom || e.art == eintragsart::wurzel) {
      const std::size_t laenge = e.art == eintragsart::wurzel ? m.strom.size() : e.inhalt.size();
      schreiben32(roh, eintragsfeld::start, laenge == 0 ? kettenende : start[i]);
      schreiben64(roh, eintragsfeld::groesse, laenge);
    }
    aus.insert(aus.end(), roh.begin(), roh.end());
  }
  // Unused directory slots: empty entries with no links.
  while ((aus.size() - groesse) % groesse != 0) {
    bytefolge leer(eintragsgroesse, 0);
    schreiben32(leer, eintragsfeld::links, keinsektor);
    schreiben32(leer, eintragsfeld::rechts, keinsektor);
    schreiben32(leer, eintragsfeld::kind, keinsektor);
    aus.insert(aus.end(), leer.begin(), leer.end());
  }
}

// The FAT, then the extension sectors holding the FAT sector numbers the
// header has no room for, each ending in the link to the next.
void fatanhaengen(bytefolge& aus, const std::vector<uint32_t>& fat, const fatumfang& u, uint32_t groesse) {
  const uint32_t jesektor = groesse / 4;
  for (uint32_t v : fat) anhaengen32(aus, v);
  for (uint32_t k = 0; k < u.difat; ++k) {
    for (uint32_t i = 0; i + 1 < jesektor; ++i) {
      const std::size_t n = kopffatplaetze + std::size_t{k} * (jesektor - 1) + i;
      anhaengen32(aus, n < u.fat ? u.daten + static_cast<uint32_t>(n) : keinsektor);
    }
    anhaengen32(aus, k + 1 < u.difat ? u.daten + u.fat + k + 1 : kettenende);
  }
}

} // namespace

bytefolge verbunddateischreiben(const verbunddatei& d) {
  std::vector<uint32_t> start(d.eintraege.size(), kettenende);
  const ministromteil m = ministromaufbauen(d, start);
  const datenlage l = datenanordnen(d, m, start);
  const fatumfang u = fatumfangfinden(l.a.belegt, d.sektorgroesse);

  bytefolge aus = kopfschreiben(d, l, m, u);
  stroemeanhaengen(aus, d, m);
  verzeichnisanhaengen(aus, d, m, start);
  fatanhaengen(aus, fataufbauen(l.a, u, d.sektorgroesse), u, d.sektorgroesse);
  return aus;
}

} // namespace vellmark
