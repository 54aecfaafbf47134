/*
 * Assembles the report's chart sections as HTML from a comparison result and the report state,
 * which names the best and the worst point. Each public function returns one section with its
 * figure and German caption, and the SVG comes from chart builders declared elsewhere. Ranking,
 * line charts, differences and spread all use the mean waiting time at sea (kennzahl::mwz),
 * whatever the goal was. Line charts hold the other design factors at the best point's levels by
 * filtering the points. The distribution and quantile parts read the single tankers' times and
 * per-run quantiles kept in each run's measurements. Point names go through svg::xmltext before
 * they enter the captions.
 */
#include "grafikabschnitte.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "messgroessen.h"
#include "zeittexte.h"
#include "berichtsgrafiken.h"
#include "quantilwerte.h"
#include "svgbausteine.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"
#include "verteilungsgrafiken.h"

namespace vellmark {

namespace {

// One line per configuration over the points that `dabei` keeps, x from
// `wert`, in plan order; `name` names a line where it is more than the
// configuration.
template <class Dabei, class Wert, class Name>
std::vector<linienreihe> linienreihen(const vergleichsergebnis& e, Dabei dabei, Wert wert, Name name) {
  // Lines are found by name with a linear search, so they keep the order of their first point, and
  // each line's points follow plan order. Every point adds its x value, its mean-waiting-time
  // estimate and its growth flag.
  std::vector<linienreihe> reihen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    if (!dabei(e.punkte[k])) continue;
    const std::string kname = name(e.punkte[k]);
    auto reihe = std::find_if(reihen.begin(), reihen.end(), [&](const linienreihe& r) { return r.name == kname; });
    // insert returns an iterator to the new empty line, which the push below fills.
    if (reihe == reihen.end()) reihe = reihen.insert(reihen.end(), {kname, {}});
    reihe->punkte.push_back({wert(e.punkte[k]), mittelschaetzen(messreihe(e, k, kennzahl::mwz)), e.waechst[k]});
  }
  return reihen;
}

template <class Dabei, class Wert>
std::vector<linienreihe> linienreihen(const vergleichsergebnis& e, Dabei dabei, Wert wert) {
  // Without a naming function, each configuration forms one line.
  return linienreihen(e, dabei, wert, [](const versuchspunkt& p) { return konfigurationsname(p.konf); });
}

// For a caption: what a marked growing point means, when there is one.
std::string wachstumshinweis(const vergleichsergebnis& e) {
  // Without any growing point the hint is empty and the caption gains nothing.
  if (std::find(e.waechst.begin(), e.waechst.end(), true) == e.waechst.end()) return {};
  return " Mit „wächst“ markierte Punkte haben keinen eingeschwungenen Zustand: ihre Warteschlange wächst bis zum "
         "Ende der Läufe, ihr Mittel hängt von der Laufdauer ab und hat deshalb kein Intervall.";
}

// A section with a chart of the mean waiting time over `je`; `bei` says
// where the other design factor was held.
std::string linienabschnitt(const vergleichsergebnis& e, const std::string& id, const std::string& ueberschrift,
                            const std::string& grafik, const std::string& je, const std::string& bei) {
  // bei is placed right before the period, so callers pass either "" or a text starting with a
  // space.
  return "<section id=\"" + id + "\">\n<h2>" + ueberschrift + "</h2>\n<figure>\n" + grafik +
         "<figcaption>Mittlere Wartezeit auf See je " + je +
         ", ein Zeichen je Konfiguration, der senkrechte Strich ist das 95-%-Intervall; nebeneinander gerückt, damit "
         "sich die Striche nicht verdecken. Linien verbinden nur benachbarte simulierte Stufen; wo Stufen fehlen oder "
         "weit auseinander liegen, stehen die Punkte allein" +
         bei + "." + wachstumshinweis(e) + "</figcaption>\n</figure>\n</section>\n";
}

// The points by their mean waiting time, the shortest first; the charts
// show the mean waiting time, whatever the goal was.
std::vector<std::size_t> nachwartezeit(const vergleichsergebnis& e) {
  const std::size_t n = e.punkte.size();
  std::vector<std::size_t> reihenfolge(n);
  // Indices 0..n-1 are sorted by means computed once beforehand; stable_sort keeps plan order
  // among equal means.
  std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
  std::vector<double> mittel(n);
  for (std::size_t k = 0; k < n; ++k) mittel[k] = mittelwert(messreihe(e, k, kennzahl::mwz));
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                   [&](std::size_t a, std::size_t b) { return mittel[a] < mittel[b]; });
  return reihenfolge;
}

// The single waiting times of point k's runs that kept them, per type, pooled.
std::vector<verteilungsreihe> wartezeitverteilung(const vergleichsergebnis& e, std::size_t k) {
  std::vector<verteilungsreihe> reihen;
  // Three tanker types, index t 0..2, labelled Typ 1..3.
  for (std::size_t t = 0; t < 3; ++t) {
    verteilungsreihe r{"Typ " + std::to_string(t + 1), {}};
    for (const laufergebnis& l : e.ergebnisse[k]) {
      const std::vector<int32_t>& w = l.mess.einzelwartezeiten[t];
      // Each run's times are appended and merged into the sorted part, so the pooled list stays
      // ascending as long as every run's list is ascending; verteilungsbilder then reads its
      // largest value from back().
      const auto mitte = static_cast<std::ptrdiff_t>(r.werte.size());
      r.werte.insert(r.werte.end(), w.begin(), w.end());
      std::inplace_merge(r.werte.begin(), r.werte.begin() + mitte, r.werte.end());
    }
    reihen.push_back(std::move(r));
  }
  return reihen;
}

// The runs of point k that kept their single waiting times.
int32_t laeufemiteinzelwerten(const vergleichsergebnis& e, std::size_t k) {
  // A run counts when at least one of its per-type lists is non-empty.
  return static_cast<int32_t>(std::count_if(e.ergebnisse[k].begin(), e.ergebnisse[k].end(), [](const laufergebnis& l) {
    return std::any_of(l.mess.einzelwartezeiten.begin(), l.mess.einzelwartezeiten.end(),
                       [](const std::vector<int32_t>& w) { return !w.empty(); });
  }));
}

// Quantile i of single tankers' times, averaged over the runs of point k
// that have it; "–" where none has.
std::string quantilmittel(const vergleichsergebnis& e, std::size_t k, std::size_t i) {
  double summe = 0.0;
  int32_t anzahl = 0;
  for (const laufergebnis& l : e.ergebnisse[k]) {
    // A run without this quantile is skipped rather than counted as zero; e.g. runs with 40 and 50
    // and one without give 45.
    if (!l.mess.quantile[i]) continue;
    summe += *l.mess.quantile[i];
    ++anzahl;
  }
  return anzahl == 0 ? std::string("–") : mitteldauertext(summe / anzahl);
}

// The distribution charts of the best and the worst point, or why there
// are none.
std::string verteilungsbilder(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  std::string s;
  // Both charts on one time axis, so the two points compare at a glance.
  const std::vector<verteilungsreihe> verteilungen[2] = {wartezeitverteilung(e, b.bester),
                                                         wartezeitverteilung(e, b.schlechtester)};
  int32_t laengste = 0;
  for (const auto& reihen : verteilungen) {
    for (const verteilungsreihe& r : reihen) laengste = std::max(laengste, r.werte.empty() ? 0 : r.werte.back());
  }
  // Only the best point's runs are checked; without recorded times there is a note and no chart at
  // all, since the loop below also tests aufgezeichnet.
  const bool aufgezeichnet = laeufemiteinzelwerten(e, b.bester) > 0;
  if (!aufgezeichnet)
    s +=
        "<p id=\"nichtaufgezeichnet\">Die Wartezeiten einzelner Tanker wurden in diesem Versuch nicht aufgezeichnet.</p>\n";
  // One chart when the best point is also the worst, else two; verteilungen[welcher] matches k.
  for (std::size_t welcher = 0; aufgezeichnet && welcher < (b.schlechtester == b.bester ? 1u : 2u); ++welcher) {
    const std::size_t k = welcher == 0 ? b.bester : b.schlechtester;
    const char* art = welcher == 0 ? "bester Punkt" : "schlechtester Punkt";
    // The caption's "Läufe 1 bis N" uses the number of runs that kept single times.
    const int32_t laeufe = laeufemiteinzelwerten(e, k);
    s +=
        "<figure>\n" +
        verteilungsgrafik("Wartezeit einzelner Tanker: " + e.name(k) + " (" + art + ")", verteilungen[welcher],
                          laengste) +
        "<figcaption>Empirische Verteilungsfunktion der Wartezeit auf See je Tankertyp in " + svg::xmltext(e.name(k)) +
        ", alle gezählten Tanker der Läufe 1 bis " + std::to_string(laeufe) +
        " zusammengenommen (Tanker, die am Laufende "
        "noch warten, mit ihrer Wartezeit bis dahin): die Linie gibt an, welcher Anteil der Tanker höchstens so lange "
        "wartete. Wo eine Linie die gestrichelte 90-%-Linie schneidet, liest man ab, wie lange 9 von 10 Tankern dieses "
        "Typs höchstens warten. Die Legende nennt dieses 90-%-Quantil aller Tanker der Läufe zusammen; die "
        "Quantiltabelle zeigt dagegen das Mittel der 90-%-Quantile der einzelnen Läufe, eine andere "
        "Zahl: zusammengenommen zählen Läufe mit vielen langen Wartezeiten stärker.</figcaption>\n</figure>\n";
  }
  return s;
}

// Point k's four rows of the quantile table: all types, then each type.
std::string quantilzeilen(const berichtslage& b, std::size_t k) {
  std::string s;
  // Group 0 is all types, groups 1..3 the single types.
  for (std::size_t gruppe = 0; gruppe < 4; ++gruppe) {
    s += "<tr class=\"quantile\">";
    if (gruppe == 0) {
      // The point's name heads only the first row and spans all four.
      s += "<th scope=\"rowgroup\" rowspan=\"4\">" + svg::xmltext(b.e.name(k)) +
           (k == b.bester          ? " (bester)"
            : k == b.schlechtester ? " (schlechtester)"
                                   : "") +
           "</th>";
    }
    s += std::string("<td>") + (gruppe == 0 ? "alle Typen" : "Typ " + std::to_string(gruppe)) + "</td>";
    for (std::size_t groesse = 0; groesse < 2; ++groesse) {
      for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
        // Quantile index: 12 per measure (4 groups × 3 levels), then 3 per group; e.g. lying time
        // (groesse 1), type 2 (gruppe 2), first level gives 12+6+0=18. This layout matches three
        // levels per group, as the header's colspan of 3 also expects.
        const std::size_t i = groesse * 12 + gruppe * 3 + stufe;
        s += "<td class=\"zahl " + quantilnamen()[i] + "\">" + quantilmittel(b.e, k, i) + "</td>";
      }
    }
    s += "</tr>\n";
  }
  return s;
}

// The quantiles of every point, or with many points of the best and the
// worst, with what they mean.
std::string quantiltabelle(const berichtslage& b) {
  const std::size_t n = b.e.punkte.size();
  std::vector<std::size_t> punkte;
  // Up to four points all get rows; beyond that only the best and the worst, or one group when
  // they coincide.
  if (n <= 4) {
    for (std::size_t k = 0; k < n; ++k) punkte.push_back(k);
  } else {
    punkte = {b.bester};
    if (b.schlechtester != b.bester) punkte.push_back(b.schlechtester);
  }
  std::string s = "<table id=\"quantiltabelle\">\n<thead><tr><th rowspan=\"2\">Punkt</th><th rowspan=\"2\">Tanker</th>"
                  "<th colspan=\"3\">Wartezeit (See), Mittel der Quantile je Lauf</th><th colspan=\"3\">Liegezeit "
                  "(Hafen), Mittel der Quantile je Lauf</th></tr>\n<tr>";
  // The second header row repeats the levels, once under waiting time and once under lying time.
  for (int32_t g = 0; g < 2; ++g) {
    for (int32_t p : quantilstufen) s += "<th>" + std::to_string(p) + " %</th>";
  }
  s += "</tr></thead>\n<tbody>\n";
  for (std::size_t k : punkte) s += quantilzeilen(b, k);
  s +=
      "</tbody>\n</table>\n<p>Quantile der Wartezeit und der Liegezeit einzelner Tanker: 90 % heißt, 9 von 10 Tankern "
      "warteten (lagen) höchstens so lange. Jeder Lauf liefert seine Quantile über alle gezählten Tanker; die Tabelle "
      "zeigt ihr Mittel über die Läufe des Punkts (die Legende der Verteilung oben nennt dagegen das Quantil aller "
      "Tanker der Läufe zusammen)" +
      std::string(
          n <= 4
              ? ""
              : ", für den besten und den schlechtesten Punkt (alle Punkte stehen in der CSV-Datei, siehe Verfahren)") +
      ".</p>\n";
  return s;
}

// The charts over shift begin and traffic hold the harbour at the best
// point's.
bool gleicherhafen(const versuchspunkt& p, const versuchspunkt& b) {
  // The harbour is the same when both the number of stations and the number of tugs match.
  return p.stationen == b.stationen && p.schlepper == b.schlepper;
}

// The harbour's resources as design factors: the mean waiting time over the
// number of stations (a line per configuration, number of tugs and traffic
// level) and over the number of tugs (a line per configuration, number of
// stations and traffic level), at the best point's shift begin. A growing
// point is marked: there the harbour does not keep up.
std::string hafenabschnitte(const vergleichsergebnis& e, const versuchspunkt& b) {
  // Both harbour charts keep only the best point's shift begin; traffic levels and the other
  // resource count stay in and become separate lines through their names.
  const auto beischicht = [&b](const versuchspunkt& p) { return p.schichtbeginn == b.schichtbeginn; };
  const std::string bei =
      e.mehrereschichtbeginne() ? " (beim Schichtbeginn des besten Punkts, " + uhrzeittext(b.schichtbeginn) + ")" : "";
  std::string s;
  if (e.mehrerestationen()) {
    // Names are built by punktname from the factors that vary, and the charted factor itself is
    // left out.
    const namensteile teile{false, e.mehrereverkehrsstufen(), false, e.mehrereschlepper()};
    s += linienabschnitt(e, "stationen", "Mittlere Wartezeit über der Zahl der Beladestationen",
                         stationengrafik(linienreihen(
                             e, beischicht, [](const versuchspunkt& p) { return p.stationen; },
                             [teile](const versuchspunkt& p) { return punktname(p, teile); })),
                         "Zahl der Beladestationen", bei);
  }
  if (e.mehrereschlepper()) {
    const namensteile teile{false, e.mehrereverkehrsstufen(), e.mehrerestationen(), false};
    s += linienabschnitt(e, "schlepper", "Mittlere Wartezeit über der Zahl der Schlepper",
                         schleppergrafik(linienreihen(
                             e, beischicht, [](const versuchspunkt& p) { return p.schlepper; },
                             [teile](const versuchspunkt& p) { return punktname(p, teile); })),
                         "Zahl der Schlepper", bei);
  }
  return s;
}

} // namespace

std::string linienabschnitte(const berichtslage& lage) {
  const vergleichsergebnis& e = lage.e;
  // b supplies the levels the charts hold fixed.
  const versuchspunkt& b = e.punkte[lage.bester];
  std::string s;
  s += hafenabschnitte(e, b);
  // The shift-begin chart holds traffic and harbour at the best point's levels; the traffic chart
  // below holds shift begin and harbour.
  if (e.mehrereschichtbeginne()) {
    s += linienabschnitt(e, "schichtbeginn", "Mittlere Wartezeit über dem Schichtbeginn",
                         linienbandgrafik(linienreihen(
                             e, [&b](const versuchspunkt& p) { return p.verkehr == b.verkehr && gleicherhafen(p, b); },
                             [](const versuchspunkt& p) { return p.schichtbeginn; })),
                         "Schichtbeginn",
                         e.mehrereverkehrsstufen()
                             ? " (beim Verkehr des besten Punkts, " + std::to_string(b.verkehr) + " %)"
                             : "");
  }
  if (e.mehrereverkehrsstufen()) {
    s += linienabschnitt(
        e, "verkehr", "Mittlere Wartezeit über dem Verkehr",
        verkehrsgrafik(linienreihen(
            e, [&b](const versuchspunkt& p) { return p.schichtbeginn == b.schichtbeginn && gleicherhafen(p, b); },
            [](const versuchspunkt& p) { return p.verkehr; })),
        "Verkehr (in % der üblichen Ankunftsrate, 100 % ist ein Tanker alle 576 Minuten im Mittel)",
        e.mehrereschichtbeginne() ? " (beim Schichtbeginn des besten Punkts, " + uhrzeittext(b.schichtbeginn) + ")"
                                  : "");
  }
  return s;
}

std::string differenzabschnitt(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  std::vector<differenzzeile> differenzen;
  for (std::size_t k : nachwartezeit(e)) {
    differenzzeile z;
    z.name = e.name(k);
    z.bester = k == b.bester;
    // The best point's own row keeps its default difference; every other row gets the paired
    // difference of the mean waiting time against it.
    if (!z.bester) z.differenz = gepaartedifferenz(e, k, b.bester, kennzahl::mwz);
    differenzen.push_back(z);
  }
  // The best point is the goal's; the differences are of the mean waiting time.
  return "<section id=\"differenzen\">\n<h2>Gepaarte Differenzen der mittleren Wartezeit zum besten Punkt nach " +
         svg::xmltext(zieltext(e)) + "</h2>\n<figure>\n" +
         differenzgrafik(differenzen, e.auswahl ? e.auswahl->abstand : 0.0) +
         "<figcaption>Mittlere Wartezeit jedes Punkts minus die von " + svg::xmltext(e.name(b.bester)) +
         ", Lauf für Lauf mit gleichem Startwert, mit 95-%-Intervall. Liegt ein Intervall ganz rechts von null, ist der "
         "Punkt sicher schlechter; die Differenzen entscheiden, nicht die sich überlappenden einzelnen Intervalle.</figcaption>\n"
         "</figure>\n</section>\n";
}

std::string streuungsabschnitt(const berichtslage& b) {
  std::vector<kastenzeile> kaesten;
  // Boxes follow the ranking by mean waiting time, and the best point's box is flagged.
  for (std::size_t k : nachwartezeit(b.e))
    kaesten.push_back({b.e.name(k), messreihe(b.e, k, kennzahl::mwz), k == b.bester});
  return "<section id=\"streuung\">\n<h2>Streuung der mittleren Wartezeit über die Läufe</h2>\n<figure>\n" +
         kastengrafik(kaesten) +
         "<figcaption>Die mittlere Wartezeit auf See jedes einzelnen Laufs, je Punkt: der Kasten reicht vom unteren zum oberen "
         "Quartil, der Strich darin ist der Median, die Raute das Mittel der Tabelle; die Antennen reichen bis zum "
         "weitesten Lauf innerhalb von 1,5 Kastenlängen, Läufe darüber hinaus sind Kreise. Punkte mit mehr Läufen zeigen "
         "mehr Kreise, ohne stärker zu streuen.</figcaption>\n</figure>\n</section>\n";
}

std::string verteilungsabschnitt(const berichtslage& b) {
  std::string s =
      "<section id=\"verteilung\">\n<h2>Wartezeiten einzelner Tanker</h2>\n<p>Das Mittel verbirgt, wie lange einzelne "
      "Tanker warten: eine Strategie mit kleinem Mittel kann einen Tankertyp sehr lange warten lassen.</p>\n";
  s += verteilungsbilder(b);
  // The quantile table appears only when the result has quantiles.
  if (b.e.quantile) s += quantiltabelle(b);
  return s + "</section>\n";
}

std::string einschwingabschnitt(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  welchdaten w;
  w.tagesmittel = e.welchreihe;
  // Window is the series length divided by 50, held between 1 and 10; e.g. 300 days give 6, a
  // 13-day moving average (2·6+1), and 30 days give 1, a 3-day average.
  w.fenster = std::clamp(static_cast<int32_t>(e.welchreihe.size() / 50), 1, 10);
  // One series for all points; the marker shows the best point's own warm-up.
  w.einschwingtage = e.einschwingtage[b.bester];
  // The series averages welchlaeufe runs of every point, so the run count is that times the number
  // of points.
  w.laeufe = e.welchlaeufe * static_cast<int32_t>(e.punkte.size());
  std::string s =
      "<section id=\"einschwingen\">\n<h2>Einschwingen (Welch-Diagramm)</h2>\n<figure>\n" + welchgrafik(w) +
      "<figcaption>Zeitgewichtete mittlere Länge der Warteschlange auf See je Tag (nicht die Stichproben der "
      "Tabelle), gemittelt über " +
      (e.einschwingpilottage > 0 ? "die " + std::to_string(e.welchlaeufe) + " Läufe des Vorlaufs jedes Punkts (" +
                                       std::to_string(e.einschwingpilottage) + " Tage)"
                                 : "die ersten " + std::to_string(e.welchlaeufe) + " Läufe jedes Punkts") +
      ", mit gleitendem Mittel über " + std::to_string(2 * w.fenster + 1) + " Tage. ";
  // The marker sentence appears only when the best point had warm-up days cut off.
  s += e.einschwingtage[b.bester] > 0
           ? "Die Markierung zeigt das Ende der Einschwingzeit des besten Punkts (" +
                 std::to_string(e.einschwingtage[b.bester]) + " Tage); davor wird nicht gezählt. "
           : std::string("Für den besten Punkt wurde keine Einschwingzeit abgeschnitten. ");
  s += svg::xmltext(zaehlbeginnsatz(e));
  // The bound sentence is added, with a leading space, only when it is not empty.
  if (const std::string grenze = einschwinggrenzesatz(e); !grenze.empty()) s += " " + svg::xmltext(grenze);
  return s + "</figcaption>\n</figure>\n</section>\n";
}

std::string verlaufsabschnitt(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  std::string s = "<section id=\"verlauf\">\n<h2>Warteschlange je Tankertyp in einem Lauf</h2>\n";
  // Always two figures, best then worst, each with its own first run.
  for (const auto& [k, art] :
       {std::pair{b.bester, "bester Punkt"}, std::pair{b.schlechtester, "schlechtester Punkt"}}) {
    // The runs keep no days; the chart's one run is made again.
    const tagesreihen lauf = e.ersterlauf ? e.ersterlauf(k) : tagesreihen{};
    std::vector<tagesreihe> reihen;
    for (int32_t t = 1; t <= 3; ++t)
      reihen.push_back({"Typ " + std::to_string(t), lauf.schlange[static_cast<std::size_t>(t)]});
    s += "<figure>\n" +
         reihengrafik("Warteschlange je Typ: " + e.name(k) + " (" + art + "), Lauf 1", "Warteschlange (See) [Tanker]",
                      reihen) +
         "<figcaption>Zeitgewichtete mittlere Zahl wartender Tanker je Typ und Tag im ersten Lauf (Startwert " +
         std::to_string(e.laufstartwert(1)) + ") von " + svg::xmltext(e.name(k)) + ".</figcaption>\n</figure>\n";
  }
  return s + "</section>\n";
}

std::string auslastungsabschnitt(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  // With many points only those at the best point's shift begin.
  std::vector<auslastung> auslastungen;
  // All points are shown with at most 12 of them or a single configuration; otherwise only those
  // at the best point's shift begin.
  const bool alle = e.punkte.size() <= 12 || e.konfigurationszahl == 1;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    if (!alle && e.punkte[k].schichtbeginn != e.punkte[b.bester].schichtbeginn) continue;
    auslastung a;
    a.name = e.name(k);
    for (const ressource r : versuchsressourcen(e)) {
      // A resource the point's harbour lacks gets NaN rather than 0, so it is not shown as idle.
      const double anteil = hatressource(e, k, r) ? mittelschaetzen(anteilreihe(e, k, r)).mittel
                                                  : std::numeric_limits<double>::quiet_NaN();
      a.anteile.emplace_back(ressourcenname(r), anteil);
    }
    auslastungen.push_back(a);
  }
  return "<section id=\"auslastung\">\n<h2>Auslastung von Schlepper und Beladestationen</h2>\n<figure>\n" +
         auslastungsgrafik(auslastungen) +
         "<figcaption>Anteil der gezählten Zeit, in dem der Schlepper einen Tanker schleppt "
         "und jede Beladestation belegt ist, Mittel über die Läufe" +
         (alle ? std::string(".")
               : " der Punkte mit dem Schichtbeginn des besten (" + uhrzeittext(e.punkte[b.bester].schichtbeginn) +
                     "); alle Punkte stehen in der Tabelle.") +
         "</figcaption>\n</figure>\n</section>\n";
}

} // namespace vellmark
