// Handing the run's settings to the settings dialog and back.
#include <QComboBox>

#include "arbeitsmappe.h"
#include "form1.h"
#include "optunit.h"

void TForm1::simoptionsbuttonClick() {
  optionform_->optbeginnstunde = sim_.schichtbeginnstunde;
  optionform_->optbeginnminute = sim_.schichtbeginnminute;
  optionform_->optstrategie = sim_.strategie;
  optionform_->optfleissig = sim_.fleissig;

  optionform_->exec();
  if (optionform_->modalergebnis() != Toptionform::ergebnisok) return;

  sim_.schichtbeginnstunde = optionform_->optbeginnstunde;
  sim_.schichtbeginnminute = optionform_->optbeginnminute;
  sim_.strategie = optionform_->optstrategie;
  sim_.fleissig = optionform_->optfleissig;
  // Every OK chooses the sheet anew, also over one chosen by hand.
  const int32_t tabelle = vellmark::blattfuereinstellung(sim_.strategie, sim_.fleissig);
  if (tabelle >= 0) tabellencombobox_->setCurrentIndex(tabelle);
}
