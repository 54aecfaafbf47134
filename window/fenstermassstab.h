#pragma once
// The main window drawn larger for a projector: every named control keeps
// its place, size and font of the layout at 100 %, times the factor, so
// the layout keeps its proportions. The harbour picture places its own
// labels (it moves them while a run goes) and is left to it.
#include <QFont>
#include <QPointer>
#include <QRect>
#include <array>
#include <vector>

class QWidget;

namespace vellmark {

class fenstermassstab {
public:
  // The sizes the menu offers, in percent.
  static constexpr std::array<int, 5> stufen = {100, 125, 150, 175, 200};
  // The step next to prozent, up or down; prozent itself at the end.
  static int naechstestufe(int prozent, bool groesser);
  // A stored value held to the offered sizes (100 for anything else).
  static int gueltig(int prozent);

  // Notes the controls under wurzel as they are now (the layout at 100 %),
  // leaving out those inside ausgenommen and other windows.
  fenstermassstab(QWidget* wurzel, const QWidget* ausgenommen);

  void anwenden(int prozent);

private:
  struct eintrag {
    QPointer<QWidget> w;
    QRect ort;
    QFont schrift;
    bool eigeneschrift; // set on the control, not inherited
    bool fest;          // of a fixed size
  };
  std::vector<eintrag> eintraege_;
};

// A length of the layout at 100 %, at prozent.
constexpr int massstablaenge(int laenge, int prozent) { return (laenge * prozent + (laenge >= 0 ? 50 : -50)) / 100; }

} // namespace vellmark
