// The experiment window on the offscreen platform: fields from the command
// line, refused fields, a whole experiment with the runner's figures,
// progress, cancel and the files it writes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollArea>
#include <QScreen>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bericht.h"
#include "csvausgabe.h"
#include "ergebnistabelle.h"
#include "ergebnistafel.h"
#include "fensterhilfen.h"
#include "freexllesen.h"
#include "optionstabelle.h"
#include "testordner.h"
#include "vergleichstabelle.h"
#include "versuchsablauf.h"
#include "versuchsaufruf.h"
#include "versuchsfenster.h"
#include "versuchsformular.h"
#include "versuchstexte.h"

using namespace vellmark;
using vellmark::test::dateilesen;
using vellmark::test::freexllesen;
using vellmark::test::testordner;
using vellmark::test::zellkarte;

namespace {

// Each space-separated word becomes one argument, and runs of spaces give no empty ones, so the
// line cannot carry an argument that itself contains a space.
std::vector<std::string> teilen(const QString& zeile) {
  std::vector<std::string> a;
  for (const QString& s : zeile.split(' ', Qt::SkipEmptyParts)) a.push_back(s.toStdString());
  return a;
}

// The window as the command line would open it, shown.
struct fenster {
  // The call is parsed inside a lambda because w is built in the initializer list. The sofort
  // parameter overrides whatever the line said about --sofort.
  explicit fenster(const QString& zeile, bool sofort = false)
      : w([&] {
          versuchsaufruf a = versuchsaufruflesen(teilen(zeile));
          a.sofort = sofort;
          return a;
        }()) {
    // No browser opens and no file dialog appears: opening reports success, and choosing a file
    // returns an empty path, which the window takes as a cancelled dialog.
    w.oeffnen = [](const QUrl&) { return true; };
    w.dateiwaehlen = [](const QString&, const QString&, const QString&) { return QString(); };
    w.show();
  }
  template <class T = QWidget>
  T* element(const QString& name) {
    T* e = w.findChild<T*>(name);
    // Looked up by object name. A missing control ends the whole test binary, so a renamed control
    // fails loudly instead of being skipped.
    if (e == nullptr) qFatal("Kein Steuerelement %s", qPrintable(name));
    return e;
  }
  QString text(const QString& name) { return element<QLineEdit>(name)->text(); }
  bool an(const QString& name) { return element<QAbstractButton>(name)->isChecked(); }
  bool fertig(int ms = 60000) {
    // True once the window no longer runs an experiment within ms milliseconds, as reported by
    // warten.
    return warten([&] { return !w.laeuft(); }, ms);
  }
  ergebnistabelle* tabelle() { return element<ergebnistabelle>("ergebnistabelle"); }
  // The names in the table's first column, top to bottom.
  QStringList namensspalte() {
    QStringList namen;
    for (int z = 0; z < tabelle()->rowCount(); ++z) namen << tabelle()->item(z, 0)->text();
    return namen;
  }

  versuchsfenster w;
};

// The options in the terms both the runner and the window use, one line.
QString beschreibung(const laufoptionen& o) {
  QStringList s;
  s << QString::fromStdString(std::to_string(o.stopp.tag) + ":" + std::to_string(o.stopp.stunde) + ":" +
                              std::to_string(o.stopp.minute));
  // konfigurationenwaehlen resolves the strategy options to the chosen configurations, so
  // --strategie and --alle are compared by what they select.
  for (const konfiguration& k : konfigurationenwaehlen(o)) s << QString::fromStdString(konfigurationsname(k));
  for (int32_t m : o.schichtbeginne) s << QString::number(m);
  for (int32_t v : o.verkehrsstufen) s << "v" + QString::number(v);
  for (int32_t n : o.stationen) s << "st" + QString::number(n);
  for (int32_t n : o.schlepper) s << "sl" + QString::number(n);
  s << QString::fromStdString(o.ziel.name());
  s << (o.einschwingen ? (o.einschwingen->automatisch ? "auto" : QString::number(o.einschwingen->tage)) : "-");
  s << (o.laeufe ? QString::number(*o.laeufe) : "-") << (o.genauigkeit ? QString::number(*o.genauigkeit) : "-")
    << (o.bester ? QString::number(*o.bester) : "-") << QString::number(o.hoechstens);
  s << (o.startwert ? QString::number(*o.startwert) : "-") << (o.einstellungen.synchron ? "synchron" : "-");
  return s.join(' ');
}

// What the runner prints for these options.
QString laufausgabe(const QString& zeile) {
  QProcess p;
  // VELLMARK_LAUF is the runner's path given by the build. The line is split like teilen splits
  // it, so the runner sees the same words as the window.
  p.start(QStringLiteral(VELLMARK_LAUF), zeile.split(' ', Qt::SkipEmptyParts));
  // A run longer than two minutes or a non-zero exit ends the test binary and prints the runner's
  // error output.
  if (!p.waitForFinished(120000) || p.exitCode() != 0)
    qFatal("vellmark-lauf scheiterte: %s", p.readAllStandardError().constData());
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class versuchsfenster_test : public QObject {
  Q_OBJECT

private slots:
  // The window's short help names options of vellmark-lauf; each must be
  // one the runner's option table knows, so the help cannot drift from it
  // (the window's own two aside).
  void hilfenenntnurbekannteoptionen() {
    const std::string text = versuchshilfetext;
    int genannt = 0;
    // Each "--" followed by lowercase letters and hyphens is taken as one option name, so
    // "--seed=3" yields "--seed" and a lone "--" yields "--".
    for (std::size_t p = text.find("--"); p != std::string::npos; p = text.find("--", p + 2)) {
      std::size_t ende = p + 2;
      while (ende < text.size() && ((text[ende] >= 'a' && text[ende] <= 'z') || text[ende] == '-')) ++ende;
      const std::string name = text.substr(p, ende - p);
      if (name == "--" || name == "--sofort" || name == "--szenario") continue;
      QVERIFY2(laufoptionsuchen(name) != nullptr, name.c_str());
      ++genannt;
    }
    // At least eleven names must be found, so an empty help text or a scan that matches nothing
    // cannot pass.
    QVERIFY(genannt > 10);
  }

  void felderausdenoptionen_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("ohne Optionen: die Vorgaben des Fensters")
        << "" << QStringList{"konf 111111",    "schicht 06:00", "verkehr 100", "stopp 366:00:00", "einschwingen keine ",
                             "laeufe fest 30", "ziel mwzall",   "startwert ",  "synchron 1"};
    QTest::newRow("eine Konfiguration, Liste, Tage, beide Regeln, hexadezimaler Startwert")
        << "--stopp 31:12:05 --strategie 2 --faul --schichtbeginn 05:00,06:30 --verkehr 80,120 --einschwingen 3 "
           "--genauigkeit 2,5 --bester 60 --hoechstens 200 --ziel maxlztyp3 --seed $FFFFFFFF"
        << QStringList{"konf 000001",    "schicht 05:00,06:30", "verkehr 80,120",
                       "stopp 31:12:05", "einschwingen tage 3", "laeufe genug 1:2,5 1:60 200",
                       "ziel maxlztyp3", "startwert $FFFFFFFF", "synchron 0"};
    QTest::newRow("Bereich, automatische Einschwingzeit, nur --bester")
        << "--alle --schichtbeginn 00:00-23:00/60 --verkehr=80-140/20 --einschwingen auto --bester 30 --seed 17 --synchron"
        << QStringList{"konf 111111",     "schicht 00:00-23:00/60", "verkehr 80-140/20",
                       "stopp 366:00:00", "einschwingen auto ",     "laeufe genug 0: 1:30 1000",
                       "ziel mwzall",     "startwert 17",           "synchron 1"};
    QTest::newRow("--name=wert: keine Vorgabe kommt dazu")
        << "--stopp=12:06:00 --laeufe=4 --strategie=1"
        << QStringList{"konf 010000",   "schicht 06:00", "verkehr 100", "stopp 12:06:00", "einschwingen keine ",
                       "laeufe fest 4", "ziel mwzall",   "startwert ",  "synchron 0"};
    QTest::newRow("Hafen als Faktor") << "--stopp 10:00:00 --laeufe 4 --stationen 3,4 --schlepper 1,2"
                                      << QStringList{"konf 100000",    "schicht 06:00",       "verkehr 100",
                                                     "stopp 10:00:00", "einschwingen keine ", "laeufe fest 4",
                                                     "ziel mwzall",    "startwert ",          "synchron 0"};
    QTest::newRow("ohne Strategie: FIFO fleißig wie bei vellmark-lauf")
        << "--stopp 10:00:00 --laeufe 4"
        << QStringList{"konf 100000",   "schicht 06:00", "verkehr 100", "stopp 10:00:00", "einschwingen keine ",
                       "laeufe fest 4", "ziel mwzall",   "startwert ",  "synchron 0"};
  }
  // Each field shows what the option says, and the fields give back the
  // same options: the window runs what the command line asked for.
  void felderausdenoptionen() {
    QFETCH(QString, zeile);
    QFETCH(QStringList, erwartet);
    fenster f(zeile);
    QString konf;
    // The order of these six names gives the digits of "konf".
    for (const char* n : {"FIFO_fleissig", "P123_fleissig", "P321_fleissig", "FIFO_faul", "P123_faul", "P321_faul"}) {
      konf += f.an(n) ? '1' : '0';
    }
    const QString einschwingen = f.an("einschwingenkeineradio")  ? "keine"
                                 : f.an("einschwingenautoradio") ? "auto"
                                                                 : "tage";
    const QString laeufe = f.an("festelaeuferadio") ? "fest " + f.text("laeufeedit")
                                                    : QString("genug %1:%2 %3:%4 %5")
                                                          .arg(f.an("genauigkeitcheckbox"))
                                                          .arg(f.text("genauigkeitedit"))
                                                          .arg(f.an("bestercheckbox"))
                                                          .arg(f.text("besteredit"))
                                                          .arg(f.text("hoechstensedit"));
    // The fields are read back into the exact line format of the data rows, so each row lists
    // every field in order.
    QCOMPARE((QStringList{"konf " + konf, "schicht " + f.text("schichtbeginnedit"), "verkehr " + f.text("verkehredit"),
                          "stopp " + f.text("stoppedit"),
                          "einschwingen " + einschwingen + " " + f.text("einschwingentageedit"), "laeufe " + laeufe,
                          "ziel " + f.element<QComboBox>("zielcombobox")->currentData().toString(),
                          "startwert " + f.text("startwertedit"),
                          QString("synchron %1").arg(f.an("synchroncheckbox"))}),
             erwartet);
    const laufoptionen aufruf = versuchsaufruflesen(teilen(zeile)).optionen;
    // The berth and tug fields are not in the expected list; they are compared with the text
    // faktorfeldtext makes of the same parsed values.
    QCOMPARE(f.text("stationenedit"),
             QString::fromStdString(faktorfeldtext(aufruf.stationen, [](int32_t n) { return std::to_string(n); })));
    QCOMPARE(f.text("schlepperedit"),
             QString::fromStdString(faktorfeldtext(aufruf.schlepper, [](int32_t n) { return std::to_string(n); })));
    // The round trip: the form's arguments, parsed again, must describe the same experiment as the
    // command line.
    const laufoptionen vonfeldern =
        laufoptionenlesen(dynamic_cast<versuchsformular*>(f.element("formular"))->argumente());
    QCOMPARE(beschreibung(vonfeldern), beschreibung(versuchsaufruflesen(teilen(zeile)).optionen));
  }

  void abgelehnt_data() {
    QTest::addColumn<QString>("zeile");
    // A valid call with three fixed runs; each row breaks one field of it.
    const QString basis = "--stopp 366:00:00 --alle --laeufe 3 --seed 4";
    QTest::addColumn<QString>("feld"); // the field typed into (empty: only the clicks)
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QStringList>("klicks");
    QTest::addColumn<QString>("fokus"); // the control the message sends the user to
    QTest::addColumn<QString>("genannt");
    QTest::newRow("keine Konfiguration") << basis << ""
                                         << "" << QStringList{"keineknopf"} << "FIFO_fleissig"
                                         << "Konfigurationen";
    QTest::newRow("Schichtbeginn 25 Uhr") << basis << "schichtbeginnedit"
                                          << "25:00" << QStringList{} << "schichtbeginnedit"
                                          << "Schichtbeginn";
    QTest::newRow("Schichtbeginn doppelt") << basis << "schichtbeginnedit"
                                           << "06:00,06:00" << QStringList{} << "schichtbeginnedit"
                                           << "Schichtbeginn";
    QTest::newRow("Verkehr 0 %") << basis << "verkehredit"
                                 << "0" << QStringList{} << "verkehredit"
                                 << "Verkehr";
    QTest::newRow("sechs Beladestationen") << basis << "stationenedit"
                                           << "6" << QStringList{} << "stationenedit"
                                           << "Beladestationen";
    QTest::newRow("drei Schlepper") << basis << "schlepperedit"
                                    << "1,3" << QStringList{} << "schlepperedit"
                                    << "Schlepper";
    QTest::newRow("Dauer ohne Tag") << basis << "stoppedit"
                                    << "12:00" << QStringList{} << "stoppedit"
                                    << "Dauer jedes Laufs";
    QTest::newRow("Dauer Tag 0") << basis << "stoppedit"
                                 << "0:12:00" << QStringList{} << "stoppedit"
                                 << "Dauer jedes Laufs";
    QTest::newRow("Einschwingzeit bis zum Stopp") << basis << "einschwingentageedit"
                                                  << "365" << QStringList{} << "einschwingentageedit"
                                                  << "Einschwingzeit";
    QTest::newRow("ein Lauf") << basis << "laeufeedit"
                              << "1" << QStringList{} << "laeufeedit"
                              << "Läufe";
    QTest::newRow("Genauigkeit 0") << basis << "genauigkeitedit"
                                   << "0" << QStringList{} << "genauigkeitedit"
                                   << "Genauigkeit";
    QTest::newRow("Abstand keine Zahl") << basis << "besteredit"
                                        << "viel" << QStringList{} << "besteredit"
                                        << "Bester Punkt";
    QTest::newRow("höchstens 5") << "--stopp 366:00:00 --alle --genauigkeit 5 --seed 4"
                                 << "hoechstensedit"
                                 << "5" << QStringList{} << "hoechstensedit"
                                 << "Höchstens";
    QTest::newRow("Auswahl mit höchstens 40") << "--stopp 366:00:00 --alle --bester 60 --seed 4"
                                              << "hoechstensedit"
                                              << "40" << QStringList{} << "hoechstensedit"
                                              << "Höchstens";
    QTest::newRow("weder Genauigkeit noch Auswahl") << basis << ""
                                                    << "" << QStringList{"bisgenugradio"} << "genauigkeitcheckbox"
                                                    << "Läufe";
    QTest::newRow("negativer Startwert") << basis << "startwertedit"
                                         << "-1" << QStringList{} << "startwertedit"
                                         << "Startwert";
  }
  // A refused field is named in the error box, gets the focus, and nothing
  // else changes: no experiment, every field as typed.
  void abgelehnt() {
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(QStringList, klicks);
    QFETCH(QString, fokus);
    QFETCH(QString, genannt);
    QFETCH(QString, zeile);
    fenster f(zeile);
    // Set up before starten, so the error box it opens is caught and recorded in hand.meldungen.
    modalhand hand;
    for (const QString& k : klicks) f.element<QAbstractButton>(k)->click();
    if (!feld.isEmpty()) {
      f.element<QLineEdit>(feld)->setText(eingabe);
      // setText does not emit textEdited in Qt, so the signal is sent by hand to behave like
      // typing.
      Q_EMIT f.element<QLineEdit>(feld)->textEdited(eingabe);
    }
    const QList<QLineEdit*> felder = f.w.findChildren<QLineEdit*>();
    QStringList vorher;
    // A snapshot of every line edit, compared after the refusal to prove that no field was reset
    // or corrected.
    for (QLineEdit* e : felder) vorher << e->text();
    QVERIFY(!f.w.starten());
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }));
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    const meldung& m = hand.meldungen.front();
    QCOMPARE(m.symbol, QMessageBox::Critical);
    // The message begins with the field's label in German quotes, then a colon.
    QVERIFY2(m.text.startsWith("Feld „" + genannt + "“: "), qPrintable(m.text));
    QVERIFY2(m.text.endsWith('.') || m.text.endsWith(')') || m.text.endsWith('\''), qPrintable(m.text));
    QCOMPARE(f.w.focusWidget(), f.element(fokus));
    QStringList nachher;
    for (QLineEdit* e : felder) nachher << e->text();
    QCOMPARE(nachher, vorher);
    QVERIFY(!f.w.laeuft());
    QVERIFY(f.element("formular")->isEnabled());
    QVERIFY(f.element<QPushButton>("startenknopf")->isEnabled());
  }

  void gleichezahlenwievellmarklauf_data() {
    QTest::addColumn<QString>("zeile");
    QTest::newRow("feste Zahl, alle, synchron") << "--stopp 31:00:00 --alle --laeufe 3 --seed 5 --synchron";
    QTest::newRow("Genauigkeit und Auswahl, zwei Schichtbeginne, eine Konfiguration")
        << "--stopp 20:00:00 --strategie 1 --schichtbeginn 05:00,07:00 --genauigkeit 30 --bester 600 --hoechstens 60 "
           "--seed 9 --einschwingen 2";
    QTest::newRow("zwei Verkehrsstufen, Ziel Liegezeit")
        << "--stopp 30:00:00 --alle --verkehr 80,120 --genauigkeit 25 --ziel mlzall --hoechstens 30 --seed 4 --synchron";
    QTest::newRow("automatische Einschwingzeit")
        << "--stopp 40:00:00 --strategie 0 --faul --laeufe 4 --einschwingen auto --seed 2";
  }
  // Started from the fields, the experiment shows the table vellmark-lauf
  // prints for the same options, figure for figure.
  void gleichezahlenwievellmarklauf() {
    QFETCH(QString, zeile);
    fenster f(zeile);
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    QVERIFY(f.w.ergebnis() != nullptr);
    // The window's result is the runner's, figure for figure.
    QCOMPARE(QString::fromStdString(vergleichstabelle(*f.w.ergebnis())), laufausgabe(zeile));
    const laufoptionen o = laufoptionenlesen(teilen(zeile));
    // The result is also computed on one thread in-process. Every row passes --seed, so
    // *o.startwert is always set here.
    QCOMPARE(vergleichstabelle(*f.w.ergebnis()),
             vergleichstabelle(versuchrechnen(versuchsvorgabeaus(o, *o.startwert), 1, {})));
    // The table: a row per point, every cell the result's figure with its
    // interval below, the best point's row marked and no other.
    const vergleichsergebnis& e = *f.w.ergebnis();
    const ergebnistafel t = ergebnistafelvon(e);
    ergebnistabelle* tabelle = f.tabelle();
    QCOMPARE(tabelle->rowCount(), static_cast<int>(e.punkte.size()));
    QCOMPARE(tabelle->columnCount(), static_cast<int>(t.spalten.size()));
    for (int z = 0; z < tabelle->rowCount(); ++z) {
      const auto k = static_cast<std::size_t>(z);
      // A point whose queue grows shows " (wächst)" after its name in the first column.
      QCOMPARE(tabelle->item(z, 0)->text().toStdString(), e.name(k) + (e.waechst[k] ? " (wächst)" : ""));
      for (int s = 0; s < tabelle->columnCount(); ++s) {
        const tafelzelle& c = t.zeilen[k][static_cast<std::size_t>(s)];
        // A cell holding an interval shows it on a second line below the figure.
        QCOMPARE(tabelle->item(z, s)->text().toStdString(), c.intervall.empty() ? c.text : c.text + "\n" + c.intervall);
        // The best-row role and the bold font mark exactly the best point's row, in every column.
        QCOMPARE(tabelle->item(z, s)->data(ergebnistabelle::besterrolle).toBool(), k == besterpunkt(e));
        QCOMPARE(tabelle->item(z, s)->font().bold(), k == besterpunkt(e));
      }
    }
    // The goal's mean in its column; the difference to the best is none for the best.
    QCOMPARE(t.zeilen[besterpunkt(e)][t.zielspalte].text, zielmitteltext(e, besterpunkt(e)));
    // The sentence and the heading name the goal measure the result was decided by.
    const QString ziel = QString::fromStdString(zieltext(*f.w.ergebnis()));
    // Below the table its sentences, then the lines a table of text used to
    // carry: the eliminations and the count of runs.
    const QString satz = f.element<QLabel>("ergebnislabel")->text();
    QVERIFY2(satz.startsWith(QString::fromStdString(ergebnissatz(*f.w.ergebnis()))), qPrintable(satz));
    // The verdict itself says which point was selected and which grow.
    const std::string wachstum = "Hinweis: " + wachstumssatz(*f.w.ergebnis());
    // Every decision line except the selection lines and the growth hint must appear in the label
    // below the table.
    for (const entscheidungszeile& z : entscheidungszeilen(*f.w.ergebnis())) {
      if (z.art == entscheidungsart::auswahl || z.text == wachstum) continue;
      QVERIFY2(satz.contains(QString::fromStdString(z.text)), z.text.c_str());
    }
    QVERIFY2(f.element<QLabel>("ergebnislabel")->text().contains(ziel), qPrintable(ziel));
    QCOMPARE(f.element<QGroupBox>("ergebnisgruppe")->title(), QStringLiteral("Ergebnis nach ") + ziel);
    for (const char* k :
         {"berichtoeffnenknopf", "csvspeichernknopf", "zusammenfassungspeichernknopf", "berichtspeichernknopf"}) {
      // After a result, all four output buttons are usable.
      QVERIFY2(f.element(k)->isEnabled(), k);
    }
  }

  // Two of six ticked: their points are the ones --alle computes for them,
  // with the same seeds and figures.
  void teilderkonfigurationen() {
    const QString zeile = "--stopp 20:00:00 --alle --laeufe 3 --seed 11 --synchron";
    fenster f(zeile);
    // Unticking four boxes leaves P321_fleissig and P321_faul.
    for (const char* n : {"FIFO_fleissig", "P123_fleissig", "FIFO_faul", "P123_faul"})
      f.element<QCheckBox>(n)->setChecked(false);
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    const vergleichsergebnis& teil = *f.w.ergebnis();
    const laufoptionen o = laufoptionenlesen(teilen(zeile));
    // The same call with all six configurations and seed 11, on one thread, for comparison.
    const vergleichsergebnis alle = versuchrechnen(versuchsvorgabeaus(o, 11), 1, {});
    QCOMPARE(teil.punkte.size(), std::size_t{2});
    QCOMPARE(teil.konfigurationszahl, std::size_t{2});
    // The kept points sit at places 2 and 5 of the --alle order. Equal figures there show that a
    // point's runs do not depend on which other points are computed.
    const std::vector<std::pair<std::size_t, std::size_t>> paare = {{0, 2}, {1, 5}}; // P321_fleissig, P321_faul
    for (const auto& [t, a] : paare) {
      QCOMPARE(teil.name(t), alle.name(a));
      for (int32_t i = 1; i <= 3; ++i) {
        QCOMPARE(teil.lauf(t, i).wert(kennzahl::mwz), alle.lauf(a, i).wert(kennzahl::mwz));
        QCOMPARE(teil.lauf(t, i).wert(kennzahl::mlz), alle.lauf(a, i).wert(kennzahl::mlz));
      }
    }
    QCOMPARE(f.namensspalte(), (QStringList{"P321_fleissig", "P321_faul"}));
  }

  // A click on a column's head sorts by its figures, not their text
  // ("10:05 h" after "9:59 h"); the best row stays marked wherever it goes,
  // and the names' column brings back the order of the points.
  void tabellesortieren() {
    // Six configurations times two shift starts give 12 rows, each with at least one run.
    fenster f("--stopp 20:00:00 --alle --schichtbeginn 05:00,08:00 --laeufe 3 --seed 3 --synchron");
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    const vergleichsergebnis& e = *f.w.ergebnis();
    const ergebnistafel t = ergebnistafelvon(e);
    ergebnistabelle* tabelle = f.tabelle();
    const QStringList punktfolge = f.namensspalte();
    QCOMPARE(punktfolge.size(), static_cast<int>(e.punkte.size()));
    const auto zeilevon = [&](const QString& name) {
      for (std::size_t k = 0; k < e.punkte.size(); ++k) {
        if (QString::fromStdString(t.zeilen[k][0].text) == name) return k;
      }
      // qFatal ends the test binary, so the lambda needs no return after it.
      qFatal("Kein Punkt %s", qPrintable(name));
    };
    for (int spalte = 1; spalte < tabelle->columnCount(); ++spalte) {
      for (const Qt::SortOrder ordnung : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        tabelle->sortByColumn(spalte, ordnung);
        std::vector<double> werte;
        for (int z = 0; z < tabelle->rowCount(); ++z) {
          const std::size_t k = zeilevon(tabelle->item(z, 0)->text());
          // The figure behind the cell is collected, not its text, so "10:05 h" must sort after
          // "9:59 h".
          werte.push_back(t.zeilen[k][static_cast<std::size_t>(spalte)].wert);
          QCOMPARE(tabelle->item(z, spalte)->data(ergebnistabelle::besterrolle).toBool(), k == t.bester);
        }
        // Descending values are reversed so one ascending check covers both orders.
        if (ordnung == Qt::DescendingOrder) std::reverse(werte.begin(), werte.end());
        QVERIFY2(std::is_sorted(werte.begin(), werte.end()), qPrintable(tabelle->horizontalHeaderItem(spalte)->text()));
      }
    }
    tabelle->sortByColumn(0, Qt::AscendingOrder);
    // Sorting by the name column brings back the order the points were computed in.
    QCOMPARE(f.namensspalte(), punktfolge);
  }

  // At 1024 × 768 the whole window fits, before and after a result with many
  // points and long sentences: every button of the result inside it.
  void passtauf1024mal768() {
    // A range of shift starts over all six configurations gives many rows and long result
    // sentences.
    fenster f("--stopp 20:00:00 --alle --schichtbeginn 05:00-08:00/60 --genauigkeit 5 "
              "--hoechstens 10 --seed 2 --synchron");
    QVERIFY(f.w.minimumSizeHint().width() <= 1024);
    QVERIFY(f.w.minimumSizeHint().height() <= 768);
    QVERIFY(f.w.width() <= 1024 && f.w.height() <= 768);
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig(120000));
    f.w.resize(1024, 740);
    QVERIFY(warten([&] { return f.w.width() <= 1024 && f.w.height() <= 768; }));
    // Pending layout requests are handled first, so minimumSizeHint reflects the filled result
    // area.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(f.w.minimumSizeHint().width() <= 1024);
    QVERIFY(f.w.minimumSizeHint().height() <= 768);
    for (const char* k : {"berichtoeffnenknopf", "csvspeichernknopf", "zusammenfassungspeichernknopf",
                          "berichtspeichernknopf", "csvformcombobox", "startenknopf"}) {
      QWidget* w = f.element(k);
      // Each widget's rectangle in window coordinates must lie fully inside the window.
      const QRect ort(w->mapTo(&f.w, QPoint(0, 0)), w->size());
      QVERIFY2(f.w.rect().contains(ort), k);
    }
  }

  // The bar and the line follow the runs; the fields stay locked until the end.
  void fortschritt() {
    // Six configurations times 150 runs give 900 runs. One thread makes the bar move in many small
    // steps.
    fenster f("--stopp 366:00:00 --alle --laeufe 150 --seed 3 --threads 1");
    auto* balken = f.element<QProgressBar>("fortschrittsbalken");
    auto* zustand = f.element<QLabel>("zustandlabel");
    QList<int> werte;
    QStringList zeilen;
    // Each step of the bar records its value and the status text, and checks that the form and the
    // start button are still locked at that moment.
    connect(balken, &QProgressBar::valueChanged, this, [&](int v) {
      werte << v;
      zeilen << zustand->text();
      QVERIFY(!f.element("formular")->isEnabled());
      QVERIFY(!f.element("startenknopf")->isEnabled());
    });
    QVERIFY(f.w.starten());
    QVERIFY(!f.element("formular")->isEnabled());
    QVERIFY(f.element("abbrechenknopf")->isEnabled());
    QVERIFY(f.fertig());
    // An intermediate step, strictly between 0 and 900, must show the count of runs and a time
    // estimate.
    const auto zwischen = std::find_if(werte.begin(), werte.end(), [&](int v) { return v > 0 && v < 900; });
    QVERIFY2(zwischen != werte.end(), qPrintable(QStringLiteral("Werte: %1").arg(werte.size())));
    const QString zeile = zeilen[static_cast<int>(zwischen - werte.begin())];
    QVERIFY2(QRegularExpression("^\\d+ von 900 Läufen, noch etwa \\d+ (s|min)").match(zeile).hasMatch(),
             qPrintable(zeile));
    // While running, the status line already names the seed.
    QVERIFY(zeile.endsWith("Startwert: 3"));
    QVERIFY(f.element("formular")->isEnabled());
    QVERIFY(!f.element("abbrechenknopf")->isEnabled());
    QCOMPARE(balken->value(), balken->maximum());
    QVERIFY(zustand->text().startsWith("Fertig: 900 Läufe in "));
  }

  // "Abbrechen" in a long experiment started with --sofort: it ends (the
  // runs under way finish first), keeps no result and writes none of the
  // named files.
  void abbrechenschreibtnichts() {
    testordner ordner;
    // A comparison long enough to be sure it is still running when cancelled: many shift starts,
    // precision 0,1 and up to 10000 runs per point.
    const QString zeile = QString("--stopp 366:00:00 --alle --schichtbeginn 00:00-23:00/60 --genauigkeit 0,1 "
                                  "--hoechstens 10000 --seed 1 --csv %1 --bericht %2 --grafik %3")
                              .arg(QString::fromStdString(ordner.datei("l.csv")),
                                   QString::fromStdString(ordner.datei("b.html")),
                                   QString::fromStdString(ordner.datei("g.svg")));
    fenster f(zeile, true);
    // Cancelled only once the experiment runs and the bar has moved, so runs are under way.
    QVERIFY(warten([&] { return f.w.laeuft() && f.element<QProgressBar>("fortschrittsbalken")->value() > 0; }, 20000));
    f.element<QPushButton>("abbrechenknopf")->click();
    QVERIFY(f.fertig(10000));
    QVERIFY(f.w.ergebnis() == nullptr);
    QVERIFY(f.element<QLabel>("zustandlabel")->text().startsWith("Abgebrochen; es wurde nichts geschrieben."));
    QVERIFY(f.element("formular")->isEnabled());
    QVERIFY(!f.element("berichtoeffnenknopf")->isEnabled());
    // The three files named by --csv, --bericht and --grafik must not exist, not even in part.
    QCOMPARE(ordner.dateien(), std::size_t{0});
    // A new start is a plain one: the --sofort files are not written later.
    f.element<QCheckBox>("genauigkeitcheckbox")->setChecked(false);
    f.element<QRadioButton>("festelaeuferadio")->setChecked(true);
    f.element<QLineEdit>("laeufeedit")->setText("2");
    f.element<QLineEdit>("stoppedit")->setText("3:00:00");
    f.element<QLineEdit>("schichtbeginnedit")->setText("06:00");
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    QVERIFY(f.w.ergebnis() != nullptr);
    // The second start writes nothing, so the --sofort files are not carried over to a plain
    // start.
    QCOMPARE(ordner.dateien(), std::size_t{0});
  }

  // --sofort writes every file its options name when the experiment ends,
  // byte for byte what vellmark-lauf writes for the same options.
  void sofortschreibtdiedateien() {
    testordner fensterordner;
    testordner laufordner;
    const QString muster = "--stopp 15:00:00 --alle --laeufe 2 --seed 21 --synchron --csv %1/l.csv --bericht %1/b.html "
                           "--grafik %1/g.svg --zusammenfassung %1/z.csv --tabelle %1/vellmark_auswertung.xls "
                           "--reihen %1/r.csv --csv-deutsch";
    // The workbook is copied into both folders, so --tabelle has the same file to write into on
    // both sides.
    for (const testordner* o : {&fensterordner, &laufordner}) o->kopie(VELLMARK_ARBEITSMAPPE);
    fenster f(muster.arg(QString::fromStdString(fensterordner.pfad().string())), true);
    QVERIFY(warten([&] { return f.w.ergebnis() != nullptr; }, 60000));
    laufausgabe(muster.arg(QString::fromStdString(laufordner.pfad().string())));
    for (const char* name : {"l.csv", "b.html", "g.svg", "z.csv", "r.csv", "vellmark_auswertung.xls"}) {
      const std::string geschrieben = dateilesen(fensterordner.datei(name));
      QVERIFY2(!geschrieben.empty(), name);
      QVERIFY2(geschrieben == dateilesen(laufordner.datei(name)), name);
    }
    // Exactly the six named files are present, so nothing else was written into the window's
    // folder.
    QCOMPARE(fensterordner.dateien(), std::size_t{6});
    QVERIFY(f.element<QLabel>("zustandlabel")->text().contains("Geschrieben: "));
  }

  // A file the --sofort options name that cannot be written: the box says
  // so and no experiment is begun.
  void sofortmitfalschemordner() {
    // The CSV's folder does not exist, so --sofort must refuse before starting.
    fenster f("--stopp 5:00:00 --laeufe 2 --seed 1 --csv /gibt/es/nicht/l.csv", true);
    modalhand hand;
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }));
    QVERIFY2(hand.meldungen.front().text.contains("/gibt/es/nicht"), qPrintable(hand.meldungen.front().text));
    QVERIFY(hand.meldungen.front().text.contains("nicht begonnen"));
    QVERIFY(!f.w.laeuft());
    QVERIFY(f.w.ergebnis() == nullptr);
  }

  // Two names of one file among the --sofort files (a hard link): refused
  // like the runner refuses them, before any experiment.
  void sofortmitzweinameneinerdatei() {
    testordner ordner;
    // Two names for one file. The old content is checked at the end to prove nothing was written
    // into it.
    std::ofstream(ordner.datei("x.csv")) << "alt\r\n";
    std::filesystem::create_hard_link(ordner.datei("x.csv"), ordner.datei("hl.csv"));
    fenster f(QString::fromStdString("--stopp 5:00:00 --laeufe 2 --seed 1 --csv " + ordner.datei("x.csv") +
                                     " --reihen " + ordner.datei("hl.csv")),
              true);
    modalhand hand;
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }));
    QVERIFY2(hand.meldungen.front().text.contains("--csv und --reihen nennen dieselbe Datei"),
             qPrintable(hand.meldungen.front().text));
    QVERIFY(hand.meldungen.front().text.contains("nicht begonnen"));
    QVERIFY(f.w.ergebnis() == nullptr);
    // The refusal comes before any file is opened for writing.
    QCOMPARE(dateilesen(ordner.datei("x.csv")), std::string("alt\r\n"));
  }

  // --erster-lauf fills the field "Erster Lauf"; the workbook's rows begin
  // there; a number no row has is refused by the field.
  void ersterlauf() {
    testordner ordner;
    const std::string mappe = ordner.kopie(VELLMARK_ARBEITSMAPPE);
    fenster f(QString::fromStdString("--stopp 3:00:00 --strategie 1 --faul --laeufe 2 --seed 1 --tabelle " + mappe +
                                     " --erster-lauf 5"),
              true);
    QCOMPARE(f.text("ersterlaufedit"), QStringLiteral("5"));
    QVERIFY(warten([&] { return f.w.ergebnis() != nullptr; }, 60000));
    const zellkarte karte = freexllesen(mappe);
    // The sheet "Sonstige" holds the runs in rows 7 and 8, column 1. With --erster-lauf 5 and two
    // runs, they are numbered z:5 and z:6.
    QCOMPARE(QString::fromStdString(karte.at({"Sonstige", 7, 1})), QStringLiteral("z:5"));
    QCOMPARE(QString::fromStdString(karte.at({"Sonstige", 8, 1})), QStringLiteral("z:6"));

    // Zero is a run number no row has, so the field refuses it.
    f.element<QLineEdit>("ersterlaufedit")->setText(QStringLiteral("0"));
    modalhand hand;
    QVERIFY(!f.w.starten());
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }));
    QVERIFY2(hand.meldungen.front().text.contains("Feld „Erster Lauf“"), qPrintable(hand.meldungen.front().text));
  }

  // The buttons of the result: the report opened from a temporary file, CSV,
  // report and summary saved where the user chose, each the finished
  // experiment's.
  void ergebnisknoepfe() {
    testordner ordner;
    fenster f("--stopp 10:00:00 --alle --laeufe 2 --seed 8");
    QList<QUrl> geoeffnet;
    f.w.oeffnen = [&](const QUrl& u) {
      geoeffnet << u;
      return true;
    };
    QStringList vorschlaege;
    QString ziel;
    // Records each suggested file name and answers with whatever ziel holds at the time of the
    // click. An empty ziel acts as a cancelled dialog.
    f.w.dateiwaehlen = [&](const QString&, const QString& vorschlag, const QString&) {
      vorschlaege << vorschlag;
      return ziel;
    };
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    const vergleichsergebnis& e = *f.w.ergebnis();
    // No output was asked for, yet the report and the CSV saved later show
    // what --bericht and --csv would: the quantiles and single waiting times.
    QVERIFY(e.quantile);
    const auto& einzeln = e.lauf(0, 1).mess.einzelwartezeiten;
    QVERIFY(std::any_of(einzeln.begin(), einzeln.end(), [](const std::vector<int32_t>& w) { return !w.empty(); }));
    QVERIFY(berichttext(e).find("nichtaufgezeichnet") == std::string::npos);

    f.element<QPushButton>("berichtoeffnenknopf")->click();
    QCOMPARE(geoeffnet.size(), 1);
    QVERIFY(geoeffnet[0].isLocalFile());
    // The report is opened from a local file holding exactly the finished experiment's report.
    QCOMPARE(dateilesen(geoeffnet[0].toLocalFile().toStdString()), berichttext(e));

    // The report's place is said even when a browser seems to have opened it.
    const QString pfad = geoeffnet[0].toLocalFile();
    auto* pfadlabel = f.element<QLabel>("berichtpfadlabel");
    QVERIFY2(pfadlabel->text().contains(QDir::toNativeSeparators(pfad)), qPrintable(pfadlabel->text()));
    QVERIFY(pfadlabel->textInteractionFlags() & Qt::TextSelectableByMouse);

    // The CSV files in the form chosen beside their buttons: German first.
    auto* form = f.element<QComboBox>("csvformcombobox");
    // Index 0 of the form box is the German CSV form (csvdeutsch), and index 1 the plain one.
    QCOMPARE(form->currentIndex(), 0);
    ziel = QString::fromStdString(ordner.datei("deutsch.csv"));
    f.element<QPushButton>("csvspeichernknopf")->click();
    QCOMPARE(dateilesen(ordner.datei("deutsch.csv")), csvtext(e, csvdeutsch));
    QVERIFY(dateilesen(ordner.datei("deutsch.csv")).starts_with("Konfiguration;Schichtbeginn;"));
    ziel = QString::fromStdString(ordner.datei("punkte-deutsch.csv"));
    f.element<QPushButton>("zusammenfassungspeichernknopf")->click();
    QCOMPARE(dateilesen(ordner.datei("punkte-deutsch.csv")), zusammenfassungstext(e, csvdeutsch));
    form->setCurrentIndex(1);
    ziel = QString::fromStdString(ordner.datei("alle.csv"));
    f.element<QPushButton>("csvspeichernknopf")->click();
    QCOMPARE(dateilesen(ordner.datei("alle.csv")), csvtext(e));
    ziel = QString::fromStdString(ordner.datei("seite.html"));
    f.element<QPushButton>("berichtspeichernknopf")->click();
    QCOMPARE(dateilesen(ordner.datei("seite.html")), berichttext(e));
    ziel = QString::fromStdString(ordner.datei("punkte.csv"));
    f.element<QPushButton>("zusammenfassungspeichernknopf")->click();
    QCOMPARE(dateilesen(ordner.datei("punkte.csv")), zusammenfassungstext(e));
    // Cancelling the dialog writes nothing.
    ziel.clear();
    f.element<QPushButton>("csvspeichernknopf")->click();
    // Five saves wrote five files; the cancelled sixth wrote none.
    QCOMPARE(ordner.dateien(), std::size_t{5});
    // One suggestion per click, in click order, including the cancelled last one.
    QCOMPARE(vorschlaege, (QStringList{"vergleich.csv", "zusammenfassung.csv", "vergleich.csv", "bericht.html",
                                       "zusammenfassung.csv", "vergleich.csv"}));

    // A browser that does not come: the box names where the report lies.
    modalhand hand;
    f.w.oeffnen = [](const QUrl&) { return false; };
    f.element<QPushButton>("berichtoeffnenknopf")->click();
    QVERIFY(warten([&] { return !hand.meldungen.empty(); }));
    // The second opening writes a new file named bericht-2.html, and both the box and the path
    // label name it.
    QVERIFY2(hand.meldungen.front().text.contains("bericht-2.html"), qPrintable(hand.meldungen.front().text));
    QVERIFY2(pfadlabel->text().contains("bericht-2.html"), qPrintable(pfadlabel->text()));
  }

  void eigeneargumente_data() {
    QTest::addColumn<QStringList>("argv");
    QTest::addColumn<QStringList>("eigene");
    QTest::newRow("nichts") << QStringList{} << QStringList{};
    QTest::newRow("Qt-Optionen mit Wert und ohne")
        << QStringList{"-platform",     "offscreen", "--seed",  "3",     "-reverse",
                       "-style=fusion", "-style",    "Windows", "--faul"}
        << QStringList{"--seed", "3", "--faul"};
    QTest::newRow("-h ist unsere") << QStringList{"-h"} << QStringList{"-h"};
    // Arguments after --sofort or --csv are passed on as they stand.
    QTest::newRow("Werte wie Optionen") << QStringList{"--sofort", "--csv", "a.csv"}
                                        << QStringList{"--sofort", "--csv", "a.csv"};
  }
  // Qt's own options are Qt's; everything else is ours and checked.
  void eigeneargumente() {
    QFETCH(QStringList, argv);
    QFETCH(QStringList, eigene);
    // speicher owns the strings and zeiger points into them like argv, so speicher must outlive
    // the call and must not grow after zeiger is filled.
    std::vector<std::string> speicher{"vellmark-versuch"};
    for (const QString& a : argv) speicher.push_back(a.toStdString());
    std::vector<char*> zeiger;
    for (std::string& a : speicher) zeiger.push_back(a.data());
    QStringList gelesen;
    for (const std::string& a : vellmark::eigeneargumente(static_cast<int>(zeiger.size()), zeiger.data())) {
      gelesen << QString::fromStdString(a);
    }
    QCOMPARE(gelesen, eigene);
  }

  void programmaufruf_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehlerzeilen");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: vellmark-versuch [--sofort]"
                            << "";
    QTest::newRow("-h mit anderem") << QStringList{"--laeufe", "1", "-h"} << 0 << "--sofort"
                                    << "";
    QTest::newRow("unbekannte Option")
        << QStringList{"--gibtsnicht"} << 2 << ""
        << "vellmark-versuch: Unbekannte Option '--gibtsnicht'\nAufruf: vellmark-versuch";
    QTest::newRow("falscher Wert")
        << QStringList{"--sofort", "--laeufe", "1"} << 2 << ""
        << "vellmark-versuch: Die Zahl der Läufe (--laeufe) muss zwischen 2 und 10000 liegen";
    QTest::newRow("Qt-Option ohne Wert") << QStringList{"-style"} << 2 << ""
                                         << "Der Qt-Option '-style' fehlt ihr Wert";
    QTest::newRow("Widerspruch") << QStringList{"--laeufe", "5", "--bester", "60"} << 2 << ""
                                 << "verträgt sich nicht mit --bester";
  }
  // Help and refused options are answered on the terminal, before any
  // window and without a display.
  void programmaufruf() {
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehlerzeilen);
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The display variables are removed, so the program has to answer before it needs a display.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(v);
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(VELLMARK_VERSUCH), argumente);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    // An empty expectation requires the stream to be empty, not merely ignored.
    QVERIFY2(ausgabe.isEmpty() ? aus.isEmpty() : aus.contains(ausgabe), qPrintable(aus));
    QVERIFY2(fehlerzeilen.isEmpty() ? fehler.isEmpty() : fehler.contains(fehlerzeilen), qPrintable(fehler));
  }

  void restzeit_data() {
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<QString>("text");
    // Remaining time rounds up: under a minute to whole seconds (0.2 s gives "1 s"), and 59.5 s
    // gives a full minute.
    QTest::newRow("unter einer Sekunde") << 0.2 << "1 s";
    QTest::newRow("59 s") << 59.0 << "59 s";
    QTest::newRow("knapp eine Minute") << 59.5 << "1 min 00 s";
    QTest::newRow("61 s") << 61.0 << "1 min 01 s";
    QTest::newRow("knapp eine Stunde") << 3599.0 << "59 min 59 s";
    QTest::newRow("eine Stunde") << 3600.0 << "1 h 00 min";
    // From one hour on, minutes round up: 3601 s is "1 h 01 min", and 7325 s (2 h 2 min 5 s) is "2
    // h 03 min".
    QTest::newRow("aufgerundet") << 3601.0 << "1 h 01 min";
    QTest::newRow("zwei Stunden") << 7325.0 << "2 h 03 min";
  }
  void restzeit() {
    QFETCH(double, sekunden);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(restzeittext(sekunden)), text);
  }

  void fortschrittstext_data() {
    QTest::addColumn<int>("erledigt");
    QTest::addColumn<int>("geplant");
    QTest::addColumn<double>("vergangen");
    QTest::addColumn<QString>("text");
    QTest::newRow("noch keiner") << 0 << 60 << 2.0 << "0 von 60 Läufen";
    // The estimate scales the elapsed time to the runs left. 30 of 60 done after 20 s leaves 30
    // runs, so about 20 s. 15 of 60 after 40 s leaves 45 × 40 / 15 = 120 s, which is "2 min 00 s".
    QTest::newRow("halb") << 30 << 60 << 20.0 << "30 von 60 Läufen, noch etwa 20 s";
    QTest::newRow("ein Viertel") << 15 << 60 << 40.0 << "15 von 60 Läufen, noch etwa 2 min 00 s";
    // With no runs or all runs done, no estimate is given.
    QTest::newRow("alle") << 60 << 60 << 9.0 << "60 von 60 Läufen";
  }
  void fortschrittstext() {
    QFETCH(int, erledigt);
    QFETCH(int, geplant);
    QFETCH(double, vergangen);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(vellmark::fortschrittstext(static_cast<std::size_t>(erledigt),
                                                               static_cast<std::size_t>(geplant), vergangen)),
             text);
  }

  // An empty seed field: the seed comes from the time of day, and the
  // window names the one the experiment used, so it can be repeated.
  void startwertausderuhrzeit() {
    fenster f("--stopp 3:00:00 --laeufe 2");
    QVERIFY(f.text("startwertedit").isEmpty());
    QVERIFY(f.w.starten());
    QVERIFY(f.fertig());
    // The seed taken from the time of day is read from the result and must be named in the status
    // line.
    const QString zeile = QString("Startwert: %1 (aus der Uhrzeit)").arg(f.w.ergebnis()->startwert);
    QVERIFY2(f.element<QLabel>("zustandlabel")->text().endsWith(zeile),
             qPrintable(f.element<QLabel>("zustandlabel")->text()));
    // The field stays empty, so a new start takes a fresh seed again.
    QVERIFY(f.text("startwertedit").isEmpty());
  }

  void symbol() {
    fenster f("");
    QVERIFY(!f.w.windowIcon().isNull());
    // The icon must render at 32 × 32 as well as exist.
    QVERIFY(!f.w.windowIcon().pixmap(32, 32).isNull());
  }
};

FENSTERTEST_MAIN(versuchsfenster_test)
#include "versuchsfenster_test.moc"
