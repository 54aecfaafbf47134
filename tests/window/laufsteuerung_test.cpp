// Start, pause, resume and stop; modes, time factors, automatic stop; the
// error boxes of the start; the mended faults of the run controls.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "ausgabetexte.h"
#include "fensterhilfen.h"
#include "hilfen.h"

namespace {

QTimer* zeitgeber(programm& p) { return p.form1.findChild<QTimer*>("simulationstimer"); }

// The enabled flags of a run state as one line, in the columns of the table
// of run states.
QString flaggen(programm& p) {
  const auto an = [&](const char* name) { return p.element(name)->isEnabled() ? "an" : "aus"; };
  const auto gleich = [&](std::initializer_list<const char*> namen) -> QString {
    QStringList werte;
    for (const char* n : namen) werte << an(n);
    werte.removeDuplicates();
    return werte.size() == 1 ? werte.front() : "gemischt";
  };
  return QString("Start %1, Pause %2 (%3), Stop %4, Ablauf %5, Zeitfaktor %6, Kasten %7, Felder %8, Timer %9")
      .arg(an("simstartbutton"), an("simpausebutton"), p.text("simpausebutton"), an("simstopbutton"),
           gleich({"stetigradiobutton", "diskretradiobutton"}),
           gleich({"zf1radiobutton", "zf100radiobutton", "zf1000radiobutton", "zf6000radiobutton"}),
           an("autostopcheckbox"), gleich({"autostoptagedit", "autostopstundeedit", "autostopminuteedit"}),
           zeitgeber(p)->isActive() ? "an" : "aus");
}

const QString leerlauf =
    "Start an, Pause aus (Pause), Stop aus, Ablauf an, Zeitfaktor an, Kasten an, Felder aus, Timer aus";
const QString stetiglauf =
    "Start aus, Pause an (Pause), Stop an, Ablauf aus, Zeitfaktor aus, Kasten aus, Felder aus, Timer an";
const QString pausiert =
    "Start aus, Pause an (Weiter), Stop an, Ablauf aus, Zeitfaktor an, Kasten aus, Felder aus, Timer aus";
const QString diskretlauf =
    "Start aus, Pause aus (Pause), Stop an, Ablauf aus, Zeitfaktor aus, Kasten aus, Felder aus, Timer aus";

// What a user sees of a finished run.
QStringList ansicht(programm& p) {
  QStringList alles = p.listenzeilen();
  for (const char* name : {"simtaglabel", "simzeitlabel", "arrivedalllabel", "mwzalllabel", "maxlztyp3label",
                           "typ1anzahllabel", "tankerbs2label", "tankerlabel"}) {
    alles << p.text(name);
  }
  alles << QString::number(p.element("schlepperlabel")->y());
  return alles;
}

} // namespace

class laufsteuerung_test : public QObject {
  Q_OBJECT

private slots:
  // Every run state and every transition of the table, in one walk.
  void zustandstabelle() {
    programm p;
    modalhand hand;
    QString imlauf;
    struct schritt {
      const char* was;
      std::function<void()> tun;
      QString erwartet;
    };
    const std::vector<schritt> schritte = {
        {"nach dem Start des Programms", [] {}, leerlauf},
        {"Kasten an", [&] { p.klicken("autostopcheckbox"); }, QString(leerlauf).replace("Felder aus", "Felder an")},
        {"Kasten aus", [&] { p.klicken("autostopcheckbox"); }, leerlauf},
        {"Start stetig", [&] { p.klicken("simstartbutton"); }, stetiglauf},
        {"Pause", [&] { p.klicken("simpausebutton"); }, pausiert},
        {"100x in der Pause", [&] { p.klicken("zf100radiobutton"); }, pausiert},
        {"Weiter", [&] { p.klicken("simpausebutton"); }, stetiglauf},
        {"Stop", [&] { p.klicken("simstopbutton"); }, leerlauf},
        {"neuer Start", [&] { p.klicken("simstartbutton"); }, stetiglauf},
        {"Pause", [&] { p.klicken("simpausebutton"); }, pausiert},
        {"Stop in der Pause", [&] { p.klicken("simstopbutton"); }, leerlauf},
        {"diskret", [&] { p.klicken("diskretradiobutton"); },
         QString(leerlauf).replace("Zeitfaktor an", "Zeitfaktor aus")},
        {"stetig", [&] { p.klicken("stetigradiobutton"); }, leerlauf},
        {"diskret, Kasten an",
         [&] {
           p.klicken("diskretradiobutton");
           p.klicken("autostopcheckbox");
         },
         QString(leerlauf).replace("Zeitfaktor an", "Zeitfaktor aus").replace("Felder aus", "Felder an")},
        {"Start diskret, Stop im Lauf",
         [&] {
           QTimer::singleShot(20, [&] {
             imlauf = flaggen(p);
             p.klicken("simstopbutton");
           });
           p.klicken("simstartbutton");
         },
         QString(leerlauf).replace("Zeitfaktor an", "Zeitfaktor aus").replace("Felder aus", "Felder an")},
    };
    for (const schritt& s : schritte) {
      s.tun();
      QVERIFY2(flaggen(p) == s.erwartet, qPrintable(QString("%1: %2").arg(s.was, flaggen(p))));
    }
    QCOMPARE(imlauf, diskretlauf);
    QCOMPARE(p.text("simpausebutton"), QString("Pause"));
    QCOMPARE(p.form1.sim().laufnummer(), 3);
    QVERIFY(hand.meldungen.empty());
  }

  void zeitfaktoren_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("intervall");
    QTest::newRow("1x") << "zf1radiobutton" << 60000;
    QTest::newRow("100x") << "zf100radiobutton" << 600;
    QTest::newRow("1000x") << "zf1000radiobutton" << 60;
    QTest::newRow("6000x") << "zf6000radiobutton" << 10;
  }

  // The interval is set at once, idle or in a pause, and Weiter runs with it;
  // the mode buttons leave it alone.
  void zeitfaktoren() {
    QFETCH(QString, knopf);
    QFETCH(int, intervall);
    programm p;
    p.klicken("zf1000radiobutton");
    p.klicken(knopf);
    QCOMPARE(zeitgeber(p)->interval(), intervall);
    p.klicken("diskretradiobutton");
    p.klicken("stetigradiobutton");
    QCOMPARE(zeitgeber(p)->interval(), intervall);
    QVERIFY(p.element<QRadioButton>(knopf)->isChecked());

    p.klicken("zf1radiobutton");
    p.klicken("simstartbutton");
    p.klicken("simpausebutton");
    p.klicken(knopf);
    p.klicken("simpausebutton");
    QVERIFY(zeitgeber(p)->isActive());
    QCOMPARE(zeitgeber(p)->interval(), intervall);
    p.klicken("simstopbutton");
  }

  // The run number counts on from the field, which stays editable.
  void laufnummer() {
    programm p;
    p.klicken("simstartbutton");
    QCOMPARE(p.text("simulationslaufedit"), QString("1"));
    p.klicken("simstopbutton");
    p.eingeben("simulationslaufedit", "41");
    p.klicken("simstartbutton");
    QCOMPARE(p.text("simulationslaufedit"), QString("42"));
    QCOMPARE(p.form1.sim().laufnummer(), 42);
    p.klicken("simstopbutton");
    p.eingeben("simulationslaufedit", " -5");
    p.klicken("simstartbutton");
    QCOMPARE(p.form1.sim().laufnummer(), -4);
  }

  void fehlerbeimstart_data() {
    QTest::addColumn<QString>("laufnummer");
    QTest::addColumn<QStringList>("autostop");
    QTest::addColumn<QString>("text");
    const QStringList ohne;
    QTest::newRow("Laufnummer leer") << "" << ohne
                                     << "Die Nummer des Simulationslaufs: '' ist kein gültiger Integerwert.";
    QTest::newRow("Laufnummer Text") << "abc" << ohne
                                     << "Die Nummer des Simulationslaufs: 'abc' ist kein gültiger Integerwert.";
    QTest::newRow("Laufnummer zu groß") << "2147483647" << ohne
                                        << "Die Nummer des Simulationslaufs muss zwischen -2147483648 und "
                                           "2147483646 liegen (eingegeben: '2147483647')";
    QTest::newRow("Tag 0") << "0" << QStringList{"0", "12", "00"}
                           << "Der Tag des automatischen Stopps muss zwischen 1 und 214748 liegen (eingegeben: '0')";
    QTest::newRow("Tag zu groß") << "0" << QStringList{"214749", "00", "00"}
                                 << "Der Tag des automatischen Stopps muss zwischen 1 und 214748 liegen "
                                    "(eingegeben: '214749')";
    QTest::newRow("Stunde 24") << "0" << QStringList{"3", "24", "00"}
                               << "Die Stunde des automatischen Stopps muss zwischen 0 und 23 liegen "
                                  "(eingegeben: '24')";
    QTest::newRow("Tag als Wort") << "0" << QStringList{"drei", "12", "00"}
                                  << "Der Tag des automatischen Stopps: 'drei' ist kein gültiger Integerwert.";
    QTest::newRow("Minute mit Buchstabe") << "0" << QStringList{"3", "12", "3o"}
                                          << "Die Minute des automatischen Stopps: '3o' ist kein gültiger Integerwert.";
    QTest::newRow("Leerzeichen in der Stunde")
        << "0" << QStringList{"3", "1 2", "00"}
        << "Die Stunde des automatischen Stopps: '1 2' ist kein gültiger Integerwert.";
    QTest::newRow("Minute 60") << "0" << QStringList{"3", "12", "60"}
                               << "Die Minute des automatischen Stopps muss zwischen 0 und 59 liegen "
                                  "(eingegeben: '60')";
  }

  // A bad run number or stop field shows one error box before anything is
  // reset: no run begins and the last run's views stay as they were.
  void fehlerbeimstart() {
    QFETCH(QString, laufnummer);
    QFETCH(QStringList, autostop);
    QFETCH(QString, text);
    programm p;
    modalhand hand;
    p.form1.sim().startwertsetzen(3);
    p.klicken("diskretradiobutton");
    p.autostop("4", "07", "30");
    p.klicken("simstartbutton");
    QCOMPARE(p.text("simtaglabel"), QString("4"));
    const QStringList vorher = ansicht(p);
    const vellmark::uhr uhrvorher = p.form1.sim().zeit();
    const std::size_t ereignissevorher = p.form1.sim().ereignisse().groesse();

    p.eingeben("simulationslaufedit", laufnummer);
    if (autostop.isEmpty()) {
      p.klicken("autostopcheckbox");
    } else {
      p.autostop(autostop[0], autostop[1], autostop[2]);
    }
    p.klicken("simstartbutton");

    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    const meldung& m = hand.meldungen.front();
    QCOMPARE(m.text, text);
    QCOMPARE(m.titel, QString("Vellmark-Simulation"));
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QCOMPARE(m.knoepfe, QStringList{"OK"});

    QCOMPARE(ansicht(p), vorher);
    QCOMPARE(p.form1.sim().zeit().simtag(), uhrvorher.simtag());
    QCOMPARE(p.form1.sim().zeit().simstunde(), uhrvorher.simstunde());
    QCOMPARE(p.form1.sim().ereignisse().groesse(), ereignissevorher);
    QCOMPARE(p.form1.sim().laufnummer(), 1);
    QCOMPARE(p.text("simulationslaufedit"), laufnummer);
    QVERIFY(p.form1.sim().gestoppt());
    const QString felder = autostop.isEmpty() ? "Felder aus" : "Felder an";
    QCOMPARE(flaggen(p), QString(leerlauf).replace("Zeitfaktor an", "Zeitfaktor aus").replace("Felder aus", felder));
  }

  // Continuous: the stop's minute step still advances the clock. Discrete:
  // the clock stands at the stop. A one-digit hour means that hour.
  void automatischerstop_data() {
    QTest::addColumn<bool>("diskret");
    QTest::addColumn<QStringList>("stopp");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("zeit");
    QTest::newRow("stetig") << false << QStringList{"1", "1", "0"} << "1"
                            << "01:01";
    QTest::newRow("stetig über Mitternacht") << false << QStringList{"1", "23", "59"} << "2"
                                             << "00:00";
    QTest::newRow("diskret") << true << QStringList{"2", "06", "00"} << "2"
                             << "06:00";
    QTest::newRow("diskret, einstellig") << true << QStringList{"3", "5", "7"} << "3"
                                         << "05:07";
  }

  void automatischerstop() {
    QFETCH(bool, diskret);
    QFETCH(QStringList, stopp);
    QFETCH(QString, tag);
    QFETCH(QString, zeit);
    programm p;
    modalhand hand;
    if (diskret) p.klicken("diskretradiobutton");
    p.autostop(stopp[0], stopp[1], stopp[2]);
    p.klicken("simstartbutton");
    if (!diskret) {
      const QString stopzeile = QString("Tag %1 %2:%3 Automatischer Stop der Simulation")
                                    .arg(stopp[0], stopp[1].rightJustified(2, '0'), stopp[2].rightJustified(2, '0'));
      QVERIFY(p.listenzeilen().contains(stopzeile));
      // Ticks as fast as the loop allows, to reach the stop time soon.
      zeitgeber(p)->setInterval(0);
      QVERIFY(warten([&] { return p.form1.sim().gestoppt(); }, 30000));
    }
    QVERIFY(p.form1.sim().gestoppt());
    p.form1.ansichtenauffrischen();
    QCOMPARE(p.text("simtaglabel"), tag);
    QCOMPARE(p.text("simzeitlabel"), zeit);
    for (const QString& zeile : p.listenzeilen()) QVERIFY(!zeile.endsWith("Automatischer Stop der Simulation"));
    QCOMPARE(flaggen(p).replace("Zeitfaktor aus", "Zeitfaktor an"),
             QString(leerlauf).replace("Felder aus", "Felder an"));
    QVERIFY(hand.meldungen.empty());
  }

  // With a stop field empty the run has no automatic stop and no message;
  // the fields are disabled for the run and come back after Stop.
  void automatischerstopunvollstaendig() {
    programm p;
    modalhand hand;
    p.autostop("2", "", "00");
    p.klicken("simstartbutton");
    QCOMPARE(flaggen(p), stetiglauf);
    QCOMPARE(p.listenzeilen().size(), 3);
    for (const QString& zeile : p.listenzeilen()) QVERIFY(!zeile.contains("Automatischer Stop"));
    p.klicken("simstopbutton");
    QCOMPARE(flaggen(p), QString(leerlauf).replace("Felder aus", "Felder an"));
    QVERIFY(hand.meldungen.empty());
  }

  // A failure inside an evaluated event stops the run once and shows one
  // box, in both modes; the run begin's own failure too.
  void fehlerimereignis_data() {
    QTest::addColumn<QString>("wann");
    QTest::newRow("stetig") << "stetig";
    QTest::newRow("diskret") << "diskret";
    QTest::newRow("beim Laufbeginn") << "beginn";
  }

  void fehlerimereignis() {
    QFETCH(QString, wann);
    programm p;
    modalhand hand;
    p.form1.sim().startwertsetzen(5);
    // Settings the dialog refuses; set here to make the day begin fail.
    const auto verderben = [&] {
      vellmark::laufeinstellungen e = p.form1.sim().einstellungen();
      e.schichtbeginnstunde = -1;
      p.form1.sim().einstellungensetzen(e);
    };
    if (wann == "stetig") {
      p.klicken("simstartbutton");
      verderben();
      zeitgeber(p)->setInterval(0);
      QVERIFY(warten([&] { return !hand.meldungen.empty(); }, 30000));
      QCOMPARE(hand.meldungen.front().text, QString("'20-100' ist kein gültiger Integerwert."));
    } else if (wann == "diskret") {
      p.klicken("diskretradiobutton");
      QTimer::singleShot(0, verderben);
      p.klicken("simstartbutton");
      QVERIFY(hand.meldungen.front().text.endsWith("-100' ist kein gültiger Integerwert."));
    } else {
      verderben();
      p.klicken("simstartbutton");
      QCOMPARE(hand.meldungen.front().text, QString("'10-100' ist kein gültiger Integerwert."));
    }
    QTest::qWait(100);
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QVERIFY(p.form1.sim().gestoppt());
    QVERIFY(!zeitgeber(p)->isActive());
    QCOMPARE(p.element("simstartbutton")->isEnabled(), true);
    QCOMPARE(p.element("simstopbutton")->isEnabled(), false);
    if (wann != "beginn") QCOMPARE(p.text("simzeitlabel"), QString("00:00"));
  }

  // A run that reaches the clock's last day stops as after an automatic
  // stop, in both modes, and says why once, in an information box, over
  // the complete picture of the run's last state.
  void uhrende_data() {
    QTest::addColumn<QString>("modus");
    QTest::newRow("stetig") << "stetig";
    QTest::newRow("diskret") << "diskret";
  }

  void uhrende() {
    QFETCH(QString, modus);
    programm p;
    modalhand hand;
    vellmark::simulation& sim = p.form1.sim();
    sim.startwertsetzen(3);
    // Between two events, once a tanker lies at a station: on to the last
    // day the clock can show.
    QTimer sprung;
    QObject::connect(&sprung, &QTimer::timeout, [&] {
      if (sim.station(1) == nullptr && sim.station(2) == nullptr && sim.station(3) == nullptr) return;
      sprung.stop();
      vellmark::simulationszugang innen(sim);
      innen.ereignisse = vellmark::ereignisliste{};
      innen.ereignisse.ereigniserzeugen({vellmark::letztertag, 0, 0}, vellmark::ereignisart::tagesbeginn, nullptr, 0);
      innen.zeit = vellmark::uhr{vellmark::letztertag - 1, 23, 59};
    });
    sprung.start(1);
    // What the picture shows while the box is open, and what it should.
    QStringList gezeigt;
    QStringList stand;
    hand.dann([&](QWidget* w) {
      for (int n = 1; n <= 3; ++n) {
        const vellmark::tankerelement* t = sim.station(n);
        gezeigt << p.text(QString("tankerbs%1label").arg(n)) << p.text(QString("typ%1anzahllabel").arg(n));
        stand << (t != nullptr ? QString("%1/%2").arg(t->nummer).arg(t->typ) : QString())
              << QString::number(sim.werte().wslaenge[n]);
      }
      gezeigt << p.text("simtaglabel");
      stand << QString::number(sim.zeit().simtag());
      spaeterklicken(qobject_cast<QMessageBox*>(w)->buttons().front());
    });
    if (modus == "stetig") {
      p.klicken("simstartbutton");
      zeitgeber(p)->setInterval(0);
    } else {
      p.klicken("diskretradiobutton");
      p.klicken("simstartbutton");
    }
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }, 30000));
    QTest::qWait(100);
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QCOMPARE(hand.meldungen.front().text, QString::fromUtf8(vellmark::uhrendetext.data()));
    QCOMPARE(hand.meldungen.front().symbol, QMessageBox::Information);
    QCOMPARE(hand.meldungen.front().titel, QString("Vellmark-Simulation"));
    QCOMPARE(gezeigt, stand);
    QVERIFY(stand.contains(QRegularExpression("^\\d+/\\d$")));
    QVERIFY(sim.gestoppt());
    QVERIFY(sim.uhrendeerreicht());
    QCOMPARE(flaggen(p), modus == "stetig" ? leerlauf : QString(leerlauf).replace("Zeitfaktor an", "Zeitfaktor aus"));
    QCOMPARE(p.text("simtaglabel"), QString("214748"));
  }

  // Stop in a discrete run: the event in hand is finished, then the loop
  // ends; the views show the state after that event.
  void stopimdiskretenlauf() {
    programm p;
    p.klicken("diskretradiobutton");
    QTimer::singleShot(30, [&] { p.klicken("simstopbutton"); });
    p.klicken("simstartbutton");
    QVERIFY(p.form1.sim().gestoppt());
    QVERIFY(p.form1.sim().zeit().simtag() > 1);
    QStringList erwartet;
    for (const auto& e : p.form1.sim().ereignisse()) erwartet << QString::fromStdString(vellmark::ereignistext(e));
    QCOMPARE(p.listenzeilen(), erwartet);
    const auto& uhr = p.form1.sim().zeit();
    QCOMPARE(p.text("simtaglabel"), QString::number(uhr.simtag()));
    QCOMPARE(p.text("simzeitlabel"), QString::fromStdString(uhr.zeittext()));
    QCOMPARE(p.text("arrivedalllabel"), QString::number(p.form1.sim().werte().arrived.all));
  }

  // Stop and Start in one pass of a discrete loop: the new run begins only
  // once the old loop has ended, and that loop does not drive it.
  void startwaehrendschleifeendet_data() {
    QTest::addColumn<bool>("neudiskret");
    QTest::newRow("neuer Lauf stetig") << false;
    QTest::newRow("neuer Lauf diskret") << true;
  }

  void startwaehrendschleifeendet() {
    QFETCH(bool, neudiskret);
    programm p;
    modalhand hand;
    p.klicken("diskretradiobutton");
    bool neuvorher = true;
    QTimer::singleShot(30, [&] {
      p.klicken("simstopbutton");
      if (!neudiskret) p.klicken("stetigradiobutton");
      if (neudiskret) p.autostop("3", "00", "00");
      p.klicken("simstartbutton");
      neuvorher = p.form1.sim().laeuft();
    });
    p.klicken("simstartbutton");
    QVERIFY(!neuvorher);
    QCOMPARE(p.form1.sim().laufnummer(), 1);
    QVERIFY(p.form1.sim().gestoppt());

    QVERIFY(warten([&] { return p.form1.sim().laufnummer() == 2; }));
    QCOMPARE(p.text("simulationslaufedit"), QString("2"));
    if (neudiskret) {
      QVERIFY(warten([&] { return p.form1.sim().gestoppt(); }));
      p.form1.ansichtenauffrischen();
      QCOMPARE(p.text("simtaglabel"), QString("3"));
      QCOMPARE(p.text("simzeitlabel"), QString("00:00"));
    } else {
      // A continuous run at 1x: nothing evaluated yet, the timer drives it.
      QTest::qWait(50);
      QVERIFY(p.form1.sim().laeuft());
      QVERIFY(zeitgeber(p)->isActive());
      QCOMPARE(p.form1.sim().zeit().simtag(), 1);
      QCOMPARE(p.form1.sim().zeit().simminute(), 0);
      QCOMPARE(p.listenzeilen().size(), 3);
      p.klicken("simstopbutton");
    }
    QVERIFY(hand.meldungen.empty());
  }

  // "Programm beenden" or the close box during a discrete run stop the run
  // and end the program at once.
  void beendenimdiskretenlauf_data() {
    QTest::addColumn<bool>("schliessfeld");
    QTest::newRow("Programm beenden") << false;
    QTest::newRow("Schließfeld") << true;
  }

  void beendenimdiskretenlauf() {
    QFETCH(bool, schliessfeld);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    programm p;
    p.klicken("diskretradiobutton");
    QTimer::singleShot(30, [&] {
      if (schliessfeld) {
        p.form1.close();
      } else {
        p.klicken("endebutton");
      }
    });
    p.klicken("simstartbutton");
    QVERIFY(!p.form1.isVisible());
    QVERIFY(p.form1.sim().gestoppt());
  }

  // The message loop of the program ends when the window is closed during
  // a discrete run. Last, since the ended loop stays ended.
  void programmendet() {
    QGuiApplication::setQuitOnLastWindowClosed(true);
    programm p;
    p.klicken("diskretradiobutton");
    bool zulange = false;
    QTimer::singleShot(0, &p.form1, [&] { p.klicken("simstartbutton"); });
    QTimer::singleShot(50, &p.form1, [&] { p.klicken("endebutton"); });
    QTimer::singleShot(10000, [&] {
      zulange = true;
      QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!zulange);
    QVERIFY(p.form1.sim().gestoppt());
    QVERIFY(p.form1.sim().zeit().simtag() > 1);
  }
};

FENSTERTEST_MAIN(laufsteuerung_test)
#include "laufsteuerung_test.moc"
