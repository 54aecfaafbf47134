/*
 * Builds the comparison's bar chart as one SVG string. grafikgruppen turns each design point into
 * a group holding the mean and 95% interval of waiting and lying time in minutes. balkengrafik
 * first derives one hours axis from every group's whiskers in stundenachse, then concatenates the
 * header, the legend line, the grid and one bar pair per group, and closes the document. All
 * helpers share the pixel layout constants below. The width grows with the number of groups but
 * never drops below mindestbreite.
 */
#include "balkengrafik.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "messgroessen.h"
#include "zeittexte.h"
#include "svgbausteine.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"

namespace vellmark {

namespace {

constexpr double links = 80; // room for the axis and its caption
constexpr double rechts = 20;
constexpr double oben = 100; // title, subtitle and legend
constexpr double plothoehe = 300;
constexpr double unten = 60; // configuration names
// A group is 110 px wide and its two 36 px bars with their 6 px gap take 78 px, which leaves (110
// − 78) / 2 = 16 px on each side.
constexpr double gruppenbreite = 110;
constexpr double balkenbreite = 36;
constexpr double balkenabstand = 6;
constexpr double mindestbreite = 640; // the title must fit

const char* const wartefarbe = "#4e79a7";
const char* const liegefarbe = "#f28e2b";

// Every coordinate and size is printed with exactly two decimals; a value too long for the 64-byte
// buffer is cut off by snprintf rather than overflowing it.
std::string zahl(double v) {
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.2f", v);
  return puffer.data();
}

// Axis labels: no more decimals than the step needs, with a decimal comma.
std::string achsentext(double stunden) {
  // Trace: 1.50 becomes "1.5" and then "1,5"; 2.00 loses its zeros and then the lone point, giving
  // "2"; a tiny negative value printing as "-0.00" ends as "-0" and is shown as "0". The '.' stops
  // the zero stripping, so 10.00 stays "10".
  std::string text = zahl(stunden);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text == "-0" ? "0" : text;
}

} // namespace

// One group per point in the order of e.punkte, so group index k in the chart is point k of the
// result.
std::vector<grafikgruppe> grafikgruppen(const vergleichsergebnis& e) {
  std::vector<grafikgruppe> gruppen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    gruppen.push_back(
        {e.name(k), mittelschaetzen(messreihe(e, k, kennzahl::mwz)), mittelschaetzen(messreihe(e, k, kennzahl::mlz))});
  }
  return gruppen;
}

namespace {

// The hours axis from zero (or the lowest whisker) to the highest whisker,
// in round steps.
struct stundenachse {
  double min = 0.0;
  double max = 0.0;
  double schritt = 1.0;

  // tiefst and hoechst start at zero, so the axis always includes zero hours even when every
  // whisker lies above it. Minutes are divided by 60 here.
  explicit stundenachse(const std::vector<grafikgruppe>& gruppen) {
    double tiefst = 0.0;
    double hoechst = 0.0;
    for (const grafikgruppe& g : gruppen) {
      for (const schaetzung& s : {g.wartezeit, g.liegezeit}) {
        tiefst = std::min(tiefst, s.unten / 60.0);
        hoechst = std::max(hoechst, s.oben / 60.0);
      }
    }
    // When there are no groups or every whisker is at zero, the span would be zero and y() would
    // divide by zero, so one hour is used instead.
    if (hoechst - tiefst <= 0.0) hoechst = tiefst + 1.0;
    schritt = svg::zahlschritt(hoechst - tiefst);
    // The bounds are rounded outward to whole steps; for example, with a step of 0.5, a highest
    // whisker of 3.3 h gives max 3.5.
    min = std::floor(tiefst / schritt) * schritt;
    max = std::ceil(hoechst / schritt) * schritt;
  }

  // Linear map from hours to pixels: min lies at plotunten (400) and max at oben (100). With min 0
  // and max 4, one hour gives 400 − 0.25 × 300 = 325.
  double y(double stunden) const { return plotunten - (stunden - min) / (max - min) * plothoehe; }

  static constexpr double plotunten = oben + plothoehe;
};

// The XML header, the white background, the title and what the bars show.
std::string kopf(double breite, int32_t laeufe, int32_t meistelaeufe) {
  // 100 + 300 + 60 = 460 px.
  const double hoehe = oben + plothoehe + unten;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    zahl(breite) + "\" height=\"" + zahl(hoehe) + "\" viewBox=\"0 0 " + zahl(breite) + " " +
                    zahl(hoehe) + "\" font-family=\"DejaVu Sans, Liberation Sans, sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg +=
      "<text class=\"titel\" x=\"" + zahl(links) +
      "\" y=\"28\" font-size=\"18\" font-weight=\"bold\">Mittlere Wartezeit (See) und mittlere Liegezeit (Hafen)</text>\n";
  // With the default meistelaeufe of 0, or when it is not above laeufe, only the single count is
  // shown.
  const std::string anzahl = meistelaeufe > laeufe ? std::to_string(laeufe) + " bis " + std::to_string(meistelaeufe)
                                                   : std::to_string(laeufe);
  return svg + "<text x=\"" + zahl(links) + "\" y=\"50\" font-size=\"13\">Mittelwert über " + anzahl +
         " Läufe je Konfiguration; Fehlerbalken: 95-%-Konfidenzintervall</text>\n";
}

// The two bars of a group: colour and measure.
const std::array<std::pair<const char*, const char*>, 2>& legende() {
  // Built once on first use. The order must match the bar order in gruppe, which reads
  // legende()[b] for bar b's tooltip.
  static const std::array<std::pair<const char*, const char*>, 2> eintraege = {
      {{wartefarbe, messgroessevon(kennzahl::mwz).titel}, {liegefarbe, messgroessevon(kennzahl::mlz).titel}}};
  return eintraege;
}

std::string legendenzeile() {
  std::string svg;
  double lx = links;
  for (const auto& [farbe, text] : legende()) {
    svg += "<rect class=\"legende\" x=\"" + zahl(lx) + "\" y=\"66\" width=\"12\" height=\"12\" fill=\"" + farbe +
           "\"/>\n";
    svg += "<text x=\"" + zahl(lx + 18) + "\" y=\"77\" font-size=\"13\">" + text + "</text>\n";
    lx += 230;
  }
  return svg;
}

// Axis with grid and captions.
std::string achse(const stundenachse& a, double breite) {
  std::string svg;
  // The number of grid steps, rounded so that floating error in the division cannot lose the top
  // line; min 0, max 3.5 and step 0.5 give 7 steps and 8 lines.
  const auto teile = static_cast<int>(std::lround((a.max - a.min) / a.schritt));
  for (int j = 0; j <= teile; ++j) {
    const double v = a.min + j * a.schritt;
    svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(a.y(v)) + "\" x2=\"" + zahl(breite - rechts) + "\" y2=\"" +
           zahl(a.y(v)) + "\" stroke=\"#dddddd\"/>\n";
    svg += "<text class=\"achse\" x=\"" + zahl(links - 8) + "\" y=\"" + zahl(a.y(v) + 4) +
           "\" font-size=\"12\" text-anchor=\"end\">" + achsentext(v) + "</text>\n";
  }
  svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(oben) + "\" x2=\"" + zahl(links) + "\" y2=\"" +
         zahl(stundenachse::plotunten) + "\" stroke=\"black\"/>\n";
  // The black base line sits at zero hours, which lies above plotunten when the lowest whisker is
  // negative.
  svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(a.y(0)) + "\" x2=\"" + zahl(breite - rechts) + "\" y2=\"" +
         zahl(a.y(0)) + "\" stroke=\"black\"/>\n";
  return svg + "<text x=\"24\" y=\"" + zahl(oben + plothoehe / 2) +
         "\" font-size=\"13\" text-anchor=\"middle\" transform=\"rotate(-90 24 " + zahl(oben + plothoehe / 2) +
         ")\">Stunden</text>\n";
}

// Group g's bars with their whiskers, and its name below.
std::string gruppe(const stundenachse& a, const grafikgruppe& gr, std::size_t g) {
  std::string svg;
  const double gx = links + gruppenbreite * static_cast<double>(g);
  // Left edge of the first bar, which centres the pair in the group: gx + 16 with the layout
  // above.
  const double erster = gx + (gruppenbreite - 2 * balkenbreite - balkenabstand) / 2;
  const std::array<std::pair<const schaetzung*, const char*>, 2> balken = {
      {{&gr.wartezeit, wartefarbe}, {&gr.liegezeit, liegefarbe}}};
  for (std::size_t b = 0; b < balken.size(); ++b) {
    const schaetzung& s = *balken[b].first;
    const double x = erster + static_cast<double>(b) * (balkenbreite + balkenabstand);
    const double mitte = x + balkenbreite / 2;
    const double spitze = a.y(s.mittel / 60.0);
    const double fuss = a.y(0);
    // The bar runs between the zero line and the mean; min and fabs keep the height positive even
    // when the mean is below zero.
    svg += "<rect class=\"balken\" x=\"" + zahl(x) + "\" y=\"" + zahl(std::min(spitze, fuss)) + "\" width=\"" +
           zahl(balkenbreite) + "\" height=\"" + zahl(std::fabs(fuss - spitze)) + "\" fill=\"" + balken[b].second +
           "\"><title>" + svg::xmltext(gr.name) + ": " + legende()[b].second + " " + dauermitintervall(s) +
           "</title></rect>\n";
    const double hoch = a.y(s.oben / 60.0);
    const double tief = a.y(s.unten / 60.0);
    // The whisker is a vertical stroke from the lower to the upper bound, with 12 px caps at both
    // ends.
    svg += "<path class=\"fehlerbalken\" d=\"M" + zahl(mitte) + " " + zahl(tief) + " V" + zahl(hoch) + " M" +
           zahl(mitte - 6) + " " + zahl(hoch) + " H" + zahl(mitte + 6) + " M" + zahl(mitte - 6) + " " + zahl(tief) +
           " H" + zahl(mitte + 6) + "\" stroke=\"black\" stroke-width=\"1.5\" fill=\"none\"/>\n";
  }
  return svg + "<text class=\"name\" x=\"" + zahl(gx + gruppenbreite / 2) + "\" y=\"" +
         zahl(stundenachse::plotunten + 22) + "\" font-size=\"12\" text-anchor=\"middle\">" + svg::xmltext(gr.name) +
         "</text>\n";
}

} // namespace

std::string balkengrafik(const std::vector<grafikgruppe>& gruppen, int32_t laeufe, int32_t meistelaeufe) {
  const stundenachse a(gruppen);
  // Six groups need 80 + 20 + 660 = 760 px; four would need 540 px and get 640 px instead.
  const double breite = std::max(mindestbreite, links + rechts + gruppenbreite * static_cast<double>(gruppen.size()));
  std::string svg = kopf(breite, laeufe, meistelaeufe) + legendenzeile() + achse(a, breite);
  for (std::size_t g = 0; g < gruppen.size(); ++g) svg += gruppe(a, gruppen[g], g);
  return svg + "</svg>\n";
}

} // namespace vellmark
