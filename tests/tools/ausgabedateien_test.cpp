// CSV, SVG chart and the atomic writing of both.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "atomaredatei.h"
#include "fehler.h"
#include "messgroessen.h"
#include "balkengrafik.h"
#include "csvausgabe.h"
#include "deutschecsv.h"
#include "testordner.h"
#include "vergleichsfixture.h"

using namespace vellmark;
namespace fs = std::filesystem;

namespace {

// An estimate with the symmetric interval mittel +- halbbreite.
schaetzung um(double mittel, double halbbreite) {
  return {mittel, halbbreite, mittel - halbbreite, mittel + halbbreite, false};
}

using test::dateilesen;

class ordnertest : public ::testing::Test {
protected:
  test::testordner platz;
  const fs::path ordner = platz.pfad();

  std::vector<std::string> dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

// The attributes of every element that begins with anfang, and its text up
// to the next "<".
struct element {
  std::map<std::string, std::string> attribute;
  std::string text;
};
std::vector<element> elemente(const std::string& svg, const std::string& anfang) {
  std::vector<element> gefunden;
  for (std::size_t p = svg.find(anfang); p != std::string::npos; p = svg.find(anfang, p + 1)) {
    element e;
    const std::size_t ende = svg.find('>', p);
    for (std::size_t a = svg.find(' ', p); a < ende; a = svg.find(' ', a + 1)) {
      const std::size_t gleich = svg.find("=\"", a);
      if (gleich > ende) break;
      const std::size_t schluss = svg.find('"', gleich + 2);
      e.attribute[svg.substr(a + 1, gleich - a - 1)] = svg.substr(gleich + 2, schluss - gleich - 2);
      a = schluss;
    }
    e.text = svg.substr(ende + 1, svg.find('<', ende) - ende - 1);
    gefunden.push_back(e);
  }
  return gefunden;
}

std::vector<std::string> felder(const std::string& zeile) {
  // Empty fields count, the last one too.
  std::vector<std::string> f;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = zeile.find(',', anfang)) != std::string::npos; anfang = ende + 1) {
    f.push_back(zeile.substr(anfang, ende - anfang));
  }
  f.push_back(zeile.substr(anfang));
  return f;
}

} // namespace

TEST(Csv, FelderNachRfc4180) {
  struct fall {
    const char* wert;
    const char* feld;
  };
  const fall faelle[] = {
      {"FIFO_fleissig", "FIFO_fleissig"},       {"", ""}, {"a,b", "\"a,b\""}, {"sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
  };
  for (const fall& f : faelle) EXPECT_EQ(csvfeld(f.wert), f.feld);
}

TEST(Csv, EineZeileJeLauf) {
  vergleichsergebnis e = test::kleinervergleich();
  e.ergebnisse[1][1].mess.quantile[1] = 777; // q90wzall of P321_fleissig, replication 2
  const std::string text = csvtext(e);
  std::vector<std::string> z;
  for (std::size_t anfang = 0, ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    z.push_back(text.substr(anfang, ende - anfang));
  }
  ASSERT_EQ(z.size(), 1u + 2 * 3);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "every line ends with CRLF";
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");

  // The point's columns and the run's, 32 values, the shares of the
  // largest harbour's 2 tugs and 5 stations, 24 quantiles.
  const auto kopf = felder(z[0]);
  ASSERT_EQ(kopf.size(), 7u + 32u + 7u + 24u);
  EXPECT_EQ((std::vector<std::string>(kopf.begin(), kopf.begin() + 8)),
            (std::vector<std::string>{"Konfiguration", "Schichtbeginn", "Verkehr", "Stationen", "Schlepper", "Lauf",
                                      "Startwert", "arrivedall"}));
  EXPECT_EQ((std::vector<std::string>(kopf.begin() + 38, kopf.begin() + 46)),
            (std::vector<std::string>{"maxlztyp3", "Anteil Schlepper schleppt", "Anteil Schlepper 2 schleppt",
                                      "Anteil Station 1 belegt", "Anteil Station 2 belegt", "Anteil Station 3 belegt",
                                      "Anteil Station 4 belegt", "Anteil Station 5 belegt"}));

  // Row 5: P321_fleissig, replication 2, seed 42; every value as the panel names it.
  const auto zeile = felder(z[5]);
  ASSERT_EQ(zeile.size(), kopf.size());
  EXPECT_EQ((std::vector<std::string>(zeile.begin(), zeile.begin() + 7)),
            (std::vector<std::string>{"P321_fleissig", "07:30", "100", "3", "1", "2", "42"}));
  const tafelwerte& werte = e.lauf(1, 2).werte;
  for (std::size_t w = 0; w < werte.size(); ++w) {
    EXPECT_EQ(kopf[w + 7], tafelwertname(w));
    EXPECT_EQ(zeile[w + 7], std::to_string(werte[w])) << tafelwertname(w);
  }
  EXPECT_EQ(kopf[7 + 11], "mwztyp3");
  EXPECT_EQ(zeile[7 + 8], "140"); // mwzall in minutes, not h:mm
  // The shares of replication 2: tug 0.5, stations 0.2, 0.4, 0.6; the usual
  // harbour has no second tug and no stations 4 and 5.
  EXPECT_EQ((std::vector<std::string>(zeile.begin() + 39, zeile.begin() + 46)),
            (std::vector<std::string>{"0.500000", "", "0.200000", "0.400000", "0.600000", "", ""}));
  // Then the quantiles, empty where the run has none.
  EXPECT_EQ(kopf[46], "q50wzall");
  EXPECT_EQ(kopf[47], "q90wzall");
  EXPECT_EQ(kopf[69], "q95lztyp3");
  EXPECT_EQ(zeile[47], "777");
  EXPECT_EQ(zeile[46], "");
  EXPECT_EQ(zeile[69], "");
}

TEST(Grafik, BalkenUndFehlerbalkenMassstabsgetreu) {
  // Means 2 h and 4 h; waiting 2 h +- 0.5 h, lying 4 h +- 1 h; second group 1 h each, no spread.
  const std::vector<grafikgruppe> gruppen = {{"FIFO_fleissig", um(120, 30), um(240, 60)},
                                             {"P123_faul", um(60, 0), um(60, 0)}};
  const std::string svg = balkengrafik(gruppen, 10);

  std::vector<double> oben, hoehe;
  for (const element& e : elemente(svg, "<rect class=\"balken\"")) {
    oben.push_back(std::stod(e.attribute.at("y")));
    hoehe.push_back(std::stod(e.attribute.at("height")));
  }
  ASSERT_EQ(hoehe.size(), 4u);
  EXPECT_NEAR(hoehe[1] / hoehe[0], 2.0, 1e-3);
  EXPECT_NEAR(hoehe[2] / hoehe[0], 0.5, 1e-3);
  EXPECT_NEAR(hoehe[3], hoehe[2], 1e-3);
  const double proStunde = hoehe[0] / 2.0;

  // Whiskers "M x tief V hoch ...": from mean - h to mean + h, around the bar's top.
  std::vector<std::pair<double, double>> striche;
  for (const element& e : elemente(svg, "<path class=\"fehlerbalken\"")) {
    std::istringstream d(e.attribute.at("d"));
    char befehl = 0;
    double x = 0, tief = 0, hoch = 0;
    d >> befehl >> x >> tief >> befehl >> hoch;
    striche.emplace_back(tief, hoch);
  }
  ASSERT_EQ(striche.size(), 4u);
  EXPECT_NEAR(striche[0].first - oben[0], 0.5 * proStunde, 1e-2);
  EXPECT_NEAR(oben[0] - striche[0].second, 0.5 * proStunde, 1e-2);
  EXPECT_NEAR(striche[1].first - striche[1].second, 2.0 * proStunde, 1e-2);
  EXPECT_NEAR(striche[3].first, striche[3].second, 1e-2);

  // Readable on its own: title, legend, axis caption, names.
  for (const char* text :
       {"Mittlere Wartezeit (See) und mittlere Liegezeit (Hafen)", "über 10 Läufe", "95-%-Konfidenzintervall",
        ">Stunden<", ">FIFO_fleissig<", ">P123_faul<", ">Mittlere Liegezeit (Hafen)<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(Grafik, AchseInStundenBisZumHoechstenFehlerbalken) {
  // Highest whisker 5.5 h: steps of 2 h up to the next one above it.
  const std::string svg = balkengrafik({{"FIFO_fleissig", um(300, 30), um(60, 6)}}, 3);
  auto marken = [](const std::string& grafik) {
    std::vector<std::string> texte;
    for (const element& e : elemente(grafik, "<text class=\"achse\"")) texte.push_back(e.text);
    return texte;
  };
  EXPECT_EQ(marken(svg), (std::vector<std::string>{"0", "2", "4", "6"}));

  // Small times get a decimal comma; all zero still gives an axis.
  const std::string klein = balkengrafik({{"FIFO_fleissig", um(30, 3), um(15, 3)}}, 3);
  EXPECT_EQ(marken(klein), (std::vector<std::string>{"0", "0,2", "0,4", "0,6"}));
  const std::string null = balkengrafik({{"FIFO_fleissig", um(0, 0), um(0, 0)}}, 3);
  EXPECT_NE(null.find(">1<"), std::string::npos);
  EXPECT_EQ(null.find("nan"), std::string::npos);
}

TEST_F(ordnertest, AtomarSchreibenErsetztUndBehaeltRechte) {
  const fs::path ziel = ordner / "werte.csv";
  dateiatomarschreiben(ziel.string(), "alt\r\n");
  ::chmod(ziel.c_str(), 0640);
  dateiatomarschreiben(ziel.string(), "neu\r\n");
  EXPECT_EQ(dateilesen(ziel), "neu\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(dateien(), std::vector<std::string>{"werte.csv"});
}

TEST_F(ordnertest, NichtUebernommenBleibtDasAlte) {
  const fs::path ziel = ordner / "grafik.svg";
  dateiatomarschreiben(ziel.string(), "alt");
  {
    vorbereitetedatei neu(ziel.string(), "neu");
    EXPECT_EQ(dateien().size(), 2u) << "the new content waits beside the old file";
    EXPECT_EQ(dateilesen(ziel), "alt");
  }
  EXPECT_EQ(dateilesen(ziel), "alt");
  EXPECT_EQ(dateien(), std::vector<std::string>{"grafik.svg"});
}

// A content made piece by piece: written whole and in order, with the old
// file's rights, also into a hard-linked file (which is written into
// itself), and a refused target leaves nothing behind.
TEST_F(ordnertest, StueckweiseGeschrieben) {
  const std::vector<std::string> stuecke = {"Kopf\r\n", "", std::string(200000, 'x'), "\r\nEnde\r\n"};
  const inhaltsquelle quelle = [&](const std::function<void(std::string_view)>& stueck) {
    for (const std::string& s : stuecke) stueck(s);
  };
  std::string ganz;
  for (const std::string& s : stuecke) ganz += s;

  const fs::path ziel = ordner / "reihen.csv";
  dateiatomarschreiben(ziel.string(), "alt");
  ::chmod(ziel.c_str(), 0640);
  vorbereitetedatei(ziel.string(), quelle).uebernehmen();
  EXPECT_EQ(dateilesen(ziel), ganz);
  struct stat info {};
  ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  const fs::path verweis = ordner / "zweiter-name.csv";
  ASSERT_EQ(::link(ziel.c_str(), verweis.c_str()), 0);
  const inhaltsquelle kurz = [](const std::function<void(std::string_view)>& stueck) { stueck("kurz"); };
  vorbereitetedatei(ziel.string(), kurz).uebernehmen();
  EXPECT_EQ(dateilesen(verweis), "kurz") << "both names see the new content";
  EXPECT_EQ(dateien(), (std::vector<std::string>{"reihen.csv", "zweiter-name.csv"}));

  fs::create_directory(ordner / "ordner.csv");
  EXPECT_THROW(vorbereitetedatei((ordner / "ordner.csv").string(), quelle), fehler);
  EXPECT_EQ(dateien(), (std::vector<std::string>{"ordner.csv", "reihen.csv", "zweiter-name.csv"}));
}

TEST_F(ordnertest, FehlerOhneReste) {
  try {
    dateiatomarschreiben((ordner / "fehlt" / "werte.csv").string(), "x");
    FAIL() << "written into a folder that does not exist";
  } catch (const fehler& f) {
    EXPECT_NE(std::string(f.what()).find("kann nicht geschrieben werden"), std::string::npos) << f.what();
  }
  // A folder in the target's place is refused while preparing, before any
  // other output is replaced.
  fs::create_directory(ordner / "ordner.csv");
  EXPECT_THROW(vorbereitetedatei((ordner / "ordner.csv").string(), "x"), fehler);
  EXPECT_TRUE(fs::is_directory(ordner / "ordner.csv"));
  EXPECT_EQ(dateien(), std::vector<std::string>{"ordner.csv"});
}

TEST(Csv, FuerDeutscheTabellenprogramme) {
  struct fall {
    const char* wert;
    const char* international;
    const char* deutsch;
  };
  const fall faelle[] = {
      {"a", "a", "a"},
      {"x,y", "\"x,y\"", "x,y"}, // a comma no longer needs quotes
      {"v;w", "v;w", "\"v;w\""}, // a semicolon does
      {"sagt \"ja\"", "\"sagt \"\"ja\"\"\"", "\"sagt \"\"ja\"\"\""},
      {"2\r\n", "\"2\r\n\"", "\"2\r\n\""},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(csvfeld(f.wert), f.international) << f.wert;
    EXPECT_EQ(csvfeld(f.wert, csvdeutsch), f.deutsch) << f.wert;
  }

  // Whole files: the German form is the plain one field by field.
  const vergleichsergebnis e = test::kleinervergleich();
  const std::string text = csvtext(e);
  const std::string deutsch = csvtext(e, csvdeutsch);
  EXPECT_EQ(deutsch, test::deutschecsv(text));
  EXPECT_NE(deutsch.find(";0,500000;;0,200000;0,400000;0,600000;;;"), std::string::npos);
  EXPECT_EQ(zusammenfassungstext(e, csvdeutsch), test::deutschecsv(zusammenfassungstext(e)));
  EXPECT_NE(zusammenfassungstext(e, csvdeutsch).find(",000;"), std::string::npos);
}

// The daily queue of --reihen is written from its integer sums; it must read
// as printf's "%.6f" of the quotient as a double, also where the quotient
// lies exactly between two millionths (1 / 128 and 3 / 128: the double
// decides, by rounding to even) and on a stop's short last day.
TEST(Csv, TagesreihenWiePrintf) {
  vergleichsergebnis e = test::kleinervergleich();
  e.reihen = std::make_shared<tagesablage>();
  struct fall {
    int64_t summe;
    int32_t minuten;
  };
  std::vector<fall> faelle = {{0, 1440},    {1, 128}, {3, 128}, {5, 1440},  {719, 1440}, {1440 * 250 + 7, 1440},
                              {12345, 797}, {2, 3},   {1, 64},  {999999, 1}};
  for (int64_t s = 1; s < 4000; s += 37) faelle.push_back({s * s % 100003, 1 + static_cast<int32_t>(s % 1440)});
  {
    const auto empfaenger = e.reihen->fuerlauf(0, 1);
    for (std::size_t d = 0; d < faelle.size(); ++d) {
      tageswerte w;
      w.tag = static_cast<int32_t>(d + 1);
      w.minuten = faelle[d].minuten;
      w.summen = {faelle[d].summe, faelle[d].summe, faelle[d].summe, faelle[d].summe};
      empfaenger->tag(w);
    }
  }
  for (const csvform form : {csvinternational, csvdeutsch}) {
    std::istringstream zeilen(reihentext(e, form));
    std::string zeile;
    std::getline(zeilen, zeile);
    for (const fall& f : faelle) {
      ASSERT_TRUE(std::getline(zeilen, zeile));
      std::array<char, 64> soll{};
      std::snprintf(soll.data(), soll.size(), "%.6f", static_cast<double>(f.summe) / f.minuten);
      std::string erwartet = soll.data();
      std::replace(erwartet.begin(), erwartet.end(), '.', form.komma);
      const std::string feld = form.trenner + erwartet + form.trenner;
      EXPECT_NE(zeile.find(feld + erwartet + form.trenner + erwartet + form.trenner + erwartet + form.trenner),
                std::string::npos)
          << zeile << " " << f.summe << "/" << f.minuten;
    }
  }
}
