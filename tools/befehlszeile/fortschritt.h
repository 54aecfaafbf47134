#pragma once
// Progress of a long comparison on stderr: nothing for a batch under one
// second, one line updated in place on a terminal, plain lines otherwise.
#include <cstddef>
#include <ostream>

namespace vellmark {

class fortschrittsanzeige {
public:
  fortschrittsanzeige(std::ostream& ziel, bool terminal, std::size_t gesamt)
      : ziel_(ziel), terminal_(terminal), gesamt_(gesamt) {}

  // The plan of a sequential comparison grows by rounds.
  void gesamtsetzen(std::size_t gesamt) { gesamt_ = gesamt; }
  // vergangen: seconds since the batch began.
  void melden(std::size_t erledigt, double vergangen);
  // The last state, and the end of the in-place line, if anything was shown.
  void abschliessen(std::size_t erledigt);
  // After a failure: only ends the in-place line, so a message can follow.
  void abbrechen();

private:
  void zeigen(std::size_t erledigt);

  std::ostream& ziel_;
  bool terminal_;
  std::size_t gesamt_;
  bool gezeigt_ = false;
  std::size_t letztererledigt_ = 0;
  double letztezeile_ = 0.0;
};

} // namespace vellmark
