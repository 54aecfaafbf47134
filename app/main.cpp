// Start-up: --help and --version answered on the terminal, anything else
// not understood refused there, a missing display said in German; else the
// application, the main window (its creation sets the start values and
// makes the hidden settings dialog), then the message loop until the main
// window is closed.
#include "anwendung.h"
#include "anzeigepruefung.h"
#include "befehlszeile.h"
#include "form1.h"

int main(int argc, char** argv) {
  if (const auto ende = vellmark::befehlszeileauswerten(argc, argv)) return *ende;
  if (const auto ende = vellmark::ohneanzeige(argc, argv)) return *ende;
  vellmark::anwendung app(argc, argv);
  TForm1 form1;
  form1.show();
  return app.exec();
}
