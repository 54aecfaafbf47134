// The export button on a copy of the shipped workbook, read back with
// FreeXL, a reader independent of the writer; the wait for another export's
// lock with the window going on.
#include <QComboBox>
#include <QFile>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <memory>
#include <string>
#include <thread>

#include "arbeitsmappe.h"
#include "fensterhilfen.h"
#include "freexllesen.h"
#include "mitpunkt.h"
#include "testordner.h"

namespace {

const QString frage =
    "Die Tabellen können nicht mehr als 10 Simulationsläufe speichern. Die Tabellenstruktur wird zerstört, "
    "wenn Sie jetzt weitermachen. Wollen Sie weitermachen?";

// A throwaway folder with a fresh copy of the workbook, made the program's
// folder.
struct mappenordner {
  vellmark::test::testordner ordner;
  QString pfad;

  explicit mappenordner(programm& p) : pfad(QString::fromStdString(ordner.kopie(VELLMARK_ARBEITSMAPPE))) {
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
    p.form1.arbeitsmappenordnersetzen(QString::fromStdString(ordner.pfad().string()));
  }

  // The lock another export would hold on this workbook.
  std::unique_ptr<vellmark::mappensperre> sperren() const {
    return std::make_unique<vellmark::mappensperre>(std::filesystem::canonical(pfad.toStdString()).string());
  }

  QByteArray inhalt() const {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  // Columns 1..13 of a row (counted from 1) of a sheet as FreeXL reads
  // them; -1 for a cell that holds no number.
  QList<int> zeile(const QString& blatt, int nummer) const {
    const vellmark::test::zellkarte karte = vellmark::test::freexllesen(pfad.toStdString());
    QList<int> werte;
    for (int32_t spalte = 1; spalte <= 13; ++spalte) {
      const auto zelle = karte.find({blatt.toStdString(), nummer, spalte});
      const bool zahl = zelle != karte.end() && zelle->second.starts_with("z:");
      werte << (zahl ? std::stoi(zelle->second.substr(2)) : -1);
    }
    return werte;
  }
};

// A discrete run to day 3, numbered one after the given text.
void lauf(programm& p, const QString& laufnummervorher) {
  p.eingeben("simulationslaufedit", laufnummervorher);
  p.klicken("diskretradiobutton");
  p.autostop("3", "00", "00");
  p.klicken("simstartbutton");
}

// Clicks "Ja" and waits until the export has ended (its button is on again)
// and any box it opened has been answered.
void exportieren(programm& p) {
  p.klicken("excelbutton");
  QVERIFY(warten([&] { return p.element("excelbutton")->isEnabled(); }, 20000));
}

QList<int> erwartet(programm& p) {
  const auto& s = p.form1.sim().werte();
  return {p.form1.sim().laufnummer(),
          s.arrived.all,
          s.arrived[1],
          s.arrived[2],
          s.arrived[3],
          s.mwz.all,
          s.mwz[1],
          s.mwz[2],
          s.mwz[3],
          s.mlz.all,
          s.mlz[1],
          s.mlz[2],
          s.mlz[3]};
}

} // namespace

class export_test : public QObject {
  Q_OBJECT

private slots:
  // Run 3 into "P321_fleissig": row 5, columns 1 to 13; the other sheets
  // keep their row.
  void zeilegeschrieben() {
    programm p;
    modalhand hand;
    mappenordner mappe(p);
    p.form1.sim().startwertsetzen(9);
    lauf(p, "2");
    QVERIFY(p.form1.sim().werte().arrived.all > 0);
    p.element<QComboBox>("tabellencombobox")->setCurrentIndex(2);
    const QList<int> vorher = mappe.zeile("FIFO_fleissig", 5);
    exportieren(p);
    QVERIFY(hand.meldungen.empty());
    QCOMPARE(mappe.zeile("P321_fleissig", 5), erwartet(p));
    QCOMPARE(mappe.zeile("FIFO_fleissig", 5), vorher);

    // The run number typed afterwards counts only at the next Start.
    p.eingeben("simulationslaufedit", "7");
    p.element<QComboBox>("tabellencombobox")->setCurrentIndex(3);
    exportieren(p);
    QCOMPARE(mappe.zeile("FIFO_faul", 5), erwartet(p));
  }

  // Above run 10 the question comes first: "&Nein" writes nothing, "&Ja"
  // writes row 13. Run 10 asks nothing.
  void frageueber10_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("Lauf 11, Nein") << "10"
                                   << "&Nein" << false;
    QTest::newRow("Lauf 11, Ja") << "10"
                                 << "&Ja" << true;
    QTest::newRow("Lauf 10") << "9"
                             << "" << true;
  }

  void frageueber10() {
    QFETCH(QString, vorher);
    QFETCH(QString, antwort);
    QFETCH(bool, geschrieben);
    programm p;
    modalhand hand;
    mappenordner mappe(p);
    lauf(p, vorher);
    if (!antwort.isEmpty()) hand.antworten(antwort);
    const QByteArray dateivorher = mappe.inhalt();
    exportieren(p);
    if (antwort.isEmpty()) {
      QVERIFY(hand.meldungen.empty());
    } else {
      QCOMPARE(hand.meldungen.size(), std::size_t{1});
      const meldung& m = hand.meldungen.front();
      QCOMPARE(m.titel, QString("Bestätigung"));
      QCOMPARE(m.text, frage);
      QCOMPARE(m.symbol, QMessageBox::Question);
      QCOMPARE(m.knoepfe, QStringList({"&Ja", "&Nein"}));
      QCOMPARE(m.standardknopf, QString("&Ja"));
      QCOMPARE(m.escapeknopf, QString("&Nein"));
    }
    const int zeile = p.form1.sim().laufnummer() + 2;
    if (geschrieben) {
      QCOMPARE(mappe.zeile("FIFO_fleissig", zeile), erwartet(p));
    } else {
      QCOMPARE(mappe.inhalt(), dateivorher);
    }
  }

  // Refusals show the error box and leave the workbook as it was.
  void abgelehnt_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("text");
    QTest::newRow("vor dem ersten Lauf")
        << "ohne Lauf"
        << "Simulationslauf 0 kann nicht übergeben werden: die Tabellen haben Zeilen erst für die Läufe ab 1.";
    QTest::newRow("keine Tabelle gewählt") << "getippt"
                                           << "Es ist keine Tabelle ausgewählt.";
    QTest::newRow("Arbeitsmappe fehlt") << "ohne Mappe"
                                        << "";
  }

  void abgelehnt() {
    QFETCH(QString, fall);
    QFETCH(QString, text);
    programm p;
    modalhand hand;
    mappenordner mappe(p);
    if (fall != "ohne Lauf") lauf(p, "0");
    if (fall == "getippt") p.element<QComboBox>("tabellencombobox")->setEditText("Tabelle1");
    if (fall == "ohne Mappe") QFile::remove(mappe.pfad);
    const QByteArray vorher = mappe.inhalt();
    exportieren(p);
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QCOMPARE(hand.meldungen.front().titel, QString("Vellmark-Simulation"));
    QCOMPARE(hand.meldungen.front().symbol, QMessageBox::Critical);
    if (!text.isEmpty()) QCOMPARE(hand.meldungen.front().text, text);
    QVERIFY(!hand.meldungen.front().text.isEmpty());
    QCOMPARE(mappe.inhalt(), vorher);
  }

  // During a continuous run the export writes the figures as they stand
  // and the run goes on, also after a failed export.
  void waehrenddeslaufs() {
    programm p;
    modalhand hand;
    mappenordner mappe(p);
    p.klicken("simstartbutton");
    auto* timer = p.form1.findChild<QTimer*>("simulationstimer");
    timer->setInterval(0);
    QVERIFY(warten([&] { return p.form1.sim().werte().arrived.all > 0; }));
    exportieren(p);
    QVERIFY(hand.meldungen.empty());
    QCOMPARE(mappe.zeile("FIFO_fleissig", 3).value(1) > 0, true);
    QVERIFY(timer->isActive());
    QFile::remove(mappe.pfad);
    exportieren(p);
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QVERIFY(timer->isActive());
    QVERIFY(p.form1.sim().laeuft());
    p.klicken("simstopbutton");
  }

  // An export that finds another export's lock waits off the window's
  // thread: the button is off and the busy cursor shows, a timer goes on
  // firing and the continuous run goes on. A lock that stays taken ends in
  // the very message the workbook library gives, with nothing written; one
  // freed meanwhile lets the row be written as it stood at the click.
  void wartenaufsperre_data() {
    QTest::addColumn<bool>("freigeben");
    QTest::newRow("Sperre bleibt") << false;
    QTest::newRow("Sperre nach 1 s frei") << true;
  }

  void wartenaufsperre() {
    QFETCH(bool, freigeben);
    programm p;
    modalhand hand;
    mappenordner mappe(p);
    p.klicken("simstartbutton");
    p.form1.findChild<QTimer*>("simulationstimer")->setInterval(0);
    QVERIFY(warten([&] { return p.form1.sim().werte().arrived.all > 0; }));

    auto sperre = mappe.sperren();
    // The library's own answer to the same lock, waited for beside the window.
    std::future<std::string> bibliothek;
    if (!freigeben) {
      const std::string pfad = mappe.pfad.toStdString();
      const vellmark::zeilenauftrag zeile{"FIFO_fleissig", 3, {}};
      bibliothek = std::async(std::launch::async, [pfad, zeile] {
        try {
          vellmark::zeilenschreiben(pfad, {zeile});
        } catch (const std::exception& f) {
          return vellmark::mitpunkt(f.what());
        }
        return std::string();
      });
    }

    QWidget* knopf = p.element("excelbutton");
    int ticks = 0;
    int32_t minutewaehrend = 0;
    QString titelwaehrend;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
      if (knopf->isEnabled()) return;
      ++ticks;
      minutewaehrend = p.form1.sim().jetztminuten();
      if (p.form1.windowTitle() != QStringLiteral("Vellmark-Simulation")) titelwaehrend = p.form1.windowTitle();
    });
    uhr.start(20);

    const QList<int> beimklick = erwartet(p);
    const int32_t minutebeimklick = p.form1.sim().jetztminuten();
    const QByteArray dateivorher = mappe.inhalt();
    p.klicken("excelbutton");
    QVERIFY(!knopf->isEnabled());
    QCOMPARE(p.form1.cursor().shape(), Qt::BusyCursor);
    // Off means off: a second click starts nothing.
    p.klicken("excelbutton");
    if (freigeben) QTimer::singleShot(1000, [&] { sperre.reset(); });
    QVERIFY(warten([&] { return knopf->isEnabled(); }, 20000));

    QVERIFY2(ticks >= 10, qPrintable(QString("nur %1 Takte während des Wartens").arg(ticks)));
    QVERIFY(minutewaehrend > minutebeimklick);
    // A wait of seconds is told in the title (once a second), and the title
    // is the program's again at the end.
    if (!freigeben) {
      QVERIFY2(titelwaehrend.startsWith(QStringLiteral("Vellmark-Simulation – Export wartet auf die Arbeitsmappe: ")),
               qPrintable(titelwaehrend));
      QVERIFY(titelwaehrend.endsWith(QStringLiteral(" von höchstens 5 s")));
    }
    QCOMPARE(p.form1.windowTitle(), QStringLiteral("Vellmark-Simulation"));
    QCOMPARE(p.form1.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(p.form1.sim().laeuft());
    if (freigeben) {
      QVERIFY(hand.meldungen.empty());
      QVERIFY(erwartet(p) != beimklick);
      QCOMPARE(mappe.zeile("FIFO_fleissig", 3), beimklick);
    } else {
      QCOMPARE(hand.meldungen.size(), std::size_t{1});
      QCOMPARE(hand.meldungen.front().symbol, QMessageBox::Critical);
      QCOMPARE(hand.meldungen.front().text, QString::fromStdString(bibliothek.get()));
      QVERIFY(hand.meldungen.front().text.contains("5 Sekunden"));
      QCOMPARE(mappe.inhalt(), dateivorher);
    }
    p.klicken("simstopbutton");
  }

  // The window closed while its export waits for the lock: the end of the
  // program waits for the export, and the row is written.
  void schliessenwaehrenddesexports() {
    std::optional<programm> p;
    p.emplace();
    mappenordner mappe(*p);
    lauf(*p, "0");
    const QList<int> werte = erwartet(*p);
    auto sperre = mappe.sperren();
    p->klicken("excelbutton");
    QVERIFY(!p->element("excelbutton")->isEnabled());
    std::thread freigabe([&sperre] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      sperre.reset();
    });
    p->form1.close();
    p.reset();
    freigabe.join();
    QCOMPARE(mappe.zeile("FIFO_fleissig", 3), werte);
  }
};

FENSTERTEST_MAIN(export_test)
#include "export_test.moc"
