#include "anwendung.h"

#include <exception>

#include "meldungen.h"
#include "schrift.h"

namespace vellmark {

anwendung::anwendung(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromUtf8(anwendungstitel));
  schriftenladen();
}

bool anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  // Handlers catch their own failures where they are connected; this only
  // keeps anything else that slips through from ending the program.
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    fehleranzeigen(fehler);
  } catch (...) {
    fehleranzeigen(QStringLiteral("Unbekannter Fehler"));
  }
  return false;
}

} // namespace vellmark
