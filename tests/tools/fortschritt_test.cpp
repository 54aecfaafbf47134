// The progress display of a long comparison on stderr.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "fortschritt.h"

using namespace vellmark;

namespace {

// What the display writes for a batch of 60 runs after the reports
// (done, seconds) given, closed with abschliessen(60), or after a failure
// with abbrechen().
std::string anzeige(bool terminal, std::initializer_list<std::pair<std::size_t, double>> meldungen,
                    bool abgebrochen = false) {
  std::ostringstream aus;
  fortschrittsanzeige a(aus, terminal, 60);
  for (const auto& [erledigt, vergangen] : meldungen) a.melden(erledigt, vergangen);
  if (abgebrochen) {
    a.abbrechen();
  } else {
    a.abschliessen(60);
  }
  return aus.str();
}

} // namespace

TEST(Fortschritt, ErstNachEinerSekunde) {
  EXPECT_EQ(anzeige(true, {{10, 0.2}, {50, 0.9}}), "") << "a short batch shows nothing";
}

TEST(Fortschritt, TerminalAmOrtSonstZeilen) {
  EXPECT_EQ(anzeige(true, {{10, 1.05}, {10, 1.15}, {12, 1.25}}),
            "\rLäufe: 10 von 60\rLäufe: 12 von 60\rLäufe: 60 von 60\n");

  // 12 at 1.5 s is within the second after the first line: no line.
  EXPECT_EQ(anzeige(false, {{10, 1.05}, {12, 1.5}, {30, 2.1}}),
            "Läufe: 10 von 60\nLäufe: 30 von 60\nLäufe: 60 von 60\n");

  // A failed batch ends the in-place line without claiming a count.
  EXPECT_EQ(anzeige(true, {{7, 1.5}}, true), "\rLäufe: 7 von 60\n");
}
