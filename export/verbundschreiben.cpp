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

} // namespace

bytefolge verbunddateischreiben(const verbunddatei& d) {
  const uint32_t groesse = d.sektorgroesse;
  const uint32_t jeSektor = groesse / 4;
  const bool version4 = lesen16(d.kopf, kopffeld::hauptversion) == 4;

  // The mini stream: small streams one after another, 64-byte aligned.
  bytefolge ministrom;
  std::vector<uint32_t> minifat;
  std::vector<uint32_t> start(d.eintraege.size(), kettenende);
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    if (e.art != eintragsart::strom || e.inhalt.empty() || e.inhalt.size() >= ministromgrenze) continue;
    const uint32_t erster = static_cast<uint32_t>(minifat.size());
    const uint32_t n = sektorenfuer(e.inhalt.size(), minisektorgroesse);
    for (uint32_t k = 1; k <= n; ++k) minifat.push_back(k == n ? kettenende : erster + k);
    start[i] = erster;
    ministrom.insert(ministrom.end(), e.inhalt.begin(), e.inhalt.end());
    auffuellen(ministrom, minisektorgroesse);
  }
  bytefolge minitabelle;
  for (uint32_t v : minifat) anhaengen32(minitabelle, v);
  while (minitabelle.size() % groesse != 0) anhaengen32(minitabelle, keinsektor);

  anordnung a{groesse, 0, {}};
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    if (e.art == eintragsart::strom && e.inhalt.size() >= ministromgrenze) start[i] = a.belegen(e.inhalt.size());
  }
  start[0] = a.belegen(ministrom.size());
  const uint32_t ministart = a.belegen(minitabelle.size());
  const uint32_t verzeichnisstart = a.belegen(d.eintraege.size() * eintragsgroesse);
  const uint32_t verzeichnissektoren = a.belegt - verzeichnisstart;

  // The FAT has to map its own sectors and those of its extension list.
  const uint32_t daten = a.belegt;
  uint32_t fatzahl = 0, difatzahl = 0;
  for (;;) {
    const uint32_t fat = sektorenfuer((daten + fatzahl + difatzahl) * std::size_t{4}, groesse);
    const uint32_t difat = fat > kopffatplaetze ? (fat - kopffatplaetze + jeSektor - 2) / (jeSektor - 1) : 0;
    if (fat == fatzahl && difat == difatzahl) break;
    fatzahl = fat;
    difatzahl = difat;
  }
  std::vector<uint32_t> fat(std::size_t{fatzahl} * jeSektor, keinsektor);
  for (const auto& [erster, n] : a.laeufe)
    for (uint32_t k = 0; k < n; ++k) fat[erster + k] = k + 1 == n ? kettenende : erster + k + 1;
  for (uint32_t k = 0; k < fatzahl; ++k) fat[daten + k] = fatsektor;
  for (uint32_t k = 0; k < difatzahl; ++k) fat[daten + fatzahl + k] = difatsektor;

  bytefolge aus(groesse, 0);
  std::copy(d.kopf.begin(), d.kopf.end(), aus.begin());
  const std::span<uint8_t> kopf(aus.data(), 512);
  schreiben32(kopf, kopffeld::verzeichnissektoren, version4 ? verzeichnissektoren : 0);
  schreiben32(kopf, kopffeld::fatsektoren, fatzahl);
  schreiben32(kopf, kopffeld::verzeichnisstart, verzeichnisstart);
  schreiben32(kopf, kopffeld::minifatstart, ministart);
  schreiben32(kopf, kopffeld::minifatsektoren, sektorenfuer(minitabelle.size(), groesse));
  schreiben32(kopf, kopffeld::difatstart, difatzahl > 0 ? daten + fatzahl : kettenende);
  schreiben32(kopf, kopffeld::difatsektoren, difatzahl);
  for (uint32_t i = 0; i < kopffatplaetze; ++i)
    schreiben32(kopf, kopffeld::fatliste + 4 * i, i < fatzahl ? daten + i : keinsektor);

  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    if (e.art == eintragsart::strom && e.inhalt.size() >= ministromgrenze) aus.insert(aus.end(), e.inhalt.begin(), e.inhalt.end());
    auffuellen(aus, groesse);
  }
  aus.insert(aus.end(), ministrom.begin(), ministrom.end());
  auffuellen(aus, groesse);
  aus.insert(aus.end(), minitabelle.begin(), minitabelle.end());

  for (std::size_t i = 0; i < d.eintraege.size(); ++i) {
    const verzeichniseintrag& e = d.eintraege[i];
    bytefolge roh(e.roh.begin(), e.roh.end());
    if (e.art == eintragsart::strom || e.art == eintragsart::wurzel) {
      const std::size_t laenge = e.art == eintragsart::wurzel ? ministrom.size() : e.inhalt.size();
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

  for (uint32_t v : fat) anhaengen32(aus, v);
  for (uint32_t k = 0; k < difatzahl; ++k) {
    for (uint32_t i = 0; i + 1 < jeSektor; ++i) {
      const std::size_t n = kopffatplaetze + std::size_t{k} * (jeSektor - 1) + i;
      anhaengen32(aus, n < fatzahl ? daten + static_cast<uint32_t>(n) : keinsektor);
    }
    anhaengen32(aus, k + 1 < difatzahl ? daten + fatzahl + k + 1 : kettenende);
  }
  return aus;
}

} // namespace vellmark
