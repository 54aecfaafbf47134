#include "anwendung.h"

#include <QStyle>

#include <cstring>
#include <exception>

#include "meldungen.h"
#include "schrift.h"
#include "uebersetzung.h"

namespace vellmark {

namespace {

bool stilgewaehlt = false;

// Qt takes "-style" out of the arguments, so look before it does.
int& stilvormerken(int& argc, char** argv) {
  stilgewaehlt = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-style") == 0 || std::strncmp(argv[i], "-style=", 7) == 0) stilgewaehlt = true;
  }
  return argc;
}

} // namespace

anwendung::anwendung(int& argc, char** argv) : QApplication(stilvormerken(argc, argv), argv) {
  setApplicationName(QString::fromUtf8(anwendungstitel));
  setApplicationVersion(QStringLiteral(VELLMARK_VERSION));
  qtdeutschladen(*this, qtdeutsch_);
  // The window was laid out for the classic look: group titles on the frame
  // line, bevelled buttons. A style the user asks for still wins.
  if (!stilgewaehlt) setStyle(QStringLiteral("Windows"));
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
