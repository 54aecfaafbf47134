#include "hafenbild.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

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

// The tugs' columns at the sea's right edge, the stations' to their left:
// the usual harbour as it always looked; a second tug takes narrower
// columns, more stations share the room left of the tugs.
struct schlepperspalte {
  int links;
  int breite;
  int tankerlinks;
  int tankerbreite;
};
schlepperspalte schlepperspaltevon(int32_t schlepper, int32_t zahl) {
  if (zahl == 1) return {240, 77, 324, 53};
  const int links = 185 + (schlepper - 1) * 96;
  return {links, 56, links + 56, 40};
}
// The last station's caption (53 wide) ends before the first tug.
int stationsabstand(int32_t stationen, int32_t schlepper) {
  const int raum = schlepperspaltevon(1, schlepper).links - spalten[0] - 53;
  return std::min(80, raum / std::max(1, stationen - 1));
}

} // namespace

hafenbild::hafenbild(QGroupBox* grafikgroupbox) {
  QFrame* meer = flaeche(grafikgroupbox, "meerpanel", {8, 20, 377, 209}, rahmen::keiner, aqua);
  for (int32_t n = 1; n <= 3; ++n) {
    const int links = spalten[stelle(n)];
    beschriftung(meer, nummerntext("typ", n, "label").c_str(), links, 4, nummerntext("Typ ", n, "").c_str());
    anzahllabels_[stelle(n)] = beschriftung(meer, nummerntext("typ", n, "anzahllabel").c_str(), links, 24, "0");
  }
  for (int32_t s = 1; s <= schlepperhoechst; ++s) {
    // Tug 1 keeps the names of the harbour with one tug.
    const std::string nr = s == 1 ? std::string() : zahlzutext(s);
    schlepperlabels_[stelle(s)] = beschriftung(meer, ("schlepper" + nr + "label").c_str(), 240, hafenposition,
                                               "Schlepper", 13, true);
    tankerlabels_[stelle(s)] = beschriftung(meer, ("tanker" + nr + "label").c_str(), 324, hafenposition, "");
  }
  for (int32_t n = 1; n <= stationenhoechst; ++n) {
    stationlabels_[stelle(n)] = beschriftung(meer, nummerntext("tankerbs", n, "label").c_str(), 12, hafenposition, "");
  }

  QFrame* hafen = flaeche(grafikgroupbox, "hafenpanel", {8, 228, 381, 57}, rahmen::keiner, oliv);
  for (int32_t n = 1; n <= stationenhoechst; ++n) {
    QLabel* bs = beschriftung(hafen, nummerntext("bs", n, "label").c_str(), 12, 4,
                              nummerntext("Belade- station ", n, "").c_str(), 13);
    bs->setWordWrap(true);
    bs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bs->setToolTip(QString::fromStdString(nummerntext("Beladestation ", n, "")));
    schriftfarbesetzen(bs, Qt::white);
    bslabels_[stelle(n)] = bs;
  }
  anordnen();
}

void hafenbild::anordnen() {
  const int abstand = stationsabstand(stationen_, schlepperzahl_);
  // Below a full column the caption shortens to its number.
  const bool schmal = abstand < 56;
  for (int32_t n = 1; n <= stationenhoechst; ++n) {
    const bool da = n <= stationen_;
    const int links = spalten[0] + (n - 1) * abstand;
    QLabel* tanker = stationlabels_[stelle(n)];
    tanker->move(links, tanker->y());
    tanker->setVisible(da);
    QLabel* bs = bslabels_[stelle(n)];
    bs->setText(QString::fromStdString(nummerntext(schmal ? "BS " : "Belade- station ", n, "")));
    bs->move(links, bs->y());
    bs->setFixedSize(std::min(53, abstand - 2), 29);
    bs->setVisible(da);
  }
  for (int32_t s = 1; s <= schlepperhoechst; ++s) {
    const bool da = s <= schlepperzahl_;
    const schlepperspalte sp = schlepperspaltevon(s, schlepperzahl_);
    QLabel* schlepper = schlepperlabels_[stelle(s)];
    schlepper->setText(QString::fromStdString(schlepperzahl_ == 1 ? "Schlepper" : nummerntext("Schl. ", s, "")));
    schlepper->setToolTip(QString::fromStdString(nummerntext("Schlepper ", s, "")));
    schlepper->setFixedSize(sp.breite, 21);
    schlepper->move(sp.links, schlepper->y());
    schlepper->setVisible(da);
    QLabel* tanker = tankerlabels_[stelle(s)];
    tanker->move(sp.tankerlinks, tanker->y());
    tanker->setVisible(da);
  }
}

hafenbild::beschriftet hafenbild::tankerbeschriftung(const tankerelement* tanker) {
  if (tanker == nullptr) return {};
  return {false, tanker->nummer, tanker->typ};
}

void hafenbild::bildzuruecksetzen(int32_t stationen, int32_t schlepper) {
  z_.anzahl = {};
  z_.station = {};
  if (stationen != stationen_ || schlepper != schlepperzahl_) {
    stationen_ = stationen;
    schlepperzahl_ = schlepper;
    anordnen();
  }
}

void hafenbild::bildlaufbeginn() {
  for (std::size_t i = 0; i < z_.schlepper.size(); ++i) {
    schlepperbild& b = z_.schlepper[i];
    fahrten_[i].laufbeginn();
    b.schleppertop = fahrten_[i].schleppertop();
    b.tankertop = fahrten_[i].tankertop();
    b.ladung = {};
    b.schlepperfarbe = farbe::rot;
  }
}

void hafenbild::warteschlangezeigen(int32_t typ, int32_t anzahl) {
  if (typ >= 1 && typ <= 3) z_.anzahl[stelle(typ)] = anzahl;
}

void hafenbild::schlepperladungzeigen(int32_t schlepper, const tankerelement* tanker) {
  if (schlepper < 1 || schlepper > schlepperhoechst) return;
  fahrten_[stelle(schlepper)].ladung(tanker != nullptr);
  folgen(schlepper);
  bildvon(schlepper).ladung = tankerbeschriftung(tanker);
}

void hafenbild::stationzeigen(int32_t station, const tankerelement* tanker) {
  if (station < 1 || station > stationenhoechst) return;
  z_.station[stelle(station)] = tankerbeschriftung(tanker);
  if (tanker != nullptr) z_.stationfarbe[stelle(station)] = farbe::rot;
}

void hafenbild::stationfertigzeigen(int32_t station) {
  if (station >= 1 && station <= stationenhoechst) z_.stationfarbe[stelle(station)] = farbe::gruen;
}

void hafenbild::schlepperortzeigen(int32_t schlepper, schlepperort ort) {
  if (schlepper < 1 || schlepper > schlepperhoechst) return;
  fahrten_[stelle(schlepper)].ort(ort);
  folgen(schlepper);
}

void hafenbild::schlepperdienstzeigen(int32_t schlepper, bool imdienst) {
  if (schlepper < 1 || schlepper > schlepperhoechst) return;
  bildvon(schlepper).schlepperfarbe = imdienst ? farbe::gruen : farbe::rot;
}

void hafenbild::folgen(int32_t schlepper) {
  schlepperbild& b = bildvon(schlepper);
  b.schleppertop = fahrten_[stelle(schlepper)].schleppertop();
  b.tankertop = fahrten_[stelle(schlepper)].tankertop();
}

int32_t hafenbild::fahrtschritt(int32_t schlepper) const { return fahrten_[stelle(schlepper)].fahrtschritt(); }

void hafenbild::fahrtbeenden(int32_t schlepper) {
  if (schlepper >= 1 && schlepper <= schlepperhoechst) fahrten_[stelle(schlepper)].beenden();
}

void hafenbild::fahrtanimieren(int32_t schlepper, schleppertaetigkeit taetigkeit) {
  if (schlepper < 1 || schlepper > schlepperhoechst) return;
  fahrten_[stelle(schlepper)].animieren(taetigkeit);
  folgen(schlepper);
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
  }
  for (std::size_t i = 0; i < stationlabels_.size(); ++i) {
    if (!(z_.station[i] == gezeigt_.station[i])) beschriftungsetzen(stationlabels_[i], text(z_.station[i]));
    if (z_.stationfarbe[i] != gezeigt_.stationfarbe[i]) farbezeigen(stationlabels_[i], z_.stationfarbe[i]);
  }
  for (std::size_t i = 0; i < schlepperlabels_.size(); ++i) {
    const schlepperbild& b = z_.schlepper[i];
    const schlepperbild& alt = gezeigt_.schlepper[i];
    QLabel* schlepper = schlepperlabels_[i];
    QLabel* tanker = tankerlabels_[i];
    if (b.schleppertop != alt.schleppertop) schlepper->move(schlepper->x(), b.schleppertop);
    if (b.schlepperfarbe != alt.schlepperfarbe) farbezeigen(schlepper, b.schlepperfarbe);
    if (!(b.ladung == alt.ladung)) beschriftungsetzen(tanker, text(b.ladung));
    if (b.tankertop != alt.tankertop) tanker->move(tanker->x(), b.tankertop);
  }
  gezeigt_ = z_;
}

} // namespace vellmark
