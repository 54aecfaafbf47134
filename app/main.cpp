// Start-up: the application, the main window (its creation sets the start
// values), the hidden settings dialog, then the message loop until the main
// window is closed.
#include "anwendung.h"
#include "form1.h"
#include "optunit.h"

int main(int argc, char** argv) {
  vellmark::anwendung app(argc, argv);
  TForm1 form1;
  Toptionform optionform;
  form1.optionformsetzen(&optionform);
  form1.show();
  return app.exec();
}
