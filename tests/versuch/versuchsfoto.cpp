// Saves pictures of the experiment window as the user sees it, for the
// guide and for checking the layout by eye (not a test):
//   vellmark-versuchsfoto PREFIX [options of vellmark-versuch]
// PREFIX-formular.png before the start, PREFIX-laeuft.png while it runs (if
// it runs long enough to be seen) and PREFIX-ergebnis.png at its end.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "anwendung.h"
#include "mitpunkt.h"
#include "versuchsaufruf.h"
#include "versuchsfenster.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: vellmark-versuchsfoto PRÄFIX [Optionen von vellmark-versuch]\n");
    return 2;
  }
  const QString praefix = QString::fromLocal8Bit(argv[1]);
  vellmark::versuchsaufruf aufruf;
  try {
    std::vector<std::string> argumente = vellmark::eigeneargumente(argc, argv);
    argumente.erase(argumente.begin());
    aufruf = vellmark::versuchsaufruflesen(argumente);
  } catch (const vellmark::fehler& f) {
    std::cerr << "vellmark-versuchsfoto: " << vellmark::mitpunkt(f.what()) << "\n";
    return 2;
  }
  aufruf.sofort = false;
  vellmark::anwendung app(argc, argv);
  vellmark::versuchsfenster fenster(aufruf);
  fenster.resize(1180, 640);
  fenster.show();
  bool laufbild = false;
  QTimer abfrage;
  QObject::connect(&abfrage, &QTimer::timeout, [&] {
    if (fenster.laeuft()) {
      // Once the bar has moved, so the picture shows a remaining time.
      if (!laufbild && fenster.findChild<QWidget*>("fortschrittsbalken")->property("value").toInt() > 0) {
        fenster.grab().save(praefix + "-laeuft.png");
        laufbild = true;
      }
      return;
    }
    if (fenster.ergebnis() == nullptr) return;
    fenster.grab().save(praefix + "-ergebnis.png");
    app.quit();
  });
  QTimer::singleShot(300, [&] {
    fenster.grab().save(praefix + "-formular.png");
    if (!fenster.starten()) {
      app.exit(1);
      return;
    }
    abfrage.start(50);
  });
  return app.exec();
}
