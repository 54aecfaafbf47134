#pragma once
// Computes one order of a comparison (see laufbestellung.h): a run of a
// design point with what its days are wanted for, or a point's warm-up
// pilot. The same code for the threads of a native comparison and for a
// browser's worker that gets the order as bytes.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "laufbestellung.h"

namespace vellmark {

// Runs a pilot has: many replications from the empty harbour, so that the
// mean curve and its halves tell the day the point settles.
inline constexpr int32_t pilotlaeufe = 1000;

struct rechenumstand {
  unsigned threads = 1; // a pilot's runs spread over them
  const std::atomic<bool>* abbruch = nullptr;
  std::function<void(std::size_t erledigt)> fortschritt; // a pilot's runs done
  tagesempfaenger* weiter = nullptr;                     // a run: every day besides
};

// Throws fehler as the engine does, and versuchabgebrochen soon after
// abbruch turns true.
antwort auftragrechnen(const bestellung& b, const rechenumstand& u = {});

// For a worker: the answer's bytes to an order's bytes. A failed
// computation is an answer with its message; bytes that are no order throw
// fehler.
std::string auftragbeantworten(const std::string& bytes);

} // namespace vellmark
