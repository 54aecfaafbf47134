#include "bericht.h"

#include <algorithm>
#include <numeric>

#include "messgroessen.h"
#include "zeittexte.h"
#include "auswahl.h"
#include "berichtsgrafiken.h"
#include "quantilwerte.h"
#include "svgbausteine.h"
#include "vergleichstabelle.h"
#include "verteilungsgrafiken.h"

namespace vellmark {

namespace {

// The mean of the goal measure over the point's runs, and as text.
double zielmittel(const vergleichsergebnis& e, std::size_t k) {
  double summe = 0.0;
  for (const laufergebnis& l : e.ergebnisse[k]) summe += e.ziel.wert(l);
  return summe / static_cast<double>(e.ergebnisse[k].size());
}
std::string zielmitteltext(const vergleichsergebnis& e, std::size_t k) {
  const double m = zielmittel(e, k);
  return e.ziel.dauer() ? mitteldauertext(m) : zahltext(m);
}

// A table cell's estimate with its interval on a line of its own, so the
// wide table fits a window; the text reads as one line without styles.
std::string zweizeilig(const std::string& schaetzung) {
  const std::size_t klammer = schaetzung.find(" [");
  if (klammer == std::string::npos) return schaetzung;
  return schaetzung.substr(0, klammer) + " <span class=\"intervall\">" + schaetzung.substr(klammer + 1) + "</span>";
}

std::string zeitpunkttext(const laufende& z) {
  return "Tag " + std::to_string(z.tag) + ", " + tageszeittext(z.stunde * 60 + z.minute);
}

// One line per configuration over the points that `dabei` keeps, x from
// `wert`, in plan order.
template <class Dabei, class Wert>
std::vector<linienreihe> linienreihen(const vergleichsergebnis& e, Dabei dabei, Wert wert) {
  std::vector<linienreihe> reihen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    if (!dabei(e.punkte[k])) continue;
    const std::string kname = konfigurationsname(e.punkte[k].konf);
    auto reihe = std::find_if(reihen.begin(), reihen.end(), [&](const linienreihe& r) { return r.name == kname; });
    if (reihe == reihen.end()) reihe = reihen.insert(reihen.end(), {kname, {}});
    reihe->punkte.push_back({wert(e.punkte[k]), mittelschaetzen(messreihe(e, k, kennzahl::mwz)), e.waechst[k]});
  }
  return reihen;
}

// For a caption: what a marked growing point means, when there is one.
std::string wachstumshinweis(const vergleichsergebnis& e) {
  if (std::find(e.waechst.begin(), e.waechst.end(), true) == e.waechst.end()) return {};
  return " Mit „wächst“ markierte Punkte haben keinen eingeschwungenen Zustand: ihre Warteschlange wächst bis zum "
         "Ende der Läufe, ihr Mittel hängt von der Laufdauer ab und hat deshalb kein Band.";
}

// A section with a chart of the mean waiting time over `je`; `bei` says
// where the other design factor was held.
std::string linienabschnitt(const vergleichsergebnis& e, const std::string& id, const std::string& ueberschrift,
                            const std::string& grafik, const std::string& je, const std::string& bei) {
  return "<section id=\"" + id + "\">\n<h2>" + ueberschrift + "</h2>\n<figure>\n" + grafik +
         "<figcaption>Mittlere Wartezeit auf See je " + je + ", eine Linie je Konfiguration, das Band ist das "
         "95-%-Intervall" + bei + "." + wachstumshinweis(e) + "</figcaption>\n</figure>\n</section>\n";
}

// The single waiting times of point k's runs that kept them, per type, pooled.
std::vector<verteilungsreihe> wartezeitverteilung(const vergleichsergebnis& e, std::size_t k) {
  std::vector<verteilungsreihe> reihen;
  for (std::size_t t = 0; t < 3; ++t) {
    verteilungsreihe r{"Typ " + std::to_string(t + 1), {}};
    for (const laufergebnis& l : e.ergebnisse[k]) {
      const std::vector<int32_t>& w = l.mess.einzelwartezeiten[t];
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
    if (!l.mess.quantile[i]) continue;
    summe += *l.mess.quantile[i];
    ++anzahl;
  }
  return anzahl == 0 ? std::string("–") : mitteldauertext(summe / anzahl);
}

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

} // namespace

std::size_t besterpunkt(const vergleichsergebnis& e) {
  if (e.auswahl) return e.auswahl->gewaehlt;
  std::size_t b = 0;
  for (std::size_t k = 1; k < e.punkte.size(); ++k) {
    if (zielmittel(e, k) < zielmittel(e, b)) b = k;
  }
  return b;
}

std::size_t schlechtesterpunkt(const vergleichsergebnis& e) {
  std::size_t s = 0;
  for (std::size_t k = 1; k < e.punkte.size(); ++k) {
    if (zielmittel(e, k) > zielmittel(e, s)) s = k;
  }
  return s;
}

std::string berichttext(const vergleichsergebnis& e) {
  const std::size_t n = e.punkte.size();
  const std::size_t bester = besterpunkt(e);
  const std::size_t schlechtester = schlechtesterpunkt(e);
  const std::string bestername = e.name(bester);

  std::string s = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                  "<title>Vellmark – Versuchsbericht</title>\n<style>" +
                  std::string(stil) + "</style>\n</head>\n<body>\n";
  s += "<h1>Vellmark – Versuchsbericht</h1>\n";

  // The question and the settings.
  s += "<section id=\"frage\">\n<h2>Die Frage</h2>\n<p>";
  if (e.mehrereschichtbeginne() && e.konfigurationszahl > 1) {
    s += "Bei welchem Schichtbeginn und welcher Strategie warten die Tanker am kürzesten auf See?";
  } else if (e.mehrereschichtbeginne()) {
    s += "Bei welchem Schichtbeginn warten die Tanker am kürzesten auf See?";
  } else if (e.konfigurationszahl > 1) {
    s += "Bei welcher Strategie und Arbeitsmoral warten die Tanker am kürzesten auf See?";
  } else {
    s += "Wie lange warten die Tanker im Mittel auf See?";
  }
  s += " Gemessen wird " + svg::xmltext(zieltext(e)) + " in jedem Lauf; jeder Versuchspunkt wird mehrmals "
       "mit denselben Startwerten simuliert, damit die Punkte unter gleichen Bedingungen verglichen werden.</p>\n";
  s += "<table class=\"einstellungen\">\n";
  auto einstellung = [&s](const std::string& name, const std::string& wert) {
    s += "<tr><th scope=\"row\">" + svg::xmltext(name) + "</th><td>" + svg::xmltext(wert) + "</td></tr>\n";
  };
  // Each factor's levels once, in the order of the plan.
  std::vector<std::string> konfigurationen;
  std::vector<std::string> schichtbeginne;
  std::vector<std::string> verkehrsstufen;
  auto einmal = [](std::vector<std::string>& liste, std::string wert) {
    if (std::find(liste.begin(), liste.end(), wert) == liste.end()) liste.push_back(std::move(wert));
  };
  for (std::size_t k = 0; k < n; ++k) {
    einmal(konfigurationen, konfigurationsname(e.punkte[k].konf));
    einmal(schichtbeginne, tageszeittext(e.punkte[k].schichtbeginn));
    einmal(verkehrsstufen, std::to_string(e.punkte[k].verkehr) + " %");
  }
  auto liste = [](const std::vector<std::string>& teile) {
    std::string text;
    for (const std::string& t : teile) text += (text.empty() ? "" : ", ") + t;
    return text;
  };
  einstellung("Versuchspunkte", std::to_string(n) + " (" + std::to_string(e.konfigurationszahl) + " × " +
                                    std::to_string(e.schichtbeginnzahl) + " × " + std::to_string(e.verkehrzahl) + ")");
  einstellung("Konfigurationen", liste(konfigurationen));
  einstellung("Schichtbeginne", liste(schichtbeginne));
  einstellung("Verkehr", liste(verkehrsstufen) + " der üblichen Ankunftsrate");
  einstellung("Jeder Lauf", "von Tag 1, 00:00 bis " + zeitpunkttext(e.stopp));
  int32_t meiste = 0;
  for (std::size_t k = 0; k < n; ++k) meiste = std::max(meiste, e.laufzahl(k));
  einstellung("Startwerte", std::to_string(e.laufstartwert(1)) + " bis " + std::to_string(e.laufstartwert(meiste)) +
                                " (Lauf i hat in jedem Punkt denselben Startwert)");
  if (e.festelaeufe) {
    einstellung("Läufe je Punkt", std::to_string(*e.festelaeufe) + " (fest)");
  } else {
    std::string regel;
    if (e.genauigkeit) {
      regel = "bis die größere halbe Breite des 95-%-Intervalls von " + zieltext(e) + " höchstens " +
              zahltext(*e.genauigkeit) + " % des Mittels ist";
    }
    if (e.auswahl) regel += std::string(regel.empty() ? "" : " und ") + "bis der beste Punkt gewählt ist";
    einstellung("Läufe je Punkt", regel + ", höchstens " + std::to_string(e.hoechstens));
  }
  if (e.auswahl) einstellung("Auswahl", "Kim-Nelson, Abstand " + abstandtext(e.auswahl->abstand) + ", 95 %");
  einstellung("Gezählt", zaehlbeginnsatz(e));
  einstellung("Zufallszahlen", zufallssatz(e));
  s += "</table>\n</section>\n";

  // The answer in one sentence.
  s += "<section id=\"ergebnis\">\n<h2>Das Ergebnis</h2>\n<p class=\"kernsatz\">";
  const std::string ziel = svg::xmltext(zieltext(e));
  const std::string wert = zielmitteltext(e, bester);
  if (e.auswahl && e.auswahl->abgeschlossen) {
    s += "Gewählt ist <strong>" + svg::xmltext(bestername) + "</strong> nach " + ziel + " (Mittel aus den Läufen der Auswahl: " +
         wert + "). Mit einer Wahrscheinlichkeit von mindestens 95 % hat er das kleinste Mittel oder eines, das höchstens " +
         abstandtext(e.auswahl->abstand) + " über dem kleinsten liegt. " + svg::xmltext(auswahlannahme);
  } else if (e.auswahl) {
    s += "Die Auswahl endete an der Obergrenze von " + std::to_string(e.hoechstens) + " Läufen, bevor ein Punkt übrig war. "
         "Bester Kandidat (ohne Garantie) ist <strong>" + svg::xmltext(bestername) + "</strong>, das kleinste Mittel von " +
         ziel + " der noch verbliebenen Punkte (" + wert + ").";
    if (!e.synchron()) s += " Mit synchronen Zufallszahlen (--synchron) käme die Auswahl mit weniger Läufen aus.";
  } else {
    s += "Das kleinste Mittel von " + ziel + " hat <strong>" + svg::xmltext(bestername) + "</strong> (" + wert +
         "). Ohne Auswahlverfahren (--bester) ist das keine Garantie: ob der Abstand zu den anderen echt ist, zeigen "
         "die gepaarten Differenzen.";
  }
  s += "</p>\n";
  if (e.auswahl && !e.auswahl->bestaetigung.empty()) {
    s += "<p id=\"bestaetigung\">" + svg::xmltext(bestaetigungssatz(e)) +
         " Das Mittel aus den Läufen der Auswahl ist zu niedrig geschätzt: der Punkt wurde gerade deshalb gewählt.</p>\n";
  }
  if (e.auswahl) {
    std::string nah;
    for (std::size_t k : e.auswahl->ununterscheidbar) nah += (nah.empty() ? "" : ", ") + e.name(k);
    s += "<p id=\"ununterscheidbar\">Nicht um " + abstandtext(e.auswahl->abstand) +
         " vom gewählten Punkt zu unterscheiden: " + svg::xmltext(nah.empty() ? std::string("keiner") : nah) + ".</p>\n";
  }
  s += "<p>Schlechtester Punkt: " + svg::xmltext(e.name(schlechtester)) + " (" +
       zielmitteltext(e, schlechtester) + ").</p>\n</section>\n";

  // The chart to discuss first: waiting time over the shift begin.
  const versuchspunkt& b = e.punkte[bester];
  if (e.mehrereschichtbeginne()) {
    s += linienabschnitt(e, "schichtbeginn", "Wartezeit über dem Schichtbeginn",
                         linienbandgrafik(linienreihen(e, [&b](const versuchspunkt& p) { return p.verkehr == b.verkehr; },
                                                       [](const versuchspunkt& p) { return p.schichtbeginn; })),
                         "Schichtbeginn",
                         e.mehrereverkehrsstufen() ? " (beim Verkehr des besten Punkts, " + std::to_string(b.verkehr) + " %)" : "");
  }
  if (e.mehrereverkehrsstufen()) {
    s += linienabschnitt(e, "verkehr", "Wartezeit über dem Verkehr",
                         verkehrsgrafik(linienreihen(e, [&b](const versuchspunkt& p) { return p.schichtbeginn == b.schichtbeginn; },
                                                     [](const versuchspunkt& p) { return p.verkehr; })),
                         "Verkehr (in % der üblichen Ankunftsrate, 100 % ist ein Tanker alle 576 Minuten im Mittel)",
                         e.mehrereschichtbeginne() ? " (beim Schichtbeginn des besten Punkts, " + tageszeittext(b.schichtbeginn) + ")" : "");
  }

  // The comparison table.
  s += "<section id=\"vergleich\">\n<h2>Vergleichstabelle</h2>\n<p>Mittelwert [95-%-Konfidenzintervall] "
       "über die Läufe des Punkts, alle Tankertypen. Die Auslastung ist der Anteil der gezählten Zeit.</p>\n";
  const bool jepunkt = e.einschwingenautomatisch && e.miteinschwingen();
  bool zuwenig = false;
  // Soft hyphens let the long headers break: the table must fit a window.
  s += "<table id=\"vergleichstabelle\">\n<thead><tr><th>Konfigu&shy;ration</th><th>Schicht&shy;beginn</th><th>Verkehr</th><th>Läufe</th>";
  if (jepunkt) s += "<th>Einschwing&shy;tage</th>";
  for (kennzahl art : {kennzahl::mwz, kennzahl::mlz}) s += std::string("<th>") + messgroessevon(art).titel + "</th>";
  s += "<th>Warteschlange (See), Stichproben¹</th>";
  s += "<th>Schlepper schleppt</th><th>Station 1 belegt</th><th>Station 2 belegt</th><th>Station 3 belegt</th>";
  if (e.auswahl) s += "<th>Ausge&shy;schieden nach Lauf</th>";
  if (e.genauigkeit) s += "<th>Genauig&shy;keit</th>";
  s += "</tr></thead>\n<tbody>\n";
  for (std::size_t k = 0; k < n; ++k) {
    const schaetzung w = mittelschaetzen(messreihe(e, k, kennzahl::mwz));
    const schaetzung l = mittelschaetzen(messreihe(e, k, kennzahl::mlz));
    const schaetzung q = mittelschaetzen(messreihe(e, k, kennzahl::mws));
    s += std::string("<tr class=\"punkt") + (k == bester ? " bester" : "") + "\"><td class=\"konfiguration\">" +
         svg::xmltext(konfigurationsname(e.punkte[k].konf)) + "</td><td class=\"schichtbeginn\">" +
         tageszeittext(e.punkte[k].schichtbeginn) + "</td><td class=\"zahl verkehr\">" + std::to_string(e.punkte[k].verkehr) +
         " %</td><td class=\"zahl laeufe\">" + std::to_string(e.laufzahl(k)) +
         "</td>" + (jepunkt ? "<td class=\"zahl einschwingtage\">" + std::to_string(e.einschwingtage[k]) + "</td>" : "") +
         "<td class=\"zahl wartezeit\">" + zweizeilig(dauermitintervall(w)) + "</td><td class=\"zahl liegezeit\">" +
         zweizeilig(dauermitintervall(l)) + "</td><td class=\"zahl warteschlange\">" + zweizeilig(zahlmitintervall(q)) + "</td>";
    zuwenig = zuwenig || w.zuwenig || l.zuwenig || q.zuwenig;
    for (int32_t welcher = 0; welcher < 4; ++welcher) {
      const schaetzung a = mittelschaetzen(anteilreihe(e, k, welcher));
      s += "<td class=\"zahl anteil" + std::to_string(welcher) + "\">" + prozenttext(a.mittel) + "</td>";
    }
    if (e.auswahl) {
      const int32_t bei = e.auswahl->ausgeschiedenbei[k];
      const char* bestertext = e.auswahl->abgeschlossen ? "gewählt" : "bester Kandidat (ohne Garantie)";
      s += "<td class=\"zahl ausgeschieden\">" + (bei > 0 ? std::to_string(bei) : std::string(k == bester ? bestertext : "–")) + "</td>";
    }
    if (e.genauigkeit) s += std::string("<td>") + (e.gekappt[k] ? "nicht erreicht (Obergrenze)" : "erreicht") + "</td>";
    s += "</tr>\n";
  }
  s += "</tbody>\n</table>\n";
  if (zuwenig) s += "<p id=\"zuwenig\">" + svg::xmltext(zuwenighinweis) + "</p>\n";
  s += "<p id=\"stichproben\">¹ Wie im Bedienfeld: das Mittel der Längen der Warteschlange, die bei den Ereignissen "
       "abgelesen werden, gleich lang sie dauerten. Das Welch-Diagramm und die Verläufe je Tankertyp zeigen dagegen die "
       "zeitgewichtete mittlere Warteschlange je Tag; beide Zahlen messen Verschiedenes und weichen voneinander ab.</p>\n";
  s += "<p id=\"laeufeinsgesamt\">Läufe insgesamt: " + std::to_string(e.laeufeinsgesamt()) +
       " (gerechnet: " + std::to_string(e.gerechnet) + ", mit Vorlauf und Läufen, die nach einer Entscheidung nicht mehr "
       "zählen).</p>\n</section>\n";

  // Paired differences to the best.
  std::vector<std::size_t> reihenfolge(n);
  std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
  std::vector<double> mittel(n);
  // The chart shows the mean waiting time, whatever the goal was.
  for (std::size_t k = 0; k < n; ++k) mittel[k] = mittelwert(messreihe(e, k, kennzahl::mwz));
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](std::size_t a, std::size_t b) { return mittel[a] < mittel[b]; });
  std::vector<differenzzeile> differenzen;
  for (std::size_t k : reihenfolge) {
    differenzzeile z;
    z.name = e.name(k);
    z.bester = k == bester;
    if (!z.bester) z.differenz = gepaartedifferenz(e, k, bester, kennzahl::mwz);
    differenzen.push_back(z);
  }
  s += "<section id=\"differenzen\">\n<h2>Gepaarte Differenzen zum besten Punkt</h2>\n<figure>\n" +
       differenzgrafik(differenzen, e.auswahl ? e.auswahl->abstand : 0.0) +
       "<figcaption>Mittlere Wartezeit jedes Punkts minus die von " + svg::xmltext(bestername) +
       ", Lauf für Lauf mit gleichem Startwert, mit 95-%-Intervall. Liegt ein Intervall ganz rechts von null, ist der "
       "Punkt sicher schlechter; die Differenzen entscheiden, nicht die sich überlappenden einzelnen Intervalle.</figcaption>\n"
       "</figure>\n</section>\n";

  // The spread behind the means.
  std::vector<kastenzeile> kaesten;
  for (std::size_t k : reihenfolge) kaesten.push_back({e.name(k), messreihe(e, k, kennzahl::mwz), k == bester});
  s += "<section id=\"streuung\">\n<h2>Streuung der Läufe</h2>\n<figure>\n" + kastengrafik(kaesten) +
       "<figcaption>Die mittlere Wartezeit auf See jedes einzelnen Laufs, je Punkt: der Kasten reicht vom unteren zum oberen "
       "Quartil, der Strich darin ist der Median, die Raute das Mittel der Tabelle; die Antennen reichen bis zum "
       "weitesten Lauf innerhalb von 1,5 Kastenlängen, Läufe darüber hinaus sind Kreise. Punkte mit mehr Läufen zeigen "
       "mehr Kreise, ohne stärker zu streuen.</figcaption>\n</figure>\n</section>\n";

  s += "<section id=\"verteilung\">\n<h2>Wartezeiten einzelner Tanker</h2>\n<p>Das Mittel verbirgt, wie lange einzelne "
       "Tanker warten: eine Strategie mit kleinem Mittel kann einen Tankertyp sehr lange warten lassen.</p>\n";
  // Both charts on one time axis, so the two points compare at a glance.
  const std::vector<verteilungsreihe> verteilungen[2] = {wartezeitverteilung(e, bester), wartezeitverteilung(e, schlechtester)};
  int32_t laengste = 0;
  for (const auto& reihen : verteilungen) {
    for (const verteilungsreihe& r : reihen) laengste = std::max(laengste, r.werte.empty() ? 0 : r.werte.back());
  }
  const bool aufgezeichnet = laeufemiteinzelwerten(e, bester) > 0;
  if (!aufgezeichnet) s += "<p id=\"nichtaufgezeichnet\">Die Wartezeiten einzelner Tanker wurden in diesem Versuch nicht aufgezeichnet.</p>\n";
  for (std::size_t welcher = 0; aufgezeichnet && welcher < (schlechtester == bester ? 1u : 2u); ++welcher) {
    const std::size_t k = welcher == 0 ? bester : schlechtester;
    const char* art = welcher == 0 ? "bester Punkt" : "schlechtester Punkt";
    const int32_t laeufe = laeufemiteinzelwerten(e, k);
    s += "<figure>\n" + verteilungsgrafik("Wartezeit einzelner Tanker: " + e.name(k) + " (" + art + ")", verteilungen[welcher], laengste) +
         "<figcaption>Empirische Verteilungsfunktion der Wartezeit auf See je Tankertyp in " + svg::xmltext(e.name(k)) +
         ", alle gezählten Tanker der Läufe 1 bis " + std::to_string(laeufe) + " zusammengenommen (Tanker, die am Laufende "
         "noch warten, mit ihrer Wartezeit bis dahin): die Linie gibt an, welcher Anteil der Tanker höchstens so lange "
         "wartete. Wo eine Linie die gestrichelte 90-%-Linie schneidet, liest man ab, wie lange 9 von 10 Tankern dieses "
         "Typs höchstens warten.</figcaption>\n</figure>\n";
  }
  if (e.quantile) {
    std::vector<std::size_t> punkte;
    if (n <= 4) {
      for (std::size_t k = 0; k < n; ++k) punkte.push_back(k);
    } else {
      punkte = {bester};
      if (schlechtester != bester) punkte.push_back(schlechtester);
    }
    s += "<table id=\"quantiltabelle\">\n<thead><tr><th rowspan=\"2\">Punkt</th><th rowspan=\"2\">Tanker</th>"
         "<th colspan=\"3\">Wartezeit (See)</th><th colspan=\"3\">Liegezeit (Hafen)</th></tr>\n<tr>";
    for (int32_t g = 0; g < 2; ++g) {
      for (int32_t p : quantilstufen) s += "<th>" + std::to_string(p) + " %</th>";
    }
    s += "</tr></thead>\n<tbody>\n";
    for (std::size_t k : punkte) {
      for (std::size_t gruppe = 0; gruppe < 4; ++gruppe) {
        s += "<tr class=\"quantile\">";
        if (gruppe == 0) {
          s += "<th scope=\"rowgroup\" rowspan=\"4\">" + svg::xmltext(e.name(k)) +
               (k == bester ? " (bester)" : k == schlechtester ? " (schlechtester)" : "") + "</th>";
        }
        s += std::string("<td>") + (gruppe == 0 ? "alle Typen" : "Typ " + std::to_string(gruppe)) + "</td>";
        for (std::size_t groesse = 0; groesse < 2; ++groesse) {
          for (std::size_t stufe = 0; stufe < quantilstufen.size(); ++stufe) {
            const std::size_t i = groesse * 12 + gruppe * 3 + stufe;
            s += "<td class=\"zahl " + quantilnamen()[i] + "\">" + quantilmittel(e, k, i) + "</td>";
          }
        }
        s += "</tr>\n";
      }
    }
    s += "</tbody>\n</table>\n<p>Quantile der Wartezeit und der Liegezeit einzelner Tanker: 90 % heißt, 9 von 10 Tankern "
         "warteten (lagen) höchstens so lange. Jeder Lauf liefert seine Quantile über alle gezählten Tanker; die Tabelle "
         "zeigt ihr Mittel über die Läufe des Punkts" +
         std::string(n <= 4 ? "" : ", für den besten und den schlechtesten Punkt (alle Punkte stehen in der CSV-Datei mit --csv)") +
         ".</p>\n";
  }
  s += "</section>\n";

  // Replications per point.
  s += "<section id=\"laeufe\">\n<h2>Läufe je Punkt</h2>\n<p>";
  if (e.festelaeufe) {
    s += "Jeder Punkt hat " + std::to_string(*e.festelaeufe) + " Läufe.";
  } else {
    int32_t wenigste = e.laufzahl(0);
    for (std::size_t k = 0; k < n; ++k) wenigste = std::min(wenigste, e.laufzahl(k));
    s += "Die Punkte brauchten " + std::to_string(wenigste) + " bis " + std::to_string(meiste) +
         " Läufe (Spalte „Läufe“ der Tabelle). Punkte, die die Auswahl früh ausschied, bekamen für sie keine weiteren Läufe.";
    std::string gekappt;
    for (std::size_t k = 0; k < n; ++k) {
      if (e.gekappt[k]) gekappt += (gekappt.empty() ? "" : ", ") + e.name(k);
    }
    if (!gekappt.empty()) s += " Die Obergrenze von " + std::to_string(e.hoechstens) + " Läufen erreichten ohne die Genauigkeit: " + svg::xmltext(gekappt) + ".";
  }
  s += "</p>\n";
  if (e.auswahl && std::any_of(e.auswahl->ausgeschiedenbei.begin(), e.auswahl->ausgeschiedenbei.end(), [](int32_t b) { return b > 0; })) {
    std::string tiefer;
    for (std::size_t k = 0; k < n; ++k) {
      if (e.auswahl->ausgeschiedenbei[k] > 0 && zielmittel(e, k) < zielmittel(e, bester)) tiefer += (tiefer.empty() ? "" : ", ") + e.name(k);
    }
    s += "<p id=\"ausgeschieden\">Ein ausgeschiedener Punkt kann in der Tabelle ein kleineres Mittel zeigen als der gewählte"
         + (tiefer.empty() ? std::string() : " (hier: " + svg::xmltext(tiefer) + ")") +
         ". Sein Mittel stammt nur aus den Läufen bis zu seinem Ausscheiden, während der gewählte Punkt weitere Läufe mit "
         "anderen Startwerten bekam; über diese gemeinsamen ersten Läufe verglichen lag er zurück. Ein Mittel aus wenigen "
         "Läufen streut mehr und fällt zufällig auch einmal niedrig aus; die Auswahl entscheidet nach den gepaarten "
         "Differenzen Lauf für Lauf, nicht nach den Mitteln der Tabelle.</p>\n";
  }
  s += "</section>\n";

  // Warm-up.
  welchdaten w;
  w.tagesmittel = e.welchreihe;
  w.fenster = std::clamp(static_cast<int32_t>(e.welchreihe.size() / 50), 1, 10);
  // One series for all points; the marker shows the best point's own warm-up.
  w.einschwingtage = e.einschwingtage[bester];
  w.laeufe = e.welchlaeufe * static_cast<int32_t>(n);
  s += "<section id=\"einschwingen\">\n<h2>Einschwingen (Welch-Diagramm)</h2>\n<figure>\n" + welchgrafik(w) +
       "<figcaption>Zeitgewichtete mittlere Länge der Warteschlange auf See je Tag (nicht die Stichproben der "
       "Tabelle), gemittelt über die ersten " +
       std::to_string(e.welchlaeufe) + " Läufe jedes Punkts, mit gleitendem Mittel über " + std::to_string(2 * w.fenster + 1) +
       " Tage. ";
  s += e.einschwingtage[bester] > 0
           ? "Die Markierung zeigt das Ende der Einschwingzeit des besten Punkts (" + std::to_string(e.einschwingtage[bester]) +
                 " Tage); davor wird nicht gezählt. "
           : std::string("Für den besten Punkt wurde keine Einschwingzeit abgeschnitten. ");
  s += svg::xmltext(zaehlbeginnsatz(e));
  if (const std::string grenze = einschwinggrenzesatz(e); !grenze.empty()) s += " " + svg::xmltext(grenze);
  s += "</figcaption>\n</figure>\n</section>\n";

  // The queue per type in one run of the best and of the worst point.
  s += "<section id=\"verlauf\">\n<h2>Warteschlange je Tankertyp in einem Lauf</h2>\n";
  for (const auto& [k, art] : {std::pair{bester, "bester Punkt"}, std::pair{schlechtester, "schlechtester Punkt"}}) {
    const laufmesswerte& m = e.lauf(k, 1).mess;
    std::vector<tagesreihe> reihen;
    for (int32_t t = 1; t <= 3; ++t) reihen.push_back({"Typ " + std::to_string(t), m.tagesschlange[static_cast<std::size_t>(t)]});
    s += "<figure>\n" +
         reihengrafik("Warteschlange je Typ: " + e.name(k) + " (" + art + "), Lauf 1",
                      "Warteschlange (See) [Tanker]", reihen) +
         "<figcaption>Zeitgewichtete mittlere Zahl wartender Tanker je Typ und Tag im ersten Lauf (Startwert " +
         std::to_string(e.laufstartwert(1)) + ") von " + svg::xmltext(e.name(k)) + ".</figcaption>\n</figure>\n";
  }
  s += "</section>\n";

  // Utilisation; with many points only those at the best point's shift begin.
  std::vector<auslastung> auslastungen;
  const bool alle = n <= 12 || e.konfigurationszahl == 1;
  for (std::size_t k = 0; k < n; ++k) {
    if (!alle && e.punkte[k].schichtbeginn != e.punkte[bester].schichtbeginn) continue;
    auslastung a;
    a.name = e.name(k);
    a.schlepper = mittelschaetzen(anteilreihe(e, k, 0)).mittel;
    for (int32_t st = 1; st <= 3; ++st) a.stationen[static_cast<std::size_t>(st - 1)] = mittelschaetzen(anteilreihe(e, k, st)).mittel;
    auslastungen.push_back(a);
  }
  s += "<section id=\"auslastung\">\n<h2>Auslastung von Schlepper und Beladestationen</h2>\n<figure>\n" +
       auslastungsgrafik(auslastungen) + "<figcaption>Anteil der gezählten Zeit, in dem der Schlepper einen Tanker schleppt "
       "und jede Beladestation belegt ist, Mittel über die Läufe" +
       (alle ? std::string(".") : " der Punkte mit dem Schichtbeginn des besten (" + tageszeittext(e.punkte[bester].schichtbeginn) +
                                       "); alle Punkte stehen in der Tabelle.") +
       "</figcaption>\n</figure>\n</section>\n";

  s += "</body>\n</html>\n";
  return s;
}

} // namespace vellmark
