// Handing the run's settings to the settings dialog and back.
#include <QComboBox>

#include "arbeitsmappe.h"
#include "form1.h"
#include "optunit.h"

void TForm1::simoptionsbuttonClick() {
  const std::optional<vellmark::laufeinstellungen> neu = optionform_->einstellungenbearbeiten(sim_.einstellungen());
  if (!neu) return;
  sim_.einstellungensetzen(*neu);
  tabellewaehlen();
}

void TForm1::tabellewaehlen() {
  // Every OK chooses the sheet anew, also over one chosen by hand; a harbour
  // of another size than the usual one has no sheet of its own.
  const vellmark::laufeinstellungen& e = sim_.einstellungen();
  const bool ueblich = e.stationen == vellmark::stationenueblich && e.schlepper == vellmark::schlepperueblich;
  const int32_t tabelle = vellmark::blattfuereinstellung(e.strategie, e.fleissig, ueblich);
  if (tabelle >= 0) tabellencombobox_->setCurrentIndex(tabelle);
}
