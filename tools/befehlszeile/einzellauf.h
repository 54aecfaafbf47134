#pragma once
// A single headless run as vellmark-lauf makes it: the simulation set up
// from the options, and the trace of its evaluated events. Apart from main
// so the fingerprint's trace of event fields takes the very same run.
#include <string>

#include "anzeige.h"
#include "ereignisliste.h"
#include "laufoptionen.h"
#include "simulation.h"

namespace vellmark {

// Seed, settings, traffic and run number of the options' single run.
void einzellaufeinrichten(simulation& sim, const laufoptionen& o);

// Writes a line for each event just before it is evaluated, as zeile makes
// it from the event. In the discrete loop the next event is the first of
// the last list refresh, and the clock is set from it right before its
// evaluation.
class ereignisprotokoll : public anzeige {
public:
  using zeilenart = std::string (*)(const ereignislistenelement&);
  ereignisprotokoll(std::string& ziel, zeilenart zeile) : ziel_(ziel), zeile_(zeile) {}
  void ereignislisteanzeigen(const simulation& sim) override;
  void uhranzeigen(int32_t tag, std::string_view stunde, std::string_view minute) override;

private:
  std::string& ziel_;
  zeilenart zeile_;
  std::string naechste_;
};

} // namespace vellmark
