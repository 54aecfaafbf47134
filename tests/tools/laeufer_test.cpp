// The headless runner's single run: its options and its output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/wait.h>

#include "konvertierung.h"
#include "laufoptionen.h"
#include "testordner.h"

using namespace vellmark;

namespace {

// Outcome of one runner call; code stays -1 when popen fails or the process did not exit normally.
struct ergebnis {
  int code = -1;
  std::string ausgabe;
  std::string fehler; // stderr
};

// Runs the VELLMARK_LAUF executable through the shell with the arguments pasted in unquoted, so
// the shell splits them at spaces. stdout is read through the pipe, while stderr goes to a file in
// a test::testordner. That file is read only after pclose, once the child has ended and written
// all of it.
ergebnis ausfuehren(const std::string& argumente) {
  const test::testordner platz;
  const std::string fehlerdatei = platz.datei("stderr");
  const std::string befehl = std::string(VELLMARK_LAUF) + " " + argumente + " 2>'" + fehlerdatei + "'";
  ergebnis e;
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) return e;
  char puffer[4096];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) e.ausgabe.append(puffer, n);
  const int status = pclose(rohr);
  // WEXITSTATUS is only meaningful after a normal exit; a runner ended by a signal gives -1.
  e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  e.fehler = test::dateilesen(fehlerdatei);
  return e;
}

// Splits at every '\n' and drops any text after the last one, so "a\nb" gives {"a"} and "a\n\n"
// gives {"a", ""}.
std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1) {
    z.push_back(text.substr(anfang, ende - anfang));
  }
  return z;
}

} // namespace

TEST(Laufoptionen, GueltigeAufrufe) {
  const laufoptionen o = laufoptionenlesen(
      {"--stopp", "12:5:07", "--seed", "42", "--strategie", "2", "--faul", "--schichtbeginn", "7:30", "--protokoll"});
  // The stop is day, hour, minute: "12:5:07" gives day 12, 05:07, so a one-digit hour is accepted.
  EXPECT_EQ(o.stopp, (zeitpunkt{12, 5, 7}));
  EXPECT_EQ(o.startwert, 42u);
  EXPECT_EQ(o.einstellungen, (laufeinstellungen{7, 30, strategieart::prioritaet321, false}));
  EXPECT_TRUE(o.protokoll);
  // Without --seed the seed stays unset.
  EXPECT_FALSE(laufoptionenlesen({"--stopp", "1:00:00"}).startwert.has_value());
}

TEST(Laufoptionen, FehlerMitDeutscherMeldung) {
  struct fall {
    std::vector<std::string> argumente;
    const char* meldungsteil;
  };
  const fall faelle[] = {
      {{}, "--stopp"},
      {{"--stopp", "2:24:00"}, "Stunde"},
      {{"--stopp", "0:10:00"}, "Tag"},
      {{"--stopp", "2:10:60"}, "Minute"},
      {{"--stopp", "2:10"}, "TAG:HH:MM"},
      {{"--stopp", "zwei:10:00"}, "--stopp: Der Tag des automatischen Stopps: 'zwei' ist kein gültiger Integerwert"},
      {{"--stopp", "2:00:00", "--strategie", "5"},
       "Die Strategie (--strategie) muss 0 (FIFO), 1 (P123) oder 2 (P321) sein (eingegeben: 5)"},
      {{"--stopp", "2:00:00", "--strategie", "-1"}, "(eingegeben: -1)"},
      {{"--stopp", "2:00:00", "--strategie", "eins"},
       "Die Strategie (--strategie): 'eins' ist kein gültiger Integerwert"},
      {{"--stopp", "2:00:00", "--seed"}, "fehlt"},
      {{"--stopp", "2:00:00", "--seed", "-3"}, "Startwert"},
      {{"--stopp", "2:00:00", "--schichtbeginn", "24:00"}, "Schichtbeginns"},
      {{"--stopp", "2:00:00", "--tempo"}, "Unbekannte Option '--tempo'"},
  };
  // Each case must throw fehler with a message containing the expected part. An accepted argument
  // list fails the test, and any other exception type escapes and fails it too.
  for (const fall& f : faelle) {
    try {
      laufoptionenlesen(f.argumente);
      ADD_FAILURE() << "angenommen: " << testing::PrintToString(f.argumente);
    } catch (const fehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldungsteil), std::string::npos) << e.what();
    }
  }
}

// One run prints exactly 32 lines "name value" in a fixed order; the first four are arrival
// counts, and the total must equal the sum of the three types.
TEST(Laeufer, GibtGenau32WerteAus) {
  const ergebnis e = ausfuehren("--stopp 30:00:00 --seed 5 --strategie 1");
  ASSERT_EQ(e.code, 0);
  const auto z = zeilen(e.ausgabe);
  ASSERT_EQ(z.size(), 32u);
  const char* namen[] = {"arrivedall", "arrivedtyp1", "arrivedtyp2", "arrivedtyp3", "fertigall", "fertigtyp1",
                         "fertigtyp2", "fertigtyp3",  "mwzall",      "mwztyp1",     "mwztyp2",   "mwztyp3",
                         "maxwzall",   "maxwztyp1",   "maxwztyp2",   "maxwztyp3",   "mwsall",    "mwstyp1",
                         "mwstyp2",    "mwstyp3",     "maxwsall",    "maxwstyp1",   "maxwstyp2", "maxwstyp3",
                         "mlzall",     "mlztyp1",     "mlztyp2",     "mlztyp3",     "maxlzall",  "maxlztyp1",
                         "maxlztyp2",  "maxlztyp3"};
  int32_t ankuenfte[4] = {};
  for (std::size_t i = 0; i < 32; ++i) {
    const std::string name = namen[i];
    ASSERT_EQ(z[i].substr(0, name.size() + 1), name + " ") << z[i];
    // The value is parsed from just after the name and its space.
    const int32_t wert = textzuzahl(z[i].substr(name.size() + 1));
    if (i < 4) ankuenfte[i] = wert;
  }
  EXPECT_GT(ankuenfte[0], 0);
  EXPECT_EQ(ankuenfte[0], ankuenfte[1] + ankuenfte[2] + ankuenfte[3]);
  // The same seed gives the same run.
  EXPECT_EQ(ausfuehren("--stopp 30:00:00 --seed 5 --strategie 1").ausgabe, e.ausgabe);
}

TEST(Laeufer, ProtokollZeigtJedesAusgewerteteEreignis) {
  const ergebnis e = ausfuehren("--stopp 3:00:00 --seed 7 --protokoll --schichtbeginn 05:15");
  ASSERT_EQ(e.code, 0);
  const auto z = zeilen(e.ausgabe);
  ASSERT_GT(z.size(), 32u);
  EXPECT_EQ(z.front(), "Tag 1 05:15 Schichtbeginn");
  // With --protokoll the event log comes before the 32 value lines, so the stop event is the last
  // log line, 33 from the end.
  EXPECT_EQ(z[z.size() - 33], "Tag 3 00:00 Automatischer Stop der Simulation");
  EXPECT_NE(std::find(z.begin(), z.end(), "Tag 2 00:00 Beginn des Tages 2"), z.end());
  EXPECT_EQ(z[z.size() - 32].substr(0, 11), "arrivedall ");
}

TEST(Laeufer, GedruckterStartwertWiederholtDenLauf) {
  const ergebnis erster = ausfuehren("--stopp 20:00:00");
  ASSERT_EQ(erster.code, 0);
  const std::string& meldung = erster.fehler;
  const std::string vorspann = "Startwert: ";
  ASSERT_EQ(meldung.substr(0, vorspann.size()), vorspann) << meldung;
  // The seed runs from "Startwert: " to the first newline. Without a newline, find gives npos and
  // substr takes the rest of stderr.
  const std::string startwert = meldung.substr(vorspann.size(), meldung.find('\n') - vorspann.size());
  const ergebnis zweiter = ausfuehren("--stopp 20:00:00 --seed " + startwert);
  EXPECT_EQ(zweiter.code, 0) << startwert;
  EXPECT_EQ(zweiter.ausgabe, erster.ausgabe);
}

// Bad options and values end with exit code 2, a valid call with 0.
TEST(Laeufer, Rueckgabecodes) {
  EXPECT_EQ(ausfuehren("--stopp 2:24:00").code, 2);
  EXPECT_EQ(ausfuehren("--unbekannt").code, 2);
  EXPECT_EQ(ausfuehren("--stopp 2:00:00 --strategie 5").code, 2);
  EXPECT_EQ(ausfuehren("--stopp 2:00:00 --seed abc").code, 2);
  EXPECT_EQ(ausfuehren("--stopp 2:00:00 --seed 1").code, 0);
}

TEST(Laeufer, LaeuftBisZumLetztenTagDerUhr) {
  // Lazy crews with 3-2-1 let the queue grow without bound: 32-bit sums of
  // waiting minutes wrapped long before this day.
  const ergebnis e = ausfuehren("--seed 3 --strategie 2 --faul --stopp 214748:23:59");
  ASSERT_EQ(e.code, 0);
  const auto z = zeilen(e.ausgabe);
  ASSERT_EQ(z.size(), 32u);
  std::map<std::string, int64_t> werte;
  for (const std::string& zeile : z) {
    // Name up to the first space, the number after it.
    const std::size_t leer = zeile.find(' ');
    werte[zeile.substr(0, leer)] = textzuzahl(zeile.substr(leer + 1));
  }
  for (const auto& [name, wert] : werte) EXPECT_GE(wert, 0) << name;
  // A positive mean waiting time shows the queue really grew.
  EXPECT_GT(werte["mwzall"], 0);
  EXPECT_LE(werte["mwzall"], werte["maxwzall"]);
  EXPECT_LE(werte["mlzall"], werte["maxlzall"]);
  EXPECT_LE(werte["mwsall"], werte["maxwsall"]);
}
