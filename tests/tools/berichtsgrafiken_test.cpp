// The report's SVG charts: well-formed and accessible, titled and labelled,
// German numbers, and values drawn where the chart's own axis puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "berichtsgrafiken.h"
#include "svgbausteine.h"
#include "verteilungsgrafiken.h"
#include "xmlpruefer.h"
#include "zeittexte.h"

using namespace vellmark;
using test::xmlelement;

namespace {

// An estimate with the symmetric interval mittel +- halbbreite.
schaetzung um(double mittel, double halbbreite) {
  return {mittel, halbbreite, mittel - halbbreite, mittel + halbbreite, false};
}

std::vector<const xmlelement*> alle(const std::vector<xmlelement>& e, const std::string& name,
                                    const std::string& klasse = {}) {
  std::vector<const xmlelement*> aus;
  for (const xmlelement& x : e) {
    if (x.name != name) continue;
    if (!klasse.empty()) {
      const auto it = x.attribute.find("class");
      if (it == x.attribute.end() || it->second != klasse) continue;
    }
    aus.push_back(&x);
  }
  return aus;
}

bool hattext(const std::vector<xmlelement>& e, const std::string& inhalt) {
  return std::any_of(e.begin(), e.end(), [&](const xmlelement& x) { return x.name == "text" && x.text == inhalt; });
}

double zahl(const xmlelement& x, const char* attribut) { return std::stod(x.attribute.at(attribut)); }

// "+1:30", "-0:05", "2:00" in minutes.
double dauerlesen(const std::string& t) {
  const double vorzeichen = t[0] == '-' ? -1.0 : 1.0;
  const std::size_t anfang = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  const std::size_t doppelpunkt = t.find(':');
  return vorzeichen * (std::stod(t.substr(anfang, doppelpunkt - anfang)) * 60 + std::stod(t.substr(doppelpunkt + 1)));
}

// The linear map from value to coordinate that the chart's own tick labels
// give: first and last tick of the class, their label read by `lesen`.
struct abbildung {
  double a = 0.0;
  double b = 0.0;
  double operator()(double v) const { return a + b * v; }
};
template <class Lesen>
abbildung achse(const std::vector<xmlelement>& e, const std::string& klasse, const char* koordinate, Lesen lesen) {
  const auto ticks = alle(e, "text", klasse);
  EXPECT_GE(ticks.size(), 2u) << klasse;
  if (ticks.size() < 2) return {};
  const double v1 = lesen(ticks.front()->text);
  const double v2 = lesen(ticks.back()->text);
  const double k1 = zahl(*ticks.front(), koordinate) - (koordinate[0] == 'y' ? 4 : 0);
  const double k2 = zahl(*ticks.back(), koordinate) - (koordinate[0] == 'y' ? 4 : 0);
  const double b = (k2 - k1) / (v2 - v1);
  return {k1 - b * v1, b};
}

double dezimallesen(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  return std::stod(t);
}

// The circle markers of a line chart's series (not those of its legend).
std::vector<const xmlelement*> reihenkreise(const std::vector<xmlelement>& e) {
  std::vector<const xmlelement*> kreise;
  for (const xmlelement* k : alle(e, "circle", "marke")) {
    if (e[static_cast<std::size_t>(k->eltern)].attribute.at("class") == "reihe") kreise.push_back(k);
  }
  return kreise;
}

// The square markers of the second series (not those of its legend): their
// centres.
std::vector<std::pair<double, double>> reihenquadrate(const std::vector<xmlelement>& e) {
  std::vector<std::pair<double, double>> mitten;
  for (const xmlelement* q : alle(e, "rect", "marke")) {
    if (e[static_cast<std::size_t>(q->eltern)].attribute.at("class") == "reihe")
      mitten.emplace_back(zahl(*q, "x") + 4, zahl(*q, "y") + 4);
  }
  return mitten;
}

// The root is an accessible, sized <svg> whose title is also shown and named.
void rahmenpruefen(const std::string& svg, const std::string& titel) {
  std::vector<xmlelement> e;
  ASSERT_NO_THROW(e = test::xmllesen(svg)) << svg;
  const xmlelement& wurzel = e.front();
  ASSERT_EQ(wurzel.name, "svg");
  EXPECT_EQ(wurzel.attribute.at("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(wurzel.attribute.at("role"), "img");
  EXPECT_EQ(wurzel.attribute.at("aria-label"), titel);
  const double b = zahl(wurzel, "width");
  const double h = zahl(wurzel, "height");
  EXPECT_GT(b, 100);
  EXPECT_GT(h, 100);
  std::ostringstream vb;
  vb << "0 0 " << wurzel.attribute.at("width") << " " << wurzel.attribute.at("height");
  EXPECT_EQ(wurzel.attribute.at("viewBox"), vb.str());
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[1].name, "title");
  EXPECT_EQ(e[1].text, titel);
  EXPECT_TRUE(hattext(e, titel));
}

const std::vector<differenzzeile> differenzen = {
    {"06:00 Reihenfolge", um(0.0, 0.0), true},
    {"07:00 Reihenfolge & <faul>", um(30.0, 12.0), false},
    {"05:00 Ladestelle", um(75.0, 20.0), false},
};

const std::vector<linienreihe> linien = {
    {"Reihenfolge", {{420, um(100.0, 10.0)}, {300, um(80.0, 8.0)}, {360, um(90.0, 9.0)}}},
    {"Ladestelle", {{300, um(120.0, 15.0)}, {360, um(110.0, 12.0)}, {420, um(130.0, 11.0)}}},
};

// Over the traffic level; the first configuration's queue grows at 120 %.
const std::vector<linienreihe> verkehrslinien = {
    {"Reihenfolge", {{120, um(300.0, 40.0), true}, {80, um(100.0, 10.0)}, {100, um(150.0, 20.0)}}},
    {"Ladestelle", {{80, um(90.0, 8.0)}, {100, um(120.0, 10.0)}, {120, um(200.0, 30.0)}}},
};

const std::vector<kastenzeile> kaesten = {
    {"A", {40, 10, 200, 30, 50, 20}, true}, // quartiles 22,5 and 47,5, median 35, one outlier
    {"B", {60}, false},
};

double prozentlesen(const std::string& t) { return dezimallesen(t.substr(0, t.find(' '))); }

// The coordinates of a path's d in the order written, commands dropped.
std::vector<double> pfadzahlen(const std::string& d) {
  std::string t = d;
  for (char& c : t) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == ',') c = ' ';
  }
  std::istringstream ein(t);
  std::vector<double> aus;
  for (double v = 0; ein >> v;) aus.push_back(v);
  return aus;
}

// The commands of a path's d, e.g. "MVHVH".
std::string pfadbefehle(const std::string& d) {
  std::string aus;
  for (char c : d) {
    if (std::isalpha(static_cast<unsigned char>(c))) aus += c;
  }
  return aus;
}

} // namespace

TEST(Berichtsgrafiken, JedeGrafikIstWohlgeformtUndZugaenglich) {
  welchdaten w{{5, 4, 3, 2, 2, 2, 2, 2}, 2, 3, 10};
  const std::vector<tagesreihe> reihen = {{"Typ 1", {1, 2, 3}}, {"Typ 2", {0, 1, 0}}, {"Typ 3", {2, 2, 1}}};
  const std::vector<auslastung> auslastungen = {
      {"06:00 Reihenfolge", {{"Schlepper 1", 0.5}, {"Station 1", 0.9}, {"Station 2", 0.25}, {"Station 3", 0.0}}}};
  struct fall {
    std::string svg;
    std::string titel;
  };
  const fall faelle[] = {
      {differenzgrafik(differenzen, 60), "Abstand zum besten Punkt"},
      {differenzgrafik({}, 60), "Abstand zum besten Punkt"},
      {linienbandgrafik(linien), "Mittlere Wartezeit (See) nach Schichtbeginn"},
      {linienbandgrafik({}), "Mittlere Wartezeit (See) nach Schichtbeginn"},
      {welchgrafik(w), "Welch-Diagramm: mittlere Warteschlange (See) je Tag"},
      {welchgrafik({}), "Welch-Diagramm: mittlere Warteschlange (See) je Tag"},
      {reihengrafik("Warteschlange <bester> Punkt", "Warteschlange (See) in Tankern", reihen),
       "Warteschlange <bester> Punkt"},
      {auslastungsgrafik(auslastungen), "Auslastung von Schlepper und Ladestationen"},
      {auslastungsgrafik({}), "Auslastung von Schlepper und Ladestationen"},
      {verkehrsgrafik(verkehrslinien), "Mittlere Wartezeit (See) nach Verkehr"},
      {verkehrsgrafik({}), "Mittlere Wartezeit (See) nach Verkehr"},
      {verteilungsgrafik("Wartezeit <bester> Punkt", {{"Typ 1", {0, 10, 10, 30}}, {"Typ 2", {}}}),
       "Wartezeit <bester> Punkt"},
      {verteilungsgrafik("Leer", {{"Typ 1", {}}}), "Leer"},
      {kastengrafik(kaesten), "Streuung der Läufe je Punkt"},
      {kastengrafik({}), "Streuung der Läufe je Punkt"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.titel);
    rahmenpruefen(f.svg, f.titel);
  }
  // The checker itself refuses what a browser would.
  for (const char* kaputt : {"<svg><g></svg>", "<svg a=\"1\" a=\"2\"/>", "<svg>A & B</svg>", "<svg x=1/>",
                             "<svg/><svg/>", "<svg>&nbsp;</svg>"}) {
    EXPECT_THROW(test::xmllesen(kaputt), std::runtime_error) << kaputt;
  }
}

TEST(Berichtsgrafiken, DifferenzenSitzenAufDerAchse) {
  const std::string svg = differenzgrafik(differenzen, 60);
  const auto e = test::xmllesen(svg);
  EXPECT_TRUE(hattext(e, "Differenz in h:mm (positiv: Tanker warten länger als beim besten Punkt)"));
  // The name is escaped in the file and reads back unchanged.
  EXPECT_NE(svg.find("Reihenfolge &amp; &lt;faul&gt;"), std::string::npos);
  EXPECT_TRUE(hattext(e, "07:00 Reihenfolge & <faul>"));
  EXPECT_TRUE(hattext(e, "D = +1:00 h"));

  const abbildung x = achse(e, "xtick", "x", dauerlesen);
  const auto marken = alle(e, "circle", "marke");
  const auto intervalle = alle(e, "path", "intervall");
  ASSERT_EQ(marken.size(), 2u);
  ASSERT_EQ(intervalle.size(), 2u);
  EXPECT_NEAR(zahl(*marken[0], "cx"), x(30), 0.02);
  EXPECT_NEAR(zahl(*marken[1], "cx"), x(75), 0.02);
  // The interval runs from mean - half-width to mean + half-width.
  double x1 = 0, y = 0, x2 = 0;
  std::sscanf(intervalle[1]->attribute.at("d").c_str(), "M%lf %lf H%lf", &x1, &y, &x2);
  EXPECT_NEAR(x1, x(55), 0.02);
  EXPECT_NEAR(x2, x(95), 0.02);
  // Rows go down in the given order; the zero and the D line are in place.
  EXPECT_LT(zahl(*marken[0], "cy"), zahl(*marken[1], "cy"));
  EXPECT_NEAR(zahl(*alle(e, "line", "nulllinie").at(0), "x1"), x(0), 0.02);
  EXPECT_NEAR(zahl(*alle(e, "line", "indifferenz").at(0), "x1"), x(60), 0.02);
  // Tooltips in the table's format.
  const auto titel = alle(e, "title");
  EXPECT_TRUE(std::any_of(titel.begin(), titel.end(), [](const xmlelement* t) {
    return t->text == "07:00 Reihenfolge & <faul>: +0:30 h [+0:18 h; +0:42 h]";
  }));
}

TEST(Berichtsgrafiken, LinienpunkteSitzenAufIhrenAchsen) {
  // The first series' markers are circles, drawn in ascending x although
  // given unsorted.
  struct fall {
    std::string svg;
    std::string xtitel, xtick;
    double (*xlesen)(const std::string&);
    double x0, y0, x2, y2;
  };
  const fall faelle[] = {
      {linienbandgrafik(linien), "Schichtbeginn (Uhrzeit)", "05:00", dauerlesen, 300, 80, 420,
       100}, // HH:MM reads as h:mm
      {verkehrsgrafik(verkehrslinien), "Verkehr in % der üblichen Ankunftsrate", "80 %", prozentlesen, 80, 100, 120,
       300},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.xtitel);
    const auto e = test::xmllesen(f.svg);
    for (const std::string& t : {f.xtitel, f.xtick, std::string("Mittlere Wartezeit (See) in h:mm")}) {
      EXPECT_TRUE(hattext(e, t)) << t;
    }
    const abbildung x = achse(e, "xtick", "x", f.xlesen);
    const abbildung y = achse(e, "ytick", "y", dauerlesen);
    const auto kreise = reihenkreise(e);
    const auto quadrate = reihenquadrate(e);
    ASSERT_EQ(kreise.size(), 3u);
    ASSERT_EQ(quadrate.size(), 3u);
    // The two series stand side by side at a level, its value between them.
    for (const auto& [k, wert, mittel] : {std::tuple{0u, f.x0, f.y0}, std::tuple{2u, f.x2, f.y2}}) {
      EXPECT_NEAR(zahl(*kreise[k], "cy"), y(mittel), 0.02);
      EXPECT_NEAR((zahl(*kreise[k], "cx") + quadrate[k].first) / 2, x(wert), 0.02);
      EXPECT_GT(quadrate[k].first - zahl(*kreise[k], "cx"), 6.0) << "side by side, not on top of each other";
    }
  }
}

TEST(Berichtsgrafiken, LinienMitIntervallstrichenUeberDemSchichtbeginn) {
  const auto e = test::xmllesen(linienbandgrafik(linien));
  const abbildung y = achse(e, "ytick", "y", dauerlesen);

  // Each point has its interval as a vertical bar under its marker, from
  // the upper to the lower bound; no shaded bands that overlap. The lines
  // differ by dash pattern, not colour alone.
  EXPECT_TRUE(alle(e, "polygon", "band").empty());
  const auto striche = alle(e, "g", "intervall");
  ASSERT_EQ(striche.size(), 6u);
  const auto kreise = reihenkreise(e);
  ASSERT_FALSE(kreise.empty());
  const xmlelement* senkrecht = nullptr;
  for (const xmlelement& x : e) {
    if (x.name == "line" && &e[static_cast<std::size_t>(x.eltern)] == striche[0]) {
      senkrecht = &x;
      break;
    }
  }
  ASSERT_NE(senkrecht, nullptr);
  EXPECT_NEAR(zahl(*senkrecht, "x1"), zahl(*kreise[0], "cx"), 0.02);
  EXPECT_NEAR(zahl(*senkrecht, "x2"), zahl(*kreise[0], "cx"), 0.02);
  EXPECT_NEAR(zahl(*senkrecht, "y1"), y(88), 0.02);
  EXPECT_NEAR(zahl(*senkrecht, "y2"), y(72), 0.02);
  const auto linienelemente = alle(e, "polyline", "linie");
  ASSERT_EQ(linienelemente.size(), 2u);
  EXPECT_EQ(linienelemente[0]->attribute.count("stroke-dasharray"), 0u);
  EXPECT_EQ(linienelemente[1]->attribute.count("stroke-dasharray"), 1u);
}

TEST(Berichtsgrafiken, KeineLinieUeberNichtSimulierteStufen) {
  // Each case: the series, and the x gaps (in the axis's own units) that
  // a line may span: none when the levels are too few or too far apart.
  struct fall {
    const char* wie;
    std::vector<linienreihe> reihen;
    std::size_t linien;
    double groessteluecke; // minutes; 0 where no line may be drawn
  };
  const fall faelle[] = {
      {"two shift begins 8 h apart: points alone",
       {{"A", {{360, um(100, 10)}, {840, um(120, 10)}}}, {"B", {{360, um(90, 10)}, {840, um(95, 10)}}}},
       0,
       0},
      {"three shift begins 4 h apart: too far for a line",
       {{"A", {{360, um(100, 10)}, {600, um(110, 10)}, {840, um(120, 10)}}}},
       0,
       0},
      {"hourly shift begins, one series lacks 07:00: its line breaks there",
       {{"A", {{300, um(100, 10)}, {360, um(110, 10)}, {420, um(120, 10)}, {480, um(115, 10)}}},
        {"B", {{300, um(90, 10)}, {360, um(100, 10)}, {480, um(105, 10)}}}},
       2,
       60},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    const auto e = test::xmllesen(linienbandgrafik(f.reihen));
    const abbildung x = achse(e, "xtick", "x", dauerlesen);
    const auto linienelemente = alle(e, "polyline", "linie");
    EXPECT_EQ(linienelemente.size(), f.linien);
    for (const xmlelement* l : linienelemente) {
      const std::vector<double> z = pfadzahlen(l->attribute.at("points"));
      ASSERT_GE(z.size(), 4u);
      for (std::size_t i = 2; i + 1 < z.size(); i += 2) EXPECT_LE(z[i] - z[i - 2], x.b * f.groessteluecke + 0.02);
    }
    // Points alone: the legend shows the marker without a line, and the
    // subtitle says why.
    std::size_t legendenlinien = 0;
    for (const xmlelement& l : e) {
      if (l.name == "line" && l.eltern >= 0 && e[static_cast<std::size_t>(l.eltern)].attribute.count("class") != 0 &&
          e[static_cast<std::size_t>(l.eltern)].attribute.at("class") == "legende")
        ++legendenlinien;
    }
    EXPECT_EQ(legendenlinien, f.linien == 0 ? 0u : f.reihen.size());
    EXPECT_EQ(std::any_of(e.begin(), e.end(),
                          [](const xmlelement& t) { return t.text.find("darum ohne Linien") != std::string::npos; }),
              f.linien == 0);
    // Every point keeps its marker and interval.
    std::size_t punkte = 0;
    for (const linienreihe& r : f.reihen) punkte += r.punkte.size();
    EXPECT_EQ(alle(e, "g", "intervall").size(), punkte);
  }
}

TEST(Berichtsgrafiken, WelchDiagrammMitEinschwingmarke) {
  const welchdaten w{{9, 7, 5, 4, 3, 3, 3, 2.5, 3, 3.5}, 2, 4, 10};
  const auto e = test::xmllesen(welchgrafik(w));
  EXPECT_TRUE(hattext(e, "Tag"));
  EXPECT_TRUE(hattext(e, "Warteschlange (See) in Tankern"));
  EXPECT_TRUE(hattext(e, "Tagesmittel über 10 Läufe und gleitender Mittelwert (Fenster 2 Tage je Seite)"));
  EXPECT_TRUE(hattext(e, "Ende der Einschwingphase: Tag 4"));
  const abbildung x = achse(e, "xtick", "x", dezimallesen);
  const abbildung y = achse(e, "ytick", "y", dezimallesen);
  // The marker lies between day 4 and day 5: the statistics start with day 5.
  EXPECT_NEAR(zahl(*alle(e, "line", "einschwingende").at(0), "x1"), x(4.5), 0.02);

  const auto taeglich = alle(e, "polyline", "tagesmittel");
  const auto gleitend = alle(e, "polyline", "gleitend");
  ASSERT_EQ(taeglich.size(), 1u);
  ASSERT_EQ(gleitend.size(), 1u);
  std::istringstream punkte(taeglich[0]->attribute.at("points"));
  std::string paar;
  std::vector<std::string> paare;
  while (punkte >> paar) paare.push_back(paar);
  ASSERT_EQ(paare.size(), 10u);
  double px = 0, py = 0;
  std::sscanf(paare[2].c_str(), "%lf,%lf", &px, &py);
  EXPECT_NEAR(px, x(3), 0.02);
  EXPECT_NEAR(py, y(5), 0.02);
  // The moving average leaves out the last w days; its third value is
  // (9 + 7 + 5 + 4 + 3) / 5 = 5.6.
  std::istringstream g(gleitend[0]->attribute.at("points"));
  paare.clear();
  while (g >> paar) paare.push_back(paar);
  ASSERT_EQ(paare.size(), 8u);
  std::sscanf(paare[2].c_str(), "%lf,%lf", &px, &py);
  EXPECT_NEAR(py, y(5.6), 0.02);
}

TEST(Berichtsgrafiken, ReihenUndAuslastung) {
  const std::vector<tagesreihe> reihen = {{"Typ 1", {1, 2, 3, 4}}, {"Typ 2", {0, 1, 0, 1}}, {"Typ 3", {2, 2, 1, 0}}};
  const auto r = test::xmllesen(reihengrafik("Bester Punkt", "Warteschlange (See) in Tankern", reihen));
  for (const char* t : {"Typ 1", "Typ 2", "Typ 3", "Tag", "Warteschlange (See) in Tankern"})
    EXPECT_TRUE(hattext(r, t)) << t;
  const auto linien3 = alle(r, "polyline", "linie");
  ASSERT_EQ(linien3.size(), 3u);
  std::vector<std::string> striche;
  for (const xmlelement* l : linien3) {
    striche.push_back(l->attribute.count("stroke-dasharray") ? l->attribute.at("stroke-dasharray") : "");
  }
  std::sort(striche.begin(), striche.end());
  EXPECT_EQ(std::unique(striche.begin(), striche.end()), striche.end());

  const std::vector<auslastung> punkte = {
      {"A", {{"Schlepper 1", 0.5}, {"Station 1", 0.873}, {"Station 2", 0.25}, {"Station 3", 0.0}}},
      {"B", {{"Schlepper 1", 1.0}, {"Station 1", 0.1}, {"Station 2", 0.2}, {"Station 3", 0.3}}}};
  const std::string svg = auslastungsgrafik(punkte);
  const auto a = test::xmllesen(svg);
  for (const char* t :
       {"Schlepper 1", "Station 1", "Station 3", "Anteil der Zeit in %", "87,3 %", "50,0 %", "0,0 %", "0 %", "100 %"}) {
    EXPECT_TRUE(hattext(a, t)) << t;
  }
  const abbildung x = achse(a, "xtick", "x",
                            [](const std::string& t) { return dezimallesen(t.substr(0, t.find(' '))); });
  const auto balken = alle(a, "rect", "balken");
  ASSERT_EQ(balken.size(), 8u);
  EXPECT_NEAR(zahl(*balken[0], "x") + zahl(*balken[0], "width"), x(50), 0.02);
  EXPECT_NEAR(zahl(*balken[1], "x") + zahl(*balken[1], "width"), x(87.3), 0.02);
  // The four bars of a group differ in fill, and every pattern they use is defined.
  std::vector<std::string> fuellungen;
  for (std::size_t i = 0; i < 4; ++i) fuellungen.push_back(balken[i]->attribute.at("fill"));
  std::sort(fuellungen.begin(), fuellungen.end());
  EXPECT_EQ(std::unique(fuellungen.begin(), fuellungen.end()), fuellungen.end());
  for (const std::string& f : fuellungen) {
    if (f.rfind("url(#", 0) == 0) {
      EXPECT_NE(svg.find("id=\"" + f.substr(5, f.size() - 6) + "\""), std::string::npos) << f;
    }
  }
}

TEST(Berichtsgrafiken, ZahlenUndZeitenDeutsch) {
  struct dezimal {
    double v;
    int stellen;
    const char* text;
  };
  for (const dezimal& f : {dezimal{12.5, 1, "12,5"}, dezimal{3.0, 2, "3"}, dezimal{-0.25, 2, "-0,25"},
                           dezimal{-0.001, 1, "0"}, dezimal{1234.0, 0, "1234"}}) {
    EXPECT_EQ(svg::dezimaltext(f.v, f.stellen), f.text) << f.v;
  }
  struct dauer {
    double minuten;
    bool vorzeichen;
    const char* text;
  };
  for (const dauer& f : {dauer{90, false, "1:30"}, dauer{5, false, "0:05"}, dauer{30, true, "+0:30"},
                         dauer{-60, true, "-1:00"}, dauer{0.2, true, "0:00"}, dauer{1500, false, "25:00"}}) {
    EXPECT_EQ(svg::dauerachsentext(f.minuten, f.vorzeichen), f.text) << f.minuten;
  }
  EXPECT_EQ(uhrzeittext(0), "00:00");
  EXPECT_EQ(uhrzeittext(23 * 60 + 5), "23:05");
  EXPECT_EQ(uhrzeittext(24 * 60), "24:00");
  EXPECT_EQ(svg::xmltext("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");

  // Axis steps are whole, round and cover the data: long waits in round
  // hours (0, 250, 500 h), not in days (312:00, 624:00 h).
  struct skalenfall {
    double tiefst, hoechst, schritt;
  };
  const skalenfall skalen[] = {
      {-7, 95, 30}, {0, 50 * 60, 600}, {0, 8000, 50 * 60}, {312 * 60, 1560 * 60, 250 * 60}, {0, 683 * 60, 200 * 60}};
  for (const skalenfall& f : skalen) {
    const svg::skala d = svg::dauerskala(f.tiefst, f.hoechst);
    EXPECT_LE(d.min, f.tiefst);
    EXPECT_GE(d.max, f.hoechst);
    EXPECT_EQ(d.schritt, f.schritt) << f.hoechst;
    for (double t : d.teilstriche()) EXPECT_EQ(std::fmod(t, f.schritt), 0.0) << t;
  }
  const svg::skala u = svg::uhrzeitskala(0, 23 * 60);
  EXPECT_EQ(u.schritt, 120);
  EXPECT_EQ(u.max, 24 * 60);
}

TEST(Berichtsgrafiken, ZahlschrittUndZahlskala) {
  // About five steps of 1, 2, 2.5 or 5 times a power of ten; the bar chart
  // and the report's number axes take the same one.
  struct fall {
    double spanne, schritt;
  };
  const fall faelle[] = {{5, 1}, {9, 2}, {12, 2.5}, {20, 5}, {30, 10}, {0.9, 0.2}, {4000, 1000}, {1.2, 0.25}};
  for (const fall& f : faelle) {
    EXPECT_DOUBLE_EQ(svg::zahlschritt(f.spanne), f.schritt) << f.spanne;
    const svg::skala z = svg::zahlskala(3.0, 3.0 + f.spanne);
    EXPECT_DOUBLE_EQ(z.schritt, f.schritt) << f.spanne;
    EXPECT_LE(z.min, 3.0);
    EXPECT_GE(z.max, 3.0 + f.spanne);
  }
}

TEST(Berichtsgrafiken, VerkehrMitWachsenderWarteschlange) {
  const auto e = test::xmllesen(verkehrsgrafik(verkehrslinien));
  const abbildung x = achse(e, "xtick", "x", prozentlesen);
  const abbildung y = achse(e, "ytick", "y", dauerlesen);

  // The growing point is ringed, its value given without an interval, and
  // the legend says what the ring means.
  const auto ringe = alle(e, "circle", "waechst");
  ASSERT_EQ(ringe.size(), 1u);
  const std::string ringlegende =
      "wächst: die Warteschlange wächst bis zum Laufende, kein eingeschwungener Zustand (ohne Intervall)";
  EXPECT_TRUE(hattext(e, ringlegende));
  EXPECT_NEAR(zahl(*ringe[0], "cy"), y(300), 0.02);
  EXPECT_NEAR((zahl(*ringe[0], "cx") + reihenquadrate(e).back().first) / 2, x(120), 0.02);
  const auto titel = alle(e, "title");
  EXPECT_TRUE(std::any_of(titel.begin(), titel.end(), [](const xmlelement* t) {
    return t->text == "Reihenfolge, Verkehr 120 %: 5:00 h (Warteschlange wächst)";
  }));
  // It has no interval: two for the first configuration, three for the second.
  EXPECT_EQ(alle(e, "g", "intervall").size(), 5u);

  // Without a growing point: no ring, no legend for it.
  const auto ohne = test::xmllesen(verkehrsgrafik({verkehrslinien[1]}));
  EXPECT_TRUE(alle(ohne, "circle", "waechst").empty());
  EXPECT_FALSE(hattext(ohne, ringlegende));
}

TEST(Berichtsgrafiken, VerteilungAlsTreppe) {
  const auto e = test::xmllesen(
      verteilungsgrafik("Wartezeiten", {{"Typ 1", {0, 10, 10, 30}}, {"Typ 2", {}}, {"Typ 3", {60, 60}}}));
  for (const char* t :
       {"Wartezeit (See) in h:mm", "Anteil der Tanker in %", "Typ 1: 4 Tanker, 90-%-Quantil aller zusammen 0:30 h",
        "Typ 2: keine Tanker", "Typ 3: 2 Tanker, 90-%-Quantil aller zusammen 1:00 h"}) {
    EXPECT_TRUE(hattext(e, t)) << t;
  }
  const abbildung x = achse(e, "xtick", "x", dauerlesen);
  const abbildung y = achse(e, "ytick", "y", prozentlesen);
  EXPECT_NEAR(zahl(*alle(e, "line", "neunzig").at(0), "y1"), y(90), 0.02);
  const auto pfade = alle(e, "path", "verteilung");
  ASSERT_EQ(pfade.size(), 2u); // none for the empty type
  // From 0 % at the first value: a quarter up to 0:10, three quarters up to
  // 0:30, then all, on to the right edge.
  const std::string d = pfade[0]->attribute.at("d");
  EXPECT_EQ(pfadbefehle(d), "MVHVHVH");
  const std::vector<double> z = pfadzahlen(d);
  const std::vector<double> erwartet = {x(0), y(0), y(25), x(10), y(75), x(30), y(100)};
  ASSERT_EQ(z.size(), erwartet.size() + 1);
  for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_NEAR(z[i], erwartet[i], 0.02) << d;
  EXPECT_GT(z.back(), x(30));
  // Ties rise at once.
  const std::vector<double> drei = pfadzahlen(pfade[1]->attribute.at("d"));
  EXPECT_EQ(pfadbefehle(pfade[1]->attribute.at("d")), "MVH");
  EXPECT_NEAR(drei[2], y(100), 0.02);

  // A shared time axis reaches past the values.
  const auto weit = test::xmllesen(verteilungsgrafik("Weit", {{"Typ 1", {0, 10}}}, 600));
  EXPECT_GE(dauerlesen(alle(weit, "text", "xtick").back()->text), 600);

  // Ten thousand distinct minutes still make at most a step per pixel,
  // ending at 100 %.
  verteilungsreihe viele{"Typ 1", {}};
  for (int32_t m = 0; m < 10000; ++m) viele.werte.push_back(m);
  const auto v = test::xmllesen(verteilungsgrafik("Viele", {viele}));
  const std::string dv = alle(v, "path", "verteilung").at(0)->attribute.at("d");
  EXPECT_LT(pfadbefehle(dv).size(), 2u * 600u);
  const abbildung yv = achse(v, "ytick", "y", prozentlesen);
  const std::vector<double> zv = pfadzahlen(dv);
  EXPECT_NEAR(zv[zv.size() - 2], yv(100), 0.02);
}

TEST(Berichtsgrafiken, KastenMitQuartilenUndAusreissern) {
  struct fall {
    std::vector<double> werte;
    double p;
    double erwartet;
  };
  for (const fall& f : {fall{{1, 2, 3, 4}, 0.25, 1.75}, fall{{1, 2, 3, 4}, 0.5, 2.5}, fall{{7}, 0.75, 7},
                        fall{{10, 20, 30, 40, 50, 200}, 0.75, 47.5}, fall{{1, 2}, 1.0, 2}}) {
    EXPECT_DOUBLE_EQ(quantilinterpoliert(f.werte, f.p), f.erwartet) << f.p;
  }
  EXPECT_TRUE(std::isnan(quantilinterpoliert({}, 0.5)));

  const auto e = test::xmllesen(kastengrafik(kaesten));
  const abbildung x = achse(e, "xtick", "x", dauerlesen);
  const auto kasten = alle(e, "rect", "kasten");
  ASSERT_EQ(kasten.size(), 2u);
  EXPECT_NEAR(zahl(*kasten[0], "x"), x(22.5), 0.02);
  EXPECT_NEAR(zahl(*kasten[0], "x") + zahl(*kasten[0], "width"), x(47.5), 0.02);
  EXPECT_NEAR(zahl(*alle(e, "line", "median").at(0), "x1"), x(35), 0.02);
  // Whiskers to 10 and 50 (within 1,5 box lengths of 25), 200 beyond.
  const std::vector<double> antenne = pfadzahlen(alle(e, "path", "antenne").at(0)->attribute.at("d"));
  EXPECT_NEAR(antenne[0], x(10), 0.02);
  EXPECT_NEAR(antenne[5], x(50), 0.02);
  const auto ausreisser = alle(e, "circle", "ausreisser");
  ASSERT_EQ(ausreisser.size(), 1u);
  EXPECT_NEAR(zahl(*ausreisser[0], "cx"), x(200), 0.02);
  // The mean (58,3 minutes) as a diamond; a single run is a box of no width.
  const auto marken = alle(e, "path", "marke");
  ASSERT_EQ(marken.size(), 2u);
  EXPECT_NEAR(pfadzahlen(marken[0]->attribute.at("d"))[0], x(350.0 / 6.0), 0.02);
  EXPECT_NEAR(zahl(*kasten[1], "width"), 0.0, 0.02);
  EXPECT_LT(zahl(*kasten[0], "y"), zahl(*kasten[1], "y"));
}
