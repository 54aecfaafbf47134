// The window right after start-up: layout, names, start values.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <cstdlib>
#include <memory>
#include <QRadioButton>

#include "ausgabetexte.h"
#include "fensteranzeige.h"
#include "fensterhilfen.h"
#include "meldungen.h"
#include "statistik.h"

namespace {

int menueleistenhoehe(programm& p) {
  const QMenuBar* leiste = p.form1.findChild<QMenuBar*>();
  return leiste == nullptr ? 0 : leiste->height();
}

} // namespace

class startzustand_test : public QObject {
  Q_OBJECT

private slots:
  // Each test starts with nothing kept from another.
  void init() { QSettings("Vellmark", "Vellmark-Simulation").clear(); }
  // The one rule for the closing full stop, in the error box and in the
  // note box alike: added after a character whose code is greater than
  // that of ".", not after "." itself or a character below it.
  void schlusspunkt_data() {
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gezeigt");
    for (const bool fehler : {true, false}) {
      const char* art = fehler ? "Fehler" : "Hinweis";
      QTest::addRow("%s Wort", art) << fehler << "Lauf angehalten"
                                    << "Lauf angehalten.";
      QTest::addRow("%s Ziffer", art) << fehler << "Tag 3"
                                      << "Tag 3.";
      QTest::addRow("%s Umlaut", art) << fehler << "zu groß"
                                      << "zu groß.";
      QTest::addRow("%s Punkt", art) << fehler << "angehalten."
                                     << "angehalten.";
      QTest::addRow("%s Klammer", art) << fehler << "(Tag 3)"
                                       << "(Tag 3)";
    }
  }

  void schlusspunkt() {
    QFETCH(bool, fehler);
    QFETCH(QString, text);
    QFETCH(QString, gezeigt);
    modalhand hand;
    if (fehler) {
      vellmark::fehleranzeigen(text);
    } else {
      vellmark::hinweisanzeigen(text);
    }
    QCOMPARE(hand.meldungen.size(), std::size_t{1});
    QCOMPARE(hand.meldungen.front().text, gezeigt);
    QCOMPARE(hand.meldungen.front().symbol, fehler ? QMessageBox::Critical : QMessageBox::Information);
  }

  void fensterundstartwerte() {
    programm p;
    QCOMPARE(p.form1.windowTitle(), QString("Vellmark-Simulation"));
    // The layout's size below the menu bar, fixed; the window holds both.
    QCOMPARE(p.element("inhalt")->size(), QSize(790, 678));
    QCOMPARE(p.form1.size(), QSize(790, 678 + p.form1.menueleiste()->height()));
    QCOMPARE(p.form1.minimumSize(), p.form1.maximumSize());

    QCOMPARE(p.text("simtaglabel"), QString("1"));
    QCOMPARE(p.text("simzeitlabel"), QString("00:00"));
    QCOMPARE(p.text("simulationslaufedit"), QString("0"));
    QCOMPARE(p.form1.sim().laufnummer(), 0);
    QCOMPARE(p.form1.sim().einstellungen().schichtbeginnstunde, 6);
    QCOMPARE(p.form1.sim().einstellungen().schichtbeginnminute, 0);
    QCOMPARE(p.form1.sim().einstellungen().strategie, vellmark::strategieart::fifo);
    QVERIFY(p.form1.sim().einstellungen().fleissig);
    QCOMPARE(p.form1.sim().ankunftsrate(), 1.0 / 576.0);

    QVERIFY(p.element<QRadioButton>("stetigradiobutton")->isChecked());
    QVERIFY(!p.element<QRadioButton>("diskretradiobutton")->isChecked());
    QVERIFY(p.element<QRadioButton>("zf1radiobutton")->isChecked());
    for (const char* zf : {"zf1radiobutton", "zf100radiobutton", "zf1000radiobutton", "zf6000radiobutton"}) {
      QVERIFY(p.element(zf)->isEnabled());
    }
    QVERIFY(p.element("simstartbutton")->isEnabled());
    QVERIFY(!p.element("simpausebutton")->isEnabled());
    QVERIFY(!p.element("simstopbutton")->isEnabled());
    QCOMPARE(p.text("simpausebutton"), QString("Pause"));
    QVERIFY(p.element("autostopcheckbox")->isEnabled());
    QVERIFY(!p.element<QCheckBox>("autostopcheckbox")->isChecked());
    for (const char* feld : {"autostoptagedit", "autostopstundeedit", "autostopminuteedit"}) {
      QVERIFY(!p.element(feld)->isEnabled());
      QVERIFY(p.text(feld).isEmpty());
    }
    for (const char* immer :
         {"simoptionsbutton", "endebutton", "excelbutton", "simulationslaufedit", "tabellencombobox", "erlistbox"}) {
      QVERIFY2(p.element(immer)->isEnabled(), immer);
    }

    auto* tabellen = p.element<QComboBox>("tabellencombobox");
    QVERIFY(tabellen->isEditable());
    QStringList eintraege;
    for (int i = 0; i < tabellen->count(); ++i) eintraege << tabellen->itemText(i);
    QCOMPARE(eintraege, QStringList({"FIFO_fleissig", "P123_fleissig", "P321_fleissig", "FIFO_faul", "Sonstige"}));
    QCOMPARE(tabellen->currentIndex(), 0);
    QCOMPARE(tabellen->currentText(), QString("FIFO_fleissig"));

    auto* timer = p.form1.findChild<QTimer*>("simulationstimer");
    QVERIFY(timer != nullptr);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    QCOMPARE(p.element<QListWidget>("erlistbox")->count(), 0);
  }

  // Labels found by names composed at run time show their start captions.
  void zusammengesetztenamen() {
    programm p;
    for (const vellmark::statistikwert& w : vellmark::statistikwerte(vellmark::kennwerte{})) {
      const QString name = QString::fromStdString(w.name) + "label";
      QCOMPARE(p.text(name), QString("0"));
      QVERIFY2(p.form1.steuerelement("stat" + name) != nullptr, qPrintable(name));
    }
    QCOMPARE(p.text("statmwztyp2label"), QString("Typ 2"));
    QCOMPARE(p.text("statmaxlzalllabel"), QString("Alle"));
    for (int n = 1; n <= 3; ++n) {
      QCOMPARE(p.text(QString("typ%1anzahllabel").arg(n)), QString("0"));
      QCOMPARE(p.text(QString("typ%1label").arg(n)), QString("Typ %1").arg(n));
      QVERIFY(p.text(QString("tankerbs%1label").arg(n)).isEmpty());
      QCOMPARE(p.text(QString("bs%1label").arg(n)), QString("Belade- station %1").arg(n));
    }
    QCOMPARE(p.form1.steuerelement("mwztyp2label"), p.element("mwztyp2label"));
    QCOMPARE(p.form1.steuerelement("gibtesnicht"), nullptr);
  }

  // Places, sizes and captions of the layout tables.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<QString>("beschriftung");
    const auto zeile = [](const char* name, QRect ort, const char* text) {
      QTest::newRow(name) << QString(name) << ort << QString::fromUtf8(text);
    };
    zeile("titelpanel", {4, 4, 297, 53}, "");
    zeile("steuerungsgroupbox", {308, 0, 477, 121}, "Simulationssteuerung");
    zeile("simzeitgroupbox", {4, 60, 297, 61}, "Simulationszeit");
    zeile("erlistgroupbox", {4, 124, 377, 293}, "Ereignisliste");
    zeile("grafikgroupbox", {388, 124, 397, 293}, "Grafik");
    zeile("statistikgroupbox", {4, 472, 781, 201}, "Statistik");
    zeile("excelgroupbox", {4, 420, 781, 49}, "Statistik an Excel übergeben");
    zeile("simstartbutton", {8, 20, 65, 25}, "Start");
    zeile("simpausebutton", {76, 20, 65, 25}, "Pause");
    zeile("simstopbutton", {144, 20, 65, 25}, "Stop");
    zeile("simoptionsbutton", {220, 20, 109, 25}, "Einstellungen...");
    zeile("endebutton", {340, 20, 129, 25}, "Programm beenden");
    zeile("ablaufpanel", {4, 68, 81, 41}, "");
    zeile("panel", {92, 68, 153, 41}, "");
    zeile("autostopcheckbox", {252, 72, 201, 17}, "Simulation anhalten bei");
    zeile("autostoptagedit", {284, 92, 49, 24}, "");
    zeile("autostopstundeedit", {344, 92, 25, 24}, "");
    zeile("autostopminuteedit", {380, 92, 25, 24}, "");
    zeile("stetigradiobutton", {8, 4, 65, 17}, "stetig");
    zeile("diskretradiobutton", {8, 24, 65, 17}, "diskret");
    zeile("zf1radiobutton", {4, 4, 53, 17}, "1x");
    zeile("zf100radiobutton", {4, 24, 61, 17}, "100x");
    zeile("zf1000radiobutton", {64, 4, 61, 17}, "1000x");
    zeile("zf6000radiobutton", {64, 24, 81, 17}, "6000x");
    zeile("erlistbox", {8, 20, 361, 265}, "");
    zeile("simulationslaufedit", {204, 16, 33, 24}, "0");
    zeile("tabellencombobox", {388, 16, 181, 24}, "");
    zeile("excelbutton", {688, 16, 81, 25}, "Ja");
    zeile("meerpanel", {8, 20, 377, 209}, "");
    zeile("hafenpanel", {8, 228, 381, 57}, "");
    zeile("schlepperlabel", {240, 184, 77, 21}, "Schlepper");
    zeile("bs2label", {92, 4, 53, 29}, "Belade- station 2");
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(QString, beschriftung);
    programm p;
    QWidget* w = p.element(name);
    // The form's own controls lie below its menu bar.
    QCOMPARE(w->geometry(), ort.translated(0, w->parentWidget() == &p.form1 ? menueleistenhoehe(p) : 0));
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      QCOMPARE(g->title(), beschriftung);
    } else if (!beschriftung.isEmpty()) {
      QCOMPARE(p.text(name), beschriftung);
    }
  }

  // Labels that size themselves keep the top-left corner of the layout.
  void beschriftungenoben() {
    programm p;
    const QList<std::pair<const char*, QPoint>> orte = {
        {"titellabel", {28, 4}},        {"ablauflabel", {12, 52}},   {"autostopzlabel", {368, 92}},
        {"simtaglabel", {68, 16}},      {"simzeitlabel", {204, 16}}, {"Label3", {8, 20}},
        {"Label4", {244, 20}},          {"Label35", {152, 112}},     {"maxlztyp3label", {608, 180}},
        {"typ3anzahllabel", {172, 24}}, {"tankerlabel", {324, 184}}, {"tankerbs1label", {12, 184}},
    };
    for (const auto& [name, ort] : orte) QCOMPARE(p.element(name)->pos(), ort);
    QCOMPARE(p.text("titellabel"), QString("Vellmark-Simulation 1.0"));
    QCOMPARE(p.text("autostopzlabel"), QString(" : "));
    QVERIFY(p.element("autostopzlabel")->font().bold());
    QCOMPARE(p.element("steuerungsgroupbox")->font().pixelSize(), 13);
    QCOMPARE(p.element("simzeitlabel")->font().pixelSize(), 32);
    // The bitmap look-alike for the 11-pixel list, where the setup installed it.
    if (QFile::exists("/usr/share/wine/fonts/ms_sans_serif.ttf")) {
      QCOMPARE(QFontInfo(p.element("erlistbox")->font()).family(), QString("MS Sans Serif"));
    }
  }

  // Qt's own texts are German after start-up: the context menu every text
  // field shows, in the main window and in the settings dialog.
  void qttextedeutsch() {
    programm p;
    const QList<QLineEdit*> felder = p.form1.findChildren<QLineEdit*>();
    QVERIFY(felder.size() >= 7);
    for (QLineEdit* feld : felder) {
      const std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
      QStringList eintraege;
      for (const QAction* a : menue->actions()) {
        if (!a->isSeparator()) eintraege << a->text().section(u'\t', 0, 0).remove(u'&');
      }
      for (const char* deutsch :
           {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles auswählen"}) {
        QVERIFY2(eintraege.contains(QString::fromUtf8(deutsch)),
                 qPrintable(feld->objectName() + ": " + eintraege.join(", ")));
      }
    }
  }

  // Drawn larger for a projector, every control keeps its proportion of the
  // layout: place, size and font times the factor, the event list's lines
  // as well; back at 100 % the layout is the one it was.
  void groesse_data() {
    QTest::addColumn<int>("prozent");
    for (int prozent : {125, 150, 200}) QTest::addRow("%d %%", prozent) << prozent;
  }
  void groesse() {
    QFETCH(int, prozent);
    programm p;
    const QStringList namen = {"steuerungsgroupbox", "simstartbutton", "autostoptagedit", "erlistbox",
                               "grafikgroupbox",     "meerpanel",      "hafenpanel",      "excelbutton",
                               "zf6000radiobutton",  "schlepperlabel", "bs2label"};
    QMap<QString, QRect> vorher;
    for (const QString& n : namen) vorher[n] = p.element(n)->geometry();
    const int titelschrift = QFontInfo(p.element("titellabel")->font()).pixelSize();
    const int zeile = p.element<QListWidget>("erlistbox")->sizeHintForRow(0);
    // The menu's line height: its font may be a bitmap strike at 100 %.
    const int menueschrift = QFontMetrics(p.form1.menueleiste()->font()).height();
    const auto mal = [prozent](int laenge) { return (laenge * prozent + 50) / 100; };

    p.form1.massstabsetzen(prozent);
    QCOMPARE(p.form1.massstab(), prozent);
    QCOMPARE(p.element("inhalt")->size(), QSize(mal(790), mal(678)));
    QCOMPARE(p.form1.size(), QSize(mal(790), mal(678) + p.form1.menueleiste()->height()));
    for (const QString& n : namen) {
      const QRect& r = vorher[n];
      QCOMPARE(p.element(n)->geometry(), QRect(mal(r.x()), mal(r.y()), mal(r.width()), mal(r.height())));
    }
    // Fonts and lines within a pixel of the factor.
    QVERIFY(std::abs(QFontInfo(p.element("titellabel")->font()).pixelSize() - mal(titelschrift)) <= 1);
    const int menuejetzt = QFontMetrics(p.form1.menueleiste()->font()).height();
    QVERIFY2(std::abs(menuejetzt - mal(menueschrift)) <= 2,
             qPrintable(QString("Menü %1 statt %2 Pixel").arg(menuejetzt).arg(mal(menueschrift))));
    if (zeile > 0) QVERIFY(std::abs(p.element<QListWidget>("erlistbox")->sizeHintForRow(0) - mal(zeile)) <= 1);
    // A label that sizes itself to its text stays at its scaled corner.
    p.form1.anzeige().uhranzeigen(12, "07", "30");
    p.form1.ansichtenauffrischen();
    QCOMPARE(p.element("simtaglabel")->pos(), QPoint(mal(68), mal(16)));

    p.form1.massstabsetzen(100);
    for (const QString& n : namen) QCOMPARE(p.element(n)->geometry(), vorher[n]);
    QCOMPARE(QFontInfo(p.element("titellabel")->font()).pixelSize(), titelschrift);
  }

  // The keys and the menu "Ansicht" step through the sizes; the size is
  // kept for the next start, a foreign value kept is taken as 100 %.
  void groessentastenundmenue() {
    {
      programm p;
      QCOMPARE(p.form1.massstab(), 100);
      const QMenu* ansicht = p.element<QMenu>("ansichtsmenue");
      QCOMPARE(ansicht->title(), QString("&Ansicht"));
      QStringList texte;
      for (const QAction* a : ansicht->actions()) {
        if (!a->isSeparator()) texte << a->text();
      }
      QCOMPARE(texte, (QStringList{"&Größer", "&Kleiner", "&Normalgröße", "100 %", "125 %", "150 %", "175 %", "200 %",
                                   "&Legende im Bild"}));
      QApplication::setActiveWindow(&p.form1);
      QVERIFY(QTest::qWaitForWindowActive(&p.form1));
      p.element("simstartbutton")->setFocus();
      const QList<std::pair<QKeyCombination, int>> schritte = {
          {Qt::CTRL | Qt::Key_Plus, 125}, {Qt::CTRL | Qt::Key_Plus, 150},  {Qt::CTRL | Qt::Key_Minus, 125},
          {Qt::CTRL | Qt::Key_0, 100},    {Qt::CTRL | Qt::Key_Minus, 100}, {Qt::CTRL | Qt::Key_Equal, 125},
      };
      for (const auto& [taste, prozent] : schritte) {
        QTest::keyClick(p.element("simstartbutton"), taste.key(), taste.keyboardModifiers());
        QCOMPARE(p.form1.massstab(), prozent);
      }
      p.form1.findChild<QAction*>("groesse175aktion")->trigger();
      QCOMPARE(p.form1.massstab(), 175);
      for (int i = 0; i < 4; ++i) p.form1.findChild<QAction*>("groesseraktion")->trigger();
      QCOMPARE(p.form1.massstab(), 200);
    }
    {
      programm wieder;
      QCOMPARE(wieder.form1.massstab(), 200);
      QCOMPARE(wieder.element("inhalt")->size(), QSize(1580, 1356));
      wieder.form1.findChild<QAction*>("normalgroesseaktion")->trigger();
    }
    QSettings("Vellmark", "Vellmark-Simulation").setValue("Ansicht/Groesse", 130);
    {
      programm fremd;
      QCOMPARE(fremd.form1.massstab(), 100);
    }
    QSettings("Vellmark", "Vellmark-Simulation").remove("Ansicht/Groesse");
  }

  // The window's colours: sea aqua, harbour olive, station captions white.
  void farben() {
    programm p;
    QCOMPARE(p.element("meerpanel")->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(p.element("hafenpanel")->palette().color(QPalette::Window), QColor(128, 128, 0));
    QCOMPARE(p.element("bs1label")->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
};

FENSTERTEST_MAIN(startzustand_test)
#include "startzustand_test.moc"
