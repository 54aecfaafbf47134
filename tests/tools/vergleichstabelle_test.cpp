// The comparison table on stdout, against hand-computed means and intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "vergleichsfixture.h"
#include "vergleichstabelle.h"
#include "zahltexte.h"

using namespace vellmark;

namespace {

std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

// The cells of the table row that begins with name: split at two blanks.
std::vector<std::string> zellen(const std::string& text, const std::string& name) {
  for (const std::string& zeile : zeilen(text)) {
    if (zeile.rfind(name + " ", 0) != 0) continue;
    std::vector<std::string> z(1);
    for (std::size_t i = 0; i < zeile.size(); ++i) {
      if (zeile.compare(i, 2, "  ") != 0) {
        z.back() += zeile[i];
        continue;
      }
      while (i + 1 < zeile.size() && zeile[i + 1] == ' ') ++i;
      if (!z.back().empty()) z.emplace_back();
    }
    return z;
  }
  return {};
}

std::size_t zeichen(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

TEST(Vergleichstabelle, MittelUndIntervalleVonHand) {
  const std::string text = vergleichstabelle(test::kleinervergleich());
  // t(2) = 4.3026527; e.g. waiting 60, 120, 180: 120 +- 4.3027 * 60 / sqrt(3) = 149.05 minutes, its lower
  // end cut at 0 (no waiting time is negative).
  EXPECT_EQ(zellen(text, "FIFO_fleissig"),
            (std::vector<std::string>{"FIFO_fleissig", "11,0 [8,5; 13,5]*", "9,0 [6,5; 11,5]*", "2:00 h [0:00; 4:29]*",
                                      "6:00 h [0:00; 13:27]*", "2,0 [0,0; 4,5]*", "4,0 [4,0; 4,0]",
                                      "5:00 h [0:00; 13:17]*", "33:20 h [33:20; 33:20]"}));
  // Waiting 90, 140, 200: mean 143.3, s = 55.08, skewed, but three runs are below schiefemindestlaeufe: plain t,
  // 0:07 to 4:40.
  EXPECT_EQ(zellen(text, "P321_fleissig"),
            (std::vector<std::string>{"P321_fleissig", "20,0 [20,0; 20,0]", "18,0 [18,0; 18,0]", "2:23 h [0:07; 4:40]*",
                                      "7:10 h [0:20; 14:00]*", "2,0 [0,0; 4,5]*", "4,0 [4,0; 4,0]",
                                      "5:00 h [0:00; 13:17]*", "33:20 h [33:20; 33:20]"}));
  // Paired: waiting differences 30, 20, 20 give 23.3 +- 14.3 (plain t at three runs); lying ones are all 0.
  const std::size_t differenz = text.find("Gepaarte Differenz zu FIFO_fleissig");
  ASSERT_NE(differenz, std::string::npos);
  const std::string rest = text.substr(differenz);
  EXPECT_EQ(zellen(rest, "P321_fleissig"),
            (std::vector<std::string>{"P321_fleissig", "+0:23 h [+0:09 h; +0:38 h]*", "0:00 h [0:00 h; 0:00 h]"}));
  // Three runs are too few: every interval with spread is marked, and the note says why.
  EXPECT_NE(text.find("\n* Weniger als 30 Läufe: zu wenige für die Schiefe dieser Kennzahl"), std::string::npos);

  EXPECT_NE(text.find("mit je 3 Läufen bis Tag 30, 12:05, Schichtbeginn 07:30, Startwerte 41 bis 43"),
            std::string::npos);
  EXPECT_NE(text.find("Mittelwert [95-%-Konfidenzintervall] über die Läufe"), std::string::npos);
  EXPECT_NE(text.find("Gezählt ab leerem Hafen (Tag 1, 00:00), ohne Einschwingzeit.\n"), std::string::npos);
}

TEST(Vergleichstabelle, SpaltenStehenBuendig) {
  // Right-aligned columns: every line of a table ends in the same column,
  // which only holds if every character counts as one column.
  const std::string text = vergleichstabelle(test::kleinervergleich());
  const auto z = zeilen(text);
  const auto zweite = std::find_if(z.begin(), z.end(),
                                   [](const std::string& s) { return s.rfind("Konfiguration", 0) == 0; });
  ASSERT_NE(zweite, z.end());
  ASSERT_GE(z.end() - zweite, 3);
  const auto kopf = zweite - 1;
  for (auto it = kopf; it != kopf + 4; ++it) EXPECT_EQ(zeichen(*it), zeichen(*kopf)) << *it;
}

TEST(Vergleichstabelle, EineKonfigurationOhneDifferenzen) {
  vergleichsergebnis e = test::kleinervergleich();
  e.punkte.resize(1);
  e.ergebnisse.resize(1);
  e.konfigurationszahl = 1;
  const std::string text = vergleichstabelle(e);
  EXPECT_NE(text.find("Vergleich von 1 Konfiguration mit"), std::string::npos);
  EXPECT_FALSE(zellen(text, "FIFO_fleissig").empty());
  EXPECT_EQ(text.find("Gepaarte"), std::string::npos);
}

TEST(Vergleichstabelle, ZahlenUndDauern) {
  struct fall {
    double wert;
    const char* zahl;
    const char* dauer;
    const char* vorzeichen;
  };
  const fall faelle[] = {
      {0.0, "0,0", "0:00 h", "0:00 h"},  {-0.04, "0,0", "0:00 h", "0:00 h"},        {0.5, "0,5", "0:00 h", "0:00 h"},
      {1.5, "1,5", "0:02 h", "+0:02 h"}, // a tie goes to the even minute
      {-90.2, "-90,2", "", "-1:30 h"},   {1505.0, "1505,0", "25:05 h", "+25:05 h"}, {59.6, "59,6", "1:00 h", "+1:00 h"},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(zahltext(f.wert), f.zahl) << f.wert;
    if (*f.dauer != '\0') {
      EXPECT_EQ(mitteldauertext(f.wert), f.dauer) << f.wert;
    }
    EXPECT_EQ(vorzeichendauertext(f.wert), f.vorzeichen) << f.wert;
  }
}

TEST(Entscheidungszeilen, JedeZeileSagtWasSieIst) {
  vergleichsergebnis e = test::entschiedenervergleich();
  e.waechst = {false, true};
  const std::vector<entscheidungszeile> zeilen = entscheidungszeilen(e);
  const std::vector<entscheidungsart> arten = {entscheidungsart::hinweis,      entscheidungsart::genauigkeit,
                                               entscheidungsart::auswahl,      entscheidungsart::auswahl,
                                               entscheidungsart::auswahl,      entscheidungsart::ausscheidung,
                                               entscheidungsart::ausscheidung, entscheidungsart::laufzahl};
  ASSERT_EQ(zeilen.size(), arten.size());
  std::string text;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    EXPECT_EQ(zeilen[i].art, arten[i]) << zeilen[i].text;
    EXPECT_EQ(zeilen[i].text.find('\n'), std::string::npos) << zeilen[i].text;
    text += (zeilen[i].absatz ? "\n" : "") + zeilen[i].text + "\n";
  }
  EXPECT_EQ(entscheidungstext(e), text);
  EXPECT_EQ(zeilen[0].text.rfind("Hinweis: Bei P321_fleissig wird der Hafen mit diesem Verkehr nicht fertig", 0), 0u)
      << zeilen[0].text;
  // P321_fleissig missed the precision, but the selection had dropped it:
  // it needed none, and no cap is blamed.
  EXPECT_NE(zeilen[1].text.find("in allen Punkten erreicht, die die Auswahl nicht vorher aussiebte. Nicht gebraucht in "
                                "1 Punkt (von der Auswahl vorher ausgesiebt, also nicht die Antwort): P321_fleissig."),
            std::string::npos)
      << zeilen[1].text;
  EXPECT_EQ(zeilen[1].text.find("Obergrenze"), std::string::npos) << zeilen[1].text;
  EXPECT_EQ(zeilen[2].text, "Gewählt nach „Mittlere Wartezeit (See), alle Tankertypen“ (kleinstes Mittel, Kim-Nelson, "
                            "Abstand 30 Minuten): FIFO_fleissig nach 3 Läufen.");
  EXPECT_EQ(zeilen[4].text, "Nicht um 30 Minuten von ihm zu unterscheiden: keiner.");
  EXPECT_EQ(zeilen[5].text, "Ausgeschieden:");
  EXPECT_EQ(zeilen[6].text, "  nach 3 Läufen: P321_fleissig");
  EXPECT_EQ(zeilen[7].text, "Läufe insgesamt: 6 (gerechnet: 7)");
  // The paragraphs: each note, the precision, the selection and the count
  // begin one; the lines within the selection do not.
  const std::vector<bool> absaetze = {true, true, true, false, false, false, false, true};
  for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(zeilen[i].absatz, absaetze[i]) << zeilen[i].text;
}

TEST(Entscheidungszeilen, GruppeNenntIhrePunkteUndIhreGarantie) {
  // The selection ended with both points as a subset: the lines name them,
  // the guarantee is the subset's, and no point is listed as eliminated or
  // merely indistinguishable; the point with the smallest mean is named.
  vergleichsergebnis e = test::entschiedenervergleich();
  e.gekappt = {false, false};
  e.auswahl->ausgeschiedenbei = {0, 0};
  e.auswahl->gruppe = {0, 1};
  std::string text;
  for (const entscheidungszeile& z : entscheidungszeilen(e)) text += z.text + "\n";
  EXPECT_NE(text.find("Kim-Nelson mit Gruppe, Abstand 30 Minuten): eine Gruppe von 2 Punkten nach 3 Läufen: "
                      "FIFO_fleissig"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("P321_fleissig."), std::string::npos) << text;
  EXPECT_NE(text.find("Mit einer Wahrscheinlichkeit von mindestens 95 % ist der beste Punkt unter ihnen, und jeder "
                      "dieser Punkte ist höchstens 30 Minuten schlechter als der beste; das kleinste Mittel hat "
                      "FIFO_fleissig."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Ausgeschieden:"), std::string::npos) << text;
  EXPECT_EQ(text.find("ohne Garantie"), std::string::npos) << text;
}

TEST(Entscheidungszeilen, FesteZahlOhneHinweisHatKeine) {
  EXPECT_TRUE(entscheidungszeilen(test::kleinervergleich()).empty());
  EXPECT_EQ(entscheidungstext(test::kleinervergleich()), "");
}

TEST(Zahltexte, IntervallInZweiTeilen) {
  // The mean carries the unit, the bounds do not; "*" marks too few runs.
  struct fall {
    schaetzung s;
    intervalltext (*teile)(const schaetzung&);
    const char* mittel;
    const char* intervall;
  };
  const fall faelle[] = {
      {{120.0, 89.0, 31.0, 209.0, false}, dauerintervall, "2:00 h", "[0:31; 3:29]"},
      {{-0.4, 61.0, -61.4, 60.6, true}, dauerintervall, "0:00 h", "[-1:01; 1:01]*"},
      {{11.0, 2.5, 8.5, 13.5, false}, zahlintervall, "11,0", "[8,5; 13,5]"},
      {{0.4123, 0.011, 0.4013, 0.4233, true}, anteilintervall, "41,2 %", "[40,1; 42,3]*"},
  };
  for (const fall& f : faelle) {
    const intervalltext t = f.teile(f.s);
    EXPECT_EQ(t.mittel, f.mittel);
    EXPECT_EQ(t.intervall, f.intervall);
    EXPECT_EQ(t.ganz(), std::string(f.mittel) + " " + f.intervall);
  }
  EXPECT_EQ(dauermitintervall(faelle[0].s), "2:00 h [0:31; 3:29]");
  EXPECT_EQ(anteilmitintervall(faelle[3].s), "41,2 % [40,1; 42,3]*");
}

TEST(Zaehlbeginnsatz, SagtWovonGezaehltWirdUndWarum) {
  // Two points, runs of 30 days (half: 15 days cut).
  struct fall {
    const char* wie;
    bool automatisch;
    std::vector<int32_t> tage;
    std::vector<bool> zukurz;
    bool gemeinsam;
    std::string erwartet;
  };
  const std::vector<fall> faelle = {
      {"no warm-up",
       false,
       {0, 0},
       {false, false},
       false,
       "Gezählt ab leerem Hafen (Tag 1, 00:00), ohne Einschwingzeit."},
      {"the pilot found none", true, {0, 0}, {false, false}, false, "ohne Einschwingzeit: der Vorlauf fand keine."},
      {"fixed days", false, {7, 7}, {false, false}, false, "Gezählt nach der Einschwingzeit von 7 Tagen: ab Tag 8"},
      {"own days from the pilot",
       true,
       {5, 9},
       {false, false},
       false,
       "Gezählt nach der Einschwingzeit jedes Punkts (automatisch aus dem Vorlauf, siehe Verfahren), 5 bis 9 Tagen"},
      {"halves disagree: half the run",
       true,
       {15, 15},
       {false, false},
       true,
       "Gezählt ab Tag 16, 00:00, der Hälfte des Laufs: der Vorlauf bestimmt die Einschwingzeit nicht genau genug für "
       "eigene Tage der Punkte (siehe Verfahren)."},
      {"halves disagree, one point too short as well",
       true,
       {15, 15},
       {false, true},
       true,
       "(siehe Verfahren); für einige Punkte sind die Läufe auch dafür zu kurz (siehe Hinweis)."},
      {"every point too short",
       true,
       {15, 15},
       {true, true},
       true,
       "Gezählt ab Tag 16, 00:00, der Hälfte des Laufs: für die Einschwingzeit aus dem Vorlauf sind die Läufe zu kurz"},
  };
  for (const fall& f : faelle) {
    vergleichsergebnis e = test::kleinervergleich();
    e.einschwingen = einschwingvorgabe{f.automatisch, f.automatisch ? 0 : f.tage[0]};
    e.einschwingtage = f.tage;
    e.einschwinggrenze = f.zukurz;
    e.einschwinggemeinsam = f.gemeinsam;
    const std::string satz = zaehlbeginnsatz(e);
    EXPECT_NE(satz.find(f.erwartet), std::string::npos) << f.wie << ": " << satz;
    // The half of the run is never called a warm-up of its own.
    if (f.gemeinsam) {
      EXPECT_EQ(satz.find("Einschwingzeit von"), std::string::npos) << f.wie;
    }
  }
}
