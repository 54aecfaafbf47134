#include "csvausgabe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "messgroessen.h"
#include "zeittexte.h"
#include "hafengroessen.h"
#include "kennzahlen.h"
#include "vergleichstabelle.h"

namespace vellmark {

namespace {

// Every resource the largest harbour has, in a fixed order, so that the
// columns are the same whatever the experiment's harbours; a point's
// harbour without one leaves its field empty.
const std::vector<ressource> csvressourcen = ressourcenvon(stationengrenze.hoechst, schleppergrenze.hoechst);

std::string csvanteilname(ressource r) { return "Anteil " + anteilname(r); }

// Appends wert as printf's "%.Nf" writes it, with the form's decimal
// sign: through to_chars, which costs far less, where the library has it
// for doubles (the WebAssembly build's has not; the text is the same).
void festkommadazu(std::string& text, double wert, int stellen, csvform form) {
  std::array<char, 352> puffer{}; // the longest double with six places
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [ende, fehlercode] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                                std::chars_format::fixed, stellen);
  const std::size_t laenge = fehlercode == std::errc{} ? static_cast<std::size_t>(ende - puffer.data()) : 0;
#else
  const int n = std::snprintf(puffer.data(), puffer.size(), "%.*f", stellen, wert);
  const std::size_t laenge = n > 0 && static_cast<std::size_t>(n) < puffer.size() ? static_cast<std::size_t>(n) : 0;
#endif
  const std::size_t anfang = text.size();
  text.append(puffer.data(), laenge);
  if (form.komma != '.') std::replace(text.begin() + static_cast<std::ptrdiff_t>(anfang), text.end(), '.', form.komma);
}

template <int stellen>
std::string bruchtext(double wert, csvform form) {
  std::string text;
  festkommadazu(text, wert, stellen, form);
  return text;
}

// Appends an integer.
template <class zahl>
void ganzdazu(std::string& text, zahl wert) {
  std::array<char, 24> puffer{};
  const auto [ende, fehlercode] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
  text.append(puffer.data(), ende);
}

template <class zahl>
std::string ganztext(zahl wert) {
  std::string text;
  ganzdazu(text, wert);
  return text;
}

// Appends a share (0..1) with six places, as "%.6f" but without the
// string of bruchtext: the rows of --reihen are many.
void anteildazu(std::string& text, double wert, csvform form) { festkommadazu(text, wert, 6, form); }

// Appends the mean queue of a day, summe / minuten, exactly as "%.6f"
// writes that quotient as a double: in integers, since the quotient lies
// at least 1 / (2 minuten) millionths from any rounding boundary unless it
// lies on one, far more than the double's own error; on a boundary the
// double decides, and so does to_chars.
void schlangedazu(std::string& text, int64_t summe, int32_t minuten, csvform form) {
  constexpr int64_t million = 1000000;
  if (summe < 0 || minuten <= 0 || summe >= int64_t{minuten} * million) {
    anteildazu(text, static_cast<double>(summe) / minuten, form);
    return;
  }
  const int64_t zaehler = summe * million;
  int64_t millionstel = zaehler / minuten;
  const int64_t rest2 = 2 * (zaehler % minuten);
  if (rest2 == minuten) {
    anteildazu(text, static_cast<double>(summe) / minuten, form);
    return;
  }
  if (rest2 > minuten) ++millionstel;
  ganzdazu(text, millionstel / million);
  text += form.komma;
  std::array<char, 6> bruch{};
  int64_t rest = millionstel % million;
  for (std::size_t i = bruch.size(); i-- > 0; rest /= 10) bruch[i] = static_cast<char>('0' + rest % 10);
  text.append(bruch.data(), bruch.size());
}

std::string schaetzungsfelder(const schaetzung& s, std::string (*format)(double, csvform), csvform form) {
  std::string felder;
  for (double w : {s.mittel, s.unten, s.oben}) (felder += form.trenner) += format(w, form);
  return felder;
}

std::string auswahltext(const vergleichsergebnis& e, std::size_t k) {
  if (!e.auswahl) return "";
  const auswahlergebnis& a = *e.auswahl;
  if (k == a.gewaehlt) return a.abgeschlossen ? "gewaehlt" : "bester Kandidat ohne Garantie";
  if (a.ausgeschiedenbei[k] > 0) return "ausgeschieden nach " + std::to_string(a.ausgeschiedenbei[k]);
  if (a.ausgeschiedenbei[k] < 0) return "nicht im Rennen (wächst)";
  if (std::find(a.gruppe.begin(), a.gruppe.end(), k) != a.gruppe.end()) return "gruppe";
  if (std::find(a.ununterscheidbar.begin(), a.ununterscheidbar.end(), k) != a.ununterscheidbar.end())
    return "ununterscheidbar";
  return "";
}

} // namespace

std::string csvfeld(std::string_view wert, csvform form) {
  const char zeichen[] = {form.trenner, '"', '\r', '\n', '\0'};
  if (wert.find_first_of(zeichen) == std::string_view::npos) return std::string(wert);
  std::string feld = "\"";
  for (char c : wert) {
    if (c == '"') feld += '"';
    feld += c;
  }
  return feld + "\"";
}

namespace {

// What every row of a point begins with: configuration, shift begin,
// traffic, stations, tugs.
std::string punktkopf(const vergleichsergebnis& e, std::size_t k, csvform form) {
  const versuchspunkt& p = e.punkte[k];
  std::string kopf = csvfeld(konfigurationsname(p.konf), form);
  ((kopf += form.trenner) += uhrzeittext(p.schichtbeginn)) += form.trenner;
  ganzdazu(kopf, p.verkehr);
  ganzdazu(kopf += form.trenner, p.stationen);
  ganzdazu(kopf += form.trenner, p.schlepper);
  return kopf;
}

} // namespace

std::string csvtext(const vergleichsergebnis& e, csvform form) {
  const char t = form.trenner;
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert";
  std::replace(text.begin(), text.end(), ',', t);
  for (std::size_t j = 0; j < tafelwertzahl; ++j) (text += t) += csvfeld(tafelwertname(j), form);
  for (const ressource r : csvressourcen) (text += t) += csvfeld(csvanteilname(r), form);
  for (const std::string& name : quantilnamen()) (text += t) += name;
  text += "\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    const std::string kopf = punktkopf(e, k, form);
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      const laufergebnis& l = e.lauf(k, i);
      (text += kopf) += t;
      ganzdazu(text, i);
      text += t;
      ganzdazu(text, e.laufstartwert(i));
      for (int32_t w : l.werte) ganzdazu(text += t, w);
      for (const ressource r : csvressourcen) {
        text += t;
        if (hatressource(e, k, r)) anteildazu(text, l.mess.anteil(r), form);
      }
      // Empty where no tanker counted, or when the runs did not keep them.
      for (const std::optional<int32_t>& q : l.mess.quantile) {
        text += t;
        if (q) ganzdazu(text, *q);
      }
      text += "\r\n";
    }
  }
  return text;
}

void reihenschreiben(const vergleichsergebnis& e, csvform form, const std::function<void(std::string_view)>& stueck) {
  const char t = form.trenner;
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert,Tag,Warteschlange Typ 1,"
                     "Warteschlange Typ 2,Warteschlange Typ 3,Warteschlange alle,angekommen,abgefertigt\r\n";
  std::replace(text.begin(), text.end(), ',', t);
  // Handed on in pieces of about this size, so that no more is held.
  constexpr std::size_t stueckgroesse = 1 << 16;
  for (std::size_t k = 0; e.reihen && k < e.punkte.size(); ++k) {
    const std::string kopf = punktkopf(e, k, form);
    for (int32_t i = 1; i <= e.laufzahl(k); ++i) {
      std::string lauf = kopf;
      ganzdazu(lauf += t, i);
      ganzdazu(lauf += t, e.laufstartwert(i));
      // Counting begins the day after the point's warm-up.
      e.reihen->lesen(k, i, [&](const tageswerte& w) {
        if (w.tag <= e.einschwingtage[k]) return;
        text += lauf;
        ganzdazu(text += t, w.tag);
        for (std::size_t typ : {1u, 2u, 3u, 0u}) schlangedazu(text += t, w.summen[typ], w.minuten, form);
        ganzdazu(text += t, w.ankuenfte);
        ganzdazu(text += t, w.abfertigungen);
        text += "\r\n";
        if (text.size() >= stueckgroesse) {
          stueck(text);
          text.clear();
        }
      });
    }
  }
  stueck(text);
}

std::string reihentext(const vergleichsergebnis& e, csvform form) {
  std::string text;
  reihenschreiben(e, form, [&text](std::string_view stueck) { text += stueck; });
  return text;
}

std::string zusammenfassungstext(const vergleichsergebnis& e, csvform form) {
  const char t = form.trenner;
  std::string text = "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Zufall,Einschwingtage,Laeufe";
  std::replace(text.begin(), text.end(), ',', t);
  auto spalten = [&](const std::string& name) {
    for (const char* zusatz : {"", "_unten", "_oben"}) (text += t) += csvfeld(name + zusatz, form);
  };
  for (std::size_t j = 0; j < tafelwertzahl; ++j) spalten(tafelwertname(j));
  for (const ressource r : csvressourcen) spalten(csvanteilname(r));
  for (const std::string& name : quantilnamen()) spalten(name);
  (text += t) += "Auswahl\r\n";
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    (text += punktkopf(e, k, form)) += t;
    ((text += csvfeld(zufallsname(e), form)) += t) += ganztext(e.einschwingtage[k]);
    (text += t) += ganztext(e.laufzahl(k));
    std::array<std::vector<double>, tafelwertzahl> werte;
    for (const laufergebnis& l : e.ergebnisse[k]) {
      for (std::size_t j = 0; j < tafelwertzahl; ++j) werte[j].push_back(l.werte[j]);
    }
    // A growing point has no steady state: its bounds stay empty.
    auto felder = [&](const std::vector<double>& reihe, std::string (*format)(double, csvform)) {
      const schaetzung s = mittelschaetzen(reihe);
      return e.waechst[k] ? t + format(s.mittel, form) + std::string(2, t) : schaetzungsfelder(s, format, form);
    };
    for (const std::vector<double>& reihe : werte) text += felder(reihe, bruchtext<3>);
    for (const ressource r : csvressourcen)
      text += hatressource(e, k, r) ? felder(anteilreihe(e, k, r), bruchtext<6>) : std::string(3, t);
    // A quantile over the runs that have one; empty with fewer than two.
    for (std::size_t q = 0; q < quantilzahl; ++q) {
      std::vector<double> reihe;
      for (const laufergebnis& l : e.ergebnisse[k]) {
        if (l.mess.quantile[q]) reihe.push_back(*l.mess.quantile[q]);
      }
      text += reihe.size() >= 2 ? schaetzungsfelder(mittelschaetzen(reihe), bruchtext<3>, form) : std::string(3, t);
    }
    ((text += t) += csvfeld(auswahltext(e, k), form)) += "\r\n";
  }
  return text;
}

} // namespace vellmark
