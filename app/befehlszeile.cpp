#include "befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>

#include "arbeitsmappe.h"
#include "uebersetzung.h"

namespace vellmark {

std::optional<int> befehlszeileauswerten(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser leser;
  // Qt's own options come with one dash (-style Fusion); read them as
  // unknown long options and leave them to Qt.
  leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe und endet, ohne ein Fenster zu öffnen."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Zeigt die Versionsnummer und endet."));
  leser.addOption(hilfe);
  leser.addOption(version);
  leser.parse(argumente);
  if (!leser.isSet(hilfe) && !leser.isSet(version)) return std::nullopt;

  // A core application (no display needed) gives the program's name and
  // folder and lets Qt's part of the help ("Aufruf:", "Optionen:") be German.
  int kernargc = 1;
  QCoreApplication kern(kernargc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(VELLMARK_VERSION));
  QTranslator uebersetzer;
  qtdeutschladen(kern, uebersetzer);

  if (leser.isSet(hilfe)) {
    const QString mappe = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/' +
                                                   QString::fromUtf8(arbeitsmappenname));
    leser.setApplicationDescription(
        QStringLiteral("Vellmark-Simulation %1: ein Ölhafen im Modell. Ohne Optionen öffnet sich das "
                       "Programmfenster.\n"
                       "Die Arbeitsmappe für den Export liegt neben dem Programm: %2\n"
                       "Qt-Optionen wie -style NAME oder -platform NAME gelten wie bei jedem Qt-Programm.\n"
                       "Rechnen ohne Fenster: vellmark-lauf --help")
            .arg(QCoreApplication::applicationVersion(), mappe));
    std::fputs(leser.helpText().toLocal8Bit().constData(), stdout);
  } else {
    std::printf("vellmark %s\n", qPrintable(QCoreApplication::applicationVersion()));
  }
  return 0;
}

} // namespace vellmark
