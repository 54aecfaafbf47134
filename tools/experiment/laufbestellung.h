#pragma once
// One piece of a comparison's work as a value that can leave the process:
// the order (a run of a design point, or the warm-up pilot of a point) and
// its answer, each with a byte encoding. A worker that has neither the
// experiment nor its decisions computes an order from its bytes alone; the
// answer carries the order it answers, so that it cannot be filed under
// another. Doubles travel as their bit patterns: an answer read back is the
// value the worker computed, bit for bit.
#include <cstdint>
#include <string>
#include <vector>

#include "laufergebnis.h"
#include "versuchspunkt.h"
#include "zeittexte.h"

namespace vellmark {

struct bestellung {
  enum class art : uint8_t { lauf = 1, pilot = 2 };
  art was = art::lauf;
  versuchspunkt punkt;
  zeitpunkt stopp;
  // A run: its seed and replication. A pilot: the seed of its run 1 and
  // the number of its runs (run n has seed startwert + n - 1).
  uint32_t startwert = 0;
  int32_t laufnummer = 1;
  int32_t einschwingtage = 0;
  bool quantile = false;
  bool einzelwerte = false;
  // The run's days wanted: judged for growth (befund), and the daily queue
  // at sea handed back (reihe) for the Welch plot.
  bool befund = false;
  bool reihe = false;
  bool operator==(const bestellung&) const = default;
};

// What the decision on the warm-up needs of a point's pilot: the day its
// mean curve settles over all runs and over each half (einschwingtag), and
// the mean curve.
struct pilotbefund {
  int32_t tag = -1;
  int32_t erste = -1;
  int32_t zweite = -1;
  std::vector<double> mittel;
};

struct antwort {
  // Not empty: computing the order failed with this message (German,
  // without the closing full stop); nothing else is set.
  std::string fehlertext;
  laufergebnis ergebnis;        // a run
  std::vector<double> schlange; // a run with reihe: the daily queue at sea
  pilotbefund pilot;            // a pilot
};

std::string bestellungschreiben(const bestellung& b);
// Throws fehler (German) for bytes that are no order of this version.
bestellung bestellunglesen(const std::string& bytes);

std::string antwortschreiben(const bestellung& b, const antwort& a);
// The order bytes an answer carries; throws fehler (German) for bytes that
// are no answer of this version.
std::string antwortauftrag(const std::string& bytes);
// The answer to b; throws fehler (German) for bytes that are no answer of
// this version, are cut off, or answer another order.
antwort antwortlesen(const std::string& bytes, const bestellung& b);

} // namespace vellmark
