// Options of the comparison mode, the six configurations and their places
// in the workbook, and the experiment the options describe.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "ausgabedateien.h"
#include "strategien.h"
#include "konvertierung.h"
#include "laufoptionen.h"
#include "optionshilfe.h"
#include "optionstabelle.h"
#include "tabellenausgabe.h"
#include "versuchspunkt.h"
#include "versuchsvorgabeaus.h"
#include "zielgroesse.h"

using namespace vellmark;

// A full comparison line is read into laufoptionen, with each file name stored under dateien; the
// final check shows that laeufe stays empty when --laeufe is not given.
TEST(Vergleichsoptionen, GueltigerAufruf) {
  // --stopp takes the form TAG:HH:MM, as the missing-stop message in the next test names it.
  const laufoptionen o = laufoptionenlesen({"--stopp", "366:00:00", "--laeufe", "10", "--alle", "--csv", "a.csv",
                                            "--tabelle", "m.xls", "--grafik", "g.svg", "--threads", "2"});
  EXPECT_EQ(o.laeufe, 10);
  EXPECT_TRUE(o.alle);
  EXPECT_EQ(o.dateien.csvdatei, "a.csv");
  EXPECT_EQ(o.dateien.tabellendatei, "m.xls");
  EXPECT_EQ(o.dateien.grafikdatei, "g.svg");
  EXPECT_EQ(o.threads, 2);
  EXPECT_FALSE(laufoptionenlesen({"--stopp", "2:00:00"}).laeufe.has_value());
}

// Each bad line must throw fehler, and the message must contain the given fragment; the fragments
// are partial messages, so only their German wording is pinned.
TEST(Vergleichsoptionen, FehlerMitDeutscherMeldung) {
  struct fall {
    std::vector<std::string> argumente;
    const char* meldungsteil;
  };
  // A file option followed by another option (--csv --alle) or by an empty string counts as a
  // missing file name, so the next option is never taken as the name; --laeufe 1 fails because
  // runs must number 2 to 10000.
  const fall faelle[] = {
      {{"--stopp", "2:00:00", "--laeufe", "1"}, "Die Zahl der Läufe (--laeufe) muss zwischen 2 und 10000 liegen"},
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
      {{"--stopp", "2:00:00", "--laeufe", "3", "--threads", "0"},
       "Die Zahl der Threads (--threads) muss zwischen 1 und 256"},
      {{"--laeufe", "3"}, "Die Option --stopp TAG:HH:MM fehlt"},
  };
  for (const fall& f : faelle) {
    try {
      laufoptionenlesen(f.argumente);
      // Reached only when laufoptionenlesen returned normally, i.e. the bad line was accepted.
      ADD_FAILURE() << "angenommen: " << f.meldungsteil;
    } catch (const fehler& e) {
      // A substring search, so a fragment may be any part of the message.
      EXPECT_NE(std::string(e.what()).find(f.meldungsteil), std::string::npos) << e.what();
    }
  }
}

// vergleichsoptionenda looks only at which options appear: --grafik makes the line a comparison
// even though "x" is no valid stop, while --protokoll and --faul alone do not.
TEST(Vergleichsoptionen, AufruftextNachArt) {
  EXPECT_TRUE(vergleichsoptionenda({"--stopp", "x", "--grafik", "g.svg"}));
  EXPECT_FALSE(vergleichsoptionenda({"--stopp", "x", "--protokoll", "--faul"}));
}

// With alle set, six configurations come out in the order FIFO, P123, P321, first busy and then
// lazy. The three busy ones and FIFO_faul each get a sheet of their own, while P123_faul and
// P321_faul share sheet 4. With 10 runs each, P321_faul therefore numbers its runs 11 to 20 after
// P123_faul's 1 to 10.
TEST(Konfiguration, SechsKonfigurationenUndIhreBlaetter) {
  laufoptionen o;
  o.alle = true;
  const std::vector<konfiguration> alle = konfigurationenwaehlen(o);
  struct erwartet {
    const char* name;
    int32_t blatt;
    int32_t laufnummer1;
    int32_t laufnummer10;
  };
  // The window's sheets: FIFO_fleissig, P123_fleissig, P321_fleissig, FIFO_faul, Sonstige.
  const erwartet tafel[] = {
      {"FIFO_fleissig", 0, 1, 10}, {"P123_fleissig", 1, 1, 10}, {"P321_fleissig", 2, 1, 10},
      {"FIFO_faul", 3, 1, 10},     {"P123_faul", 4, 1, 10},     {"P321_faul", 4, 11, 20},
  };
  // ASSERT rather than EXPECT, so that indexing tafel with k stays within bounds.
  ASSERT_EQ(alle.size(), std::size(tafel));
  for (std::size_t k = 0; k < alle.size(); ++k) {
    EXPECT_EQ(konfigurationsname(alle[k]), tafel[k].name);
    EXPECT_EQ(blattfuereinstellung(alle[k].strategie, alle[k].fleissig), tafel[k].blatt) << tafel[k].name;
    // The third argument, 10, is the number of rows each configuration takes; the offsets of 10 in
    // the table and below follow from it.
    EXPECT_EQ(tabellenlaufnummer(alle, k, 10, 1), tafel[k].laufnummer1) << tafel[k].name;
    EXPECT_EQ(tabellenlaufnummer(alle, k, 10, 10), tafel[k].laufnummer10) << tafel[k].name;
  }

  // Alone, P321 with lazy crews has "Sonstige" to itself.
  o = laufoptionen{};
  o.einstellungen.strategie = strategieart::prioritaet321;
  o.einstellungen.fleissig = false;
  // P321_faul chosen alone still lands on sheet 4, but with no P123_faul before it, its run 1 gets
  // number 1, not 11.
  const std::vector<konfiguration> eine = konfigurationenwaehlen(o);
  ASSERT_EQ(eine.size(), 1u);
  EXPECT_EQ(konfigurationsname(eine[0]), "P321_faul");
  EXPECT_EQ(tabellenlaufnummer(eine, 0, 10, 1), 1);
  // Another harbour: all six configurations share "Sonstige", one after another.
  for (std::size_t k = 0; k < alle.size(); ++k) {
    // With the fifth argument false, all six share one sheet in order, so configuration k starts
    // at 10k+1; for example k = 2 gives 21.
    EXPECT_EQ(tabellenlaufnummer(alle, k, 10, 1, false), static_cast<int32_t>(10 * k + 1)) << k;
  }
}

// Shift begins are stored as minutes since midnight: 07:30 gives 7*60+30 = 450. A range A-B/S
// steps by S while the value does not pass B, so 05:00-06:00/25 stops at 350 because 375 exceeds
// 360. Lists and ranges keep the order they were given, with no sorting, which is why 480 comes
// before 300.
TEST(Versuchsoptionen, GueltigeAngaben) {
  struct fall {
    std::vector<std::string> argumente;
    std::vector<int32_t> schichtbeginne; // minutes since 00:00
  };
  const fall faelle[] = {
      {{"--schichtbeginn", "07:30"}, {450}},
      {{"--schichtbeginn", "05:00,06:00,07:00", "--laeufe", "2"}, {300, 360, 420}},
      {{"--schichtbeginn", "00:00-23:00/60", "--genauigkeit", "10"}, {}},         // 24 values, checked below
      {{"--schichtbeginn", "05:00-06:00/25", "--bester", "60"}, {300, 325, 350}}, // the end off the step is left out
      {{"--schichtbeginn", "23:59-23:59/1", "--laeufe", "2"}, {1439}},
      {{"--schichtbeginn", "08:00,05:00-06:00/30", "--laeufe", "2"}, {480, 300, 330, 360}},
  };
  for (const fall& f : faelle) {
    // --stopp is required on every line, so it is put in front of each case.
    std::vector<std::string> argumente{"--stopp", "3:00:00"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const laufoptionen o = laufoptionenlesen(argumente);
    // An empty expected list marks the hourly case, whose 24 values are checked after the loop.
    if (!f.schichtbeginne.empty()) {
      EXPECT_EQ(o.schichtbeginne, f.schichtbeginne) << f.argumente[1];
    }
    // The first shift begin is also written into the single-run settings as hour and minute; for
    // 05:00,06:00,07:00 this is 5*60+0 = 300.
    EXPECT_EQ(o.einstellungen.schichtbeginnstunde * 60 + o.einstellungen.schichtbeginnminute, o.schichtbeginne.front())
        << f.argumente[1];
  }
  const laufoptionen stuendlich =
      laufoptionenlesen({"--stopp", "3:00:00", "--schichtbeginn", "00:00-23:00/60", "--genauigkeit", "10"});
  ASSERT_EQ(stuendlich.schichtbeginne.size(), 24u);
  // 00:00 to 23:00 in steps of 60 gives 0, 60, …, 1380, which is 24 values ending at 23*60.
  EXPECT_EQ(stuendlich.schichtbeginne.back(), 23 * 60);

  // A decimal comma is accepted: "2,5" is read as 2.5, just as "60.5" is read with a point.
  const laufoptionen o = laufoptionenlesen({"--stopp", "366:00:00", "--genauigkeit", "2,5", "--bester", "60.5",
                                            "--hoechstens", "60", "--einschwingen", "auto", "--bericht", "b.html"});
  EXPECT_TRUE(o.vergleich()) << "--genauigkeit and --bester start the comparison without --laeufe";
  EXPECT_EQ(o.genauigkeit, 2.5);
  EXPECT_EQ(o.bester, 60.5);
  EXPECT_EQ(o.hoechstens, 60);
  ASSERT_TRUE(o.einschwingen.has_value());
  EXPECT_TRUE(o.einschwingen->automatisch);
  EXPECT_EQ(o.dateien.berichtdatei, "b.html");
  // Without --hoechstens, the cap on runs defaults to 1000.
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--bester", "1"}).hoechstens, 1000);
  // A fixed warm-up is a single run's option too.
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:01", "--einschwingen", "2"}).einschwingen->tage, 2);

  // Every 32-bit seed: decimal up to 2^31 - 1, hexadecimal all of them.
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--seed", "2147483647"}).startwert, 2147483647u);
  // A "$" or "0x" prefix reads hexadecimal; 0x80000000 = 2147483648 lies above the decimal limit,
  // so it can be reached only in hex.
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--seed", "$FFFFFFFF"}).startwert, 4294967295u);
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--seed", "0x80000000"}).startwert, 2147483648u);

  // Traffic levels like shift begins: one, a list, ranges with a step.
  struct verkehrsfall {
    const char* text;
    std::vector<int32_t> stufen;
  };
  // Traffic ranges follow the same stepping rule: in 80-150/20, 160 would pass 150, so the list
  // ends at 140; a list followed by a range keeps the given order, as in 150, 50, 60.
  for (const verkehrsfall& f :
       {verkehrsfall{"120", {120}}, verkehrsfall{"80-140/20", {80, 100, 120, 140}},
        verkehrsfall{"80-150/20", {80, 100, 120, 140}}, verkehrsfall{"150,50-60/10", {150, 50, 60}}}) {
    EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00", "--laeufe", "2", "--verkehr", f.text}).verkehrsstufen, f.stufen)
        << f.text;
  }
  // Without --verkehr, there is one level of 100.
  EXPECT_EQ(laufoptionenlesen({"--stopp", "3:00:00"}).verkehrsstufen, std::vector<int32_t>{100});

  // Help wins over everything else on the line, errors included.
  EXPECT_TRUE(laufoptionenlesen({"--laeufe", "1", "-h"}).hilfe);
  EXPECT_TRUE(laufoptionenlesen({"--help"}).hilfe);
}

// Range, duplicate and combination errors each name the option that caused them. Duplicates are
// found across lists and expanded ranges alike, so 06:00 clashes with 05:00-07:00/60. Hour 24 is
// rejected even as the end of a range.
TEST(Versuchsoptionen, FehlerNennenDieOption) {
  struct fall {
    std::vector<std::string> argumente;
    const char* meldungsteil;
  };
  // Numbers are read strictly: 0, negative values, words, "10%", nan and inf all fail for
  // --genauigkeit or --bester. --hoechstens must lie between 10 and 10000, and with --bester it
  // must be at least 50. Seeds -3 and decimal 4294967295 fail, and $100000000 does not fit in 32
  // bits.
  const fall faelle[] = {
      {{"--schichtbeginn", "05:00,06:00,05:00", "--laeufe", "2"}, "--schichtbeginn nennt 05:00 mehr als einmal"},
      {{"--schichtbeginn", "05:00-07:00/60,06:00", "--laeufe", "2"}, "--schichtbeginn nennt 06:00 mehr als einmal"},
      {{"--schichtbeginn", "07:00-05:00/60", "--laeufe", "2"},
       "Der Bereich '07:00-05:00/60' von --schichtbeginn endet vor"},
      {{"--schichtbeginn", "05:00-07:00/0", "--laeufe", "2"},
       "Die Schrittweite von --schichtbeginn (Minuten) muss zwischen 1 und 1439"},
      {{"--schichtbeginn", "05:00-07:00", "--laeufe", "2"}, "--schichtbeginn erwartet HH:MM, eine Liste"},
      {{"--schichtbeginn", "05:00-07:00/60/2", "--laeufe", "2"}, "--schichtbeginn erwartet"},
      {{"--schichtbeginn", "05:00,", "--laeufe", "2"}, "--schichtbeginn erwartet"},
      {{"--schichtbeginn", "05:00-24:00/60", "--laeufe", "2"},
       "Die Stunde des Schichtbeginns (--schichtbeginn) muss zwischen 0 und 23"},
      {{"--schichtbeginn", "05:00,06:00"}, "Mehrere Schichtbeginne (--schichtbeginn) gelten nur im Vergleich"},
      {{"--genauigkeit", "0"}, "Die Genauigkeit (--genauigkeit, Prozent) muss eine Zahl größer als 0"},
      {{"--genauigkeit", "-5"}, "Die Genauigkeit (--genauigkeit, Prozent)"},
      {{"--genauigkeit", "zehn"}, "(eingegeben: 'zehn')"},
      {{"--genauigkeit", "10%"}, "(eingegeben: '10%')"},
      {{"--genauigkeit", "nan"}, "Die Genauigkeit"},
      {{"--bester", "0"}, "Der Abstand (--bester, Minuten) muss eine Zahl größer als 0"},
      {{"--bester", "inf"}, "Der Abstand (--bester, Minuten)"},
      {{"--bester", "60", "--hoechstens", "9"}, "Die Höchstzahl der Läufe (--hoechstens) muss zwischen 10 und 10000"},
      {{"--bester", "60", "--hoechstens", "49"},
       "--bester braucht mindestens 50 Läufe je Punkt für seine erste Stufe; --hoechstens 49 ist zu wenig"},
      {{"--laeufe", "5", "--hoechstens", "20"}, "--hoechstens gilt nur zusammen mit --genauigkeit P oder --bester D"},
      {{"--hoechstens", "20"},
       "Die Option --hoechstens gilt nur zusammen mit --laeufe N, --genauigkeit P oder --bester D"},
      {{"--laeufe", "5", "--genauigkeit", "10"},
       "--laeufe N legt die Zahl der Läufe fest und verträgt sich nicht mit --genauigkeit"},
      {{"--laeufe", "5", "--bester", "10"}, "verträgt sich nicht mit --bester"},
      {{"--bericht", "b.html"}, "Die Option --bericht gilt nur zusammen mit"},
      {{"--bester", "60", "--bericht"}, "Zur Option --bericht fehlt der Dateiname"},
      {{"--einschwingen", "auto"}, "--einschwingen auto braucht mehrere Läufe"},
      {{"--einschwingen", "-1"}, "Die Einschwingzeit (--einschwingen, Tage) muss zwischen 0 und"},
      {{"--einschwingen", "9", "--laeufe", "2"},
       "Die Einschwingzeit von 9 Tagen (--einschwingen) reicht bis zum Stopp"},
      {{"--einschwingen", "irgendwann"}, "'irgendwann' ist kein gültiger Integerwert"},
      {{"--genauigkeit", "10", "--schichtbeginn", "05:00,06:00", "--tabelle", "m.xls"},
       "--tabelle gilt nur mit --laeufe N, einem Schichtbeginn, einer Verkehrsstufe und einer Zahl"},
      {{"--laeufe", "3", "--schichtbeginn", "05:00,06:00", "--tabelle", "m.xls"},
       "--tabelle gilt nur mit --laeufe N, einem Schichtbeginn, einer Verkehrsstufe und einer Zahl"},
      {{"--verkehr", "0", "--laeufe", "2"}, "Der Verkehr (--verkehr, Prozent) muss zwischen 1 und 1000"},
      {{"--verkehr", "100,80-120/20", "--laeufe", "2"}, "--verkehr nennt 100 % mehr als einmal"},
      {{"--verkehr", "140-80/20", "--laeufe", "2"}, "Der Bereich '140-80/20' von --verkehr endet vor seinem Anfang"},
      {{"--verkehr", "80,120"}, "Mehrere Verkehrsstufen (--verkehr) gelten nur im Vergleich"},
      {{"--stationen", "6", "--laeufe", "2"},
       "Die Zahl der Beladestationen (--stationen) muss zwischen 2 und 5 liegen (eingegeben: '6')"},
      {{"--stationen", "1"},
       "Die Zahl der Beladestationen (--stationen) muss zwischen 2 und 5 liegen (eingegeben: '1')"},
      {{"--schlepper", "0,1", "--laeufe", "2"},
       "Die Zahl der Schlepper (--schlepper) muss zwischen 1 und 2 liegen (eingegeben: '0')"},
      {{"--schlepper", "zwei"}, "Die Zahl der Schlepper (--schlepper): 'zwei' ist kein gültiger Integerwert"},
      {{"--stationen", "3,4"},
       "Mehrere Zahlen von Beladestationen oder Schleppern (--stationen, --schlepper) gelten nur"},
      {{"--stationen", "3,3", "--laeufe", "2"}, "--stationen nennt 3 mehr als einmal"},
      {{"--laeufe", "3", "--schlepper", "1,2", "--tabelle", "m.xls"},
       "--tabelle gilt nur mit --laeufe N, einem Schichtbeginn, einer Verkehrsstufe und einer Zahl"},
      {{"--laeufe", "3", "--verkehr", "80,120", "--tabelle", "m.xls"},
       "--tabelle gilt nur mit --laeufe N, einem Schichtbeginn, einer Verkehrsstufe und einer Zahl"},
      {{"--seed", "-3"},
       "Der Startwert (--seed) muss zwischen 0 und 2147483647 liegen oder hexadezimal zwischen $0 und $FFFFFFFF (eingegeben: '-3')"},
      {{"--seed", "4294967295"}, "oder hexadezimal zwischen $0 und $FFFFFFFF (eingegeben: '4294967295')"},
      {{"--seed", "$100000000"}, "(eingegeben: '$100000000')"},
  };
  for (const fall& f : faelle) {
    // A stop of 10:00:00 lets a warm-up of 9 days reach the stop, which triggers the warm-up error
    // case.
    std::vector<std::string> argumente{"--stopp", "10:00:00"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    try {
      laufoptionenlesen(argumente);
      ADD_FAILURE() << "angenommen: " << f.meldungsteil;
    } catch (const fehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldungsteil), std::string::npos) << e.what();
    }
  }
}

// Every listed option, and -h together with --help, must open a help line indented by two spaces.
TEST(Versuchsoptionen, HilfeNenntJedeOptionInEinerZeile) {
  const std::string hilfe = hilfetext();
  for (const char* option : {"--stopp", "--seed", "--strategie", "--faul", "--schichtbeginn", "--einschwingen",
                             "--protokoll", "--laeufe", "--genauigkeit", "--bester", "--hoechstens", "--alle", "--csv",
                             "--grafik", "--bericht", "--tabelle", "--threads"}) {
    // The leading "\n  " makes sure the option starts a line and is not merely mentioned inside
    // another option's text.
    EXPECT_NE(hilfe.find("\n  " + std::string(option)), std::string::npos) << option;
  }
  EXPECT_NE(hilfe.find("\n  -h, --help"), std::string::npos);
}

// The plan is configurations times shift begins, 6 × 2 = 12, with the shift begin changing
// fastest: plan[1] is still FIFO_fleissig, now at 07:30.
TEST(Versuchsplan, KonfigurationenMalSchichtbeginne) {
  const laufoptionen o =
      laufoptionenlesen({"--stopp", "3:00:00", "--alle", "--schichtbeginn", "05:00,07:30", "--laeufe", "2"});
  const std::vector<versuchspunkt> plan = versuchsplan(o);
  ASSERT_EQ(plan.size(), 12u);
  EXPECT_EQ(punktname(plan[0], true), "FIFO_fleissig 05:00");
  EXPECT_EQ(punktname(plan[1], true), "FIFO_fleissig 07:30");
  EXPECT_EQ(punktname(plan[11], true), "P321_faul 07:30");
  // With false, punktname leaves out the shift begin.
  EXPECT_EQ(punktname(plan[11], false), "P321_faul");
}

// Each case maps options to what the experiment must collect; 17 is passed as the seed.
TEST(Versuchsvorgabe, WasDieOptionenVomVersuchVerlangen) {
  // A report asks for the single waiting times and the quantiles; the CSV
  // files and a quantile as the goal ask for the quantiles alone; the
  // warm-up reaches the experiment as given.
  struct fall {
    std::vector<std::string> argumente;
    bool einzelwerte, quantile, automatisch;
    int32_t tage;
  };
  const fall faelle[] = {
      {{"--laeufe", "12"}, false, false, false, 0},
      {{"--laeufe", "12", "--bericht", "b.html"}, true, true, false, 0},
      {{"--laeufe", "12", "--csv", "c.csv"}, false, true, false, 0},
      {{"--laeufe", "12", "--zusammenfassung", "z.csv"}, false, true, false, 0},
      {{"--genauigkeit", "5", "--ziel", "q90wzall"}, false, true, false, 0},
      {{"--laeufe", "12", "--einschwingen", "3"}, false, false, false, 3},
      {{"--laeufe", "12", "--einschwingen", "auto"}, false, false, true, 0},
  };
  for (const fall& f : faelle) {
    std::vector<std::string> argumente = {"--stopp", "60:00:00"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    // The seed comes from the second argument rather than from the options, as startwert == 17
    // shows.
    const versuchsvorgabe v = versuchsvorgabeaus(laufoptionenlesen(argumente), 17);
    // Labels any failure with the case's last argument.
    SCOPED_TRACE(testing::Message() << f.argumente.back());
    EXPECT_EQ(v.einzelwerte, f.einzelwerte);
    EXPECT_EQ(v.quantile, f.quantile);
    EXPECT_EQ(v.einschwingenautomatisch(), f.automatisch);
    // festeeinschwingtage is 0 both when no warm-up is given and when it is automatic.
    EXPECT_EQ(v.festeeinschwingtage(), f.tage);
    EXPECT_EQ(v.startwert, 17u);
    // A stop of 60:00:00 reaches the experiment as zeitpunkt{60, 0, 0}.
    EXPECT_EQ(v.stopp, (zeitpunkt{60, 0, 0}));
  }
}

TEST(Versuchsvorgabe, TeilDerKonfigurationenWieBeiAlle) {
  // A part of the six (as the window ticks them) gets the points, names and
  // seeds --alle gives them, and keeps all a later file can show.
  const laufoptionen o = laufoptionenlesen(
      {"--stopp", "60:00:00", "--alle", "--schichtbeginn", "05:00,07:00", "--laeufe", "5", "--synchron"});
  const versuchsvorgabe alle = versuchsvorgabeaus(o, 23);
  // Two of the six configurations times two shift begins give 4 points.
  const std::vector<konfiguration> teil = {{strategieart::fifo, true}, {strategieart::prioritaet321, false}};
  const versuchsvorgabe v = versuchsvorgabeaus(o, 23, teil, laufinhalt::alles);
  ASSERT_EQ(v.punkte.size(), 4u);
  EXPECT_EQ(v.konfigurationszahl, 2u);
  for (std::size_t k = 0; k < v.punkte.size(); ++k) {
    // Each point of the subset is looked up in the full plan by configuration and shift begin, and
    // its name must match there, so that names do not depend on which configurations were chosen.
    const auto gleich = std::find_if(alle.punkte.begin(), alle.punkte.end(), [&](const versuchspunkt& p) {
      return p.konf == v.punkte[k].konf && p.schichtbeginn == v.punkte[k].schichtbeginn;
    });
    ASSERT_NE(gleich, alle.punkte.end());
    EXPECT_EQ(v.name(k), alle.name(static_cast<std::size_t>(gleich - alle.punkte.begin())));
  }
  // Index 3 is the last point, P321_faul at 07:00, which confirms the configuration-major order.
  EXPECT_EQ(v.name(3), "P321_faul 07:00");
  // The comparison goes through the versuchsparameter base, so only the shared parameters are
  // compared, not the points.
  EXPECT_EQ(static_cast<const versuchsparameter&>(v), static_cast<const versuchsparameter&>(alle));
  // Run 5 gets the same seed in the subset as under --alle.
  EXPECT_EQ(v.laufstartwert(5), alle.laufstartwert(5));
  // laufinhalt::alles switches on single values and quantiles even though no file option asks for
  // them, while the plan built from the options alone has neither.
  EXPECT_TRUE(v.quantile && v.einzelwerte);
  EXPECT_FALSE(alle.quantile || alle.einzelwerte);
}

// Each file-name option in laufoptionstabelle must have exactly one matching ausgabeart, and
// together they must cover all of them.
TEST(Ausgabedateien, JedeDateioptionHatIhrenPlatz) {
  // Every file option of the table is one of the files the runner checks and
  // the window lists, and fills that one alone.
  std::size_t dateioptionen = 0;
  for (const laufoption& l : laufoptionstabelle()) {
    if (l.art != optionswert::dateiname) continue;
    ++dateioptionen;
    const auto art = std::find_if(ausgabearten().begin(), ausgabearten().end(),
                                  [&](const ausgabeart& a) { return a.option == l.name; });
    ASSERT_NE(art, ausgabearten().end()) << l.name;
    // The chart's name must end in .svg.
    const std::string datei = l.name == "--grafik" ? "datei.svg" : "datei.xls";
    // --laeufe 2 is given because file options are accepted only in comparison mode.
    const laufoptionen o = laufoptionenlesen({"--stopp", "3:00:00", "--laeufe", "2", std::string(l.name), datei});
    for (const ausgabeart& a : ausgabearten()) {
      // a.pfad is a pointer to a member of dateien; only the field belonging to this option may
      // hold the name, and every other field must stay nullopt.
      EXPECT_EQ(o.dateien.*a.pfad, a.pfad == art->pfad ? std::optional<std::string>(datei) : std::nullopt)
          << l.name << " " << a.option;
    }
    EXPECT_TRUE(o.dateien.genannt());
  }
  // Equal counts together with the lookups above mean the options and ausgabearten match one to
  // one.
  EXPECT_EQ(dateioptionen, ausgabearten().size());
  // --csv-deutsch names no file, so genannt stays false.
  EXPECT_FALSE(laufoptionenlesen({"--stopp", "3:00:00", "--laeufe", "2", "--csv-deutsch"}).dateien.genannt());
}

// Only arguments starting with "--" are split, and only at the first "=": "--ziel=a=b" gives the
// value "a=b", and "--csv=" gives an empty value, which differs from nullopt. "-h=1" and "a=b"
// stay whole as names.
TEST(Optionssyntax, NameUndAngehaengterWert) {
  struct fall {
    std::string argument, name;
    std::optional<std::string> wert;
  };
  const fall faelle[] = {
      {"--csv=a.csv", "--csv", "a.csv"},  {"--csv=", "--csv", ""},        {"--ziel=a=b", "--ziel", "a=b"},
      {"--alle", "--alle", std::nullopt}, {"-h=1", "-h=1", std::nullopt}, {"a=b", "a=b", std::nullopt},
  };
  for (const fall& f : faelle) {
    const optionsteile t = optionzerlegen(f.argument);
    EXPECT_EQ(t.name, f.name) << f.argument;
    EXPECT_EQ(t.wert, f.wert) << f.argument;
  }
  // The attached form --stopp=… counts as given, but names must match exactly: neither --laeufex=3
  // nor --laeufe counts as --laeuf.
  EXPECT_TRUE(optiongegeben({"--seed", "1", "--stopp=3:00:00"}, "--stopp"));
  EXPECT_TRUE(optiongegeben({"--laeufe", "3"}, "--laeufe"));
  EXPECT_FALSE(optiongegeben({"--laeufex=3", "--csv", "--laeufe"}, "--laeuf"));
  EXPECT_FALSE(optiongegeben({"--seed", "1"}, "--stopp"));
}

// 24 is the six measures times the four groups all, typ1, typ2 and typ3 that the message lists.
// Each measure takes four places, so mwz fills indices 0–3 and maxwz 4–7, which puts maxwztyp3 at
// index 7.
TEST(Zielgroesse, JedesTafelzielUeberSeinenNamen) {
  // The list the window offers: each goal read back by its name, no two alike.
  ASSERT_EQ(tafelziele().size(), 24u);
  for (std::size_t i = 0; i < tafelziele().size(); ++i) {
    const zielgroesse& z = tafelziele()[i];
    // Reading a goal's name must give back the same goal.
    EXPECT_EQ(zielgroesselesen(z.name()), z) << z.name();
    // Compares each name with all earlier ones, so any duplicate fails.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(tafelziele()[j].name(), z.name());
  }
  EXPECT_EQ(tafelziele()[0].name(), "mwzall");
  EXPECT_EQ(tafelziele()[7].name(), "maxwztyp3");
  // An unknown name gives a result that tests false.
  EXPECT_FALSE(zielgroesselesen("arrivedall"));
  // The message's list is made from the same goals.
  EXPECT_EQ(zielgroessenliste(), "mwz, maxwz, mws, maxws, mlz, maxlz, jeweils mit all, typ1, typ2 oder typ3 (etwa "
                                 "mwzall, mwztyp3, maxwzall), und die Quantile q50wzall bis q95lztyp3");
}
