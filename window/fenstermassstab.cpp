#include "fenstermassstab.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "schrift.h"

namespace vellmark {

namespace {

bool innerhalb(const QWidget* w, const QWidget* ausgenommen) {
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (p == ausgenommen) return true;
  }
  return false;
}

// A dialog the window owns, or a control of one, up to the window wurzel.
bool ineigenemfenster(const QWidget* w, const QWidget* wurzel) {
  for (const QWidget* p = w; p != nullptr && p != wurzel; p = p->parentWidget()) {
    if (p->isWindow()) return true;
  }
  return false;
}

QRect mal(const QRect& r, int prozent) {
  return {massstablaenge(r.x(), prozent), massstablaenge(r.y(), prozent), massstablaenge(r.width(), prozent),
          massstablaenge(r.height(), prozent)};
}

} // namespace

int fenstermassstab::naechstestufe(int prozent, bool groesser) {
  if (groesser) {
    const auto* n = std::upper_bound(stufen.begin(), stufen.end(), prozent);
    return n == stufen.end() ? stufen.back() : *n;
  }
  const auto* n = std::lower_bound(stufen.begin(), stufen.end(), prozent);
  return n == stufen.begin() ? stufen.front() : *(n - 1);
}

int fenstermassstab::gueltig(int prozent) {
  return std::find(stufen.begin(), stufen.end(), prozent) != stufen.end() ? prozent : 100;
}

fenstermassstab::fenstermassstab(QWidget* wurzel, const QWidget* ausgenommen) {
  // Qt's own parts of a control (a list's viewport, its scroll bars) are
  // placed by the control; the layout's controls all have names.
  for (QWidget* w : wurzel->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || ineigenemfenster(w, wurzel) ||
        innerhalb(w, ausgenommen))
      continue;
    eintraege_.push_back(
        {w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont), w->minimumSize() == w->maximumSize()});
  }
}

void fenstermassstab::anwenden(int prozent) {
  // Fonts first: a label sizes itself to its text in the new font.
  for (const eintrag& e : eintraege_) {
    if (e.w && e.eigeneschrift) e.w->setFont(skaliert(e.schrift, prozent));
  }
  for (const eintrag& e : eintraege_) {
    if (!e.w) continue;
    const QRect ort = mal(e.ort, prozent);
    if (auto* label = qobject_cast<QLabel*>(e.w.data()); label != nullptr && !e.fest) {
      label->move(ort.topLeft());
      label->adjustSize();
      continue;
    }
    if (e.fest) e.w->setFixedSize(ort.size());
    e.w->setGeometry(ort);
  }
}

} // namespace vellmark
