#pragma once
// Qt's own command line options (-style NAME, -platform NAME, -display
// HOST:N, ...), which the application object takes out of the arguments
// itself. A window program answers its own options, and says that no
// display is there, before any application exists, so it has to know which
// arguments are Qt's.
#include <optional>
#include <string>
#include <vector>

namespace vellmark {

struct zerlegtebefehlszeile {
  // The program's own arguments in order, without the program's name and
  // without Qt's options and their values.
  std::vector<std::string> eigene;
  // What -platform and -display name, the last one given.
  std::optional<std::string> plattform;
  std::optional<std::string> anzeige;
  // A Qt option that takes a value but came last, without one.
  std::optional<std::string> ohnewert;
};

// Splits argv[1..argc-1]. Qt's options count with one or two leading
// dashes, as Qt reads them; everything after "--" is the program's.
zerlegtebefehlszeile befehlszeilezerlegen(int argc, char** argv);

} // namespace vellmark
