#pragma once
// The runs of a comparison, in rounds spread over threads: a fixed count
// (--laeufe), or replications added until every point is precise enough
// (--genauigkeit) and/or the best point is selected (--bester), and the
// warm-up picked from a pilot pass (--einschwingen auto).
//
// The rounds only batch the work. Every decision is taken as if the
// replications came one at a time: a point's precision stops at the first
// count at which the rule holds, the selection sees replication r of every
// point still in the race, and replications a round computed past a
// decision are dropped. So the counts and figures depend on neither the
// number of threads nor the size of the rounds.
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "laufbestellung.h"
#include "vergleichsergebnis.h"
#include "versuchsvorgabe.h"

namespace vellmark {

// Progress: runs done and runs planned so far (the plan grows by rounds).
using versuchsfortschritt = std::function<void(std::size_t erledigt, std::size_t geplant)>;

// Thrown when the experiment was cancelled; nothing of it is kept.
struct versuchabgebrochen : std::exception {
  const char* what() const noexcept override { return "Der Versuch wurde abgebrochen"; }
};

// Where the runs' answers come from when they are not computed here on
// threads: a batch's orders in, their answers in the same order out.
class laufquelle {
public:
  virtual ~laufquelle() = default;
  virtual std::vector<antwort> beantworten(const std::vector<bestellung>& stapel) = 0;
};

// Throws fehler naming the failed run (point, replication, seed), and
// versuchabgebrochen soon after abbruch (if given) turns true: no run is
// begun after that, and those running end first.
vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, unsigned threads, const versuchsfortschritt& fortschritt,
                                  const std::atomic<bool>* abbruch = nullptr);
// The same comparison with every batch (the pilots, the rounds, the
// confirmation) answered by quelle; what quelle throws passes through.
// The same figures as computed here. Not with allereihen (--reihen).
vergleichsergebnis versuchrechnen(const versuchsvorgabe& v, laufquelle& quelle);

// Replications the first round gives every point in the sequential mode:
// the first stage of the selection and the least the precision rule asks.
int32_t ersterunde(const versuchsvorgabe& v);

} // namespace vellmark
