#pragma once
// Record and replay: a comparison computed by workers that have only an
// order's bytes. The coordinator (versuchrechnen) is deterministic, so it
// runs from the start against a store of answers; at the first batch with
// orders not in the store it stops with those orders (auftraegefehlen).
// The driver has them computed, files the answers and starts it again,
// until it finishes. Each pass reaches one batch further, and the result is
// the one a native run gives: every decision reads the same answers.
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "laufbestellung.h"
#include "versuchsablauf.h"

namespace vellmark {

// Thrown by the store at a batch it cannot answer: the orders it lacks,
// as bytes, in the batch's order.
struct auftraegefehlen : std::exception {
  std::vector<std::string> auftraege;
  const char* what() const noexcept override { return "Es fehlen Antworten von Rechenarbeitern"; }
};

class wiederholungsquelle final : public laufquelle {
public:
  // All answers of the batch, or auftraegefehlen with those missing.
  std::vector<antwort> beantworten(const std::vector<bestellung>& stapel) override;
  // Files an answer under the order it carries; throws fehler (German) for
  // bytes that are no answer, and leaves the store as it was.
  void ablegen(const std::string& antwortbytes);
  bool hat(const std::string& auftrag) const { return antworten_.contains(auftrag); }

private:
  // Order bytes -> the answer, read once when it is filed: each pass reads
  // every answer so far again.
  std::map<std::string, antwort> antworten_;
};

// The orders' bytes to their answers' bytes, in the same order.
using auftragsrechner = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

// versuchrechnen with every batch computed by rechnen, pass after pass.
vergleichsergebnis versuchwiederholen(const versuchsvorgabe& v, const auftragsrechner& rechnen);

} // namespace vellmark
