// The save: whatever goes wrong while the new file is written, checked or
// put in place, the old workbook stays as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "arbeitsmappe.h"
#include "fehler.h"
#include "atomaredatei.h"
#include "testmappe.h"

namespace vellmark {
namespace {

using test::testordner;

const std::vector<zeilenauftrag> einezeile = {{"FIFO_fleissig", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}};

// A copy of the shipped workbook; at the end it must be as it was, with no
// temporary file left beside it.
class speichern : public ::testing::Test {
protected:
  void unveraendert() {
    EXPECT_EQ(test::dateiinhalt(pfad), vorher);
    EXPECT_EQ(ordner.dateien(), 1u);
  }
  const testordner ordner;
  const std::string pfad = vorlage(ordner, MITGELIEFERT);
  const bytefolge vorher = test::dateiinhalt(pfad);
};

// The disk filling up is played by a file size limit: writes past it fail.
TEST_F(speichern, datentraegervoll) {
  const auto alt = std::signal(SIGXFSZ, SIG_IGN);
  rlimit grenze{};
  getrlimit(RLIMIT_FSIZE, &grenze);
  const rlimit eng{4096, grenze.rlim_max};
  setrlimit(RLIMIT_FSIZE, &eng);
  std::string meldung;
  try {
    zeilenschreiben(pfad, einezeile);
  } catch (const fehler& f) {
    meldung = f.what();
  }
  setrlimit(RLIMIT_FSIZE, &grenze);
  std::signal(SIGXFSZ, alt);
  EXPECT_NE(meldung.find("die neue Fassung kann nicht geschrieben werden"), std::string::npos) << meldung;
  unveraendert();
}

// A folder the user may not write to. Root may write anywhere, so the try
// runs in a child process that has given up root for "nobody".
TEST_F(speichern, schreibgeschuetzterordner) {
  std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
  // The file itself may be written; only the folder may not.
  std::filesystem::permissions(pfad, std::filesystem::perms::all);
  const int ergebnis = test::imkindprozess([&] {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    try {
      zeilenschreiben(pfad, einezeile);
    } catch (const fehler& f) {
      return std::string(f.what()).find("kann keine Datei angelegt werden (keine Berechtigung)") != std::string::npos
                 ? 0
                 : 1;
    }
    return 2;
  });
  EXPECT_EQ(ergebnis, 0) << "1: andere Meldung, 2: nicht abgelehnt, 3: kein Wechsel zu nobody";
  unveraendert();
}

// Killed after the new file is written and flushed, before the rename: the
// old workbook is whole, and the next write works and takes the temporary
// file that was left with it.
TEST_F(speichern, abbruchmittendrin) {
  const bytefolge neu(vorher.size() + 512, 0x42);
  const int ergebnis = test::imkindprozess([&] {
    vorbereitetedatei datei(pfad, neu, [](std::span<const uint8_t>) { std::raise(SIGKILL); });
    return 0;
  });
  EXPECT_EQ(ergebnis, 128 + SIGKILL);
  EXPECT_EQ(test::dateiinhalt(pfad), vorher);
  EXPECT_EQ(ordner.dateien(), 2u) << "die Zwischendatei des abgebrochenen Speicherns";
  // Another file's leftover and a file that only looks alike stay.
  const std::filesystem::path fremd = ordner.pfad() / ".andere.xls.~vellmark-abcdef";
  const std::filesystem::path aehnlich = ordner.pfad() / ".vellmark_auswertung.xls.~vellmark-abcdefg";
  test::dateischreiben(fremd.string(), {1});
  test::dateischreiben(aehnlich.string(), {1});
  EXPECT_NO_THROW(zeilenschreiben(pfad, einezeile));
  EXPECT_EQ(test::freexllesen(pfad).at({"FIFO_fleissig", 3, 13}), "z:13");
  EXPECT_TRUE(std::filesystem::exists(fremd));
  EXPECT_TRUE(std::filesystem::exists(aehnlich));
  EXPECT_EQ(ordner.dateien(), 3u) << "die liegengebliebene Zwischendatei ist entfernt";
}

TEST_F(speichern, fehlgeschlagenepruefungverwirft) {
  const bytefolge neu(100, 1);
  bytefolge gelesen;
  EXPECT_THROW(vorbereitetedatei(pfad, neu,
                                 [&](std::span<const uint8_t> b) {
                                   gelesen.assign(b.begin(), b.end());
                                   throw fehler("falsch");
                                 }),
               fehler);
  EXPECT_EQ(gelesen, neu) << "geprüft wird, was vom Datenträger zurückgelesen wurde";
  unveraendert();
}

// A missing file is named as missing, a link to nowhere as such; neither is
// created.
TEST(speichernziel, fehlendedateiundverweisinsleere) {
  const testordner ordner;
  const std::filesystem::path fehlt = ordner.pfad() / "fehlt.xls";
  const std::filesystem::path verweis = ordner.pfad() / "verweis.xls";
  std::filesystem::create_symlink(fehlt, verweis);
  const std::pair<std::filesystem::path, std::string> faelle[] = {
      {fehlt, "sie kann nicht geöffnet werden (Datei oder Ordner nicht gefunden)"},
      {verweis, "der Verweis '" + verweis.string() + "' führt ins Leere"},
  };
  for (const auto& [pfad, meldung] : faelle) {
    SCOPED_TRACE(pfad.string());
    try {
      zeilenschreiben(pfad.string(), einezeile);
      ADD_FAILURE() << "nicht abgelehnt";
    } catch (const fehler& f) {
      EXPECT_NE(std::string(f.what()).find(meldung), std::string::npos) << f.what();
    }
    EXPECT_FALSE(std::filesystem::exists(fehlt));
    EXPECT_EQ(ordner.dateien(), 1u) << "nur der Verweis";
  }
}

// A named pipe has no writer: opening it must not wait for one.
TEST(speichernziel, benanntesrohrwirdabgelehnt) {
  const testordner ordner;
  const std::string rohr = (ordner.pfad() / "vellmark_auswertung.xls").string();
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  const int ergebnis = test::imkindprozess([&] {
    ::alarm(20); // a wait ends the child by signal
    try {
      zeilenschreiben(rohr, einezeile);
    } catch (const fehler& f) {
      return std::string(f.what()).find("keine gewöhnliche Datei") != std::string::npos ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(ergebnis, 0) << "1: angenommen, 2: andere Meldung, 142: gewartet";
  EXPECT_EQ(ordner.dateien(), 1u);
}

TEST(speichernziel, rechteundverweisbleiben) {
  const testordner ordner;
  const std::string ziel = vorlage(ordner, MITGELIEFERT);
  std::filesystem::permissions(ziel, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  const std::filesystem::path verweis = ordner.pfad() / "verweis.xls";
  std::filesystem::create_symlink(ziel, verweis);
  zeilenschreiben(verweis.string(), einezeile);
  EXPECT_TRUE(std::filesystem::is_symlink(verweis));
  EXPECT_EQ(std::filesystem::status(ziel).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
  EXPECT_EQ(test::freexllesen(ziel).at({"FIFO_fleissig", 3, 1}), "z:1");
}

} // namespace
} // namespace vellmark
