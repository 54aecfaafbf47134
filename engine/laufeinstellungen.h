#pragma once
// The settings of a run, as one value: the window's settings dialog
// edits it, the runner reads it from its options, the batch makes one per
// design point, and the simulation holds it.
#include <cstdint>

#include "modellkonstanten.h"
#include "strategien.h"

namespace vellmark {

struct laufeinstellungen {
  // The tug crews' first shift of each day begins at this hour and minute.
  int32_t schichtbeginnstunde = 6;
  int32_t schichtbeginnminute = 0;
  strategieart strategie = strategieart::fifo;
  bool fleissig = true; // false: lazy crews
  // Each tanker's arrival gap, type and loading time drawn together when it
  // is made, so that runs with other settings but the same seed see the same
  // tankers. Off: the loading time is drawn at berthing, as the window does.
  bool synchron = false;
  // The harbour: loading stations (stationenmindest..stationenhoechst) and
  // tugs (schleppermindest..schlepperhoechst), each tug with its own crews
  // on the same shifts. Read at run begin only.
  int32_t stationen = stationenueblich;
  int32_t schlepper = schlepperueblich;
  bool operator==(const laufeinstellungen&) const = default;
};

} // namespace vellmark
