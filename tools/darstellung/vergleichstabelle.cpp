/*
 * Builds the German text of a comparison for stdout and the experiment window. vergleichstabelle
 * strings together the heading lines, the table of means per point, the paired differences to the
 * reference point, the utilisation table, a note when an interval is unreliable, the decision
 * lines and the verdict sentence from urteilen. All tables go through setzen, which aligns columns
 * by UTF-8 character count. The three tables share one zuwenig flag by reference, so all of them
 * must run before it is read. Decision lines are built as typed entries by entscheidungszeilen,
 * and entscheidungstext only joins them, so a view can pick lines by kind.
 */
#include "vergleichstabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "messgroessen.h"
#include "zeittexte.h"
#include "auswahl.h"
#include "bericht.h"
#include "urteil.h"
#include "kennzahlen.h"
#include "zahltexte.h"

namespace vellmark {

namespace {

// A panel caption over two header lines, split at its first blank:
// "Tanker" over "angekommen", "Mittlere" over "Wartezeit (See)".
std::pair<std::string, std::string> kopfzeilen(const char* titel) {
  const std::string text = titel;
  const std::size_t blank = text.find(' ');
  // Without a blank the upper line stays empty and the whole caption goes below, e.g. "Auslastung"
  // gives {"", "Auslastung"}.
  if (blank == std::string::npos) return {"", text};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

// Terminal columns of a UTF-8 text: one per character.
std::size_t breite(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Läufe" is 6 bytes but
  // width 5; a character that takes two terminal columns still counts as one.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

using tabelle = std::vector<std::vector<std::string>>;

// First column left-aligned, the others right-aligned, two blanks between.
std::string setzen(const tabelle& zeilen) {
  std::vector<std::size_t> spalten;
  for (const auto& z : zeilen) {
    // Rows may differ in length: the column count grows to the longest row, and each column's
    // width is its widest cell in any row, headers included.
    spalten.resize(std::max(spalten.size(), z.size()), 0);
    for (std::size_t s = 0; s < z.size(); ++s) spalten[s] = std::max(spalten[s], breite(z[s]));
  }
  std::string text;
  for (const auto& z : zeilen) {
    std::string zeile;
    for (std::size_t s = 0; s < z.size(); ++s) {
      // Never negative, because the column width is the maximum over all cells of that column.
      const std::string luecke(spalten[s] - breite(z[s]), ' ');
      if (s > 0) zeile += "  ";
      zeile += s == 0 ? z[s] + luecke : luecke + z[s];
    }
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    text += zeile + "\n";
  }
  return text;
}

std::string mehrzahl(std::size_t n, const char* einzahl, const char* plural) {
  // Only exactly 1 takes the singular, so 0 reads "0 Punkten".
  return std::to_string(n) + " " + (n == 1 ? einzahl : plural);
}

std::string aufzaehlung(const std::vector<std::string>& namen) {
  std::string text;
  // The separator goes only between names; an empty list gives an empty string.
  for (const std::string& n : namen) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// The shift begin, or the span of them when the points differ in it.
std::string schichtbeginnspanne(const vergleichsergebnis& e) {
  // Reads punkte[0], so at least one point is required; otherwise the text names the earliest and
  // latest begin over all points.
  if (!e.mehrereschichtbeginne()) return ", Schichtbeginn " + uhrzeittext(e.punkte[0].schichtbeginn);
  int32_t frueh = e.punkte[0].schichtbeginn;
  int32_t spaet = frueh;
  for (const versuchspunkt& p : e.punkte) {
    frueh = std::min(frueh, p.schichtbeginn);
    spaet = std::max(spaet, p.schichtbeginn);
  }
  return ", Schichtbeginne " + uhrzeittext(frueh) + " bis " + uhrzeittext(spaet);
}

} // namespace

std::vector<double> messreihe(const vergleichsergebnis& e, std::size_t k, kennzahl art) {
  std::vector<double> reihe;
  // The series has exactly laufzahl(k) entries, fetched by replication number 1 to laufzahl(k), so
  // index i-1 holds replication i at every point.
  reihe.reserve(static_cast<std::size_t>(e.laufzahl(k)));
  for (int32_t i = 1; i <= e.laufzahl(k); ++i) reihe.push_back(e.lauf(k, i).wert(art));
  return reihe;
}

std::vector<double> anteilreihe(const vergleichsergebnis& e, std::size_t k, ressource r) {
  std::vector<double> reihe;
  // Walks the stored results of point k directly, in their stored order, instead of going by
  // replication number.
  for (const laufergebnis& l : e.ergebnisse[k]) reihe.push_back(l.mess.anteil(r));
  return reihe;
}

std::vector<ressource> versuchsressourcen(const vergleichsergebnis& e) {
  // Maxima are taken separately, so points with (2 stations, 1 tug) and (1 station, 3 tugs) give
  // columns for 2 stations and 3 tugs, which no single point has.
  int32_t stationen = 0;
  int32_t schlepper = 0;
  for (const versuchspunkt& p : e.punkte) {
    stationen = std::max(stationen, p.stationen);
    schlepper = std::max(schlepper, p.schlepper);
  }
  return ressourcenvon(stationen, schlepper);
}

bool hatressource(const vergleichsergebnis& e, std::size_t k, ressource r) {
  const versuchspunkt& p = e.punkte[k];
  // The resource exists when its number does not exceed the point's count of its kind: station 3
  // at a point with 2 stations gives false.
  return r.nr <= (r.art == ressourcenart::schlepper ? p.schlepper : p.stationen);
}

schaetzung gepaartedifferenz(const vergleichsergebnis& e, std::size_t k, std::size_t bezug, kennzahl art) {
  std::vector<double> a = messreihe(e, k, art);
  std::vector<double> b = messreihe(e, bezug, art);
  // Common random numbers pair replication i with replication i.
  const std::size_t n = std::min(a.size(), b.size());
  // Pairing needs equal lengths: with 10 runs at k and 7 at bezug, only replications 1 to 7 of
  // each enter the difference.
  a.resize(n);
  b.resize(n);
  return differenzschaetzen(a, b);
}

std::size_t differenzbezug(const vergleichsergebnis& e) { return besterpunkt(e); }

const char* zufallsname(const vergleichsergebnis& e) { return e.synchron() ? "synchron" : "beschrieben"; }

std::string zufallssatz(const vergleichsergebnis& e) {
  return e.synchron() ? "Zufallszahlen synchron: jeder Tanker zieht Ankunftsabstand, Typ und Beladezeit, wenn er "
                        "entsteht; jeder Punkt sieht mit demselben Startwert dieselben Tanker."
                      : "Zufallszahlen wie im Fenster: die Beladezeit wird beim Anlegen gezogen, die Punkte sehen "
                        "darum nicht dieselben Tanker (synchrone Zufallszahlen gleichen das an).";
}

std::string verkehrtext(const vergleichsergebnis& e) {
  int32_t wenig = e.punkte[0].verkehr;
  int32_t viel = wenig;
  for (const versuchspunkt& p : e.punkte) {
    wenig = std::min(wenig, p.verkehr);
    viel = std::max(viel, p.verkehr);
  }
  // Traffic is left out only when every point runs at 100 %; one common other level gives a single
  // value, differing levels give the range, e.g. 80 and 140 give ", Verkehr 80 % bis 140 %".
  if (viel == 100 && wenig == 100) return "";
  if (viel == wenig) return ", Verkehr " + std::to_string(viel) + " %";
  return ", Verkehr " + std::to_string(wenig) + " % bis " + std::to_string(viel) + " %";
}

std::string zaehlbeginnsatz(const vergleichsergebnis& e) {
  if (!e.miteinschwingen()) {
    return std::string("Gezählt ab leerem Hafen (Tag 1, 00:00), ohne Einschwingzeit") +
           (e.einschwingenautomatisch() ? ": der Vorlauf fand keine." : ".");
  }
  // With a warm-up, einschwingtage holds one count of days per point, and its first entry is
  // compared with all others.
  const int32_t erste = e.einschwingtage[0];
  const bool gleich = std::all_of(e.einschwingtage.begin(), e.einschwingtage.end(),
                                  [erste](int32_t t) { return t == erste; });
  const char* verfahren = e.einschwingenautomatisch() ? " (automatisch aus dem Vorlauf, siehe Verfahren)" : "";
  // A point too short for its warm-up cuts half its run: that is no warm-up.
  const bool allezukurz = !e.einschwinggrenze.empty() &&
                          std::all_of(e.einschwinggrenze.begin(), e.einschwinggrenze.end(), [](bool b) { return b; });
  // Counting starts the day after the warm-up days, so erste = 5 reads "ab Tag 6"; here that day
  // is half the run because every point hit the length limit.
  if (gleich && allezukurz) {
    return "Gezählt ab Tag " + std::to_string(erste + 1) +
           ", 00:00, der Hälfte des Laufs: für die Einschwingzeit aus dem Vorlauf sind die Läufe zu kurz (siehe "
           "Hinweis).";
  }
  // A shared day count chosen because the pilot could not fix days per point; some points may
  // still have hit the length limit, which adds a clause.
  if (gleich && e.einschwinggemeinsam) {
    return "Gezählt ab Tag " + std::to_string(erste + 1) +
           ", 00:00, der Hälfte des Laufs: der Vorlauf bestimmt die Einschwingzeit nicht genau genug für eigene Tage "
           "der Punkte (siehe Verfahren)" +
           (e.einschwinggrenzeerreicht() ? "; für einige Punkte sind die Läufe auch dafür zu kurz (siehe Hinweis)."
                                         : ".");
  }
  if (gleich) {
    return "Gezählt nach der Einschwingzeit von " + mehrzahl(static_cast<std::size_t>(erste), "Tag", "Tagen") +
           verfahren + ": ab Tag " + std::to_string(erste + 1) + ", 00:00.";
  }
  // Days differ between points: the text gives the range, e.g. 3 and 7 read "3 bis 7 Tagen".
  const auto [kuerzeste, laengste] = std::minmax_element(e.einschwingtage.begin(), e.einschwingtage.end());
  return std::string("Gezählt nach der Einschwingzeit jedes Punkts") + verfahren + ", " + std::to_string(*kuerzeste) +
         " bis " + mehrzahl(static_cast<std::size_t>(*laengste), "Tag", "Tagen") + " (Spalte Einschwingtage)" +
         (e.einschwinggrenzeerreicht() ? "; wo die Läufe dafür zu kurz sind, ab der Hälfte des Laufs (siehe Hinweis)."
                                       : ".");
}

std::string wachstumssatz(const vergleichsergebnis& e) {
  std::vector<std::string> namen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // Collects the points flagged as growing, in the plan's order.
    if (e.waechst[k]) namen.push_back(e.name(k));
  }
  if (namen.empty()) return "";
  std::string satz =
      "Bei " + aufzaehlung(namen) +
      " wird der Hafen mit diesem Verkehr nicht fertig (in der Tabelle „(wächst)“): Über die ersten Läufe kommen mehr "
      "Tanker an, als er an Tagen mit Stau abfertigt, und die Warteschlange auf See steigt bis zum Ende der Läufe. "
      "Es gibt keinen eingeschwungenen Zustand; ihre Mittelwerte wachsen mit der Laufdauer, deshalb stehen sie ohne "
      "Intervall, und keiner dieser Punkte wird als bester gewählt.";
  // The extra sentence appears only when bester is set and no selection ran.
  if (e.bester && !e.auswahl) satz += " Ohne Wahl: das kleinste Mittel hat ein wachsender Punkt.";
  return satz;
}

std::string wachstumunklarsatz(const vergleichsergebnis& e) {
  std::vector<std::string> namen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // A result put together by hand may leave the verdict out.
    if (k < e.wachstumunklar.size() && e.wachstumunklar[k]) namen.push_back(e.name(k));
  }
  if (namen.empty()) return "";
  // The same list form as wachstumssatz, but for points where growth and a long warm-up cannot be
  // told apart.
  return "Bei " + aufzaehlung(namen) +
         " steigt die Warteschlange auf See bis zum Ende der Läufe, aber die Läufe sind zu kurz (oder zu wenige), um "
         "eine lange Einschwingzeit von einem Hafen zu unterscheiden, der mit dem Verkehr nicht fertig wird. Längere "
         "Läufe (--stopp) klären das.";
}

std::string einschwinggrenzesatz(const vergleichsergebnis& e) {
  std::vector<std::string> namen, offen;
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // Only points whose runs hit the warm-up limit are named; they are split by whether the pilot
    // found a warm-up at all.
    if (!e.einschwinggrenze[k]) continue;
    // A result put together by hand may leave the pilot's days out.
    const bool unbestimmt = k < e.einschwingbedarf.size() && e.einschwingbedarf[k] < 0;
    (unbestimmt ? offen : namen).push_back(e.name(k));
  }
  std::string satz;
  if (!namen.empty()) {
    satz = "Die Läufe sind zu kurz für einen eingeschwungenen Zustand bei " + aufzaehlung(namen) +
           ": nach der Einschwingzeit bliebe weniger Zeit zum Zählen, als sie selbst dauert. Gezählt wird dort ab der "
           "Hälfte des Laufs, die Werte enthalten noch Einschwingen. Ein längerer Lauf (--stopp) klärt das.";
  }
  if (!offen.empty()) {
    // The second sentence is joined with a blank only when the first one exists.
    satz += std::string(satz.empty() ? "" : " ") + "Bei " + aufzaehlung(offen) +
            " erreicht die Warteschlange im Vorlauf ihr Niveau nicht in dessen erster Hälfte: ob und wann sie "
            "einschwingt, lässt sich nicht sagen. Gezählt wird dort ab der Hälfte des Laufs.";
  }
  return satz;
}

namespace {

// What was compared, how often and how long: the lines above the tables.
std::string vergleichskopf(const vergleichsergebnis& e) {
  const std::size_t anzahl = e.punkte.size();
  // Starts from point 0, so at least one point is required; the loop then finds the fewest and
  // most runs.
  int32_t wenigste = e.laufzahl(0);
  int32_t meiste = e.laufzahl(0);
  for (std::size_t k = 0; k < anzahl; ++k) {
    wenigste = std::min(wenigste, e.laufzahl(k));
    meiste = std::max(meiste, e.laufzahl(k));
  }
  std::string text = "Vergleich von ";
  // Factors are listed only where they vary, except the shift begins, which always appear in the
  // design.
  if (e.mehrerepunkteje()) {
    text += mehrzahl(anzahl, "Versuchspunkt", "Versuchspunkten") + " (" +
            mehrzahl(e.konfigurationszahl, "Konfiguration", "Konfigurationen") +
            (e.mehrerestationen() ? " × " + std::to_string(e.stationenzahl) + " Zahlen von Beladestationen"
                                  : std::string()) +
            (e.mehrereschlepper() ? " × " + std::to_string(e.schlepperzahl) + " Zahlen von Schleppern"
                                  : std::string()) +
            " × " + mehrzahl(e.schichtbeginnzahl, "Schichtbeginn", "Schichtbeginne") +
            (e.mehrereverkehrsstufen() ? " × " + std::to_string(e.verkehrzahl) + " Verkehrsstufen" : "") + ")";
  } else {
    text += mehrzahl(anzahl, "Konfiguration", "Konfigurationen");
  }
  // Equal counts read "mit je 20 Läufen", unequal ones "mit 12 bis 20 Läufen".
  text += e.gleichviele() ? " mit je " + std::to_string(meiste) + " Läufen"
                          : " mit " + std::to_string(wenigste) + " bis " + std::to_string(meiste) + " Läufen";
  // uhrzeittext takes minutes of the day: 6:30 becomes 390.
  text += " bis Tag " + std::to_string(e.stopp.tag) + ", " + uhrzeittext(e.stopp.stunde * 60 + e.stopp.minute);
  text += schichtbeginnspanne(e) + verkehrtext(e);
  // Seeds are those of runs 1 and meiste, so the range covers every run of every point.
  text += ", Startwerte " + std::to_string(e.laufstartwert(1)) + " bis " + std::to_string(e.laufstartwert(meiste)) +
          "\n";
  text += zaehlbeginnsatz(e) + "\n" + zufallssatz(e) + "\n";
  return text + "Mittelwert [95-%-Konfidenzintervall] über die Läufe, alle Tankertypen\n\n";
}

// The means of the panel's measures per point; zuwenig turns true when an
// interval cannot be trusted.
std::string mitteltabelle(const vergleichsergebnis& e, bool& zuwenig) {
  const bool gleich = e.gleichviele();
  // Two header rows, because each caption is split over two lines by kopfzeilen.
  tabelle zeilen(2);
  zeilen[0].push_back("");
  zeilen[1].push_back(e.mehrerepunkteje() ? "Versuchspunkt" : "Konfiguration");
  if (!gleich) {
    zeilen[0].push_back("");
    zeilen[1].push_back("Läufe");
  }
  // adjacent_find with not_equal_to stops at the first neighbours that differ, so the column
  // appears only when the points' warm-up days are not all the same; an empty or one-entry list
  // adds none.
  const bool jepunkt = std::adjacent_find(e.einschwingtage.begin(), e.einschwingtage.end(), std::not_equal_to<>()) !=
                       e.einschwingtage.end();
  if (jepunkt) {
    zeilen[0].push_back("Einschwing-");
    zeilen[1].push_back("tage");
  }
  for (const messgroesse& b : messgroessen) {
    auto [oben, unten] = kopfzeilen(b.titel);
    zeilen[0].push_back(std::move(oben));
    zeilen[1].push_back(std::move(unten));
  }
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    std::vector<std::string> zeile{e.name(k) + (e.waechst[k] ? " (wächst)" : "")};
    if (!gleich) zeile.push_back(std::to_string(e.laufzahl(k)));
    if (jepunkt) zeile.push_back(std::to_string(e.einschwingtage[k]));
    for (const messgroesse& b : messgroessen) {
      const schaetzung w = mittelschaetzen(messreihe(e, k, b.art));
      const intervalltext t = b.dauer ? dauerintervall(w) : zahlintervall(w);
      // A growing point's mean rises with run length, so its interval is dropped.
      zeile.push_back(e.waechst[k] ? ohneintervall(t).ganz() : t.ganz());
      // Growing points do not raise the flag, since their interval is not shown.
      zuwenig = zuwenig || (w.zuwenig && !e.waechst[k]);
    }
    zeilen.push_back(std::move(zeile));
  }
  return setzen(zeilen);
}

// Paired differences of the waiting and the lying time to the reference
// point, with their heading; empty for a single point.
std::string differenztabelle(const vergleichsergebnis& e, bool& zuwenig) {
  // A single point has nothing to compare with, so the section, heading included, is left out.
  if (e.punkte.size() < 2) return {};
  const std::size_t bezug = differenzbezug(e);
  // Only waiting and lying time get differences, both durations, which is why every cell uses
  // vorzeichendauertext.
  const std::array<kennzahl, 2> differenzarten = {kennzahl::mwz, kennzahl::mlz};
  tabelle differenzen{{e.mehrerepunkteje() ? "Versuchspunkt" : "Konfiguration"}};
  for (kennzahl art : differenzarten) differenzen[0].push_back(messgroessevon(art).titel);
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // The reference point gets no row, since its difference to itself is zero.
    if (k == bezug) continue;
    std::vector<std::string> zeile{e.name(k)};
    for (kennzahl art : differenzarten) {
      const schaetzung d = gepaartedifferenz(e, k, bezug, art);
      zeile.push_back(vorzeichendauertext(d.mittel) + " [" + vorzeichendauertext(d.unten) + "; " +
                      vorzeichendauertext(d.oben) + "]" + (d.zuwenig ? "*" : ""));
      zuwenig = zuwenig || d.zuwenig;
    }
    differenzen.push_back(std::move(zeile));
  }
  return "\nGepaarte Differenz zu " + e.name(bezug) +
         " (gleiche Startwerte): Mittelwert [95-%-Konfidenzintervall]\n\n" + setzen(differenzen);
}

// The shares of the counted time the tug tows and each station is taken,
// with their heading.
std::string auslastungstabelle(const vergleichsergebnis& e, bool& zuwenig) {
  // Columns come from the largest harbour, so points with fewer stations or tugs show dashes in
  // the surplus columns.
  const std::vector<ressource> ressourcen = versuchsressourcen(e);
  std::vector<std::string> kopf{e.mehrerepunkteje() ? "Versuchspunkt" : "Konfiguration"};
  for (const ressource r : ressourcen) kopf.push_back(anteilname(r));
  tabelle auslastung{kopf};
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    std::vector<std::string> zeile{e.name(k)};
    for (const ressource r : ressourcen) {
      // A harbour without the resource has no share of it.
      if (!hatressource(e, k, r)) {
        zeile.emplace_back("–");
        continue;
      }
      // Each share is averaged over the stored runs of this point, with its own interval.
      const schaetzung a = mittelschaetzen(anteilreihe(e, k, r));
      zeile.push_back(anteilmitintervall(a));
      zuwenig = zuwenig || a.zuwenig;
    }
    auslastung.push_back(std::move(zeile));
  }
  return "\nAuslastung über die gezählte Zeit: Anteil der Zeit, Mittelwert [95-%-Konfidenzintervall]\n\n" +
         setzen(auslastung);
}

} // namespace

std::string vergleichstabelle(const vergleichsergebnis& e) {
  // Set by any of the three tables below; the note follows only after all three have run.
  bool zuwenig = false;
  std::string text = vergleichskopf(e);
  text += mitteltabelle(e, zuwenig);
  text += differenztabelle(e, zuwenig);
  text += auslastungstabelle(e, zuwenig);
  if (zuwenig) text += std::string("\n") + zuwenighinweis + "\n";
  // urteilen is run here only for its sentence; the decision lines come before it.
  return text + entscheidungstext(e) + "\nUrteil: " + urteilen(e).satz + "\n";
}

std::string zieltext(const vergleichsergebnis& e) { return "„" + e.ziel.titel() + "“"; }

std::string bestaetigungssatz(const vergleichsergebnis& e) {
  // Dereferences the selection unconditionally, so callers may use it only when a selection with
  // confirmation runs exists.
  const auswahlergebnis& a = *e.auswahl;
  const std::vector<double> werte = e.ziel.werte(a.bestaetigung);
  // Seeds run on one per value: 20 values from seed 1001 end at 1020.
  const uint32_t letzter = a.bestaetigungsstartwert + static_cast<uint32_t>(werte.size() - 1);
  const schaetzung s = mittelschaetzen(werte);
  return "Ohne Auswahlverzerrung, aus " + std::to_string(werte.size()) + " neuen Läufen (Startwerte " +
         std::to_string(a.bestaetigungsstartwert) + " bis " + std::to_string(letzter) + "): " + zieltext(e) + " " +
         (e.ziel.dauer() ? dauermitintervall(s) : zahlmitintervall(s)) + ".";
}

namespace {

// Whether the points reached the precision, and which did not.
entscheidungszeile genauigkeitszeile(const vergleichsergebnis& e) {
  std::vector<std::string> gekappt;
  std::vector<std::string> ausgesiebt; // by the selection before their precision
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // Only capped points are named; each goes to one of two lists by whether the selection had
    // already eliminated it (a nonzero count).
    if (!e.gekappt[k]) continue;
    (e.auswahl && e.auswahl->ausgeschiedenbei[k] != 0 ? ausgesiebt : gekappt).push_back(e.name(k));
  }
  // Dereferences genauigkeit; entscheidungszeilen calls this only when it is set.
  std::string text = "Genauigkeit " + zahltext(*e.genauigkeit) +
                     " % (die größere halbe Breite des 95-%-Intervalls von " + zieltext(e) +
                     " höchstens so viel vom Mittel): ";
  // Three cases: nobody capped and nobody eliminated; only eliminated points missed it; or some
  // points were capped by the run limit.
  if (gekappt.empty() && ausgesiebt.empty()) {
    text += "in allen Punkten erreicht.";
  } else if (gekappt.empty()) {
    text += "in allen Punkten erreicht, die die Auswahl nicht vorher aussiebte.";
  } else {
    text += "nach der Obergrenze von " + std::to_string(e.hoechstens) + " Läufen nicht erreicht in " +
            mehrzahl(gekappt.size(), "Punkt", "Punkten") + ": " + aufzaehlung(gekappt) + ".";
  }
  if (!ausgesiebt.empty()) {
    text += " Nicht gebraucht in " + mehrzahl(ausgesiebt.size(), "Punkt", "Punkten") +
            " (von der Auswahl vorher ausgesiebt, also nicht die Antwort): " + aufzaehlung(ausgesiebt) + ".";
  }
  return {entscheidungsart::genauigkeit, std::move(text), true};
}

// Eliminations grouped by the replication count at which they fell.
void ausscheidungszeilen(const vergleichsergebnis& e, std::vector<entscheidungszeile>& zeilen) {
  const auswahlergebnis& a = *e.auswahl;
  std::vector<int32_t> zeitpunkte;
  // Zero marks a point still in the race, so only positive counts are kept, each once.
  for (int32_t bei : a.ausgeschiedenbei) {
    if (bei > 0 && std::find(zeitpunkte.begin(), zeitpunkte.end(), bei) == zeitpunkte.end()) zeitpunkte.push_back(bei);
  }
  // Sorted so the groups print from the earliest elimination to the latest.
  std::sort(zeitpunkte.begin(), zeitpunkte.end());
  if (zeitpunkte.empty()) return;
  zeilen.push_back({entscheidungsart::ausscheidung, "Ausgeschieden:", false});
  for (int32_t bei : zeitpunkte) {
    std::vector<std::string> namen;
    for (std::size_t k = 0; k < e.punkte.size(); ++k) {
      // Points are gathered for each count in the plan's order; with counts {0, 5, 5, 9} this
      // gives two lines, "nach 5" with two names and "nach 9" with one.
      if (a.ausgeschiedenbei[k] == bei) namen.push_back(e.name(k));
    }
    zeilen.push_back(
        {entscheidungsart::ausscheidung, "  nach " + std::to_string(bei) + " Läufen: " + aufzaehlung(namen), false});
  }
}

// The selected point, what its choice guarantees, and what the selection
// could not tell apart or eliminated.
void auswahlzeilen(const vergleichsergebnis& e, std::vector<entscheidungszeile>& zeilen) {
  const auswahlergebnis& a = *e.auswahl;
  const std::string abstand = abstandtext(a.abstand);
  // Every line this function adds has the kind auswahl; only the first line of each case opens a
  // paragraph.
  const auto zeile = [&zeilen](std::string text, bool absatz = false) {
    zeilen.push_back({entscheidungsart::auswahl, std::move(text), absatz});
  };
  // Three cases: the selection finished with a group, finished with one point, or stopped at the
  // run limit without a guarantee.
  if (a.abgeschlossen && !a.gruppe.empty()) {
    std::vector<std::string> namen;
    for (std::size_t k : a.gruppe) namen.push_back(e.name(k));
    zeile("Gewählt nach " + zieltext(e) + " (kleinstes Mittel, Kim-Nelson mit Gruppe, Abstand " + abstand +
              "): eine Gruppe von " + std::to_string(a.gruppe.size()) + " Punkten nach " + std::to_string(a.runden) +
              " Läufen: " + aufzaehlung(namen) + ".",
          true);
    zeile("Mit einer Wahrscheinlichkeit von mindestens 95 % ist der beste Punkt unter ihnen, und jeder dieser Punkte "
          "ist höchstens " +
          abstand + " schlechter als der beste; das kleinste Mittel hat " + e.name(a.gewaehlt) + ". " + auswahlannahme);
  } else if (a.abgeschlossen) {
    zeile("Gewählt nach " + zieltext(e) + " (kleinstes Mittel, Kim-Nelson, Abstand " + abstand +
              "): " + e.name(a.gewaehlt) + " nach " + std::to_string(e.laufzahl(a.gewaehlt)) + " Läufen.",
          true);
    zeile("Mit einer Wahrscheinlichkeit von mindestens 95 % ist er der beste oder höchstens " + abstand +
          " schlechter als der beste. " + auswahlannahme);
  } else {
    zeile("Bester Kandidat (ohne Garantie) nach " + zieltext(e) + " (kleinstes Mittel, Kim-Nelson, Abstand " + abstand +
              "): " + e.name(a.gewaehlt) + " nach " + std::to_string(e.laufzahl(a.gewaehlt)) + " Läufen.",
          true);
    std::size_t imrennen = 0;
    // Points with count 0 were never eliminated and so were still in the race at the limit.
    for (int32_t bei : a.ausgeschiedenbei) imrennen += bei == 0 ? 1 : 0;
    zeile("Die Auswahl endete an der Obergrenze von " + std::to_string(e.hoechstens) + " Läufen mit " +
          std::to_string(imrennen) + " Punkten im Rennen; genannt ist der mit dem kleinsten Mittel, ohne Garantie.");
    // Advice on synchronous draws is given only when they were not used.
    if (!e.synchron()) {
      zeile("Mit --synchron sehen alle Punkte dieselben Tanker: die Differenzen streuen weniger, und die Auswahl "
            "kommt mit weniger Läufen aus.");
    }
  }
  if (!a.bestaetigung.empty()) zeile(bestaetigungssatz(e));
  std::vector<std::string> nah;
  for (std::size_t k : a.ununterscheidbar) nah.push_back(e.name(k));
  // Printed in every case, with "keiner" when no point lies within the zone.
  zeile("Nicht um " + abstand + " von ihm zu unterscheiden: " + (nah.empty() ? "keiner" : aufzaehlung(nah)) + ".");
  ausscheidungszeilen(e, zeilen);
}

} // namespace

std::vector<entscheidungszeile> entscheidungszeilen(const vergleichsergebnis& e) {
  std::vector<entscheidungszeile> zeilen;
  // Notes come first in a fixed order: warm-up limit, growth, unclear growth; empty ones are
  // skipped.
  for (const std::string& hinweis : {einschwinggrenzesatz(e), wachstumssatz(e), wachstumunklarsatz(e)}) {
    if (!hinweis.empty()) zeilen.push_back({entscheidungsart::hinweis, "Hinweis: " + hinweis, true});
  }
  if (e.genauigkeit) zeilen.push_back(genauigkeitszeile(e));
  if (e.auswahl) auswahlzeilen(e, zeilen);
  // The total of runs appears only when no fixed --laeufe count was given, i.e. in the sequential
  // mode.
  if (!e.laeufe) {
    zeilen.push_back({entscheidungsart::laufzahl,
                      "Läufe insgesamt: " + std::to_string(e.laeufeinsgesamt()) +
                          " (gerechnet: " + std::to_string(e.gerechnet) + ")",
                      true});
  }
  return zeilen;
}

std::string entscheidungstext(const vergleichsergebnis& e) {
  std::string text;
  // A line marked absatz gets an empty line before it; every line ends with a break.
  for (const entscheidungszeile& z : entscheidungszeilen(e)) text += (z.absatz ? "\n" : "") + z.text + "\n";
  return text;
}

} // namespace vellmark
