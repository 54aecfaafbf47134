// Everything the writer refuses: a German message naming the workbook, and
// the file left byte for byte as it was.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "arbeitsmappe.h"
#include "biffsatz.h"
#include "blattaufbau.h"
#include "testmappe.h"
#include "verbunddatei.h"

namespace vellmark {
namespace {

using test::testordner;

const std::array<int32_t, 13> zahlen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Changes the workbook stream of a template in memory and writes it back.
void workbookaendern(const std::string& pfad, const std::function<void(bytefolge&)>& aendern) {
  verbunddatei d = verbunddateilesen(test::dateiinhalt(pfad));
  aendern(d.eintraege[static_cast<std::size_t>(wurzeleintrag(d, u"Workbook"))].inhalt);
  test::dateischreiben(pfad, verbunddateischreiben(d));
}

// Sets the PROTECT record of a sheet (name) or of the globals (empty name).
void schutzsetzen(const std::string& pfad, const std::string& blatt, uint16_t wert) {
  workbookaendern(pfad, [&](bytefolge& w) {
    std::size_t pos = 0;
    for (const blatteintrag& b : globalslesen(w).blaetter)
      if (b.name == blatt) pos = b.pos;
    for (const biffsatz& s : teilstrom(w, pos))
      if (s.art == satzart::schutz) schreiben16(w, s.daten(), wert);
  });
}

// Adds a MERGEDCELLS record with the areas (first and last row, first and
// last column, from 0) to the sheet "Drittes", the last in the stream of
// xlwt_klein.xls, so that no offset moves.
void verbundsetzen(const std::string& pfad, const std::vector<std::array<uint16_t, 4>>& bereiche) {
  workbookaendern(pfad, [&](bytefolge& w) {
    const mappenglobals g = globalslesen(w);
    const auto letztes = std::max_element(g.blaetter.begin(), g.blaetter.end(),
                                          [](const blatteintrag& a, const blatteintrag& b) { return a.pos < b.pos; });
    ASSERT_EQ(letztes->name, "Drittes");
    bytefolge d;
    anhaengen16(d, static_cast<uint16_t>(bereiche.size()));
    for (const auto& b : bereiche)
      for (uint16_t feld : b) anhaengen16(d, feld);
    const bytefolge verbund = satz(satzart::verbundzellen, d);
    w.insert(w.begin() + static_cast<std::ptrdiff_t>(teilstrom(w, letztes->pos).back().pos), verbund.begin(),
             verbund.end());
  });
}

struct ablehnungsfall {
  const char* name;
  const char* vorlage;
  std::function<void(const std::string&)> vorbereiten;
  std::vector<zeilenauftrag> zeilen;
  const char* meldung;
};

const std::vector<ablehnungsfall> ablehnungsfaelle = {
    {"keinverbunddokument",
     "xlwt_klein.xls",
     [](const std::string& p) {
       test::dateischreiben(p, bytefolge{'L', 'a', 'u', 'f', ';', '1', '\n'});
     },
     {{"Erstes", 3, zahlen}},
     "kein OLE2-Verbunddokument"},
    {"abgeschnitten",
     "gnumeric.xls",
     [](const std::string& p) {
       bytefolge b = test::dateiinhalt(p);
       b.resize(3000);
       test::dateischreiben(p, b);
     },
     {{"Erstes", 3, zahlen}},
     "beschädigt"},
    {"biff5", "gnumeric_biff5.xls", nullptr, {{"Erstes", 3, zahlen}}, "BIFF5"},
    {"bofversion",
     "xlwt_klein.xls",
     [](const std::string& p) { workbookaendern(p, [](bytefolge& w) { schreiben16(w, 4, 0x0500); }); },
     {{"Erstes", 3, zahlen}},
     "BIFF8"},
    {"verschluesselt",
     "gnumeric_klein.xls",
     [](const std::string& p) {
       workbookaendern(p, [](bytefolge& w) {
         const bytefolge kennwort = satz(satzart::kennwort, bytefolge{0, 0, 1, 0, 1, 0});
         w.insert(w.begin() + 4 + lesen16(w, 2), kennwort.begin(), kennwort.end());
       });
     },
     {{"Erstes", 3, zahlen}},
     "verschlüsselt"},
    // A later sheet that does not begin where the sheet list says: moving
    // it along would only hide the damage.
    {"blattverweisfalsch",
     "gnumeric.xls",
     [](const std::string& p) {
       workbookaendern(p, [](bytefolge& w) {
         const blatteintrag drittes = globalslesen(w).blaetter.at(2);
         schreiben32(w, drittes.feld, drittes.pos + 2);
       });
     },
     {{"Erstes", 3, zahlen}},
     "die Tabelle 'Drittes' steht nicht dort, wo die Arbeitsmappe sie erwartet"},
    {"blaetterueberlappen",
     "gnumeric.xls",
     [](const std::string& p) {
       workbookaendern(p, [](bytefolge& w) {
         const mappenglobals g = globalslesen(w);
         schreiben32(w, g.blaetter.at(1).feld, g.blaetter.at(0).pos);
       });
     },
     {{"Drittes", 3, zahlen}},
     "Tabellen überlappen sich"},
    // The sheet list calls the worksheet a VB module: a sheet list that does
    // not fit its substreams is not written through.
    {"blattartfalsch",
     "xlwt_klein.xls",
     [](const std::string& p) {
       workbookaendern(p, [](bytefolge& w) { w[globalslesen(w).blaetter.at(0).feld + 5] = blattart::vbmodul; });
     },
     {{"Erstes", 3, zahlen}},
     "'Erstes' ist kein Tabellenblatt im Format BIFF8"},
    {"formelxlwt",
     "xlwt_klein.xls",
     nullptr,
     {{"Erstes", 5, zahlen}},
     "Zelle C5 der Tabelle 'Erstes' enthält eine Formel"},
    {"formelgnumeric", "gnumeric.xls", nullptr, {{"Erstes", 5, zahlen}}, "Zelle C5"},
    {"fehlendestabelle",
     MITGELIEFERT,
     nullptr,
     {{"FIFO_Fleissig", 3, zahlen}},
     "die Tabelle 'FIFO_Fleissig' gibt es darin nicht"},
    {"zeilenull", MITGELIEFERT, nullptr, {{"Sonstige", 0, zahlen}}, "Zeile 0 gibt es nicht"},
    {"zeilehinterdemende", MITGELIEFERT, nullptr, {{"Sonstige", 65537, zahlen}}, "Zeile 65537 gibt es nicht"},
    {"schreibgeschuetzt",
     MITGELIEFERT,
     [](const std::string& p) {
       std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
     },
     {{"Sonstige", 3, zahlen}},
     "schreibgeschützt"},
    // Any cell a spreadsheet program would refuse to change.
    {"blattgeschuetzt",
     "xlwt_klein.xls",
     [](const std::string& p) { schutzsetzen(p, "Zweites", 1); },
     {{"Erstes", 3, zahlen}, {"Zweites", 4, zahlen}},
     "die Tabelle 'Zweites' ist geschützt (Blattschutz); heben Sie den Blattschutz"},
    // A value under merged cells would be hidden: refused, naming the area.
    {"verbundenezellen",
     "xlwt_klein.xls",
     [](const std::string& p) {
       verbundsetzen(p, {{5, 5, 0, 1}, {2, 2, 1, 2}});
     },
     {{"Drittes", 3, zahlen}},
     "Zelle C3 der Tabelle 'Drittes' liegt im verbundenen Bereich B3:C3 und wird nicht überschrieben"},
    {"verbundvondarueber",
     "xlwt_klein.xls",
     [](const std::string& p) {
       verbundsetzen(p, {{1, 2, 0, 0}});
     },
     {{"Drittes", 3, zahlen}},
     "Zelle A3 der Tabelle 'Drittes' liegt im verbundenen Bereich A2:A3"},
    {"verbundbreit",
     "xlwt_klein.xls",
     [](const std::string& p) {
       verbundsetzen(p, {{0, 39, 10, 27}});
     },
     {{"Drittes", 1, zahlen}, {"Drittes", 3, zahlen}},
     "Zelle L1 der Tabelle 'Drittes' liegt im verbundenen Bereich K1:AB40"},
    // One bad order refuses the whole call: nothing of the good ones is written.
    {"stapelmiteinemfehler",
     MITGELIEFERT,
     nullptr,
     {{"FIFO_fleissig", 3, zahlen}, {"P123_fleissig", 4, zahlen}, {"Sonstiges", 5, zahlen}},
     "'Sonstiges'"},
};

void PrintTo(const ablehnungsfall& f, std::ostream* aus) { *aus << f.name; }

class ablehnung : public ::testing::TestWithParam<ablehnungsfall> {};

TEST_P(ablehnung, meldungunddateiunveraendert) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, GetParam().vorlage);
  if (GetParam().vorbereiten) GetParam().vorbereiten(pfad);
  const bytefolge vorher = test::dateiinhalt(pfad);
  try {
    zeilenschreiben(pfad, GetParam().zeilen);
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const fehler& f) {
    const std::string meldung = f.what();
    EXPECT_EQ(meldung.rfind("Die Arbeitsmappe '" + pfad + "' kann nicht beschrieben werden: ", 0), 0u) << meldung;
    EXPECT_NE(meldung.find(GetParam().meldung), std::string::npos) << meldung;
  }
  EXPECT_EQ(test::dateiinhalt(pfad), vorher);
  EXPECT_EQ(ordner.dateien(), 1u) << "Zwischendatei liegen geblieben";
}

// The same content given in memory (a page's opened file): the same
// refusal, naming the file, and the content as it was.
TEST_P(ablehnung, imspeichergleichemeldung) {
  if (std::string(GetParam().name) == "schreibgeschuetzt") GTEST_SKIP() << "a property of the file, not its content";
  const testordner ordner;
  const std::string pfad = vorlage(ordner, GetParam().vorlage);
  if (GetParam().vorbereiten) GetParam().vorbereiten(pfad);
  const bytefolge vorher = test::dateiinhalt(pfad);
  const bytefolge inhalt = vorher;
  try {
    zeilenimspeicher("mappe.xls", inhalt, GetParam().zeilen);
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const fehler& f) {
    const std::string meldung = f.what();
    EXPECT_EQ(meldung.rfind("Die Arbeitsmappe 'mappe.xls' kann nicht beschrieben werden: ", 0), 0u) << meldung;
    EXPECT_NE(meldung.find(GetParam().meldung), std::string::npos) << meldung;
  }
  EXPECT_EQ(inhalt, vorher);
}

INSTANTIATE_TEST_SUITE_P(faelle, ablehnung, ::testing::ValuesIn(ablehnungsfaelle),
                         [](const auto& p) { return std::string(p.param.name); });

// Protection of the workbook's structure, or of another sheet, locks no cell
// of the sheet written.
TEST(blattschutz, andererschutzhindertnicht) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "xlwt_klein.xls");
  schutzsetzen(pfad, "", 1);
  schutzsetzen(pfad, "Drittes", 1);
  zeilenschreiben(pfad, {{"Erstes", 3, zahlen}});
  EXPECT_EQ(test::freexllesen(pfad).at({"Erstes", 3, 13}), "z:13");
}

// Merged areas whose only cell among columns 1..13 of the row is their
// first one, or that lie beside the row, hide nothing written.
TEST(verbundenezellen, sichtbarezellenwerdengeschrieben) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "xlwt_klein.xls");
  verbundsetzen(pfad, {{2, 3, 0, 0}, {2, 2, 12, 27}, {2, 4, 13, 15}, {3, 4, 0, 2}});
  zeilenschreiben(pfad, {{"Drittes", 3, zahlen}});
  const test::zellkarte karte = test::freexllesen(pfad);
  for (int32_t c = 1; c <= 13; ++c) EXPECT_EQ(karte.at({"Drittes", 3, c}), "z:" + std::to_string(c));
}

// A workbook cut off anywhere in its used sectors is refused as damaged;
// bytes after the last used sector are padding and may be missing.
TEST(abgeschnitten, jedesfehlendebytegenutztersektorenwirdabgelehnt) {
  for (const char* name : {"xlwt_klein.xls", "xlwt_gross.xls", "xlwt_formel.xls", "gnumeric_klein.xls",
                           "gnumeric_grenze.xls", "gnumeric.xls", MITGELIEFERT}) {
    const testordner ordner;
    const std::string pfad = vorlage(ordner, name);
    const bytefolge ganz = test::dateiinhalt(pfad);
    for (std::size_t weg : {std::size_t{1}, std::size_t{64}, std::size_t{300}, std::size_t{511}, std::size_t{512},
                            std::size_t{513}, ganz.size() / 2}) {
      SCOPED_TRACE(std::string(name) + " ohne " + std::to_string(weg) + " Bytes");
      const bytefolge kurz(ganz.begin(), ganz.end() - static_cast<std::ptrdiff_t>(weg));
      test::dateischreiben(pfad, kurz);
      try {
        zeilenschreiben(pfad, {{"Erstes", 3, zahlen}});
        ADD_FAILURE() << "nicht abgelehnt";
      } catch (const fehler& f) {
        EXPECT_NE(std::string(f.what()).find("sie ist beschädigt"), std::string::npos) << f.what();
      }
      EXPECT_EQ(test::dateiinhalt(pfad), kurz);
    }
    // Padding after the last used sector, then cut short: still accepted.
    for (std::size_t dazu : {std::size_t{300}, std::size_t{512 + 211}}) {
      SCOPED_TRACE(std::string(name) + " mit " + std::to_string(dazu) + " Bytes Füllung");
      bytefolge lang = ganz;
      lang.resize(ganz.size() + dazu, 0);
      test::dateischreiben(pfad, lang);
      const std::string blatt = std::string(name).find("vellmark") != std::string::npos ? "Sonstige" : "Erstes";
      EXPECT_NO_THROW(zeilenschreiben(pfad, {{blatt, 3, zahlen}}));
      EXPECT_EQ(test::freexllesen(pfad).at({blatt, 3, 13}), "z:13");
    }
  }
}

// Moves the sectors of the mini stream (which holds the small streams, the
// document properties among them) to the end of the file, as LibreOffice
// lays its files out, so that a cut takes them.
bytefolge ministromansende(bytefolge datei) {
  const uint32_t groesse = 1u << lesen16(datei, 0x1E);
  std::vector<uint32_t> fatsektoren;
  for (uint32_t i = 0; i < lesen32(datei, 0x2C); ++i) fatsektoren.push_back(lesen32(datei, 0x4C + 4 * i));
  std::vector<uint32_t> fat;
  for (uint32_t s : fatsektoren)
    for (uint32_t i = 0; i < groesse / 4; ++i) fat.push_back(lesen32(datei, (s + 1) * groesse + 4 * i));
  const std::size_t wurzel = (lesen32(datei, 0x30) + 1) * std::size_t{groesse};
  std::vector<uint32_t> kette;
  for (uint32_t s = lesen32(datei, wurzel + 0x74); s != kettenende; s = fat.at(s)) kette.push_back(s);
  const uint32_t anzahl = static_cast<uint32_t>((datei.size() - groesse) / groesse);
  EXPECT_LE(anzahl + kette.size(), fat.size()) << "kein Platz in der FAT";
  for (std::size_t k = 0; k < kette.size(); ++k) {
    const auto anfang = datei.begin() + static_cast<std::ptrdiff_t>((kette[k] + 1) * std::size_t{groesse});
    const bytefolge sektor(anfang, anfang + groesse);
    datei.insert(datei.end(), sektor.begin(), sektor.end());
    fat.at(kette[k]) = keinsektor;
  }
  for (std::size_t k = 0; k < kette.size(); ++k)
    fat.at(anzahl + k) = k + 1 < kette.size() ? static_cast<uint32_t>(anzahl + k + 1) : kettenende;
  schreiben32(datei, wurzel + 0x74, anzahl);
  for (std::size_t i = 0; i < fat.size(); ++i)
    schreiben32(datei, (fatsektoren[i / (groesse / 4)] + 1) * std::size_t{groesse} + 4 * (i % (groesse / 4)), fat[i]);
  return datei;
}

TEST(abgeschnitten, ministromamendefehlt) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "gnumeric_klein.xls");
  const bytefolge umgestellt = ministromansende(test::dateiinhalt(pfad));
  const verbunddatei d = verbunddateilesen(umgestellt);
  ASSERT_GE(wurzeleintrag(d, u"\005SummaryInformation"), 0);
  const verbunddatei original = verbunddateilesen(test::dateiinhalt(pfad));
  ASSERT_EQ(d.eintraege.size(), original.eintraege.size());
  for (std::size_t i = 0; i < d.eintraege.size(); ++i) ASSERT_EQ(d.eintraege[i].inhalt, original.eintraege[i].inhalt);

  for (const std::size_t weg : {300u, 400u, 511u}) {
    SCOPED_TRACE(weg);
    const bytefolge kurz(umgestellt.begin(), umgestellt.end() - static_cast<std::ptrdiff_t>(weg));
    test::dateischreiben(pfad, kurz);
    try {
      zeilenschreiben(pfad, {{"Erstes", 3, zahlen}});
      ADD_FAILURE() << "nicht abgelehnt";
    } catch (const fehler& f) {
      EXPECT_NE(std::string(f.what()).find(
                    "die Sektorkette von Mini-Strom reicht über das Ende der Datei hinaus; sie ist wohl abgeschnitten"),
                std::string::npos)
          << f.what();
    }
    EXPECT_EQ(test::dateiinhalt(pfad), kurz);
  }
  test::dateischreiben(pfad, umgestellt);
  zeilenschreiben(pfad, {{"Erstes", 3, zahlen}});
  EXPECT_EQ(test::freexllesen(pfad).at({"Erstes", 3, 13}), "z:13");
}

// The runner's check before its runs gives the export's own message.
TEST(mappenpfadpruefen, gleichemeldungwiedasschreiben) {
  const testordner ordner;
  const std::string gut = vorlage(ordner, MITGELIEFERT);
  EXPECT_NO_THROW(mappenpfadpruefen(gut));
  const std::string rohr = (ordner.pfad() / "rohr.xls").string();
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  const std::string ordnerpfad = (ordner.pfad() / "ordner.xls").string();
  std::filesystem::create_directory(ordnerpfad);
  const std::string geschuetzt = (ordner.pfad() / "geschuetzt.xls").string();
  std::filesystem::copy_file(gut, geschuetzt);
  std::filesystem::permissions(geschuetzt, std::filesystem::perms::owner_read);
  const std::string verweis = (ordner.pfad() / "verweis.xls").string();
  std::filesystem::create_symlink(ordner.pfad() / "nichts.xls", verweis);
  const std::pair<std::string, const char*> faelle[] = {
      {(ordner.pfad() / "fehlt.xls").string(), "sie kann nicht geöffnet werden (Datei oder Ordner nicht gefunden)"},
      {rohr, "sie ist keine gewöhnliche Datei"},
      {ordnerpfad, "sie ist keine gewöhnliche Datei"},
      {geschuetzt, "sie ist schreibgeschützt"},
      {verweis, "führt ins Leere"},
  };
  for (const auto& [pfad, grund] : faelle) {
    SCOPED_TRACE(pfad);
    std::string pruefung, schreiben;
    try {
      mappenpfadpruefen(pfad);
    } catch (const fehler& f) {
      pruefung = f.what();
    }
    try {
      zeilenschreiben(pfad, {{"Sonstige", 3, zahlen}});
    } catch (const fehler& f) {
      schreiben = f.what();
    }
    EXPECT_EQ(pruefung.rfind("Die Arbeitsmappe '" + pfad + "' kann nicht beschrieben werden: ", 0), 0u) << pruefung;
    EXPECT_NE(pruefung.find(grund), std::string::npos) << pruefung;
    EXPECT_EQ(pruefung, schreiben);
  }
}

TEST(exportpruefen, laufnummerundtabellenauswahl) {
  struct fall {
    int32_t laufnummer, blatt;
    const char* meldung; // nullptr: accepted
  };
  const fall faelle[] = {
      {1, 0, nullptr},
      {10, 4, nullptr},
      {11, 2, nullptr},
      {65534, 0, nullptr},
      {0, 0, "Simulationslauf 0 kann nicht übergeben werden"},
      {-3, 1, "Simulationslauf -3"},
      {INT32_MIN, 0, "Simulationslauf -2147483648"},
      {65535, 0, "nur 65536 Zeilen"},
      {INT32_MAX, 0, "nur 65536 Zeilen"},
      {3, -1, "Es ist keine Tabelle ausgewählt"},
      {3, 5, "Es ist keine Tabelle ausgewählt"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.laufnummer) + "/" + std::to_string(f.blatt));
    if (!f.meldung) {
      EXPECT_NO_THROW(exportpruefen(f.laufnummer, f.blatt));
      EXPECT_LE(exportzeile(f.laufnummer), 65536);
      continue;
    }
    try {
      exportpruefen(f.laufnummer, f.blatt);
      ADD_FAILURE() << "nicht abgelehnt";
    } catch (const fehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(exportzeile(1), 3);
  EXPECT_EQ(exportzeile(10), 12);
}

// The sheet a strategy and crew morale choose, by name, so that a shifted
// index shows; any other harbour than the usual one goes to "Sonstige".
TEST(blattfuereinstellung, jedeeinstellungihrblatt) {
  using enum strategieart;
  const struct {
    strategieart strategie;
    bool fleissig;
    const char* blatt;
  } tafel[] = {
      {fifo, true, "FIFO_fleissig"}, {prioritaet123, true, "P123_fleissig"}, {prioritaet321, true, "P321_fleissig"},
      {fifo, false, "FIFO_faul"},    {prioritaet123, false, "Sonstige"},     {prioritaet321, false, "Sonstige"},
  };
  for (const auto& f : tafel) {
    for (bool ueblich : {true, false}) {
      const int32_t i = blattfuereinstellung(f.strategie, f.fleissig, ueblich);
      ASSERT_TRUE(i >= 0 && i < static_cast<int32_t>(tabellennamen.size())) << f.blatt;
      EXPECT_STREQ(tabellennamen[static_cast<std::size_t>(i)], ueblich ? f.blatt : "Sonstige");
    }
  }
  EXPECT_EQ(blattindex("FIFO_faul"), 3);
  EXPECT_EQ(blattindex("P123_faul"), -1);
}

} // namespace
} // namespace vellmark

namespace vellmark {
namespace {

// In memory the rows come out as a save writes them, byte for byte.
TEST(imspeicher, wiegespeichert) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  const std::vector<zeilenauftrag> zeilen = {{"FIFO_fleissig", 3, zahlen}, {"Sonstige", 12, zahlen}};
  const bytefolge neu = zeilenimspeicher("vellmark_auswertung.xls", test::dateiinhalt(pfad), zeilen);
  zeilenschreiben(pfad, zeilen);
  EXPECT_EQ(neu, test::dateiinhalt(pfad));
  EXPECT_EQ(test::freexllesen(pfad).at({"Sonstige", 12, 13}), "z:13");
}

} // namespace
} // namespace vellmark
