// Every name of a workbook is the same file: whatever a killed save through
// one name leaves (hard links in two folders, a file bound onto a second
// name), a save through any other name finds it, never undoes a row that a
// save confirmed, and leaves nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "arbeitsmappe.h"
#include "atomaredatei.h"
#include "einbindung.h"
#include "fehler.h"
#include "testmappe.h"

namespace vellmark {
namespace {

using test::testordner;
namespace fs = std::filesystem;

std::array<int32_t, 13> werte(int32_t n) {
  std::array<int32_t, 13> w{};
  w.fill(n);
  return w;
}

// The hidden files in a folder: what a save left behind.
std::vector<std::string> versteckte(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner))
    if (e.path().filename().string().starts_with(".")) namen.push_back(e.path().filename().string());
  return namen;
}

// A workbook a/wb.xls with a hard link b/hl.xls in another folder.
struct zweiordner {
  testordner platz;
  fs::path a = platz.pfad() / "a", b = platz.pfad() / "b";
  std::string mappe, zweitname;
  bytefolge leer;
  zweiordner() {
    fs::create_directory(a);
    fs::create_directory(b);
    mappe = (a / "wb.xls").string();
    zweitname = (b / "hl.xls").string();
    fs::copy_file(MITGELIEFERT, mappe);
    fs::create_hard_link(mappe, zweitname);
    leer = test::dateiinhalt(mappe);
  }
};

// The workbook as zeilen would make it, written into the file itself
// through mappe and killed after the whole write, before its backup went.
bytefolge abgebrochen(const std::string& mappe, const std::vector<zeilenauftrag>& zeilen) {
  const testordner anderswo;
  const std::string p = anderswo.kopie(mappe);
  zeilenschreiben(p, zeilen);
  const bytefolge neu = test::dateiinhalt(p);
  const int ergebnis = test::imkindprozess([&] {
    vorbereitetedatei datei(mappe, neu, [](std::span<const uint8_t>) { std::raise(SIGKILL); });
    if (!datei.inderdatei()) return 1;
    datei.uebernehmen();
    return 2;
  });
  EXPECT_EQ(ergebnis, 128 + SIGKILL);
  EXPECT_EQ(test::dateiinhalt(mappe), neu);
  return neu;
}

// The same export repeated through the other folder's name confirms the row
// the killed save had written; the next export through the first name must
// not take the file for half-written and put the old content back.
TEST(namen, bestaetigtezeilebleibtueberandereordner) {
  zweiordner z;
  const std::vector<zeilenauftrag> zeile3 = {{"FIFO_faul", 3, werte(7)}};
  abgebrochen(z.mappe, zeile3);
  EXPECT_FALSE(versteckte(z.a).empty()) << "Sicherungskopie und neue Fassung liegen neben a/wb.xls";

  EXPECT_TRUE(zeilenschreiben(z.zweitname, zeile3).empty());
  EXPECT_TRUE(versteckte(z.a).empty()) << "über b/hl.xls gefunden und weggeräumt";
  zeilenschreiben(z.mappe, {{"FIFO_faul", 5, werte(9)}});

  const test::zellkarte karte = test::freexllesen(z.mappe);
  EXPECT_EQ(karte.at({"FIFO_faul", 3, 1}), "z:7") << "die bestätigte Zeile ist verloren";
  EXPECT_EQ(karte.at({"FIFO_faul", 5, 1}), "z:9");
  EXPECT_EQ(test::dateiinhalt(z.zweitname), test::dateiinhalt(z.mappe));
  EXPECT_TRUE(versteckte(z.a).empty());
  EXPECT_TRUE(versteckte(z.b).empty());
}

// A whole new workbook left by a kill stands (never replaced by an older
// one); a half-written one is put back, seen through either folder; a
// temporary copy alone is cleaned up through the other name.
TEST(namen, liegengebliebenesdurchjedennamen) {
  const struct {
    const char* name;
    // What happens to the file and its leftovers after the kill.
    std::function<void(const zweiordner&, const bytefolge& neu)> danach;
    bool zeile3bleibt;
  } faelle[] = {
      {"ganz geschrieben", [](const zweiordner&, const bytefolge&) {}, true},
      {"halb geschrieben",
       [](const zweiordner& z, const bytefolge& neu) {
         bytefolge halb = z.leer;
         std::copy(neu.begin(), neu.begin() + static_cast<std::ptrdiff_t>(std::min(neu.size(), halb.size()) / 2),
                   halb.begin());
         ASSERT_NE(halb, z.leer);
         ASSERT_NE(halb, neu);
         test::dateischreiben(z.mappe, halb);
       },
       false},
      {"ganz geschrieben, aber noch nicht gekürzt",
       [](const zweiordner& z, const bytefolge& neu) {
         bytefolge lang = neu;
         lang.insert(lang.end(), 4096, 0x42);
         test::dateischreiben(z.mappe, lang);
       },
       true},
      {"nur die neue Fassung übrig",
       [](const zweiordner& z, const bytefolge&) {
         for (const std::string& n : versteckte(z.a))
           if (n.find("sicherung") != std::string::npos) fs::remove(z.a / n);
         ASSERT_EQ(versteckte(z.a).size(), 1u);
       },
       true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    zweiordner z;
    const bytefolge neu = abgebrochen(z.mappe, {{"FIFO_faul", 3, werte(7)}});
    fall.danach(z, neu);
    std::vector<std::string> hinweise;
    try {
      hinweise = zeilenschreiben(z.zweitname, {{"FIFO_faul", 4, werte(8)}});
    } catch (const fehler& f) {
      ADD_FAILURE() << f.what();
      continue;
    }
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    const test::zellkarte karte = test::freexllesen(z.mappe);
    EXPECT_EQ(karte.at({"FIFO_faul", 4, 1}), "z:8");
    EXPECT_EQ(karte.count({"FIFO_faul", 3, 1}), fall.zeile3bleibt ? 1u : 0u);
    EXPECT_TRUE(versteckte(z.a).empty());
    EXPECT_TRUE(versteckte(z.b).empty());
  }
}

// A workbook bound onto a second name by a mount: saves through either
// name are written into the file itself, so both names show one file.
TEST(namen, eingebundenedatei) {
  const testordner platz;
  fs::create_directory(platz.pfad() / "a");
  fs::create_directory(platz.pfad() / "m");
  const std::string mappe = (platz.pfad() / "a" / "wb.xls").string();
  const std::string gebunden = (platz.pfad() / "m" / "wb.xls").string();
  fs::copy_file(MITGELIEFERT, mappe);
  test::dateischreiben(gebunden, {});
  const test::einbindung bindung(mappe, gebunden);
  if (!bindung.da()) GTEST_SKIP() << bindung.grund();

  zeilenschreiben(gebunden, {{"FIFO_faul", 3, werte(7)}});
  zeilenschreiben(mappe, {{"FIFO_faul", 4, werte(8)}});
  zeilenschreiben(gebunden, {{"FIFO_faul", 5, werte(9)}});
  struct stat st1 {
  }, st2{};
  ASSERT_EQ(::stat(mappe.c_str(), &st1), 0);
  ASSERT_EQ(::stat(gebunden.c_str(), &st2), 0);
  EXPECT_EQ(st1.st_ino, st2.st_ino) << "die beiden Namen zeigen verschiedene Dateien";
  const test::zellkarte karte = test::freexllesen(gebunden);
  for (int32_t zeile = 3; zeile <= 5; ++zeile)
    EXPECT_EQ(karte.at({"FIFO_faul", zeile, 1}), "z:" + std::to_string(zeile + 4));
  EXPECT_EQ(test::dateiinhalt(mappe), test::dateiinhalt(gebunden));
  EXPECT_TRUE(versteckte(platz.pfad() / "a").empty());
  EXPECT_TRUE(versteckte(platz.pfad() / "m").empty());
}

// Saves through one name killed at random instants, saves through the
// other names in between: every row a save confirmed is there at the end,
// the file is a whole workbook after every step, nothing is left behind.
TEST(folter, zufaelligabgebrochenespeichern) {
  zweiordner z;
  fs::create_directory(z.platz.pfad() / "m");
  const std::string gebunden = (z.platz.pfad() / "m" / "wb.xls").string();
  test::dateischreiben(gebunden, {});
  const test::einbindung bindung(z.mappe, gebunden);
  std::vector<std::string> andere = {z.zweitname};
  if (bindung.da()) andere.push_back(gebunden);

  // Kills spread over a save's whole length, measured here once; some
  // land before it writes, some within, some after it is done.
  const auto beginn = std::chrono::steady_clock::now();
  zeilenschreiben(z.mappe, {{"Sonstige", 2, werte(0)}});
  const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - beginn);
  const auto laengste = static_cast<useconds_t>(std::max<std::int64_t>(2 * dauer.count(), 2000));
  std::mt19937 zufall(20261214);
  std::map<std::pair<std::string, int32_t>, int32_t> bestaetigt;
  int abgebrochene = 0;
  constexpr int32_t runden = 60;
  for (int32_t i = 1; i <= runden; ++i) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      try {
        zeilenschreiben(z.mappe, {{"Sonstige", 2 + i, werte(i)}});
      } catch (const fehler&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, laengste)(zufall));
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      bestaetigt[{"Sonstige", 2 + i}] = i;
    } else {
      ++abgebrochene;
    }
    const std::string& name = andere[static_cast<std::size_t>(i) % andere.size()];
    ASSERT_NO_THROW(zeilenschreiben(name, {{"FIFO_faul", 2 + i, werte(i)}})) << name;
    bestaetigt[{"FIFO_faul", 2 + i}] = i;
    const test::zellkarte karte = test::freexllesen(z.mappe);
    for (const auto& [ort, wert] : bestaetigt)
      ASSERT_EQ(karte.at({ort.first, ort.second, 1}), "z:" + std::to_string(wert))
          << ort.first << " Zeile " << ort.second << " nach Runde " << i;
  }
  std::cerr << abgebrochene << " von " << runden << " Speichern abgebrochen\n";
  EXPECT_EQ(test::dateiinhalt(z.zweitname), test::dateiinhalt(z.mappe));
  EXPECT_TRUE(versteckte(z.a).empty());
  EXPECT_TRUE(versteckte(z.b).empty());
  EXPECT_TRUE(versteckte(z.platz.pfad() / "m").empty());
}

} // namespace
} // namespace vellmark
