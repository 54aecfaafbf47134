// Exports at the same instant follow each other under the workbook's lock,
// each building on the rows of the one before; a workbook an office program
// has open is not written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "arbeitsmappe.h"
#include "fremdsperre.h"
#include "fehler.h"
#include "mappensperre.h"
#include "systemdatei.h"
#include "testmappe.h"

namespace vellmark {
namespace {

using namespace std::chrono_literals;
using test::testordner;

std::array<int32_t, 13> werte(int32_t blatt, int32_t zeile) {
  std::array<int32_t, 13> w{};
  for (int32_t c = 0; c < 13; ++c) w[static_cast<std::size_t>(c)] = blatt * 10000 + zeile * 100 + c;
  return w;
}

std::string meldungvon(const std::function<void()>& teil) {
  try {
    teil();
  } catch (const fehler& f) {
    return f.what();
  }
  return "";
}

// Four processes, one sheet each, ten rows each: three write a row per
// export as the window does, one writes its rows five at a time as a batch.
// Every row of every writer must be there at the end, and nothing else left.
// With two hard-linked names, half the writers use each: one file, one lock.
TEST(gleichzeitig, keinezeilegehtverloren) {
  constexpr int32_t schreiber = 4, zeilen = 10, runden = 5;
  for (const bool zweinamen : {false, true}) {
    for (int runde = 0; runde < runden; ++runde) {
      SCOPED_TRACE(std::string(zweinamen ? "zwei Namen, " : "ein Name, ") + "Runde " + std::to_string(runde));
      const testordner ordner;
      const std::string pfad = vorlage(ordner, MITGELIEFERT);
      std::vector<std::string> namen = {pfad};
      if (zweinamen) {
        namen.push_back(ordner.datei("zweitname.xls"));
        std::filesystem::create_hard_link(pfad, namen.back());
      }
      std::vector<pid_t> kinder;
      for (int32_t k = 0; k < schreiber; ++k) {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
          int code = 0;
          try {
            const std::string blatt = tabellennamen[static_cast<std::size_t>(k)];
            const std::string& name = namen[static_cast<std::size_t>(k) % namen.size()];
            std::vector<zeilenauftrag> stapel;
            for (int32_t z = 3; z < 3 + zeilen; ++z) {
              stapel.push_back({blatt, z, werte(k, z)});
              if (k != 3 || stapel.size() == 5) {
                // A slow disk must not make a writer give up: here only lost rows count.
                vorbereitetemappe(name, stapel, 60s).uebernehmen();
                stapel.clear();
              }
            }
          } catch (const std::exception& f) {
            std::fprintf(stderr, "Schreiber %d: %s\n", k, f.what());
            code = 1;
          }
          _exit(code);
        }
        kinder.push_back(kind);
      }
      for (pid_t kind : kinder) {
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      }
      const test::zellkarte karte = test::freexllesen(pfad);
      int fehlend = 0;
      for (int32_t k = 0; k < schreiber; ++k)
        for (int32_t z = 3; z < 3 + zeilen; ++z)
          for (int32_t c = 1; c <= 13; ++c) {
            const auto zelle = karte.find({tabellennamen[static_cast<std::size_t>(k)], z, c});
            const std::string soll = "z:" + std::to_string(werte(k, z)[static_cast<std::size_t>(c - 1)]);
            fehlend += zelle == karte.end() || zelle->second != soll ? 1 : 0;
          }
      EXPECT_EQ(fehlend, 0) << "Zellen fehlen oder sind falsch";
      EXPECT_EQ(ordner.dateien(), namen.size());
    }
  }
}

// The lock of another export: whoever holds it keeps the others out until
// they give up, and they write nothing.
class gesperrt : public ::testing::Test {
protected:
  void sperren() {
    halter.ersetzen(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_GE(halter.fd(), 0);
    ASSERT_EQ(::flock(halter.fd(), LOCK_EX), 0);
  }
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  const bytefolge vorher = test::dateiinhalt(pfad);
  const std::vector<zeilenauftrag> zeile = {{"Sonstige", 4, werte(4, 4)}};
  dateideskriptor halter{-1};
};

TEST_F(gesperrt, wartendergibtaufundschreibtnichts) {
  sperren();
  const auto beginn = std::chrono::steady_clock::now();
  const std::string meldung = meldungvon([&] { vorbereitetemappe(pfad, zeile, 300ms); });
  EXPECT_GE(std::chrono::steady_clock::now() - beginn, 300ms);
  EXPECT_EQ(meldung.rfind("Die Arbeitsmappe '" + pfad +
                              "' kann nicht beschrieben werden: ein anderer Export schreibt gerade",
                          0),
            0u)
      << meldung;
  EXPECT_NE(meldung.find("es wurde nichts geschrieben"), std::string::npos) << meldung;
  EXPECT_EQ(test::dateiinhalt(pfad), vorher);
  // Once it is free, the export goes through.
  halter.ersetzen(-1);
  zeilenschreiben(pfad, zeile);
  EXPECT_EQ(test::freexllesen(pfad).at({"Sonstige", 4, 13}), "z:40412");
}

// The lock belongs to the file, not to a file beside it that could be
// deleted while it is held.
TEST_F(gesperrt, sperrebleibtwenndanebengeloeschtwird) {
  vorbereitetemappe erste(pfad, zeile);
  for (const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
    if (e.path() != pfad) std::filesystem::remove(e.path());
  EXPECT_NE(meldungvon([&] {
              vorbereitetemappe(pfad, {{"FIFO_faul", 3, werte(3, 3)}}, 200ms);
            }).find("ein anderer Export"),
            std::string::npos);
}

// The two-step form holds the lock from reading to taking over: a second
// export waits; one not taken over leaves the workbook as it was.
TEST_F(gesperrt, vorbereitetemappehaeltsperrebiszumuebernehmen) {
  {
    vorbereitetemappe erste(pfad, zeile);
    EXPECT_NE(meldungvon([&] {
                vorbereitetemappe(pfad, {{"FIFO_faul", 3, werte(3, 3)}}, 100ms);
              }).find("ein anderer Export"),
              std::string::npos);
    EXPECT_EQ(test::dateiinhalt(pfad), vorher) << "vor dem Übernehmen unverändert";
  }
  EXPECT_EQ(test::dateiinhalt(pfad), vorher) << "nicht übernommen: unverändert";
  EXPECT_EQ(ordner.dateien(), 1u);

  vorbereitetemappe zweite(pfad, zeile);
  zweite.uebernehmen();
  zeilenschreiben(pfad, {{"FIFO_faul", 3, werte(3, 3)}}); // the lock is free again
  const test::zellkarte karte = test::freexllesen(pfad);
  EXPECT_EQ(karte.at({"Sonstige", 4, 13}), "z:40412");
  EXPECT_EQ(karte.at({"FIFO_faul", 3, 1}), "z:30300");
}

// Between preparing and taking over, another program changes the file or
// opens it: what it did is not overwritten.
TEST(vorbereitetemappe, aenderungvonaussenvordemuebernehmen) {
  const std::vector<std::pair<const char*, std::function<void(const testordner&, const std::string&)>>> faelle = {
      {"von einem anderen Programm geändert",
       [](const testordner&, const std::string& pfad) {
         bytefolge b = test::dateiinhalt(pfad);
         b.push_back(0);
         test::dateischreiben(pfad, b);
       }},
      {"in LibreOffice geöffnet",
       [](const testordner& ordner, const std::string&) {
         std::ofstream(ordner.pfad() / ".~lock.vellmark_auswertung.xls#") << "Erika,erika,buero,14.12.2026 10:00,x;";
       }},
  };
  for (const auto& [meldung, eingriff] : faelle) {
    SCOPED_TRACE(meldung);
    const testordner ordner;
    const std::string pfad = vorlage(ordner, MITGELIEFERT);
    vorbereitetemappe mappe(pfad, {{"Sonstige", 4, werte(4, 4)}});
    eingriff(ordner, pfad);
    const bytefolge danach = test::dateiinhalt(pfad);
    EXPECT_NE(meldungvon([&] { mappe.uebernehmen(); }).find(meldung), std::string::npos);
    EXPECT_EQ(test::dateiinhalt(pfad), danach);
  }
}

struct fremdsperrenfall {
  const char* name;
  const char* sperrdatei;
  std::string inhalt;
  std::vector<std::string> teile; // all in the message
};

std::string officeinhalt(const std::string& kurz, const std::u16string& lang) {
  std::string b(1, static_cast<char>(kurz.size()));
  b += kurz;
  b.resize(54, ' ');
  b.push_back(static_cast<char>(lang.size()));
  b.push_back(0);
  for (char16_t c : lang) {
    b.push_back(static_cast<char>(c & 0xFF));
    b.push_back(static_cast<char>(c >> 8));
  }
  b.resize(165, ' ');
  return b;
}

const std::vector<fremdsperrenfall> fremdsperren = {
    {"libreoffice",
     ".~lock.vellmark_auswertung.xls#",
     "Max Mustermann,max,rechner7,14.12.2026 09:40,file:///home/max/.config/libreoffice/4;",
     {"sie ist in LibreOffice geöffnet, von Max Mustermann (max) auf dem Rechner rechner7 seit 14.12.2026 09:40",
      "bitte schließen Sie sie dort zuerst", ".~lock.vellmark_auswertung.xls#"}},
    {"libreofficemaskiert",
     ".~lock.vellmark_auswertung.xls#",
     "Mustermann\\, Max,,pc\\;1,1.1.2027 08:00,x;",
     {"von Mustermann, Max auf dem Rechner pc;1 seit 1.1.2027 08:00"}},
    {"libreofficeohnevollennamen",
     ".~lock.vellmark_auswertung.xls#",
     ",jana,laptop,2.2.2027 12:00,x;\n",
     {"von jana auf dem Rechner laptop"}},
    {"libreofficeleer",
     ".~lock.vellmark_auswertung.xls#",
     "",
     {"LibreOffice geöffnet (von wem, verrät die Sperrdatei nicht)"}},
    {"office",
     "~$vellmark_auswertung.xls",
     officeinhalt("Erika M", u"Erika Müller"),
     {"sie ist in Microsoft Excel geöffnet, von Erika Müller;", "~$vellmark_auswertung.xls"}},
    {"officenurkurz", "~$vellmark_auswertung.xls", officeinhalt("Erika M", u"").substr(0, 54), {"von Erika M;"}},
};

void PrintTo(const fremdsperrenfall& f, std::ostream* aus) { *aus << f.name; }

// A larger workbook keeps the export that holds it longer: the wait grows
// by a second per sperrdurchsatz bytes, and says once a second how long it
// has lasted of how long at most.
TEST_F(gesperrt, wartezeitwaechstmitdergroesseundwirdgemeldet) {
  ASSERT_EQ(::truncate(pfad.c_str(), 2 * sperrdurchsatz), 0);
  sperren();
  std::vector<std::pair<int64_t, int64_t>> meldungen;
  const std::string meldung = meldungvon([&] {
    vorbereitetemappe(pfad, zeile, 0ms,
                      [&](int64_t gewartet, int64_t hoechstens) { meldungen.emplace_back(gewartet, hoechstens); });
  });
  EXPECT_NE(meldung.find("ist nach 2 Sekunden Warten nicht fertig"), std::string::npos) << meldung;
  ASSERT_FALSE(meldungen.empty());
  EXPECT_EQ(meldungen.front(), (std::pair<int64_t, int64_t>{1, 2}));
}

class fremdgeoeffnet : public ::testing::TestWithParam<fremdsperrenfall> {};

TEST_P(fremdgeoeffnet, abgelehntmitinhaberunddateiunveraendert) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  std::ofstream(ordner.pfad() / GetParam().sperrdatei, std::ios::binary) << GetParam().inhalt;
  const bytefolge vorher = test::dateiinhalt(pfad);
  const std::string meldung = meldungvon([&] { zeilenschreiben(pfad, {{"Sonstige", 3, werte(1, 3)}}); });
  EXPECT_EQ(meldung.rfind("Die Arbeitsmappe '" + pfad + "' kann nicht beschrieben werden: sie ist in ", 0), 0u)
      << meldung;
  for (const std::string& teil : GetParam().teile)
    EXPECT_NE(meldung.find(teil), std::string::npos) << teil << "\n" << meldung;
  EXPECT_EQ(test::dateiinhalt(pfad), vorher);
  EXPECT_EQ(ordner.dateien(), 2u) << "nur Arbeitsmappe und fremde Sperrdatei";
}

INSTANTIATE_TEST_SUITE_P(faelle, fremdgeoeffnet, ::testing::ValuesIn(fremdsperren),
                         [](const auto& p) { return std::string(p.param.name); });

// The workbook open in LibreOffice under another name beside it (a link to
// it, a hard link): its lock file carries that name and still counts when
// the export goes through the real name. A link to another file does not.
TEST(fremdgeoeffnet, untereinemanderennamen) {
  const struct {
    const char* name;
    std::function<void(const std::string& mappe, const std::string& anderer, const std::string& fremd)> anlegen;
    bool abgelehnt;
  } faelle[] = {
      {"Verweis",
       [](const std::string& m, const std::string& a, const std::string&) { std::filesystem::create_symlink(m, a); },
       true},
      {"harter Link",
       [](const std::string& m, const std::string& a, const std::string&) { std::filesystem::create_hard_link(m, a); },
       true},
      {"Verweis auf eine andere Datei",
       [](const std::string&, const std::string& a, const std::string& f) { std::filesystem::create_symlink(f, a); },
       false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const testordner ordner;
    const std::string pfad = vorlage(ordner, MITGELIEFERT);
    const std::string fremd = vorlage(ordner, "gnumeric_klein.xls");
    fall.anlegen(pfad, ordner.datei("auswertung.xls"), fremd);
    std::ofstream(ordner.pfad() / ".~lock.auswertung.xls#") << "Erika,erika,buero,14.12.2026 10:00,x;";
    const bytefolge vorher = test::dateiinhalt(pfad);
    const std::string meldung = meldungvon([&] { zeilenschreiben(pfad, {{"Sonstige", 3, werte(1, 3)}}); });
    if (fall.abgelehnt) {
      EXPECT_NE(meldung.find("sie ist in LibreOffice geöffnet, von Erika (erika)"), std::string::npos) << meldung;
      EXPECT_NE(meldung.find(".~lock.auswertung.xls#"), std::string::npos) << meldung;
      EXPECT_EQ(test::dateiinhalt(pfad), vorher);
    } else {
      EXPECT_EQ(meldung, "");
      EXPECT_EQ(test::freexllesen(pfad).at({"Sonstige", 3, 1}), "z:10300");
    }
  }
}

// A link to a link to the workbook, each in a folder of its own: a lock
// beside any of the three names counts.
TEST(fremdgeoeffnet, nebenjedemnamenderverweiskette) {
  for (const char* gesperrt : {"l/verweis.xls", "m/mitte.xls", "t/wb.xls"}) {
    SCOPED_TRACE(gesperrt);
    const testordner ordner;
    for (const char* o : {"l", "m", "t"}) std::filesystem::create_directory(ordner.pfad() / o);
    const std::string pfad = ordner.datei("t/wb.xls");
    std::filesystem::copy_file(MITGELIEFERT, pfad);
    std::filesystem::create_symlink("../t/wb.xls", ordner.pfad() / "m" / "mitte.xls");
    std::filesystem::create_symlink("../m/mitte.xls", ordner.pfad() / "l" / "verweis.xls");
    const std::filesystem::path name(gesperrt);
    std::ofstream(ordner.pfad() / name.parent_path() / (".~lock." + name.filename().string() + "#"))
        << "Erika,erika,buero,14.12.2026 10:00,x;";
    const bytefolge vorher = test::dateiinhalt(pfad);
    const std::string meldung = meldungvon([&] {
      zeilenschreiben(ordner.datei("l/verweis.xls"), {{"Sonstige", 3, werte(1, 3)}});
    });
    EXPECT_NE(meldung.find("sie ist in LibreOffice geöffnet, von Erika (erika)"), std::string::npos) << meldung;
    EXPECT_EQ(test::dateiinhalt(pfad), vorher);
  }
}

// Another document's lock in the same folder does not hold this one.
TEST(fremdgeoeffnet, sperreeineranderendateistoertnicht) {
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  std::ofstream(ordner.pfad() / ".~lock.andere.xls#") << "A,a,h,d,x;";
  std::ofstream(ordner.pfad() / "~$andere.xls") << officeinhalt("B", u"B");
  zeilenschreiben(pfad, {{"Sonstige", 3, werte(1, 3)}});
  EXPECT_EQ(test::freexllesen(pfad).at({"Sonstige", 3, 1}), "z:10300");
}

} // namespace
} // namespace vellmark
