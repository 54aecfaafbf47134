#include "befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "arbeitsmappe.h"
#include "fehler.h"
#include "optionswerte.h"
#include "qtoptionen.h"
#include "szenariodatei.h"
#include "uebersetzung.h"

namespace vellmark {

namespace {

enum class wunsch { fenster, hilfe, version };

} // namespace

befehlszeilenwunsch befehlszeileauswerten(int argc, char** argv) {
  const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "vellmark").filename().string();
  const zerlegtebefehlszeile befehlszeile = befehlszeilezerlegen(argc, argv);
  // Anything not understood ends the program before a window opens, as a
  // mistyped option of vellmark-lauf does: a typo should not go unnoticed.
  const auto falsch = [&](const std::string& was) {
    std::fprintf(stderr, "%s: %s. Hilfe: %s --help\n", name.c_str(), was.c_str(), name.c_str());
    return befehlszeilenwunsch{2, std::nullopt, std::nullopt};
  };
  if (befehlszeile.ohnewert) return falsch("Der Qt-Option '" + *befehlszeile.ohnewert + "' fehlt ihr Wert");
  wunsch w = wunsch::fenster;
  std::optional<uint32_t> startwert;
  std::optional<hafenszenario> szenario;
  const std::vector<std::string>& eigene = befehlszeile.eigene;
  for (std::size_t i = 0; i < eigene.size(); ++i) {
    const std::string& arg = eigene[i];
    if (arg == "--startwert" || arg.starts_with("--startwert=")) {
      const bool mitgleich = arg != "--startwert";
      if (!mitgleich && i + 1 == eigene.size()) return falsch("Zur Option --startwert fehlt der Wert");
      try {
        startwert = startwertlesen(mitgleich ? arg.substr(arg.find('=') + 1) : eigene[++i], "--startwert");
      } catch (const fehler& f) {
        return falsch(f.what());
      }
    } else if (arg == "--szenario" || arg.starts_with("--szenario=")) {
      const bool mitgleich = arg != "--szenario";
      if (!mitgleich && i + 1 == eigene.size()) return falsch("Zur Option --szenario fehlt die Datei");
      const std::string pfad = mitgleich ? arg.substr(arg.find('=') + 1) : eigene[++i];
      try {
        szenario = hafenszenariolesen(szenariodateilesen(pfad), hafenszenario{});
      } catch (const fehler& f) {
        return falsch("Das Szenario '" + pfad + "' wird nicht geöffnet: " + f.what());
      }
    } else if (arg == "-h" || arg == "--help" || arg == "-help") {
      w = wunsch::hilfe;
    } else if (arg == "-v" || arg == "--version" || arg == "-version") {
      if (w == wunsch::fenster) w = wunsch::version;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "--") {
      return falsch("Unbekannte Option '" + arg + "'");
    } else if (arg != "--") {
      return falsch("Unerwartetes Argument '" + arg + "': eine Datei nimmt das Programm nur mit --szenario DATEI");
    }
  }
  if (w == wunsch::fenster) return {std::nullopt, startwert, szenario};

  // A core application (no display needed) gives the program's name and
  // folder and lets Qt's part of the help ("Aufruf:", "Optionen:") be German.
  int kernargc = 1;
  QCoreApplication kern(kernargc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(VELLMARK_VERSION));
  QTranslator uebersetzer;
  qtdeutschladen(kern, uebersetzer);

  if (w == wunsch::hilfe) {
    QCommandLineParser leser;
    leser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                     QStringLiteral("Zeigt diese Hilfe und endet, ohne ein Fenster zu öffnen.")});
    leser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Zeigt die Versionsnummer und endet.")});
    leser.addOption({QStringLiteral("startwert"),
                     QStringLiteral("Jeder Lauf rechnet mit dem Startwert N: dieselben Tanker wie vellmark-lauf "
                                    "--seed N, auf jedem Rechner."),
                     QStringLiteral("N")});
    leser.addOption({QStringLiteral("szenario"),
                     QStringLiteral("Öffnet das Szenario DATEI (Einstellungen, Startwert, automatischer Stopp), "
                                    "wie „Szenario öffnen …“ im Menü „Datei“; --startwert gilt vor seinem Startwert."),
                     QStringLiteral("DATEI")});
    const QString mappe =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(arbeitsmappenname));
    leser.setApplicationDescription(
        QStringLiteral("Vellmark-Simulation %1: ein Ölhafen im Modell. Ohne Optionen öffnet sich das "
                       "Programmfenster; es braucht eine grafische Anzeige (ohne eine: xvfb-run -a vellmark).\n"
                       "Die Arbeitsmappe für den Export liegt neben dem Programm: %2\n"
                       "Qt-Optionen wie -style NAME oder -platform NAME gelten wie bei jedem Qt-Programm; "
                       "andere Optionen und Argumente werden abgelehnt (Rückgabewert 2).\n"
                       "Rechnen ohne Fenster: vellmark-lauf --help")
            .arg(QCoreApplication::applicationVersion(), mappe));
    std::fputs(leser.helpText().toLocal8Bit().constData(), stdout);
  } else {
    std::printf("vellmark %s\n", qPrintable(QCoreApplication::applicationVersion()));
  }
  return {0, std::nullopt, std::nullopt};
}

} // namespace vellmark
