// Start-up of vellmark-versuch: the command line answered on the terminal
// (--help, refused options), then the experiment window.
#include <iostream>

#include "anwendung.h"
#include "anzeigepruefung.h"
#include "fehler.h"
#include "mitpunkt.h"
#include "versuchsaufruf.h"
#include "versuchsfenster.h"

int main(int argc, char** argv) {
  vellmark::versuchsaufruf aufruf;
  try {
    aufruf = vellmark::versuchsaufruflesen(vellmark::eigeneargumente(argc, argv));
  } catch (const vellmark::fehler& f) {
    std::cerr << "vellmark-versuch: " << vellmark::mitpunkt(f.what()) << "\n" << vellmark::versuchsaufrufzeile << "\n";
    return 2;
  }
  if (aufruf.hilfe) {
    std::cout << vellmark::versuchshilfetext;
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  // Without a display Qt would abort in English: say in German what to do instead.
  if (const auto ende = vellmark::ohneanzeige(argc, argv)) return *ende;
  vellmark::anwendung app(argc, argv);
  vellmark::versuchsfenster fenster(aufruf);
  fenster.show();
  return app.exec();
}
