#pragma once
// Small control kinds the layout needs beyond Qt's defaults.
#include <QComboBox>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace vellmark {

// A push button that is never the default: Enter clicks it only while it
// has the keyboard focus.
class tastenknopf : public QPushButton {
public:
  explicit tastenknopf(QWidget* eltern);

protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
};

// Lines of a list of one fixed height.
class zeilenhoehe : public QStyledItemDelegate {
public:
  explicit zeilenhoehe(QObject* eltern) : QStyledItemDelegate(eltern) {}
  void setzen(int hoehe) { hoehe_ = hoehe; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  int hoehe_ = 16;
};

// An editable drop-down list with no item inserted by typing.
void auswahllisteeinrichten(QComboBox* liste, const QStringList& eintraege, int zeilenhoehepixel);

// The item whose text is the box's text exactly; -1 when the typed text is
// none of them.
int gewaehlterindex(const QComboBox* liste);

} // namespace vellmark
