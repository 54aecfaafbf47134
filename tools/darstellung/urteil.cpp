/*
 * Builds the German verdict on a comparison. urteilen picks the best point and sets aside points
 * whose queue keeps growing. It then copies the selection's outcome and compares each remaining
 * point with the best through paired differences (vergleichen). The sentence is put together from
 * einleitung, vergleichssatz, grundlagesatz and the note on growth, and verfahrenstext describes
 * the method on its own. The sentence helpers read u.vergleiche, so urteilen fills it before
 * calling them.
 */
#include "urteil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "zeittexte.h"
#include "auswahl.h"
#include "bericht.h"
#include "einschwingen.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"

namespace vellmark {

namespace {

// "A", "A und B", "A, B und C".
std::string namensliste(const vergleichsergebnis& e, const std::vector<std::size_t>& punkte) {
  // An empty list gives an empty string; "und" goes only before the last name, and commas go
  // before the others.
  std::string text;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    if (i > 0) text += i + 1 == punkte.size() ? " und " : ", ";
    text += e.name(punkte[i]);
  }
  return text;
}

std::string vorzeichenzahl(double wert) {
  std::string text = zahltext(wert);
  // The plus goes only before values above 0, so zero stays unsigned.
  if (wert > 0.0) text.insert(text.begin(), '+');
  return text;
}

std::string vorzeichenwert(const vergleichsergebnis& e, double wert) {
  // Durations are rounded to whole minutes with nearbyint, which rounds to nearest under the
  // default mode, and shown as signed h:mm. Other measures go through vorzeichenzahl.
  if (!e.ziel.dauer()) return vorzeichenzahl(wert);
  return stundenminutentext(static_cast<int64_t>(std::nearbyint(wert)), true);
}

} // namespace

// Run i of one point is paired with run i of the best, and only the first n runs that both have
// are used. The difference is point minus best, so with lower values better, an interval wholly
// above 0 means certainly worse. Examples: [0,2; 1,5] is worse, [-3; -0,5] is better and [-0,4;
// 0,9] cannot be told apart. With fewer than two pairs the function returns before estimating, and
// differenz and stufe keep their defaults.
punktvergleich vergleichen(const vergleichsergebnis& e, std::size_t k, std::size_t bester) {
  punktvergleich v;
  v.punkt = k;
  const std::size_t n = std::min(e.ergebnisse[k].size(), e.ergebnisse[bester].size());
  v.gemeinsam = static_cast<int32_t>(n);
  if (n < 2) return v;
  std::vector<double> a;
  std::vector<double> b;
  for (std::size_t i = 0; i < n; ++i) {
    a.push_back(e.ziel.wert(e.ergebnisse[k][i]));
    b.push_back(e.ziel.wert(e.ergebnisse[bester][i]));
  }
  v.differenz = differenzschaetzen(a, b);
  v.stufe = v.differenz.unten > 0.0  ? urteilsstufe::sicherschlechter
            : v.differenz.oben < 0.0 ? urteilsstufe::sicherbesser
                                     : urteilsstufe::ununterscheidbar;
  return v;
}

namespace {

std::vector<std::size_t> mitstufe(const urteil& u, urteilsstufe stufe) {
  std::vector<std::size_t> punkte;
  for (const punktvergleich& v : u.vergleiche) {
    if (v.stufe == stufe) punkte.push_back(v.punkt);
  }
  return punkte;
}

// "C (+0:34 h [-0:13; +1:22]) und D (…)".
std::string mitdifferenzen(const vergleichsergebnis& e, const urteil& u, urteilsstufe stufe) {
  std::string text;
  std::size_t i = 0;
  const std::vector<std::size_t> punkte = mitstufe(u, stufe);
  for (const punktvergleich& v : u.vergleiche) {
    if (v.stufe != stufe) continue;
    if (i > 0) text += i + 1 == punkte.size() ? " und " : ", ";
    text += e.name(v.punkt) +
            (v.gemeinsam < 2 ? " (zu wenige gemeinsame Läufe)" : " (" + differenzmitintervall(e, v.differenz) + ")");
    ++i;
  }
  return text;
}

// What the compared things are called: configurations, or design points
// when more than the configuration varies.
std::string punktwort(const vergleichsergebnis& e) {
  return e.mehrerepunkteje() ? "Versuchspunkte" : "Konfigurationen";
}
std::string jederandere(const vergleichsergebnis& e) {
  return e.mehrerepunkteje() ? "jeder andere Versuchspunkt" : "jede andere Konfiguration";
}

// The certainly worse points: named while few, else counted.
std::string schlechterliste(const vergleichsergebnis& e, const urteil& u) {
  // The size is checked against the compared points only. Growing points are not in u.vergleiche,
  // so "every other" means every other compared point. Up to three are named; with five, the text
  // reads "die 5 übrigen …".
  const std::vector<std::size_t> schlechter = mitstufe(u, urteilsstufe::sicherschlechter);
  if (schlechter.size() == u.vergleiche.size()) return jederandere(e);
  if (schlechter.size() <= 3) return namensliste(e, schlechter);
  return "die " + std::to_string(schlechter.size()) + " übrigen " + punktwort(e);
}

// What the best point is said to be before the comparison with the others.
std::string einleitung(const vergleichsergebnis& e, const urteil& u) {
  // The text is empty unless a selection was run. An empty result is how vergleichssatz learns,
  // through genannt, that the best point's mean has not been stated yet. Otherwise there are three
  // cases: a group was left, the selection finished with its guarantee, or it stopped at
  // e.hoechstens runs.
  const std::string name = e.name(u.bester);
  const std::string wert = zielmitteltext(e, u.bester);
  if (!e.auswahl) return {};
  if (!u.gruppe.empty()) {
    return "Am Ende blieben " + namensliste(e, u.gruppe) +
           ": mit mindestens 95 % Wahrscheinlichkeit ist jeder dieser " + "Punkte höchstens " + abstandtext(u.abstand) +
           " schlechter als der beste; das kleinste Mittel unter ihnen hat " + name + " (" + wert + "). ";
  }
  if (u.garantie) {
    return name + " ist gewählt (Mittel " + wert +
           "): mit mindestens 95 % Wahrscheinlichkeit ist dies der beste Punkt " + "oder höchstens " +
           abstandtext(u.abstand) + " schlechter als der beste. ";
  }
  return "Nach " + std::to_string(e.hoechstens) +
         " Läufen ließ sich kein Punkt sicher wählen; das kleinste Mittel hat " + name + " (" + wert + "). ";
}

// Best against the others: certainly better than whom, not told apart from whom.
std::string vergleichssatz(const vergleichsergebnis& e, const urteil& u, bool genannt) {
  // Has three forms: every other point is certainly worse; exactly one point cannot be told apart
  // and none is worse or better; or a mixed list. The best point has the smallest mean over all
  // its runs, while the differences use only common runs. So another point can still come out
  // certainly better, which the last clause reports. When genannt is set, the mean is not
  // repeated.
  const std::string name = e.name(u.bester);
  const std::string wert = zielmitteltext(e, u.bester);
  const std::vector<std::size_t> schlechter = mitstufe(u, urteilsstufe::sicherschlechter);
  const std::vector<std::size_t> gleich = mitstufe(u, urteilsstufe::ununterscheidbar);
  const std::vector<std::size_t> besser = mitstufe(u, urteilsstufe::sicherbesser);
  std::string text;
  if (gleich.empty() && besser.empty()) {
    text = name + " ist sicher besser als " + jederandere(e) + (genannt ? "" : " (Mittel " + wert + ")");
  } else if (schlechter.empty() && besser.empty() && gleich.size() == 1) {
    const punktvergleich& v = u.vergleiche.front();
    text = name + " und " + e.name(v.punkt) + " lassen sich nicht unterscheiden" +
           (v.gemeinsam < 2 ? std::string(" (zu wenige gemeinsame Läufe)")
                            : " (" + differenzmitintervall(e, v.differenz) + ")") +
           (genannt ? std::string() : "; das kleinere Mittel hat " + name + " (" + wert + ")");
  } else {
    text = genannt ? name : name + " hat das kleinste Mittel (" + wert + ")";
    if (!schlechter.empty())
      text += std::string(genannt ? " ist" : " und ist") + " sicher besser als " + schlechterliste(e, u);
    if (!gleich.empty()) {
      text += schlechter.empty()
                  ? (genannt ? " lässt sich" : ", lässt sich aber") +
                        std::string(" von keinem anderen Punkt sicher unterscheiden: ")
                  : "; nicht von " + name + " zu unterscheiden " + (gleich.size() == 1 ? "ist " : "sind ");
      text += mitdifferenzen(e, u, urteilsstufe::ununterscheidbar);
    }
    if (!besser.empty()) {
      text += "; in den gemeinsamen Läufen besser als " + name + " war " +
              mitdifferenzen(e, u, urteilsstufe::sicherbesser);
    }
  }
  return text + ".";
}

// What "sicher" rests on, in words.
std::string grundlagesatz(const vergleichsergebnis& e, const urteil& u) {
  // wenigste starts at 0, meaning not set yet. Example: 10, 12 and 12 common runs give "10 bis
  // 12", and equal counts give one number.
  int32_t wenigste = 0;
  int32_t meiste = 0;
  for (const punktvergleich& v : u.vergleiche) {
    wenigste = wenigste == 0 ? v.gemeinsam : std::min(wenigste, v.gemeinsam);
    meiste = std::max(meiste, v.gemeinsam);
  }
  const std::string laeufe = wenigste == meiste ? std::to_string(meiste)
                                                : std::to_string(wenigste) + " bis " + std::to_string(meiste);
  return " Sicher heißt: die Differenz in " + zieltext(e) + " zu " + e.name(u.bester) +
         ", Lauf für Lauf mit denselben Startwerten gebildet (" + laeufe +
         " Läufe), hat ein 95-%-Intervall ganz über 0.";
}

std::string wachstumssatzkurz(const vergleichsergebnis& e, const urteil& u) {
  // The leading space lets the sentence follow the previous one directly; the verb takes singular
  // or plural form.
  if (u.wachsend.empty()) return {};
  std::string text = " ";
  text += namensliste(e, u.wachsend);
  return text + (u.wachsend.size() == 1 ? " kommt" : " kommen") +
         " mit dem Verkehr nicht nach: die Warteschlange auf See wächst bis zum Ende der Läufe, das Mittel gilt nicht "
         "auf Dauer.";
}

// A number as the option takes it: "120", "60.5".
std::string optionszahl(double wert) {
  // Drops a trailing ",0" and turns the comma into a dot, so "120,0" becomes "120" and "60,5"
  // becomes "60.5".
  std::string text = zahltext(wert);
  if (text.ends_with(",0")) text.resize(text.size() - 2);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// How --einschwingen auto found the warm-up, and whether each point keeps
// its own.
std::string einschwingtext(const vergleichsergebnis& e) {
  // The moving window spans einschwingfenster days on each side of a day, hence
  // 2·einschwingfenster + 1. The share is shown as a percentage rounded to a whole number. The
  // second part depends on whether the points share one warm-up rule (einschwinggemeinsam) or each
  // keep their own.
  std::string text = "Einschwingzeit automatisch (--einschwingen auto): ein Vorlauf von ";
  text += std::to_string(e.einschwingpilotlaeufe);
  text += " Läufen je Punkt über ";
  text += std::to_string(e.einschwingpilottage);
  text += " Tage ab leerem Hafen (länger als die Läufe); je Punkt der erste Tag, an dem das gleitende Mittel über ";
  text += std::to_string(2 * einschwingfenster + 1);
  text += " Tage der mittleren Warteschlange auf See ";
  text += std::to_string(std::lround(einschwinganteil * 100.0));
  text += " % ihres Niveaus in der zweiten Hälfte des Vorlaufs erreicht. ";
  if (e.einschwinggemeinsam) {
    text += "Die beiden Hälften des Vorlaufs geben für einen Punkt Tage, die mehr als ";
    text += std::to_string(einschwingunsicherheit);
    text += " Tage auseinanderliegen (oder eine findet keinen); so genau bestimmt der Vorlauf die Tage nicht. Deshalb "
            "zählt jeder Punkt erst ab der Hälfte seiner Läufe: das ist für jeden Startwert dasselbe und später als "
            "der Tag aus dem Vorlauf, wo der Lauf mindestens doppelt so lang ist.";
  } else {
    text += "Die beiden Hälften des Vorlaufs geben für jeden Punkt Tage, die höchstens ";
    text += std::to_string(einschwingunsicherheit);
    text += " Tage auseinanderliegen; jeder Punkt hat seine eigene.";
  }
  text += " Ein Lauf ist zu kurz, wenn nach der Einschwingzeit weniger Zeit zum Zählen bleibt, als sie selbst dauert.";
  return text;
}

std::string verfahrenstext(const vergleichsergebnis& e) {
  std::string text;
  // A fixed number of runs takes precedence over the precision rule. The selection text, the
  // warm-up text (only for the automatic warm-up with at least one pilot run) and the closing note
  // on paired differences follow in that order. Each part adds a space only when text is already
  // there.
  if (e.laeufe) {
    text = "Feste Zahl von Läufen je Punkt (--laeufe " + std::to_string(*e.laeufe) + ").";
  } else if (e.genauigkeit) {
    text = "Läufe je Punkt, bis die größere halbe Breite des 95-%-Intervalls höchstens " + zahltext(*e.genauigkeit) +
           " % des Mittels ist (--genauigkeit), höchstens " + std::to_string(e.hoechstens) + " (--hoechstens).";
  }
  if (e.auswahl) {
    text += std::string(text.empty() ? "" : " ") + "Auswahl des besten Punkts nach Kim-Nelson (--bester " +
            optionszahl(e.auswahl->abstand) + ", Abstand " + abstandtext(e.auswahl->abstand) +
            "), vollständig sequentiell auf Mitteln aus je " + std::to_string(auswahlcharge) + " Läufen, höchstens " +
            std::to_string(e.hoechstens) + " Läufe (--hoechstens). " + auswahlannahme;
  }
  if (e.einschwingenautomatisch() && e.einschwingpilotlaeufe > 0) {
    if (!text.empty()) text += ' ';
    text += einschwingtext(e);
  }
  text += std::string(text.empty() ? "" : " ") +
          "Gepaarte Differenzen zum besten Punkt: Mittel der Differenzen Lauf für Lauf mit 95-%-Konfidenzintervall "
          "(Student-t, bei schiefen Stichproben zur langen Seite erweitert; gemessen an Wartezeiten verfehlt es den "
          "wahren Wert auch bei 30 Läufen öfter nach oben als nach unten: die obere Grenze ist die unsicherere). "
          "Zufallszahlen " +
          (e.synchron() ? std::string("synchron (--synchron): jeder Punkt sieht im selben Lauf dieselben Tanker.")
                        : std::string("wie im Fenster; mit --synchron sähe jeder Punkt dieselben Tanker, und die "
                                      "Differenzen streuten weniger."));
  return text;
}

} // namespace

std::string differenzmitintervall(const vergleichsergebnis& e, const schaetzung& d) {
  // The unit "h" follows only the mean, not the interval ends, as in "+0:34 h [-0:13; +1:22]". A
  // star marks an estimate flagged zuwenig.
  return vorzeichenwert(e, d.mittel) + (e.ziel.dauer() ? " h" : "") + " [" + vorzeichenwert(e, d.unten) + "; " +
         vorzeichenwert(e, d.oben) + "]" + (d.zuwenig ? "*" : "");
}

urteil urteilen(const vergleichsergebnis& e) {
  urteil u;
  u.bester = besterpunkt(e);
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // Points past the end of e.waechst count as not growing.
    if (k < e.waechst.size() && e.waechst[k]) u.wachsend.push_back(k);
  }
  // With no points at all, both sizes are 0, so this case and its sentence apply too.
  u.keinerhaeltmit = u.wachsend.size() == e.punkte.size();
  if (e.auswahl) {
    u.garantie = e.auswahl->abgeschlossen;
    u.abstand = e.auswahl->abstand;
    u.gruppe = e.auswahl->gruppe;
  }
  u.verfahren = verfahrenstext(e);
  if (u.keinerhaeltmit) {
    u.satz = "Bei keinem Punkt kommt der Hafen mit dem Verkehr nach: die Warteschlange auf See wächst überall bis zum "
             "Ende der Läufe, ein bester Punkt lässt sich nicht nennen.";
    return u;
  }
  for (std::size_t k = 0; k < e.punkte.size(); ++k) {
    // The best point and growing points are left out of the comparisons, so u.vergleiche can be
    // empty even with several points.
    if (k != u.bester && std::find(u.wachsend.begin(), u.wachsend.end(), k) == u.wachsend.end())
      u.vergleiche.push_back(vergleichen(e, k, u.bester));
  }
  const std::string vorweg = einleitung(e, u);
  if (u.vergleiche.empty()) {
    // With one point, only its mean is reported; otherwise the best is the one point that keeps up
    // with the traffic.
    u.satz = vorweg + (e.punkte.size() == 1
                           ? e.name(u.bester) + ": im Mittel " + zielmitteltext(e, u.bester) + " (" + zieltext(e) + ")."
                           : e.name(u.bester) + " ist der einzige Punkt, der mit dem Verkehr nachkommt (Mittel " +
                                 zielmitteltext(e, u.bester) + ").");
  } else {
    // A non-empty vorweg means the best point's mean was already given, so vergleichssatz leaves
    // it out.
    u.satz = vorweg + vergleichssatz(e, u, !vorweg.empty()) + grundlagesatz(e, u);
  }
  u.satz += wachstumssatzkurz(e, u);
  return u;
}

} // namespace vellmark
