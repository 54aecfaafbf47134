#pragma once
// The comparison as German text for stdout and the experiment window: what
// was compared, a row per design point with the mean and 95 % interval of
// each of the panel's measures for all types, the paired differences to
// the best point, the utilisation, and the lines on
// the decisions; with the series and sentences the other outputs share.
// The number and duration texts are zahltexte's.
#include <cstdint>
#include <string>
#include <vector>

#include "kennzahlen.h"
#include "messgroessen.h"
#include "vergleichsergebnis.h"

namespace vellmark {

std::string vergleichstabelle(const vergleichsergebnis& e);

// The values of the measure art for all types over the replications of
// point k, in replication order.
std::vector<double> messreihe(const vergleichsergebnis& e, std::size_t k, kennzahl art);

// Replication by replication at point k: resource r's share of the counted
// time (a tug towing, a station occupied), 0..1.
std::vector<double> anteilreihe(const vergleichsergebnis& e, std::size_t k, ressource r);

// The resources of the largest harbour among the points (most tugs, most
// stations): what a table of utilisation has a column for.
std::vector<ressource> versuchsressourcen(const vergleichsergebnis& e);
// Whether point k's harbour has resource r.
bool hatressource(const vergleichsergebnis& e, std::size_t k, ressource r);

// Paired difference of point k to point bezug of the measure art for all
// types over the replications both have.
schaetzung gepaartedifferenz(const vergleichsergebnis& e, std::size_t k, std::size_t bezug, kennzahl art);

// The point the differences are taken to: the best one (besterpunkt).
std::size_t differenzbezug(const vergleichsergebnis& e);

// The goal measure in quotes, for sentences: "„Mittlere Wartezeit (See),
// alle Tankertypen“".
std::string zieltext(const vergleichsergebnis& e);

// The selected point's mean waiting time with its interval from the fresh
// confirmation replications, as a sentence; only with a selection that
// has them.
std::string bestaetigungssatz(const vergleichsergebnis& e);

// What a line of the decisions says, so that a view picks the lines it
// shows without reading their text.
enum class entscheidungsart {
  hinweis,      // the runs are too short, or a queue grows
  genauigkeit,  // the precision reached or missed
  auswahl,      // the selected point, its guarantee, its confirmation, its close rivals
  ausscheidung, // the points the selection eliminated, by replication count
  laufzahl,     // the runs of the sequential mode in all
};

struct entscheidungszeile {
  entscheidungsart art;
  std::string text;    // one line, without its line break
  bool absatz = false; // an empty line before it
};

// The notes and the lines on the precision, the selection and the runs, in
// the order the table prints them (none for a plain --laeufe comparison
// without notes).
std::vector<entscheidungszeile> entscheidungszeilen(const vergleichsergebnis& e);
// The same as text, each paragraph after an empty line.
std::string entscheidungstext(const vergleichsergebnis& e);

// How the tankers' draws were made, for the outputs: "synchron" or
// "beschrieben", and the sentence that explains it.
const char* zufallsname(const vergleichsergebnis& e);
std::string zufallssatz(const vergleichsergebnis& e);

// ", Verkehr 80 % bis 140 %" (empty at the usual traffic alone).
std::string verkehrtext(const vergleichsergebnis& e);

// Where counting began: "ab leerem Hafen" or after the warm-up (one count
// of days for all points, or each point's own), as a sentence.
std::string zaehlbeginnsatz(const vergleichsergebnis& e);
// The points whose queue grows to the end of the runs, or empty.
std::string wachstumssatz(const vergleichsergebnis& e);
// The points whose queue rises where the runs cannot tell warm-up from
// growth; empty if none.
std::string wachstumunklarsatz(const vergleichsergebnis& e);
// The points whose runs are too short for their automatic warm-up plus a
// counting period as long, or whose warm-up the pilot cannot tell, and the
// advice, or empty.
std::string einschwinggrenzesatz(const vergleichsergebnis& e);

} // namespace vellmark
