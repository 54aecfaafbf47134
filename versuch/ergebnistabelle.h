#pragma once
// The result of an experiment as a table: a row per design point, mean and
// 95 % interval on two lines of a cell, sorted by a click on a column's
// head (by the figure, not its text), the best point's row in bold on a
// light ground and named in its tooltip.
#include <QTableWidget>

#include "ergebnistafel.h"

namespace vellmark {

class ergebnistabelle : public QTableWidget {
public:
  // True in every cell of the best point's row.
  static constexpr int besterrolle = Qt::UserRole + 1;

  explicit ergebnistabelle(QWidget* eltern = nullptr);

  // Shows the table in the order of the points.
  void zeigen(const ergebnistafel& t);
  void leeren();
};

} // namespace vellmark
