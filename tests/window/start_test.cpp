// The program's start before any window: its own options, Qt's options, the
// decision whether a display is there and the German message without one
// (the built program run as a child process), and the window icon.
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <map>
#include <string>
#include <vector>

#include "anzeigepruefung.h"
#include "fensterhilfen.h"
#include "qtoptionen.h"

namespace {

using argumente = std::vector<std::string>;

vellmark::zerlegtebefehlszeile zerlegen(argumente args) {
  args.insert(args.begin(), "vellmark");
  std::vector<char*> zeiger;
  for (std::string& a : args) zeiger.push_back(a.data());
  return vellmark::befehlszeilezerlegen(static_cast<int>(zeiger.size()), zeiger.data());
}

struct ergebnis {
  int code = -1;
  QString ausgabe;
  QString fehler;
};

// The built program with the given environment over one that has no
// display at all.
ergebnis starten(const QStringList& args, const std::map<QString, QString>& umgebung = {},
                 const char* programm = VELLMARK_PROGRAMM) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const auto& [name, wert] : umgebung) env.insert(name, wert);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(programm, args);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 1000 + p.exitCode(),
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class start_test : public QObject {
  Q_OBJECT

private slots:
  // Qt's options and their values are taken out, with one or two dashes;
  // the rest stays the program's, in order.
  void qtoptionen() {
    const auto z = zerlegen({"-style", "Fusion", "--help", "-platform", "offscreen", "--reverse", "-style=Windows",
                             "--display", ":3", "-x", "datei", "--", "-style"});
    QCOMPARE(z.eigene, (argumente{"--help", "-x", "datei", "--", "-style"}));
    QCOMPARE(z.plattform.value_or(""), std::string("offscreen"));
    QCOMPARE(z.anzeige.value_or(""), std::string(":3"));
    QVERIFY(!z.ohnewert);
    const auto ohne = zerlegen({"--version", "-platform"});
    QCOMPARE(ohne.eigene, (argumente{"--version"}));
    QCOMPARE(ohne.ohnewert.value_or(""), std::string("-platform"));
  }

  // Whether a display is there, from the platform (argument before
  // QT_QPA_PLATFORM before Qt's default) and the display variables.
  void anzeigefehlt_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QString>("grund");
    const QString keine = "DISPLAY und WAYLAND_DISPLAY sind leer";
    QTest::newRow("nichts gesetzt") << QStringList{} << QStringList{} << keine;
    QTest::newRow("leere Werte") << QStringList{} << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << keine;
    QTest::newRow("X11") << QStringList{} << QStringList{"DISPLAY=:0"} << "";
    QTest::newRow("Wayland") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "";
    QTest::newRow("offscreen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << "";
    QTest::newRow("minimal mit Optionen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=minimal:x=1"} << "";
    QTest::newRow("xcb ohne DISPLAY") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=w"}
                                      << "DISPLAY ist leer";
    QTest::newRow("wayland ohne WAYLAND_DISPLAY")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << "WAYLAND_DISPLAY ist leer";
    QTest::newRow("Liste, eine geht") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"}
                                      << "";
    QTest::newRow("-platform vor der Umgebung")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"} << "";
    QTest::newRow("-platform xcb trotz offscreen")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << "DISPLAY ist leer";
    QTest::newRow("-display statt DISPLAY") << QStringList{"-display", ":1"} << QStringList{} << "";
  }

  void anzeigefehlt() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, umgebung);
    QFETCH(QString, grund);
    argumente a;
    for (const QString& s : args) a.push_back(s.toStdString());
    std::map<std::string, std::string> werte;
    for (const QString& s : umgebung) werte[s.section('=', 0, 0).toStdString()] = s.section('=', 1).toStdString();
    const auto ergebnis = vellmark::anzeigefehlt(zerlegen(a), [&](const char* name) -> const char* {
      const auto w = werte.find(name);
      return w == werte.end() ? nullptr : w->second.c_str();
    });
    QCOMPARE(QString::fromStdString(ergebnis.value_or("")), grund);
  }

  // The program without a display: its own options answer (0), anything
  // not understood is named (2), else the German message with the ways out
  // (1); never Qt's abort.
  void ohneanzeige_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("fehlertext");
    QTest::newRow("ohne Argumente") << QStringList{} << 1 << "xvfb-run -a " VELLMARK_PROGRAMM "\n";
    QTest::newRow("Qt-Option") << QStringList{"-style", "Fusion"} << 1
                               << "xvfb-run -a " VELLMARK_PROGRAMM " -style Fusion\n";
    QTest::newRow("unbekannte Option") << QStringList{"--hilfe"} << 2 << "Unbekannte Option '--hilfe'";
    QTest::newRow("unbekannte Option, Qt-Option davor")
        << QStringList{"-style", "Fusion", "-x"} << 2 << "Unbekannte Option '-x'";
    QTest::newRow("Argument") << QStringList{"mappe.xls"} << 2 << "Unerwartetes Argument 'mappe.xls'";
    QTest::newRow("Qt-Option ohne Wert") << QStringList{"-style"} << 2 << "'-style' fehlt ihr Wert";
    QTest::newRow("--startwert") << QStringList{"--startwert", "5"} << 1
                                 << "xvfb-run -a " VELLMARK_PROGRAMM " --startwert 5\n";
    QTest::newRow("--startwert ohne Wert")
        << QStringList{"--startwert"} << 2 << "Zur Option --startwert fehlt der Wert";
    QTest::newRow("--startwert falsch")
        << QStringList{"--startwert=-1"} << 2
        << "Der Startwert (--startwert) muss zwischen 0 und 2147483647 liegen oder hexadezimal zwischen $0 und $FFFFFFFF "
           "(eingegeben: '-1')";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "";
  }

  void ohneanzeige() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, fehlertext);
    const ergebnis e = starten(args);
    QCOMPARE(e.code, code);
    if (code == 0) {
      QVERIFY(e.fehler.isEmpty());
      QVERIFY(e.ausgabe.contains(args.front() == "--help" ? "Aufruf:" : "vellmark "));
      return;
    }
    QVERIFY(e.ausgabe.isEmpty());
    QVERIFY2(e.fehler.contains(fehlertext), qPrintable(e.fehler));
    if (code == 1) {
      QVERIFY(e.fehler.startsWith("vellmark: Das Fenster kann sich nicht öffnen: es ist keine grafische Anzeige da "
                                  "(DISPLAY und WAYLAND_DISPLAY sind leer)."));
      QVERIFY(e.fehler.contains("vellmark-lauf --help"));
    }
  }

  // The experiment window takes the same way out, in its own name.
  void versuchohneanzeige() {
    const ergebnis ohne = starten({"--stopp", "30:00:00"}, {}, VELLMARK_VERSUCH);
    QCOMPARE(ohne.code, 1);
    QVERIFY2(ohne.fehler.startsWith("vellmark-versuch: Das Fenster kann sich nicht öffnen: es ist keine grafische "
                                    "Anzeige da"),
             qPrintable(ohne.fehler));
    QVERIFY(ohne.fehler.contains("xvfb-run -a " VELLMARK_VERSUCH " --stopp 30:00:00\n"));
    const ergebnis falsch = starten({"--quatsch"}, {}, VELLMARK_VERSUCH);
    QCOMPARE(falsch.code, 2);
    QVERIFY(falsch.fehler.contains("Unbekannte Option '--quatsch'"));
    QCOMPARE(starten({"--help"}, {}, VELLMARK_VERSUCH).code, 0);
  }

  // A display that is named but does not answer: Qt's own words, then the
  // German message, and exit code 1 in place of Qt's abort.
  void anzeigeantwortetnicht() {
    const ergebnis e = starten({}, {{"DISPLAY", ":7361"}, {"QT_QPA_PLATFORM", "xcb"}});
    QCOMPARE(e.code, 1);
    QVERIFY2(e.fehler.contains("Das Fenster kann sich nicht öffnen: die eingestellte grafische Anzeige ist nicht "
                               "erreichbar."),
             qPrintable(e.fehler));
    QVERIFY(e.fehler.contains("xvfb-run -a "));
  }

  // The icon is the program's own, drawn from the compiled-in SVG: its
  // light sky at the top, its dark water at the bottom; the main window
  // shows it.
  void symbol() {
    const QIcon symbol = QApplication::windowIcon();
    QVERIFY(!symbol.isNull());
    const QImage bild = symbol.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(bild.size(), QSize(64, 64));
    QCOMPARE(bild.pixelColor(32, 8), QColor("#cfe6f5"));
    QCOMPARE(bild.pixelColor(32, 60), QColor("#2f6f9f"));
    programm p;
    QCOMPARE(p.form1.windowIcon().cacheKey(), symbol.cacheKey());
  }
};

FENSTERTEST_MAIN(start_test)
#include "start_test.moc"
