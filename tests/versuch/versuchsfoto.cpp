// Saves pictures of the experiment window as the user sees it, for the
// guide and for checking the layout by eye (not a test):
//   vellmark-versuchsfoto PREFIX [options of vellmark-versuch]
// PREFIX-formular.png before the start, PREFIX-laeuft.png while it runs and
// PREFIX-ergebnis.png at its end; exit code 1 when the experiment was too
// short to be seen running.
#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "anwendung.h"
#include "fehler.h"
#include "mitpunkt.h"
#include "versuchsaufruf.h"
#include "versuchsfenster.h"

namespace {

// A window's picture in 256 colours: the same to the eye, a third of the file.
void speichern(QWidget& fenster, const QString& datei) {
  // As the user sees it: with the layout a new result asked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  fenster.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(datei);
}

} // namespace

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
  fenster.show();
  // A move of the bar short of its end, so the picture shows a remaining
  // time; one from the middle of the way where there is one. Grabbed in the
  // signal, before the next report.
  auto* balken = fenster.findChild<QProgressBar*>("fortschrittsbalken");
  bool laufbild = false;
  bool mittig = false;
  QObject::connect(balken, &QProgressBar::valueChanged, [&](int wert) {
    if (mittig || !fenster.laeuft() || wert <= 0 || wert >= balken->maximum()) return;
    const double anteil = static_cast<double>(wert) / balken->maximum();
    mittig = anteil >= 0.2 && anteil <= 0.8;
    if (laufbild && !mittig) return;
    speichern(fenster, praefix + "-laeuft.png");
    laufbild = true;
  });
  QTimer abfrage;
  QObject::connect(&abfrage, &QTimer::timeout, [&] {
    if (fenster.laeuft() || fenster.ergebnis() == nullptr) return;
    speichern(fenster, praefix + "-ergebnis.png");
    app.exit(laufbild ? 0 : 1);
  });
  QTimer::singleShot(300, [&] {
    speichern(fenster, praefix + "-formular.png");
    if (!fenster.starten()) {
      app.exit(1);
      return;
    }
    abfrage.start(50);
  });
  return app.exec();
}
