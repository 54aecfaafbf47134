// Scenarios in both windows on the offscreen platform: the menu's entries,
// what one window saves another opens as the same values, a refused file
// changes nothing, and the command line's --szenario of both programs.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <fstream>

#include "befehlszeile.h"
#include "fensterhilfen.h"
#include "testordner.h"
#include "versuchsaufruf.h"
#include "versuchsfenster.h"
#include "versuchsformular.h"
#include "versuchsszenario.h"

using namespace vellmark;
using vellmark::test::testordner;

namespace {

void schreiben(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad) << inhalt; }

// The message of what f throws; empty when it throws nothing.
template <class F>
QString meldungvon(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

struct ausgang {
  int code = -1;
  QString fehler;
};

ausgang starten(const char* programm, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  p.setProcessEnvironment(env);
  p.start(QString::fromUtf8(programm), args);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

QStringList menueeintraege(QWidget& fenster) {
  QStringList e;
  const QMenuBar* leiste = fenster.findChild<QMenuBar*>();
  if (leiste == nullptr) return e;
  for (const QAction* menue : leiste->actions()) {
    e << menue->text();
    for (const QAction* a : menue->menu()->actions()) e << a->text();
  }
  return e;
}

// The window's form (a widget without its own meta-object, so by name).
versuchsformular& formularvon(versuchsfenster& v) {
  return *static_cast<versuchsformular*>(v.findChild<QWidget*>(QStringLiteral("formular")));
}

const QStringList erwartetesmenue = {"&Datei", "Szenario &öffnen …", "Szenario &speichern …"};

} // namespace

class szenariofenster_test : public QObject {
  Q_OBJECT

private slots:
  void menue() {
    programm p;
    QCOMPARE(menueeintraege(p.form1).mid(0, erwartetesmenue.size()), erwartetesmenue);
    // The controls moved below the menu bar, none under it.
    const QMenuBar* leiste = p.form1.findChild<QMenuBar*>();
    QVERIFY(leiste->height() > 0);
    QVERIFY(leiste->isVisible());
    QCOMPARE(p.element("titelpanel")->mapTo(&p.form1, QPoint(0, 0)).y(), leiste->height() + 4);
    QCOMPARE(p.form1.height(), 678 + leiste->height());
    versuchsfenster v(versuchsaufruflesen({}));
    QCOMPARE(menueeintraege(v), erwartetesmenue);
  }

  // Saved from one window, opened in a new one: the settings, the seed,
  // the automatic stop and the sheet they choose.
  void hafengespeichertgeoeffnet() {
    const testordner ordner;
    const QString pfad = QString::fromStdString(ordner.datei("hafen.txt"));
    hafenszenario s;
    s.einstellungen.schichtbeginnstunde = 14;
    s.einstellungen.schichtbeginnminute = 30;
    s.einstellungen.strategie = strategieart::prioritaet123;
    s.einstellungen.fleissig = true;
    s.startwert = 42;
    s.autostopp = zeitpunkt{30, 12, 5};
    {
      programm lehrer;
      lehrer.form1.szenariosetzen(s);
      QCOMPARE(lehrer.form1.szenario(), s);
      lehrer.form1.szenariospeichern(pfad);
    }
    programm schueler;
    schueler.form1.szenariooeffnen(pfad);
    QCOMPARE(schueler.form1.szenario(), s);
    QVERIFY(schueler.element<QCheckBox>("autostopcheckbox")->isChecked());
    QCOMPARE(schueler.text("autostoptagedit"), QStringLiteral("30"));
    QCOMPARE(schueler.text("autostopstundeedit"), QStringLiteral("12"));
    QCOMPARE(schueler.text("autostopminuteedit"), QStringLiteral("05"));
    QVERIFY(schueler.element<QLineEdit>("autostoptagedit")->isEnabled());
    QCOMPARE(schueler.element<QComboBox>("tabellencombobox")->currentText(), QStringLiteral("P123_fleissig"));
  }

  // A refused file and a file opened during a run leave every value.
  void hafenabgelehnt() {
    const testordner ordner;
    const std::string pfad = ordner.datei("schlecht.txt");
    schreiben(pfad, "Vellmark-Szenario Hafen, Version 1\nstrategie = P321\nautostopp = aus\nschlepper = 3\n");
    programm p;
    p.autostop("2", "03", "04");
    const hafenszenario vorher = p.form1.szenario();
    QCOMPARE(meldungvon([&] { p.form1.szenariooeffnen(QString::fromStdString(pfad)); }),
             QStringLiteral("Das Szenario '%1' wird nicht geöffnet: Zeile 4: Die Zahl der Schlepper muss zwischen 1 "
                            "und 2 liegen (eingegeben: '3')")
                 .arg(QString::fromStdString(pfad)));
    QCOMPARE(p.form1.szenario(), vorher);
    QVERIFY(p.element<QCheckBox>("autostopcheckbox")->isChecked());

    schreiben(pfad, "Vellmark-Szenario Hafen, Version 1\nstrategie = P321\n");
    p.form1.sim().simulationstarten(std::nullopt);
    QCOMPARE(meldungvon([&] { p.form1.szenariooeffnen(QString::fromStdString(pfad)); }),
             QStringLiteral("Ein Szenario lässt sich nur öffnen, solange keine Simulation läuft"));
    p.form1.sim().simulationstoppen();
    QCOMPARE(p.form1.szenario(), vorher);
  }

  void versuchgespeichertgeoeffnet() {
    const testordner ordner;
    const QString pfad = QString::fromStdString(ordner.datei("versuch.txt"));
    formularwerte gespeichert;
    {
      versuchsfenster lehrer(versuchsaufruflesen({"--strategie", "2", "--faul", "--schichtbeginn", "05:00,07:00",
                                                  "--stationen", "3,4", "--genauigkeit", "4", "--seed", "7"}));
      lehrer.findChild<QLineEdit*>("laeufeedit")->setText(QStringLiteral("17"));
      lehrer.szenariospeichern(pfad);
      gespeichert = formularvon(lehrer).werte();
    }
    versuchsfenster schueler(versuchsaufruflesen({}));
    QVERIFY(formularvon(schueler).werte() != gespeichert);
    schueler.szenariooeffnen(pfad);
    QCOMPARE(formularvon(schueler).werte(), gespeichert);
    // The command line opens the same.
    QCOMPARE(versuchsaufruflesen({"--szenario", pfad.toStdString()}).szenario.value(), gespeichert);
  }

  void versuchabgelehnt() {
    const testordner ordner;
    const std::string pfad = ordner.datei("schlecht.txt");
    schreiben(pfad, "Vellmark-Szenario Versuch, Version 1\nsynchron = nein\n\nverkehr = 0\n");
    versuchsfenster v(versuchsaufruflesen({}));
    versuchsformular& formular = formularvon(v);
    const formularwerte vorher = formular.werte();
    const QString meldung = meldungvon([&] { v.szenariooeffnen(QString::fromStdString(pfad)); });
    QVERIFY2(meldung.startsWith(QStringLiteral("Das Szenario '%1' wird nicht geöffnet: Zeile 4: Feld „Verkehr“: ")
                                    .arg(QString::fromStdString(pfad))),
             qPrintable(meldung));
    QCOMPARE(formular.werte(), vorher);
    // A form "Starten" would refuse is not saved.
    v.findChild<QLineEdit*>("verkehredit")->setText(QStringLiteral("0"));
    QVERIFY(meldungvon([&] {
              v.szenariospeichern(QString::fromStdString(ordner.datei("neu.txt")));
            }).startsWith(QStringLiteral("Feld „Verkehr“")));
    QVERIFY(!std::filesystem::exists(ordner.datei("neu.txt")));
  }

  // --szenario of both programs: a refused file ends them before any
  // window with the message and exit code 2, as a bad option does.
  void befehlszeile() {
    const testordner ordner;
    const std::string hafen = ordner.datei("hafen.txt");
    schreiben(hafen, "Vellmark-Szenario Hafen, Version 1\nmoral = faul\nstartwert = 9\n");
    std::string programmname = "vellmark";
    std::string option = "--szenario=" + hafen;
    std::vector<char*> argv{programmname.data(), option.data()};
    const befehlszeilenwunsch w = befehlszeileauswerten(static_cast<int>(argv.size()), argv.data());
    QVERIFY(!w.ende);
    QVERIFY(w.szenario);
    QCOMPARE(w.szenario->einstellungen.fleissig, false);
    QCOMPARE(w.szenario->startwert.value_or(0), 9u);

    const std::string schlecht = ordner.datei("schlecht.txt");
    schreiben(schlecht, "Vellmark-Szenario Hafen, Version 1\n\nmoral = muede\n");
    const ausgang a = starten(VELLMARK_PROGRAMM, {"--szenario", QString::fromStdString(schlecht)});
    QCOMPARE(a.code, 2);
    QVERIFY2(a.fehler.contains(QStringLiteral("Zeile 3: Die Arbeitsmoral muss fleissig oder faul sein")),
             qPrintable(a.fehler));
    const ausgang v = starten(VELLMARK_VERSUCH, {"--szenario", QString::fromStdString(hafen)});
    QCOMPARE(v.code, 2);
    QVERIFY2(v.fehler.contains(QStringLiteral("Zeile 1: Die Datei ist ein Szenario der Art „Hafen“")),
             qPrintable(v.fehler));
  }
};

FENSTERTEST_MAIN(szenariofenster_test)
#include "szenariofenster_test.moc"
