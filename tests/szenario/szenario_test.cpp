// Scenario files of both windows: what is saved opens as the same values,
// and a bad or foreign file is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "eingabepruefung.h"
#include "fehler.h"
#include "hafenszenario.h"
#include "szenariodatei.h"
#include "testordner.h"
#include "laufoptionen.h"
#include "versuchsszenario.h"

namespace vellmark {
namespace {

const std::string hafenkopf = "Vellmark-Szenario Hafen, Version 1\n";
const std::string versuchskopf = "Vellmark-Szenario Versuch, Version 1\n";

hafenszenario ungewoehnlich() {
  hafenszenario s;
  s.einstellungen.schichtbeginnstunde = 23;
  s.einstellungen.schichtbeginnminute = 59;
  s.einstellungen.strategie = strategieart::prioritaet321;
  s.einstellungen.fleissig = false;
  s.einstellungen.stationen = 5;
  s.einstellungen.schlepper = 2;
  s.startwert = 0xFFFFFFFFu;
  s.autostopp = zeitpunkt{letzterstoptag, 23, 59};
  return s;
}

// The window's start values and its odd corners.
TEST(hafenszenario, gespeichertesoeffnetsichalsdasselbe) {
  for (const hafenszenario& s : {hafenszenario{}, ungewoehnlich()}) {
    const std::string text = hafenszenariotext(s);
    EXPECT_TRUE(text.starts_with(hafenkopf)) << text;
    // Opened over other values: every one comes from the file.
    const hafenszenario anders = s == hafenszenario{} ? ungewoehnlich() : hafenszenario{};
    EXPECT_EQ(hafenszenariolesen(text, anders), s) << text;
    EXPECT_EQ(hafenszenarioauslink(hafenszenariolink(s), anders), s) << hafenszenariolink(s);
  }
}

TEST(hafenszenario, ausgelassenebleibenundkodesundwortegelten) {
  const hafenszenario bisher = ungewoehnlich();
  hafenszenario erwartet = bisher;
  erwartet.einstellungen.strategie = strategieart::prioritaet123;
  erwartet.autostopp.reset();
  erwartet.startwert.reset();
  EXPECT_EQ(hafenszenariolesen("\xEF\xBB\xBF" + hafenkopf +
                                   "  # von Hand\r\n\n  strategie=1 \r\nautostopp = aus\nstartwert =\n",
                               bisher),
            erwartet);
  EXPECT_EQ(hafenszenarioauslink("?strategie=P123&autostopp=aus&startwert=", bisher), erwartet);
  erwartet.einstellungen.schichtbeginnstunde = 7;
  erwartet.einstellungen.schichtbeginnminute = 30;
  EXPECT_EQ(hafenszenarioauslink("strategie=P123&autostopp=aus&startwert=&schichtbeginn=07%3A30", bisher), erwartet);
}

struct schlechtedatei {
  const char* name;
  std::string inhalt;
  std::string meldung; // the whole message
};

void ablehnungpruefen(const schlechtedatei& f, const std::function<void(const std::string&)>& lesen) {
  try {
    lesen(f.inhalt);
    ADD_FAILURE() << f.name << ": nicht abgelehnt";
  } catch (const fehler& e) {
    EXPECT_EQ(std::string(e.what()), f.meldung) << f.name;
  }
}

TEST(hafenszenario, schlechtedateiennennenihrezeile) {
  const std::string bekannt = "(bekannt: schichtbeginn, strategie, moral, beladestationen, schlepper, startwert, "
                              "autostopp)";
  const std::vector<schlechtedatei> faelle = {
      {"leer", "", "Zeile 1: Die Datei ist leer; ein Szenario beginnt mit „Vellmark-Szenario Hafen, Version 1“"},
      {"nur Leerraum", " \n\n",
       "Zeile 1: Die Datei ist leer; ein Szenario beginnt mit „Vellmark-Szenario Hafen, "
       "Version 1“"},
      {"fremd", "strategie = P123\n",
       "Zeile 1: Die Datei ist kein Vellmark-Szenario; ihre erste Zeile muss „Vellmark-Szenario Hafen, Version 1“ "
       "lauten"},
      {"anderes Fenster", versuchskopf + "synchron = ja\n",
       "Zeile 1: Die Datei ist ein Szenario der Art „Versuch“, hier wird eines der Art „Hafen“ geöffnet"},
      {"neuere Version", "Vellmark-Szenario Hafen, Version 2\n",
       "Zeile 1: Die Datei hat die Version „2“; dieses Programm liest Version 1"},
      {"binär",
       "\x7f"
       "ELF\x02\x01\x01\n",
       "Zeile 1 enthält ein Steuerzeichen; ein Szenario ist reiner Text"},
      {"unbekannter Schlüssel", hafenkopf + "# Kommentar\nfarbe = rot\n",
       "Zeile 3: Unbekannter Schlüssel „farbe“ " + bekannt},
      {"ohne Gleichheitszeichen", hafenkopf + "strategie P123\n",
       "Zeile 2: „strategie P123“ ist keine Zeile der Form „Schlüssel = Wert“"},
      {"doppelt", hafenkopf + "strategie = FIFO\n\nstrategie = P123\n",
       "Zeile 4: „strategie“ steht schon an anderer Stelle (Zeile 2)"},
      {"Stunde zu groß", hafenkopf + "schichtbeginn = 25:00\n",
       "Zeile 2: Die Stunde des Schichtbeginns muss zwischen 0 und 23 liegen (eingegeben: '25')"},
      {"Schichtbeginn ohne Minute", hafenkopf + "schichtbeginn = 6\n",
       "Zeile 2: Der Schichtbeginn hat die Form HH:MM (eingegeben: '6')"},
      {"Schichtbeginn halb leer", hafenkopf + "schichtbeginn = 06:\n",
       "Zeile 2: Die Minute des Schichtbeginns: der Wert fehlt"},
      {"Strategie unbekannt", hafenkopf + "strategie = LIFO\n",
       "Zeile 2: Die Strategie muss eine von FIFO, P123, P321 sein (eingegeben: 'LIFO')"},
      {"Strategiekode unbekannt", hafenkopf + "strategie = 7\n",
       "Zeile 2: Die Strategie muss 0 (FIFO), 1 (P123) oder 2 (P321) sein (eingegeben: 7)"},
      {"Moral", hafenkopf + "moral = muede\n",
       "Zeile 2: Die Arbeitsmoral muss fleissig oder faul sein (eingegeben: 'muede')"},
      {"zu viele Stationen", hafenkopf + "beladestationen = 6\n",
       "Zeile 2: Die Zahl der Beladestationen muss zwischen 2 und 5 liegen (eingegeben: '6')"},
      {"zu viele Schlepper", hafenkopf + "schlepper = 3\n",
       "Zeile 2: Die Zahl der Schlepper muss zwischen 1 und 2 liegen (eingegeben: '3')"},
      {"keine Stationen", hafenkopf + "beladestationen =\n", "Zeile 2: Die Zahl der Beladestationen: der Wert fehlt"},
      {"Stopp am Tag 0", hafenkopf + "autostopp = 0:12:00\n",
       "Zeile 2: Der Tag des automatischen Stopps muss zwischen 1 und " + std::to_string(letzterstoptag) +
           " liegen (eingegeben: '0')"},
      {"Stopp ohne Tag", hafenkopf + "autostopp = 12:00\n",
       "Zeile 2: Der automatische Stopp hat die Form TAG:HH:MM oder aus (eingegeben: '12:00')"},
      {"riesige Zeile", hafenkopf + "startwert = " + std::string(2000, '1') + "\n",
       "Zeile 2 ist länger als 1000 Zeichen; so lange Werte hat kein Szenario"},
      {"riesige Datei", hafenkopf + std::string(70 * 1024, '\n'),
       "Die Datei ist größer als 64 KiB und damit kein Szenario"},
  };
  const hafenszenario bisher = ungewoehnlich();
  for (const schlechtedatei& f : faelle) {
    ablehnungpruefen(f, [&](const std::string& inhalt) { hafenszenariolesen(inhalt, bisher); });
  }
}

TEST(hafenszenario, schlechterlinknenntseinenwert) {
  const std::vector<schlechtedatei> faelle = {
      {"unbekannt", "?farbe=rot",
       "Im Link, „farbe“: Unbekannter Name „farbe“ (bekannt: schichtbeginn, strategie, moral, beladestationen, "
       "schlepper, startwert, autostopp)"},
      {"doppelt", "?moral=faul&moral=fleissig",
       "Im Link, „moral“: „moral“ steht schon an anderer Stelle (Im Link, "
       "„moral“)"},
      {"Wert", "?schlepper=3",
       "Im Link, „schlepper“: Die Zahl der Schlepper muss zwischen 1 und 2 liegen (eingegeben: '3')"},
      {"Prozent", "?strategie=%G1", "Im Link steht ein „%“ ohne zwei Hexadezimalziffern: „%G1“"},
  };
  for (const schlechtedatei& f : faelle) {
    ablehnungpruefen(f, [](const std::string& link) { hafenszenarioauslink(link, hafenszenario{}); });
  }
}

// The experiment window's start values.
formularwerte startwerte() {
  return formularwerteaus(laufoptionenlesen({"--alle", "--synchron", "--stopp", "366:00:00", "--laeufe", "30"}));
}

// Every field away from the window's start values, those of inactive
// choices too (the form keeps them).
formularwerte versuchswerte() {
  formularwerte w = startwerte();
  w.konfigurationen = {true, false, false, false, true, false};
  w.schichtbeginn = "05:00-08:00/60";
  w.verkehr = "80,120";
  w.stationen = "3,4";
  w.schlepper = "1,2";
  w.stopp = "30:00:00";
  w.einschwingtage = false;
  w.einschwingauto = true;
  w.einschwingtagezahl = "7";
  w.festelaeufe = false;
  w.bisgenug = true;
  w.laeufe = "12";
  w.genauigkeitan = true;
  w.genauigkeit = "5";
  w.besteran = true;
  w.bester = "30";
  w.hoechstens = "100";
  w.startwert = "$FFFFFFFF";
  w.synchron = false;
  w.ersterlauf = "5";
  return w;
}

TEST(versuchsszenario, gespeichertesoeffnetsichalsdasselbe) {
  const formularwerte start = startwerte();
  const formularwerte w = versuchswerte();
  ASSERT_NO_THROW(formularargumente(w));
  EXPECT_EQ(versuchsszenariolesen(versuchsszenariotext(w), start), w);
  EXPECT_EQ(versuchsszenariolesen(versuchsszenariotext(start), w), start);
}

TEST(versuchsszenario, schlechtedateiennennenihrezeile) {
  const std::vector<schlechtedatei> faelle = {
      {"leer", "", "Zeile 1: Die Datei ist leer; ein Szenario beginnt mit „Vellmark-Szenario Versuch, Version 1“"},
      {"anderes Fenster", hafenkopf,
       "Zeile 1: Die Datei ist ein Szenario der Art „Hafen“, hier wird eines der Art „Versuch“ geöffnet"},
      {"unbekannte Konfiguration", versuchskopf + "konfigurationen = FIFO_fleissig, P999_faul\n",
       "Zeile 2: Unbekannte Konfiguration 'P999_faul' (möglich: FIFO_fleissig, P123_fleissig, P321_fleissig, "
       "FIFO_faul, P123_faul, P321_faul)"},
      {"keine Konfiguration", versuchskopf + "synchron = ja\nkonfigurationen =\n",
       "Zeile 3: Feld „Konfigurationen“: Kreuzen Sie mindestens eine Konfiguration an"},
      {"ja oder nein", versuchskopf + "synchron = vielleicht\n",
       "Zeile 2: Der Wert muss ja oder nein sein (eingegeben: 'vielleicht')"},
      {"Wahl", versuchskopf + "einschwingen = lang\n",
       "Zeile 2: Der Wert muss keine, tage oder auto sein (eingegeben: 'lang')"},
      {"doppelt", versuchskopf + "dauer = 10:00:00\ndauer = 20:00:00\n",
       "Zeile 3: „dauer“ steht schon an anderer Stelle (Zeile 2)"},
  };
  const formularwerte bisher = versuchswerte();
  for (const schlechtedatei& f : faelle) {
    ablehnungpruefen(f, [&](const std::string& inhalt) { versuchsszenariolesen(inhalt, bisher); });
  }
}

// A field refused by the form's own check points at the line that gave it,
// with the form's message.
TEST(versuchsszenario, formularpruefungnenntdiezeiledesfelds) {
  const formularwerte bisher = versuchswerte();
  struct fall {
    std::string zeilen;
    std::string anfang; // the line, then the field as the form names it
    std::string formularwerte::*glied;
    std::string wert;
    void (*wahl)(formularwerte&) = nullptr; // the choice the lines make
  };
  const std::vector<fall> faelle = {
      {"# x\nbeladestationen = 6\n", "Zeile 3: Feld „Beladestationen“", &formularwerte::stationen, "6"},
      {"verkehr = 0\n", "Zeile 2: Feld „Verkehr“", &formularwerte::verkehr, "0"},
      {"laeufe_wahl = fest\nlaeufe = 0\n", "Zeile 3: Feld „Läufe“", &formularwerte::laeufe, "0",
       [](formularwerte& w) {
         w.festelaeufe = true;
         w.bisgenug = false;
       }},
      {"einschwingen = tage\neinschwingtage = -3\n", "Zeile 3: Feld „Einschwingzeit“",
       &formularwerte::einschwingtagezahl, "-3",
       [](formularwerte& w) {
         w.einschwingtage = true;
         w.einschwingauto = false;
       }},
      {"erster_lauf = null\n", "Zeile 2: Feld „Erster Lauf“", &formularwerte::ersterlauf, "null"},
  };
  for (const fall& f : faelle) {
    formularwerte falsch = bisher;
    falsch.*f.glied = f.wert;
    if (f.wahl != nullptr) f.wahl(falsch);
    std::string formmeldung;
    try {
      formularargumente(falsch);
      formularersterlauf(falsch);
    } catch (const formularfehler& e) {
      formmeldung = e.what();
    }
    ASSERT_FALSE(formmeldung.empty()) << f.zeilen;
    try {
      versuchsszenariolesen(versuchskopf + f.zeilen, bisher);
      ADD_FAILURE() << f.zeilen << ": nicht abgelehnt";
    } catch (const fehler& e) {
      EXPECT_EQ(std::string(e.what()), f.anfang.substr(0, f.anfang.find(':')) + ": " + formmeldung) << f.zeilen;
      EXPECT_TRUE(std::string(e.what()).starts_with(f.anfang)) << e.what();
    }
  }
  try {
    versuchsszenariolesen(versuchskopf + "ziel = schoenheit\n", bisher);
    ADD_FAILURE() << "Ziel nicht abgelehnt";
  } catch (const fehler& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Zeile 2: --ziel nennt 'schoenheit'")) << e.what();
  }
}

TEST(szenariodatei, schreibtatomarundliestzurueck) {
  const test::testordner ordner;
  const std::string pfad = ordner.datei("klasse 7b.txt");
  const std::string text = hafenszenariotext(ungewoehnlich());
  szenariodateischreiben(pfad, text);
  EXPECT_EQ(szenariodateilesen(pfad), text);
  EXPECT_EQ(ordner.dateien(), 1u);

  const std::string gross = ordner.datei("gross.txt");
  std::ofstream(gross) << std::string(szenariohoechstgroesse + 1, '#');
  try {
    szenariodateilesen(gross);
    ADD_FAILURE() << "große Datei gelesen";
  } catch (const fehler& e) {
    EXPECT_EQ(std::string(e.what()), "Das Szenario '" + gross +
                                         "' kann nicht gelesen werden: sie ist größer als 64 KiB und damit kein "
                                         "Szenario");
  }
  try {
    szenariodateilesen(ordner.datei("fehlt.txt"));
    ADD_FAILURE() << "fehlende Datei gelesen";
  } catch (const fehler& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Das Szenario '" + ordner.datei("fehlt.txt") + "' kann nicht"))
        << e.what();
  }
  EXPECT_THROW(szenariotext("Hafen", {}, {{"a", "x", "zwei\nZeilen"}}), fehler);
}

} // namespace
} // namespace vellmark
