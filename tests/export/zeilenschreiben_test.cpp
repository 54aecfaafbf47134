// Rows written into templates of different writers, read back with FreeXL:
// the written cells hold the numbers, every other cell and stream is as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "arbeitsmappe.h"
#include "blattaufbau.h"
#include "testmappe.h"
#include "verbunddatei.h"

namespace vellmark {
namespace {

using test::freexllesen;
using test::testordner;

std::array<int32_t, 13> werte(int32_t basis) {
  std::array<int32_t, 13> w{};
  for (std::size_t c = 0; c < w.size(); ++c) w[c] = basis * 100 + static_cast<int32_t>(c);
  return w;
}

// What FreeXL must read after the write: the old cells, with the written
// ones replaced by their numbers.
test::zellkarte erwartet(test::zellkarte alt, const std::vector<zeilenauftrag>& zeilen) {
  for (const zeilenauftrag& z : zeilen)
    for (int32_t c = 1; c <= 13; ++c)
      alt[{z.blatt, z.zeile, c}] = "z:" + std::to_string(z.werte[static_cast<std::size_t>(c - 1)]);
  return alt;
}

// Every directory entry keeps its bytes apart from start sector and size,
// every stream but the workbook its content.
void restgleich(const std::string& vorher, const std::string& nachher) {
  const verbunddatei a = verbunddateilesen(test::dateiinhalt(vorher));
  const verbunddatei b = verbunddateilesen(test::dateiinhalt(nachher));
  ASSERT_EQ(a.eintraege.size(), b.eintraege.size());
  EXPECT_TRUE(std::equal(a.kopf.begin(), a.kopf.begin() + 0x28, b.kopf.begin())) << "Kopf des Verbunddokuments";
  for (std::size_t i = 0; i < a.eintraege.size(); ++i) {
    const verzeichniseintrag& x = a.eintraege[i];
    const verzeichniseintrag& y = b.eintraege[i];
    EXPECT_TRUE(std::equal(x.roh.begin(), x.roh.begin() + 0x74, y.roh.begin())) << "Eintrag " << i;
    if (x.name != u"Workbook") {
      EXPECT_EQ(x.inhalt, y.inhalt) << "Strom " << i;
    }
  }
}

struct vorlagenfall {
  const char* vorlage;
  std::vector<zeilenauftrag> zeilen;
};

// Row 3 of "Erstes" holds text, formats, a truth value, framed blanks and
// cells right of column 13; "Zweites" and "Drittes" lie before other sheets;
// row 20 is past the used range; row 1 of "Drittes" comes before its rows.
const std::vector<zeilenauftrag> dreiblaetter = {{"Erstes", 3, werte(1)},
                                                 {"Zweites", 20, werte(2)},
                                                 {"Drittes", 1, werte(3)},
                                                 {"Erstes", 65536, werte(4)}};

std::vector<zeilenauftrag> mitviertem() {
  std::vector<zeilenauftrag> z = dreiblaetter;
  // Inside a full row block, at the start of one, and past the last block.
  for (int32_t zeile : {100, 33, 400}) z.push_back({"Viertes", zeile, werte(zeile)});
  return z;
}

void PrintTo(const vorlagenfall& f, std::ostream* aus) { *aus << f.vorlage; }

class vorlagen : public ::testing::TestWithParam<vorlagenfall> {};

TEST_P(vorlagen, zeilenstehendrinundallesanderebleibt) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, GetParam().vorlage);
  const std::string original = pfad + ".original";
  std::filesystem::copy_file(pfad, original);
  const test::zellkarte vorher = freexllesen(pfad);
  ASSERT_FALSE(vorher.empty());

  zeilenschreiben(pfad, GetParam().zeilen);

  EXPECT_EQ(freexllesen(pfad), erwartet(vorher, GetParam().zeilen));
  restgleich(original, pfad);
}

INSTANTIATE_TEST_SUITE_P(schreiber, vorlagen,
                         ::testing::Values(vorlagenfall{"xlwt_klein.xls", dreiblaetter},
                                           vorlagenfall{"xlwt_gross.xls", mitviertem()},
                                           vorlagenfall{"gnumeric_klein.xls", dreiblaetter},
                                           vorlagenfall{"gnumeric_grenze.xls", dreiblaetter},
                                           vorlagenfall{"gnumeric.xls", mitviertem()},
                                           vorlagenfall{MITGELIEFERT,
                                                        {{"P321_fleissig", 5, werte(3)},
                                                         {"FIFO_fleissig", 12, werte(10)},
                                                         {"Sonstige", 13, werte(11)},
                                                         {"FIFO_faul", 3, werte(1)}}}),
                         [](const auto& p) {
                           std::string name = std::filesystem::path(p.param.vorlage).stem().string();
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(zeilenschreiben, stapelmitvielenzeilenundwiederholterzeile) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  const test::zellkarte vorher = freexllesen(pfad);
  std::vector<zeilenauftrag> zeilen;
  for (int32_t lauf = 1; lauf <= 12; ++lauf)
    zeilen.push_back({tabellennamen[static_cast<std::size_t>(lauf % 5)], exportzeile(lauf), werte(lauf)});
  zeilen.push_back({"FIFO_faul", 5, werte(99)}); // row 5 of "FIFO_faul" again: the later order wins
  zeilenschreiben(pfad, zeilen);
  const test::zellkarte nachher = freexllesen(pfad);
  EXPECT_EQ(nachher, erwartet(vorher, zeilen));
  EXPECT_EQ(nachher.at({"FIFO_faul", 5, 1}), "z:9900");
}

// Hundreds of rows in one save: into full blocks, past the last, into the
// gaps around a sheet's few rows, before its first and at its very end.
std::vector<zeilenauftrag> grosserstapel() {
  std::vector<zeilenauftrag> z;
  for (int32_t zeile = 280; zeile <= 420; ++zeile) z.push_back({"Viertes", zeile, werte(zeile)});
  for (int32_t zeile = 2; zeile <= 120; ++zeile) z.push_back({"Zweites", zeile, werte(zeile + 1000)});
  for (int32_t zeile = 65500; zeile <= 65536; zeile += 3) z.push_back({"Erstes", zeile, werte(zeile)});
  z.push_back({"Drittes", 1, werte(3)});
  return z;
}

TEST(zeilenschreiben, hundertezeileneinmalgespeichert) {
  for (const char* name : {"xlwt_gross.xls", "gnumeric.xls"}) {
    SCOPED_TRACE(name);
    const testordner ordner;
    const std::string pfad = vorlage(ordner, name);
    const std::string original = pfad + ".original";
    std::filesystem::copy_file(pfad, original);
    const test::zellkarte vorher = freexllesen(pfad);
    const std::vector<zeilenauftrag> zeilen = grosserstapel();
    zeilenschreiben(pfad, zeilen);
    EXPECT_EQ(freexllesen(pfad), erwartet(vorher, zeilen));
    restgleich(original, pfad);
  }
}

// An empty cell whose format index points past the format table: readers
// pass over it, but a number in that format cannot be read (xlrd refuses the
// whole workbook). The number gets the default format instead.
TEST(zeilenschreiben, formatindexhinterdertabellewirdstandard) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "xlwt_klein.xls");
  constexpr uint16_t ungueltig = 999;
  verbunddatei d = verbunddateilesen(test::dateiinhalt(pfad));
  bytefolge& w = d.eintraege[static_cast<std::size_t>(wurzeleintrag(d, u"Workbook"))].inhalt;
  const mappenglobals g = globalslesen(w);
  ASSERT_LT(g.formate, ungueltig);
  int gesetzt = 0;
  for (const biffsatz& s : teilstrom(w, g.blaetter.at(0).pos)) {
    if (s.art != satzart::blank && s.art != satzart::mulblank) continue;
    const zellort o = zellortlesen(w, s);
    if (o.zeile != 2) continue;
    for (uint16_t c = o.von; c <= o.bis && c < 13; ++c, ++gesetzt) schreiben16(w, zelleintrag(s, o, c), ungueltig);
  }
  ASSERT_GT(gesetzt, 0) << "keine leere Zelle in Zeile 3 von 'Erstes'";
  test::dateischreiben(pfad, verbunddateischreiben(d));

  zeilenschreiben(pfad, {{"Erstes", 3, werte(1)}});

  EXPECT_EQ(freexllesen(pfad).at({"Erstes", 3, 13}), "z:112");
  const verbunddatei nachher = verbunddateilesen(test::dateiinhalt(pfad));
  const bytefolge& n = nachher.eintraege[static_cast<std::size_t>(wurzeleintrag(nachher, u"Workbook"))].inhalt;
  int zahlen = 0;
  for (const biffsatz& s : teilstrom(n, globalslesen(n).blaetter.at(0).pos)) {
    if (s.art != satzart::number || lesen16(n, s.daten()) != 2 || lesen16(n, s.daten() + 2) >= 13) continue;
    ++zahlen;
    EXPECT_LT(lesen16(n, s.daten() + 4), g.formate) << "Spalte " << lesen16(n, s.daten() + 2) + 1;
  }
  EXPECT_EQ(zahlen, 13);
}

TEST(zeilenschreiben, zweimalgleicheswertgibtgleichedatei) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "gnumeric.xls");
  const std::vector<zeilenauftrag> z = {{"Zweites", 9, werte(7)}};
  zeilenschreiben(pfad, z);
  const bytefolge einmal = test::dateiinhalt(pfad);
  zeilenschreiben(pfad, z);
  EXPECT_EQ(test::dateiinhalt(pfad), einmal);
}

// Layouts the templates do not have: 4096-byte sectors, and a file so large
// that the FAT needs its extension list.
TEST(zeilenschreiben, andereverbundanordnungen) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "gnumeric.xls");
  verbunddatei d = verbunddateilesen(test::dateiinhalt(pfad));
  for (bool version4 : {true, false}) {
    SCOPED_TRACE(version4 ? "Version 4" : "DIFAT");
    verbunddatei e = d;
    if (version4) {
      schreiben16(e.kopf, 0x1A, 4);
      schreiben16(e.kopf, 0x1E, 12);
      e.sektorgroesse = 4096;
    } else {
      // About 8 MB in one stream: more FAT sectors than the header lists.
      for (verzeichniseintrag& v : e.eintraege)
        if (v.name == u"\x05SummaryInformation") v.inhalt.resize(8u << 20, 0x5A);
    }
    const std::string datei = (ordner.pfad() / (version4 ? "v4.xls" : "difat.xls")).string();
    test::dateischreiben(datei, verbunddateischreiben(e));
    const auto anordnungstimmt = [&] {
      const bytefolge b = test::dateiinhalt(datei);
      if (version4) {
        EXPECT_EQ(lesen16(b, 0x1A), 4);
      } else {
        EXPECT_GT(lesen32(b, 0x48), 0u) << "keine DIFAT-Sektoren";
      }
    };
    anordnungstimmt();
    const test::zellkarte vorher = freexllesen(datei);
    const std::string original = datei + ".original";
    std::filesystem::copy_file(datei, original);
    const std::vector<zeilenauftrag> z = {{"Erstes", 3, werte(5)}};
    zeilenschreiben(datei, z);
    EXPECT_EQ(freexllesen(datei), erwartet(vorher, z));
    anordnungstimmt();
    restgleich(original, datei);
  }
}

TEST(zeilenschreiben, leereauftragslisteruehrtnichtsan) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "xlwt_klein.xls");
  const bytefolge vorher = test::dateiinhalt(pfad);
  zeilenschreiben(pfad, {});
  EXPECT_EQ(test::dateiinhalt(pfad), vorher);
}

} // namespace
} // namespace vellmark
