#include "hafenbild.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "konvertierung.h"
#include "layouthilfen.h"
#include "schrift.h"
#include "simulation.h"

namespace vellmark {

namespace {

constexpr std::array<int, 3> spalten = {12, 92, 172};
const QColor aqua(0, 255, 255);
const QColor oliv(128, 128, 0);

std::size_t stelle(int32_t n) { return static_cast<std::size_t>(n - 1); }

std::string nummerntext(const char* vorne, int32_t n, const char* hinten) { return vorne + zahlzutext(n) + hinten; }

} // namespace

hafenbild::hafenbild(QGroupBox* grafikgroupbox) {
  QFrame* meer = flaeche(grafikgroupbox, "meerpanel", {8, 20, 377, 209}, rahmen::keiner, aqua);
  for (int32_t n = 1; n <= 3; ++n) {
    const int links = spalten[stelle(n)];
    beschriftung(meer, nummerntext("typ", n, "label").c_str(), links, 4, nummerntext("Typ ", n, "").c_str());
    anzahllabels_[stelle(n)] = beschriftung(meer, nummerntext("typ", n, "anzahllabel").c_str(), links, 24, "0");
  }
  schlepperlabel_ = beschriftung(meer, "schlepperlabel", 240, hafenposition, "Schlepper", 13, true);
  schlepperlabel_->setFixedSize(77, 21);
  tankerlabel_ = beschriftung(meer, "tankerlabel", 324, hafenposition, "");
  for (int32_t n = 1; n <= 3; ++n) {
    stationlabels_[stelle(n)] = beschriftung(meer, nummerntext("tankerbs", n, "label").c_str(), spalten[stelle(n)],
                                             hafenposition, "");
  }

  QFrame* hafen = flaeche(grafikgroupbox, "hafenpanel", {8, 228, 381, 57}, rahmen::keiner, oliv);
  for (int32_t n = 1; n <= 3; ++n) {
    QLabel* bs = beschriftung(hafen, nummerntext("bs", n, "label").c_str(), spalten[stelle(n)], 4,
                              nummerntext("Belade- station ", n, "").c_str(), 13);
    bs->setWordWrap(true);
    bs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bs->setFixedSize(53, 29);
    schriftfarbesetzen(bs, Qt::white);
  }
}

hafenbild::beschriftet hafenbild::tankerbeschriftung(const tankerelement* tanker) {
  if (tanker == nullptr) return {};
  return {false, tanker->nummer, tanker->typ};
}

void hafenbild::bildzuruecksetzen() {
  for (std::size_t i = 0; i < 3; ++i) {
    z_.anzahl[i] = 0;
    z_.station[i] = {};
  }
}

void hafenbild::bildlaufbeginn() {
  z_.schleppertop = hafenposition;
  z_.ladung = {};
  z_.tankertop = z_.schleppertop;
  z_.schlepperfarbe = farbe::rot;
  fahrtschritt = 0;
}

void hafenbild::warteschlangezeigen(int32_t typ, int32_t anzahl) {
  if (typ >= 1 && typ <= 3) z_.anzahl[stelle(typ)] = anzahl;
}

void hafenbild::schlepperladungzeigen(const tankerelement* tanker) {
  if (tanker != nullptr) z_.tankertop = z_.schleppertop;
  z_.ladung = tankerbeschriftung(tanker);
}

void hafenbild::stationzeigen(int32_t station, const tankerelement* tanker) {
  if (station < 1 || station > 3) return;
  z_.station[stelle(station)] = tankerbeschriftung(tanker);
  if (tanker != nullptr) z_.stationfarbe[stelle(station)] = farbe::rot;
}

void hafenbild::stationfertigzeigen(int32_t station) {
  if (station >= 1 && station <= 3) z_.stationfarbe[stelle(station)] = farbe::gruen;
}

void hafenbild::schlepperortzeigen(schlepperort ort) {
  schlepperhin(ort == schlepperort::see ? seeposition : hafenposition);
}

void hafenbild::schlepperdienstzeigen(bool imdienst) { z_.schlepperfarbe = imdienst ? farbe::gruen : farbe::rot; }

void hafenbild::schlepperhin(int top) {
  z_.schleppertop = top;
  z_.tankertop = top;
}

void hafenbild::fahrtanimieren(schleppertaetigkeit taetigkeit) {
  using enum schleppertaetigkeit;
  // The four trips come first in the enumeration.
  if (taetigkeit > leerfahrtaufsee) {
    fahrtschritt = 0;
    return;
  }
  if (fahrtschritt == 0) fahrtschritt = 1;
  const int32_t k = fahrtschritt;
  switch (taetigkeit) {
  case schlepptzumhafen: schlepperhin(seeposition + schritt * (k / 2)); break;
  case schlepptaufsee: schlepperhin(hafenposition - schritt * (k / 3)); break;
  // An empty trip leaves the (empty) tanker label where it was.
  case leerfahrtzumhafen: z_.schleppertop = seeposition + schritt * k; break;
  case leerfahrtaufsee: z_.schleppertop = hafenposition - schritt * k; break;
  default: break;
  }
  fahrtschritt += 1;
}

QString hafenbild::text(const beschriftet& b) {
  if (b.leer) return QString();
  return QString::fromStdString(zahlzutext(b.nummer) + "/" + zahlzutext(b.typ));
}

void hafenbild::farbezeigen(QLabel* label, farbe f) {
  switch (f) {
  case farbe::rot: schriftfarbesetzen(label, QColor(255, 0, 0)); break;
  case farbe::gruen: schriftfarbesetzen(label, QColor(0, 128, 0)); break;
  case farbe::fenstertext: label->setPalette(QPalette()); break;
  }
}

void hafenbild::zeigen() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (z_.anzahl[i] != gezeigt_.anzahl[i]) {
      beschriftungsetzen(anzahllabels_[i], QString::number(z_.anzahl[i]));
    }
    if (!(z_.station[i] == gezeigt_.station[i])) beschriftungsetzen(stationlabels_[i], text(z_.station[i]));
    if (z_.stationfarbe[i] != gezeigt_.stationfarbe[i]) farbezeigen(stationlabels_[i], z_.stationfarbe[i]);
  }
  if (z_.schleppertop != gezeigt_.schleppertop) schlepperlabel_->move(schlepperlabel_->x(), z_.schleppertop);
  if (z_.schlepperfarbe != gezeigt_.schlepperfarbe) farbezeigen(schlepperlabel_, z_.schlepperfarbe);
  if (!(z_.ladung == gezeigt_.ladung)) beschriftungsetzen(tankerlabel_, text(z_.ladung));
  if (z_.tankertop != gezeigt_.tankertop) tankerlabel_->move(tankerlabel_->x(), z_.tankertop);
  gezeigt_ = z_;
}

} // namespace vellmark
