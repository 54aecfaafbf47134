#include "anwendung.h"

#include <QIcon>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "anzeigepruefung.h"
#include "meldungen.h"
#include "schrift.h"
#include "uebersetzung.h"

// The resource lies in a static library: named here, so that the linker
// keeps it (outside any namespace, as Qt's macro requires).
static void symboleinbinden() { Q_INIT_RESOURCE(symbol); }

namespace vellmark {

namespace {

bool stilgewaehlt = false;
std::vector<std::string> aufruf;
QtMessageHandler vorheriger = nullptr;

// Qt ends the program with abort() when its platform cannot start, e.g. a
// display that is named but does not answer: its own words stay, then the
// German message with the ways out, and the end with 1 like any failed start.
void plattformwaechter(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
  if (art != QtFatalMsg) {
    if (vorheriger != nullptr) vorheriger(art, kontext, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(text));
  ohneanzeigemelden(aufruf, "die eingestellte grafische Anzeige ist nicht erreichbar");
  std::fflush(stderr);
  std::_Exit(1);
}

// Runs before Qt's constructor: Qt takes "-style" out of the arguments, so
// look before it does, and guard the platform's start.
int& vorbereiten(int& argc, char** argv) {
  stilgewaehlt = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-style") == 0 || std::strncmp(argv[i], "-style=", 7) == 0) stilgewaehlt = true;
  }
  aufruf.assign(argv, argv + argc);
  vorheriger = qInstallMessageHandler(plattformwaechter);
  return argc;
}

} // namespace

anwendung::anwendung(int& argc, char** argv) : QApplication(vorbereiten(argc, argv), argv) {
  qInstallMessageHandler(vorheriger);
  setApplicationName(QString::fromUtf8(anwendungstitel));
  setApplicationVersion(QStringLiteral(VELLMARK_VERSION));
  // The program's symbol in the task bar and window lists, compiled in.
  symboleinbinden();
  setWindowIcon(QIcon(QStringLiteral(":/vellmark.svg")));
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
