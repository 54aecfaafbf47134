/*
 * Builds the help text and the usage lines from the option table. hilfetext prints every row's
 * head and help in table order. aufruftext fills one of two fixed patterns with each named
 * option's value form and appends a pointer to the help options.
 */
#include "optionshilfe.h"

#include <string_view>

#include "optionstabelle.h"

namespace vellmark {

namespace {

constexpr std::string_view programm = "vellmark-lauf";
constexpr std::size_t kopfbreite = 27; // the help's column of texts, after two spaces

// How each mode's usage sets the options apart; every option name is
// followed by its value form from the table, each '\n' continues the usage
// on an indented line.
constexpr std::string_view einzellaufmuster = "--stopp [--seed] [--strategie] [--faul]\n"
                                              "[--schichtbeginn] [--verkehr] [--stationen] [--schlepper]\n"
                                              "[--einschwingen] [--synchron] [--protokoll] [--quantile]";
constexpr std::string_view vergleichsmuster =
    "--stopp (--laeufe | [--genauigkeit] [--bester] [--hoechstens] [--ziel])\n"
    "[--seed] [--alle | --strategie [--faul]] [--schichtbeginn] [--verkehr]\n"
    "[--stationen] [--schlepper] [--einschwingen] [--synchron] [--csv]\n"
    "[--zusammenfassung] [--reihen] [--csv-deutsch] [--tabelle [--erster-lauf]]\n"
    "[--grafik] [--bericht] [--threads]";

std::string_view aufrufform(const laufoption& o, bool vergleich) {
  // A form specific to the mode overrides the table's wertform. Example: --seed shows S in the
  // comparison pattern and N in the single run's.
  const std::string_view eigene = vergleich ? o.vergleichsform : o.einzellaufform;
  return eigene.empty() ? o.wertform : eigene;
}

bool namenszeichen(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

std::string musterfuellen(std::string_view muster, bool vergleich) {
  // The indent is as wide as 'Aufruf: vellmark-lauf ', 8 + 13 + 1 = 22 spaces, so continued lines
  // align under the first option.
  const std::string einzug = "\n" + std::string(std::string_view("Aufruf: ").size() + programm.size() + 1, ' ');
  std::string text;
  for (std::size_t i = 0; i < muster.size();) {
    if (muster[i] == '\n') {
      text += einzug;
      ++i;
      continue;
    }
    if (muster.substr(i, 2) != "--") {
      text += muster[i++];
      continue;
    }
    // A name runs over lowercase letters and hyphens and stops at ']', '|' or a space; a name
    // missing from the table, or one without a form, is copied bare.
    std::size_t ende = i + 2;
    while (ende < muster.size() && namenszeichen(muster[ende])) ++ende;
    const std::string_view name = muster.substr(i, ende - i);
    text += name;
    if (const laufoption* o = laufoptionsuchen(name); o != nullptr && !aufrufform(*o, vergleich).empty()) {
      (text += ' ') += aufrufform(*o, vergleich);
    }
    i = ende;
  }
  return text;
}

std::string hilfeverweis() {
  std::string text = "(";
  text += programm;
  for (const laufoption& o : laufoptionstabelle()) {
    // Only long names of the help group are listed; with this table that gives '(vellmark-lauf
    // --help zeigt alle Optionen.)'.
    if (o.gruppe == optionsgruppe::hilfe) (text += ' ') += o.name;
  }
  return text + " zeigt alle Optionen.)";
}

} // namespace

std::string hilfetext() {
  std::string text = "Aufruf: " + std::string(programm);
  for (const laufoption& o : laufoptionstabelle()) {
    // Mandatory options appear on the first line with their value form, as kopf renders it.
    if (o.pflicht) (text += ' ') += o.kopf();
  }
  text += " [Optionen]\n"
          "Ein Lauf des Hafens ohne Fenster, oder ein Vergleich vieler Läufe (--laeufe, --genauigkeit, --bester).\n"
          "\n";
  const std::string einzug(2 + kopfbreite, ' ');
  for (const laufoption& o : laufoptionstabelle()) {
    const std::string kopf = o.kopf();
    // A head as wide as the column or wider gets a single space instead of padding, which pushes
    // its help to the right.
    text += "  " + kopf + std::string(kopf.size() < kopfbreite ? kopfbreite - kopf.size() : 1, ' ');
    for (const char c : o.hilfe) {
      text += c;
      // Each line break inside a help text continues at the help column, 2 + 27 spaces in.
      if (c == '\n') text += einzug;
    }
    text += '\n';
  }
  return text;
}

std::string aufruftext(bool vergleich) {
  return "Aufruf: " + std::string(programm) + " " +
         musterfuellen(vergleich ? vergleichsmuster : einzellaufmuster, vergleich) + "\n" + hilfeverweis();
}

} // namespace vellmark
