#pragma once
// The report's charts as inline SVG (an <svg> element for an HTML page, no
// XML declaration): German titles, axes with units, the Okabe-Ito palette
// that colour-blind viewers can tell apart, and every series also told apart
// by dash pattern or marker so a grey print still works. Each chart has a
// <title>, role="img" with an aria-label, and explicit width, height and
// viewBox. Numbers use a decimal comma; durations are given in minutes and
// shown as h:mm like the comparison table. All text is escaped for XML.
// Pure functions: no files, no simulation types.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kennzahlen.h"

namespace vellmark {

// One row of the difference chart: point name and the paired difference of
// its mean waiting time to the best point, with its 95% interval (minutes).
// The best point's own row has bester = true (difference 0, no interval).
struct differenzzeile {
  std::string name;
  schaetzung differenz;
  bool bester = false;
};

// Horizontal interval bars around a zero line, one row per point in the
// given order. indifferenz > 0 (minutes, the D of the selection) draws a
// dashed line at +D: a row whose interval lies right of it is worse by more
// than D.
std::string differenzgrafik(const std::vector<differenzzeile>& zeilen, double indifferenz);

// Mean waiting time at one shift begin (minutes since 00:00, 0..1439) or
// traffic level (percent) with its 95% interval (minutes). A point whose
// queue grows to the end of the runs (waechst) has no steady state: it is
// marked, and the band leaves it out.
struct linienpunkt {
  int32_t x = 0;
  schaetzung wartezeit;
  bool waechst = false;
};

// One configuration's line; the points are drawn in ascending x.
struct linienreihe {
  std::string name;
  std::vector<linienpunkt> punkte;
};

// Mean waiting time over the shift begin (x axis HH:MM), one line with its
// own dash pattern and marker per configuration, the interval as a shaded
// band behind it.
std::string linienbandgrafik(const std::vector<linienreihe>& reihen);
// The same over the traffic level (x axis in per cent).
std::string verkehrsgrafik(const std::vector<linienreihe>& reihen);
// The same over the number of loading stations, and of tugs.
std::string stationengrafik(const std::vector<linienreihe>& reihen);
std::string schleppergrafik(const std::vector<linienreihe>& reihen);

// The Welch plot: the daily mean queue length at sea averaged over the
// replications (tagesmittel[0] is day 1), its moving average with window
// fenster (welchmittel), and a vertical marker at the end of the warm-up
// (einschwingtage days are cut; 0 draws no marker).
struct welchdaten {
  std::vector<double> tagesmittel;
  int32_t fenster = 0;
  int32_t einschwingtage = 0;
  int32_t laeufe = 0; // replications averaged, for the subtitle
};
std::string welchgrafik(const welchdaten& d);

// Several series over days (werte[0] is day 1), e.g. the queue length per
// tanker type in one replication.
struct tagesreihe {
  std::string name;
  std::vector<double> werte;
};
// titel and yachse (with its unit, e.g. "Warteschlange (See) [Tanker]") are
// given by the caller since the same chart shows the best and the worst point.
std::string reihengrafik(const std::string& titel, const std::string& yachse, const std::vector<tagesreihe>& reihen);

// Utilisation shares of one point over the counted period, each 0..1, by
// resource (its name: "Schlepper 1", "Station 2"): each tug towing, each
// loading station occupied; NaN for one the point's harbour lacks.
struct auslastung {
  std::string name;
  std::vector<std::pair<std::string, double>> anteile;
};

// Horizontal bars in per cent, one group per point with a bar per resource,
// each bar with its own fill pattern and its value written beside.
std::string auslastungsgrafik(const std::vector<auslastung>& punkte);

} // namespace vellmark
