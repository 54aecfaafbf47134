#pragma once
// What the report's charts share: a plot area with its two scales, axes
// with grid and captions, legend entries, polylines and the empty chart.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "svgbausteine.h"

namespace vellmark::diagramm {

// A plot area with its two scales.
struct flaeche {
  double links;
  double oben;
  double breite;
  double hoehe;
  svg::skala x;
  svg::skala y;
  double px(double v) const { return links + (v - x.min) / (x.max - x.min) * breite; }
  double py(double v) const { return oben + hoehe - (v - y.min) / (y.max - y.min) * hoehe; }
  double rechts() const { return links + breite; }
  double unten() const { return oben + hoehe; }
};

using beschriftung = std::function<std::string(double)>;

// Grid, tick labels (classes xtick and ytick) and axis captions; the x axis
// below, the y axis left.
std::string achsen(const flaeche& f, const beschriftung& xtext, const beschriftung& ytext, const std::string& xtitel,
                   const std::string& ytitel);

// The axes of a chart of one row per point: vertical grid lines, tick
// labels and caption of the x axis below, a frame around the rows.
std::string zeilenachsen(const flaeche& f, const beschriftung& xtext, const std::string& xtitel);

// A row's name right-aligned left of the plot at height y; the best point's in bold.
std::string zeilenname(const flaeche& f, double y, const std::string& name, bool bester);

// ' stroke-dasharray="..."' for a dashed style, else empty.
std::string strichattribut(const svg::stil& st);

// A legend entry: a short line in the series' style (left out for a series
// drawn as points alone) with its marker, and the name.
std::string legendeneintrag(double x, double y, const svg::stil& st, const std::string& name, bool mitmarke,
                            bool mitlinie = true);

// A chart that says it has nothing to show.
std::string keinedaten(double breite, double hoehe, const std::string& titel);

std::string polylinie(const std::vector<std::pair<double, double>>& punkte, const std::string& attribute);

// A value to draw: non-finite ones at 0.
double endlich(double v);

} // namespace vellmark::diagramm
