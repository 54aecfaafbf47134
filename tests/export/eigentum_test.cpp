// Replacing a file keeps what belongs to it: owner, group, rights, hard
// links, the link that leads to it. Where a new file could not keep them,
// the content goes into the file itself, behind a backup copy.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// A POSIX ACL as the kernel keeps it in "system.posix_acl_access": the
// rights (rwx as 4, 2, 1) of owner, of "nobody", of the group, the mask and
// the others.
bytefolge zugriffsliste(uint16_t besitzer, uint16_t nobody, uint16_t gruppe, uint16_t maske, uint16_t andere) {
  bytefolge b;
  anhaengen32(b, 2);
  const std::tuple<uint16_t, uint16_t, uint32_t> eintraege[] = {
      {0x01, besitzer, ~0u}, {0x02, nobody, niemand}, {0x04, gruppe, ~0u}, {0x10, maske, ~0u}, {0x20, andere, ~0u}};
  for (const auto& [art, rechte, wer] : eintraege) {
    anhaengen16(b, art);
    anhaengen16(b, rechte);
    anhaengen32(b, wer);
  }
  return b;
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

// The backup and the new content beside a file written into itself have the
// file's group and rights from their first byte on: no one reads them who
// may not read the workbook.
TEST(eigentum, sicherungskopiehatgruppeundrechtederdatei) {
  if (::geteuid() != 0) GTEST_SKIP() << "nur als root kann die Datei einer anderen Gruppe gehören";
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  fs::create_hard_link(mappe, ordner.pfad() / "kopie.xls");
  ASSERT_EQ(::chown(mappe.c_str(), 0, niemand), 0);
  ASSERT_EQ(::chmod(mappe.c_str(), 0640), 0);
  std::vector<std::pair<std::string, struct stat>> gesehen;
  vorbereitetedatei datei(mappe, test::dateiinhalt(mappe), [&](std::span<const uint8_t>) {
    for (const auto& e : fs::directory_iterator(ordner.pfad()))
      if (e.path().filename().string().starts_with(".")) gesehen.emplace_back(e.path().string(), statvon(e.path()));
  });
  ASSERT_TRUE(datei.inderdatei());
  datei.uebernehmen();
  ASSERT_EQ(gesehen.size(), 2u) << "Sicherungskopie und neue Fassung";
  for (const auto& [pfad, st] : gesehen) {
    EXPECT_EQ(st.st_gid, niemand) << pfad;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << pfad;
  }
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

// Killed after writing a whole new workbook into the hard-linked file, before
// its backup went. Then the file is saved anew: by another program, or by an
// export through the other name (which finds the backup and keeps the whole
// new workbook). The next export must not put the backup over that newer
// content.
TEST(eigentum, liegengebliebenesicherungnichtuebereneuereninhalt) {
  const std::array<int32_t, 13> x = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  const std::array<int32_t, 13> y = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  const std::array<int32_t, 13> z = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  // A workbook with row "FIFO_faul" 4 as another program would save it.
  const testordner anderswo;
  const std::string fremdmappe = vorlage(anderswo, MITGELIEFERT);
  zeilenschreiben(fremdmappe, {{"FIFO_faul", 4, y}});
  const bytefolge fremd = test::dateiinhalt(fremdmappe);
  const bytefolge mitx = [&] {
    const std::string p = (anderswo.pfad() / "x.xls").string();
    fs::copy_file(MITGELIEFERT, p);
    zeilenschreiben(p, {{"FIFO_faul", 3, x}});
    return test::dateiinhalt(p);
  }();

  const struct {
    const char* name;
    bool hinweis; // the second export finds the stale backup
    bool mitx;    // the killed save's whole workbook stands
    std::function<void(const std::string& mappe, const std::string& zweitname)> danach;
  } faelle[] = {
      {"ein anderes Programm speichert", true, false,
       [&](const std::string& mappe, const std::string&) { test::dateischreiben(mappe, fremd); }},
      {"ein Export über den anderen Namen", false, true,
       [&](const std::string&, const std::string& zweitname) {
         EXPECT_TRUE(zeilenschreiben(zweitname, {{"FIFO_faul", 4, y}}).empty());
       }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const testordner ordner;
    const std::string mappe = vorlage(ordner, MITGELIEFERT);
    const std::string zweitname = ordner.datei("kopie.xls");
    fs::create_hard_link(mappe, zweitname);
    const int ergebnis = test::imkindprozess([&] {
      vorbereitetedatei datei(mappe, mitx, [](std::span<const uint8_t>) { std::raise(SIGKILL); });
      datei.uebernehmen();
      return 2;
    });
    ASSERT_EQ(ergebnis, 128 + SIGKILL);
    ASSERT_EQ(test::dateiinhalt(mappe), mitx) << "ganz geschrieben, nur nicht zu Ende geprüft";
    ASSERT_EQ(ordner.dateien(), 4u) << "Sicherungskopie und neue Fassung liegen daneben";

    fall.danach(mappe, zweitname);
    const std::vector<std::string> hinweise = zeilenschreiben(mappe, {{"FIFO_faul", 5, z}});

    const test::zellkarte karte = test::freexllesen(mappe);
    EXPECT_EQ(karte.at({"FIFO_faul", 4, 1}), "z:8") << "die neuere Fassung ist verloren";
    EXPECT_EQ(karte.at({"FIFO_faul", 5, 1}), "z:9");
    EXPECT_EQ(karte.count({"FIFO_faul", 3, 1}), fall.mitx ? 1u : 0u);
    ASSERT_EQ(hinweise.size(), fall.hinweis ? 1u : 0u);
    if (fall.hinweis) {
      EXPECT_NE(hinweise[0].find("wurde nicht zurückgespielt, weil die Datei seitdem neu gespeichert wurde"),
                std::string::npos)
          << hinweise[0];
    }
    EXPECT_EQ(test::dateiinhalt(zweitname), test::dateiinhalt(mappe));
    EXPECT_EQ(ordner.dateien(), 2u);
  }
}

// Who else may read or write a file is said by its ACL; users keep notes in
// extended attributes. A save keeps both, and with them the group's rights.
TEST(eigentum, zugriffslisteundattributebleiben) {
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  const std::string csv = ordner.datei("werte.csv");
  dateiatomarschreiben(csv, "alt\n");
  // user::rw-, user:nobody:rw-, group::r--, mask::rw-, other::---
  const bytefolge liste = zugriffsliste(6, 6, 4, 6, 0);
  for (const std::string& p : {mappe, csv}) {
    if (::setxattr(p.c_str(), "system.posix_acl_access", liste.data(), liste.size(), 0) != 0)
      GTEST_SKIP() << "das Dateisystem unter " << ordner.pfad() << " kennt keine ACLs (" << std::strerror(errno) << ")";
    if (::setxattr(p.c_str(), "user.kurs", "7b", 2, 0) != 0)
      GTEST_SKIP() << "das Dateisystem unter " << ordner.pfad() << " kennt keine erweiterten Attribute ("
                   << std::strerror(errno) << ")";
  }
  zeilenschreiben(mappe, einezeile);
  dateiatomarschreiben(csv, "neu\n");
  for (const std::string& p : {mappe, csv}) {
    SCOPED_TRACE(p);
    bytefolge gelesen(256);
    const ssize_t n = ::getxattr(p.c_str(), "system.posix_acl_access", gelesen.data(), gelesen.size());
    ASSERT_GT(n, 0) << "ACL verloren";
    gelesen.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(gelesen, liste);
    char kurs[8] = {};
    EXPECT_EQ(::getxattr(p.c_str(), "user.kurs", kurs, sizeof kurs), 2);
    EXPECT_STREQ(kurs, "7b");
    EXPECT_EQ(statvon(p).st_mode & 0777, 0660u) << "die Gruppe hat nur r--, die Maske rw-";
  }
  EXPECT_EQ(test::freexllesen(mappe).at({"P123_fleissig", 6, 13}), "z:16");
}

// A folder with a default ACL hands it to every new file; a file that had
// none must not get one by being saved.
TEST(eigentum, ordnervorgabeerweitertkeinerechte) {
  const testordner ordner;
  const std::string mappe = vorlage(ordner, MITGELIEFERT);
  const std::string csv = ordner.datei("werte.csv");
  dateiatomarschreiben(csv, "alt\n");
  const mode_t modus = statvon(mappe).st_mode & 0777;
  // user::rwx, user:nobody:rwx, group::r-x, mask::rwx, other::r-x
  const bytefolge vorgabe = zugriffsliste(7, 7, 5, 7, 5);
  if (::setxattr(ordner.pfad().c_str(), "system.posix_acl_default", vorgabe.data(), vorgabe.size(), 0) != 0)
    GTEST_SKIP() << "das Dateisystem unter " << ordner.pfad() << " kennt keine ACLs (" << std::strerror(errno) << ")";
  zeilenschreiben(mappe, einezeile);
  dateiatomarschreiben(csv, "neu\n");
  for (const std::string& p : {mappe, csv}) {
    SCOPED_TRACE(p);
    EXPECT_LT(::getxattr(p.c_str(), "system.posix_acl_access", nullptr, 0), 0) << "ACL vom Ordner geerbt";
    EXPECT_EQ(errno, ENODATA);
  }
  EXPECT_EQ(statvon(mappe).st_mode & 0777, modus);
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
