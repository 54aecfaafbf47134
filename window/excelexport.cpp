// The export button: the figures of the current or last run into the row
// of its run number in the chosen sheet of the workbook beside the program.
// The write runs off the window's thread, since it may wait up to the lock's
// time for another export: the window and a running simulation go on.
#include <QComboBox>
#include <QCoreApplication>
#include <QMetaObject>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "bedienelemente.h"
#include "form1.h"
#include "meldungen.h"

#include "arbeitsmappe.h"
#include "ausgabetexte.h"
#include "laufzeile.h"

void TForm1::excelbuttonClick() {
  using namespace vellmark;
  // A click queued before the button went off.
  if (exportarbeit_.laeuft()) return;
  // Read at the click: a run that goes on is exported as it stands now.
  const int32_t laufnummer = sim_.laufnummer();
  const int blattindex = gewaehlterindex(tabellencombobox_);
  exportpruefen(laufnummer, blattindex);
  if (laufnummer > 10 && !bestaetigen(QString::fromUtf8(zehnlaeufefrage))) {
    return;
  }
  const QString ordner = arbeitsmappenordner_.isEmpty() ? QCoreApplication::applicationDirPath() : arbeitsmappenordner_;
  // Copies: the worker sees nothing of the engine, which runs on meanwhile.
  const zeilenauftrag zeile = laufzeile(blattindex, laufnummer, statistikzahlen(sim_.werte()));
  const std::string pfad = (ordner + u'/').toStdString() + arbeitsmappenname;

  // The notes (a stale backup of a killed save removed) are said once the export ends.
  auto hinweise = std::make_shared<std::vector<std::string>>();
  // A wait for another export's lock is told in the title, once a second
  // (queued: the window is closed only after the export has ended).
  const wartemeldung warten = [this](int64_t gewartet, int64_t hoechstens) {
    QMetaObject::invokeMethod(
        this,
        [this, gewartet, hoechstens] {
          if (exportarbeit_.laeuft())
            setWindowTitle(QStringLiteral("%1 – Export wartet auf die Arbeitsmappe: %2 von höchstens %3 s")
                               .arg(QString::fromUtf8(anwendungstitel))
                               .arg(gewartet)
                               .arg(hoechstens));
        },
        Qt::QueuedConnection);
  };
  exportarbeit_.starten([pfad, zeile, hinweise, warten] { *hinweise = zeilenschreiben(pfad, {zeile}, warten); },
                        [this, hinweise](std::exception_ptr fehler) {
                          abgesichert([this, fehler, hinweise] {
                            exportendet();
                            if (fehler) std::rethrow_exception(fehler);
                            for (const std::string& hinweis : *hinweise)
                              hinweisanzeigen(QString::fromStdString(hinweis));
                          })();
                        });
  // The end comes through the event loop, so this is always before it.
  exportbeginnt();
}

void TForm1::exportbeginnt() {
  excelbutton_->setEnabled(false);
  setCursor(Qt::BusyCursor);
}

void TForm1::exportendet() {
  setWindowTitle(QString::fromUtf8(vellmark::anwendungstitel));
  unsetCursor();
  excelbutton_->setEnabled(true);
}
