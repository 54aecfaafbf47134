#include "ereignislistenansicht.h"

#include <QListWidget>
#include <memory>

#include "ausgabetexte.h"
#include "simulation.h"

namespace vellmark {

void ereignislistenansicht::merken(const simulation& sim) {
  // Assigning over the kept entries reuses their text buffers.
  abbild_.resize(sim.ereignisse.groesse());
  std::size_t i = 0;
  for (const ereignislistenelement& e : sim.ereignisse) {
    eintrag& ziel = abbild_[i++];
    ziel.ereignis = e;
    if (e.tanker != nullptr) ziel.tanker = *e.tanker;
  }
}

void ereignislistenansicht::zeigen() {
  const int anzahl = static_cast<int>(abbild_.size());
  for (int i = 0; i < anzahl; ++i) {
    ereignislistenelement e = abbild_[static_cast<std::size_t>(i)].ereignis;
    if (e.tanker != nullptr) e.tanker = &abbild_[static_cast<std::size_t>(i)].tanker;
    const QString zeile = QString::fromStdString(ereignistext(e));
    if (i < erlistbox_->count()) {
      QListWidgetItem* vorhanden = erlistbox_->item(i);
      if (vorhanden->text() != zeile) vorhanden->setText(zeile);
    } else {
      erlistbox_->addItem(zeile);
    }
  }
  while (erlistbox_->count() > anzahl) {
    // The list box hands the line back to whoever takes it out.
    std::unique_ptr<QListWidgetItem> weg(erlistbox_->takeItem(erlistbox_->count() - 1));
  }
}

} // namespace vellmark
