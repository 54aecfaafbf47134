#include "balkengrafik.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "messgroessen.h"
#include "zeittexte.h"
#include "svgbausteine.h"
#include "vergleichstabelle.h"

namespace vellmark {

namespace {

constexpr double links = 80;       // room for the axis and its caption
constexpr double rechts = 20;
constexpr double oben = 100;       // title, subtitle and legend
constexpr double plothoehe = 300;
constexpr double unten = 60;       // configuration names
constexpr double gruppenbreite = 110;
constexpr double balkenbreite = 36;
constexpr double balkenabstand = 6;
constexpr double mindestbreite = 640; // the title must fit

const char* const wartefarbe = "#4e79a7";
const char* const liegefarbe = "#f28e2b";

std::string zahl(double v) {
  std::array<char, 64> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.2f", v);
  return puffer.data();
}

// Axis labels: no more decimals than the step needs, with a decimal comma.
std::string achsentext(double stunden) {
  std::string text = zahl(stunden);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text == "-0" ? "0" : text;
}

} // namespace

std::vector<grafikgruppe> grafikgruppen(const vergleichsergebnis& e) {
  std::vector<grafikgruppe> gruppen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    gruppen.push_back(
        {e.name(k), mittelschaetzen(messreihe(e, k, kennzahl::mwz)), mittelschaetzen(messreihe(e, k, kennzahl::mlz))});
  }
  return gruppen;
}

std::string balkengrafik(const std::vector<grafikgruppe>& gruppen, int32_t laeufe, int32_t meistelaeufe) {
  // Axis range in hours, from zero (or the lowest whisker) to the highest whisker.
  double tiefst = 0.0;
  double hoechst = 0.0;
  for (const grafikgruppe& g : gruppen) {
    for (const schaetzung& s : {g.wartezeit, g.liegezeit}) {
      tiefst = std::min(tiefst, s.unten / 60.0);
      hoechst = std::max(hoechst, s.oben / 60.0);
    }
  }
  if (hoechst - tiefst <= 0.0) hoechst = tiefst + 1.0;
  const double schritt = svg::zahlschritt(hoechst - tiefst);
  const double achsemin = std::floor(tiefst / schritt) * schritt;
  const double achsemax = std::ceil(hoechst / schritt) * schritt;
  const double plotunten = oben + plothoehe;
  auto y = [&](double stunden) { return plotunten - (stunden - achsemin) / (achsemax - achsemin) * plothoehe; };

  const double breite = std::max(mindestbreite, links + rechts + gruppenbreite * static_cast<double>(gruppen.size()));
  const double hoehe = oben + plothoehe + unten;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + zahl(breite) + "\" height=\"" +
                    zahl(hoehe) + "\" viewBox=\"0 0 " + zahl(breite) + " " + zahl(hoehe) +
                    "\" font-family=\"DejaVu Sans, Liberation Sans, sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text class=\"titel\" x=\"" + zahl(links) +
         "\" y=\"28\" font-size=\"18\" font-weight=\"bold\">Mittlere Wartezeit (See) und mittlere Liegezeit (Hafen)</text>\n";
  const std::string anzahl = meistelaeufe > laeufe ? std::to_string(laeufe) + " bis " + std::to_string(meistelaeufe)
                                                   : std::to_string(laeufe);
  svg += "<text x=\"" + zahl(links) + "\" y=\"50\" font-size=\"13\">Mittelwert über " + anzahl +
         " Läufe je Konfiguration; Fehlerbalken: 95-%-Konfidenzintervall</text>\n";

  // Legend.
  const std::array<std::pair<const char*, const char*>, 2> legende = {
      {{wartefarbe, messgroessevon(kennzahl::mwz).titel}, {liegefarbe, messgroessevon(kennzahl::mlz).titel}}};
  double lx = links;
  for (const auto& [farbe, text] : legende) {
    svg += "<rect class=\"legende\" x=\"" + zahl(lx) + "\" y=\"66\" width=\"12\" height=\"12\" fill=\"" + farbe + "\"/>\n";
    svg += "<text x=\"" + zahl(lx + 18) + "\" y=\"77\" font-size=\"13\">" + text + "</text>\n";
    lx += 230;
  }

  // Axis with grid and captions.
  const auto teile = static_cast<int>(std::lround((achsemax - achsemin) / schritt));
  for (int j = 0; j <= teile; ++j) {
    const double v = achsemin + j * schritt;
    svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(y(v)) + "\" x2=\"" + zahl(breite - rechts) + "\" y2=\"" +
           zahl(y(v)) + "\" stroke=\"#dddddd\"/>\n";
    svg += "<text class=\"achse\" x=\"" + zahl(links - 8) + "\" y=\"" + zahl(y(v) + 4) +
           "\" font-size=\"12\" text-anchor=\"end\">" + achsentext(v) + "</text>\n";
  }
  svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(oben) + "\" x2=\"" + zahl(links) + "\" y2=\"" +
         zahl(plotunten) + "\" stroke=\"black\"/>\n";
  svg += "<line x1=\"" + zahl(links) + "\" y1=\"" + zahl(y(0)) + "\" x2=\"" + zahl(breite - rechts) + "\" y2=\"" +
         zahl(y(0)) + "\" stroke=\"black\"/>\n";
  svg += "<text x=\"24\" y=\"" + zahl(oben + plothoehe / 2) + "\" font-size=\"13\" text-anchor=\"middle\" transform=\"rotate(-90 24 " +
         zahl(oben + plothoehe / 2) + ")\">Stunden</text>\n";

  // Bars, whiskers and names.
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    const double gx = links + gruppenbreite * static_cast<double>(g);
    const double erster = gx + (gruppenbreite - 2 * balkenbreite - balkenabstand) / 2;
    const std::array<std::pair<const schaetzung*, const char*>, 2> balken = {
        {{&gruppen[g].wartezeit, wartefarbe}, {&gruppen[g].liegezeit, liegefarbe}}};
    for (std::size_t b = 0; b < balken.size(); ++b) {
      const schaetzung& s = *balken[b].first;
      const double x = erster + static_cast<double>(b) * (balkenbreite + balkenabstand);
      const double mitte = x + balkenbreite / 2;
      const double spitze = y(s.mittel / 60.0);
      const double fuss = y(0);
      svg += "<rect class=\"balken\" x=\"" + zahl(x) + "\" y=\"" + zahl(std::min(spitze, fuss)) + "\" width=\"" +
             zahl(balkenbreite) + "\" height=\"" + zahl(std::fabs(fuss - spitze)) + "\" fill=\"" + balken[b].second +
             "\"><title>" + svg::xmltext(gruppen[g].name) + ": " + legende[b].second + " " + dauermitintervall(s) +
             "</title></rect>\n";
      const double hoch = y(s.oben / 60.0);
      const double tief = y(s.unten / 60.0);
      svg += "<path class=\"fehlerbalken\" d=\"M" + zahl(mitte) + " " + zahl(tief) + " V" + zahl(hoch) + " M" +
             zahl(mitte - 6) + " " + zahl(hoch) + " H" + zahl(mitte + 6) + " M" + zahl(mitte - 6) + " " + zahl(tief) +
             " H" + zahl(mitte + 6) + "\" stroke=\"black\" stroke-width=\"1.5\" fill=\"none\"/>\n";
    }
    svg += "<text class=\"name\" x=\"" + zahl(gx + gruppenbreite / 2) + "\" y=\"" + zahl(plotunten + 22) +
           "\" font-size=\"12\" text-anchor=\"middle\">" + svg::xmltext(gruppen[g].name) + "</text>\n";
  }
  return svg + "</svg>\n";
}

} // namespace vellmark
