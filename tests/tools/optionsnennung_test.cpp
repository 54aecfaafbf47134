// The manual page and the README name the options of vellmark-lauf as its
// table has them: every one, and none that is not there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "optionsnamen.h"
#include "optionstabelle.h"

using namespace vellmark;

namespace {

std::vector<std::string> zeilenlesen(const std::string& pfad) {
  std::ifstream datei(pfad);
  EXPECT_TRUE(datei) << pfad;
  std::vector<std::string> zeilen;
  for (std::string z; std::getline(datei, z);) zeilen.push_back(z);
  return zeilen;
}

std::string ersetzen(std::string text, const std::string& alt, const std::string& neu) {
  for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
    text.replace(p, alt.size(), neu);
  }
  return text;
}

// The printed text of a font macro line such as
// .BI \-\-einschwingen " TAGE" "\fR|\fPauto": the arguments joined as the
// alternating fonts join them.
std::string roffkopf(const std::string& zeile) {
  std::string text;
  bool zitat = false;
  for (std::size_t i = zeile.find(' '); i != std::string::npos && i < zeile.size(); ++i) {
    if (zeile[i] == '"') {
      zitat = !zitat;
    } else if (zeile[i] != ' ' || zitat) {
      text += zeile[i];
    }
  }
  for (const char* schrift : {"\\fR", "\\fP", "\\fB", "\\fI"}) text = ersetzen(text, schrift, "");
  return ersetzen(text, "\\-", "-");
}

std::set<std::string> langenamen(const std::string& text) {
  std::set<std::string> namen;
  for (const genannteoption& o : langeoptionen(text)) namen.insert(o.name);
  return namen;
}

std::set<std::string> tabellennamen() {
  std::set<std::string> namen;
  for (const laufoption& l : laufoptionstabelle()) namen.insert(std::string(l.name));
  return namen;
}

// What the one set lacks and has too much against the other, for a
// message that points at the option.
template <class menge>
std::string unterschied(const menge& ist, const menge& soll) {
  std::string fehlt, zuviel;
  for (const std::string& s : soll) {
    if (ist.count(s) < soll.count(s)) fehlt += " '" + s + "'";
  }
  for (const std::string& s : ist) {
    if (soll.count(s) < ist.count(s)) zuviel += " '" + s + "'";
  }
  return "fehlt:" + fehlt + "; nicht in der Tabelle:" + zuviel;
}

} // namespace

TEST(Optionsnennung, HandbuchseiteHatJeOptionEinenAbsatz) {
  const std::vector<std::string> seite = zeilenlesen(VELLMARK_QUELLE "/data/vellmark-lauf.1");
  // The heads of the paragraphs of the sections that describe the options.
  std::multiset<std::string> koepfe;
  bool optionsteil = false;
  for (std::size_t i = 0; i < seite.size(); ++i) {
    if (seite[i].rfind(".SH ", 0) == 0) optionsteil = seite[i] == ".SH OPTIONEN" || seite[i] == ".SH VERGLEICH";
    if (optionsteil && seite[i] == ".TP" && i + 1 < seite.size()) koepfe.insert(roffkopf(seite[i + 1]));
  }
  std::multiset<std::string> erwartet;
  for (const laufoption& l : laufoptionstabelle()) erwartet.insert(l.kopf());
  EXPECT_EQ(koepfe, erwartet) << unterschied(koepfe, erwartet);

  std::string ganz;
  for (const std::string& z : seite) ganz += ersetzen(z, "\\-", "-") + "\n";
  for (const std::string& n : langenamen(ganz)) EXPECT_TRUE(tabellennamen().contains(n)) << n << " ist keine Option";
}

TEST(Optionsnennung, ReadmeAufrufeNennenJedeOption) {
  // The README's usage blocks: a line that begins with the program and a
  // placeholder (or asks for help), and the lines indented under it.
  const std::vector<std::string> readme = zeilenlesen(VELLMARK_QUELLE "/README.md");
  const std::string anfang = "    build/bin/vellmark-lauf ";
  std::string aufrufe;
  for (std::size_t i = 0; i < readme.size(); ++i) {
    const std::string& z = readme[i];
    if (z.rfind(anfang, 0) != 0 || (z.find("TAG:HH:MM") == std::string::npos && z != anfang + "--help")) continue;
    aufrufe += z + "\n";
    while (i + 1 < readme.size() && readme[i + 1].rfind(std::string(anfang.size(), ' '), 0) == 0)
      aufrufe += readme[++i] + "\n";
  }
  ASSERT_NE(aufrufe, "");
  EXPECT_EQ(langenamen(aufrufe), tabellennamen()) << unterschied(langenamen(aufrufe), tabellennamen()) << "\n"
                                                  << aufrufe;
}
