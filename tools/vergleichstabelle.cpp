#include "vergleichstabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "ausgabetexte.h"
#include "kennzahlen.h"
#include "konvertierung.h"
#include "uhr.h"

namespace vellmark {

namespace {

// The panel's block captions, split over two header lines.
struct spaltenkopf {
  const char* schluessel;
  const char* oben;
  const char* unten;
};
const std::array<spaltenkopf, 8> spaltenkoepfe = {{
    {"arrived", "Tanker", "angekommen"},
    {"fertig", "Tanker", "abgefertigt"},
    {"mwz", "Mittlere", "Wartezeit (See)"},
    {"maxwz", "Maximale", "Wartezeit (See)"},
    {"mws", "Mittlere", "Warteschlange (See)"},
    {"maxws", "Maximale", "Warteschlange (See)"},
    {"mlz", "Mittlere", "Liegezeit (Hafen)"},
    {"maxlz", "Maximale", "Liegezeit (Hafen)"},
}};

const statistikblock& block(const char* schluessel) {
  for (const statistikblock& b : statistikbloecke) {
    if (std::strcmp(b.schluessel, schluessel) == 0) return b;
  }
  throw std::invalid_argument(std::string("Unbekannte Kennzahl ") + schluessel);
}

// Terminal columns of a UTF-8 text: one per character.
std::size_t breite(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

using tabelle = std::vector<std::vector<std::string>>;

// First column left-aligned, the others right-aligned, two blanks between.
std::string setzen(const tabelle& zeilen) {
  std::vector<std::size_t> spalten;
  for (const auto& z : zeilen) {
    spalten.resize(std::max(spalten.size(), z.size()), 0);
    for (std::size_t s = 0; s < z.size(); ++s) spalten[s] = std::max(spalten[s], breite(z[s]));
  }
  std::string text;
  for (const auto& z : zeilen) {
    std::string zeile;
    for (std::size_t s = 0; s < z.size(); ++s) {
      const std::string luecke(spalten[s] - breite(z[s]), ' ');
      if (s > 0) zeile += "  ";
      zeile += s == 0 ? z[s] + luecke : luecke + z[s];
    }
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    text += zeile + "\n";
  }
  return text;
}

int32_t ganzeminuten(double minuten) { return static_cast<int32_t>(std::nearbyint(minuten)); }

std::string zeittext(int32_t stunde, int32_t minute) { return fuehrendenull(stunde) + ":" + fuehrendenull(minute); }

std::string mehrzahl(std::size_t n, const char* einzahl, const char* plural) {
  return std::to_string(n) + " " + (n == 1 ? einzahl : plural);
}

} // namespace

std::vector<double> messreihe(const vergleichsergebnis& e, std::size_t k, const char* schluessel) {
  const statistikblock& b = block(schluessel);
  std::vector<double> reihe;
  reihe.reserve(static_cast<std::size_t>(e.laeufe));
  for (int32_t i = 1; i <= e.laeufe; ++i) reihe.push_back((e.lauf(k, i).*(b.wert)).all);
  return reihe;
}

std::string zahltext(double wert) {
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.1f", wert);
  std::string text = puffer.data();
  std::replace(text.begin(), text.end(), '.', ',');
  return text == "-0,0" ? "0,0" : text;
}

std::string mitteldauertext(double minuten) { return dauertext(ganzeminuten(minuten)); }

std::string vorzeichendauertext(double minuten) {
  const int32_t m = ganzeminuten(minuten);
  if (m == 0) return dauertext(0);
  std::string text(1, m < 0 ? '-' : '+');
  return text += dauertext(m < 0 ? -m : m);
}

std::string vergleichstabelle(const vergleichsergebnis& e) {
  const std::size_t anzahl = e.konfigurationen.size();
  std::string text = "Vergleich von " + mehrzahl(anzahl, "Konfiguration", "Konfigurationen") + " mit je " +
                     std::to_string(e.laeufe) + " Läufen bis Tag " + zahlzutext(e.stopp.tag) + ", " +
                     zeittext(e.stopp.stunde, e.stopp.minute) + ", Schichtbeginn " +
                     zeittext(e.schichtbeginnstunde, e.schichtbeginnminute) + ", Startwerte " +
                     std::to_string(e.laufstartwert(1)) + " bis " + std::to_string(e.laufstartwert(e.laeufe)) + "\n";
  text += "Mittelwert ± halbe Breite des 95-%-Konfidenzintervalls (Student-t, " +
          mehrzahl(static_cast<std::size_t>(e.laeufe - 1), "Freiheitsgrad", "Freiheitsgrade") +
          "), alle Tankertypen\n\n";

  tabelle zeilen(2);
  zeilen[0].push_back("");
  zeilen[1].push_back("Konfiguration");
  for (const spaltenkopf& s : spaltenkoepfe) {
    zeilen[0].push_back(s.oben);
    zeilen[1].push_back(s.unten);
  }
  for (std::size_t k = 0; k < anzahl; ++k) {
    std::vector<std::string> zeile{konfigurationsname(e.konfigurationen[k])};
    for (const spaltenkopf& s : spaltenkoepfe) {
      const schaetzung w = mittelschaetzen(messreihe(e, k, s.schluessel));
      if (block(s.schluessel).dauer) {
        zeile.push_back(mitteldauertext(w.mittel) + " ± " + mitteldauertext(w.halbbreite));
      } else {
        zeile.push_back(zahltext(w.mittel) + " ± " + zahltext(w.halbbreite));
      }
    }
    zeilen.push_back(std::move(zeile));
  }
  text += setzen(zeilen);
  if (anzahl < 2) return text;

  text += "\nGepaarte Differenz zu " + konfigurationsname(e.konfigurationen[0]) +
          " (gleiche Startwerte): Mittelwert [95-%-Konfidenzintervall]\n\n";
  tabelle differenzen{{"Konfiguration", "Mittlere Wartezeit (See)", "Mittlere Liegezeit (Hafen)"}};
  for (std::size_t k = 1; k < anzahl; ++k) {
    std::vector<std::string> zeile{konfigurationsname(e.konfigurationen[k])};
    for (const char* schluessel : {"mwz", "mlz"}) {
      const schaetzung d = differenzschaetzen(messreihe(e, k, schluessel), messreihe(e, 0, schluessel));
      zeile.push_back(vorzeichendauertext(d.mittel) + " [" + vorzeichendauertext(d.mittel - d.halbbreite) + "; " +
                      vorzeichendauertext(d.mittel + d.halbbreite) + "]");
    }
    differenzen.push_back(std::move(zeile));
  }
  return text + setzen(differenzen);
}

} // namespace vellmark
