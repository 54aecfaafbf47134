// Start-up: --help and --version answered on the terminal, --startwert N
// taken as every run's seed (over a scenario's), --szenario DATEI read and
// checked, anything else
// not understood refused there, a missing display said in German; else the
// application, the main window (its creation sets the start values and
// makes the hidden settings dialog), then the message loop until the main
// window is closed.
#include "anwendung.h"
#include "anzeigepruefung.h"
#include "befehlszeile.h"
#include "form1.h"

int main(int argc, char** argv) {
  const vellmark::befehlszeilenwunsch wunsch = vellmark::befehlszeileauswerten(argc, argv);
  if (wunsch.ende) return *wunsch.ende;
  if (const auto ende = vellmark::ohneanzeige(argc, argv)) return *ende;
  vellmark::anwendung app(argc, argv);
  TForm1 form1;
  if (wunsch.szenario) form1.szenariosetzen(*wunsch.szenario);
  // The same tankers in every run, and on every machine given the same N.
  if (wunsch.startwert) form1.sim().startwertsetzen(*wunsch.startwert);
  form1.show();
  return app.exec();
}
