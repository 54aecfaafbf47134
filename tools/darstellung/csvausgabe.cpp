#include "csvausgabe.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "messgroessen.h"
#include "zeittexte.h"
#include "kennzahlen.h"
#include "vergleichstabelle.h"

namespace vellmark {

namespace {

// Every resource the largest harbour has, in a fixed order, so that the
// columns are the same whatever the experiment's harbours; a point's
// harbour without one leaves its field empty.
const std::vector<ressource> csvressourcen = ressourcenvon(stationengrenze.hoechst, schleppergrenze.hoechst);

std::string csvanteilname(ressource r) { return "Anteil " + anteilname(r); }

// Configuration, shift begin, traffic, stations, tugs: a point's columns.
std::string punktfelder(const versuchspunkt& p) {
  return csvfeld(konfigurationsname(p.konf)) + "," + uhrzeittext(p.schichtbeginn) + "," + std::to_string(p.verkehr) +
         "," + std::to_string(p.stationen) + "," + std::to_string(p.schlepper);
}

std::string anteiltext(double anteil) {
  std::array<char, 32> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.6f", anteil);
  return puffer.data();
}

std::string minutentext(double minuten) {
  std::array<char, 48> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.3f", minuten);
  return puffer.data();
}

std::string schaetzungsfelder(const schaetzung& s, std::string (*format)(double)) {
  std::string felder;
  for (double w : {s.mittel, s.unten, s.oben}) (felder += ',') += format(w);
  return felder;
}

std::string auswahltext(const vergleichsergebnis& e, std::size_t k) {
  if (!e.auswahl) return "";
  const auswahlergebnis& a = *e.auswahl;
  if (k == a.gewaehlt) return a.abgeschlossen ? "gewaehlt" : "bester Kandidat ohne Garantie";
  if (a.ausgeschiedenbei[k] > 0) return "ausgeschieden nach " + std::to_string(a.ausgeschiedenbei[k]);
  if (std::find(a.ununterscheidbar.begin(), a.ununterscheidbar.end(), k) != a.ununterscheidbar.end())
    return "ununterscheidbar";
  return "";
}

} // namespace

std::string csvfeld(std::string_view wert) {
  if (wert.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(wert);
  std::string feld = "\"";
  for (char c : wert) {
    if (c == '"') feld += '"';
    feld += c;
  }
  return feld + "\"";
}

std::string deutschecsv(std::string_view csv) {
  // Our own CSV: fields quoted only where they hold a comma, a quote or a
  // line break, lines ended by CRLF.
  auto zahlmitbruch = [](const std::string& f) {
    const std::size_t punkt = f.find('.');
    if (punkt == std::string::npos || punkt == 0 || punkt + 1 == f.size()) return false;
    for (std::size_t i = 0; i < f.size(); ++i) {
      const char c = f[i];
      if (i != punkt && !(c >= '0' && c <= '9') && !(i == 0 && c == '-')) return false;
    }
    return true;
  };
  auto ausgeben = [&](std::string& ziel, std::string feld, bool warquotiert) {
    if (!warquotiert && zahlmitbruch(feld)) feld[feld.find('.')] = ',';
    if (feld.find_first_of(";\"\r\n") == std::string::npos) {
      ziel += feld;
      return;
    }
    ziel += '"';
    for (char c : feld) {
      if (c == '"') ziel += '"';
      ziel += c;
    }
    ziel += '"';
  };
  std::string aus;
  std::string feld;
  bool inquote = false;
  bool warquotiert = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (inquote) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inquote = false;
      } else {
        feld += c;
      }
    } else if (c == '"') {
      inquote = true;
      warquotiert = true;
    } else if (c == ',' || c == '\r') {
      ausgeben(aus, std::exchange(feld, {}), std::exchange(warquotiert, false));
      aus += c == ',' ? ';' : '\r';
    } else if (c == '\n') {
      aus += '\n';
    } else {
      feld += c;
    }
  }
  if (!feld.empty() || warquotiert) ausgeben(aus, feld, warquotiert);
  return aus;
}

std::string csvtext(const vergleichsergebnis& e) {
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert";
  for (std::size_t j = 0; j < tafelwertzahl; ++j) (text += ',') += csvfeld(tafelwertname(j));
  for (const ressource r : csvressourcen) (text += ',') += csvfeld(csvanteilname(r));
  for (const std::string& name : quantilnamen()) (text += ',') += name;
  text += "\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    const std::string kopf = punktfelder(e.punkte[k]);
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      const laufergebnis& l = e.lauf(k, i);
      text += kopf + "," + std::to_string(i) + "," + std::to_string(e.laufstartwert(i));
      for (int32_t w : l.werte) (text += ',') += std::to_string(w);
      for (const ressource r : csvressourcen) {
        text += ',';
        if (hatressource(e, k, r)) text += anteiltext(l.mess.anteil(r));
      }
      // Empty where no tanker counted, or when the runs did not keep them.
      for (const std::optional<int32_t>& q : l.mess.quantile) (text += ',') += q ? std::to_string(*q) : "";
      text += "\r\n";
    }
  }
  return text;
}

std::string reihentext(const vergleichsergebnis& e) {
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert,Tag,Warteschlange Typ 1,"
                     "Warteschlange Typ 2,Warteschlange Typ 3,Warteschlange alle,angekommen,abgefertigt\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    const std::string kopf = punktfelder(e.punkte[k]);
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      const laufmesswerte& m = e.lauf(k, i).mess;
      const std::string lauf = kopf + "," + std::to_string(i) + "," + std::to_string(e.laufstartwert(i));
      for (std::size_t d = static_cast<std::size_t>(e.einschwingtage[k]); d < m.tagesankuenfte.size(); ++d) {
        text += lauf + "," + std::to_string(d + 1);
        for (std::size_t t : {1u, 2u, 3u, 0u}) (text += ',') += anteiltext(m.tagesschlange[t][d]);
        ((text += ',') += std::to_string(m.tagesankuenfte[d])) += ',';
        (text += std::to_string(m.tagesabfertigungen[d])) += "\r\n";
      }
    }
  }
  return text;
}

std::string zusammenfassungstext(const vergleichsergebnis& e) {
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Zufall,Einschwingtage,Laeufe";
  auto spalten = [&text](const std::string& name) {
    for (const char* zusatz : {"", "_unten", "_oben"}) (text += ',') += csvfeld(name + zusatz);
  };
  for (std::size_t j = 0; j < tafelwertzahl; ++j) spalten(tafelwertname(j));
  for (const ressource r : csvressourcen) spalten(csvanteilname(r));
  for (const std::string& name : quantilnamen()) spalten(name);
  text += ",Auswahl\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    text += punktfelder(e.punkte[k]) + "," + zufallsname(e) + "," + std::to_string(e.einschwingtage[k]) + "," +
            std::to_string(e.laufzahl(k));
    std::array<std::vector<double>, tafelwertzahl> werte;
    for (const laufergebnis& l : e.ergebnisse[k]) {
      for (std::size_t j = 0; j < tafelwertzahl; ++j) werte[j].push_back(l.werte[j]);
    }
    for (const std::vector<double>& reihe : werte) text += schaetzungsfelder(mittelschaetzen(reihe), minutentext);
    for (const ressource r : csvressourcen) {
      text += hatressource(e, k, r) ? schaetzungsfelder(mittelschaetzen(anteilreihe(e, k, r)), anteiltext) : ",,,";
    }
    // A quantile over the runs that have one; empty with fewer than two.
    for (std::size_t q = 0; q < quantilzahl; ++q) {
      std::vector<double> reihe;
      for (const laufergebnis& l : e.ergebnisse[k]) {
        if (l.mess.quantile[q]) reihe.push_back(*l.mess.quantile[q]);
      }
      text += reihe.size() >= 2 ? schaetzungsfelder(mittelschaetzen(reihe), minutentext) : std::string(",,,");
    }
    ((text += ',') += csvfeld(auswahltext(e, k))) += "\r\n";
  }
  return text;
}

} // namespace vellmark
