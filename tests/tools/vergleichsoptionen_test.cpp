// Options of the comparison mode, the six configurations and their places
// in the workbook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "konfiguration.h"
#include "konvertierung.h"
#include "laufoptionen.h"

using namespace vellmark;

TEST(Vergleichsoptionen, GueltigerAufruf) {
  const laufoptionen o = laufoptionenlesen({"--stopp", "366:00:00", "--laeufe", "10", "--alle", "--csv", "a.csv",
                                            "--tabelle", "m.xls", "--grafik", "g.svg", "--threads", "2"});
  EXPECT_EQ(o.laeufe, 10);
  EXPECT_TRUE(o.alle);
  EXPECT_EQ(o.csvdatei, "a.csv");
  EXPECT_EQ(o.tabellendatei, "m.xls");
  EXPECT_EQ(o.grafikdatei, "g.svg");
  EXPECT_EQ(o.threads, 2);
  EXPECT_FALSE(laufoptionenlesen({"--stopp", "2:00:00"}).laeufe.has_value());
}

TEST(Vergleichsoptionen, FehlerMitDeutscherMeldung) {
  struct fall { std::vector<std::string> argumente; const char* meldungsteil; };
  const fall faelle[] = {
      {{"--stopp", "2:00:00", "--laeufe", "1"}, "Die Zahl der Läufe muss zwischen 2 und 10000 liegen"},
      {{"--stopp", "2:00:00", "--laeufe", "zehn"}, "'zehn' ist kein gültiger Integerwert"},
      {{"--stopp", "2:00:00", "--laeufe"}, "Zur Option --laeufe fehlt der Wert"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--alle", "--strategie", "1"}, "verträgt sich nicht"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--faul", "--alle"}, "verträgt sich nicht"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--protokoll"}, "--protokoll gilt nur für einen einzelnen Lauf"},
      {{"--stopp", "2:00:00", "--csv", "a.csv"}, "Die Option --csv gilt nur zusammen mit --laeufe N"},
      {{"--stopp", "2:00:00", "--alle", "--grafik", "g.svg"}, "Die Option --alle gilt nur zusammen"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--csv", "--alle"}, "Zur Option --csv fehlt der Dateiname"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--tabelle", ""}, "Zur Option --tabelle fehlt der Dateiname"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--grafik"}, "Zur Option --grafik fehlt der Dateiname"},
      {{"--stopp", "2:00:00", "--laeufe", "3", "--threads", "0"}, "Die Zahl der Threads muss zwischen 1 und 256"},
      {{"--laeufe", "3"}, "Die Option --stopp TAG:HH:MM fehlt"},
  };
  for (const fall& f : faelle) {
    try {
      laufoptionenlesen(f.argumente);
      ADD_FAILURE() << "angenommen: " << f.meldungsteil;
    } catch (const simulationsfehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldungsteil), std::string::npos) << e.what();
    }
  }
}

TEST(Vergleichsoptionen, AufruftextNachArt) {
  EXPECT_TRUE(vergleichsoptionenda({"--stopp", "x", "--grafik", "g.svg"}));
  EXPECT_FALSE(vergleichsoptionenda({"--stopp", "x", "--protokoll", "--faul"}));
}

TEST(Konfiguration, SechsKonfigurationenUndIhreBlaetter) {
  laufoptionen o;
  o.alle = true;
  const std::vector<konfiguration> alle = konfigurationenwaehlen(o);
  struct erwartet { const char* name; std::size_t blatt; int32_t laufnummer1; int32_t laufnummer10; };
  // The window's sheets: FIFO_fleissig, P123_fleissig, P321_fleissig, FIFO_faul, Sonstige.
  const erwartet tafel[] = {
      {"FIFO_fleissig", 0, 1, 10}, {"P123_fleissig", 1, 1, 10}, {"P321_fleissig", 2, 1, 10},
      {"FIFO_faul", 3, 1, 10},     {"P123_faul", 4, 1, 10},     {"P321_faul", 4, 11, 20},
  };
  ASSERT_EQ(alle.size(), std::size(tafel));
  for (std::size_t k = 0; k < alle.size(); ++k) {
    EXPECT_EQ(konfigurationsname(alle[k]), tafel[k].name);
    EXPECT_EQ(blattindex(alle[k]), tafel[k].blatt) << tafel[k].name;
    EXPECT_EQ(tabellenlaufnummer(alle, k, 10, 1), tafel[k].laufnummer1) << tafel[k].name;
    EXPECT_EQ(tabellenlaufnummer(alle, k, 10, 10), tafel[k].laufnummer10) << tafel[k].name;
  }

  // Alone, P321 with lazy crews has "Sonstige" to itself.
  o = laufoptionen{};
  o.strategie = 2;
  o.faul = true;
  const std::vector<konfiguration> eine = konfigurationenwaehlen(o);
  ASSERT_EQ(eine.size(), 1u);
  EXPECT_EQ(konfigurationsname(eine[0]), "P321_faul");
  EXPECT_EQ(tabellenlaufnummer(eine, 0, 10, 1), 1);
}
