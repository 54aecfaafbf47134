#pragma once
// Building blocks of the report's SVG charts: XML escaping, German number
// and duration texts, nice axis steps, the series' colours, dash patterns
// and markers, and the opening of an accessible <svg> element.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zeittexte.h"

namespace vellmark::svg {

// Text for XML content and attribute values.
std::string xmltext(std::string_view text);

// A coordinate: a dot, two decimals at most, never "-0".
std::string koordinate(double v);

// A number with a decimal comma and at most `stellen` decimals, trailing
// zeros dropped ("12,5", "3", "-0,25").
std::string dezimaltext(double v, int stellen);

// A duration tick in minutes as h:mm ("1:30", "0:05"), signed ("+0:30",
// "-1:00", "0:00") when vorzeichen is set. Rounded to whole minutes.
std::string dauerachsentext(double minuten, bool vorzeichen);

// Estimated width of a text in pixels (sans-serif, per character).
double textbreite(std::string_view text, double schriftgroesse);

// An axis range min..max in whole steps that covers the data; ticks at
// min, min + schritt, ... up to max (max itself may lie between steps).
struct skala {
  double min = 0.0;
  double max = 1.0;
  double schritt = 1.0;
  std::vector<double> teilstriche() const;
};

// About five steps of 1, 2, 2.5 or 5 times a power of ten.
skala zahlskala(double tiefst, double hoechst);
// That step for a range of this width (> 0).
double zahlschritt(double spanne);
// Steps that read well as h:mm: 1, 2, 5, 10, 15, 20, 30 minutes, 1, 2, 3,
// 4, 6 and 10 hours, then 1, 2, 2.5 or 5 times a power of ten hours.
skala dauerskala(double tiefst, double hoechst);
// Times of day: steps of 15, 30, 60, 120, 180, 240 or 360 minutes, at most
// twelve of them.
skala uhrzeitskala(double tiefst, double hoechst);

// How series are told apart: Okabe-Ito colour, dash pattern and marker.
// Series i takes colour i mod 7, dash i mod 6 and marker i mod 6, so the
// first six differ in all three.
struct stil {
  const char* farbe;
  const char* strich; // stroke-dasharray, "" for solid
  int32_t marke;      // 0 circle, 1 square, 2 triangle, 3 diamond, 4 cross, 5 plus
};
stil seriestil(std::size_t i);

// A marker of the given kind centred on (x, y), with an optional <title>.
std::string marke(int32_t art, double x, double y, const char* farbe, const std::string& tooltip = {});

// The opening of an inline <svg>: namespace, role="img", aria-label,
// explicit width, height and viewBox, <title>, a white background and the
// visible title and subtitle. Close with "</svg>\n".
std::string anfang(double breite, double hoehe, const std::string& titel, const std::string& untertitel);

// A <text> element; inhalt is escaped, attribute is put in as given.
std::string text(double x, double y, std::string_view inhalt, std::string_view attribute = {});

// A <line> element.
std::string linie(double x1, double y1, double x2, double y2, std::string_view attribute);

} // namespace vellmark::svg
