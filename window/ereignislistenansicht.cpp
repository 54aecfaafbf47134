/*
 * Makes the list box match the simulation's pending events. It reuses the existing lines in order,
 * rewrites only the texts that differ, adds lines for new events and drops any extra lines from
 * the end.
 */
#include "ereignislistenansicht.h"

#include <QListWidget>
#include <memory>

#include "ausgabetexte.h"
#include "simulation.h"

namespace vellmark {

void ereignislistenansicht::zeigen() {
  if (sim_ == nullptr) return;
  int i = 0;
  for (const ereignislistenelement& e : sim_->ereignisse()) {
    const QString zeile = QString::fromStdString(ereignistext(e));
    if (i < erlistbox_->count()) {
      QListWidgetItem* vorhanden = erlistbox_->item(i);
      if (vorhanden->text() != zeile) vorhanden->setText(zeile);
    } else {
      erlistbox_->addItem(zeile);
    }
    ++i;
  }
  // Removal starts from the last line, so lower indices stay valid. For example, 7 lines for 5
  // events removes item 6 and then item 5.
  while (erlistbox_->count() > i) {
    // The list box hands the line back to whoever takes it out.
    std::unique_ptr<QListWidgetItem> weg(erlistbox_->takeItem(erlistbox_->count() - 1));
  }
}

} // namespace vellmark
