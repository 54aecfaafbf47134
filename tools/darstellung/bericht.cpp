/*
 * Assembles the German HTML report as one string. berichttext computes the best point, the worst
 * point and the verdict once each. It packs the two points into a berichtslage and passes that to
 * every section builder in a fixed order. The sections defined here are the question with its
 * settings, the result, the comparison table, the runs per point and the procedure; the chart
 * sections come from grafikabschnitte. Text taken from the data goes through svg::xmltext before
 * it enters the markup. besterpunkt, schlechtesterpunkt and zielmitteltext are also used outside
 * this file.
 */
#include "bericht.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "messgroessen.h"
#include "zeittexte.h"
#include "auswahl.h"
#include "grafikabschnitte.h"
#include "kennzahlen.h"
#include "svgbausteine.h"
#include "urteil.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"

namespace vellmark {

namespace {

// Bounds-checked: a point beyond the end of e.waechst counts as not growing.
bool waechst(const vergleichsergebnis& e, std::size_t k) { return k < e.waechst.size() && e.waechst[k]; }

// The mean of the goal measure over the point's runs.
double zielmittel(const vergleichsergebnis& e, std::size_t k) { return mittelwert(e.ziel.werte(e.ergebnisse[k])); }

// A table cell's estimate with its interval on a line of its own, so the
// wide table fits a window; the text reads as one line without styles.
std::string zweizeilig(const intervalltext& t) {
  // The CSS rule for span.intervall makes it a block, which puts the interval on its own line;
  // without styles the space keeps both parts readable as one line.
  return t.mittel + " <span class=\"intervall\">" + t.intervall + "</span>";
}

std::string zeitpunkttext(const zeitpunkt& z) {
  // uhrzeittext takes minutes since midnight, so 06:30 is passed as 390.
  return "Tag " + std::to_string(z.tag) + ", " + uhrzeittext(z.stunde * 60 + z.minute);
}

// The point with the most replications has this many.
int32_t meistelaeufe(const vergleichsergebnis& e) {
  // Gives 0 when there are no points.
  int32_t meiste = 0;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) meiste = std::max(meiste, e.laufzahl(k));
  return meiste;
}

// Notable rules: tr.bester marks the best point's row, span.intervall gives the two-line cells,
// and the print rules keep headings with their content and tables and figures unbroken.
const char* const stil = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; max-width: 72em; margin: 1em auto; padding: 0 1em; color: #111; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; border-bottom: 1px solid #999; }
table { border-collapse: collapse; margin: 0.5em 0; font-size: 0.9em; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.4em; } td.zahl { text-align: right; white-space: nowrap; }
#vergleichstabelle { font-size: 0.85em; } #vergleichstabelle th { font-weight: normal; font-size: 0.95em; }
td.ausgeschieden { white-space: normal; } span.intervall { display: block; color: #444; font-size: 0.9em; }
th { background: #eee; } tr.bester td { font-weight: bold; background: #e8f4ea; }
p.kernsatz { font-size: 1.15em; padding: 0.6em; border-left: 4px solid #009e73; background: #f3faf6; }
figure { margin: 1em 0; } figcaption { font-size: 0.9em; color: #333; max-width: 60em; }
svg { max-width: 100%; height: auto; }
@media print { h2 { break-after: avoid; } figure, table { break-inside: avoid; } }
)";

std::string seitenanfang() {
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Vellmark – Versuchsbericht</title>\n<style>" +
         std::string(stil) + "</style>\n</head>\n<body>\n<h1>Vellmark – Versuchsbericht</h1>\n";
}

// The question follows what the experiment varied.
std::string fragesatz(const vergleichsergebnis& e) {
  // Stations and tugs are checked before shift begins. With both varied and several traffic
  // levels, the question reads "Was bringt eine weitere Beladestation, was ein weiterer Schlepper
  // – beim heutigen und bei mehr Verkehr?"
  if (e.mehrerestationen() || e.mehrereschlepper()) {
    return std::string("Was bringt ") +
           (e.mehrerestationen() && e.mehrereschlepper() ? "eine weitere Beladestation, was ein weiterer Schlepper"
            : e.mehrerestationen()                       ? "eine weitere Beladestation"
                                                         : "ein weiterer Schlepper") +
           (e.mehrereverkehrsstufen() ? " – beim heutigen und bei mehr Verkehr?" : "?");
  }
  if (e.mehrereschichtbeginne() && e.konfigurationszahl > 1) {
    return "Bei welchem Schichtbeginn und welcher Strategie warten die Tanker am kürzesten auf See?";
  }
  if (e.mehrereschichtbeginne()) return "Bei welchem Schichtbeginn warten die Tanker am kürzesten auf See?";
  if (e.konfigurationszahl > 1) return "Bei welcher Strategie und Arbeitsmoral warten die Tanker am kürzesten auf See?";
  return "Wie lange warten die Tanker im Mittel auf See?";
}

// A factor's levels, each once, in the order of the plan.
template <class Stufe>
std::string stufenliste(const vergleichsergebnis& e, Stufe stufe) {
  // Levels are deduplicated by their text, in first-seen order, with a linear search per point, so
  // two levels that print alike appear once.
  std::vector<std::string> stufen;
  for (const versuchspunkt& p : e.punkte) {
    std::string wert = stufe(p);
    if (std::find(stufen.begin(), stufen.end(), wert) == stufen.end()) stufen.push_back(std::move(wert));
  }
  std::string text;
  for (const std::string& t : stufen) text += (text.empty() ? "" : ", ") + t;
  return text;
}

// What decided the count of runs per point.
std::string laeuferegel(const vergleichsergebnis& e) {
  // A fixed run count overrides the other rules. Otherwise the precision clause and the selection
  // clause are joined by "und" when both are set, and the upper bound hoechstens is always
  // appended.
  if (e.laeufe) return std::to_string(*e.laeufe) + " (fest)";
  std::string regel;
  if (e.genauigkeit) {
    regel = "bis die größere halbe Breite des 95-%-Intervalls von " + zieltext(e) + " höchstens " +
            zahltext(*e.genauigkeit) + " % des Mittels ist";
  }
  if (e.auswahl) regel += std::string(regel.empty() ? "" : " und ") + "bis der beste Punkt gewählt ist";
  return regel + ", höchstens " + std::to_string(e.hoechstens);
}

std::string einstellungstabelle(const vergleichsergebnis& e) {
  std::string s = "<table class=\"einstellungen\">\n";
  // Both the name and the value are escaped, so a setting text can hold any characters.
  auto einstellung = [&s](const std::string& name, const std::string& wert) {
    s += "<tr><th scope=\"row\">" + svg::xmltext(name) + "</th><td>" + svg::xmltext(wert) + "</td></tr>\n";
  };
  // The point count, followed by the level counts of the five factors.
  einstellung("Versuchspunkte", std::to_string(e.punkte.size()) + " (" + std::to_string(e.konfigurationszahl) + " × " +
                                    std::to_string(e.stationenzahl) + " × " + std::to_string(e.schlepperzahl) + " × " +
                                    std::to_string(e.schichtbeginnzahl) + " × " + std::to_string(e.verkehrzahl) + ")");
  einstellung("Konfigurationen", stufenliste(e, [](const versuchspunkt& p) { return konfigurationsname(p.konf); }));
  einstellung("Schichtbeginne", stufenliste(e, [](const versuchspunkt& p) { return uhrzeittext(p.schichtbeginn); }));
  einstellung("Verkehr", stufenliste(e, [](const versuchspunkt& p) { return std::to_string(p.verkehr) + " %"; }) +
                             " der üblichen Ankunftsrate");
  einstellung("Hafen",
              stufenliste(e, [](const versuchspunkt& p) { return std::to_string(p.stationen) + " Beladestationen"; }) +
                  ", " +
                  stufenliste(e, [](const versuchspunkt& p) { return std::to_string(p.schlepper) + " Schlepper"; }));
  einstellung("Jeder Lauf", "von Tag 1, 00:00 bis " + zeitpunkttext(e.stopp));
  // Runs from 1 up to the largest run count of any point, so the range covers every seed used.
  einstellung("Startwerte", std::to_string(e.laufstartwert(1)) + " bis " +
                                std::to_string(e.laufstartwert(meistelaeufe(e))) +
                                " (Lauf i hat in jedem Punkt denselben Startwert)");
  einstellung("Läufe je Punkt", laeuferegel(e));
  if (e.auswahl) {
    einstellung("Auswahl",
                "des besten Punkts, Abstand " + abstandtext(e.auswahl->abstand) + ", 95 % (siehe Verfahren)");
  }
  einstellung("Gezählt", zaehlbeginnsatz(e));
  einstellung("Zufallszahlen", zufallssatz(e));
  return s + "</table>\n";
}

// The question and the settings.
std::string frageabschnitt(const vergleichsergebnis& e) {
  return "<section id=\"frage\">\n<h2>Die Frage</h2>\n<p>" + fragesatz(e) + " Gemessen wird " +
         svg::xmltext(zieltext(e)) +
         " in jedem Lauf; jeder Versuchspunkt wird mehrmals "
         "mit denselben Startwerten simuliert, damit die Punkte unter gleichen Bedingungen verglichen werden.</p>\n" +
         einstellungstabelle(e) + "</section>\n";
}

std::string ergebnisabschnitt(const berichtslage& b, const urteil& u) {
  const vergleichsergebnis& e = b.e;
  std::string s = "<section id=\"ergebnis\">\n<h2>Das Ergebnis</h2>\n<p class=\"kernsatz\">" + svg::xmltext(u.satz) +
                  "</p>\n";
  // The confirmation paragraph appears only when a selection ran and produced confirmation runs.
  if (e.auswahl && !e.auswahl->bestaetigung.empty()) {
    s +=
        "<p id=\"bestaetigung\">" + svg::xmltext(bestaetigungssatz(e)) +
        " Das Mittel aus den Läufen der Auswahl ist zu niedrig geschätzt: der Punkt wurde gerade deshalb gewählt.</p>\n";
  }
  // b.schlechtesterpunkt is chosen by mean alone, so it may be a growing point.
  return s + "<p>Schlechtester Punkt: " + svg::xmltext(e.name(b.schlechtester)) + " (" +
         zielmitteltext(e, b.schlechtester) + ").</p>\n</section>\n";
}

// How the verdict was reached, with the names of the procedures and of the
// runner's options: the prose above names neither.
std::string verfahrensabschnitt(const urteil& u) {
  return "<section id=\"verfahren\">\n<h2>Verfahren</h2>\n<p>" + svg::xmltext(u.verfahren) +
         " Alle Punkte als CSV-Datei: Option --csv.</p>\n</section>\n";
}

bool nurueblicherhafen(const vergleichsergebnis& e) {
  // all_of on an empty list is true, so a comparison without points also omits the harbour
  // columns.
  return std::all_of(e.punkte.begin(), e.punkte.end(), [](const versuchspunkt& p) { return p.ueblicherhafen(); });
}

// The comparison table's header; soft hyphens let the long headers break:
// the table must fit a window.
std::string vergleichskopf(const vergleichsergebnis& e, bool jepunkt) {
  // The columns and their conditions must stay in step with vergleichszeile; a header added here
  // without its cell there shifts every later column.
  std::string s = "<table id=\"vergleichstabelle\">\n<thead><tr><th>Konfigu&shy;ration</th><th>Schicht&shy;beginn</th>"
                  "<th>Verkehr</th>";
  // The harbour's columns only where it is not the usual one everywhere,
  // so that the usual comparison's table still fits a window.
  if (!nurueblicherhafen(e)) s += "<th>Statio&shy;nen</th><th>Schlep&shy;per</th>";
  s += "<th>Läufe</th>";
  if (jepunkt) s += "<th>Einschwing&shy;tage</th>";
  for (kennzahl art : {kennzahl::mwz, kennzahl::mlz}) s += std::string("<th>") + messgroessevon(art).titel + "</th>";
  s += "<th>Warteschlange (See), Stichproben¹</th>";
  for (const ressource r : versuchsressourcen(e)) s += "<th>" + anteilname(r) + "</th>";
  if (e.auswahl) s += "<th>Ausge&shy;schieden nach Lauf</th>";
  if (e.genauigkeit) s += "<th>Genauig&shy;keit</th>";
  return s + "</tr></thead>\n<tbody>\n";
}

// A growing point's means stand without an interval.
intervalltext punktintervall(const vergleichsergebnis& e, std::size_t k, intervalltext t) {
  // A growing point's mean rises with the run's length, so no interval is shown for it.
  return e.waechst[k] ? ohneintervall(std::move(t)) : t;
}

// Point k's row; zuwenig turns true when one of its intervals cannot be trusted.
std::string vergleichszeile(const berichtslage& b, std::size_t k, bool jepunkt, bool& zuwenig) {
  const vergleichsergebnis& e = b.e;
  const schaetzung w = mittelschaetzen(messreihe(e, k, kennzahl::mwz));
  const schaetzung l = mittelschaetzen(messreihe(e, k, kennzahl::mlz));
  const schaetzung q = mittelschaetzen(messreihe(e, k, kennzahl::mws));
  // The cells follow vergleichskopf's order, with the harbour cells under the same
  // nurueblicherhafen condition.
  std::string s =
      std::string("<tr class=\"punkt") + (k == b.bester ? " bester" : "") + "\"><td class=\"konfiguration\">" +
      svg::xmltext(konfigurationsname(e.punkte[k].konf)) + "</td><td class=\"schichtbeginn\">" +
      uhrzeittext(e.punkte[k].schichtbeginn) + "</td><td class=\"zahl verkehr\">" +
      std::to_string(e.punkte[k].verkehr) + " %</td>" +
      (nurueblicherhafen(e)
           ? std::string()
           : "<td class=\"zahl stationen\">" + std::to_string(e.punkte[k].stationen) +
                 "</td><td class=\"zahl schlepper\">" + std::to_string(e.punkte[k].schlepper) + "</td>") +
      "<td class=\"zahl laeufe\">" + std::to_string(e.laufzahl(k)) + "</td>" +
      (jepunkt ? "<td class=\"zahl einschwingtage\">" + std::to_string(e.einschwingtage[k]) + "</td>" : "") +
      "<td class=\"zahl wartezeit\">" + zweizeilig(punktintervall(e, k, dauerintervall(w))) +
      "</td><td class=\"zahl liegezeit\">" + zweizeilig(punktintervall(e, k, dauerintervall(l))) +
      "</td><td class=\"zahl warteschlange\">" + zweizeilig(punktintervall(e, k, zahlintervall(q))) + "</td>";
  // Sticky over all rows: once any non-growing point has too few values for an interval, the note
  // appears below the table.
  zuwenig = zuwenig || ((w.zuwenig || l.zuwenig || q.zuwenig) && !e.waechst[k]);
  const std::vector<ressource> ressourcen = versuchsressourcen(e);
  // A point without a given resource gets a dash, so every row keeps the same column count.
  for (std::size_t welcher = 0; welcher < ressourcen.size(); ++welcher) {
    const std::string zelle = hatressource(e, k, ressourcen[welcher])
                                  ? prozenttext(mittelschaetzen(anteilreihe(e, k, ressourcen[welcher])).mittel)
                                  : std::string("–");
    s += "<td class=\"zahl anteil" + std::to_string(welcher) + "\">" + zelle + "</td>";
  }
  if (e.auswahl) {
    // A positive value is the run after which the point was eliminated. Otherwise only the best
    // point gets a text, and that text depends on whether the selection finished.
    const int32_t bei = e.auswahl->ausgeschiedenbei[k];
    const char* bestertext = e.auswahl->abgeschlossen ? "gewählt" : "bester Kandidat (ohne Garantie)";
    s += "<td class=\"zahl ausgeschieden\">" +
         (bei > 0 ? std::to_string(bei) : std::string(k == b.bester ? bestertext : "–")) + "</td>";
  }
  if (e.genauigkeit) {
    // Reaching the upper bound counts as "not needed" only for points the selection sifted out.
    const bool ausgesiebt = e.auswahl && e.auswahl->ausgeschiedenbei[k] != 0;
    s += std::string("<td>") +
         (!e.gekappt[k] ? "erreicht"
          : ausgesiebt  ? "nicht gebraucht (ausgesiebt)"
                        : "nicht erreicht (Obergrenze)") +
         "</td>";
  }
  return s + "</tr>\n";
}

std::string vergleichsabschnitt(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  std::string s =
      "<section id=\"vergleich\">\n<h2>Vergleichstabelle</h2>\n<p>Mittelwert [95-%-Konfidenzintervall] "
      "über die Läufe des Punkts, alle Tankertypen. Die Auslastung ist der Anteil der gezählten Zeit.</p>\n";
  // The per-point warm-up column appears only when warm-up was both used and set automatically.
  const bool jepunkt = e.einschwingenautomatisch() && e.miteinschwingen();
  bool zuwenig = false;
  s += vergleichskopf(e, jepunkt);
  for (std::size_t k = 0; k < e.punkte.size(); ++k) s += vergleichszeile(b, k, jepunkt, zuwenig);
  s += "</tbody>\n</table>\n";
  // The note is added once, after the whole table, however many rows set zuwenig.
  if (zuwenig) s += "<p id=\"zuwenig\">" + svg::xmltext(zuwenighinweis) + "</p>\n";
  s +=
      "<p id=\"stichproben\">¹ Wie im Bedienfeld: das Mittel der Längen der Warteschlange, die bei den Ereignissen "
      "abgelesen werden, gleich lang sie dauerten. Das Welch-Diagramm und die Verläufe je Tankertyp zeigen dagegen die "
      "zeitgewichtete mittlere Warteschlange je Tag; beide Zahlen messen Verschiedenes und weichen voneinander ab.</p>\n";
  // The total count can exceed gerechnet; the text names pilot runs and runs discarded after a
  // decision as part of the total.
  return s + "<p id=\"laeufeinsgesamt\">Läufe insgesamt: " + std::to_string(e.laeufeinsgesamt()) +
         " (gerechnet: " + std::to_string(e.gerechnet) +
         ", mit Vorlauf und Läufen, die nach einer Entscheidung nicht mehr "
         "zählen).</p>\n</section>\n";
}

// How many runs the points got, and which missed the precision.
std::string laufzahlsatz(const vergleichsergebnis& e) {
  if (e.laeufe) return "Jeder Punkt hat " + std::to_string(*e.laeufe) + " Läufe.";
  // Starts from point 0's count, so this branch assumes at least one point.
  int32_t wenigste = e.laufzahl(0);
  for (std::size_t k = 0; k < e.punkte.size(); ++k) wenigste = std::min(wenigste, e.laufzahl(k));
  std::string s =
      "Die Punkte brauchten " + std::to_string(wenigste) + " bis " + std::to_string(meistelaeufe(e)) +
      " Läufe (Spalte „Läufe“ der Tabelle). Punkte, die die Auswahl früh ausschied, bekamen für sie keine weiteren Läufe.";
  std::string gekappt;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    const bool ausgesiebt = e.auswahl && e.auswahl->ausgeschiedenbei[k] != 0;
    // Lists the points that hit the upper bound without reaching the precision, leaving out those
    // the selection eliminated.
    if (e.gekappt[k] && !ausgesiebt) gekappt += (gekappt.empty() ? "" : ", ") + e.name(k);
  }
  if (!gekappt.empty())
    s += " Die Obergrenze von " + std::to_string(e.hoechstens) +
         " Läufen erreichten ohne die Genauigkeit: " + svg::xmltext(gekappt) + ".";
  return s;
}

// Why an eliminated point may show a smaller mean than the selected one;
// empty when the selection eliminated none.
std::string ausgeschiedenhinweis(const berichtslage& b) {
  const vergleichsergebnis& e = b.e;
  // Without a selection, or when no point was eliminated, the result is empty and laeufeabschnitt
  // shows no paragraph.
  if (!e.auswahl || std::none_of(e.auswahl->ausgeschiedenbei.begin(), e.auswahl->ausgeschiedenbei.end(),
                                 [](int32_t bei) { return bei > 0; })) {
    return {};
  }
  std::string tiefer;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // Names only eliminated points whose table mean lies below the selected point's mean, which is
    // exactly the case the paragraph explains.
    if (e.auswahl->ausgeschiedenbei[k] > 0 && zielmittel(e, k) < zielmittel(e, b.bester))
      tiefer += (tiefer.empty() ? "" : ", ") + e.name(k);
  }
  return "<p id=\"ausgeschieden\">Ein ausgeschiedener Punkt kann in der Tabelle ein kleineres Mittel zeigen als der gewählte" +
         (tiefer.empty() ? std::string() : " (hier: " + svg::xmltext(tiefer) + ")") +
         ". Sein Mittel stammt nur aus den Läufen bis zu seinem Ausscheiden, während der gewählte Punkt weitere Läufe mit "
         "anderen Startwerten bekam; über diese gemeinsamen ersten Läufe verglichen lag er zurück. Ein Mittel aus wenigen "
         "Läufen streut mehr und fällt zufällig auch einmal niedrig aus; die Auswahl entscheidet nach den gepaarten "
         "Differenzen Lauf für Lauf, nicht nach den Mitteln der Tabelle.</p>\n";
}

// Replications per point.
std::string laeufeabschnitt(const berichtslage& b) {
  return "<section id=\"laeufe\">\n<h2>Läufe je Punkt</h2>\n<p>" + laufzahlsatz(b.e) + "</p>\n" +
         ausgeschiedenhinweis(b) + "</section>\n";
}

} // namespace

std::string zielmitteltext(const vergleichsergebnis& e, std::size_t k) {
  const double m = zielmittel(e, k);
  // The goal's dauer() flag chooses between the duration text and the plain number text.
  return e.ziel.dauer() ? mitteldauertext(m) : zahltext(m);
}

std::size_t besterpunkt(const vergleichsergebnis& e) {
  // With a selection, its chosen point counts as best even if its table mean is not the smallest.
  if (e.auswahl) return e.auswahl->gewaehlt;
  // A point whose queue grows never counts as best while another keeps up.
  std::size_t b = 0;
  for (std::size_t k = 1; k < e.punkte.size(); ++k) {
    const bool schneller = zielmittel(e, k) < zielmittel(e, b);
    // The smaller mean wins between two points with the same growth state, and a non-growing point
    // replaces a growing one whatever the means; ties keep the earlier point. Trace: point 0 grows
    // with a mean of 50 and point 1 does not with 90, so b becomes 1; point 2 does not grow and
    // has 80, so b becomes 2. With no points the result is 0.
    if ((waechst(e, k) == waechst(e, b) && schneller) || (waechst(e, b) && !waechst(e, k))) b = k;
  }
  return b;
}

std::size_t schlechtesterpunkt(const vergleichsergebnis& e) {
  std::size_t s = 0;
  for (std::size_t k = 1; k < e.punkte.size(); ++k) {
    // Growth is ignored here, and on ties the first point stays.
    if (zielmittel(e, k) > zielmittel(e, s)) s = k;
  }
  return s;
}

std::string berichttext(const vergleichsergebnis& e) {
  // Computed once and shared by every section, so all of them name the same best and worst point.
  const berichtslage b{e, besterpunkt(e), schlechtesterpunkt(e)};
  const urteil u = urteilen(e);
  // The chart to discuss first (waiting time over the shift begin) comes
  // right after the answer.
  return seitenanfang() + frageabschnitt(e) + ergebnisabschnitt(b, u) + linienabschnitte(b) + vergleichsabschnitt(b) +
         differenzabschnitt(b) + streuungsabschnitt(b) + verteilungsabschnitt(b) + laeufeabschnitt(b) +
         einschwingabschnitt(b) + verlaufsabschnitt(b) + auslastungsabschnitt(b) + verfahrensabschnitt(u) +
         "</body>\n</html>\n";
}

} // namespace vellmark
