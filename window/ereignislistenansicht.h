#pragma once
// The event list view: one line per pending event, in list order.

class QListWidget;

namespace vellmark {

class simulation;

class ereignislistenansicht {
public:
  explicit ereignislistenansicht(QListWidget* erlistbox) : erlistbox_(erlistbox) {}

  // The list to show at the next zeigen().
  void merken(const simulation& sim) { sim_ = &sim; }
  // Writes the pending events into the list box, touching only lines that
  // differ. Called between two evaluated events only.
  void zeigen();

private:
  const simulation* sim_ = nullptr;
  QListWidget* erlistbox_;
};

} // namespace vellmark
