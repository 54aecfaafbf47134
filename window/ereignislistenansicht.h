#pragma once
// The event list view: one line per pending event, in list order.
#include <cstddef>
#include <vector>

#include "ereignisliste.h"
#include "tanker.h"

class QListWidget;

namespace vellmark {

class simulation;

class ereignislistenansicht {
public:
  explicit ereignislistenansicht(QListWidget* erlistbox) : erlistbox_(erlistbox) {}

  // Keeps the pending events as they stand; cheap enough for every event.
  void merken(const simulation& sim);
  // Writes the kept events into the list box, touching only lines that differ.
  void zeigen();

private:
  // A copy of the tanker, so the line can still be written after the run
  // has dropped its tankers.
  struct eintrag {
    ereignislistenelement ereignis;
    tankerelement tanker;
  };
  std::vector<eintrag> abbild_;
  QListWidget* erlistbox_;
};

} // namespace vellmark
