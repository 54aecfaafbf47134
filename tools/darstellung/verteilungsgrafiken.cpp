/*
 * Draws two SVG charts of waiting time at sea. verteilungsgrafik draws, for each series, a step
 * line of the share of tankers that waited at most a given time, with a dashed line at 90 % and a
 * legend naming each series' 90 % quantile. kastengrafik draws, for each point, a box of its run
 * means. Each first finds the range of all values, falls back to keinedaten when there are none,
 * then fixes a flaeche that maps values to pixels and appends SVG pieces. quantilinterpoliert
 * gives the interpolated quantiles for the boxes.
 */
#include "verteilungsgrafiken.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "diagrammflaeche.h"
#include "svgbausteine.h"
#include "zahltexte.h"

namespace vellmark {

using namespace diagramm;
using svg::koordinate;

namespace {

// The smallest value that at least p % of the sorted values do not exceed.
int32_t anteilgrenze(const std::vector<int32_t>& sortiert, int32_t prozent) {
  const auto n = static_cast<int64_t>(sortiert.size());
  // k is ceil(p·n/100), at least 1: with n = 10 and p = 90, k = 9 and the result is sortiert[8].
  // The list must not be empty.
  const int64_t k = std::max<int64_t>((prozent * n + 99) / 100, 1);
  return sortiert[static_cast<std::size_t>(k - 1)];
}

// The step line of one distribution: up at each value to the share of
// values up to it, across to the next, on to the right edge at 100 %.
std::string treppe(const flaeche& f, const std::vector<int32_t>& werte) {
  const double n = static_cast<double>(werte.size());
  // Appended piece by piece: GCC 12 warns wrongly on " V" + string (-Wrestrict).
  std::string d;
  const auto schritt = [&d](char befehl, double v) {
    if (!d.empty()) d += ' ';
    d += befehl;
    d += koordinate(v);
  };
  // The values must be ascending: the line starts at the first value at 0 % and each later group
  // moves right.
  double x = f.px(werte.front());
  schritt('M', x);
  d += ' ';
  d += koordinate(f.py(0));
  double anteil = 0.0;
  std::size_t i = 0;
  while (i < werte.size()) {
    std::size_t j = i;
    while (j < werte.size() && werte[j] == werte[i]) ++j;
    const double xneu = f.px(werte[i]);
    // A step within a pixel of the last one only rises.
    if (xneu - x >= 1.0) {
      schritt('V', f.py(anteil));
      schritt('H', xneu);
      x = xneu;
    }
    // The share after this group: with 4 values, a first group of 2 gives 50 %.
    anteil = 100.0 * static_cast<double>(j) / n;
    i = j;
  }
  // The last rise reaches 100 %, and the line runs on to the plot's right edge.
  schritt('V', f.py(anteil));
  schritt('H', f.rechts());
  return d;
}

} // namespace

std::string verteilungsgrafik(const std::string& titel, const std::vector<verteilungsreihe>& reihen, int32_t bis) {
  // The time axis reaches at least to bis, and further when a series holds longer waits.
  int32_t hoechst = bis;
  bool leer = true;
  std::vector<std::string> legenden;
  double legendenbreite = 0.0;
  for (const verteilungsreihe& r : reihen) {
    std::string text = r.name + ": keine Tanker";
    if (!r.werte.empty()) {
      leer = false;
      // back() is taken as the largest value, so each series is expected to be sorted ascending.
      hoechst = std::max(hoechst, r.werte.back());
      text = r.name + ": " + std::to_string(r.werte.size()) + " Tanker, 90-%-Quantil aller zusammen " +
             mitteldauertext(anteilgrenze(r.werte, 90));
    }
    // Legend width is the widest text plus 50 px for the line sample.
    legendenbreite = std::max(legendenbreite, svg::textbreite(text, 12) + 50);
    legenden.push_back(text);
  }
  if (leer) return keinedaten(760, 120, titel);
  const flaeche f{72, 70, 560, 320, svg::dauerskala(0, hoechst), {0.0, 100.0, 20.0}};
  std::string s = svg::anfang(f.rechts() + 16 + legendenbreite, f.unten() + 56, titel,
                              "Anteil der Tanker, die höchstens so lange auf See warteten; die Tanker aller "
                              "Läufe zusammengenommen, nicht das Mittel der Läufe");
  s += achsen(
      f, [](double v) { return svg::dauerachsentext(v, false); },
      [](double v) { return svg::dezimaltext(v, 0) + " %"; }, "Wartezeit (See) in h:mm", "Anteil der Tanker in %");
  // The dashed line at 90 % meets each step line where the legend's 90 % quantile lies.
  s += svg::linie(f.links, f.py(90), f.rechts(), f.py(90),
                  "class=\"neunzig\" stroke=\"#555555\" stroke-width=\"1\" stroke-dasharray=\"3 3\"");
  for (std::size_t i = 0; i < reihen.size(); ++i) {
    const svg::stil st = svg::seriestil(i);
    if (!reihen[i].werte.empty()) {
      s += "<path class=\"verteilung\" d=\"" + treppe(f, reihen[i].werte) + "\" fill=\"none\" stroke=\"" + st.farbe +
           "\" stroke-width=\"2\"" + strichattribut(st) + "><title>" + svg::xmltext(legenden[i]) + "</title></path>\n";
    }
    // An empty series draws no line but still gets its legend entry ("keine Tanker"), 24 px below
    // the one before.
    s += legendeneintrag(f.rechts() + 16, f.oben + 10 + 24.0 * static_cast<double>(i), st, legenden[i], false);
  }
  return s + "</svg>\n";
}

double quantilinterpoliert(const std::vector<double>& sortiert, double p) {
  if (sortiert.empty()) return std::numeric_limits<double>::quiet_NaN();
  // h = (n - 1)·p with p clamped to 0..1: with 5 values and p = 0.25, h = 1 gives sortiert[1];
  // with 4 values and p = 0.5, h = 1.5 gives halfway between sortiert[1] and sortiert[2].
  const double h = (static_cast<double>(sortiert.size()) - 1.0) * std::clamp(p, 0.0, 1.0);
  const auto unten = static_cast<std::size_t>(std::floor(h));
  // Clamped so p = 1 does not read past the last value.
  const std::size_t oben = std::min(unten + 1, sortiert.size() - 1);
  return sortiert[unten] + (h - static_cast<double>(unten)) * (sortiert[oben] - sortiert[unten]);
}

namespace {

// Point z's box at height y: quartiles, median, whiskers to the farthest
// run within 1.5 box lengths, the runs beyond as rings, and the mean.
std::string kasten(const flaeche& f, double y, const kastenzeile& z) {
  std::vector<double> w;
  for (double v : z.werte) {
    // Non-finite values are left out of the box and all its statistics.
    if (std::isfinite(v)) w.push_back(v);
  }
  if (w.empty()) return {};
  std::sort(w.begin(), w.end());
  const double q1 = quantilinterpoliert(w, 0.25);
  const double median = quantilinterpoliert(w, 0.5);
  const double q3 = quantilinterpoliert(w, 0.75);
  const double zaun = 1.5 * (q3 - q1);
  // The whiskers end at the most extreme runs inside the fences; a match always exists, because q1
  // and q3 lie within the sorted values.
  const double ende1 = *std::find_if(w.begin(), w.end(), [&](double v) { return v >= q1 - zaun; });
  const double ende2 = *std::find_if(w.rbegin(), w.rend(), [&](double v) { return v <= q3 + zaun; });
  const double mittel = std::accumulate(w.begin(), w.end(), 0.0) / static_cast<double>(w.size());
  std::string s = "<path class=\"antenne\" d=\"M" + koordinate(f.px(ende1)) + " " + koordinate(y) + " H" +
                  koordinate(f.px(q1)) + " M" + koordinate(f.px(q3)) + " " + koordinate(y) + " H" +
                  koordinate(f.px(ende2)) + " M" + koordinate(f.px(ende1)) + " " + koordinate(y - 5) + " V" +
                  koordinate(y + 5) + " M" + koordinate(f.px(ende2)) + " " + koordinate(y - 5) + " V" +
                  koordinate(y + 5) + "\" stroke=\"black\" fill=\"none\"/>\n";
  // The best point's box is green, the others blue.
  s += "<rect class=\"kasten\" x=\"" + koordinate(f.px(q1)) + "\" y=\"" + koordinate(y - 8) + "\" width=\"" +
       koordinate(f.px(q3) - f.px(q1)) + "\" height=\"16\" fill=\"" + (z.bester ? "#009E73" : "#56B4E9") +
       "\" fill-opacity=\"0.5\" stroke=\"black\"><title>" +
       svg::xmltext(z.name + ": " + std::to_string(w.size()) + (w.size() == 1 ? " Lauf" : " Läufe") + ", Median " +
                    mitteldauertext(median) + ", Quartile " + mitteldauertext(q1) + " bis " + mitteldauertext(q3)) +
       "</title></rect>\n";
  s += svg::linie(f.px(median), y - 8, f.px(median), y + 8, "class=\"median\" stroke=\"black\" stroke-width=\"2\"");
  for (double v : w) {
    // Only runs outside the whisker ends get a ring.
    if (v >= ende1 && v <= ende2) continue;
    s += "<circle class=\"ausreisser\" cx=\"" + koordinate(f.px(v)) + "\" cy=\"" + koordinate(y) +
         "\" r=\"2.5\" fill=\"none\" stroke=\"black\"/>\n";
  }
  return s + svg::marke(3, f.px(mittel), y, "#D55E00", z.name + ": Mittelwert " + mitteldauertext(mittel));
}

} // namespace

std::string kastengrafik(const std::vector<kastenzeile>& zeilen) {
  const std::string titel = "Streuung der Läufe je Punkt";
  double tief = std::numeric_limits<double>::infinity();
  double hoch = -tief;
  double namensbreite = 0.0;
  for (const kastenzeile& z : zeilen) {
    namensbreite = std::max(namensbreite, svg::textbreite(z.name, 12));
    for (double v : z.werte) {
      if (!std::isfinite(v)) continue;
      tief = std::min(tief, v);
      hoch = std::max(hoch, v);
    }
  }
  // tief above hoch only when no finite value exists at all.
  if (tief > hoch) return keinedaten(720, 120, titel);
  constexpr double zeilenhoehe = 26;
  // The left margin fits the longest name, but is at least 110 px.
  const double links = std::max(110.0, namensbreite + 24);
  const double hoehe = zeilenhoehe * static_cast<double>(zeilen.size());
  // The axis starts at the smallest value, never below 0; each point gets a 26 px row.
  const flaeche f{links, 70, 520, hoehe, svg::dauerskala(std::max(0.0, tief), hoch), {0.0, 1.0, 1.0}};

  std::string s =
      svg::anfang(f.rechts() + 30, f.unten() + 56, titel,
                  "Mittlere Wartezeit (See) der einzelnen Läufe: Kasten Quartile, Strich Median, Raute Mittelwert");
  s += zeilenachsen(
      f, [](double v) { return svg::dauerachsentext(v, false); }, "Mittlere Wartezeit (See) eines Laufs in h:mm");
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    // Each box sits at the middle of its row.
    const double y = f.oben + zeilenhoehe * (static_cast<double>(i) + 0.5);
    s += "<g class=\"zeile\">\n" + zeilenname(f, y, zeilen[i].name, zeilen[i].bester) + kasten(f, y, zeilen[i]) +
         "</g>\n";
  }
  return s + "</svg>\n";
}

} // namespace vellmark
