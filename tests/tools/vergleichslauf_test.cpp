// vellmark-lauf --laeufe end to end: determinism across threads, the files
// read back, the refusals and a batch that fails after its runs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <freexl.h>

#include "ausgabetexte.h"
#include "testordner.h"

namespace fs = std::filesystem;

namespace {

using vellmark::test::dateilesen;

struct ergebnis {
  int code = -1;
  std::string aus;
  std::string fehler;
};

std::vector<std::string> teilen(const std::string& text, const std::string& trenner) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find(trenner, anfang)) != std::string::npos; anfang = ende + trenner.size()) {
    teile.push_back(text.substr(anfang, ende - anfang));
  }
  if (anfang < text.size()) teile.push_back(text.substr(anfang));
  return teile;
}

// The runner's stdout and stderr go to files in the test's folder, its
// outputs into the subfolder "ausgabe".
class vergleichslauf : public vellmark::test::ordnertest {
protected:
  void SetUp() override {
    ordnertest::SetUp();
    fs::create_directories(ordner / "ausgabe");
  }

  ergebnis lauf(const std::string& argumente) const {
    const fs::path aus = ordner / "stdout";
    const fs::path fehler = ordner / "stderr";
    const std::string befehl = std::string("cd '") + ordner.string() + "' && '" + VELLMARK_LAUF + "' " + argumente +
                               " >'" + aus.string() + "' 2>'" + fehler.string() + "'";
    const int status = std::system(befehl.c_str());
    ergebnis e;
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    e.aus = dateilesen(aus);
    e.fehler = dateilesen(fehler);
    fs::remove(aus);
    fs::remove(fehler);
    return e;
  }

  // The output folder's files with their contents; a workbook's lock file
  // (".NAME.sperre", empty) stays by design and is left out.
  std::map<std::string, std::string> ausgabe() const {
    std::map<std::string, std::string> dateien;
    for (const auto& e : fs::directory_iterator(ordner / "ausgabe")) {
      const std::string name = e.path().filename().string();
      if (name.starts_with('.') && name.ends_with(".sperre")) continue;
      dateien[name] = e.is_regular_file() ? dateilesen(e.path()) : "<ordner>";
    }
    return dateien;
  }

};

// The 32 "name value" lines of a single run, as a map.
std::map<std::string, std::string> einzelwerte(const std::string& ausgabe) {
  std::map<std::string, std::string> werte;
  for (const std::string& zeile : teilen(ausgabe, "\n")) {
    const auto leer = zeile.find(' ');
    if (leer != std::string::npos) werte[zeile.substr(0, leer)] = zeile.substr(leer + 1);
  }
  return werte;
}

// CSV rows (our fields need no quotes) by "configuration/replication".
std::map<std::string, std::map<std::string, std::string>> csvlesen(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> zeilen;
  const auto z = teilen(text, "\r\n");
  if (z.empty()) return zeilen;
  const auto kopf = teilen(z[0], ",");
  for (std::size_t n = 1; n < z.size(); ++n) {
    const auto felder = teilen(z[n], ",");
    auto& zeile = zeilen[felder.at(0) + "/" + felder.at(1)];
    for (std::size_t f = 0; f < kopf.size() && f < felder.size(); ++f) zeile[kopf[f]] = felder[f];
  }
  return zeilen;
}

const char* const grundaufruf = "--stopp 40:00:00 --seed 7 --schichtbeginn 07:30 --alle --laeufe 3";

} // namespace

TEST_F(vergleichslauf, GleichesErgebnisMitEinemUndMehrerenThreads) {
  std::vector<std::map<std::string, std::string>> dateien;
  std::vector<std::string> tabellen;
  for (const char* threads : {"1", "2", "5"}) {
    const ergebnis e = lauf(std::string(grundaufruf) + " --threads " + threads +
                            " --csv ausgabe/werte.csv --grafik ausgabe/grafik.svg");
    ASSERT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "") << "a short batch with a given seed prints nothing on stderr";
    tabellen.push_back(e.aus);
    dateien.push_back(ausgabe());
  }
  ASSERT_EQ(dateien[0].size(), 2u);
  EXPECT_EQ(tabellen[1], tabellen[0]);
  EXPECT_EQ(tabellen[2], tabellen[0]);
  EXPECT_EQ(dateien[1], dateien[0]);
  EXPECT_EQ(dateien[2], dateien[0]);
  EXPECT_NE(tabellen[0].find("P321_faul"), std::string::npos);

  if (fs::exists("/usr/bin/python3")) {
    const std::string pruefen = "/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; "
                                "r = E.parse(sys.argv[1]).getroot(); "
                                "sys.exit(0 if r.tag.endswith(\"svg\") else 1)' '" +
                                (ordner / "ausgabe" / "grafik.svg").string() + "'";
    EXPECT_EQ(std::system(pruefen.c_str()), 0) << "the chart is well-formed XML";
  }
}

TEST_F(vergleichslauf, CsvEnthaeltDieEinzelnenLaeufe) {
  const ergebnis e = lauf(std::string(grundaufruf) + " --csv ausgabe/werte.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto csv = csvlesen(ausgabe()["werte.csv"]);
  ASSERT_EQ(csv.size(), 18u);

  // Replication i is the single run with seed 7 + i - 1 in its configuration.
  struct fall { const char* zeile; const char* startwert; const char* optionen; };
  const fall faelle[] = {
      {"FIFO_fleissig/1", "7", ""},
      {"P123_fleissig/2", "8", "--strategie 1"},
      {"FIFO_faul/3", "9", "--faul"},
      {"P321_faul/2", "8", "--strategie 2 --faul"},
  };
  for (const fall& f : faelle) {
    const ergebnis einzel =
        lauf(std::string("--stopp 40:00:00 --schichtbeginn 07:30 --seed ") + f.startwert + " " + f.optionen);
    ASSERT_EQ(einzel.code, 0);
    const auto werte = einzelwerte(einzel.aus);
    ASSERT_EQ(werte.size(), 32u);
    const auto& zeile = csv.at(f.zeile);
    for (const auto& [name, wert] : werte) EXPECT_EQ(zeile.at(name), wert) << f.zeile << " " << name;
    EXPECT_EQ(zeile.at("Startwert"), f.startwert) << f.zeile;
  }

  // The table's mean waiting time of a configuration is the CSV's mean.
  double summe = 0;
  for (int i = 1; i <= 3; ++i) summe += std::stod(csv.at("P123_faul/" + std::to_string(i)).at("mwzall"));
  const std::string mittel = vellmark::dauertext(static_cast<int32_t>(std::nearbyint(summe / 3))) + " ± ";
  bool gefunden = false;
  for (const std::string& z : teilen(e.aus, "\n")) {
    if (z.rfind("P123_faul ", 0) == 0 && z.find(mittel) != std::string::npos) gefunden = true;
  }
  EXPECT_TRUE(gefunden) << mittel << "\n" << e.aus;
}

TEST_F(vergleichslauf, OhneSeedWirdDerStartwertGenanntUndWiederholbar) {
  const ergebnis e = lauf("--stopp 20:00:00 --laeufe 2 --csv ausgabe/a.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  ASSERT_EQ(e.fehler.rfind("Startwert: ", 0), 0u) << e.fehler;
  const std::string startwert = e.fehler.substr(11, e.fehler.find('\n') - 11);
  const std::string zweiter = std::to_string(static_cast<uint32_t>(std::stoul(startwert) + 1));
  EXPECT_NE(e.aus.find("Startwerte " + startwert + " bis " + zweiter), std::string::npos) << e.aus;
  EXPECT_EQ(csvlesen(ausgabe()["a.csv"]).at("FIFO_fleissig/2").at("Startwert"), zweiter);

  const ergebnis wieder = lauf("--stopp 20:00:00 --laeufe 2 --csv ausgabe/b.csv --seed " + startwert);
  ASSERT_EQ(wieder.code, 0) << wieder.fehler;
  EXPECT_EQ(wieder.aus, e.aus);
  EXPECT_EQ(ausgabe()["b.csv"], ausgabe()["a.csv"]);
}

TEST_F(vergleichslauf, VerweigerungenSchreibenNichts) {
  std::ofstream(ordner / "ausgabe" / "alt.csv") << "alter Inhalt\r\n";
  fs::create_directory(ordner / "ausgabe" / "unterordner");
  const auto vorher = ausgabe();
  struct fall { std::string argumente; const char* meldungsteil; };
  const fall faelle[] = {
      {"--csv ausgabe/fehlt/werte.csv", "Den Ordner 'ausgabe/fehlt' für --csv gibt es nicht"},
      {"--csv ausgabe/alt.csv --grafik ./ausgabe/alt.csv", "--csv und --grafik nennen dieselbe Datei"},
      {"--grafik ausgabe/unterordner", "ist ein Ordner"},
      {"--csv ausgabe/alt.csv --tabelle ausgabe/keine.xls", "Arbeitsmappe"},
      {"--laeufe 1", "Die Zahl der Läufe muss zwischen 2 und 10000 liegen"},
      {"--faul --csv ausgabe/alt.csv", "verträgt sich nicht"},
      {"--threads viele --csv ausgabe/alt.csv", "'viele' ist kein gültiger Integerwert"},
  };
  for (const fall& f : faelle) {
    const ergebnis e = lauf(std::string(grundaufruf) + " " + f.argumente);
    EXPECT_EQ(e.code, 2) << f.argumente;
    EXPECT_NE(e.fehler.find(f.meldungsteil), std::string::npos) << f.argumente << "\n" << e.fehler;
    EXPECT_EQ(e.aus, "") << f.argumente;
    EXPECT_EQ(ausgabe(), vorher) << f.argumente;
  }
  // Option errors show the usage of the comparison mode.
  EXPECT_NE(lauf("--stopp 2:00:00 --laeufe 1").fehler.find("--laeufe N"), std::string::npos);
}

TEST_F(vergleichslauf, LaufBisZumLetztenTagDerUhrEndetSauber) {
  // The stop on the last allowed day: the next day's begin lies beyond what
  // the clock can show, and the run ends at its automatic stop before it.
  const ergebnis e = lauf("--stopp 214748:23:59 --seed 5 --laeufe 2 --threads 2 --csv ausgabe/neu.csv");
  EXPECT_EQ(e.code, 0) << e.fehler;
  EXPECT_TRUE(fs::exists(ordner / "ausgabe" / "neu.csv"));
  EXPECT_EQ(e.aus.find(" -"), std::string::npos) << e.aus; // no wrapped, negative mean
}


namespace {

// Every sheet's cells as texts, numbers as whole numbers where they are.
using blatt = std::vector<std::vector<std::string>>;
std::map<std::string, blatt> mappelesen(const fs::path& pfad) {
  std::map<std::string, blatt> mappe;
  const void* h = nullptr;
  const int offen = freexl_open(pfad.c_str(), &h);
  if (offen != FREEXL_OK) {
    freexl_close(h);
    ADD_FAILURE() << "FreeXL cannot open " << pfad << ": " << offen;
    return mappe;
  }
  unsigned int blaetter = 0;
  freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &blaetter);
  for (unsigned short b = 0; b < blaetter; ++b) {
    const char* name = nullptr;
    freexl_get_worksheet_name(h, b, &name);
    freexl_select_active_worksheet(h, b);
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    freexl_worksheet_dimensions(h, &zeilen, &spalten);
    blatt& inhalt = mappe[name != nullptr ? name : "?"];
    for (unsigned int z = 0; z < zeilen; ++z) {
      std::vector<std::string> zeile;
      for (unsigned short s = 0; s < spalten; ++s) {
        FreeXL_CellValue zelle{};
        std::string text;
        if (freexl_get_cell_value(h, z, s, &zelle) == FREEXL_OK) {
          if (zelle.type == FREEXL_CELL_INT) text = std::to_string(zelle.value.int_value);
          else if (zelle.type == FREEXL_CELL_DOUBLE) {
            const double d = zelle.value.double_value;
            text = d == std::floor(d) ? std::to_string(static_cast<long long>(d)) : std::to_string(d);
          } else if (zelle.type != FREEXL_CELL_NULL) text = zelle.value.text_value;
        }
        zeile.push_back(text);
      }
      inhalt.push_back(zeile);
    }
  }
  freexl_close(h);
  return mappe;
}

std::string zelle(const blatt& b, std::size_t zeile, std::size_t spalte) {
  return zeile < b.size() && spalte < b[zeile].size() ? b[zeile][spalte] : "";
}

const char* const exportspalten[] = {"arrivedall", "arrivedtyp1", "arrivedtyp2", "arrivedtyp3",
                                     "mwzall",     "mwztyp1",     "mwztyp2",     "mwztyp3",
                                     "mlzall",     "mlztyp1",     "mlztyp2",     "mlztyp3"};

} // namespace

TEST_F(vergleichslauf, ArbeitsmappeZurueckgelesen) {
  fs::copy_file(VELLMARK_ARBEITSMAPPE, ordner / "ausgabe" / "mappe.xls");
  const auto vorher = mappelesen(ordner / "ausgabe" / "mappe.xls");
  ASSERT_EQ(vorher.size(), 5u);

  const ergebnis e = lauf(std::string(grundaufruf) + " --tabelle ausgabe/mappe.xls --csv ausgabe/werte.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto csv = csvlesen(ausgabe()["werte.csv"]);
  const auto nachher = mappelesen(ordner / "ausgabe" / "mappe.xls");
  ASSERT_EQ(nachher.size(), 5u);

  // Sheet, replication source and run number written to each row (1-based).
  struct erwartet { const char* blatt; const char* konfiguration; int replikation; int zeile; int laufnummer; };
  std::vector<erwartet> zeilen;
  for (int i = 1; i <= 3; ++i) {
    zeilen.push_back({"FIFO_fleissig", "FIFO_fleissig", i, i + 2, i});
    zeilen.push_back({"P123_fleissig", "P123_fleissig", i, i + 2, i});
    zeilen.push_back({"P321_fleissig", "P321_fleissig", i, i + 2, i});
    zeilen.push_back({"FIFO_faul", "FIFO_faul", i, i + 2, i});
    zeilen.push_back({"Sonstige", "P123_faul", i, i + 2, i});
    zeilen.push_back({"Sonstige", "P321_faul", i, i + 5, i + 3}); // after P123_faul's three rows
  }
  std::map<std::string, std::vector<bool>> geschrieben;
  for (const erwartet& z : zeilen) {
    const blatt& b = nachher.at(z.blatt);
    const auto& quelle = csv.at(std::string(z.konfiguration) + "/" + std::to_string(z.replikation));
    const auto r = static_cast<std::size_t>(z.zeile - 1);
    EXPECT_EQ(zelle(b, r, 0), std::to_string(z.laufnummer)) << z.blatt << " row " << z.zeile;
    for (std::size_t s = 0; s < 12; ++s) {
      EXPECT_EQ(zelle(b, r, s + 1), quelle.at(exportspalten[s])) << z.blatt << " row " << z.zeile << " " << exportspalten[s];
    }
    auto& markiert = geschrieben[z.blatt];
    markiert.resize(std::max(markiert.size(), r + 1));
    markiert[r] = true;
  }
  // Every other cell, the headings included, is as it was.
  for (const auto& [name, b] : nachher) {
    const blatt& alt = vorher.at(name);
    for (std::size_t r = 0; r < std::max(b.size(), alt.size()); ++r) {
      if (r < geschrieben[name].size() && geschrieben[name][r]) continue;
      for (std::size_t s = 0; s < 20; ++s) EXPECT_EQ(zelle(b, r, s), zelle(alt, r, s)) << name << " " << r << "/" << s;
    }
  }
}

TEST_F(vergleichslauf, FehlschlagNachDenLaeufenSchreibtNichts) {
  std::ofstream(ordner / "ausgabe" / "alt.csv") << "alter Inhalt\r\n";
  std::ofstream(ordner / "ausgabe" / "kaputt.xls") << "keine Arbeitsmappe";
  const auto vorher = ausgabe();
  const ergebnis e = lauf(std::string(grundaufruf) +
                          " --csv ausgabe/alt.csv --grafik ausgabe/neu.svg --tabelle ausgabe/kaputt.xls");
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.fehler.find("vellmark-lauf: "), std::string::npos) << e.fehler;
  EXPECT_EQ(e.aus, "");
  EXPECT_EQ(ausgabe(), vorher) << "no CSV, no chart, no temporary file, the workbook untouched";
}

