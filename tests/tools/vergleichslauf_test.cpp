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
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "deutschecsv.h"
#include "ausgabetexte.h"
#include "csvausgabe.h"
#include "dateimerkmal.h"
#include "einbindung.h"
#include "freexllesen.h"
#include "testordner.h"
#include "vergleichsfixture.h"
#include "vergleichslauf.h"

namespace fs = std::filesystem;
namespace test = vellmark::test;

namespace {

using test::dateilesen;

// Outcome of one runner call: the exit code (-1 when the shell did not end by a normal exit, such
// as on a signal) and the captured stdout and stderr text.
struct ergebnis {
  int code = -1;
  std::string aus;
  std::string fehler;
};

// Splits text at every occurrence of trenner and keeps empty pieces between two separators, so
// "a,,b" gives {"a", "", "b"}, while "a\r\nb\r\n" gives {"a", "b"} and an empty text gives no
// piece at all.
std::vector<std::string> teilen(const std::string& text, const std::string& trenner) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find(trenner, anfang)) != std::string::npos; anfang = ende + trenner.size()) {
    teile.push_back(text.substr(anfang, ende - anfang));
  }
  // Only a nonempty tail after the last separator becomes a piece, which is why a file ending in
  // CRLF yields no empty last row.
  if (anfang < text.size()) teile.push_back(text.substr(anfang));
  return teile;
}

// The runner's stdout and stderr go to files in the test's folder, its
// outputs into the subfolder "ausgabe".
class vergleichslauf : public ::testing::Test {
protected:
  // Members are initialized in declaration order, so platz exists before ordner reads its path;
  // swapping these two lines would call pfad() on an object not yet constructed.
  test::testordner platz;
  const fs::path ordner = platz.pfad();

  // create_directories also makes any missing parent, and every test's outputs are expected in
  // this subfolder.
  void SetUp() override { fs::create_directories(ordner / "ausgabe"); }

  // vorsatz runs the runner through another program (setpriv as another user).
  ergebnis lauf(const std::string& argumente, const std::string& vorsatz = "") const {
    // Both capture files lie in the test's folder, not in ausgabe, so the snapshots taken by
    // ausgabe() never contain them.
    const fs::path aus = ordner / "stdout";
    const fs::path fehler = ordner / "stderr";
    // The shell first changes into the test's folder, so relative paths such as ausgabe/x.csv in
    // the arguments resolve there; paths are single-quoted, while argumente stays unquoted so the
    // shell splits it into words like a typed command line.
    const std::string befehl = std::string("cd '") + ordner.string() + "' && " + vorsatz + " '" + VELLMARK_LAUF + "' " +
                               argumente + " >'" + aus.string() + "' 2>'" + fehler.string() + "'";
    const int status = std::system(befehl.c_str());
    ergebnis e;
    // WEXITSTATUS is only meaningful after a normal exit; any other status is reported as -1,
    // which never equals the codes 0 and 2 the tests expect.
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    e.aus = dateilesen(aus);
    e.fehler = dateilesen(fehler);
    // The capture files are deleted after reading, so every call starts from fresh files and the
    // folder holds only what the runner produced.
    fs::remove(aus);
    fs::remove(fehler);
    return e;
  }

  // The output folder's files with their contents, hidden ones included:
  // an export leaves nothing beside the workbook.
  std::map<std::string, std::string> ausgabe() const {
    // A std::map keyed by file name, so two snapshots compare equal regardless of the order the
    // directory listing returns.
    std::map<std::string, std::string> dateien;
    for (const auto& e : fs::directory_iterator(ordner / "ausgabe")) {
      const std::string name = e.path().filename().string();
      // A subfolder stands as the marker <ordner>, which lets a snapshot notice a folder
      // appearing, vanishing or turning into a file.
      dateien[name] = e.is_regular_file() ? dateilesen(e.path()) : "<ordner>";
    }
    return dateien;
  }
};

// The 32 "name value" lines of a single run, as a map.
std::map<std::string, std::string> einzelwerte(const std::string& ausgabe) {
  // Each line is split at its first space, so "mwzall 123" becomes mwzall → 123; a line without
  // any space, such as a quantile with no value, is skipped, and a repeated name keeps its last
  // value.
  std::map<std::string, std::string> werte;
  for (const std::string& zeile : teilen(ausgabe, "\n")) {
    const auto leer = zeile.find(' ');
    if (leer != std::string::npos) werte[zeile.substr(0, leer)] = zeile.substr(leer + 1);
  }
  return werte;
}

// CSV rows (our fields need no quotes) by "configuration/replication", or
// "configuration shift/replication" with mitschicht.
std::map<std::string, std::map<std::string, std::string>> csvlesen(const std::string& text, bool mitschicht = false) {
  // The map is keyed by configuration and replication only, so rows differing just in traffic,
  // harbour or shift begin (without mitschicht) overwrite one another and the last row read wins.
  std::map<std::string, std::map<std::string, std::string>> zeilen;
  const auto z = teilen(text, "\r\n");
  // An absent file reaches here as an empty string through ausgabe()[...], and gives an empty map.
  if (z.empty()) return zeilen;
  const auto kopf = teilen(z[0], ",");
  // Runs by their replication, a summary's points by their order of draws.
  const std::string zweiter = std::find(kopf.begin(), kopf.end(), "Lauf") != kopf.end() ? "Lauf" : "Zufall";
  for (std::size_t n = 1; n < z.size(); ++n) {
    const auto felder = teilen(z[n], ",");
    std::map<std::string, std::string> zeile;
    // Fields beyond the header, or header names beyond the fields, are ignored rather than causing
    // an error.
    for (std::size_t f = 0; f < kopf.size() && f < felder.size(); ++f) zeile[kopf[f]] = felder[f];
    // Keys look like FIFO_fleissig/1, or FIFO_fleissig 05:00/1 with mitschicht; operator[]
    // supplies an empty string for a column the header lacks.
    zeilen[zeile["Konfiguration"] + (mitschicht ? " " + zeile["Schichtbeginn"] : std::string()) + "/" +
           zeile[zweiter]] = zeile;
  }
  return zeilen;
}

// Shared batch: fixed seed 7, shift begin 07:30, all configurations, three replications each; the
// CSV test expects 18 rows from it, six configurations times three.
const char* const grundaufruf = "--stopp 40:00:00 --seed 7 --schichtbeginn 07:30 --alle --laeufe 3";

} // namespace

// The same batch with 1, 2 and 5 threads must give byte-identical stdout, CSV and chart, so the
// results must not depend on the order in which threads finish.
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
  // Exactly the CSV and the chart, with no temporary file left beside them.
  ASSERT_EQ(dateien[0].size(), 2u);
  EXPECT_EQ(tabellen[1], tabellen[0]);
  EXPECT_EQ(tabellen[2], tabellen[0]);
  EXPECT_EQ(dateien[1], dateien[0]);
  EXPECT_EQ(dateien[2], dateien[0]);
  // A lazy configuration appears in the table, showing that --alle covers the lazy variants as
  // well.
  EXPECT_NE(tabellen[0].find("P321_faul"), std::string::npos);

  // The XML check runs only where python3 is installed and is otherwise left out without failing
  // the test.
  if (fs::exists("/usr/bin/python3")) {
    // ElementTree parses the chart and the script exits 0 only when the root tag ends in svg,
    // which a namespaced tag also does.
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
  // Six configurations times three replications.
  ASSERT_EQ(csv.size(), 18u);

  // Replication i is the single run with seed 7 + i - 1 in its configuration.
  struct fall {
    const char* zeile;
    const char* startwert;
    const char* optionen;
  };
  // Replication i of each configuration is expected to use seed 7 + i − 1: replication 1 uses 7,
  // replication 2 uses 8, replication 3 uses 9.
  const fall faelle[] = {
      {"FIFO_fleissig/1", "7", ""},
      {"P123_fleissig/2", "8", "--strategie 1"},
      {"FIFO_faul/3", "9", "--faul"},
      {"P321_faul/2", "8", "--strategie 2 --faul"},
  };
  for (const fall& f : faelle) {
    // The single run repeats the batch's stop and shift begin with the case's seed and its options
    // selecting strategy and laziness.
    const ergebnis einzel =
        lauf(std::string("--stopp 40:00:00 --schichtbeginn 07:30 --seed ") + f.startwert + " " + f.optionen);
    ASSERT_EQ(einzel.code, 0);
    const auto werte = einzelwerte(einzel.aus);
    // A single run prints its 32 result lines in the form "name value".
    ASSERT_EQ(werte.size(), 32u);
    const auto& zeile = csv.at(f.zeile);
    // Each value of the single run must appear under the column of the same name in that
    // replication's CSV row, so the CSV columns are named like the single run's lines.
    for (const auto& [name, wert] : werte) EXPECT_EQ(zeile.at(name), wert) << f.zeile << " " << name;
    EXPECT_EQ(zeile.at("Startwert"), f.startwert) << f.zeile;
  }

  // The table's mean waiting time of a configuration is the CSV's mean.
  double summe = 0;
  // The three mwzall values are averaged and rounded to the nearest whole minute before
  // formatting, the way the table is expected to show the mean.
  for (int i = 1; i <= 3; ++i) summe += std::stod(csv.at("P123_faul/" + std::to_string(i)).at("mwzall"));
  // The formatted mean is followed by " [" because the table prints the confidence interval right
  // after it, which keeps a mere prefix of another number from matching.
  const std::string mittel = vellmark::dauertext(static_cast<int32_t>(std::nearbyint(summe / 3))) + " [";
  bool gefunden = false;
  for (const std::string& z : teilen(e.aus, "\n")) {
    // The trailing space keeps the row prefix from matching a longer configuration name.
    if (z.rfind("P123_faul ", 0) == 0 && z.find(mittel) != std::string::npos) gefunden = true;
  }
  EXPECT_TRUE(gefunden) << mittel << "\n" << e.aus;
}

TEST_F(vergleichslauf, OhneSeedWirdDerStartwertGenanntUndWiederholbar) {
  const ergebnis e = lauf("--stopp 20:00:00 --laeufe 2 --csv ausgabe/a.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  // Without --seed the runner chooses a seed and reports it as the first line of stderr.
  ASSERT_EQ(e.fehler.rfind("Startwert: ", 0), 0u) << e.fehler;
  // 11 is the length of "Startwert: "; the seed runs from there up to the first newline.
  const std::string startwert = e.fehler.substr(11, e.fehler.find('\n') - 11);
  // The second replication's seed is one more, wrapped to 32 bits: a first seed of 4294967295
  // gives 0 as its successor.
  const std::string zweiter = std::to_string(static_cast<uint32_t>(std::stoul(startwert) + 1));
  EXPECT_NE(e.aus.find("Startwerte " + startwert + " bis " + zweiter), std::string::npos) << e.aus;
  EXPECT_EQ(csvlesen(ausgabe()["a.csv"]).at("FIFO_fleissig/2").at("Startwert"), zweiter);

  // Passing the reported seed must reproduce stdout and CSV exactly; stdout can match because the
  // seed notice went to stderr only.
  const ergebnis wieder = lauf("--stopp 20:00:00 --laeufe 2 --csv ausgabe/b.csv --seed " + startwert);
  ASSERT_EQ(wieder.code, 0) << wieder.fehler;
  EXPECT_EQ(wieder.aus, e.aus);
  EXPECT_EQ(ausgabe()["b.csv"], ausgabe()["a.csv"]);
}

TEST_F(vergleichslauf, VerweigerungenSchreibenNichts) {
  // Snapshot material: an existing file, a file without write permission and a subfolder, all of
  // which every refusal must leave as they are.
  std::ofstream(ordner / "ausgabe" / "alt.csv") << "alter Inhalt\r\n";
  std::ofstream(ordner / "ausgabe" / "schreibgeschuetzt.csv") << "bleibt\r\n";
  // permissions replaces the mode by default, leaving owner and group read only.
  fs::permissions(ordner / "ausgabe" / "schreibgeschuetzt.csv", fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(ordner / "ausgabe" / "unterordner");
  const auto vorher = ausgabe();
  struct fall {
    std::string argumente;
    const char* meldungsteil;
  };
  const fall faelle[] = {
      {"--csv ausgabe/fehlt/werte.csv", "Den Ordner 'ausgabe/fehlt' für --csv gibt es nicht"},
      {"--csv ausgabe/alt.csv --zusammenfassung ./ausgabe/alt.csv",
       "--csv und --zusammenfassung nennen dieselbe Datei"},
      {"--bericht ausgabe/fehlt/b.html", "Den Ordner 'ausgabe/fehlt' für --bericht gibt es nicht"},
      {"--csv ausgabe/alt.csv --bericht ausgabe/alt.csv", "--csv und --bericht nennen dieselbe Datei"},
      {"--bericht ausgabe/unterordner", "ist ein Ordner"},
      {"--grafik ausgabe/g.png", "ihr Name muss auf .svg enden"},
      {"--csv ausgabe/schreibgeschuetzt.csv",
       "Die Datei 'ausgabe/schreibgeschuetzt.csv' kann nicht geschrieben werden: sie ist schreibgeschützt"},
      {"--bericht /dev/full",
       "--bericht: Die Datei '/dev/full' kann nicht geschrieben werden: sie ist keine gewöhnliche Datei"},
      {"--alle=ja", "Die Option --alle nimmt keinen Wert ('--alle=ja')"},
      {"--zusammenfassung ausgabe/fehlt/z.csv", "Den Ordner 'ausgabe/fehlt' für --zusammenfassung gibt es nicht"},
      {"--zusammenfassung", "Zur Option --zusammenfassung fehlt der Dateiname"},
      {"--csv ausgabe/alt.csv --tabelle ausgabe/keine.xls", "Arbeitsmappe"},
      {"--laeufe 1", "Die Zahl der Läufe (--laeufe) muss zwischen 2 und 10000 liegen"},
      {"--faul --csv ausgabe/alt.csv", "verträgt sich nicht"},
      {"--threads viele --csv ausgabe/alt.csv", "'viele' ist kein gültiger Integerwert"},
  };
  for (const fall& f : faelle) {
    // Each case extends the otherwise valid shared batch, so the refusal stems from the case's own
    // arguments; the --laeufe 1 case relies on the later value of a repeated option being the one
    // checked.
    const ergebnis e = lauf(std::string(grundaufruf) + " " + f.argumente);
    // Exit code 2 marks a refusal, distinct from 0 for a finished batch.
    EXPECT_EQ(e.code, 2) << f.argumente;
    EXPECT_NE(e.fehler.find(f.meldungsteil), std::string::npos) << f.argumente << "\n" << e.fehler;
    EXPECT_EQ(e.aus, "") << f.argumente;
    // Comparing the full snapshot also catches any file content changed, including the read-only
    // file and the existing CSV.
    EXPECT_EQ(ausgabe(), vorher) << f.argumente;
  }
  // Option errors show the usage of the comparison mode.
  EXPECT_NE(lauf("--stopp 2:00:00 --laeufe 1").fehler.find("--laeufe N"), std::string::npos);
}

// Two names of one file are one output, whatever the names look like: a
// hard link, a folder shown twice by a bind mount, a link to the folder of a
// file not made yet. Refused before any run, nothing written.
TEST_F(vergleichslauf, ZweiNamenEinerDateiWerdenAbgelehnt) {
  const fs::path aus = ordner / "ausgabe";
  // The workbook gets a second name through a hard link, so both names share one inode.
  fs::copy_file(VELLMARK_ARBEITSMAPPE, aus / "wb.xls");
  fs::create_hard_link(aus / "wb.xls", aus / "wbh.xls");
  std::ofstream(aus / "x.csv") << "alt\r\n";
  fs::create_hard_link(aus / "x.csv", aus / "hl.csv");
  // The relative target ausgabe is resolved from the link's own folder, so verweis/ leads into the
  // output folder.
  fs::create_directory_symlink("ausgabe", ordner / "verweis");
  fs::create_directory(ordner / "gebunden");
  // A bind mount shows the output folder a second time under gebunden; da() tells whether it is in
  // place, and cases that need it are skipped with grund() printed otherwise.
  const test::einbindung ordnerbindung(aus.string(), (ordner / "gebunden").string());
  const auto vorher = ausgabe();
  struct fall {
    std::string argumente;
    const char* meldung;
    bool mitbindung;
  };
  // The third and fifth cases name files that do not exist yet, so the sameness must be found
  // through their folders rather than through existing files.
  const fall faelle[] = {
      {"--csv ausgabe/wbh.xls --tabelle ausgabe/wb.xls",
       "--csv und --tabelle nennen dieselbe Datei ('ausgabe/wbh.xls' und 'ausgabe/wb.xls')", false},
      {"--csv ausgabe/x.csv --reihen ausgabe/hl.csv",
       "--csv und --reihen nennen dieselbe Datei ('ausgabe/x.csv' und 'ausgabe/hl.csv')", false},
      {"--zusammenfassung ausgabe/neu.csv --bericht verweis/neu.csv",
       "--zusammenfassung und --bericht nennen dieselbe Datei ('ausgabe/neu.csv' und 'verweis/neu.csv')", false},
      {"--csv gebunden/x.csv --reihen ausgabe/x.csv",
       "--csv und --reihen nennen dieselbe Datei ('gebunden/x.csv' und 'ausgabe/x.csv')", true},
      {"--csv gebunden/neu.svg --grafik ausgabe/neu.svg", "--csv und --grafik nennen dieselbe Datei", true},
  };
  for (const fall& f : faelle) {
    if (f.mitbindung && !ordnerbindung.da()) {
      std::cerr << "übersprungen (" << f.argumente << "): " << ordnerbindung.grund() << "\n";
      continue;
    }
    // Any of these would be a valid short batch of three replications, so a refusal can only come
    // from the duplicate output.
    const ergebnis e = lauf("--stopp 3:00:00 --laeufe 3 --seed 1 " + f.argumente);
    EXPECT_EQ(e.code, 2) << f.argumente << "\n" << e.fehler;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << f.argumente << "\n" << e.fehler;
    EXPECT_EQ(e.aus, "") << "nothing run: " << f.argumente;
    EXPECT_EQ(ausgabe(), vorher) << f.argumente;
  }
}

TEST_F(vergleichslauf, FehlerzeileEndetNachDerEinenPunktregel) {
  // A full stop follows a message unless it ends in "." or a character
  // below it, such as the closing quote of a named option or file.
  struct fall {
    const char* argumente;
    const char* ersteszeile;
    int code;
  };
  const fall faelle[] = {
      {"--stopp 2:00:00 --seed", "vellmark-lauf: Zur Option --seed fehlt der Wert.", 2},
      {"--stopp 2:00:00 --tempo", "vellmark-lauf: Unbekannte Option '--tempo'", 2},
      {"--stopp 2:00:00 --laeufe 3 --csv ausgabe/fehlt/x.csv",
       "vellmark-lauf: Den Ordner 'ausgabe/fehlt' für --csv gibt es nicht.", 2},
      {"--stopp 2:00:00 --laeufe 3 --csv ausgabe/a.csv --bericht ausgabe/a.csv",
       "vellmark-lauf: --csv und --bericht nennen dieselbe Datei 'ausgabe/a.csv'", 2},
  };
  for (const fall& f : faelle) {
    const ergebnis e = lauf(f.argumente);
    EXPECT_EQ(e.code, f.code) << f.argumente;
    // Only stderr's first line is compared, exactly, so a trailing full stop added or missing
    // fails the test.
    EXPECT_EQ(e.fehler.substr(0, e.fehler.find('\n')), f.ersteszeile) << f.argumente;
  }
}

TEST_F(vergleichslauf, LaufBisZumLetztenTagDerUhr) {
  // The stop on the last allowed day: the engine ends the runs cleanly at
  // the clock's end, and the batch writes its files like any other.
  std::ofstream(ordner / "ausgabe" / "alt.csv") << "alter Inhalt\r\n";
  // The batch requests a chart as well, and overwrites an existing CSV, to show that reaching the
  // clock's last day does not disturb writing.
  const ergebnis e =
      lauf("--stopp 214748:23:59 --seed 5 --laeufe 2 --threads 2 --csv ausgabe/alt.csv --grafik ausgabe/g.svg");
  EXPECT_EQ(e.code, 0) << e.fehler;
  // Two replications of the single default configuration give two CSV rows.
  EXPECT_EQ(csvlesen(ausgabe()["alt.csv"]).size(), 2u);
  EXPECT_EQ(ausgabe().count("g.svg"), 1u);
  EXPECT_EQ(e.aus.find(" -"), std::string::npos) << e.aus; // no wrapped, negative mean
}

namespace {

// The twelve CSV columns written to each workbook row, in the order of the workbook's columns 2 to
// 13.
const char* const exportspalten[] = {"arrivedall", "arrivedtyp1", "arrivedtyp2", "arrivedtyp3", "mwzall",  "mwztyp1",
                                     "mwztyp2",    "mwztyp3",     "mlzall",      "mlztyp1",     "mlztyp2", "mlztyp3"};

} // namespace

// The map keys are (sheet, row, column) tuples, so the sheet names are the distinct first elements
// of all keys.
std::set<std::string> blattnamen(const test::zellkarte& mappe) {
  std::set<std::string> namen;
  for (const auto& [ort, wert] : mappe) namen.insert(std::get<0>(ort));
  return namen;
}

TEST_F(vergleichslauf, ArbeitsmappeZurueckgelesen) {
  fs::copy_file(VELLMARK_ARBEITSMAPPE, ordner / "ausgabe" / "mappe.xls");
  const test::zellkarte vorher = test::freexllesen((ordner / "ausgabe" / "mappe.xls").string());
  // The template workbook starts with five sheets, and the export must neither add nor drop one.
  ASSERT_EQ(blattnamen(vorher).size(), 5u);

  const ergebnis e = lauf(std::string(grundaufruf) + " --tabelle ausgabe/mappe.xls --csv ausgabe/werte.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto csv = csvlesen(ausgabe()["werte.csv"]);
  const test::zellkarte nachher = test::freexllesen((ordner / "ausgabe" / "mappe.xls").string());
  ASSERT_EQ(blattnamen(nachher), blattnamen(vorher));

  // Sheet, replication source and run number written to each row (1-based).
  struct erwartet {
    const char* blatt;
    const char* konfiguration;
    int replikation;
    int32_t zeile;
    int laufnummer;
  };
  std::vector<erwartet> zeilen;
  // Rows start at 3, so replication i lands in row i + 2 with run number i; P123_faul and
  // P321_faul share the sheet Sonstige, where P321_faul follows: its replication 1 goes to row 6
  // with run number 4.
  for (int i = 1; i <= 3; ++i) {
    zeilen.push_back({"FIFO_fleissig", "FIFO_fleissig", i, i + 2, i});
    zeilen.push_back({"P123_fleissig", "P123_fleissig", i, i + 2, i});
    zeilen.push_back({"P321_fleissig", "P321_fleissig", i, i + 2, i});
    zeilen.push_back({"FIFO_faul", "FIFO_faul", i, i + 2, i});
    zeilen.push_back({"Sonstige", "P123_faul", i, i + 2, i});
    zeilen.push_back({"Sonstige", "P321_faul", i, i + 5, i + 3}); // after P123_faul's three rows
  }
  std::set<std::pair<std::string, int32_t>> geschrieben;
  for (const erwartet& z : zeilen) {
    const auto& quelle = csv.at(std::string(z.konfiguration) + "/" + std::to_string(z.replikation));
    const auto wert = [&](int32_t spalte) {
      const auto zelle = nachher.find({z.blatt, z.zeile, spalte});
      return zelle == nachher.end() ? std::string("<leer>") : zelle->second;
    };
    // Column 1 holds the run number; cells are compared in the reader's text form, which the
    // expected values give with the prefix z:.
    EXPECT_EQ(wert(1), "z:" + std::to_string(z.laufnummer)) << z.blatt << " row " << z.zeile;
    for (int32_t s = 0; s < 12; ++s) {
      // Columns 2 to 13 hold the CSV's values for that replication, matched through exportspalten.
      EXPECT_EQ(wert(s + 2), "z:" + quelle.at(exportspalten[s]))
          << z.blatt << " row " << z.zeile << " " << exportspalten[s];
    }
    // Remembers each written (sheet, row) so the final comparison can drop those rows entirely.
    geschrieben.insert({z.blatt, z.zeile});
  }
  // Every other cell, the headings included, is as it was.
  const auto ohnegeschriebene = [&](test::zellkarte mappe) {
    std::erase_if(mappe, [&](const auto& zelle) {
      return geschrieben.contains({std::get<0>(zelle.first), std::get<1>(zelle.first)});
    });
    return mappe;
  };
  EXPECT_EQ(ohnegeschriebene(nachher), ohnegeschriebene(vorher));
}

// Whatever would make the workbook fail is found before the first run, by
// a trial of the very save with the rows the runs will fill: exit 2,
// nothing run, nothing written.
TEST_F(vergleichslauf, ArbeitsmappeVorDenLaeufenErprobt) {
  const fs::path aus = ordner / "ausgabe";
  std::ofstream(aus / "alt.csv") << "alter Inhalt\r\n";
  // Not a workbook at all, so the save fails as soon as it is tried.
  std::ofstream(aus / "kaputt.xls") << "keine Arbeitsmappe";
  // A real workbook that lacks a sheet named after a configuration the batch writes to.
  fs::copy_file(VELLMARK_VORLAGEN "/xlwt_klein.xls", aus / "fremd.xls");
  fs::copy_file(VELLMARK_ARBEITSMAPPE, aus / "anhaengen.xls");
  // Sets the append-only attribute; this fails without the needed privilege or file system
  // support, in which case that case is skipped below.
  const bool nuranhaengen = test::dateimerkmalsetzen((aus / "anhaengen.xls").string(), test::nuranhaengenmerkmal);
  struct fall {
    const char* mappe;
    const char* meldung;
  };
  const fall faelle[] = {
      {"kaputt.xls", "vellmark-lauf: Die Arbeitsmappe 'ausgabe/kaputt.xls' kann nicht beschrieben werden"},
      {"fremd.xls", "Die Arbeitsmappe 'ausgabe/fremd.xls' kann nicht beschrieben werden: die Tabelle 'FIFO_fleissig' "
                    "gibt es darin nicht"},
      {"anhaengen.xls", "Die Arbeitsmappe 'ausgabe/anhaengen.xls' kann nicht beschrieben werden: sie ist nur zum "
                        "Anhängen freigegeben"},
  };
  // The snapshot is taken after all files are prepared, so each refusal must leave exactly this
  // state.
  const auto vorher = ausgabe();
  for (const fall& f : faelle) {
    if (std::string(f.mappe) == "anhaengen.xls" && !nuranhaengen) {
      std::cerr << "übersprungen: das Attribut a (chattr +a) lässt sich hier nicht setzen\n";
      continue;
    }
    // The batch also requests CSV, chart and report, so the trial of the workbook must happen
    // before any other output is written.
    const ergebnis e = lauf(std::string(grundaufruf) +
                            " --csv ausgabe/alt.csv --grafik ausgabe/neu.svg "
                            "--bericht ausgabe/b.html --tabelle ausgabe/" +
                            f.mappe);
    EXPECT_EQ(e.code, 2) << f.mappe << "\n" << e.fehler;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "") << "nothing run";
    EXPECT_EQ(ausgabe(), vorher) << "no CSV, no chart, no report, no temporary file, the workbook untouched";
  }
  if (nuranhaengen) {
    // Every other output likewise.
    const ergebnis e = lauf(std::string(grundaufruf) + " --csv ausgabe/anhaengen.xls");
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.fehler.find("--csv: Die Datei 'ausgabe/anhaengen.xls' kann nicht geschrieben werden: sie ist nur zum "
                            "Anhängen freigegeben"),
              std::string::npos)
        << e.fehler;
    EXPECT_EQ(ausgabe(), vorher);
    // The attribute is cleared again, because a file marked append-only cannot be deleted, even by
    // root, and the test's folder is removed afterwards.
    test::dateimerkmalsetzen((aus / "anhaengen.xls").string(), 0);
  }

  // A folder the user may not write, the workbook in it writable by all:
  // its new content could not be prepared beside it.
  if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) {
    std::cerr << "übersprungen: ohne root und setpriv kein Lauf als anderer Benutzer\n";
    return;
  }
  // The inner folder gets read and search rights for all but no write right, while the workbook
  // inside is writable by everyone.
  fs::create_directory(aus / "nurlesen");
  fs::copy_file(VELLMARK_ARBEITSMAPPE, aus / "nurlesen" / "wb.xls");
  using fs::perms;
  const perms lesen = perms::owner_read | perms::group_read | perms::others_read;
  const perms durchgehen = perms::owner_exec | perms::group_exec | perms::others_exec;
  fs::permissions(aus / "nurlesen" / "wb.xls", lesen | perms::owner_write | perms::group_write | perms::others_write);
  fs::permissions(aus / "nurlesen", lesen | durchgehen);
  // Read and search rights are added to the test folders without taking any away, so the
  // unprivileged user can reach the workbook.
  for (const fs::path& p : {ordner, aus}) fs::permissions(p, lesen | durchgehen, fs::perm_options::add);
  const auto davor = ausgabe();
  // User and group 65534 with no supplementary groups: the process can write the workbook itself
  // but cannot create a file in its folder.
  const ergebnis e = lauf(std::string(grundaufruf) + " --tabelle ausgabe/nurlesen/wb.xls",
                          "setpriv --reuid=65534 --regid=65534 --clear-groups");
  EXPECT_EQ(e.code, 2) << e.fehler;
  EXPECT_NE(e.fehler.find("Die Arbeitsmappe 'ausgabe/nurlesen/wb.xls' kann nicht beschrieben werden: in ihrem Ordner "
                          "'ausgabe/nurlesen' kann keine Datei angelegt werden"),
            std::string::npos)
      << e.fehler;
  EXPECT_EQ(e.aus, "");
  EXPECT_EQ(ausgabe(), davor);
}

// Rows that already hold values are named before the runs; --erster-lauf
// puts a second experiment into rows of its own.
TEST_F(vergleichslauf, BelegteZeilenUndErsterLauf) {
  fs::copy_file(VELLMARK_ARBEITSMAPPE, ordner / "ausgabe" / "wb.xls");
  // Three lazy replications written into the workbook; a lazy configuration run alone goes to the
  // sheet Sonstige.
  const std::string faul = "--stopp 3:00:00 --laeufe 3 --faul --tabelle ausgabe/wb.xls ";
  const ergebnis erster = lauf(faul + "--strategie 1 --seed 1");
  ASSERT_EQ(erster.code, 0) << erster.fehler;
  EXPECT_EQ(erster.fehler.find("Hinweis: In der Arbeitsmappe"), std::string::npos) << erster.fehler;

  // A different configuration run alone lands in Sonstige rows 3 to 5 as well, so the second call
  // finds them filled and notes that it overwrites them.
  const ergebnis ueberschreibend = lauf(faul + "--strategie 2 --seed 2");
  ASSERT_EQ(ueberschreibend.code, 0) << ueberschreibend.fehler;
  EXPECT_NE(ueberschreibend.fehler.find("Hinweis: In der Arbeitsmappe 'ausgabe/wb.xls' stehen schon Werte in Sonstige "
                                        "Zeilen 3 bis 5; sie werden überschrieben (mit --erster-lauf N kommen die "
                                        "Läufe in andere Zeilen)\n"),
            std::string::npos)
      << ueberschreibend.fehler;
  // The state after the overwrite, which the next call must leave alone in rows 3 to 5.
  const test::zellkarte danach = test::freexllesen((ordner / "ausgabe" / "wb.xls").string());

  // --erster-lauf 4 numbers the runs 4 to 6 and writes rows 6 to 8, which are still empty, so no
  // notice is printed.
  const ergebnis getrennt = lauf(faul + "--strategie 1 --seed 1 --erster-lauf 4");
  ASSERT_EQ(getrennt.code, 0) << getrennt.fehler;
  EXPECT_EQ(getrennt.fehler.find("Hinweis: In der Arbeitsmappe"), std::string::npos) << getrennt.fehler;
  const test::zellkarte karte = test::freexllesen((ordner / "ausgabe" / "wb.xls").string());
  // Rows 3 to 5 keep all 13 columns unchanged; row zeile + 3 gets run number zeile + 1, e.g. row 6
  // holds run 4.
  for (int32_t zeile = 3; zeile <= 5; ++zeile) {
    for (int32_t spalte = 1; spalte <= 13; ++spalte)
      EXPECT_EQ(karte.at({"Sonstige", zeile, spalte}), danach.at({"Sonstige", zeile, spalte})) << zeile;
    EXPECT_EQ(karte.at({"Sonstige", zeile + 3, 1}), "z:" + std::to_string(zeile + 1)) << "run number";
  }
  // Three runs starting at 65533 are numbered up to 65535 and would need row 65537, two past their
  // number, beyond the sheet's 65536 rows, so the call is refused.
  const ergebnis zuweit = lauf(faul + "--erster-lauf 65533");
  EXPECT_EQ(zuweit.code, 2);
  EXPECT_NE(zuweit.fehler.find("Mit --erster-lauf 65533 reichen die Läufe bis Zeile 65537; eine Tabelle hat nur 65536 "
                               "Zeilen"),
            std::string::npos)
      << zuweit.fehler;
}

// A workbook that fails after the runs anyway (here broken in between)
// holds back no other file, and the message says which were written.
TEST_F(vergleichslauf, ArbeitsmappeScheitertDanachDieAnderenDateienKommen) {
  const fs::path aus = ordner / "ausgabe";
  std::ofstream(aus / "kaputt.xls") << "keine Arbeitsmappe";
  // The writer is called directly with a file that is no workbook, so the workbook fails only
  // while the outputs are being written.
  vellmark::laufoptionen o;
  o.dateien.csvdatei = (aus / "werte.csv").string();
  o.dateien.berichtdatei = (aus / "b.html").string();
  o.dateien.tabellendatei = (aus / "kaputt.xls").string();
  const vellmark::vergleichsergebnis e = test::kleinervergleich();
  try {
    vellmark::ausgabenschreiben(o.dateien, e);
    // Reached only if no exception was thrown; any other exception type would end the test as an
    // error.
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const vellmark::teilweisegeschrieben& f) {
    const std::string meldung = f.what();
    EXPECT_EQ(meldung.rfind("Die Arbeitsmappe '" + *o.dateien.tabellendatei + "' kann nicht beschrieben werden: ", 0),
              0u)
        << meldung;
    // The message lists the outputs that were written, --csv before --bericht, each with its path.
    EXPECT_NE(meldung.find("; die übrigen Dateien wurden geschrieben (--csv '" + *o.dateien.csvdatei +
                           "', --bericht '" + *o.dateien.berichtdatei + "')"),
              std::string::npos)
        << meldung;
  }
  // The CSV on disk equals the library's own CSV text for the same result, so the workbook failure
  // did not cut it short.
  EXPECT_EQ(ausgabe()["werte.csv"], vellmark::csvtext(e));
  EXPECT_NE(ausgabe()["b.html"], "");
  EXPECT_EQ(ausgabe()["kaputt.xls"], "keine Arbeitsmappe");
  // CSV, report and the untouched broken file: nothing else, so no temporary file is left behind.
  EXPECT_EQ(ausgabe().size(), 3u) << "nothing else beside them";
}

// --- the sequential experiment: --genauigkeit, --bester, several shift begins

namespace {

// Six configurations at two shift begins make 12 points, each replicated until a precision of 40
// is reached, a best within 30 is chosen, or at most 52 runs are made.
const char* const versuchsaufruf =
    "--stopp 20:00:00 --seed 3 --alle --schichtbeginn 05:00,07:30 --genauigkeit 40 --bester 30 --hoechstens 52";

// Mean of a CSV column over the rows of one point.
double csvmittel(const std::map<std::string, std::map<std::string, std::string>>& csv, const std::string& punkt,
                 const std::string& spalte, int laeufe) {
  // at() throws when a replication row is missing, so asking for more runs than the CSV holds
  // fails loudly instead of averaging fewer.
  double summe = 0;
  for (int i = 1; i <= laeufe; ++i) summe += std::stod(csv.at(punkt + "/" + std::to_string(i)).at(spalte));
  return summe / laeufe;
}

// Counts replications 1, 2, 3 ... until the first gap: rows /1, /2 and /4 give 2.
int csvlaeufe(const std::map<std::string, std::map<std::string, std::string>>& csv, const std::string& punkt) {
  int n = 0;
  while (csv.count(punkt + "/" + std::to_string(n + 1)) > 0) ++n;
  return n;
}

// The six configuration names as the CSV writes them.
const char* const sechs[] = {"FIFO_fleissig", "P123_fleissig", "P321_fleissig", "FIFO_faul", "P123_faul", "P321_faul"};

// Of the six configurations, the one whose first n runs have the smallest mean in the column.
std::string kleinstesmittel(const std::map<std::string, std::map<std::string, std::string>>& csv,
                            const std::string& spalte, int n) {
  std::string bester;
  // The comparison is strict, so a tie keeps the configuration that comes earlier in sechs.
  double kleinstes = 1e300;
  for (const char* punkt : sechs) {
    const double m = csvmittel(csv, punkt, spalte, n);
    if (m < kleinstes) {
      kleinstes = m;
      bester = punkt;
    }
  }
  return bester;
}

} // namespace

TEST_F(vergleichslauf, VersuchspunkteSindDieEinzellaeufe) {
  const ergebnis e = lauf(std::string(versuchsaufruf) + " --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  // Keys include the shift begin, since each configuration appears once per shift begin.
  const auto csv = csvlesen(ausgabe()["v.csv"], true);
  struct fall {
    const char* zeile;
    const char* startwert;
    const char* optionen;
  };
  // Replication r of every point uses seed 3 + r − 1 whatever its configuration and shift begin:
  // replication 50 uses 52, replication 7 uses 9.
  const fall faelle[] = {
      {"FIFO_fleissig 05:00/1", "3", "--schichtbeginn 05:00"},
      {"P123_faul 07:30/2", "4", "--schichtbeginn 07:30 --strategie 1 --faul"},
      {"P321_fleissig 07:30/50", "52", "--schichtbeginn 07:30 --strategie 2"},
      {"FIFO_faul 05:00/7", "9", "--schichtbeginn 05:00 --faul"},
  };
  for (const fall& f : faelle) {
    const ergebnis einzel = lauf(std::string("--stopp 20:00:00 --seed ") + f.startwert + " " + f.optionen);
    ASSERT_EQ(einzel.code, 0);
    const auto werte = einzelwerte(einzel.aus);
    ASSERT_EQ(werte.size(), 32u);
    // The row must exist, which for replication 50 means that point ran at least 50 replications.
    ASSERT_EQ(csv.count(f.zeile), 1u) << f.zeile;
    const auto& zeile = csv.at(f.zeile);
    for (const auto& [name, wert] : werte) EXPECT_EQ(zeile.at(name), wert) << f.zeile << " " << name;
    EXPECT_EQ(zeile.at("Startwert"), f.startwert) << f.zeile;
  }
}

TEST_F(vergleichslauf, VersuchUnabhaengigVonDenThreads) {
  std::vector<std::map<std::string, std::string>> dateien;
  std::vector<std::string> tabellen;
  for (const char* threads : {"1", "2", "5"}) {
    const ergebnis e = lauf(std::string(versuchsaufruf) + " --threads " + threads +
                            " --csv ausgabe/v.csv --bericht ausgabe/b.html --grafik ausgabe/g.svg");
    ASSERT_EQ(e.code, 0) << e.fehler;
    tabellen.push_back(e.aus);
    dateien.push_back(ausgabe());
  }
  // CSV, report and chart.
  ASSERT_EQ(dateien[0].size(), 3u);
  EXPECT_EQ(tabellen[1], tabellen[0]);
  EXPECT_EQ(tabellen[2], tabellen[0]);
  EXPECT_EQ(dateien[1], dateien[0]);
  EXPECT_EQ(dateien[2], dateien[0]);
  // The table names the selection procedure after the smallest mean.
  EXPECT_NE(tabellen[0].find("(kleinstes Mittel, Kim-Nelson"), std::string::npos) << tabellen[0];
}

TEST_F(vergleichslauf, ObergrenzeWirdGenannt) {
  // Half a per cent cannot be reached in eleven replications.
  const ergebnis e = lauf("--stopp 15:00:00 --seed 5 --alle --genauigkeit 0,5 --hoechstens 11 --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_NE(
      e.aus.find(
          "Genauigkeit 0,5 % (die größere halbe Breite des 95-%-Intervalls von „Mittlere Wartezeit (See), "
          "alle Tankertypen“ höchstens so viel vom Mittel): nach der Obergrenze von 11 Läufen nicht erreicht in 6 Punkten: FIFO_fleissig, "
          "P123_fleissig, P321_fleissig, FIFO_faul, P123_faul, P321_faul.\n"),
      std::string::npos)
      << e.aus;
  const auto csv = csvlesen(ausgabe()["v.csv"]);
  // Every point stops at the cap of eleven, none earlier.
  for (const char* punkt : sechs) EXPECT_EQ(csvlaeufe(csv, punkt), 11) << punkt;

  // A loose target is met as soon as the interval no longer warns and the
  // look-ahead has passed: 30 + 5 replications.
  const ergebnis locker = lauf("--stopp 15:00:00 --seed 5 --alle --genauigkeit 100 --csv ausgabe/w.csv");
  ASSERT_EQ(locker.code, 0) << locker.fehler;
  EXPECT_NE(locker.aus.find("in allen Punkten erreicht."), std::string::npos) << locker.aus;
  const auto wenige = csvlesen(ausgabe()["w.csv"]);
  // Without --hoechstens, every point stops at 35 replications.
  for (const char* punkt : sechs) EXPECT_EQ(csvlaeufe(wenige, punkt), 35) << punkt;
}

TEST_F(vergleichslauf, AuswahlNenntGewaehltenUndAusgeschiedene) {
  // With a zone far wider than any difference, every point but the one with
  // the smallest mean after the first stage falls at its screening.
  const ergebnis e = lauf("--stopp 20:00:00 --seed 9 --alle --bester 100000 --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto csv = csvlesen(ausgabe()["v.csv"]);
  // A zone of 100000 minutes settles the selection after the first stage, so every point has
  // exactly 50 rows.
  for (const char* punkt : sechs) ASSERT_EQ(csvlaeufe(csv, punkt), 50) << punkt << " gets the first stage only";
  // The expected winner is recomputed from the CSV: the smallest mwzall mean over the first 50
  // runs, which the runner must name.
  const std::string bester = kleinstesmittel(csv, "mwzall", 50);
  EXPECT_NE(e.aus.find(
                "Gewählt nach „Mittlere Wartezeit (See), alle Tankertypen“ (kleinstes Mittel, Kim-Nelson, Abstand "
                "100000 Minuten): " +
                bester + " nach 50 Läufen.\n"),
            std::string::npos)
      << e.aus;
  EXPECT_NE(e.aus.find("Mit einer Wahrscheinlichkeit von mindestens 95 % ist er der beste"), std::string::npos);
  // The other five, in sechs order and joined by ", ", as the list of eliminated points must read.
  std::string andere;
  for (const char* punkt : sechs) {
    if (punkt != bester) andere += (andere.empty() ? "" : ", ") + std::string(punkt);
  }
  // Eliminated points are never listed as indistinguishable.
  EXPECT_NE(e.aus.find("Nicht um 100000 Minuten von ihm zu unterscheiden: keiner.\n"), std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("Ausgeschieden:\n  nach 50 Läufen: " + andere + "\n"), std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("Gepaarte Differenz zu " + bester + " "), std::string::npos);
}

TEST_F(vergleichslauf, LangeOptionenMitGleichheitszeichen) {
  const ergebnis getrennt = lauf(std::string(grundaufruf) + " --csv ausgabe/a.csv");
  // The same batch with every value attached by =, which must give identical stdout and CSV.
  const ergebnis verbunden =
      lauf("--stopp=40:00:00 --seed=7 --schichtbeginn=07:30 --alle --laeufe=3 --csv=ausgabe/b.csv");
  ASSERT_EQ(verbunden.code, 0) << verbunden.fehler;
  EXPECT_EQ(verbunden.aus, getrennt.aus);
  EXPECT_EQ(ausgabe()["b.csv"], ausgabe()["a.csv"]);
  // "--csv=" with nothing after it counts as a missing file name, not as an empty one.
  EXPECT_NE(lauf("--stopp=2:00:00 --csv=").fehler.find("Zur Option --csv fehlt der Dateiname"), std::string::npos);
}

TEST_F(vergleichslauf, VerkehrAlsVersuchsfaktor) {
  // The usual traffic is today's run, figure for figure.
  EXPECT_EQ(lauf("--stopp 100:00:00 --seed 4 --verkehr 100").aus, lauf("--stopp 100:00:00 --seed 4").aus);

  const ergebnis e = lauf(
      "--stopp 100:00:00 --seed 4 --strategie 1 --verkehr 60,140 --laeufe 4 --csv ausgabe/v.csv --bericht ausgabe/b.html");
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_NE(e.aus.find("Vergleich von 2 Versuchspunkten (1 Konfiguration × 1 Schichtbeginn × 2 Verkehrsstufen)"),
            std::string::npos)
      << e.aus;
  EXPECT_NE(e.aus.find("Verkehr 60 % bis 140 %"), std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("\nP123_fleissig 140 % "), std::string::npos) << e.aus;
  const std::string bericht = ausgabe()["b.html"];
  EXPECT_NE(bericht.find("<th scope=\"row\">Verkehr</th><td>60 %, 140 % der üblichen Ankunftsrate</td>"),
            std::string::npos);
  EXPECT_NE(bericht.find("<td class=\"zahl verkehr\">140 %</td>"), std::string::npos);
  const auto zeilen = teilen(ausgabe()["v.csv"], "\r\n");
  // A header plus 4 replications at each of two traffic levels; the rows for 60 % come first, then
  // those for 140 %.
  ASSERT_EQ(zeilen.size(), 9u);
  int mehr = 0;
  for (int i = 1; i <= 4; ++i) {
    const auto wenig = teilen(zeilen[static_cast<std::size_t>(i)], ",");
    const auto viel = teilen(zeilen[static_cast<std::size_t>(4 + i)], ",");
    // Field 2 is the Verkehr column, after Konfiguration and Schichtbeginn.
    EXPECT_EQ(wenig[2], "60");
    EXPECT_EQ(viel[2], "140");
    // Field 7 is arrivedall; in each of the four replications, more traffic must bring more
    // arrivals.
    mehr += std::stoi(viel[7]) > std::stoi(wenig[7]) ? 1 : 0; // arrivedall
  }
  EXPECT_EQ(mehr, 4) << "more traffic, more arrivals in every replication";
  EXPECT_EQ(e.aus.find("(wächst)"), std::string::npos) << "four replications cannot tell";

  // Traffic the harbour cannot keep up with: arrivals outrun its capacity.
  const ergebnis voll = lauf("--stopp 200:00:00 --seed 4 --strategie 1 --verkehr 100,180 --laeufe 8");
  ASSERT_EQ(voll.code, 0) << voll.fehler;
  EXPECT_NE(voll.aus.find("\nP123_fleissig 180 % (wächst) "), std::string::npos) << voll.aus;
  EXPECT_EQ(voll.aus.find("P123_fleissig 100 % (wächst)"), std::string::npos) << voll.aus;
  EXPECT_NE(voll.aus.find("Hinweis: Bei P123_fleissig 180 % wird der Hafen mit diesem Verkehr nicht fertig"),
            std::string::npos)
      << voll.aus;

  // Replication 3 at 140 % is the single run with that traffic.
  const auto einzel = einzelwerte(lauf("--stopp 100:00:00 --seed 6 --strategie 1 --verkehr 140").aus);
  EXPECT_EQ(einzel.at("arrivedall"), teilen(zeilen[7], ",")[7]);
}

// Stations and tugs as design factors: a point per harbour, its CSV row
// naming the harbour and each resource's share, the report's charts over
// them, and the usual harbour's runs those of a single run.
TEST_F(vergleichslauf, HafenAlsVersuchsfaktor) {
  const ergebnis e = lauf("--stopp 100:00:00 --seed 4 --strategie 0 --stationen 2,3 --schlepper 1,2 --laeufe 3 "
                          "--csv ausgabe/v.csv --bericht ausgabe/b.html");
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_NE(e.aus.find("Vergleich von 4 Versuchspunkten (1 Konfiguration × 2 Zahlen von Beladestationen × 2 Zahlen "
                       "von Schleppern × 1 Schichtbeginn)"),
            std::string::npos)
      << e.aus;
  EXPECT_NE(e.aus.find("\nFIFO_fleissig 2 Stationen 2 Schlepper "), std::string::npos) << e.aus;
  // csvlesen keys ignore the harbour columns, so this map holds only one row per replication; the
  // checks below therefore read the raw rows.
  const auto laeufe = csvlesen(ausgabe()["v.csv"]);
  const auto zeilen = teilen(ausgabe()["v.csv"], "\r\n");
  // A header plus 2 station counts × 2 tug counts × 3 replications.
  ASSERT_EQ(zeilen.size(), 1u + 4u * 3u);
  const auto kopf = teilen(zeilen[0], ",");
  // Column index by header name; an absent name gives kopf.size().
  const auto spalte = [&kopf](const std::string& name) {
    return static_cast<std::size_t>(std::find(kopf.begin(), kopf.end(), name) - kopf.begin());
  };
  std::map<std::string, int> punkte;
  for (std::size_t n = 1; n < zeilen.size(); ++n) {
    const auto f = teilen(zeilen[n], ",");
    const std::string hafen = f[spalte("Stationen")] + "/" + f[spalte("Schlepper")];
    ++punkte[hafen];
    // The share of tug 2 is empty exactly when the harbour has one tug, and likewise station 3's
    // share is empty exactly when there are two stations.
    EXPECT_EQ(f[spalte("Anteil Schlepper 2 schleppt")].empty(), f[spalte("Schlepper")] == "1") << zeilen[n];
    EXPECT_EQ(f[spalte("Anteil Station 3 belegt")].empty(), f[spalte("Stationen")] == "2") << zeilen[n];
    // No point has four stations, so that column stays empty in every row.
    EXPECT_TRUE(f[spalte("Anteil Station 4 belegt")].empty()) << zeilen[n];
    EXPECT_FALSE(f[spalte("Anteil Schlepper schleppt")].empty()) << zeilen[n];
  }
  EXPECT_EQ(punkte, (std::map<std::string, int>{{"2/1", 3}, {"2/2", 3}, {"3/1", 3}, {"3/2", 3}}));
  const std::string bericht = ausgabe()["b.html"];
  for (const char* teil : {"<section id=\"stationen\">", "<section id=\"schlepper\">", "Schlepper 2 schleppt",
                           "Was bringt eine weitere Beladestation, was ein weiterer Schlepper?"}) {
    EXPECT_NE(bericht.find(teil), std::string::npos) << teil;
  }
  // Replication 2 of the usual harbour is the single run with its seed.
  const auto einzel = einzelwerte(lauf("--stopp 100:00:00 --seed 5 --strategie 0").aus);
  int verglichen = 0;
  for (std::size_t n = 1; n < zeilen.size(); ++n) {
    const auto f = teilen(zeilen[n], ",");
    if (f[spalte("Stationen")] == "3" && f[spalte("Schlepper")] == "1" && f[spalte("Lauf")] == "2") {
      EXPECT_EQ(f[spalte("mwzall")], einzel.at("mwzall"));
      EXPECT_EQ(f[spalte("arrivedall")], einzel.at("arrivedall"));
      ++verglichen;
    }
  }
  // Exactly one row is that harbour's replication 2.
  EXPECT_EQ(verglichen, 1);
  EXPECT_FALSE(laeufe.empty());
}

TEST_F(vergleichslauf, ZielBestimmtGenauigkeitUndAuswahl) {
  // With the longest waiting time of type 3 as the goal, the precision rule
  // and the selection look at that column of the runs, not at mwzall.
  const ergebnis e = lauf("--stopp 60:00:00 --seed 2 --alle --bester 100000 --ziel maxwztyp3 --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  // The winner is recomputed from the maxwztyp3 column, showing that the goal column, not mwzall,
  // drives the selection.
  const std::string bester = kleinstesmittel(csvlesen(ausgabe()["v.csv"]), "maxwztyp3", 50);
  EXPECT_NE(e.aus.find("Gewählt nach „Maximale Wartezeit (See), Typ 3“ (kleinstes Mittel, Kim-Nelson, Abstand 100000 "
                       "Minuten): " +
                       bester + " nach 50 Läufen.\n"),
            std::string::npos)
      << e.aus;
  // arrivedall is refused as a goal, since only values where less is better can be minimized.
  const ergebnis falsch = lauf("--stopp 60:00:00 --seed 2 --alle --bester 60 --ziel arrivedall");
  EXPECT_EQ(falsch.code, 2);
  EXPECT_NE(falsch.fehler.find("--ziel nennt 'arrivedall'; möglich sind die Werte, bei denen weniger besser ist"),
            std::string::npos)
      << falsch.fehler;
}

TEST_F(vergleichslauf, CsvFuerDeutscheTabellenprogramme) {
  ASSERT_EQ(lauf(std::string(grundaufruf) + " --csv ausgabe/a.csv --zusammenfassung ausgabe/z.csv").code, 0);
  ASSERT_EQ(lauf(std::string(grundaufruf) + " --csv-deutsch --csv ausgabe/b.csv --zusammenfassung ausgabe/y.csv").code,
            0);
  auto dateien = ausgabe();
  // The German variant must equal the helper's conversion of the plain file, for both the runs CSV
  // and the summary.
  EXPECT_EQ(dateien["b.csv"], vellmark::test::deutschecsv(dateien["a.csv"]));
  EXPECT_EQ(dateien["y.csv"], vellmark::test::deutschecsv(dateien["z.csv"]));
  // The summary header uses semicolons as separators.
  EXPECT_NE(dateien["y.csv"].find("Konfiguration;Schichtbeginn;Verkehr;"), std::string::npos);
}

TEST_F(vergleichslauf, TagesreihenJeLaufUndGezaehltemTag) {
  // Over the counted days a run's daily arrivals and departures add up to
  // its counts, and the queue of all types is the sum of the types'.
  const ergebnis e = lauf("--stopp 60:12:00 --seed 3 --strategie 2 --faul --verkehr 90,130 --laeufe 3 --einschwingen 7 "
                          "--reihen ausgabe/r.csv --csv ausgabe/c.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto laeufe = csvlesen(ausgabe()["c.csv"]);
  const auto zeilen = teilen(ausgabe()["r.csv"], "\r\n");
  ASSERT_EQ(
      zeilen[0],
      "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Lauf,Startwert,Tag,Warteschlange Typ 1,Warteschlange Typ 2,"
      "Warteschlange Typ 3,Warteschlange alle,angekommen,abgefertigt");
  // 2 traffic levels x 3 runs x days 8..60 (day 60 ends with the stop at 12:00).
  ASSERT_EQ(zeilen.size(), 1u + 2u * 3u * 53u);
  // Sums of daily arrivals and departures, per traffic level and replication, to compare with the
  // runs CSV.
  std::map<std::string, std::pair<int, int>> summen; // by traffic/replication
  for (std::size_t n = 1; n < zeilen.size(); ++n) {
    const auto f = teilen(zeilen[n], ",");
    // Fourteen columns, as named in the header.
    ASSERT_EQ(f.size(), 14u) << zeilen[n];
    // Fields 3 and 4 are stations and tugs; without harbour options each row shows 3 stations and
    // 1 tug.
    EXPECT_EQ(f[3] + "/" + f[4], "3/1") << "the usual harbour";
    const int tag = std::stoi(f[7]);
    EXPECT_GE(tag, 8) << "the warm-up's days are not counted";
    EXPECT_LE(tag, 60);
    // The queue values are fractional, so the sum of the three types is compared within 1e-5.
    EXPECT_NEAR(std::stod(f[8]) + std::stod(f[9]) + std::stod(f[10]), std::stod(f[11]), 1e-5) << zeilen[n];
    auto& s = summen[f[2] + "/" + f[5]];
    s.first += std::stoi(f[12]);
    s.second += std::stoi(f[13]);
  }
  // Two traffic levels × three replications.
  ASSERT_EQ(summen.size(), 6u);
  const auto zeilenc = teilen(ausgabe()["c.csv"], "\r\n");
  for (std::size_t n = 1; n < zeilenc.size(); ++n) {
    const auto f = teilen(zeilenc[n], ",");
    // Fields 2 and 5 of the runs CSV are traffic and replication, the same key built from the day
    // rows.
    const auto& s = summen.at(f[2] + "/" + f[5]);
    EXPECT_EQ(s.first, std::stoi(f[7])) << "arrivedall " << f[2] << "/" << f[5];
    // Field 11 of the runs CSV is fertigall, which must equal the summed daily departures over the
    // counted days.
    EXPECT_EQ(s.second, std::stoi(f[11])) << "fertigall " << f[2] << "/" << f[5];
  }
  EXPECT_FALSE(laeufe.empty());
}

TEST_F(vergleichslauf, HilfeAufStdout) {
  // Help wins even over an otherwise invalid command line, such as a single run count.
  for (const char* aufruf : {"--help", "-h", "--stopp 3:00:00 --laeufe 1 --help"}) {
    const ergebnis e = lauf(aufruf);
    EXPECT_EQ(e.code, 0) << aufruf;
    EXPECT_EQ(e.fehler, "") << aufruf;
    EXPECT_EQ(e.aus.rfind("Aufruf: vellmark-lauf --stopp TAG:HH:MM [Optionen]\n", 0), 0u) << aufruf;
    EXPECT_NE(e.aus.find("  --genauigkeit P"), std::string::npos) << aufruf;
  }
}

TEST_F(vergleichslauf, EinschwingzeitJePunktWieImEinzellauf) {
  // auto picks the warm-up from its long pilot and then runs exactly as
  // that fixed warm-up. 80 days are too short for any point's warm-up plus
  // as long a count, so every point, alone or compared, cuts half the run
  // and says so.
  const ergebnis alle =
      lauf("--stopp 80:00:00 --seed 2 --alle --laeufe 3 --einschwingen auto --zusammenfassung ausgabe/z.csv");
  ASSERT_EQ(alle.code, 0) << alle.fehler;
  const auto zusammenfassung = csvlesen(ausgabe()["z.csv"]);
  ASSERT_EQ(zusammenfassung.size(), 6u);
  // Summary rows are keyed by their Zufall column, which reads beschrieben here.
  const std::string tage = zusammenfassung.at("P321_faul/beschrieben").at("Einschwingtage");
  ASSERT_GT(std::stoi(tage), 0) << "the queue of an empty harbour fills over the first weeks";

  const ergebnis allein =
      lauf("--stopp 80:00:00 --seed 2 --strategie 2 --faul --laeufe 3 --einschwingen auto --csv ausgabe/a.csv");
  ASSERT_EQ(allein.code, 0) << allein.fehler;
  // The warm-up found from the pilot for this point is 39 days.
  EXPECT_EQ(tage, "39");
  // In 80 days, counting starts at day 40, halfway through the run, because the warm-up plus an
  // equally long count does not fit.
  const std::string haelfte = "Gezählt ab Tag 40, 00:00, der Hälfte des Laufs: für die Einschwingzeit aus dem Vorlauf "
                              "sind die Läufe zu kurz (siehe Hinweis).\n";
  EXPECT_NE(allein.aus.find(haelfte), std::string::npos) << allein.aus;
  EXPECT_NE(allein.aus.find("zu kurz für einen eingeschwungenen Zustand bei P321_faul"), std::string::npos)
      << allein.aus;
  EXPECT_NE(alle.aus.find(haelfte), std::string::npos) << alle.aus;

  // Giving the found warm-up as a fixed number must produce a CSV identical to auto.
  const ergebnis fest =
      lauf("--stopp 80:00:00 --seed 2 --strategie 2 --faul --laeufe 3 --einschwingen " + tage + " --csv ausgabe/f.csv");
  ASSERT_EQ(fest.code, 0) << fest.fehler;
  EXPECT_EQ(ausgabe()["f.csv"], ausgabe()["a.csv"]);

  // Replication 2 is the single run with the same warm-up.
  const ergebnis einzel = lauf("--stopp 80:00:00 --seed 3 --strategie 2 --faul --einschwingen " + tage);
  ASSERT_EQ(einzel.code, 0) << einzel.fehler;
  const auto werte = einzelwerte(einzel.aus);
  ASSERT_EQ(werte.size(), 32u);
  const auto csv = csvlesen(ausgabe()["f.csv"]);
  for (const auto& [name, wert] : werte) EXPECT_EQ(csv.at("P321_faul/2").at(name), wert) << name;
  // The warm-up changes the figures: fewer tankers counted than over the whole run.
  const auto ganz = einzelwerte(lauf("--stopp 80:00:00 --seed 3 --strategie 2 --faul").aus);
  // With the warm-up cut, the single run counts fewer arrivals than over its whole length.
  EXPECT_LT(std::stoi(werte.at("arrivedall")), std::stoi(ganz.at("arrivedall")));
}

TEST_F(vergleichslauf, ZusammenfassungJePunktAusDenLaeufen) {
  const ergebnis e =
      lauf("--stopp 20:00:00 --seed 9 --alle --bester 100000 --zusammenfassung ausgabe/z.csv --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  const auto laeufe = csvlesen(ausgabe()["v.csv"]);
  const auto zeilen = teilen(ausgabe()["z.csv"], "\r\n");
  // A header plus one row per configuration.
  ASSERT_EQ(zeilen.size(), 7u);
  // 32 values, 7 shares (2 tugs, 5 stations), 24 quantiles, each thrice.
  ASSERT_EQ(teilen(zeilen[0], ",").size(), 8u + 63u * 3u + 1u);
  EXPECT_TRUE(zeilen[0].starts_with(
      "Konfiguration,Schichtbeginn,Verkehr,Stationen,Schlepper,Zufall,Einschwingtage,Laeufe,arrivedall,arrivedall_unten,"
      "arrivedall_oben,arrivedtyp1,"))
      << zeilen[0];
  const auto zusammenfassung = csvlesen(ausgabe()["z.csv"]);
  int gewaehlt = 0;
  for (const char* punkt : sechs) {
    const auto& z = zusammenfassung.at(std::string(punkt) + "/beschrieben");
    // No --schichtbeginn was given, so every point shows 06:00.
    EXPECT_EQ(z.at("Schichtbeginn"), "06:00");
    EXPECT_EQ(z.at("Einschwingtage"), "0");
    EXPECT_EQ(z.at("Laeufe"), std::to_string(csvlaeufe(laeufe, punkt)));
    for (const char* wert : {"mwzall", "maxlztyp3", "Anteil Station 2 belegt", "q90wzall", "q50lztyp2"}) {
      const double mittel = std::stod(z.at(wert));
      // Each summary mean must match the mean over that point's runs in the CSV, using however
      // many runs that point received.
      EXPECT_NEAR(mittel, csvmittel(laeufe, punkt, wert, csvlaeufe(laeufe, punkt)), 1e-3) << punkt << " " << wert;
      EXPECT_LE(std::stod(z.at(std::string(wert) + "_unten")), mittel) << punkt << " " << wert;
      EXPECT_GE(std::stod(z.at(std::string(wert) + "_oben")), mittel) << punkt << " " << wert;
    }
    // Every point but the selected one falls at the first screening.
    if (z.at("Auswahl") == "gewaehlt") {
      ++gewaehlt;
    } else {
      EXPECT_EQ(z.at("Auswahl"), "ausgeschieden nach 50") << punkt;
    }
  }
  EXPECT_EQ(gewaehlt, 1);
}

TEST_F(vergleichslauf, BestaetigungMitNeuenStartwerten) {
  const ergebnis e = lauf("--stopp 20:00:00 --seed 9 --alle --bester 100000 --csv ausgabe/v.csv");
  ASSERT_EQ(e.code, 0) << e.fehler;
  // "Ohne Auswahlverzerrung, aus 50 neuen Läufen (Startwerte 59 bis 108): „Mittlere ...“ 1:23 h [...]."
  const std::string merkmal = "Ohne Auswahlverzerrung, aus 50 neuen Läufen (Startwerte ";
  const auto stelle = e.aus.find(merkmal);
  ASSERT_NE(stelle, std::string::npos) << e.aus;
  // stoi reads the leading digits of the first confirmation seed and stops at the following text.
  const int erster = std::stoi(e.aus.substr(stelle + merkmal.size()));
  int hoechster = 0;
  for (const auto& [schluessel, zeile] : csvlesen(ausgabe()["v.csv"]))
    hoechster = std::max(hoechster, std::stoi(zeile.at("Startwert")));
  // Every seed used during the selection must lie below the first confirmation seed.
  EXPECT_GT(erster, hoechster) << "the confirmation must not reuse a seed of the selection";

  // Its mean is that of the selected configuration run alone from those seeds.
  const std::string gewaehlt = e.aus.substr(e.aus.find("Minuten): ", e.aus.find("Gewählt nach")) + 10);
  const std::string name = gewaehlt.substr(0, gewaehlt.find(' '));
  // The name prefix gives the --strategie number, as in the CSV cases: FIFO is 0, P123 is 1, P321
  // is 2.
  const int strategie = name.starts_with("FIFO") ? 0 : name.starts_with("P123") ? 1 : 2;
  // The selected configuration alone, 50 replications from the first confirmation seed, must
  // reproduce the confirmation's mean.
  const ergebnis allein = lauf("--stopp 20:00:00 --laeufe 50 --seed " + std::to_string(erster) + " --strategie " +
                               std::to_string(strategie) + (name.ends_with("_faul") ? " --faul" : ""));
  ASSERT_EQ(allein.code, 0) << allein.fehler;
  const std::string zeile = allein.aus.substr(allein.aus.find("\n" + name + " ") + 1);
  // Table cells are separated by two or more spaces; the first cell containing " h [" is the
  // waiting time with its interval.
  const auto zellen = teilen(zeile.substr(0, zeile.find('\n')), "  ");
  std::string wartezeit;
  for (const std::string& z : zellen) {
    if (z.find(" h [") != std::string::npos) {
      wartezeit = z.substr(z.find_first_not_of(' '));
      break;
    }
  }
  ASSERT_FALSE(wartezeit.empty()) << zeile;
  // The single batch's waiting-time cell must appear verbatim, followed by a full stop, in the
  // confirmation sentence.
  EXPECT_NE(e.aus.find("alle Tankertypen“ " + wartezeit + ".\n"), std::string::npos) << wartezeit << "\n" << e.aus;
}

TEST_F(vergleichslauf, ObergrenzeDerAuswahlOhneGarantieUndMitVorschlag) {
  // A 1-minute zone cannot be settled in 55 replications, with or without --synchron, so the
  // result is only a candidate without guarantee.
  for (const bool synchron : {false, true}) {
    const ergebnis e = lauf(
        std::string("--stopp 30:00:00 --seed 3 --alle --bester 1 --hoechstens 55 --zusammenfassung ausgabe/z.csv") +
        (synchron ? " --synchron" : ""));
    ASSERT_EQ(e.code, 0) << e.fehler;
    EXPECT_NE(e.aus.find("Bester Kandidat (ohne Garantie) nach „Mittlere Wartezeit"), std::string::npos) << e.aus;
    EXPECT_EQ(e.aus.find("Gewählt ("), std::string::npos) << e.aus;
    // The hint about --synchron is printed only when --synchron was not given.
    EXPECT_EQ(e.aus.find("Mit --synchron sehen alle Punkte dieselben Tanker") != std::string::npos, !synchron) << e.aus;
    EXPECT_NE(e.aus.find(synchron ? "Zufallszahlen synchron: " : "Zufallszahlen wie im Fenster: "), std::string::npos);
    const std::string z = ausgabe()["z.csv"];
    EXPECT_NE(z.find(",bester Kandidat ohne Garantie\r\n"), std::string::npos) << z;
    // The summary's Zufall column reads synchron or beschrieben, depending on the mode.
    EXPECT_NE(z.find(synchron ? ",synchron," : ",beschrieben,"), std::string::npos) << z;
  }
}

TEST_F(vergleichslauf, QuantileImEinzellaufUndInDerCsv) {
  // A single run prints them only when asked, after the 32 values.
  const ergebnis ohne = lauf("--stopp 120:00:00 --seed 5 --strategie 1");
  const ergebnis mit = lauf("--stopp 120:00:00 --seed 5 --strategie 1 --quantile");
  ASSERT_EQ(mit.code, 0) << mit.fehler;
  // --quantile only appends lines, so the output without it must be an exact prefix of the output
  // with it.
  ASSERT_TRUE(mit.aus.starts_with(ohne.aus));
  const auto zeilen = teilen(mit.aus.substr(ohne.aus.size()), "\n");
  // Three quantiles (50, 90, 95) × waiting and lying time × all tankers plus three types make 24
  // lines.
  ASSERT_EQ(zeilen.size(), 24u);
  EXPECT_TRUE(zeilen[0].starts_with("q50wzall ")) << zeilen[0];
  EXPECT_TRUE(zeilen[23].starts_with("q95lztyp3 ")) << zeilen[23];
  const auto werte = einzelwerte(mit.aus);
  // Quantiles of the values the mean averages: ordered, and the 95 % one
  // at most the maximum.
  for (const char* typ : {"all", "typ1", "typ2", "typ3"}) {
    for (const char* zeit : {"wz", "lz"}) {
      const int q50 = std::stoi(werte.at(std::string("q50") + zeit + typ));
      const int q90 = std::stoi(werte.at(std::string("q90") + zeit + typ));
      const int q95 = std::stoi(werte.at(std::string("q95") + zeit + typ));
      EXPECT_LE(q50, q90) << zeit << typ;
      EXPECT_LE(q90, q95) << zeit << typ;
      EXPECT_LE(q95, std::stoi(werte.at(std::string("max") + zeit + typ))) << zeit << typ;
    }
  }
  // A comparison's replication carries the same quantiles in its CSV row.
  const ergebnis vergleich = lauf("--stopp 120:00:00 --seed 4 --strategie 1 --laeufe 2 --csv ausgabe/v.csv");
  ASSERT_EQ(vergleich.code, 0) << vergleich.fehler;
  const auto zeile = csvlesen(ausgabe()["v.csv"]).at("P123_fleissig/2");
  for (const char* name : {"q50wzall", "q95wztyp3", "q90lztyp2"}) EXPECT_EQ(zeile.at(name), werte.at(name)) << name;
  // A run of two days: no tanker of type 1 has waited yet.
  EXPECT_NE(lauf("--stopp 2:00:00 --seed 1 --quantile").aus.find("\nq50wztyp1\n"), std::string::npos);
}
