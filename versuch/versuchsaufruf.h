#pragma once
// Command line of vellmark-versuch: the options of vellmark-lauf fill the
// window's fields, --sofort starts the experiment at once.
#include <optional>
#include <string>
#include <vector>

#include "fehler.h"
#include "formularwerte.h"
#include "laufoptionen.h"

namespace vellmark {

struct versuchsaufruf {
  laufoptionen optionen;
  bool sofort = false;
  bool hilfe = false;
  // --szenario DATEI: the fields as the file gives them over those of the
  // options, read and checked.
  std::optional<formularwerte> szenario;
};

// Without any experiment option the window's own start values: all six
// configurations, shift begin 06:00, one year, 10 replications,
// synchronised draws. With options they mean what they mean to
// vellmark-lauf; only a missing --stopp or a missing count of replications
// is taken from the start values. --szenario DATEI is read over the fields
// the options fill. Throws fehler with a German message.
versuchsaufruf versuchsaufruflesen(std::vector<std::string> argumente);

// The program's own arguments out of argv, Qt's options (-platform NAME,
// -style NAME, ...) left to Qt; throws fehler for a Qt option without its
// value.
std::vector<std::string> eigeneargumente(int argc, char** argv);

extern const char* const versuchshilfetext;   // --help
extern const char* const versuchsaufrufzeile; // after a refused option

} // namespace vellmark
