// Formulas over the exported cells: the workbook asks to be recalculated
// when next opened, and no formula's expression or stored result changes.
#include <gtest/gtest.h>

#include <map>

#include "arbeitsmappe.h"
#include "biffsatz.h"
#include "blattaufbau.h"
#include "neuberechnung.h"
#include "testmappe.h"
#include "verbunddatei.h"

namespace vellmark {
namespace {

using test::testordner;

bytefolge workbooklesen(const std::string& pfad) {
  const verbunddatei d = verbunddateilesen(test::dateiinhalt(pfad));
  return d.eintraege[static_cast<std::size_t>(wurzeleintrag(d, u"Workbook"))].inhalt;
}

struct formel {
  uint16_t optionen = 0;
  bytefolge ergebnisundausdruck; // stored result, then everything after the flags
};

// Every FORMULA record of every worksheet by sheet, row and column.
std::map<std::tuple<std::string, uint16_t, uint16_t>, formel> formeln(const bytefolge& w) {
  std::map<std::tuple<std::string, uint16_t, uint16_t>, formel> alle;
  for (const blatteintrag& b : globalslesen(w).blaetter)
    for (const biffsatz& s : teilstrom(w, b.pos)) {
      if (s.art != satzart::formel) continue;
      formel f;
      f.optionen = lesen16(w, s.daten() + 14);
      f.ergebnisundausdruck.assign(w.begin() + static_cast<std::ptrdiff_t>(s.daten() + 6),
                                   w.begin() + static_cast<std::ptrdiff_t>(s.daten() + 14));
      f.ergebnisundausdruck.insert(f.ergebnisundausdruck.end(), w.begin() + static_cast<std::ptrdiff_t>(s.daten() + 16),
                                   w.begin() + static_cast<std::ptrdiff_t>(s.ende));
      alle[{b.name, lesen16(w, s.daten()), lesen16(w, s.daten() + 2)}] = f;
    }
  return alle;
}

// A RECALCID record (Excel 2000 and later write one) put at the end of the
// globals, the sheets moved along; the xlwt template has no INDEX to follow.
void neuberechnungskennungeinfuegen(const std::string& pfad, uint32_t build) {
  verbunddatei d = verbunddateilesen(test::dateiinhalt(pfad));
  bytefolge& w = d.eintraege[static_cast<std::size_t>(wurzeleintrag(d, u"Workbook"))].inhalt;
  const mappenglobals g = globalslesen(w);
  bytefolge daten;
  anhaengen16(daten, satzart::neuberechnungskennung);
  anhaengen16(daten, 0);
  anhaengen32(daten, build);
  const bytefolge satzbytes = satz(satzart::neuberechnungskennung, daten);
  for (const blatteintrag& b : g.blaetter) schreiben32(w, b.feld, static_cast<uint32_t>(b.pos + satzbytes.size()));
  const std::size_t eof = teilstrom(w, 0).back().pos;
  w.insert(w.begin() + static_cast<std::ptrdiff_t>(eof), satzbytes.begin(), satzbytes.end());
  test::dateischreiben(pfad, verbunddateischreiben(d));
}

uint32_t neuberechnungsbuild(const bytefolge& w) {
  for (const biffsatz& s : teilstrom(w, 0))
    if (s.art == satzart::neuberechnungskennung) return lesen32(w, s.daten() + 4);
  ADD_FAILURE() << "kein RECALCID-Satz";
  return 0;
}

// N3 = SUM(B3:M3) beside the written row, N4 over a row not written, and a
// sum on another sheet: all are marked to be calculated, none changes its
// expression or stored result.
TEST(neuberechnung, formelnwerdenzumberechnenmarkiert) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, "xlwt_formel.xls");
  neuberechnungskennungeinfuegen(pfad, 152511);
  const bytefolge vorherstrom = workbooklesen(pfad);
  EXPECT_EQ(neuberechnungsbuild(vorherstrom), 152511u);
  const auto vorher = formeln(vorherstrom);
  ASSERT_EQ(vorher.size(), 3u);
  for (const auto& [ort, f] : vorher) EXPECT_EQ(f.optionen & immerberechnen, 0) << std::get<0>(ort);

  zeilenschreiben(pfad, {{"Erstes", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}});

  const bytefolge nachherstrom = workbooklesen(pfad);
  const auto nachher = formeln(nachherstrom);
  ASSERT_EQ(nachher.size(), vorher.size());
  for (const auto& [ort, f] : vorher) {
    SCOPED_TRACE(std::get<0>(ort) + " " + std::to_string(std::get<1>(ort)) + "/" + std::to_string(std::get<2>(ort)));
    const formel& neu = nachher.at(ort);
    EXPECT_EQ(neu.optionen, f.optionen | immerberechnen);
    EXPECT_EQ(neu.ergebnisundausdruck, f.ergebnisundausdruck);
  }
  EXPECT_EQ(neuberechnungsbuild(nachherstrom), 0u) << "älter als jede Rechenmaschine: ganz neu berechnen";
  const test::zellkarte karte = test::freexllesen(pfad);
  EXPECT_EQ(karte.at({"Erstes", 3, 13}), "z:13");
  EXPECT_EQ(karte.at({"Erstes", 1, 1}), "t:Lauf");
}

// The marks change no length: applied twice, or to a stream without
// formulas, they leave every offset where it was.
TEST(neuberechnung, gleichelaengeundwiederholbar) {
  for (const char* name : {"xlwt_formel.xls", "gnumeric.xls", MITGELIEFERT}) {
    SCOPED_TRACE(name);
    const testordner ordner;
    bytefolge w = workbooklesen(vorlage(ordner, name));
    const bytefolge alt = w;
    neuberechnungverlangen(w);
    const bytefolge einmal = w;
    neuberechnungverlangen(w);
    EXPECT_EQ(w, einmal);
    ASSERT_EQ(w.size(), alt.size());
    std::size_t anders = 0;
    for (std::size_t i = 0; i < w.size(); ++i) anders += w[i] != alt[i] ? 1u : 0u;
    EXPECT_EQ(anders, formeln(alt).size()) << "je Formel ein Byte, sonst nichts";
  }
}

} // namespace
} // namespace vellmark
