/*
 * Builds the SVG pieces the report's charts share: axes with grid lines and tick labels, row
 * names, legend entries, polylines and an empty chart. Axes, grid lines and labels are placed
 * through the plot area's px and py mapping. Each function returns markup for the caller to join
 * into an svg document. achsen and zeilenachsen each wrap their output in their own group and
 * share xachse, so the x axis looks the same in both kinds of chart.
 */
#include "diagrammflaeche.h"

#include <cmath>

namespace vellmark::diagramm {

using svg::koordinate;

namespace {

// The x axis's ticks with their grid lines, the frame and the x title.
std::string xachse(const flaeche& f, const beschriftung& xtext, const std::string& xtitel, const char* gitter) {
  // Each tick of the x scale gets a full-height grid line and a centred label 16 px below the
  // plot; the x title goes 38 px below the plot, centred on its width.
  std::string s;
  for (double v : f.x.teilstriche()) {
    s += svg::linie(f.px(v), f.oben, f.px(v), f.unten(), std::string("stroke=\"") + gitter + "\"");
    s += svg::text(f.px(v), f.unten() + 16, xtext(v), "class=\"xtick\" text-anchor=\"middle\"");
  }
  // The frame comes after the grid lines, so in SVG paint order it lies over their ends.
  s += "<rect x=\"" + koordinate(f.links) + "\" y=\"" + koordinate(f.oben) + "\" width=\"" + koordinate(f.breite) +
       "\" height=\"" + koordinate(f.hoehe) + "\" fill=\"none\" stroke=\"black\"/>\n";
  s += svg::text(f.links + f.breite / 2, f.unten() + 38, xtitel,
                 "class=\"xtitel\" font-size=\"12\" text-anchor=\"middle\"");
  return s;
}

} // namespace

std::string achsen(const flaeche& f, const beschriftung& xtext, const beschriftung& ytext, const std::string& xtitel,
                   const std::string& ytitel) {
  std::string s = "<g class=\"achsen\" font-size=\"11\">\n";
  // Horizontal grid lines span the full width; labels sit right-aligned 6 px left of the plot and
  // 4 px below the line's height.
  for (double v : f.y.teilstriche()) {
    s += svg::linie(f.links, f.py(v), f.rechts(), f.py(v), "stroke=\"#dddddd\"");
    s += svg::text(f.links - 6, f.py(v) + 4, ytext(v), "class=\"ytick\" text-anchor=\"end\"");
  }
  // The vertical grid is paler here than the horizontal one; zeilenachsen has no horizontal lines
  // and uses the darker grey.
  s += xachse(f, xtext, xtitel, "#eeeeee");
  const double ym = f.oben + f.hoehe / 2;
  // Rotating by -90 about the title's own anchor point (16, ym) keeps it centred on the plot's
  // height, reading bottom to top.
  s += svg::text(16, ym, ytitel,
                 "class=\"ytitel\" font-size=\"12\" text-anchor=\"middle\" transform=\"rotate(-90 16 " +
                     koordinate(ym) + ")\"");
  return s + "</g>\n";
}

std::string zeilenachsen(const flaeche& f, const beschriftung& xtext, const std::string& xtitel) {
  return "<g class=\"achsen\" font-size=\"11\">\n" + xachse(f, xtext, xtitel, "#dddddd") + "</g>\n";
}

std::string zeilenname(const flaeche& f, double y, const std::string& name, bool bester) {
  return svg::text(f.links - 8, y + 4, name,
                   std::string("class=\"name\" font-size=\"12\" text-anchor=\"end\"") +
                       (bester ? " font-weight=\"bold\"" : ""));
}

std::string strichattribut(const svg::stil& st) {
  // An empty dash pattern (first char NUL) yields no attribute, so the line is drawn solid.
  return st.strich[0] == '\0' ? std::string() : std::string(" stroke-dasharray=\"") + st.strich + "\"";
}

std::string legendeneintrag(double x, double y, const svg::stil& st, const std::string& name, bool mitmarke,
                            bool mitlinie) {
  std::string s = "<g class=\"legende\">\n";
  // The sample line is 30 px long; the marker sits at its middle (x+15) and the name starts at
  // x+38 whether or not the line is drawn.
  if (mitlinie)
    s += svg::linie(x, y, x + 30, y,
                    std::string("stroke=\"") + st.farbe + "\" stroke-width=\"2.5\"" + strichattribut(st));
  if (mitmarke) s += svg::marke(st.marke, x + 15, y, st.farbe);
  s += svg::text(x + 38, y + 4, name, "font-size=\"12\"");
  return s + "</g>\n";
}

std::string keinedaten(double breite, double hoehe, const std::string& titel) {
  // svg::anfang opens the document; this closes it itself, so the result is a complete SVG.
  return svg::anfang(breite, hoehe, titel, "") + svg::text(16, 80, "Keine Daten.", "font-size=\"13\"") + "</svg>\n";
}

std::string polylinie(const std::vector<std::pair<double, double>>& punkte, const std::string& attribute) {
  // Points are written as "x,y" pairs separated by single spaces; an empty vector gives an empty
  // points list.
  std::string s = "<polyline fill=\"none\" " + attribute + " points=\"";
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    if (i > 0) s += ' ';
    s += koordinate(punkte[i].first) + "," + koordinate(punkte[i].second);
  }
  return s + "\"/>\n";
}

// NaN and infinities become 0 so that coordinates computed from them stay valid numbers.
double endlich(double v) { return std::isfinite(v) ? v : 0.0; }

} // namespace vellmark::diagramm
