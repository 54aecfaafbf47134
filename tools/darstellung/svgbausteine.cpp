/*
 * Builds SVG and text fragments as plain strings: XML escaping, numbers with a dot or a decimal
 * comma, axis ranges, series styles, markers and the opening of an svg element. The axis functions
 * share one path. bereinigen makes the range finite and wide enough, a step is picked from a
 * family of round sizes, and mitschritt widens min and max to multiples of that step.
 * skala::teilstriche then lists the ticks. Element builders pass numbers through koordinate and
 * free text through xmltext. anfang leaves the svg open, so the caller appends the content and the
 * closing tag.
 */
#include "svgbausteine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellmark::svg {

// All five XML special characters become entities, so the result fits both element content and
// quoted attribute values. Bytes from 0x80 upward pass through unchanged, which keeps UTF-8 text
// such as "Läufe" intact.
std::string xmltext(std::string_view text) {
  std::string aus;
  // The input size is only a lower bound, since each entity adds characters.
  aus.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '&': aus += "&amp;"; break;
    case '<': aus += "&lt;"; break;
    case '>': aus += "&gt;"; break;
    case '"': aus += "&quot;"; break;
    case '\'': aus += "&apos;"; break;
    default:
      // Control characters other than tab and line feed are not allowed in XML.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') aus += ' ';
      else aus += c;
    }
  }
  return aus;
}

std::string koordinate(double v) {
  if (!std::isfinite(v)) v = 0.0;
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.2f", v);
  std::string t = puffer.data();
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t == "-0" ? "0" : t;
}

// Zeros are trimmed only when a dot exists, so with stellen 0 a value of 100 keeps "100". Example:
// 12.5 with two places prints "12.50", trims to "12.5" and becomes "12,5". Non-finite input gives
// a dash instead of a number.
std::string dezimaltext(double v, int stellen) {
  if (!std::isfinite(v)) return "–";
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.*f", stellen, v);
  std::string t = puffer.data();
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  std::replace(t.begin(), t.end(), '.', ',');
  return t == "-0" ? "0" : t;
}

std::string dauerachsentext(double minuten, bool vorzeichen) {
  // llround rounds halves away from zero (89.5 gives 90, -0.5 gives -1), and non-finite input
  // counts as 0 minutes.
  const auto m = static_cast<int64_t>(std::llround(std::isfinite(minuten) ? minuten : 0.0));
  return stundenminutentext(m, vorzeichen);
}

// The count skips UTF-8 continuation bytes (10xxxxxx), so it counts code points, not bytes:
// "Läufe" counts 5, not 6. Each one is taken as 0.6 times the font size wide, so "Mittel" at 12 px
// is estimated at 6 × 7.2 = 43.2 px.
double textbreite(std::string_view text, double schriftgroesse) {
  const auto zeichen = std::count_if(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return 0.6 * schriftgroesse * static_cast<double>(zeichen);
}

// Needs schritt > 0. The 1e-9 tolerance lets a quotient such as 2.9999999 still count as 3 steps.
// Ticks are computed as min + j·schritt rather than summed up, so rounding errors do not build up.
// Example: 0..10 in steps of 2.5 gives 0, 2.5, 5, 7.5, 10, and 0..10 in steps of 3 gives 0, 3, 6,
// 9.
std::vector<double> skala::teilstriche() const {
  std::vector<double> aus;
  // The range may end between two steps (a day axis ends on the last day).
  const auto teile = static_cast<int64_t>(std::floor((max - min) / schritt + 1e-9));
  for (int64_t j = 0; j <= teile; ++j) aus.push_back(min + static_cast<double>(j) * schritt);
  return aus;
}

namespace {

// The range a skala must cover: finite, and not empty.
void bereinigen(double& tiefst, double& hoechst, double mindestspanne) {
  // A non-finite low end becomes 0, and a non-finite high end becomes the low end. Ends in the
  // wrong order are swapped. A range narrower than mindestspanne is widened evenly around its
  // middle: 4..4 with a minimum of 5 becomes 1.5..6.5.
  if (!std::isfinite(tiefst)) tiefst = 0.0;
  if (!std::isfinite(hoechst)) hoechst = tiefst;
  if (hoechst < tiefst) std::swap(tiefst, hoechst);
  if (hoechst - tiefst < mindestspanne) {
    const double mitte = 0.5 * (tiefst + hoechst);
    tiefst = mitte - 0.5 * mindestspanne;
    hoechst = mitte + 0.5 * mindestspanne;
  }
}

skala mitschritt(double tiefst, double hoechst, double schritt) {
  // Both ends move outward to multiples of the step. The 1e-9 tolerance stops a value that is
  // already a multiple, up to rounding, from moving a whole step further. Example: 3..47 with step
  // 10 gives 0..50. If both ends land on the same multiple (20..20), max becomes 30.
  skala s;
  s.schritt = schritt;
  s.min = std::floor(tiefst / schritt + 1e-9) * schritt;
  s.max = std::ceil(hoechst / schritt - 1e-9) * schritt;
  if (s.max <= s.min) s.max = s.min + schritt;
  return s;
}

} // namespace

skala zahlskala(double tiefst, double hoechst) {
  // The minimum span is a millionth of the larger magnitude, so nearly constant data near 1000
  // gets a narrow range around its value. Zero or non-finite magnitudes fall back to a span of 1.
  const double spanne0 = std::max(std::fabs(tiefst), std::fabs(hoechst));
  bereinigen(tiefst, hoechst, spanne0 > 0.0 && std::isfinite(spanne0) ? spanne0 * 1e-6 : 1.0);
  return mitschritt(tiefst, hoechst, zahlschritt(hoechst - tiefst));
}

double zahlschritt(double spanne) {
  const double roh = spanne / 5.0;
  const double groesse = std::pow(10.0, std::floor(std::log10(roh)));
  const double f = roh / groesse;
  const double stufe = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0;
  return stufe * groesse;
}

skala dauerskala(double tiefst, double hoechst) {
  // The listed step is the first one at least a fifth of the range, with a minimum span of 5
  // minutes. Example: 0..100 minutes has a raw step of 20, which gives 20 and a range of 0..100.
  // 0..1000 has a raw step of 200, which gives 240 and a range of 0..1200. Only ranges wider than
  // 3000 minutes get past the list.
  bereinigen(tiefst, hoechst, 5.0);
  const double roh = (hoechst - tiefst) / 5.0;
  for (double schritt : {1.0, 2.0, 5.0, 10.0, 15.0, 20.0, 30.0, 60.0, 120.0, 180.0, 240.0, 360.0, 600.0}) {
    if (schritt >= roh) return mitschritt(tiefst, hoechst, schritt);
  }
  // Past ten hours, whole hours that read as round numbers (20, 25, 50,
  // 100, 250, 500 h), not multiples of a day (312:00, 624:00 ...).
  const double stunden = roh / 60.0;
  // Example: 0..6000 minutes has a raw step of 1200 minutes, which is 20 h. That is split as f 2
  // times 10, so the step is 20 h, or 1200 minutes.
  const double groesse = std::pow(10.0, std::floor(std::log10(stunden)));
  const double f = stunden / groesse;
  const double stufe = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0;
  return mitschritt(tiefst, hoechst, 60.0 * stufe * groesse);
}

skala uhrzeitskala(double tiefst, double hoechst) {
  // The smallest listed step that gives at most twelve intervals is taken. Example: 6:00..18:00 is
  // 720 minutes; that is 48 intervals of 15 and 24 of 30, so the step is 60 (12 intervals). Ranges
  // wider than 2880 minutes take 360 whatever the count.
  bereinigen(tiefst, hoechst, 60.0);
  for (double schritt : {15.0, 30.0, 60.0, 120.0, 180.0, 240.0}) {
    if ((hoechst - tiefst) / schritt <= 12.0) return mitschritt(tiefst, hoechst, schritt);
  }
  return mitschritt(tiefst, hoechst, 360.0);
}

// The three indices cycle on their own. The colour list has 7 entries and the dash list 6, so a
// colour and dash pair comes back only after 42 series. The marker always goes with the dash
// index. Example: i = 7 gives colour 0, dash 1 and marker 1.
stil seriestil(std::size_t i) {
  // Okabe-Ito without its yellow, which vanishes on white paper.
  static constexpr std::array<const char*, 7> farben = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                                        "#E69F00", "#56B4E9", "#000000"};
  static constexpr std::array<const char*, 6> striche = {"", "8 4", "2 3", "8 3 2 3", "14 4", "4 2 4 6"};
  return {farben[i % farben.size()], striche[i % striche.size()], static_cast<int32_t>(i % 6)};
}

// Shapes have fixed pixel sizes around (x, y), whatever the axis scale. Filled kinds use fill.
// Cross (4) and plus (5) are open paths drawn as strokes 2 px wide with no fill. Any other kind, 0
// or negative included, draws the circle. A tooltip becomes a child <title>, which needs an
// explicit closing tag; without one the element closes itself.
std::string marke(int32_t art, double x, double y, const char* farbe, const std::string& tooltip) {
  const std::string f = farbe;
  const std::string kind = tooltip.empty() ? "" : "<title>" + xmltext(tooltip) + "</title>";
  const auto schliessen = [&](std::string element, const char* name) {
    return kind.empty() ? element + "/>\n" : element + ">" + kind + "</" + name + ">\n";
  };
  const std::string k = koordinate(x);
  const std::string l = koordinate(y);
  switch (art) {
  case 1:
    return schliessen("<rect class=\"marke\" x=\"" + koordinate(x - 4) + "\" y=\"" + koordinate(y - 4) +
                          "\" width=\"8\" height=\"8\" fill=\"" + f + "\"",
                      "rect");
  case 2:
    return schliessen("<path class=\"marke\" d=\"M" + k + " " + koordinate(y - 5) + " L" + koordinate(x + 5) + " " +
                          koordinate(y + 4) + " L" + koordinate(x - 5) + " " + koordinate(y + 4) + " Z\" fill=\"" + f +
                          "\"",
                      "path");
  case 3:
    return schliessen("<path class=\"marke\" d=\"M" + k + " " + koordinate(y - 5) + " L" + koordinate(x + 5) + " " + l +
                          " L" + k + " " + koordinate(y + 5) + " L" + koordinate(x - 5) + " " + l + " Z\" fill=\"" + f +
                          "\"",
                      "path");
  case 4:
    return schliessen("<path class=\"marke\" d=\"M" + koordinate(x - 4) + " " + koordinate(y - 4) + " L" +
                          koordinate(x + 4) + " " + koordinate(y + 4) + " M" + koordinate(x - 4) + " " +
                          koordinate(y + 4) + " L" + koordinate(x + 4) + " " + koordinate(y - 4) + "\" stroke=\"" + f +
                          "\" stroke-width=\"2\" fill=\"none\"",
                      "path");
  case 5:
    return schliessen("<path class=\"marke\" d=\"M" + koordinate(x - 5) + " " + l + " L" + koordinate(x + 5) + " " + l +
                          " M" + k + " " + koordinate(y - 5) + " L" + k + " " + koordinate(y + 5) + "\" stroke=\"" + f +
                          "\" stroke-width=\"2\" fill=\"none\"",
                      "path");
  default:
    return schliessen("<circle class=\"marke\" cx=\"" + k + "\" cy=\"" + l + "\" r=\"4\" fill=\"" + f + "\"", "circle");
  }
}

// The same width and height serve as attributes and as the viewBox, so one user unit is one pixel.
// The aria-label and the <title> name the image for assistive technology. The white rect keeps the
// chart from being transparent. The visible title sits at baseline 26 and the subtitle at 46.
std::string anfang(double breite, double hoehe, const std::string& titel, const std::string& untertitel) {
  const std::string b = koordinate(breite);
  const std::string h = koordinate(hoehe);
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" + xmltext(titel) +
                  "\" width=\"" + b + "\" height=\"" + h + "\" viewBox=\"0 0 " + b + " " + h +
                  "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n";
  s += "<title>" + xmltext(titel) + "</title>\n";
  s += "<rect width=\"" + b + "\" height=\"" + h + "\" fill=\"white\"/>\n";
  s += text(16, 26, titel, "class=\"titel\" font-size=\"17\" font-weight=\"bold\"");
  if (!untertitel.empty()) s += text(16, 46, untertitel, "class=\"untertitel\" font-size=\"12\" fill=\"#333333\"");
  return s;
}

// Only inhalt is escaped. Values inside attribute go in raw, so the caller must escape any text in
// them.
std::string text(double x, double y, std::string_view inhalt, std::string_view attribute) {
  std::string s = "<text x=\"" + koordinate(x) + "\" y=\"" + koordinate(y) + "\"";
  if (!attribute.empty()) {
    s += ' ';
    s.append(attribute);
  }
  s += '>';
  s += xmltext(inhalt);
  s += "</text>\n";
  return s;
}

// attribute is always added after a space; an empty one leaves only a harmless space before "/>".
std::string linie(double x1, double y1, double x2, double y2, std::string_view attribute) {
  return "<line x1=\"" + koordinate(x1) + "\" y1=\"" + koordinate(y1) + "\" x2=\"" + koordinate(x2) + "\" y2=\"" +
         koordinate(y2) + "\" " + std::string(attribute) + "/>\n";
}

} // namespace vellmark::svg
