/*
 * Fills a read-only, row-selecting table from an ergebnistafel. zeigen first empties it through
 * leeren and splits each head over two lines. It then builds one zahlzelle per cell, which carries
 * the cell's number under a user role so that column sorting compares figures rather than text.
 * The cells of the best row get bold type, a highlight and a tooltip naming that row's first cell.
 * Sorting is off while the cells go in and is switched on at the end.
 */
#include "ergebnistabelle.h"

#include <QHeaderView>

namespace vellmark {

namespace {

constexpr int sortierrolle = Qt::UserRole;

// Sorts by the figure behind the text: "10:05 h" after "9:59 h".
class zahlzelle : public QTableWidgetItem {
public:
  using QTableWidgetItem::QTableWidgetItem;
  bool operator<(const QTableWidgetItem& andere) const override {
    return data(sortierrolle).toDouble() < andere.data(sortierrolle).toDouble();
  }
};

// A head over two lines, split at its first blank: "Mittlere" over "Wartezeit (See)".
QString kopftext(const std::string& titel) {
  QString text = QString::fromStdString(titel);
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  // Only the first blank becomes a line break. A title with no blank, or one that starts with a
  // blank (index 0), stays on one line.
  if (blank > 0) text[blank] = QLatin1Char('\n');
  return text;
}

} // namespace

ergebnistabelle::ergebnistabelle(QWidget* eltern) : QTableWidget(eltern) {
  setObjectName(QStringLiteral("ergebnistabelle"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setWordWrap(true);
  setAlternatingRowColors(true);
  verticalHeader()->setVisible(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void ergebnistabelle::leeren() {
  // Sorting goes off before anything else: with it on, each setItem in zeigen could move rows
  // while the loop still addresses them by index.
  setSortingEnabled(false);
  clear();
  setRowCount(0);
  setColumnCount(0);
}

void ergebnistabelle::zeigen(const ergebnistafel& t) {
  leeren();
  setColumnCount(static_cast<int>(t.spalten.size()));
  setRowCount(static_cast<int>(t.zeilen.size()));
  QStringList koepfe;
  for (const std::string& s : t.spalten) koepfe << kopftext(s);
  setHorizontalHeaderLabels(koepfe);
  const QString besterhinweis =
      QStringLiteral("Bester Punkt: %1").arg(QString::fromStdString(t.zeilen[t.bester][0].text));
  for (std::size_t z = 0; z < t.zeilen.size(); ++z) {
    const bool bester = z == t.bester;
    for (std::size_t s = 0; s < t.zeilen[z].size(); ++s) {
      const tafelzelle& c = t.zeilen[z][s];
      QString text = QString::fromStdString(c.text);
      if (!c.intervall.empty()) text += QLatin1Char('\n') + QString::fromStdString(c.intervall);
      auto zelle = std::make_unique<zahlzelle>(text);
      zelle->setData(sortierrolle, c.wert);
      zelle->setData(besterrolle, bester);
      zelle->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      if (bester) {
        QFont fett = font();
        fett.setBold(true);
        zelle->setFont(fett);
        zelle->setBackground(QColor(255, 236, 150));
        zelle->setToolTip(besterhinweis);
      }
      setItem(static_cast<int>(z), static_cast<int>(s), zelle.release());
    }
  }
  setSortingEnabled(true);
  // In the order of the points until a head is clicked.
  sortItems(0, Qt::AscendingOrder);
}

} // namespace vellmark
