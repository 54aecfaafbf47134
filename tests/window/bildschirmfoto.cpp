// Saves a picture of the main window (and of the settings dialog) as the
// user would see it, for checking the layout by eye:
//   vellmark-bildschirmfoto [--groesse PROZENT] DATEI.png [TAG [STATIONEN SCHLEPPER] | stetig [SEKUNDEN]]
// The window at 100 % (or PROZENT, a size of its menu "Ansicht"), whatever
// size it has kept for the user; the user's kept size stays. With TAG, a discrete run with a fixed seed runs to that
// day first, in a harbour of that many stations and tugs when given; with "stetig", a continuous run at 6000x runs for
// four seconds (or SEKUNDEN).
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "anwendung.h"
#include "form1.h"

int main(int argc, char** argv) {
  int groesse = 100;
  if (argc > 3 && QString::fromLocal8Bit(argv[1]) == "--groesse") {
    groesse = QString::fromLocal8Bit(argv[2]).toInt();
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: vellmark-bildschirmfoto [--groesse PROZENT] DATEI.png [TAG]\n");
    return 2;
  }
  QTemporaryDir einstellungsordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsordner.path());
  vellmark::anwendung app(argc, argv);
  TForm1 form1;
  form1.massstabsetzen(groesse);
  form1.show();
  const QString datei = QString::fromLocal8Bit(argv[1]);
  const bool stetig = argc > 2 && QString::fromLocal8Bit(argv[2]) == "stetig";
  const int laufzeit = stetig && argc > 3 ? 1000 * QString::fromLocal8Bit(argv[3]).toInt() : 4000;
  if (stetig) {
    form1.sim().startwertsetzen(7);
    form1.findChild<QRadioButton*>("zf6000radiobutton")->click();
    form1.simstartbuttonClick();
  } else if (argc > 2) {
    form1.sim().startwertsetzen(7);
    if (argc > 4) {
      vellmark::laufeinstellungen e = form1.sim().einstellungen();
      e.stationen = QString::fromLocal8Bit(argv[3]).toInt();
      e.schlepper = QString::fromLocal8Bit(argv[4]).toInt();
      form1.sim().einstellungensetzen(e);
    }
    form1.findChild<QRadioButton*>("diskretradiobutton")->click();
    form1.findChild<QCheckBox*>("autostopcheckbox")->click();
    form1.findChild<QLineEdit*>("autostoptagedit")->setText(QString::fromLocal8Bit(argv[2]));
    form1.findChild<QLineEdit*>("autostopstundeedit")->setText("12");
    form1.findChild<QLineEdit*>("autostopminuteedit")->setText("00");
    form1.simstartbuttonClick();
  }
  QTimer::singleShot(stetig ? laufzeit : 300, [&] {
    form1.grab().save(datei);
    QTimer::singleShot(stetig ? 4000 : 300, [&] {
      QString dialogdatei = datei;
      dialogdatei.replace(".png", "-einstellungen.png");
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->grab().save(dialogdatei);
        dialog->close();
      }
      app.quit();
    });
    // The settings dialog as "Einstellungen..." shows it, modal.
    form1.simoptionsbuttonClick();
  });
  return app.exec();
}
