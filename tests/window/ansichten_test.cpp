// The three views: event list lines, statistics panel values, harbour
// picture with the tug's movement.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <string>

#include "ausgabetexte.h"
#include "fensteranzeige.h"
#include "hafenbild.h"
#include "fensterhilfen.h"
#include "hilfen.h"

using namespace vellmark;
using enum ereignisart;
using enum schleppertaetigkeit;
using enum tankerzustand;

namespace {

QColor farbe(programm& p, const QString& name) { return p.element(name)->palette().color(QPalette::WindowText); }
// Green is also framed, red not: the state without its colour.
bool umrandet(programm& p, const QString& name) { return p.element<QLabel>(name)->frameShape() != QFrame::NoFrame; }

const QColor rot(255, 0, 0);
const QColor gruen(0, 128, 0);

// What the list box, the clock labels and the panel show now, read from the
// controls without making the window write them.
QStringList gezeigt(programm& p) {
  QStringList alles;
  const auto* liste = p.element<QListWidget>("erlistbox");
  for (int i = 0; i < liste->count(); ++i) alles << liste->item(i)->text();
  alles << p.text("simtaglabel") << p.text("simzeitlabel");
  for (const statistikwert& w : statistikwerte(kennwerte{})) alles << p.text(QString::fromStdString(w.name + "label"));
  return alles;
}

// The same from the engine's state.
QStringList soll(const simulation& sim) {
  QStringList alles;
  for (const ereignislistenelement& e : sim.ereignisse()) alles << QString::fromStdString(ereignistext(e));
  alles << QString::number(sim.zeit().simtag()) << QString::fromStdString(sim.zeit().zeittext());
  for (const statistikwert& w : statistikwerte(sim.werte())) {
    alles << QString::fromStdString(w.dauer ? dauertext(w.wert) : std::to_string(w.wert));
  }
  return alles;
}

} // namespace

class ansichten_test : public QObject {
  Q_OBJECT

private slots:
  // Each test starts with nothing kept from another.
  void init() { QSettings("Vellmark", "Vellmark-Simulation").clear(); }
  void ereigniszeilen_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("0") << 0 << "Tag 1 09:36 Tanker 1/2 Ankunft";
    QTest::newRow("1") << 1 << "Tag 1 09:36 Beginn des Tages 1";
    QTest::newRow("2") << 2 << "Tag 1 09:36 Schichtbeginn";
    QTest::newRow("3") << 3 << "Tag 1 09:36 Schichtwechsel";
    QTest::newRow("4") << 4 << "Tag 1 09:36 Ende der zweiten Schicht";
    QTest::newRow("5") << 5 << "Tag 1 09:36 noch 30 Minuten bis Schichtwechsel/-ende";
    QTest::newRow("6") << 6 << "Tag 1 09:36 Ende der Schleppvorgangs von Tanker 1/2 zum Hafen";
    QTest::newRow("7") << 7 << "Tag 1 09:36 Ende der Schleppvorgangs von Tanker 1/2 auf See";
    QTest::newRow("8") << 8 << "Tag 1 09:36 Ende der Leerfahrt zum Hafen";
    QTest::newRow("9") << 9 << "Tag 1 09:36 Ende der Leerfahrt auf See";
    QTest::newRow("10") << 10 << "Tag 1 09:36 ";
    QTest::newRow("11") << 11 << "Tag 1 09:36 Ende der Beladevorgangs von Tanker 1/2";
    QTest::newRow("12") << 12 << "Tag 1 09:36 Automatischer Stop der Simulation";
    QTest::newRow("13") << 13 << "Tag 1 09:36 ";
  }

  // One line of every kind.
  void ereigniszeilen() {
    QFETCH(int, art);
    QFETCH(QString, zeile);
    programm p;
    simulationszugang sim(p.form1.sim());
    sim.tanker.push_back(tankerelement{1, 2});
    sim.ereignisse.ereigniserzeugen({1, 9, 36}, static_cast<ereignisart>(art), &sim.tanker.back(), 0);
    sim.ereignisse.ereigniserzeugen({1, 9, 37}, schichtwechsel, nullptr, 0);
    p.form1.anzeige().ereignislisteanzeigen(sim);
    QCOMPARE(p.listenzeilen(), QStringList({zeile, "Tag 1 09:37 Schichtwechsel"}));
  }

  // The lines follow the list: longer, shorter, changed, empty.
  void zeilenfolgen() {
    programm p;
    simulationszugang sim(p.form1.sim());
    const auto zeigen = [&] {
      p.form1.anzeige().ereignislisteanzeigen(sim);
      return p.listenzeilen();
    };
    sim.ereignisse.ereigniserzeugen({2, 0, 0}, tagesbeginn, nullptr, 0);
    sim.ereignisse.ereigniserzeugen({1, 6, 0}, schichtbeginn, nullptr, 0);
    sim.ereignisse.ereigniserzeugen({1, 6, 0}, schichtwarnung, nullptr, 0);
    QCOMPARE(zeigen(), QStringList({"Tag 1 06:00 Schichtbeginn", "Tag 1 06:00 noch 30 Minuten bis Schichtwechsel/-ende",
                                    "Tag 2 00:00 Beginn des Tages 2"}));
    sim.ereignisse.ereignisentfernen();
    sim.ereignisse.ereignisentfernen();
    QCOMPARE(zeigen(), QStringList({"Tag 2 00:00 Beginn des Tages 2"}));
    sim.ereignisse.ereignisentfernen();
    QCOMPARE(zeigen(), QStringList());
  }

  // A line wider than the box is cut at the box's edge, as a plain list box
  // shows it, not shortened with "…": the row looks like none of the
  // shortened forms of the line.
  void langezeileabgeschnitten() {
    programm p;
    simulationszugang sim(p.form1.sim());
    sim.tanker.push_back(tankerelement{375321, 1});
    sim.ereignisse.ereigniserzeugen({150000, 12, 23}, ereignisart::schleppendehafen, &sim.tanker.back(), 0);
    sim.ereignisse.ereigniserzeugen({150000, 14, 0}, ereignisart::schichtwechsel, nullptr, 0);
    p.form1.anzeige().ereignislisteanzeigen(sim);
    const QString lang = p.listenzeilen().front();
    auto* liste = p.element<QListWidget>("erlistbox");
    const auto zeilenbild = [&] {
      QCoreApplication::processEvents();
      const QRect rechteck = liste->visualItemRect(liste->item(0)) & liste->viewport()->rect();
      return liste->viewport()->grab(rechteck).toImage();
    };
    const QImage bild = zeilenbild();
    const int breite = liste->viewport()->width();
    QVERIFY(liste->fontMetrics().horizontalAdvance(lang) > breite);
    QStringList gekuerzt;
    for (int b = breite - 30; b <= breite; ++b) {
      const QString k = liste->fontMetrics().elidedText(lang, Qt::ElideRight, b);
      if (!gekuerzt.contains(k)) gekuerzt << k;
    }
    QVERIFY(gekuerzt.size() >= 2);
    for (const QString& k : gekuerzt) {
      liste->item(0)->setText(k);
      QVERIFY2(zeilenbild() != bild, qPrintable(k));
    }
  }

  // Right after a run begin: the shift begin, the next day and the first
  // arrival, in time order.
  void laufbeginn() {
    programm p;
    p.klicken("simstartbutton");
    const QStringList zeilen = p.listenzeilen();
    QCOMPARE(zeilen.size(), 3);
    QVERIFY(zeilen.contains("Tag 1 06:00 Schichtbeginn"));
    QVERIFY(zeilen.contains("Tag 2 00:00 Beginn des Tages 2"));
    const QString ankunft = zeilen.filter("Ankunft").value(0);
    QVERIFY(ankunft.contains(QRegularExpression("^Tag \\d+ \\d\\d:\\d\\d Tanker 1/[123] Ankunft$")));
    p.klicken("simstopbutton");
  }

  void werte_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 Minuten") << "mwzalllabel" << 0 << "0:00 h";
    QTest::newRow("7 Minuten") << "mwztyp1label" << 7 << "0:07 h";
    QTest::newRow("59 Minuten") << "maxwztyp2label" << 59 << "0:59 h";
    QTest::newRow("60 Minuten") << "mlztyp3label" << 60 << "1:00 h";
    QTest::newRow("85 Minuten") << "mwzalllabel" << 85 << "1:25 h";
    QTest::newRow("600 Minuten") << "maxlzalllabel" << 600 << "10:00 h";
    QTest::newRow("1440 Minuten") << "mlzalllabel" << 1440 << "24:00 h";
    QTest::newRow("1505 Minuten") << "maxlztyp1label" << 1505 << "25:05 h";
    QTest::newRow("Anzahl") << "arrivedtyp2label" << 17 << "17";
    QTest::newRow("abgefertigt") << "fertigalllabel" << 123 << "123";
    QTest::newRow("mittlere Schlange") << "mwstyp3label" << 3 << "3";
    QTest::newRow("längste Schlange") << "maxwsalllabel" << 12 << "12";
  }

  // Counts as decimals, durations as hours and two-digit minutes; every
  // other label keeps its value.
  void werte() {
    QFETCH(QString, label);
    QFETCH(int, wert);
    QFETCH(QString, text);
    programm p;
    simulationszugang sim(p.form1.sim());
    for (const statistikblock& b : statistikbloecke) {
      jetyp& g = sim.stat.werte.*(b.wert);
      const QString schluessel = b.schluessel;
      for (int r = 0; r <= 3; ++r) {
        const QString name = schluessel + (r == 0 ? QString("all") : QString("typ%1").arg(r)) + "label";
        int32_t& ziel = r == 0 ? g.all : g[r];
        ziel = name == label ? wert : 1;
      }
    }
    p.form1.anzeige().statistikausgeben(sim);
    p.form1.ansichtenauffrischen();
    for (const statistikwert& w : statistikwerte(sim.echt.werte())) {
      const QString name = QString::fromStdString(w.name) + "label";
      QCOMPARE(p.text(name), name == label ? text : QString(w.dauer ? "0:01 h" : "1"));
    }
  }

  // A new run begins with every count "0" and every duration "0:00 h".
  void neuerlaufnullt() {
    programm p;
    p.form1.sim().startwertsetzen(11);
    p.klicken("diskretradiobutton");
    p.autostop("6", "00", "00");
    p.klicken("simstartbutton");
    QVERIFY(p.text("arrivedalllabel") != "0");
    QVERIFY(p.text("mlzalllabel") != "0:00 h");
    p.klicken("stetigradiobutton");
    p.klicken("simstartbutton");
    for (const statistikwert& w : statistikwerte(kennwerte{})) {
      QCOMPARE(p.text(QString::fromStdString(w.name) + "label"), QString(w.dauer ? "0:00 h" : "0"));
    }
    for (int n = 1; n <= 3; ++n) {
      QCOMPARE(p.text(QString("typ%1anzahllabel").arg(n)), QString("0"));
      QVERIFY(p.text(QString("tankerbs%1label").arg(n)).isEmpty());
    }
    QCOMPARE(p.element("schlepperlabel")->y(), 184);
    QCOMPARE(farbe(p, "schlepperlabel"), rot);
    QVERIFY(!umrandet(p, "schlepperlabel"));
    QVERIFY(p.text("tankerlabel").isEmpty());
    p.klicken("simstopbutton");
  }

  // The picture shows as many stations and tugs as the run has, each tug
  // with its own label, and a run of the usual harbour again only those.
  void hafengroesse_data() {
    QTest::addColumn<int>("stationen");
    QTest::addColumn<int>("schlepper");
    QTest::newRow("ueblich") << 3 << 1;
    QTest::newRow("zwei Stationen") << 2 << 1;
    QTest::newRow("fuenf Stationen, zwei Schlepper") << 5 << 2;
    QTest::newRow("vier Stationen, zwei Schlepper") << 4 << 2;
  }
  void hafengroesse() {
    QFETCH(int, stationen);
    QFETCH(int, schlepper);
    programm p;
    p.form1.show();
    laufeinstellungen e = p.form1.sim().einstellungen();
    e.stationen = stationen;
    e.schlepper = schlepper;
    p.form1.sim().einstellungensetzen(e);
    p.form1.sim().startwertsetzen(3);
    p.klicken("diskretradiobutton");
    p.autostop("40", "00", "00");
    p.klicken("simstartbutton");
    int rechtsvorher = 0;
    for (int n = 1; n <= stationenhoechst; ++n) {
      const QWidget* bs = p.element(QString("bs%1label").arg(n));
      const QWidget* tanker = p.element(QString("tankerbs%1label").arg(n));
      QCOMPARE(bs->isVisible(), n <= stationen);
      QCOMPARE(tanker->isVisible(), n <= stationen);
      if (n > stationen) continue;
      // Side by side, each caption clear of the one before.
      QVERIFY(bs->x() >= rechtsvorher);
      rechtsvorher = bs->x() + bs->width();
    }
    const QWidget* eins = p.element("schlepperlabel");
    const QWidget* zwei = p.element("schlepper2label");
    QVERIFY(eins->isVisible());
    QCOMPARE(zwei->isVisible(), schlepper == 2);
    QCOMPARE(p.element("tanker2label")->isVisible(), schlepper == 2);
    // The tugs stand right of the last station.
    QVERIFY(eins->x() >= rechtsvorher);
    if (schlepper == 2) {
      QVERIFY(zwei->x() >= eins->x() + eins->width());
      QCOMPARE(p.text("schlepperlabel"), QString("Schl. 1"));
      QCOMPARE(p.text("schlepper2label"), QString("Schl. 2"));
    } else {
      QCOMPARE(p.text("schlepperlabel"), QString("Schlepper"));
    }
    // No tanker ever lies at a station the harbour does not have.
    for (int n = stationen + 1; n <= stationenhoechst; ++n) {
      QVERIFY(p.text(QString("tankerbs%1label").arg(n)).isEmpty());
    }
    // The legend lies in the open sea, at every size of the window: below
    // the queue counts, above the stations' tankers, left of the tugs'
    // columns, where nothing moves over it.
    for (int prozent : {100, 150, 200}) {
      p.form1.massstabsetzen(prozent);
      const QRect legende = p.element("legendelabel")->geometry();
      QVERIFY(p.element("legendelabel")->isVisible());
      QVERIFY(p.element("meerpanel")->rect().contains(legende));
      QVERIFY(legende.top() > p.element("typ1anzahllabel")->geometry().bottom());
      QVERIFY(legende.bottom() < p.element("tankerbs1label")->y());
      QVERIFY(legende.right() < eins->x());
      for (int n = 1; n <= stationen; ++n) {
        QVERIFY(!legende.intersects(p.element(QString("bs%1label").arg(n))->geometry()));
      }
    }
    p.form1.massstabsetzen(100);
  }

  // The legend can be hidden from the menu, and stays so at the next start.
  void legendeausblenden() {
    {
      programm p;
      QVERIFY(p.element("legendelabel")->isVisible());
      QCOMPARE(p.text("legendelabel"), hafenbild::legendentext());
      p.form1.findChild<QAction*>("legendeaktion")->trigger();
      QVERIFY(!p.element("legendelabel")->isVisible());
    }
    programm wieder;
    QVERIFY(!wieder.element("legendelabel")->isVisible());
    wieder.form1.findChild<QAction*>("legendeaktion")->trigger();
    QVERIFY(wieder.element("legendelabel")->isVisible());
  }

  // A continuous run redraws its views by itself, at display rate: driven
  // by the window's own timer, the labels show the clock moving on while the
  // run goes, and a moment after Pause the list box, the clock and the panel
  // show the engine's state, without anything here asking for a redraw.
  void stetigerlaufzeichnetselbst() {
    programm p;
    simulation& sim = p.form1.sim();
    sim.startwertsetzen(5);
    p.klicken("simstartbutton");
    // As fast as the timer can tick, so that many events and days pass.
    p.form1.findChild<QTimer*>("simulationstimer")->setInterval(0);
    QSet<QString> tage;
    QElapsedTimer seitbeginn;
    seitbeginn.start();
    while ((sim.ausgewertet() < 200 || tage.size() < 3) && seitbeginn.elapsed() < 20000) {
      QTest::qWait(5);
      tage.insert(p.text("simtaglabel"));
    }
    QVERIFY2(sim.ausgewertet() >= 200, "der Lauf kommt nicht voran");
    QVERIFY2(tage.size() >= 3, "der Tag wird während des Laufs nicht gezeigt");
    QVERIFY(sim.laeuft());

    p.klicken("simpausebutton");
    const QStringList erwartet = soll(sim);
    QVERIFY(warten([&] { return gezeigt(p) == erwartet; }, 1000));
    QCOMPARE(gezeigt(p), erwartet);
    QCOMPARE(soll(sim), erwartet); // paused: the engine stood still meanwhile
  }

  // Continuous mode, minute by minute: the tug tows in by 5 pixels every
  // 2 minutes and out by 5 every 3, with its tanker beside it; queue
  // counts, station tankers and their colours follow the harbour.
  void schlepperfahrten() {
    programm p;
    simulation& sim = p.form1.sim();
    sim.startwertsetzen(1);
    p.klicken("simstartbutton");
    int reinminuten = 0;
    int rausminuten = 0;
    bool grungesehen = false;
    for (int minute = 0; minute < 6 * 1440 && (reinminuten < 60 || rausminuten < 90); ++minute) {
      p.form1.simulationstimerTimer();
      p.form1.ansichtenauffrischen();
      const int schlepper = p.element("schlepperlabel")->y();
      const schleppertaetigkeit zustand = sim.schlepperzustand();
      if (zustand == schlepptzumhafen || zustand == schlepptaufsee) {
        const ereignisart endart = zustand == schlepptzumhafen ? schleppendehafen : schleppendesee;
        const int dauer = zustand == schlepptzumhafen ? 60 : 90;
        int32_t ende = -1;
        for (const auto& e : sim.ereignisse()) {
          if (e.art == endart) ende = static_cast<int32_t>(e.minuten);
        }
        QVERIFY(ende >= 0);
        const int k = dauer - (ende - sim.jetztminuten());
        QVERIFY(k >= 1 && k <= dauer);
        const int erwartet = zustand == schlepptzumhafen ? 34 + 5 * (k / 2) : 184 - 5 * (k / 3);
        QCOMPARE(schlepper, erwartet);
        QCOMPARE(p.element("tankerlabel")->y(), schlepper);
        const tankerelement* t = sim.schlepperladung();
        QCOMPARE(p.text("tankerlabel"), QString("%1/%2").arg(t->nummer).arg(t->typ));
        (zustand == schlepptzumhafen ? reinminuten : rausminuten) += 1;
      } else if (zustand == bereitimhafen) {
        QCOMPARE(schlepper, 184);
      } else if (zustand == bereitaufsee) {
        QCOMPARE(schlepper, 34);
      }
      for (int n = 1; n <= 3; ++n) {
        QCOMPARE(p.text(QString("typ%1anzahllabel").arg(n)), QString::number(sim.warteschlange().anzahl(n)));
        const tankerelement* t = sim.station(n);
        const QString name = QString("tankerbs%1label").arg(n);
        if (t == nullptr) {
          QVERIFY(p.text(name).isEmpty());
          continue;
        }
        QCOMPARE(p.text(name), QString("%1/%2").arg(t->nummer).arg(t->typ));
        QCOMPARE(farbe(p, name), t->zustand == beladen ? gruen : rot);
        QCOMPARE(umrandet(p, name), t->zustand == beladen);
      }
      QCOMPARE(umrandet(p, "schlepperlabel"), farbe(p, "schlepperlabel") == gruen);
      if (sim.zeit().simtag() == 1 && sim.zeit().simstunde() == 6 && sim.zeit().simminute() == 1) {
        QCOMPARE(farbe(p, "schlepperlabel"), gruen);
        grungesehen = true;
      }
    }
    QVERIFY(reinminuten >= 60);
    QVERIFY(rausminuten >= 90);
    QVERIFY(grungesehen);
    p.klicken("simstopbutton");
  }

  // Discrete mode never animates: a tow in leaves the tug at sea until its
  // trip-end event puts it into the harbour.
  void schlepperdiskret() {
    programm p;
    simulation& sim = p.form1.sim();
    sim.startwertsetzen(1);
    p.klicken("simstartbutton");
    p.form1.findChild<QTimer*>("simulationstimer")->stop();
    bool schleppgesehen = false;
    bool endegesehen = false;
    sim.diskreterablauf([&] {
      p.form1.ansichtenauffrischen();
      const int schlepper = p.element("schlepperlabel")->y();
      if (sim.schlepperzustand() == schlepptzumhafen) {
        schleppgesehen = true;
        if (schlepper != 34) sim.simulationstoppen();
      } else if (schleppgesehen) {
        endegesehen = schlepper == 184;
        sim.simulationstoppen();
      }
    });
    QVERIFY(schleppgesehen);
    QVERIFY(endegesehen);
  }
};

FENSTERTEST_MAIN(ansichten_test)
#include "ansichten_test.moc"
