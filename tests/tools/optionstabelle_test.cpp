// The option table of vellmark-lauf against what is made of it: the
// reading of a command line, the help and the usage lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fehler.h"
#include "laufoptionen.h"
#include "optionshilfe.h"
#include "optionsnamen.h"
#include "optionstabelle.h"

using namespace vellmark;

namespace {

using zeile = std::vector<std::string>;

// The message a line is refused with; empty when it is taken.
std::string ablehnung(const zeile& argumente) {
  try {
    laufoptionenlesen(argumente);
  } catch (const fehler& f) {
    return f.what();
  }
  return {};
}

zeile plus(zeile a, const zeile& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A value of every option of the table and another one, and what else a
// line needs for the option to be accepted there.
struct beispiel {
  std::string wert;
  std::string anderer;
  zeile dazu;
};

const std::map<std::string, beispiel, std::less<>> beispiele = {
    {"--stopp", {"4:05:06", "9:00:00", {}}},
    {"--seed", {"7", "$FFFFFFFF", {}}},
    {"--strategie", {"2", "1", {}}},
    {"--faul", {}},
    {"--schichtbeginn", {"07:30", "05:00,06:00", {}}},
    {"--verkehr", {"120", "80,100", {}}},
    {"--stationen", {"4", "2", {}}},
    {"--schlepper", {"2", "1", {}}},
    {"--einschwingen", {"1", "auto", {}}},
    {"--synchron", {}},
    {"--protokoll", {}},
    {"--quantile", {}},
    {"--laeufe", {"3", "5", {}}},
    {"--genauigkeit", {"2,5", "10", {}}},
    {"--bester", {"60.5", "10", {}}},
    {"--hoechstens", {"60", "100", {"--bester", "60"}}},
    {"--ziel", {"mwztyp3", "q90wzall", {"--bester", "60"}}},
    {"--alle", {"", "", {"--laeufe", "3"}}},
    {"--csv", {"a.csv", "b.csv", {"--laeufe", "3"}}},
    {"--zusammenfassung", {"z.csv", "y.csv", {"--laeufe", "3"}}},
    {"--reihen", {"r.csv", "s.csv", {"--laeufe", "3"}}},
    {"--csv-deutsch", {"", "", {"--laeufe", "3"}}},
    {"--grafik", {"g.svg", "h.svg", {"--laeufe", "3"}}},
    {"--bericht", {"b.html", "c.html", {"--laeufe", "3"}}},
    {"--tabelle", {"m.xls", "n.xls", {"--laeufe", "3"}}},
    {"--erster-lauf", {"4", "11", {"--laeufe", "3", "--tabelle", "m.xls"}}},
    {"--threads", {"2", "4", {"--laeufe", "3"}}},
    {"--help", {}},
};

const zeile grund{"--stopp", "3:00:00"};

} // namespace

TEST(Optionstabelle, JedeOptionInBeidenSchreibweisenEinmalUndDoppelt) {
  for (const laufoption& l : laufoptionstabelle()) {
    const std::string name(l.name);
    const auto b = beispiele.find(name);
    ASSERT_NE(b, beispiele.end()) << "kein Beispiel für " << name;
    const zeile vorher = plus(grund, b->second.dazu);
    const laufoptionen ohne = laufoptionenlesen(vorher);
    if (l.art == optionswert::keiner) {
      const laufoptionen mit = laufoptionenlesen(plus(vorher, {name}));
      EXPECT_NE(mit, ohne) << name << " wirkt nicht";
      EXPECT_EQ(laufoptionenlesen(plus(vorher, {name, name})), mit) << name;
      EXPECT_EQ(ablehnung(plus(vorher, {name + "=ja"})),
                "Die Option " + name + " nimmt keinen Wert ('" + name + "=ja')");
      continue;
    }
    const laufoptionen getrennt = laufoptionenlesen(plus(vorher, {name, b->second.wert}));
    EXPECT_NE(getrennt, ohne) << name << " wirkt nicht";
    EXPECT_EQ(laufoptionenlesen(plus(vorher, {name + "=" + b->second.wert})), getrennt) << name;
    // Given twice, the last one holds, in either form.
    EXPECT_EQ(laufoptionenlesen(plus(vorher, {name, b->second.anderer, name, b->second.wert})), getrennt) << name;
    EXPECT_EQ(laufoptionenlesen(plus(vorher, {name + "=" + b->second.anderer, name, b->second.wert})), getrennt)
        << name;
    // A missing value: at the end of the line, or empty after '='.
    const std::string fehlt = "Zur Option " + name +
                              (l.art == optionswert::dateiname ? " fehlt der Dateiname" : " fehlt der Wert");
    EXPECT_EQ(ablehnung(plus(vorher, {name})), fehlt);
    EXPECT_NE(ablehnung(plus(vorher, {name + "="})), "") << name;
    if (l.art == optionswert::dateiname) {
      EXPECT_EQ(ablehnung(plus(vorher, {name + "="})), fehlt);
      EXPECT_EQ(ablehnung(plus(vorher, {name, "--synchron"})), fehlt);
    }
  }
}

// Whatever value is refused, the message says which option it was given to.
TEST(Optionstabelle, JederWertfehlerNenntSeineOption) {
  for (const laufoption& l : laufoptionstabelle()) {
    if (l.art != optionswert::wert) continue;
    const std::string name(l.name);
    for (const char* wert : {"10=3", "0", "-1", "99999999", "x", "1:2"}) {
      const std::string meldung = ablehnung(plus(plus(grund, beispiele.at(name).dazu), {name, wert}));
      if (!meldung.empty()) {
        EXPECT_NE(meldung.find(name), std::string::npos) << name << " " << wert << ": " << meldung;
      }
    }
  }
}

TEST(Optionstabelle, EinWertDarfWieEineOptionAussehen) {
  // Only a file name is taken for a forgotten one; other values are read as
  // given, so the value's own check speaks.
  EXPECT_EQ(ablehnung({"--stopp", "3:00:00", "--seed", "--laeufe"}),
            "Der Startwert (--seed) muss zwischen 0 und 2147483647 liegen oder hexadezimal zwischen $0 und $FFFFFFFF "
            "(eingegeben: '--laeufe')");
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--laeufe", "2", "--csv=--a.csv"}).dateien.csvdatei, "--a.csv");
  EXPECT_EQ(ablehnung({"--stopp=2:10"}), "--stopp erwartet TAG:HH:MM, nicht '2:10'");
  EXPECT_EQ(ablehnung({"--stopp", "3:00:00", "-x"}), "Unbekannte Option '-x'");
  EXPECT_EQ(ablehnung({"--stopp", "3:00:00", "--tempo=3"}), "Unbekannte Option '--tempo'");
  EXPECT_EQ(ablehnung({"--stopp", "3:00:00", "-h=1"}), "Unbekannte Option '-h=1'");
  EXPECT_EQ(ablehnung({"--seed", "1"}), "Die Option --stopp TAG:HH:MM fehlt");
}

TEST(Optionstabelle, JedeOptionGiltInIhrerArt) {
  // The options that start the comparison on their own.
  const std::vector<std::string> beginner{"--laeufe", "--genauigkeit", "--bester"};
  for (const laufoption& l : laufoptionstabelle()) {
    const std::string name(l.name);
    const beispiel& b = beispiele.find(name)->second;
    const zeile option = l.art == optionswert::keiner ? zeile{name} : zeile{name, b.wert};
    EXPECT_EQ(vergleichsoptionenda(plus(grund, option)), l.gruppe == optionsgruppe::vergleich) << name;
    if (l.art != optionswert::keiner) {
      EXPECT_EQ(vergleichsoptionenda(plus(grund, {name + "=" + b.wert})), l.gruppe == optionsgruppe::vergleich) << name;
    }
    const bool beginnt = std::find(beginner.begin(), beginner.end(), name) != beginner.end();
    if (l.gruppe == optionsgruppe::vergleich && !beginnt) {
      EXPECT_EQ(ablehnung(plus(grund, option)),
                "Die Option " + name + " gilt nur zusammen mit --laeufe N, --genauigkeit P oder --bester D");
    } else {
      EXPECT_EQ(ablehnung(plus(grund, option)), "") << name;
      EXPECT_EQ(laufoptionenlesen(plus(grund, option)).vergleich(), beginnt) << name;
    }
    if (l.gruppe == optionsgruppe::einzellauf) {
      EXPECT_EQ(
          ablehnung(plus(grund, plus({"--laeufe", "2"}, option))).rfind(name + " gilt nur für einen einzelnen Lauf", 0),
          0u)
          << name;
    }
  }
  // The first option of the comparison given is the one named.
  EXPECT_EQ(ablehnung({"--stopp", "3:00:00", "--threads", "2", "--csv", "a.csv"}),
            "Die Option --threads gilt nur zusammen mit --laeufe N, --genauigkeit P oder --bester D");
  // Help wins over every error on the line, in either of its names.
  for (const zeile& z : {zeile{"-h"}, zeile{"--laeufe", "1", "--help"}, zeile{"--csv", "-h"}}) {
    EXPECT_TRUE(laufoptionenlesen(z).hilfe) << z.front();
  }
}

TEST(Optionstabelle, DezimalzahlenNurInSchlichterSchreibweise) {
  // What --genauigkeit takes: a decimal comma or point, an exponent; no
  // sign '+', space, hexadecimal or word, nothing beyond the bounds.
  const std::string meldung = "Die Genauigkeit (--genauigkeit, Prozent) muss eine Zahl größer als 0 und höchstens 100 "
                              "sein (eingegeben: '";
  struct fall {
    std::string text;
    double wert; // 0: refused
  };
  for (const fall& f :
       {fall{"2,5", 2.5},   fall{"0.125", 0.125}, fall{".5", 0.5},        fall{"7.", 7.0},        fall{"1e2", 100.0},
        fall{"25E-1", 2.5}, fall{"100", 100.0},   fall{"1e-300", 1e-300}, fall{"100.0000001", 0}, fall{"0", 0},
        fall{"-5", 0},      fall{"+5", 0},        fall{" 5", 0},          fall{"5 ", 0},          fall{"0x10", 0},
        fall{"inf", 0},     fall{"nan", 0},       fall{"1e", 0},          fall{"1,2,3", 0},       fall{"1e999", 0},
        fall{"1e-999", 0},  fall{"--5", 0},       fall{"5-", 0}}) {
    const zeile z{"--stopp", "3:00:00", "--genauigkeit", f.text};
    if (f.wert > 0) {
      EXPECT_EQ(laufoptionenlesen(z).genauigkeit, f.wert) << f.text;
    } else {
      EXPECT_EQ(ablehnung(z), meldung + f.text + "')") << f.text;
    }
  }
}

TEST(Optionstabelle, HilfeZeigtJedeOptionInEinerSpalte) {
  const std::string hilfe = hilfetext();
  std::istringstream zeilen(hilfe);
  std::string z;
  std::getline(zeilen, z);
  for (const laufoption& l : laufoptionstabelle()) {
    if (l.pflicht) {
      EXPECT_NE(z.find(l.kopf()), std::string::npos) << "Aufrufzeile ohne " << l.kopf();
    }
  }
  std::vector<std::string> koepfe;
  std::size_t spalte = 0;
  while (std::getline(zeilen, z)) {
    if (z.rfind("  ", 0) != 0) continue;
    // An option's line is indented by two; deeper ones continue its text.
    const std::size_t einzug = z.find_first_not_of(' ');
    std::size_t textanfang = einzug;
    if (einzug == 2) {
      const std::size_t kopfende = z.find("  ", 2);
      koepfe.push_back(z.substr(2, kopfende - 2));
      textanfang = z.find_first_not_of(' ', kopfende);
    }
    if (spalte == 0) spalte = textanfang;
    EXPECT_EQ(textanfang, spalte) << z;
  }
  std::vector<std::string> erwartet;
  for (const laufoption& l : laufoptionstabelle()) erwartet.push_back(l.kopf());
  EXPECT_EQ(koepfe, erwartet);
}

TEST(Optionstabelle, AufrufzeilenNennenDieOptionenIhrerArtMitWert) {
  for (const bool vergleich : {false, true}) {
    const std::string text = aufruftext(vergleich);
    std::map<std::string, int> genannt;
    for (const genannteoption& g : langeoptionen(text)) {
      ++genannt[g.name];
      const laufoption* l = laufoptionsuchen(g.name);
      ASSERT_NE(l, nullptr) << g.name;
      // A value follows as a word of its own, never a bracket or an option.
      if (l->art != optionswert::keiner) {
        ASSERT_LT(g.ende + 1, text.size());
        EXPECT_EQ(text[g.ende], ' ') << g.name;
        EXPECT_EQ(std::string("-[(|").find(text[g.ende + 1]), std::string::npos) << g.name << " ohne Wert";
      }
    }
    for (const laufoption& l : laufoptionstabelle()) {
      const bool gehoert = l.gruppe == optionsgruppe::beide || l.gruppe == optionsgruppe::hilfe ||
                           l.gruppe == (vergleich ? optionsgruppe::vergleich : optionsgruppe::einzellauf);
      EXPECT_EQ(genannt[std::string(l.name)], gehoert ? 1 : 0)
          << l.name << (vergleich ? " im Vergleich" : " im Einzellauf");
    }
  }
}
