#include "biffsatz.h"

#include <algorithm>

#include "mappenfehler.h"

namespace vellmark {

namespace {

biffsatz satzlesen(std::span<const uint8_t> strom, std::size_t pos) {
  if (pos + 4 > strom.size()) beschaedigt("Arbeitsmappe endet mitten in einem Satz");
  biffsatz s;
  s.pos = pos;
  s.art = lesen16(strom, pos);
  s.laenge = lesen16(strom, pos + 2);
  s.ende = pos + 4 + s.laenge;
  if (s.ende > strom.size()) beschaedigt("Arbeitsmappe endet mitten in einem Satz");
  return s;
}

// By position; at one position insertions before the replacement there.
bool frueher(const aenderung& x, const aenderung& y) {
  if (x.pos != y.pos) return x.pos < y.pos;
  return x.altlaenge == 0 && y.altlaenge != 0;
}

void ordnen(std::vector<aenderung>& a) { std::stable_sort(a.begin(), a.end(), frueher); }

} // namespace

std::vector<biffsatz> teilstrom(std::span<const uint8_t> strom, std::size_t pos) {
  std::vector<biffsatz> saetze;
  int tiefe = 0;
  while (true) {
    biffsatz s = satzlesen(strom, pos);
    pos = s.ende;
    if (s.art == satzart::bof) ++tiefe;
    if (tiefe == 0) beschaedigt("Teilstrom beginnt nicht mit BOF");
    if (tiefe == 1 && s.art != satzart::fortsetzung) {
      saetze.push_back(s);
    } else if (tiefe == 1 && !saetze.empty()) {
      saetze.back().ende = s.ende;
    }
    if (s.art == satzart::eof && --tiefe == 0) return saetze;
  }
}

bool istbof(std::span<const uint8_t> strom, std::size_t pos, uint16_t art) {
  return pos < strom.size() && strom.size() - pos >= 8 && lesen16(strom, pos) == satzart::bof &&
         lesen16(strom, pos + 2) >= 4 && lesen16(strom, pos + 4) == biff8 && lesen16(strom, pos + 6) == art;
}

bytefolge satz(uint16_t art, std::span<const uint8_t> daten) {
  bytefolge b(4 + daten.size());
  schreiben16(b, 0, art);
  schreiben16(b, 2, static_cast<uint16_t>(daten.size()));
  std::copy(daten.begin(), daten.end(), b.begin() + 4);
  return b;
}

bytefolge aenderungenanwenden(std::span<const uint8_t> strom, std::vector<aenderung> aenderungen) {
  ordnen(aenderungen);
  bytefolge neu;
  neu.reserve(strom.size() + 1024);
  std::size_t gelesen = 0;
  for (const aenderung& a : aenderungen) {
    if (a.pos < gelesen || a.pos + a.altlaenge > strom.size()) beschaedigt("Sätze überlappen sich");
    neu.insert(neu.end(), strom.begin() + static_cast<std::ptrdiff_t>(gelesen),
               strom.begin() + static_cast<std::ptrdiff_t>(a.pos));
    neu.insert(neu.end(), a.neu.begin(), a.neu.end());
    gelesen = a.pos + a.altlaenge;
  }
  neu.insert(neu.end(), strom.begin() + static_cast<std::ptrdiff_t>(gelesen), strom.end());
  return neu;
}

verschiebung::verschiebung(const std::vector<aenderung>& aenderungen) {
  std::vector<std::size_t> reihe(aenderungen.size());
  for (std::size_t k = 0; k < reihe.size(); ++k) reihe[k] = k;
  std::stable_sort(reihe.begin(), reihe.end(),
                   [&](std::size_t x, std::size_t y) { return frueher(aenderungen[x], aenderungen[y]); });
  stellen_.reserve(reihe.size());
  std::ptrdiff_t summe = 0;
  for (std::size_t k : reihe) {
    const aenderung& a = aenderungen[k];
    summe += static_cast<std::ptrdiff_t>(a.neu.size()) - static_cast<std::ptrdiff_t>(a.altlaenge);
    stellen_.push_back({a.pos, a.altlaenge == 0, summe});
  }
}

std::size_t verschiebung::operator()(std::size_t alt) const {
  const auto davor = std::partition_point(stellen_.begin(), stellen_.end(), [&](const stelle& s) {
    return s.pos < alt || (s.pos == alt && s.einfuegen);
  });
  if (davor == stellen_.begin()) return alt;
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(alt) + std::prev(davor)->summe);
}

} // namespace vellmark
