#include "statistikpanel.h"

#include <QGroupBox>
#include <QLabel>
#include <string>

#include "ausgabetexte.h"
#include "konvertierung.h"
#include "layouthilfen.h"

namespace vellmark {

namespace {

// Where the blocks of statistikbloecke stand: the name of the caption's
// label, the left edge of the row captions and the top of the caption.
struct blocklage {
  const char* kopfname;
  int links;
  int oben;
};

constexpr std::array<blocklage, 8> lagen = {{
    {"Label1", 8, 20},
    {"Label8", 8, 112},
    {"Label17", 152, 20},
    {"Label35", 152, 112},
    {"Label2", 320, 20},
    {"Label12", 320, 112},
    {"Label22", 524, 20},
    {"Label40", 524, 112},
}};

constexpr std::array<const char*, 4> zeilen = {"Alle", "Typ 1", "Typ 2", "Typ 3"};

} // namespace

statistikpanel::statistikpanel(QGroupBox* statistikgroupbox) {
  // The labels are named after the values they show, four rows a block.
  const std::array<statistikwert, 32> werte = statistikwerte(kennwerte{});
  std::size_t i = 0;
  for (std::size_t b = 0; b < lagen.size(); ++b) {
    const blocklage& lage = lagen[b];
    beschriftung(statistikgroupbox, lage.kopfname, lage.links, lage.oben, statistikbloecke[b].titel);
    for (std::size_t r = 0; r < zeilen.size(); ++r, ++i) {
      const int oben = lage.oben + 20 + 16 * static_cast<int>(r);
      const std::string wert = werte[i].name + "label";
      beschriftung(statistikgroupbox, ("stat" + wert).c_str(), lage.links, oben, zeilen[r]);
      wertlabels_[i] = beschriftung(statistikgroupbox, wert.c_str(), lage.links + 84, oben, "0");
    }
  }
}

void statistikpanel::zeigen() {
  if (stat_ == nullptr) return;
  const std::array<statistikwert, 32> werte = statistikwerte(*stat_);
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const statistikwert& w = werte[i];
    const QString text = QString::fromStdString(w.dauer ? dauertext(w.wert) : zahlzutext(w.wert));
    if (wertlabels_[i]->text() != text) beschriftungsetzen(wertlabels_[i], text);
  }
}

} // namespace vellmark
