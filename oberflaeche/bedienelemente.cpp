#include "bedienelemente.h"

#include <QKeyEvent>

#include "erzeugen.h"

namespace vellmark {

tastenknopf::tastenknopf(QWidget* eltern) : QPushButton(eltern) {
  setAutoDefault(false);
  setDefault(false);
}

void tastenknopf::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(ereignis);
}

QSize zeilenhoehe::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize groesse = QStyledItemDelegate::sizeHint(option, index);
  groesse.setHeight(hoehe_);
  return groesse;
}

void auswahllisteeinrichten(QComboBox* liste, const QStringList& eintraege, int zeilenhoehepixel) {
  liste->setEditable(true);
  liste->setInsertPolicy(QComboBox::NoInsert);
  // Typing must not complete to an item: a text that is no item selects none.
  liste->setCompleter(nullptr);
  liste->addItems(eintraege);
  zeilenhoehe* hoehe = erzeugen<zeilenhoehe>(liste);
  hoehe->setzen(zeilenhoehepixel);
  liste->setItemDelegate(hoehe);
}

int gewaehlterindex(const QComboBox* liste) {
  // Exact and case-sensitive: the default match of findText.
  return liste->findText(liste->currentText());
}

} // namespace vellmark
