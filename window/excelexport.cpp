// The export button: the figures of the current or last run into the row
// of its run number in the chosen sheet of the workbook beside the program.
#include <QComboBox>
#include <QCoreApplication>

#include "bedienelemente.h"
#include "form1.h"
#include "meldungen.h"

#ifdef VELLMARK_MIT_EXPORT
#include "arbeitsmappe.h"
#include "konvertierung.h"
#endif

void TForm1::excelbuttonClick() {
#ifdef VELLMARK_MIT_EXPORT
  using namespace vellmark;
  if (sim_.laufnummer > 10 &&
      !bestaetigen(QStringLiteral("Die Tabellen können nicht mehr als 10 Simulationsläufe speichern. Die "
                                  "Tabellenstruktur wird zerstört, wenn Sie jetzt weitermachen. Wollen Sie "
                                  "weitermachen?"))) {
    return;
  }
  const int index = gewaehlterindex(tabellencombobox_);
  exportpruefen(sim_.laufnummer, index);
  const std::string pfad = (QCoreApplication::applicationDirPath() + u'/').toStdString() + arbeitsmappenname;
  zeilenauftrag zeile;
  zeile.blatt = tabellennamen[static_cast<std::size_t>(index)];
  zeile.zeile = sim_.laufnummer + 2;
  zeile.werte = exportwerte(sim_.laufnummer, sim_.stat);
  zeilenschreiben(pfad, {zeile});
#else
  throw std::runtime_error("Die Übergabe an die Tabelle ist in diesem Programm nicht enthalten");
#endif
}
