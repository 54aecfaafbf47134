// A comparison computed through orders and answers in bytes (record and
// replay) against the same comparison computed directly, and the answers
// a worker might hand back broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "auftragsrechnung.h"
#include "fehler.h"
#include "laufbestellung.h"
#include "laufoptionen.h"
#include "testordner.h"
#include "vergleichslauf.h"
#include "versuchsvorgabeaus.h"
#include "wiederholung.h"

using namespace vellmark;
namespace test = vellmark::test;

namespace {

const std::vector<std::string> dateinamen = {"vergleich.csv", "zusammenfassung.csv", "bericht.html"};

// The files a comparison writes, read back in dateinamen's order.
template <typename rechnen>
std::vector<std::string> dateienvon(std::vector<std::string> argumente, rechnen r) {
  const test::testordner ordner;
  for (std::size_t n = 0; n < dateinamen.size(); ++n) {
    argumente.push_back(n == 0 ? "--csv" : n == 1 ? "--zusammenfassung" : "--bericht");
    argumente.push_back(ordner.datei(dateinamen[n]));
  }
  const laufoptionen o = laufoptionenlesen(argumente);
  std::ostringstream hinweise;
  ausgabenpruefen(o, hinweise);
  const versuchsvorgabe v = versuchsvorgabeaus(o, *o.startwert);
  ausgabenschreiben(o.dateien, r(v));
  std::vector<std::string> inhalte;
  for (const std::string& name : dateinamen) inhalte.push_back(test::dateilesen(ordner.datei(name)));
  return inhalte;
}

struct versuchsfall {
  const char* name;
  std::vector<std::string> argumente;
  bool mitpilot; // the pilot's orders go through the pool too
};
void PrintTo(const versuchsfall& f, std::ostream* aus) { *aus << f.name; }

class Wiederholung : public ::testing::TestWithParam<versuchsfall> {};

TEST_P(Wiederholung, GleicheDateienWieDirektGerechnet) {
  const versuchsfall& f = GetParam();
  const auto direkt = dateienvon(f.argumente, [](const versuchsvorgabe& v) { return versuchrechnen(v, 2, {}); });
  std::set<bestellung::art> arten;
  // A pool that hands its answers back in the reverse order: each answer
  // is filed under the order it carries, not under its place.
  const auto ueberpool = dateienvon(f.argumente, [&](const versuchsvorgabe& v) {
    return versuchwiederholen(v, [&](const std::vector<std::string>& auftraege) {
      std::vector<std::string> antworten;
      for (const std::string& a : auftraege) {
        arten.insert(bestellunglesen(a).was);
        antworten.push_back(auftragbeantworten(a));
      }
      std::reverse(antworten.begin(), antworten.end());
      return antworten;
    });
  });
  EXPECT_TRUE(arten.contains(bestellung::art::lauf));
  EXPECT_EQ(arten.contains(bestellung::art::pilot), f.mitpilot);
  for (std::size_t n = 0; n < dateinamen.size(); ++n) {
    EXPECT_FALSE(direkt[n].empty()) << dateinamen[n];
    EXPECT_TRUE(direkt[n] == ueberpool[n]) << dateinamen[n] << " differs through the pool";
  }
}

INSTANTIATE_TEST_SUITE_P(Versuche, Wiederholung,
                         ::testing::Values(
                             // The sequential selection after the automatic warm-up: pilots,
                             // rounds and the confirmation's fresh runs.
                             versuchsfall{"AuswahlNachPilot",
                                          {"--stopp", "60:00:00", "--schichtbeginn", "06:00,07:00", "--einschwingen",
                                           "auto", "--bester", "3", "--hoechstens", "80", "--seed", "3"},
                                          true},
                             // The precision rule with a fixed warm-up: the Welch plot from
                             // the rounds' first runs.
                             versuchsfall{"GenauigkeitMitWelch",
                                          {"--stopp", "40:00:00", "--strategie", "1", "--verkehr", "80,100",
                                           "--einschwingen", "5", "--genauigkeit", "20", "--hoechstens", "40", "--seed",
                                           "11"},
                                          false}),
                         [](const ::testing::TestParamInfo<versuchsfall>& i) { return std::string(i.param.name); });

TEST(Wiederholung, PoolOhneAntwortWirdGemeldet) {
  versuchsvorgabe v;
  v.punkte = {{{strategieart::fifo, true}, 6 * 60}};
  v.konfigurationszahl = 1;
  v.startwert = 1;
  v.stopp = {5, 0, 0};
  v.laeufe = 2;
  try {
    versuchwiederholen(v, [](const std::vector<std::string>&) { return std::vector<std::string>{}; });
    FAIL() << "a pool that answers nothing must not be waited for forever";
  } catch (const fehler& f) {
    EXPECT_NE(std::string(f.what()).find("nicht beantwortet"), std::string::npos) << f.what();
  }
}

// A run that fails on a worker is named as a failed run is natively: the
// lowest failing replication of the batch, with its point and seed.
TEST(Wiederholung, FehlgeschlagenerLaufWirdBenannt) {
  versuchsvorgabe v;
  v.punkte = {{{strategieart::fifo, true}, 6 * 60}, {{strategieart::prioritaet123, false}, 6 * 60}};
  v.konfigurationszahl = 2;
  v.startwert = 40;
  v.stopp = {5, 0, 0};
  v.laeufe = 4;
  const auto pool = [](const std::vector<std::string>& auftraege) {
    std::vector<std::string> antworten;
    for (const std::string& a : auftraege) {
      const bestellung b = bestellunglesen(a);
      if (b.laufnummer < 3) {
        antworten.push_back(auftragbeantworten(a));
        continue;
      }
      antwort kaputt;
      kaputt.fehlertext = "Lauf " + std::to_string(b.laufnummer) + " ging schief";
      antworten.push_back(antwortschreiben(b, kaputt));
    }
    return antworten;
  };
  try {
    versuchwiederholen(v, pool);
    FAIL() << "a failed run must end the comparison";
  } catch (const fehler& f) {
    EXPECT_EQ(std::string(f.what()), "Lauf 3 von " + v.name(0) + " (Startwert 42): Lauf 3 ging schief");
  }
}

bestellung kurzerlauf() {
  bestellung b;
  b.punkt.konf = {strategieart::prioritaet321, false};
  b.stopp = {8, 0, 0};
  b.startwert = 7;
  b.laufnummer = 2;
  b.einschwingtage = 2;
  b.quantile = true;
  b.einzelwerte = true;
  b.befund = true;
  b.reihe = true;
  return b;
}

// Every field of a hand-set answer comes back with the same bits, also
// values a text encoding would lose.
TEST(Laufbestellung, AntwortKommtBitgleichZurueck) {
  const bestellung b = kurzerlauf();
  antwort a;
  for (std::size_t i = 0; i < a.ergebnis.werte.size(); ++i) a.ergebnis.werte[i] = static_cast<int32_t>(i * 37) - 500;
  a.ergebnis.einschwingtage = 2;
  a.ergebnis.angelegt = 123;
  a.ergebnis.mess.schleppanteil[0] = -0.0;
  a.ergebnis.mess.stationsanteil[1] = 0.1 + 0.2;
  a.ergebnis.mess.stationsanteil[2] = std::numeric_limits<double>::denorm_min();
  a.ergebnis.mess.wachstum = {17, 1.0 / 3.0, 4, std::numeric_limits<double>::infinity(), -2.5e-300};
  a.ergebnis.mess.quantile[0] = 0;
  a.ergebnis.mess.quantile[5] = -7;
  a.ergebnis.mess.einzelwartezeiten[1] = {0, 3, 2147483647};
  a.schlange = {0.0, 1e308, std::nextafter(1.0, 2.0)};
  const antwort z = antwortlesen(antwortschreiben(b, a), b);
  EXPECT_TRUE(z.fehlertext.empty());
  EXPECT_EQ(z.ergebnis.werte, a.ergebnis.werte);
  EXPECT_EQ(z.ergebnis.einschwingtage, 2);
  EXPECT_EQ(z.ergebnis.angelegt, 123);
  const auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
  for (std::size_t i = 0; i < a.ergebnis.mess.schleppanteil.size(); ++i)
    EXPECT_EQ(bits(z.ergebnis.mess.schleppanteil[i]), bits(a.ergebnis.mess.schleppanteil[i])) << i;
  for (std::size_t i = 0; i < a.ergebnis.mess.stationsanteil.size(); ++i)
    EXPECT_EQ(bits(z.ergebnis.mess.stationsanteil[i]), bits(a.ergebnis.mess.stationsanteil[i])) << i;
  const wachstumsbefund& w = z.ergebnis.mess.wachstum;
  EXPECT_EQ(w.tage, 17);
  EXPECT_EQ(w.staustage, 4);
  EXPECT_EQ(bits(w.ankuenfte), bits(1.0 / 3.0));
  EXPECT_EQ(bits(w.leistung), bits(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(bits(w.anstieg), bits(-2.5e-300));
  EXPECT_EQ(z.ergebnis.mess.quantile, a.ergebnis.mess.quantile);
  EXPECT_EQ(z.ergebnis.mess.einzelwartezeiten, a.ergebnis.mess.einzelwartezeiten);
  ASSERT_EQ(z.schlange.size(), a.schlange.size());
  for (std::size_t i = 0; i < a.schlange.size(); ++i) EXPECT_EQ(bits(z.schlange[i]), bits(a.schlange[i])) << i;
}

TEST(Laufbestellung, AuftragKommtGleichZurueck) {
  bestellung b = kurzerlauf();
  b.punkt.schichtbeginn = 7 * 60 + 30;
  b.punkt.synchron = true;
  b.punkt.verkehr = 140;
  b.punkt.stationen = 5;
  b.punkt.schlepper = 2;
  b.startwert = 4000000000u;
  EXPECT_EQ(bestellunglesen(bestellungschreiben(b)), b);
  b.was = bestellung::art::pilot;
  b.laufnummer = pilotlaeufe;
  EXPECT_EQ(bestellunglesen(bestellungschreiben(b)), b);
}

// A worker's failed run comes back as its message, not as figures.
TEST(Laufbestellung, FehlschlagKommtAlsMeldung) {
  const bestellung b = kurzerlauf();
  antwort a;
  a.fehlertext = "Die Warteschlange ist übergelaufen";
  const antwort z = antwortlesen(antwortschreiben(b, a), b);
  EXPECT_EQ(z.fehlertext, a.fehlertext);
}

// Bytes that are no answer to the order give a German message, never a
// crash or figures.
struct kaputt {
  const char* name;
  std::string (*machen)(const std::string& gut, const std::string& auftrag);
  const char* meldung;
  // An answer whole in itself, only to another order: the store files it
  // under that order.
  bool ablegbar = false;
};
void PrintTo(const kaputt& k, std::ostream* aus) { *aus << k.name; }

class KaputteAntwort : public ::testing::TestWithParam<kaputt> {};

TEST_P(KaputteAntwort, GibtDeutscheMeldung) {
  const bestellung b = kurzerlauf();
  const std::string gut = auftragbeantworten(bestellungschreiben(b));
  const std::string schlecht = GetParam().machen(gut, bestellungschreiben(b));
  try {
    antwortlesen(schlecht, b);
    FAIL() << "accepted";
  } catch (const fehler& f) {
    EXPECT_NE(std::string(f.what()).find(GetParam().meldung), std::string::npos) << f.what();
  }
  // The store refuses it too and keeps nothing of it for this order.
  wiederholungsquelle quelle;
  if (GetParam().ablegbar) {
    EXPECT_NO_THROW(quelle.ablegen(schlecht));
  } else {
    EXPECT_THROW(quelle.ablegen(schlecht), fehler);
  }
  EXPECT_FALSE(quelle.hat(bestellungschreiben(b)));
}

// Where the answer's own bytes begin: past the header and the order it carries.
std::size_t nachauftrag(const std::string& auftrag) { return 4 + 4 + auftrag.size(); }

INSTANTIATE_TEST_SUITE_P(
    Tabelle, KaputteAntwort,
    ::testing::Values(
        kaputt{"Leer", [](const std::string&, const std::string&) { return std::string(); }, "keine von Vellmark"},
        kaputt{"FremdeKennung", [](const std::string& g, const std::string&) { return "XYZ" + g.substr(3); },
               "keine von Vellmark"},
        kaputt{"AndereFassung",
               [](const std::string& g, const std::string&) {
                 std::string s = g;
                 s[3] = 9;
                 return s;
               },
               "Fassung 9, erwartet wird 1"},
        kaputt{"Abgeschnitten", [](const std::string& g, const std::string&) { return g.substr(0, g.size() - 1); },
               "unvollständig"},
        kaputt{"NurDerAuftrag", [](const std::string& g, const std::string& a) { return g.substr(0, nachauftrag(a)); },
               "unvollständig"},
        kaputt{"UeberzaehligeBytes", [](const std::string& g, const std::string&) { return g + '\0'; }, "verdorben"},
        kaputt{"KeinWahrheitswert",
               [](const std::string& g, const std::string& a) {
                 std::string s = g;
                 s[nachauftrag(a)] = 7;
                 return s;
               },
               "verdorben"},
        kaputt{"AndererAuftrag",
               [](const std::string&, const std::string&) {
                 bestellung c = kurzerlauf();
                 c.startwert += 1;
                 return auftragbeantworten(bestellungschreiben(c));
               },
               "anderen Auftrag", true},
        kaputt{"RiesigeLaenge",
               [](const std::string& g, const std::string&) {
                 // The carried order's length set past the bytes there are.
                 std::string s = g;
                 for (std::size_t i = 4; i < 8; ++i) s[i] = static_cast<char>(0xff);
                 return s;
               },
               "unvollständig"}),
    [](const ::testing::TestParamInfo<kaputt>& i) { return std::string(i.param.name); });

// Cut anywhere, an answer (with its days and single waiting times) is
// refused with a message.
TEST(Laufbestellung, JedeKuerzungWirdAbgelehnt) {
  const bestellung b = kurzerlauf();
  const std::string gut = auftragbeantworten(bestellungschreiben(b));
  ASSERT_NO_THROW(antwortlesen(gut, b));
  for (std::size_t n = 0; n < gut.size(); ++n) EXPECT_THROW(antwortlesen(gut.substr(0, n), b), fehler) << n;
}

TEST(Laufbestellung, KaputterAuftragWirdAbgelehnt) {
  const std::string gut = bestellungschreiben(kurzerlauf());
  std::string fremdeart = gut;
  fremdeart[4] = 3;
  std::string fremdestrategie = gut;
  fremdestrategie[5] = 3;
  for (const std::string& s : {gut.substr(0, gut.size() - 1), fremdeart, fremdestrategie, gut + 'x'}) {
    EXPECT_THROW(bestellunglesen(s), fehler);
    EXPECT_THROW(auftragbeantworten(s), fehler);
  }
}

} // namespace
