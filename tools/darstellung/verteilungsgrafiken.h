#pragma once
// The report's charts of spread, beside the means: the distribution of
// single tankers' waiting times, and box plots of the per-run means of the
// points. Inline SVG like the other report charts (berichtsgrafiken.h):
// German texts, Okabe-Ito colours with dash patterns, durations as h:mm.
#include <cstdint>
#include <string>
#include <vector>

namespace vellmark {

// One line of the distribution chart: the values in minutes, ascending.
struct verteilungsreihe {
  std::string name;
  std::vector<int32_t> werte;
};

// The empirical distribution function of each series as a step line: over
// a waiting time w, the share of values <= w in per cent. A dashed line
// marks 90 %; the legend gives each series' count and the smallest whole
// minute that at least 90 % of its values do not exceed, named as the 90 %
// quantile of the values pooled (the report's table has the mean of the
// runs' own quantiles, a different figure). Steps closer than
// a pixel are drawn as one, so the chart stays small for many values. The
// time axis reaches at least to bis (minutes), so that two charts side by
// side can share it.
std::string verteilungsgrafik(const std::string& titel, const std::vector<verteilungsreihe>& reihen, int32_t bis = 0);

// One row of the box plot: a point's per-run values (minutes).
struct kastenzeile {
  std::string name;
  std::vector<double> werte;
  bool bester = false;
};

// Quartiles by linear interpolation between order statistics (position
// (n - 1) p of the sorted values, counted from 0); p in 0..1.
double quantilinterpoliert(const std::vector<double>& sortiert, double p);

// Horizontal box plots, one row per point in the given order: the box from
// the lower to the upper quartile with the median, whiskers to the
// furthest values within 1.5 box lengths, values beyond as open circles,
// and the mean as a diamond.
std::string kastengrafik(const std::vector<kastenzeile>& zeilen);

} // namespace vellmark
