// The settings dialog and the hand-over of its settings, with the sheet
// chosen in tabellencombobox.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "fensterhilfen.h"

namespace {

// What the dialog showed when it came up.
struct dialoginhalt {
  // The two time fields hold the edits' raw text and the strategy the combobox's current text, so
  // a test sees zero padding such as "06" and a typed-over strategy exactly as shown; all stay
  // empty if no handler ever filled them.
  QString stunde, minute, strategie;
  // Both radio buttons are read separately, so a test can check that choosing one also unchecks
  // the other.
  bool fleissig = false;
  bool faul = false;
};

// Reads the widgets directly, so the result describes the dialog only while it is up; every caller
// runs inside a modalhand handler.
dialoginhalt lesen(programm& p) {
  return {p.text("beginnstundeedit"), p.text("beginnminuteedit"),
          p.element<QComboBox>("strategiecombobox")->currentText(),
          p.element<QRadioButton>("fleissigradiobutton")->isChecked(),
          p.element<QRadioButton>("faulradiobutton")->isChecked()};
}

// Fills the dialog; the strategy is typed over the list's text.
void ausfuellen(programm& p, const QString& stunde, const QString& minute, const QString& strategie, bool fleissig) {
  // Times go in as text, so invalid input such as "x", "-1" or "$1E" reaches the dialog's own
  // parsing on OK.
  p.eingeben("beginnstundeedit", stunde);
  p.eingeben("beginnminuteedit", minute);
  // setEditText changes only the shown text, not the list index; the "getippte Strategie" row
  // relies on "FIFO" matching no list entry.
  p.element<QComboBox>("strategiecombobox")->setEditText(strategie);
  // Only the chosen button is checked here; the other is left to the buttons' grouping.
  p.element<QRadioButton>(fleissig ? "fleissigradiobutton" : "faulradiobutton")->setChecked(true);
}

// Formats the engine's settings rather than the dialog's, with numbers unpadded and the strategy
// as its code: hour 7 and minute 5 with FIFO give "7:5 Strategie 0 fleissig", while the dialog
// shows them again as "07:05".
QString einstellungen(programm& p) {
  const auto& s = p.form1.sim().einstellungen();
  return QString("%1:%2 Strategie %3 %4")
      .arg(s.schichtbeginnstunde)
      .arg(s.schichtbeginnminute)
      .arg(vellmark::strategiecode(s.strategie))
      .arg(s.fleissig ? "fleissig" : "faul");
}

// Only the sheet's index is returned; the tests compare it with plain numbers from their data
// rows.
int tabelle(programm& p) { return p.element<QComboBox>("tabellencombobox")->currentIndex(); }

} // namespace

// Each slot builds its own programm and modalhand; the handlers queued with hand.dann serve the
// modal widgets in the order they come up (dialog, error box, dialog again), and p.klicken on
// simoptionsbutton returns only once the dialog is closed, so checks placed after it see the final
// state.
class einstellungen_test : public QObject {
  Q_OBJECT

private slots:
  void erstesoeffnen() {
    programm p;
    modalhand hand;
    dialoginhalt gezeigt;
    // The handler receives the modal widget; on the first opening it must be the options form
    // itself.
    hand.dann([&](QWidget* w) {
      QCOMPARE(w, &p.optionform);
      gezeigt = lesen(p);
      spaeterklicken(p.element<QAbstractButton>("cancelbutton"));
    });
    p.klicken("simoptionsbutton");
    QCOMPARE(gezeigt.stunde, QString("06"));
    QCOMPARE(gezeigt.minute, QString("00"));
    QCOMPARE(gezeigt.strategie, QString("First in First out"));
    QVERIFY(gezeigt.fleissig);
    QVERIFY(!gezeigt.faul);
    QCOMPARE(p.optionform.windowTitle(), QString("Einstellungen"));
    // The dialog keeps a fixed size, checked after it has closed and been hidden.
    QCOMPARE(p.optionform.size(), QSize(321, 217));
    QVERIFY(!p.optionform.isVisible());
  }

  // Rows cover defaults and conversions: an empty hour keeps 6, two empty fields keep 6:00, and
  // the minute "$1E" must come out as 30 (16:30); each strategy and diligence pair expects its own
  // sheet index.
  void uebergabe_data() {
    QTest::addColumn<QString>("stunde");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("strategie");
    QTest::addColumn<bool>("fleissig");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<int>("blatt");
    QTest::addColumn<QString>("wiedergezeigt");
    // wiedergezeigt is zero-padded as the dialog shows it, while ergebnis is unpadded as
    // einstellungen writes it.
    QTest::newRow("7 und 5") << "7"
                             << "5"
                             << "First in First out" << true << "7:5 Strategie 0 fleissig" << 0 << "07:05";
    QTest::newRow("Stunde leer") << ""
                                 << "30"
                                 << "First in First out" << true << "6:30 Strategie 0 fleissig" << 0 << "06:30";
    QTest::newRow("beide leer") << ""
                                << ""
                                << "First in First out" << true << "6:0 Strategie 0 fleissig" << 0 << "06:00";
    QTest::newRow("Sechzehneinhalb") << "16"
                                     << "$1E"
                                     << "First in First out" << true << "16:30 Strategie 0 fleissig" << 0 << "16:30";
    QTest::newRow("P123 fleissig") << "06"
                                   << "00"
                                   << "Priorität: 1 - 2 - 3" << true << "6:0 Strategie 1 fleissig" << 1 << "06:00";
    QTest::newRow("P321 fleissig") << "06"
                                   << "00"
                                   << "Priorität: 3 - 2 - 1" << true << "6:0 Strategie 2 fleissig" << 2 << "06:00";
    QTest::newRow("FIFO faul") << "06"
                               << "00"
                               << "First in First out" << false << "6:0 Strategie 0 faul" << 3 << "06:00";
    QTest::newRow("P123 faul") << "06"
                               << "00"
                               << "Priorität: 1 - 2 - 3" << false << "6:0 Strategie 1 faul" << 4 << "06:00";
    QTest::newRow("P321 faul") << "0"
                               << "59"
                               << "Priorität: 3 - 2 - 1" << false << "0:59 Strategie 2 faul" << 4 << "00:59";
  }

  // OK takes all four over and chooses the sheet, also over one chosen by
  // hand; the next opening shows the new settings.
  void uebergabe() {
    QFETCH(QString, stunde);
    QFETCH(QString, minute);
    QFETCH(QString, strategie);
    QFETCH(bool, fleissig);
    QFETCH(QString, ergebnis);
    QFETCH(int, blatt);
    QFETCH(QString, wiedergezeigt);
    programm p;
    modalhand hand;
    // Preselects a sheet that always differs from the expected one (3 when 2 is expected, 2
    // otherwise), so the check below proves that OK chose it.
    p.element<QComboBox>("tabellencombobox")->setCurrentIndex(blatt == 2 ? 3 : 2);
    hand.dann([&](QWidget*) {
      ausfuellen(p, stunde, minute, strategie, fleissig);
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    p.klicken("simoptionsbutton");
    // Read only after klicken returns, when the dialog has closed and handed over the settings.
    QCOMPARE(einstellungen(p), ergebnis);
    QCOMPARE(tabelle(p), blatt);

    dialoginhalt gezeigt;
    // A second handler serves the second opening, to read what the dialog shows for the accepted
    // values.
    hand.dann([&](QWidget*) {
      gezeigt = lesen(p);
      spaeterklicken(p.element<QAbstractButton>("cancelbutton"));
    });
    p.klicken("simoptionsbutton");
    QCOMPARE(gezeigt.stunde + ":" + gezeigt.minute, wiedergezeigt);
    QCOMPARE(gezeigt.strategie, strategie);
    QCOMPARE(gezeigt.faul, !fleissig);
    // No message box may have appeared for valid input.
    QVERIFY(hand.meldungen.empty());
  }

  // Cancel and the close box change nothing, and the next opening shows the
  // unchanged settings again, not what was typed.
  void abbrechen_data() {
    QTest::addColumn<bool>("schliessfeld");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Schließfeld") << true;
  }

  void abbrechen() {
    QFETCH(bool, schliessfeld);
    programm p;
    modalhand hand;
    p.element<QComboBox>("tabellencombobox")->setCurrentIndex(2);
    hand.dann([&](QWidget*) {
      ausfuellen(p, "9", "15", "Priorität: 3 - 2 - 1", false);
      if (schliessfeld) {
        // The close box is imitated by closing the form from a zero-delay timer bound to the form,
        // so it runs inside the dialog's modal loop after the handler returns.
        QTimer::singleShot(0, &p.optionform, [&] { p.optionform.close(); });
      } else {
        spaeterklicken(p.element<QAbstractButton>("cancelbutton"));
      }
    });
    p.klicken("simoptionsbutton");
    // Both ways out must report cancel, the same as the Cancel button.
    QCOMPARE(p.optionform.modalergebnis(), Toptionform::ergebnisabbrechen);
    QCOMPARE(einstellungen(p), QString("6:0 Strategie 0 fleissig"));
    // The hand-chosen sheet 2 stays, since nothing was taken over.
    QCOMPARE(tabelle(p), 2);
    dialoginhalt gezeigt;
    hand.dann([&](QWidget*) {
      gezeigt = lesen(p);
      spaeterklicken(p.element<QAbstractButton>("cancelbutton"));
    });
    p.klicken("simoptionsbutton");
    QCOMPARE(gezeigt.stunde, QString("06"));
    QCOMPARE(gezeigt.strategie, QString("First in First out"));
    QVERIFY(gezeigt.fleissig);
  }

  // A bad field on OK: the error box, nothing taken over, and the dialog
  // stays open with what was typed, to be corrected or cancelled.
  void falscheeingabe_data() {
    // Each message quotes the typed text; "99999999999" exceeds a 32-bit integer and is reported
    // as not an integer, not as out of range; stations must lie in 2..5 and tugs in 1..2.
    QTest::addColumn<QString>("stunde");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("strategie");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stationen");
    QTest::addColumn<QString>("schlepper");
    QTest::newRow("Buchstabe in der Stunde") << "x"
                                             << "30"
                                             << "First in First out"
                                             << "Die Stunde des Schichtbeginns: 'x' ist kein gültiger Integerwert."
                                             << "3"
                                             << "1";
    QTest::newRow("Stunde 24") << "24"
                               << "00"
                               << "First in First out"
                               << "Die Stunde des Schichtbeginns muss zwischen 0 und 23 liegen (eingegeben: '24')"
                               << "3"
                               << "1";
    QTest::newRow("Minute negativ") << "7"
                                    << "-1"
                                    << "First in First out"
                                    << "Die Minute des Schichtbeginns muss zwischen 0 und 59 liegen (eingegeben: '-1')"
                                    << "3"
                                    << "1";
    QTest::newRow("Minute zu groß für 32 Bit")
        << "7"
        << "99999999999"
        << "First in First out"
        << "Die Minute des Schichtbeginns: '99999999999' ist kein gültiger Integerwert."
        << "3"
        << "1";
    QTest::newRow("getippte Strategie") << "7"
                                        << "30"
                                        << "FIFO"
                                        << "Keine Strategie gewählt: bitte eine der Strategien aus der Liste wählen."
                                        << "3"
                                        << "1";
    QTest::newRow("eine Station") << "7"
                                  << "30"
                                  << "First in First out"
                                  << "Die Zahl der Beladestationen muss zwischen 2 und 5 liegen (eingegeben: '1')"
                                  << "1"
                                  << "1";
    QTest::newRow("sechs Stationen") << "7"
                                     << "30"
                                     << "First in First out"
                                     << "Die Zahl der Beladestationen muss zwischen 2 und 5 liegen (eingegeben: '6')"
                                     << "6"
                                     << "1";
    QTest::newRow("drei Schlepper") << "7"
                                    << "30"
                                    << "First in First out"
                                    << "Die Zahl der Schlepper muss zwischen 1 und 2 liegen (eingegeben: '3')"
                                    << "3"
                                    << "3";
    QTest::newRow("Schlepper als Wort") << "7"
                                        << "30"
                                        << "First in First out"
                                        << "Die Zahl der Schlepper: 'zwei' ist kein gültiger Integerwert."
                                        << "3"
                                        << "zwei";
  }

  void falscheeingabe() {
    QFETCH(QString, stunde);
    QFETCH(QString, minute);
    QFETCH(QString, strategie);
    QFETCH(QString, text);
    QFETCH(QString, stationen);
    QFETCH(QString, schlepper);
    programm p;
    modalhand hand;
    // Sheet 2 is preselected so the test can show that a rejected OK leaves it.
    p.element<QComboBox>("tabellencombobox")->setCurrentIndex(2);
    hand.dann([&](QWidget*) {
      ausfuellen(p, stunde, minute, strategie, false);
      p.eingeben("stationenedit", stationen);
      p.eingeben("schlepperedit", schlepper);
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    // The error box goes with OK; then the dialog is still there.
    hand.dann([](QWidget* w) { spaeterklicken(qobject_cast<QMessageBox*>(w)->buttons().front()); });
    dialoginhalt danach;
    bool nochoffen = false;
    QString variablen;
    // The third handler sees the dialog once more after the error box has gone, proving it stayed
    // open.
    hand.dann([&](QWidget* w) {
      nochoffen = w == &p.optionform && w->isVisible();
      danach = lesen(p);
      const Toptionform& d = p.optionform;
      // The dialog's opt fields must still hold the defaults ("6 0 0 1 3 1", the true diligence
      // printed as 1), since a rejected OK takes nothing over.
      variablen = QString("%1 %2 %3 %4 %5 %6")
                      .arg(d.optbeginnstunde)
                      .arg(d.optbeginnminute)
                      .arg(d.optstrategie)
                      .arg(d.optfleissig)
                      .arg(d.optstationen)
                      .arg(d.optschlepper);
      spaeterklicken(p.element<QAbstractButton>("cancelbutton"));
    });
    p.klicken("simoptionsbutton");
    // Exactly one error box, with the expected text and the program's title.
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QCOMPARE(hand.meldungen.front().text, text);
    QCOMPARE(hand.meldungen.front().titel, QString("Vellmark-Simulation"));
    QVERIFY(nochoffen);
    QCOMPARE(variablen, QString("6 0 0 1 3 1"));
    QCOMPARE(danach.stunde, stunde);
    QCOMPARE(danach.minute, minute);
    QCOMPARE(einstellungen(p), QString("6:0 Strategie 0 fleissig"));
    QCOMPARE(tabelle(p), 2);
  }

  // Stations and tugs taken over: the next run's harbour, and the sheet
  // "Sonstige", since the workbook has no sheet for another harbour.
  void anderehafengroesse() {
    programm p;
    modalhand hand;
    QString gezeigt;
    hand.dann([&](QWidget*) {
      // The harbour size fields show the usual 3 stations and 1 tug before anything is typed.
      gezeigt = p.text("stationenedit") + "/" + p.text("schlepperedit");
      p.eingeben("stationenedit", "5");
      p.eingeben("schlepperedit", "2");
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    p.klicken("simoptionsbutton");
    QCOMPARE(gezeigt, QString("3/1"));
    QCOMPARE(p.form1.sim().einstellungen().stationen, 5);
    QCOMPARE(p.form1.sim().einstellungen().schlepper, 2);
    // A harbour other than 3/1 selects the sheet "Sonstige".
    QCOMPARE(p.element<QComboBox>("tabellencombobox")->currentText(), QString("Sonstige"));
    // Back to the usual harbour: the strategy's sheet again.
    hand.dann([&](QWidget*) {
      p.eingeben("stationenedit", "3");
      p.eingeben("schlepperedit", "1");
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    p.klicken("simoptionsbutton");
    // With 3/1 again the sheet follows the strategy and diligence, here the defaults FIFO and
    // fleissig.
    QCOMPARE(p.element<QComboBox>("tabellencombobox")->currentText(), QString("FIFO_fleissig"));
  }

  // Corrected after the error box, OK takes the settings over.
  void korrigiert() {
    programm p;
    modalhand hand;
    hand.dann([&](QWidget*) {
      // Hour 25 is out of range and brings up the error box; minute, strategy and diligence stay
      // in the dialog for the corrected OK.
      ausfuellen(p, "25", "10", "Priorität: 1 - 2 - 3", false);
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    hand.dann([](QWidget* w) { spaeterklicken(qobject_cast<QMessageBox*>(w)->buttons().front()); });
    // Only the hour is corrected, so the result keeps 10 minutes, P123 and faul: "5:10 Strategie 1
    // faul", sheet 4.
    hand.dann([&](QWidget*) {
      p.eingeben("beginnstundeedit", "5");
      spaeterklicken(p.element<QAbstractButton>("okbutton"));
    });
    p.klicken("simoptionsbutton");
    QCOMPARE(p.optionform.modalergebnis(), Toptionform::ergebnisok);
    QCOMPARE(einstellungen(p), QString("5:10 Strategie 1 faul"));
    QCOMPARE(tabelle(p), 4);
  }

  // Esc does not close the dialog and no button is the default: Enter
  // clicks only the button that has the focus.
  void tasten() {
    programm p;
    modalhand hand;
    bool nachesc = false;
    bool nachenter = false;
    hand.dann([&](QWidget*) {
      // Keys are sent from a zero-delay timer so they reach the dialog inside its modal loop,
      // after the handler returns.
      QTimer::singleShot(0, [&] {
        p.eingeben("beginnstundeedit", "8");
        // Esc must leave the dialog visible.
        QTest::keyClick(&p.optionform, Qt::Key_Escape);
        nachesc = p.optionform.isVisible();
        p.element("beginnstundeedit")->setFocus();
        // Return on the hour edit must not close the dialog, since no button is the default.
        QTest::keyClick(p.element("beginnstundeedit"), Qt::Key_Return);
        nachenter = p.optionform.isVisible();
        p.element("okbutton")->setFocus();
        // Return on the focused OK button accepts, taking over the hour 8 typed before Esc.
        QTest::keyClick(p.element("okbutton"), Qt::Key_Return);
      });
    });
    p.klicken("simoptionsbutton");
    QVERIFY(nachesc);
    QVERIFY(nachenter);
    QCOMPARE(p.optionform.modalergebnis(), Toptionform::ergebnisok);
    QCOMPARE(p.form1.sim().einstellungen().schichtbeginnstunde, 8);
  }

  // A continuous run goes on behind the dialog; settings accepted during
  // the run apply to it.
  void waehrenddeslaufs() {
    programm p;
    modalhand hand;
    p.klicken("simstartbutton");
    // A 1 ms interval makes the run advance visibly while the dialog is open.
    p.form1.findChild<QTimer*>("simulationstimer")->setInterval(1);
    int32_t minutebeimoeffnen = -1;
    hand.dann([&](QWidget*) {
      minutebeimoeffnen = p.form1.sim().zeit().simminute();
      // After 60 ms inside the modal loop the form is filled and OK clicked directly, with the run
      // going on meanwhile.
      QTimer::singleShot(60, [&] {
        ausfuellen(p, "7", "30", "Priorität: 3 - 2 - 1", true);
        p.element<QAbstractButton>("okbutton")->click();
      });
    });
    p.klicken("simoptionsbutton");
    // The simulated clock must have moved while the dialog was open: a different minute, or an
    // hour past 0 if the minute happens to match again.
    QVERIFY(p.form1.sim().zeit().simminute() != minutebeimoeffnen || p.form1.sim().zeit().simstunde() > 0);
    QVERIFY(p.form1.sim().laeuft());
    // The settings accepted mid-run are in force without stopping the run.
    QCOMPARE(einstellungen(p), QString("7:30 Strategie 2 fleissig"));
    p.klicken("simstopbutton");
  }
};

FENSTERTEST_MAIN(einstellungen_test)
#include "einstellungen_test.moc"
