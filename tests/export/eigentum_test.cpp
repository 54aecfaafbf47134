// Replacing a file keeps what belongs to it: owner, group, rights, hard
// links, the link that leads to it. Where a new file could not keep them,
// the content goes into the file itself, behind a backup copy.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "arbeitsmappe.h"
#include "atomaredatei.h"
#include "fehler.h"
#include "testmappe.h"

namespace vellmark {
namespace {

using test::testordner;
namespace fs = std::filesystem;

const std::vector<zeilenauftrag> einezeile = {{"P123_fleissig", 6, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}};
constexpr uid_t niemand = 65534;

struct stat statvon(const std::string& pfad) {
  struct stat st {};
  EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
  return st;
}

// Every name of a hard-linked file sees the new content: the workbook and a
// CSV alike, each still one file with two names.
TEST(eigentum, hartelinksbehaltendeninhalt) {
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  const std::string zweitname = (ordner.pfad() / "kopie.xls").string();
  fs::create_hard_link(mappe, zweitname);
  const std::string csv = (ordner.pfad() / "werte.csv").string();
  const std::string csvzweit = (ordner.pfad() / "werte2.csv").string();
  dateiatomarschreiben(csv, "alt\n");
  fs::create_hard_link(csv, csvzweit);
  const ino_t knoten = statvon(mappe).st_ino;

  zeilenschreiben(mappe, einezeile);
  dateiatomarschreiben(csv, "neu\n");

  EXPECT_EQ(test::freexllesen(zweitname).at({"P123_fleissig", 6, 13}), "z:16");
  EXPECT_EQ(test::dateiinhalt(zweitname), test::dateiinhalt(mappe));
  EXPECT_EQ(statvon(mappe).st_ino, knoten);
  EXPECT_EQ(statvon(mappe).st_nlink, 2u);
  EXPECT_EQ(test::dateiinhalt(csvzweit), (bytefolge{'n', 'e', 'u', '\n'}));
  EXPECT_EQ(ordner.dateien(), 4u) << "keine Sicherungskopie liegen geblieben";
}

// As root the new file is given the old one's owner and group; a workbook in
// a group folder stays its owner's after a colleague's export.
TEST(eigentum, besitzerundgruppebleiben) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur als root kann die Datei einem anderen gehören";
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  const std::string csv = (ordner.pfad() / "werte.csv").string();
  dateiatomarschreiben(csv, "alt\n");
  for (const std::string& p : {mappe, csv}) {
    ASSERT_EQ(::chown(p.c_str(), niemand, niemand), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0664), 0);
  }
  zeilenschreiben(mappe, einezeile);
  dateiatomarschreiben(csv, "neu\n");
  for (const std::string& p : {mappe, csv}) {
    SCOPED_TRACE(p);
    const struct stat st = statvon(p);
    EXPECT_EQ(st.st_uid, niemand);
    EXPECT_EQ(st.st_gid, niemand);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
  }
  EXPECT_EQ(test::freexllesen(mappe).at({"P123_fleissig", 6, 1}), "z:4");
}

// A user who may write the file but not give it away (here "nobody" writing
// root's file in a shared folder): the content goes into the file itself, so
// it stays root's; the backup copy is gone afterwards.
TEST(eigentum, ohnerechtzumuebergebenindiedateiselbst) {
  if (::geteuid() != 0) GTEST_SKIP() << "braucht root, um als anderer Benutzer zu schreiben";
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  fs::permissions(ordner.pfad(), fs::perms::all);
  ASSERT_EQ(::chmod(mappe.c_str(), 0666), 0);
  const ino_t knoten = statvon(mappe).st_ino;
  const int ergebnis = test::imkindprozess([&] {
    if (setgid(niemand) != 0 || setuid(niemand) != 0) return 3;
    try {
      zeilenschreiben(mappe, einezeile);
    } catch (const fehler& f) {
      std::fprintf(stderr, "%s\n", f.what());
      return 1;
    }
    return 0;
  });
  ASSERT_EQ(ergebnis, 0) << "1: abgelehnt, 3: kein Wechsel zu nobody";
  const struct stat st = statvon(mappe);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_ino, knoten) << "in die Datei selbst geschrieben";
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  EXPECT_EQ(test::freexllesen(mappe).at({"P123_fleissig", 6, 13}), "z:16");
  EXPECT_EQ(ordner.dateien(), 1u);
}

// Killed while writing into the file itself: the file holds half-checked
// bytes, the backup the old content. The next export puts the backup back,
// writes its row and leaves nothing behind.
TEST(eigentum, abgebrochenesschreibenindiedateiwirdzurueckgeholt) {
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  fs::create_hard_link(mappe, ordner.pfad() / "kopie.xls");
  const bytefolge vorher = test::dateiinhalt(mappe);
  const int ergebnis = test::imkindprozess([&] {
    vorbereitetedatei datei(mappe, bytefolge(100, 0x42), [](std::span<const uint8_t>) { std::raise(SIGKILL); });
    if (!datei.inderdatei()) return 1;
    datei.uebernehmen();
    return 2;
  });
  ASSERT_EQ(ergebnis, 128 + SIGKILL);
  ASSERT_EQ(test::dateiinhalt(mappe), bytefolge(100, 0x42)) << "der Abbruch traf das Schreiben in die Datei";
  ASSERT_EQ(ordner.dateien(), 4u) << "mit Sicherungskopie und neuer Fassung daneben";

  zeilenschreiben(mappe, einezeile);
  const test::zellkarte karte = test::freexllesen(mappe);
  EXPECT_EQ(karte.at({"P123_fleissig", 6, 13}), "z:16");
  for (const auto& [ort, wert] : test::freexllesen(MITGELIEFERT)) {
    if (std::get<1>(ort) != 6 || std::get<0>(ort) != "P123_fleissig") {
      EXPECT_EQ(karte.at(ort), wert);
    }
  }
  EXPECT_EQ(ordner.dateien(), 2u);
}

// Every output is treated alike: a read-only CSV is refused and stays, a
// link leads to the file that is written and stays a link.
TEST(eigentum, schreibschutzundverweisfuerjedeausgabe) {
  const testordner ordner;
  const std::string csv = (ordner.pfad() / "werte.csv").string();
  dateiatomarschreiben(csv, "alt\n");
  fs::permissions(csv, fs::perms::owner_read | fs::perms::group_read);
  try {
    dateiatomarschreiben(csv, "neu\n");
    ADD_FAILURE() << "nicht abgelehnt";
  } catch (const fehler& f) {
    EXPECT_EQ(std::string(f.what()), "Die Datei '" + csv + "' kann nicht geschrieben werden: sie ist schreibgeschützt");
  }
  EXPECT_EQ(test::dateiinhalt(csv), (bytefolge{'a', 'l', 't', '\n'}));

  fs::permissions(csv, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path verweis = ordner.pfad() / "verweis.csv";
  fs::create_symlink(csv, verweis);
  dateiatomarschreiben(verweis.string(), "neu\n");
  EXPECT_TRUE(fs::is_symlink(verweis));
  EXPECT_EQ(test::dateiinhalt(csv), (bytefolge{'n', 'e', 'u', '\n'}));
  EXPECT_EQ(ordner.dateien(), 2u);
}

} // namespace
} // namespace vellmark
