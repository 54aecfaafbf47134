#include "hafenbild.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "konvertierung.h"
#include "fenstermassstab.h"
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

const QRect meerort(8, 20, 377, 209);
const QRect hafenort(8, 228, 381, 57);
// The legend in the open sea: below the queue counts, above the stations'
// tankers, left of the tugs' columns (two tugs begin at 185).
const QPoint legendenort(12, 48);
constexpr int legendenbreite = 170;
constexpr int legendenschrift = 11;

} // namespace

QString hafenbild::legendentext() {
  return QStringLiteral("5/1: Tanker Nr. 5, Typ 1\n"
                        "Tanker rot: wird beladen\n"
                        "grün, umrandet: fertig beladen\n"
                        "Schlepper rot: dienstfrei\n"
                        "grün, umrandet: im Dienst");
}

hafenbild::hafenbild(QGroupBox* grafikgroupbox) {
  QFrame* meer = flaeche(grafikgroupbox, "meerpanel", meerort, rahmen::keiner, aqua);
  meer_ = meer;
  for (int32_t n = 1; n <= 3; ++n) {
    const int links = spalten[stelle(n)];
    typlabels_[stelle(n)] = beschriftung(meer, nummerntext("typ", n, "label").c_str(), links, 4,
                                         nummerntext("Typ ", n, "").c_str());
    anzahllabels_[stelle(n)] = beschriftung(meer, nummerntext("typ", n, "anzahllabel").c_str(), links, 24, "0");
  }
  legende_ = beschriftung(meer, "legendelabel", legendenort.x(), legendenort.y(), "", legendenschrift);
  legende_->setText(legendentext());
  legende_->setFrameStyle(QFrame::Box | QFrame::Plain);
  legende_->setMargin(2);
  legende_->setFixedWidth(legendenbreite);
  legende_->adjustSize();
  legende_->setAutoFillBackground(true);
  {
    QPalette p = legende_->palette();
    p.setColor(QPalette::Window, QColor(224, 255, 255));
    legende_->setPalette(p);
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

  QFrame* hafen = flaeche(grafikgroupbox, "hafenpanel", hafenort, rahmen::keiner, oliv);
  hafen_ = hafen;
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
    tanker->move(mal(links), tanker->y());
    tanker->setVisible(da);
    QLabel* bs = bslabels_[stelle(n)];
    bs->setText(QString::fromStdString(nummerntext(schmal ? "BS " : "Belade- station ", n, "")));
    bs->move(mal(links), bs->y());
    bs->setFixedSize(mal(std::min(53, abstand - 2)), mal(29));
    bs->setVisible(da);
  }
  for (int32_t s = 1; s <= schlepperhoechst; ++s) {
    const bool da = s <= schlepperzahl_;
    const schlepperspalte sp = schlepperspaltevon(s, schlepperzahl_);
    QLabel* schlepper = schlepperlabels_[stelle(s)];
    schlepper->setText(QString::fromStdString(schlepperzahl_ == 1 ? "Schlepper" : nummerntext("Schl. ", s, "")));
    schlepper->setToolTip(QString::fromStdString(nummerntext("Schlepper ", s, "")));
    schlepper->setFixedSize(mal(sp.breite), mal(21));
    schlepper->move(mal(sp.links), schlepper->y());
    schlepper->setVisible(da);
    QLabel* tanker = tankerlabels_[stelle(s)];
    tanker->move(mal(sp.tankerlinks), tanker->y());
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

void hafenbild::farbezeigen(QLabel* label, farbe f, bool mittext) const {
  switch (f) {
  case farbe::rot: schriftfarbesetzen(label, QColor(255, 0, 0)); break;
  case farbe::gruen: schriftfarbesetzen(label, QColor(0, 128, 0)); break;
  case farbe::fenstertext: label->setPalette(QPalette()); break;
  }
  // Green also in shape: a frame in the text's colour, for a projector's
  // pale colours and for eyes that do not tell red from green.
  const bool rahmen = f == farbe::gruen && mittext;
  label->setFrameStyle(rahmen ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  label->setLineWidth(std::max(1, mal(1)));
  if (label->minimumSize() != label->maximumSize()) label->adjustSize();
}

int hafenbild::mal(int laenge) const { return massstablaenge(laenge, prozent_); }

void hafenbild::legendezeigen(bool an) { legende_->setVisible(an); }

void hafenbild::massstabsetzen(int prozent) {
  prozent_ = prozent;
  const auto ort = [this](const QRect& r) { return QRect(mal(r.x()), mal(r.y()), mal(r.width()), mal(r.height())); };
  meer_->setGeometry(ort(meerort));
  hafen_->setGeometry(ort(hafenort));
  // The labels of the sea take the group's font; those with their own get theirs anew.
  for (QLabel* l : schlepperlabels_) l->setFont(schrift(mal(13), true));
  for (QLabel* l : bslabels_) l->setFont(schrift(mal(13)));
  legende_->setFont(schrift(mal(legendenschrift)));
  legende_->move(mal(legendenort.x()), mal(legendenort.y()));
  legende_->setFixedWidth(mal(legendenbreite));
  legende_->adjustSize();
  for (std::size_t i = 0; i < 3; ++i) {
    typlabels_[i]->move(mal(spalten[i]), mal(4));
    typlabels_[i]->adjustSize();
    anzahllabels_[i]->move(mal(spalten[i]), mal(24));
    anzahllabels_[i]->adjustSize();
  }
  for (QLabel* l : stationlabels_) {
    l->move(l->x(), mal(hafenposition));
    l->adjustSize();
  }
  for (QLabel* l : bslabels_) l->move(l->x(), mal(4));
  for (std::size_t i = 0; i < schlepperlabels_.size(); ++i) {
    schlepperlabels_[i]->move(schlepperlabels_[i]->x(), mal(gezeigt_.schlepper[i].schleppertop));
    tankerlabels_[i]->move(tankerlabels_[i]->x(), mal(gezeigt_.schlepper[i].tankertop));
    tankerlabels_[i]->adjustSize();
  }
  anordnen();
}

void hafenbild::zeigen() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (z_.anzahl[i] != gezeigt_.anzahl[i]) {
      beschriftungsetzen(anzahllabels_[i], QString::number(z_.anzahl[i]));
    }
  }
  for (std::size_t i = 0; i < stationlabels_.size(); ++i) {
    const bool neuertext = !(z_.station[i] == gezeigt_.station[i]);
    if (neuertext) beschriftungsetzen(stationlabels_[i], text(z_.station[i]));
    // An empty station shows no frame, whatever colour its last tanker left.
    if (neuertext || z_.stationfarbe[i] != gezeigt_.stationfarbe[i])
      farbezeigen(stationlabels_[i], z_.stationfarbe[i], !z_.station[i].leer);
  }
  for (std::size_t i = 0; i < schlepperlabels_.size(); ++i) {
    const schlepperbild& b = z_.schlepper[i];
    const schlepperbild& alt = gezeigt_.schlepper[i];
    QLabel* schlepper = schlepperlabels_[i];
    QLabel* tanker = tankerlabels_[i];
    if (b.schleppertop != alt.schleppertop) schlepper->move(schlepper->x(), mal(b.schleppertop));
    if (b.schlepperfarbe != alt.schlepperfarbe) farbezeigen(schlepper, b.schlepperfarbe, true);
    if (!(b.ladung == alt.ladung)) beschriftungsetzen(tanker, text(b.ladung));
    if (b.tankertop != alt.tankertop) tanker->move(tanker->x(), mal(b.tankertop));
  }
  gezeigt_ = z_;
}

} // namespace vellmark
