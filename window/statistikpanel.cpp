#include "statistikpanel.h"

#include <QGroupBox>
#include <QLabel>
#include <string>

#include "ausgabetexte.h"
#include "konvertierung.h"
#include "layouthilfen.h"

namespace vellmark {

namespace {

// The blocks in the order of statistikbloecke, each with its header and
// the left edge of its row captions and the top of its header.
struct blocklage {
  const char* kopfname;
  const char* kopf;
  int links;
  int oben;
};

constexpr std::array<blocklage, 8> lagen = {{
    {"Label1", "Tanker angekommen", 8, 20},
    {"Label8", "Tanker abgefertigt", 8, 112},
    {"Label17", "Mittlere Wartezeit (See)", 152, 20},
    {"Label35", "Maximale Wartezeit (See)", 152, 112},
    {"Label2", "Mittlere Warteschlange (See)", 320, 20},
    {"Label12", "Maximale Warteschlange (See)", 320, 112},
    {"Label22", "Mittlere Liegezeit (Hafen)", 524, 20},
    {"Label40", "Maximale Liegezeit (Hafen)", 524, 112},
}};

constexpr std::array<const char*, 4> zeilen = {"Alle", "Typ 1", "Typ 2", "Typ 3"};

} // namespace

statistikpanel::statistikpanel(QGroupBox* statistikgroupbox) {
  // The labels are named after the values they show, four rows a block.
  const std::array<statistikwert, 32> werte = statistikwerte(statistik{});
  std::size_t i = 0;
  for (const blocklage& lage : lagen) {
    beschriftung(statistikgroupbox, lage.kopfname, lage.links, lage.oben, lage.kopf);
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
