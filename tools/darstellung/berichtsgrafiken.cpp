/*
 * Draws the report's SVG charts, each as a complete document string on a diagramm::flaeche that
 * maps data values to pixels. differenzgrafik plots each point's paired difference to the best
 * point, one row per point. The four line charts over shift begin, traffic, stations and tugs
 * differ only in their linienachse and share linienband, which decides from the simulated levels
 * whether lines may join the points. welchgrafik and reihengrafik plot per-day series on a common
 * day axis, and auslastungsgrafik draws patterned share bars per point. Empty input gives a
 * keinedaten placeholder, and non-finite values are skipped or passed through endlich.
 */
#include "berichtsgrafiken.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "diagrammflaeche.h"
#include "einschwingen.h"
#include "svgbausteine.h"
#include "zahltexte.h"
#include "zeittexte.h"

namespace vellmark {

namespace {

using svg::koordinate;

using namespace diagramm;

// Lowest and highest finite value of several series; (0, 1) for none.
std::pair<double, double> wertebereich(const std::vector<const std::vector<double>*>& reihen) {
  // Starting at ±infinity means tief > hoch afterwards exactly when no finite value was seen.
  double tief = std::numeric_limits<double>::infinity();
  double hoch = -tief;
  for (const auto* r : reihen) {
    for (double v : *r) {
      if (!std::isfinite(v)) continue;
      tief = std::min(tief, v);
      hoch = std::max(hoch, v);
    }
  }
  if (tief > hoch) return {0.0, 1.0};
  return {tief, hoch};
}

// Series over days share their x axis: day 1 .. n.
flaeche tagesflaeche(double links, double oben, double breite, double hoehe, std::size_t tage, double tief,
                     double hoch) {
  // From day 0 (the start) to the last day, ticks at round days.
  svg::skala x = svg::zahlskala(0.0, std::max<double>(2.0, static_cast<double>(tage)));
  // The axis is forced to end at the last day, at least day 2, whatever upper bound zahlskala
  // chose; the y range always includes zero.
  x.max = std::max<double>(2.0, static_cast<double>(tage));
  return {links, oben, breite, hoehe, x, svg::zahlskala(std::min(0.0, tief), hoch)};
}

} // namespace

namespace {

// Row z's mark at height y: the best point's on the zero line, every other
// point's paired difference with its interval.
std::string differenzmarke(const flaeche& f, double y, const differenzzeile& z) {
  // The best point is its own reference, so it sits on the zero line without an interval.
  if (z.bester) return svg::marke(3, f.px(0), y, "#000000", z.name + ": bester Punkt");
  const double m = endlich(z.differenz.mittel);
  const double unten = endlich(z.differenz.unten);
  const double oben = endlich(z.differenz.oben);
  const double x1 = f.px(unten);
  const double x2 = f.px(oben);
  // The interval is a horizontal stroke from the lower to the upper bound with 12 px vertical
  // caps, and the mean's mark is drawn on top of it.
  return "<path class=\"intervall\" d=\"M" + koordinate(x1) + " " + koordinate(y) + " H" + koordinate(x2) + " M" +
         koordinate(x1) + " " + koordinate(y - 6) + " V" + koordinate(y + 6) + " M" + koordinate(x2) + " " +
         koordinate(y - 6) + " V" + koordinate(y + 6) + "\" stroke=\"#0072B2\" stroke-width=\"2\" fill=\"none\"/>\n" +
         svg::marke(0, f.px(m), y, "#0072B2",
                    z.name + ": " + vorzeichendauertext(m) + " [" + vorzeichendauertext(unten) + "; " +
                        vorzeichendauertext(oben) + "]");
}

// The zero line, and the dashed line at +D when the selection set one.
std::string differenzlinien(const flaeche& f, double indifferenz) {
  std::string s = svg::linie(f.px(0), f.oben, f.px(0), f.unten(),
                             "class=\"nulllinie\" stroke=\"black\" stroke-width=\"1.5\"");
  // The dashed line is drawn only for a finite, positive D.
  if (std::isfinite(indifferenz) && indifferenz > 0.0) {
    s += svg::linie(f.px(indifferenz), f.oben, f.px(indifferenz), f.unten(),
                    "class=\"indifferenz\" stroke=\"#D55E00\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
    s += svg::text(f.px(indifferenz), f.oben - 8, "D = " + svg::dauerachsentext(indifferenz, true) + " h",
                   "font-size=\"11\" text-anchor=\"middle\" fill=\"#D55E00\"");
  }
  return s;
}

} // namespace

std::string differenzgrafik(const std::vector<differenzzeile>& zeilen, double indifferenz) {
  const std::string titel = "Abstand zum besten Punkt";
  if (zeilen.empty()) return keinedaten(720, 120, titel);
  // tief and hoch start at zero, so the zero line is always inside the axis.
  double namensbreite = 0.0;
  double tief = 0.0;
  double hoch = 0.0;
  for (const differenzzeile& z : zeilen) {
    namensbreite = std::max(namensbreite, svg::textbreite(z.name, 12));
    tief = std::min(tief, endlich(z.differenz.unten));
    hoch = std::max(hoch, endlich(z.differenz.oben));
  }
  // The domain is widened to D so that its dashed line stays inside the plot.
  if (std::isfinite(indifferenz) && indifferenz > 0.0) hoch = std::max(hoch, indifferenz);
  constexpr double zeilenhoehe = 24;
  // The left margin is at least 110 px, or the widest name plus 24 px.
  const double links = std::max(110.0, namensbreite + 24);
  const double plotbreite = 520;
  const double oben = 84;
  // 24 px per row; five rows give a 120 px plot.
  const double hoehe = zeilenhoehe * static_cast<double>(zeilen.size());
  const flaeche f{links, oben, plotbreite, hoehe, svg::dauerskala(tief, hoch), svg::zahlskala(0, 1)};

  std::string s =
      svg::anfang(links + plotbreite + 30, oben + hoehe + 56, titel,
                  "Gepaarte Differenz der mittleren Wartezeit (See) zum besten Punkt mit 95-%-Konfidenzintervall");
  s += zeilenachsen(
      f, [](double v) { return svg::dauerachsentext(v, true); },
      "Differenz in h:mm (positiv: Tanker warten länger als beim besten Punkt)");
  s += differenzlinien(f, indifferenz);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    // The row centre: row 0 lies at 84 + 12 = 96 and row 1 at 120.
    const double y = oben + zeilenhoehe * (static_cast<double>(i) + 0.5);
    s += "<g class=\"zeile\">\n";
    // Every second row gets a faint stripe at 4% opacity so long rows can be followed to their
    // names.
    if (i % 2 == 1) {
      s += "<rect x=\"" + koordinate(links) + "\" y=\"" + koordinate(y - zeilenhoehe / 2) + "\" width=\"" +
           koordinate(plotbreite) + "\" height=\"" + koordinate(zeilenhoehe) +
           "\" fill=\"#000000\" fill-opacity=\"0.04\"/>\n";
    }
    s += zeilenname(f, y, zeilen[i].name, zeilen[i].bester) + differenzmarke(f, y, zeilen[i]) + "</g>\n";
  }
  return s + "</svg>\n";
}

namespace {

// What tells the two line charts apart: the x axis and how a point is named.
struct linienachse {
  std::string titel;
  std::string xtitel;
  // The scale builder for the x axis, given the axis range.
  svg::skala (*skala)(double, double);
  // Turns a level into its text for axis labels and tooltips.
  std::string (*xtext)(int32_t);
  std::string punktwort; // "Schichtbeginn", "Verkehr"
  // The widest even spacing of the simulated levels across which a line
  // still reads as "in between": shift begins an hour apart, any spacing of
  // traffic and counts.
  double hoechstabstand = std::numeric_limits<double>::infinity();
};

std::string schichttext(int32_t x) { return uhrzeittext(x); }
std::string verkehrstext(int32_t x) { return std::to_string(x) + " %"; }
std::string anzahltext(int32_t x) { return std::to_string(x); }

// The levels simulated across all series, ascending, and whether lines may
// join them: three or more, evenly spaced, no wider apart than the axis
// allows. Otherwise the levels are points alone: a line from 06:00 to 14:00
// would claim values for 07:00 to 13:00 that no run has.
struct stufen {
  std::vector<int32_t> werte;
  double abstand = 0.0; // between neighbouring levels, 0 with one level
  bool verbunden = false;

  // Trace: levels 360, 420 and 480 give abstand 60, are evenly spaced and number three, so under a
  // limit of 60 they are joined. Levels 360, 480 and 600 give 120 and are not, and two levels are
  // never joined.
  stufen(const std::vector<std::vector<linienpunkt>>& reihen, double hoechstabstand) {
    for (const auto& r : reihen) {
      for (const linienpunkt& p : r) werte.push_back(p.x);
    }
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    if (werte.size() < 2) return;
    abstand = werte[1] - werte[0];
    bool gleichmaessig = true;
    for (std::size_t i = 1; i < werte.size(); ++i) gleichmaessig = gleichmaessig && werte[i] - werte[i - 1] == abstand;
    verbunden = werte.size() >= 3 && gleichmaessig && abstand <= hoechstabstand;
  }
  // Whether a line may run from level a to the next simulated level b.
  bool nachbarn(int32_t a, int32_t b) const { return verbunden && b - a == abstand; }
};

// The horizontal shift of series i of n at a level, so that the intervals
// of several series stand side by side, not on top of each other.
double versatz(const flaeche& f, const stufen& st, std::size_t i, std::size_t n) {
  // The step between series is at most 9 px and at most 0.6 of one level gap shared among n. With
  // n = 3 and a 100 px gap, 0.6 × 100 / 3 = 20, so the step is 9 and the offsets are −9, 0 and +9.
  if (n < 2) return 0.0;
  // With a single level there is no gap, so the plot width stands in for it.
  const double luecke = st.abstand > 0.0 ? f.px(st.abstand) - f.px(0.0) : f.breite;
  const double schritt = std::min(9.0, 0.6 * luecke / static_cast<double>(n));
  return (static_cast<double>(i) - 0.5 * static_cast<double>(n - 1)) * schritt;
}

// A point's 95 % interval as a vertical bar with caps.
std::string intervallstrich(const flaeche& f, double x, const schaetzung& w, const char* farbe) {
  // endlich keeps a non-finite bound from reaching the pixel map.
  const double oben = f.py(endlich(w.oben));
  const double unten = f.py(endlich(w.unten));
  const std::string stift = std::string("stroke=\"") + farbe + "\" stroke-width=\"1.5\"";
  return "<g class=\"intervall\">\n" + svg::linie(x, oben, x, unten, stift) +
         svg::linie(x - 3, oben, x + 3, oben, stift) + svg::linie(x - 3, unten, x + 3, unten, stift) + "</g>\n";
}

// The span of the points over both axes, the widest name, and whether a
// point grows.
struct linienumfang {
  // The infinities stay in place when no series has a point, which linienband reads as no data.
  double xtief = std::numeric_limits<double>::infinity();
  double xhoch = -xtief;
  double ytief = xtief;
  double yhoch = -xtief;
  double namensbreite = 0.0;
  bool wachstum = false;

  explicit linienumfang(const std::vector<linienreihe>& reihen) {
    for (const linienreihe& r : reihen) {
      namensbreite = std::max(namensbreite, svg::textbreite(r.name, 12));
      for (const linienpunkt& p : r.punkte) {
        xtief = std::min(xtief, static_cast<double>(p.x));
        xhoch = std::max(xhoch, static_cast<double>(p.x));
        // The mean counts as well as the bounds, so a growing point, drawn without an interval,
        // still lies inside the y range.
        ytief = std::min({ytief, endlich(p.wartezeit.unten), endlich(p.wartezeit.mittel)});
        yhoch = std::max({yhoch, endlich(p.wartezeit.oben), endlich(p.wartezeit.mittel)});
        wachstum = wachstum || p.waechst;
      }
    }
  }
};

// Series i's marks over its points in ascending x, each with its interval
// (a growing point is ringed and has none), joined by lines only between
// neighbouring simulated levels.
std::string linie(const flaeche& f, const std::vector<linienpunkt>& punkte, const std::string& reihenname,
                  std::size_t i, std::size_t n, const stufen& st, const linienachse& art) {
  const svg::stil stl = svg::seriestil(i);
  const double dx = versatz(f, st, i, n);
  std::string s = "<g class=\"reihe\">\n";
  std::vector<std::pair<double, double>> zug;
  // Flushes the current run of joined points; a run of a single point draws no line, only its mark
  // below.
  const auto zugende = [&]() {
    if (zug.size() >= 2) {
      s += polylinie(zug, std::string("class=\"linie\" stroke=\"") + stl.farbe + "\" stroke-width=\"2\"" +
                              strichattribut(stl));
    }
    zug.clear();
  };
  for (std::size_t q = 0; q < punkte.size(); ++q) {
    // The line breaks between points that are not neighbouring simulated levels; when the levels
    // are not verbunden, every step breaks and no lines are drawn at all.
    if (q > 0 && !st.nachbarn(punkte[q - 1].x, punkte[q].x)) zugende();
    // The series offset applies to the line too, so the lines meet the offset marks.
    zug.emplace_back(f.px(punkte[q].x) + dx, f.py(endlich(punkte[q].wartezeit.mittel)));
  }
  zugende();
  for (const linienpunkt& q : punkte) {
    const double x = f.px(q.x) + dx;
    const double y = f.py(endlich(q.wartezeit.mittel));
    const std::string name = reihenname + ", " + art.punktwort + " " + art.xtext(q.x) + ": ";
    if (q.waechst) {
      // Its mean grows with the run's length: a value, not an estimate. A
      // ring, not a label: at high traffic most points grow, labels would pile up.
      s += svg::marke(stl.marke, x, y, stl.farbe,
                      name + mitteldauertext(q.wartezeit.mittel) + " (Warteschlange wächst)");
      s += "<circle class=\"waechst\" cx=\"" + koordinate(x) + "\" cy=\"" + koordinate(y) +
           "\" r=\"8\" fill=\"none\" stroke=\"" + stl.farbe + "\" stroke-width=\"1.5\"/>\n";
    } else {
      s += intervallstrich(f, x, q.wartezeit, stl.farbe);
      s += svg::marke(stl.marke, x, y, stl.farbe, name + dauermitintervall(q.wartezeit));
    }
  }
  return s + "</g>\n";
}

// What the ring around a growing point means.
std::string wachstumslegende(const flaeche& f) {
  return "<g class=\"legende\">\n<circle cx=\"" + koordinate(f.links + 8) + "\" cy=\"" + koordinate(f.unten() + 58) +
         "\" r=\"8\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"/>\n" +
         svg::text(f.links + 22, f.unten() + 62,
                   "wächst: die Warteschlange wächst bis zum Laufende, kein eingeschwungener Zustand (ohne Intervall)",
                   "font-size=\"12\"") +
         "</g>\n";
}

std::string linienband(const std::vector<linienreihe>& reihen, const linienachse& art) {
  const linienumfang u(reihen);
  if (u.xtief > u.xhoch) return keinedaten(760, 120, art.titel);
  // 60 px beyond the widest name leaves room for the legend's sample line and marker.
  const double legendenbreite = u.namensbreite + 60;
  // A margin on both sides, so that the outermost level's side-by-side
  // intervals stay inside the frame.
  const double rand = 0.04 * (u.xhoch - u.xtief);
  const flaeche f{
      72, 70, 560, 320, art.skala(u.xtief - rand, u.xhoch + rand), svg::dauerskala(std::max(0.0, u.ytief), u.yhoch)};
  const double breite = f.rechts() + 16 + legendenbreite;
  // The height leaves room for the growth legend when needed, and for a 24 px legend entry per
  // series.
  const double hoehe = std::max(f.unten() + (u.wachstum ? 76 : 56), f.oben + 24.0 * static_cast<double>(reihen.size()));

  std::vector<std::vector<linienpunkt>> sortiert;
  for (const linienreihe& r : reihen) {
    std::vector<linienpunkt> p = r.punkte;
    // stable_sort keeps the input order of points that share a level.
    std::stable_sort(p.begin(), p.end(), [](const linienpunkt& a, const linienpunkt& b) { return a.x < b.x; });
    sortiert.push_back(std::move(p));
  }
  const stufen st(sortiert, art.hoechstabstand);
  std::string s = svg::anfang(breite, hoehe, art.titel,
                              std::string("Punkte: Mittelwert je Konfiguration; Striche: 95-%-Konfidenzintervall; ") +
                                  (st.verbunden ? "Linien verbinden benachbarte simulierte Stufen"
                                                : "nur die simulierten Stufen, darum ohne Linien"));
  const auto xtext = art.xtext;
  // Tick values are rounded to whole numbers before the level text is formed, because levels are
  // integers.
  s += achsen(
      f, [xtext](double v) { return xtext(static_cast<int32_t>(std::lround(v))); },
      [](double v) { return svg::dauerachsentext(v, false); }, art.xtitel, "Mittlere Wartezeit (See) in h:mm");
  for (std::size_t i = 0; i < sortiert.size(); ++i) {
    // Series i uses seriestil(i) for both its line and its legend entry, so the two match.
    s += linie(f, sortiert[i], reihen[i].name, i, sortiert.size(), st, art);
    s += legendeneintrag(f.rechts() + 16, f.oben + 10 + 24.0 * static_cast<double>(i), svg::seriestil(i),
                         reihen[i].name, true, st.verbunden);
  }
  if (u.wachstum) s += wachstumslegende(f);
  return s + "</svg>\n";
}

} // namespace

std::string linienbandgrafik(const std::vector<linienreihe>& reihen) {
  return linienband(reihen, {"Mittlere Wartezeit (See) nach Schichtbeginn", "Schichtbeginn (Uhrzeit)",
                             svg::uhrzeitskala, schichttext, "Schichtbeginn", 60.0});
}

std::string verkehrsgrafik(const std::vector<linienreihe>& reihen) {
  return linienband(reihen, {"Mittlere Wartezeit (See) nach Verkehr", "Verkehr in % der üblichen Ankunftsrate",
                             svg::zahlskala, verkehrstext, "Verkehr"});
}

std::string stationengrafik(const std::vector<linienreihe>& reihen) {
  return linienband(reihen, {"Mittlere Wartezeit (See) nach Beladestationen", "Zahl der Beladestationen",
                             svg::zahlskala, anzahltext, "Beladestationen"});
}

std::string schleppergrafik(const std::vector<linienreihe>& reihen) {
  return linienband(reihen, {"Mittlere Wartezeit (See) nach Schleppern", "Zahl der Schlepper", svg::zahlskala,
                             anzahltext, "Schlepper"});
}

std::string welchgrafik(const welchdaten& d) {
  const std::string titel = "Welch-Diagramm: mittlere Warteschlange (See) je Tag";
  if (d.tagesmittel.empty()) return keinedaten(760, 120, titel);
  // A negative window is treated as zero.
  const std::vector<double> gleitend = welchmittel(d.tagesmittel, std::max(0, d.fenster));
  const auto [tief, hoch] = wertebereich({&d.tagesmittel, &gleitend});
  const flaeche f = tagesflaeche(72, 92, 640, 300, d.tagesmittel.size(), tief, hoch);
  const double breite = f.rechts() + 24;
  const double hoehe = f.unten() + 56;
  std::string s = svg::anfang(breite, hoehe, titel,
                              "Tagesmittel über " + std::to_string(d.laeufe) + (d.laeufe == 1 ? " Lauf" : " Läufe") +
                                  " und gleitender Mittelwert (Fenster " + std::to_string(std::max(0, d.fenster)) +
                                  " Tage je Seite)");
  s += achsen(
      f, [](double v) { return svg::dezimaltext(v, 0); }, [](double v) { return svg::dezimaltext(v, 2); }, "Tag",
      "Warteschlange (See) in Tankern");
  // The marker is drawn only when the warm-up ends strictly inside the series: at least one day of
  // warm-up and at least one day after it.
  const bool mitmarke = d.einschwingtage > 0 && static_cast<std::size_t>(d.einschwingtage) < d.tagesmittel.size();
  if (mitmarke) {
    // The boundary lies between the last warm-up day and the next one; five warm-up days put it at
    // day 5.5.
    const double x = f.px(d.einschwingtage + 0.5);
    s += "<rect class=\"einschwingphase\" x=\"" + koordinate(f.links) + "\" y=\"" + koordinate(f.oben) + "\" width=\"" +
         koordinate(x - f.links) + "\" height=\"" + koordinate(f.hoehe) +
         "\" fill=\"#000000\" fill-opacity=\"0.07\"/>\n";
    s += svg::linie(x, f.oben, x, f.unten(),
                    "class=\"einschwingende\" stroke=\"black\" stroke-width=\"2\" stroke-dasharray=\"2 3\"");
    s += svg::text(x + 4, f.oben + 14, "Ende der Einschwingphase: Tag " + std::to_string(d.einschwingtage),
                   "font-size=\"11\"");
  }
  const svg::stil taeglich{"#56B4E9", "", 0};
  const svg::stil glatt{"#D55E00", "8 4", 0};
  std::vector<std::pair<double, double>> punkte;
  for (std::size_t i = 0; i < d.tagesmittel.size(); ++i) {
    // Index i is day i + 1; non-finite days are left out, so the polyline joins straight across
    // the gap.
    if (std::isfinite(d.tagesmittel[i])) punkte.emplace_back(f.px(static_cast<double>(i + 1)), f.py(d.tagesmittel[i]));
  }
  s += polylinie(punkte, "class=\"tagesmittel\" stroke=\"#56B4E9\" stroke-width=\"1\"");
  punkte.clear();
  for (std::size_t i = 0; i < gleitend.size(); ++i) {
    if (std::isfinite(gleitend[i])) punkte.emplace_back(f.px(static_cast<double>(i + 1)), f.py(gleitend[i]));
  }
  s += polylinie(punkte, "class=\"gleitend\" stroke=\"#D55E00\" stroke-width=\"2.5\" stroke-dasharray=\"8 4\"");
  s += legendeneintrag(f.links, 66, taeglich, "Tagesmittel", false);
  s += legendeneintrag(f.links + 180, 66, glatt, "Gleitender Mittelwert", false);
  if (mitmarke) {
    s += "<g class=\"legende\">\n" +
         svg::linie(f.links + 420, 66, f.links + 450, 66,
                    "stroke=\"black\" stroke-width=\"2\" stroke-dasharray=\"2 3\"") +
         svg::text(f.links + 458, 70, "Ende der Einschwingphase", "font-size=\"12\"") + "</g>\n";
  }
  return s + "</svg>\n";
}

std::string reihengrafik(const std::string& titel, const std::string& yachse, const std::vector<tagesreihe>& reihen) {
  std::size_t tage = 0;
  std::vector<const std::vector<double>*> werte;
  for (const tagesreihe& r : reihen) {
    // The longest series sets the day axis, so shorter series end early.
    tage = std::max(tage, r.werte.size());
    werte.push_back(&r.werte);
  }
  if (tage == 0) return keinedaten(760, 120, titel);
  const auto [tief, hoch] = wertebereich(werte);
  const flaeche f = tagesflaeche(72, 92, 640, 300, tage, tief, hoch);
  std::string s = svg::anfang(f.rechts() + 24, f.unten() + 56, titel, "");
  s += achsen(
      f, [](double v) { return svg::dezimaltext(v, 0); }, [](double v) { return svg::dezimaltext(v, 2); }, "Tag",
      yachse);
  double lx = f.links;
  for (std::size_t i = 0; i < reihen.size(); ++i) {
    const svg::stil st = svg::seriestil(i);
    std::vector<std::pair<double, double>> punkte;
    for (std::size_t t = 0; t < reihen[i].werte.size(); ++t) {
      if (std::isfinite(reihen[i].werte[t]))
        punkte.emplace_back(f.px(static_cast<double>(t + 1)), f.py(reihen[i].werte[t]));
    }
    s += "<g class=\"reihe\">\n<title>" + svg::xmltext(reihen[i].name) + "</title>\n";
    s += polylinie(punkte, std::string("class=\"linie\" stroke=\"") + st.farbe + "\" stroke-width=\"1.5\"" +
                               strichattribut(st));
    s += "</g>\n";
    s += legendeneintrag(lx, 66, st, reihen[i].name, false);
    // Legend entries run left to right, each advancing by its name's width plus 60 px.
    lx += 60 + svg::textbreite(reihen[i].name, 12);
  }
  return s + "</svg>\n";
}

namespace {

// The utilisation chart's layout: a group of bars (tugs, then stations)
// per point, below its name.
namespace auslastungsmass {
// Bar b uses colour b % 7, so an eighth share reuses the first colour.
constexpr std::array<const char*, 7> farben = {"#0072B2", "#E69F00", "#009E73", "#CC79A7",
                                               "#56B4E9", "#D55E00", "#F0E442"};
constexpr double balkenhoehe = 14;
constexpr double balkenabstand = 4;
constexpr double gruppenkopf = 20;
constexpr double gruppenabstand = 12;
// Three bars give 20 + 3 × 18 + 12 = 86 px per group.
constexpr double gruppenhoehe(std::size_t balken) {
  return gruppenkopf + static_cast<double>(balken) * (balkenhoehe + balkenabstand) + gruppenabstand;
}
constexpr double links = 100;
constexpr double oben = 64;
constexpr double plotbreite = 480;
} // namespace auslastungsmass

// Fill patterns, so the bars differ in print as well as in colour. Their
// ids carry the chart's name: inline SVGs share one id space.
std::string auslastungsmuster() {
  std::string s = "<defs>\n";
  // Colour 0 is a plain fill and needs no pattern. b % 3 chooses diagonal hatching, a grid or
  // dots, so neighbouring bars differ in print.
  for (std::size_t b = 1; b < auslastungsmass::farben.size(); ++b) {
    const std::string id = "auslastung-muster-" + std::to_string(b);
    s += "<pattern id=\"" + id + "\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">\n";
    s += "<rect width=\"6\" height=\"6\" fill=\"" + std::string(auslastungsmass::farben[b]) + "\"/>\n";
    if (b % 3 == 1) s += "<path d=\"M0 6 L6 0\" stroke=\"black\" stroke-width=\"1\"/>\n";
    if (b % 3 == 2) s += "<path d=\"M0 3 H6 M3 0 V6\" stroke=\"black\" stroke-width=\"0.8\"/>\n";
    if (b % 3 == 0) s += "<circle cx=\"3\" cy=\"3\" r=\"1.2\" fill=\"black\"/>\n";
    s += "</pattern>\n";
  }
  return s + "</defs>\n";
}

// Grid lines beside each group's bars, tick labels and caption below.
std::string auslastungsachsen(const flaeche& f, std::size_t gruppen, std::size_t balken) {
  using namespace auslastungsmass;
  std::string s = "<g class=\"achsen\" font-size=\"11\">\n";
  for (double v : f.x.teilstriche()) {
    for (std::size_t p = 0; p < gruppen; ++p) {
      // Grid lines are drawn per group, beside its bars only, so they do not cross the names above
      // them.
      const double gy = oben + gruppenhoehe(balken) * static_cast<double>(p) + gruppenkopf - 2;
      s += svg::linie(f.px(v), gy, f.px(v),
                      gy + static_cast<double>(balken) * (balkenhoehe + balkenabstand) + gruppenabstand,
                      "stroke=\"#dddddd\"");
    }
    s += svg::text(f.px(v), f.unten() + 16, svg::dezimaltext(v, 0) + " %", "class=\"xtick\" text-anchor=\"middle\"");
  }
  s += svg::text(links + plotbreite / 2, f.unten() + 38, "Anteil der Zeit in %",
                 "class=\"xtitel\" font-size=\"12\" text-anchor=\"middle\"");
  return s + "</g>\n";
}

// Point p's group: its name, and a labelled bar per share.
std::string auslastungsgruppe(const flaeche& f, const auslastung& punkt, std::size_t p, std::size_t balken) {
  using namespace auslastungsmass;
  // Group p's top edge; every group has the same height, set by the largest bar count.
  const double gy = oben + gruppenhoehe(balken) * static_cast<double>(p);
  std::string s = "<g class=\"gruppe\">\n";
  s += svg::text(8, gy + 14, punkt.name, "class=\"name\" font-size=\"12\" font-weight=\"bold\"");
  // The zero line beside the bars only: a long name above them runs on.
  s += svg::linie(links, gy + gruppenkopf - 2, links,
                  gy + gruppenkopf + static_cast<double>(balken) * (balkenhoehe + balkenabstand) - 2,
                  "stroke=\"black\"");
  for (std::size_t b = 0; b < punkt.anteile.size(); ++b) {
    const auto& [name, anteil] = punkt.anteile[b];
    const double y = gy + gruppenkopf + static_cast<double>(b) * (balkenhoehe + balkenabstand);
    const double prozent = 100.0 * anteil;
    // The bar length is clamped to 0 to 100 %, and a non-finite share gives no bar and a dash as
    // its value.
    const double laenge = std::isfinite(prozent) ? std::clamp(prozent, 0.0, 100.0) : 0.0;
    const std::size_t farbe = b % farben.size();
    // The first bar is filled with plain colour 0; every later one refers to a pattern id defined
    // in auslastungsmuster.
    const std::string fuellung = farbe == 0 ? std::string(farben[0])
                                            : "url(#auslastung-muster-" + std::to_string(farbe) + ")";
    const std::string wert = std::isfinite(prozent) ? zahltext(prozent) + " %" : "–";
    s += svg::text(links - 6, y + balkenhoehe - 3, name, "font-size=\"11\" text-anchor=\"end\"");
    s += "<rect class=\"balken\" x=\"" + koordinate(links) + "\" y=\"" + koordinate(y) + "\" width=\"" +
         koordinate(f.px(laenge) - links) + "\" height=\"" + koordinate(balkenhoehe) + "\" fill=\"" + fuellung +
         "\" stroke=\"black\" stroke-width=\"0.5\"><title>" + svg::xmltext(punkt.name) + ", " + name + ": " + wert +
         "</title></rect>\n";
    s += svg::text(f.px(laenge) + 4, y + balkenhoehe - 3, wert, "class=\"wert\" font-size=\"11\"");
  }
  return s + "</g>\n";
}

} // namespace

std::string auslastungsgrafik(const std::vector<auslastung>& punkte) {
  using namespace auslastungsmass;
  const std::string titel = "Auslastung von Schlepper und Ladestationen";
  if (punkte.empty()) return keinedaten(720, 120, titel);
  std::size_t balken = 0;
  // The largest share count over all points sets the common group height, so points with fewer
  // bars keep empty space.
  for (const auslastung& p : punkte) balken = std::max(balken, p.anteile.size());
  const double hoehe = gruppenhoehe(balken) * static_cast<double>(punkte.size());
  // A fixed x axis from 0 to 100 % in steps of 20; the y scale is unused, because rows are placed
  // by the layout constants.
  const flaeche f{links, oben, plotbreite, hoehe, {0.0, 100.0, 20.0}, {0.0, 1.0, 1.0}};
  std::string s = svg::anfang(f.rechts() + 80, oben + hoehe + 56, titel,
                              "Anteil der gezählten Zeit: Schlepper schleppt, Ladestation belegt");
  s += auslastungsmuster() + auslastungsachsen(f, punkte.size(), balken);
  for (std::size_t p = 0; p < punkte.size(); ++p) s += auslastungsgruppe(f, punkte[p], p, balken);
  return s + "</svg>\n";
}

} // namespace vellmark
