// The export button: the figures of the current or last run into the row
// of its run number in the chosen sheet of the workbook beside the program.
#include <QComboBox>
#include <QCoreApplication>

#include "bedienelemente.h"
#include "form1.h"
#include "meldungen.h"

#include "arbeitsmappe.h"
#include "ausgabetexte.h"

void TForm1::excelbuttonClick() {
  using namespace vellmark;
  // Read at the click: a run that goes on is exported as it stands now.
  const int32_t laufnummer = sim_.laufnummer;
  const int blattindex = gewaehlterindex(tabellencombobox_);
  exportpruefen(laufnummer, blattindex);
  if (laufnummer > 10 &&
      !bestaetigen(QStringLiteral("Die Tabellen können nicht mehr als 10 Simulationsläufe speichern. Die "
                                  "Tabellenstruktur wird zerstört, wenn Sie jetzt weitermachen. Wollen Sie "
                                  "weitermachen?"))) {
    return;
  }
  const QString ordner =
      arbeitsmappenordner_.isEmpty() ? QCoreApplication::applicationDirPath() : arbeitsmappenordner_;
  zeilenauftrag zeile;
  zeile.blatt = tabellennamen[static_cast<std::size_t>(blattindex)];
  zeile.zeile = exportzeile(laufnummer);
  zeile.werte = exportwerte(laufnummer, sim_.stat);
  for (const std::string& hinweis : zeilenschreiben((ordner + u'/').toStdString() + arbeitsmappenname, {zeile}))
    hinweisanzeigen(QString::fromStdString(hinweis));
}
