#include "versuchsformular.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "uhr.h"

namespace vellmark {

namespace {

std::string feldtext(const QLineEdit* feld) { return feld->text().trimmed().toStdString(); }

// The field's options read as vellmark-lauf reads them, alone or with the
// least that makes them readable, so a refusal is the field's own.
void pruefen(QWidget* feld, const char* feldname, const std::vector<std::string>& probe) {
  try {
    laufoptionenlesen(probe);
  } catch (const fehler& f) {
    throw feldfehler(std::string("Feld „") + feldname + "“: " + f.what(), feld);
  }
}

QLineEdit* zahlfeld(QWidget* eltern, const char* name, int breite) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(QString::fromLatin1(name));
  feld->setMaximumWidth(breite);
  return feld;
}

QHBoxLayout* zeile(std::initializer_list<QWidget*> elemente) {
  auto* z = new QHBoxLayout;
  for (QWidget* w : elemente) z->addWidget(w);
  z->addStretch(1);
  return z;
}

// A row set in under the one above it.
QHBoxLayout* eingerueckt(std::initializer_list<QWidget*> elemente) {
  auto* z = new QHBoxLayout;
  z->addSpacing(24);
  z->addLayout(zeile(elemente));
  return z;
}

std::string dezimaltext(double wert) { return QString::number(wert).replace('.', ',').toStdString(); }

std::string ganzzahltext(int32_t wert) { return std::to_string(wert); }

} // namespace

std::string faktorfeldtext(const std::vector<int32_t>& werte, std::string (*text)(int32_t)) {
  const std::size_t n = werte.size();
  const int32_t schritt = n >= 3 ? werte[1] - werte[0] : 0;
  bool gleichmaessig = schritt > 0;
  for (std::size_t i = 1; gleichmaessig && i < n; ++i) gleichmaessig = werte[i] - werte[i - 1] == schritt;
  if (gleichmaessig) return text(werte.front()) + "-" + text(werte.back()) + "/" + std::to_string(schritt);
  std::string feld;
  for (int32_t w : werte) {
    if (!feld.empty()) feld += ',';
    feld += text(w);
  }
  return feld;
}

versuchsformular::versuchsformular(QWidget* eltern) : QWidget(eltern), formular_(new QFormLayout(this)) {
  formular_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Top to bottom, the order of the tab key.
  konfigurationszeile();
  faktorzeilen();
  einschwingzeile();
  laeufezeile();
  zielzeile();
  zufallszeilen();
  wahlverbinden();
}

void versuchsformular::konfigurationszeile() {
  // Strategy across, morale down, as the workbook's sheets pair them.
  auto* konfig = new QGridLayout;
  for (std::size_t s = 0; s < strategien.size(); ++s) {
    konfig->addWidget(new QLabel(QString::fromUtf8(strategien[s].kurzname), this), 0, static_cast<int>(s) + 1,
                      Qt::AlignHCenter);
  }
  konfig->addWidget(new QLabel(QStringLiteral("fleißig"), this), 1, 0);
  konfig->addWidget(new QLabel(QStringLiteral("faul"), this), 2, 0);
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) {
    const konfiguration k = konfigurationnr(i);
    auto* kreuz = new QCheckBox(this);
    kreuz->setObjectName(QString::fromStdString(konfigurationsname(k)));
    kreuz->setToolTip(QString::fromStdString(konfigurationsname(k)));
    konfigurationen_[i] = kreuz;
    konfig->addWidget(kreuz, k.fleissig ? 1 : 2, static_cast<int>(strategiecode(k.strategie)) + 1, Qt::AlignHCenter);
  }
  auto* alle = new QPushButton(QStringLiteral("alle"), this);
  alle->setObjectName(QStringLiteral("alleknopf"));
  auto* keine = new QPushButton(QStringLiteral("keine"), this);
  keine->setObjectName(QStringLiteral("keineknopf"));
  for (QPushButton* k : {alle, keine}) k->setAutoDefault(false);
  connect(alle, &QPushButton::clicked, this, [this] {
    for (QCheckBox* k : konfigurationen_) k->setChecked(true);
  });
  connect(keine, &QPushButton::clicked, this, [this] {
    for (QCheckBox* k : konfigurationen_) k->setChecked(false);
  });
  konfig->addWidget(alle, 1, 4);
  konfig->addWidget(keine, 2, 4);
  konfig->setColumnStretch(5, 1);
  formular_->addRow(QStringLiteral("Konfigurationen:"), konfig);
}

void versuchsformular::faktorzeilen() {
  schichtbeginn_ = zahlfeld(this, "schichtbeginnedit", 220);
  schichtbeginn_->setToolTip(QStringLiteral("07:30, eine Liste 05:00,06:00,07:00 oder ein Bereich 00:00-23:00/60 "
                                            "(Schritt in Minuten)"));
  formular_->addRow(QStringLiteral("Schichtbeginn:"), schichtbeginn_);

  verkehr_ = zahlfeld(this, "verkehredit", 160);
  verkehr_->setToolTip(QStringLiteral("100, eine Liste 80,100,120 oder ein Bereich 80-140/20 (Schritt in Prozent)"));
  formular_->addRow(QStringLiteral("Verkehr:"),
                    zeile({verkehr_, new QLabel(QStringLiteral("% der üblichen Ankünfte"), this)}));

  // The harbour's size, a factor like the traffic; the limits come from
  // the one table.
  stationen_ = zahlfeld(this, "stationenedit", 100);
  stationen_->setToolTip(QStringLiteral("3, eine Liste 3,4 oder ein Bereich 2-5/1 (%1 bis %2)")
                             .arg(stationengrenze.mindest)
                             .arg(stationengrenze.hoechst));
  schlepper_ = zahlfeld(this, "schlepperedit", 100);
  schlepper_->setToolTip(
      QStringLiteral("1 oder eine Liste 1,2 (%1 bis %2)").arg(schleppergrenze.mindest).arg(schleppergrenze.hoechst));
  formular_->addRow(QStringLiteral("Hafen:"),
                    zeile({stationen_, new QLabel(QString::fromUtf8(stationengrenze.beschriftung), this), schlepper_,
                           new QLabel(QString::fromUtf8(schleppergrenze.beschriftung), this)}));

  stopp_ = zahlfeld(this, "stoppedit", 120);
  formular_->addRow(QStringLiteral("Dauer jedes Laufs:"),
                    zeile({stopp_, new QLabel(QStringLiteral("bis TAG:HH:MM, z. B. 366:00:00 für ein Jahr"), this)}));
}

void versuchsformular::einschwingzeile() {
  auto* einschwingen = new QButtonGroup(this);
  ohneeinschwingen_ = new QRadioButton(QStringLiteral("keine"), this);
  ohneeinschwingen_->setObjectName(QStringLiteral("einschwingenkeineradio"));
  einschwingtage_ = new QRadioButton(QStringLiteral("Tage:"), this);
  einschwingtage_->setObjectName(QStringLiteral("einschwingentageradio"));
  einschwingtagefeld_ = zahlfeld(this, "einschwingentageedit", 60);
  einschwingauto_ = new QRadioButton(QStringLiteral("automatisch (MSER-5)"), this);
  einschwingauto_->setObjectName(QStringLiteral("einschwingenautoradio"));
  for (QRadioButton* r : {ohneeinschwingen_, einschwingtage_, einschwingauto_}) einschwingen->addButton(r);
  formular_->addRow(QStringLiteral("Einschwingzeit:"),
                    zeile({ohneeinschwingen_, einschwingtage_, einschwingtagefeld_, einschwingauto_}));
}

void versuchsformular::laeufezeile() {
  auto* laeufeart = new QButtonGroup(this);
  festelaeufe_ = new QRadioButton(QStringLiteral("feste Zahl je Punkt:"), this);
  festelaeufe_->setObjectName(QStringLiteral("festelaeuferadio"));
  laeufe_ = zahlfeld(this, "laeufeedit", 70);
  bisgenug_ = new QRadioButton(QStringLiteral("so viele wie nötig:"), this);
  bisgenug_->setObjectName(QStringLiteral("bisgenugradio"));
  laeufeart->addButton(festelaeufe_);
  laeufeart->addButton(bisgenug_);
  genauigkeitan_ = new QCheckBox(QStringLiteral("Genauigkeit"), this);
  genauigkeitan_->setObjectName(QStringLiteral("genauigkeitcheckbox"));
  genauigkeit_ = zahlfeld(this, "genauigkeitedit", 60);
  besteran_ = new QCheckBox(QStringLiteral("besten Punkt wählen, sicher bis auf"), this);
  besteran_->setObjectName(QStringLiteral("bestercheckbox"));
  bester_ = zahlfeld(this, "besteredit", 60);
  hoechstens_ = zahlfeld(this, "hoechstensedit", 70);
  auto* laeufe = new QVBoxLayout;
  laeufe->addLayout(zeile({festelaeufe_, laeufe_}));
  laeufe->addLayout(zeile({bisgenug_}));
  // The rules of "so viele wie nötig" sit under it.
  laeufe->addLayout(
      eingerueckt({genauigkeitan_, genauigkeit_, new QLabel(QStringLiteral("% der mittleren Wartezeit"), this)}));
  laeufe->addLayout(eingerueckt({besteran_, bester_, new QLabel(QStringLiteral("Minuten"), this)}));
  laeufe->addLayout(eingerueckt({new QLabel(QStringLiteral("höchstens"), this), hoechstens_,
                                 new QLabel(QStringLiteral("Läufe je Punkt"), this)}));
  formular_->addRow(QStringLiteral("Läufe:"), laeufe);
}

void versuchsformular::zielzeile() {
  // What precision and selection look at; a fixed count looks at nothing.
  ziel_ = new QComboBox(this);
  ziel_->setObjectName(QStringLiteral("zielcombobox"));
  for (const zielgroesse& z : tafelziele()) {
    ziel_->addItem(QString::fromStdString(z.titel()), QString::fromStdString(z.name()));
  }
  formular_->addRow(QStringLiteral("Zielgröße:"),
                    zeile({ziel_, new QLabel(QStringLiteral("bei „so viele wie nötig“"), this)}));
}

void versuchsformular::zufallszeilen() {
  startwert_ = zahlfeld(this, "startwertedit", 120);
  startwert_->setPlaceholderText(QStringLiteral("aus der Uhrzeit"));
  formular_->addRow(QStringLiteral("Startwert:"),
                    zeile({startwert_, new QLabel(QStringLiteral("Lauf i rechnet mit Startwert + i − 1"), this)}));

  synchron_ = new QCheckBox(QStringLiteral("Synchronisierte Zufallszahlen"), this);
  synchron_->setObjectName(QStringLiteral("synchroncheckbox"));
  auto* synchronzeile = new QVBoxLayout;
  synchronzeile->addWidget(synchron_);
  auto* erklaerung =
      new QLabel(QStringLiteral("Jeder Punkt sieht mit demselben Startwert dieselben Tanker: Unterschiede "
                                "kommen von der Einstellung, nicht vom Zufall."),
                 this);
  erklaerung->setObjectName(QStringLiteral("synchronerklaerung"));
  erklaerung->setWordWrap(true);
  synchronzeile->addWidget(erklaerung);
  formular_->addRow(QStringLiteral("Zufallszahlen:"), synchronzeile);
}

void versuchsformular::wahlverbinden() {
  // A field belongs to its choice: typing into it picks the choice.
  connect(einschwingtagefeld_, &QLineEdit::textEdited, einschwingtage_, [this] { einschwingtage_->setChecked(true); });
  connect(laeufe_, &QLineEdit::textEdited, festelaeufe_, [this] { festelaeufe_->setChecked(true); });
  for (QLineEdit* f : {genauigkeit_, bester_, hoechstens_}) {
    connect(f, &QLineEdit::textEdited, bisgenug_, [this] { bisgenug_->setChecked(true); });
  }
  connect(genauigkeit_, &QLineEdit::textEdited, genauigkeitan_, [this] { genauigkeitan_->setChecked(true); });
  connect(bester_, &QLineEdit::textEdited, besteran_, [this] { besteran_->setChecked(true); });
  for (QCheckBox* k : {genauigkeitan_, besteran_}) {
    connect(k, &QCheckBox::toggled, bisgenug_, [this](bool an) {
      if (an) bisgenug_->setChecked(true);
    });
  }
}

void versuchsformular::fuellen(const laufoptionen& o) {
  const std::vector<konfiguration> gewaehlt = konfigurationenwaehlen(o);
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) {
    const konfiguration k = konfigurationnr(i);
    konfigurationen_[i]->setChecked(std::find(gewaehlt.begin(), gewaehlt.end(), k) != gewaehlt.end());
  }
  schichtbeginn_->setText(QString::fromStdString(faktorfeldtext(o.schichtbeginne, uhrzeittext)));
  verkehr_->setText(QString::fromStdString(faktorfeldtext(o.verkehrsstufen, ganzzahltext)));
  stationen_->setText(QString::fromStdString(faktorfeldtext(o.stationen, ganzzahltext)));
  schlepper_->setText(QString::fromStdString(faktorfeldtext(o.schlepper, ganzzahltext)));
  ziel_->setCurrentIndex(ziel_->findData(QString::fromStdString(o.ziel.name())));
  stopp_->setText(QString::fromStdString(std::to_string(o.stopp.tag) + ":" + fuehrendenull(o.stopp.stunde) + ":" +
                                         fuehrendenull(o.stopp.minute)));

  ohneeinschwingen_->setChecked(!o.einschwingen);
  einschwingtage_->setChecked(o.einschwingen && !o.einschwingen->automatisch);
  einschwingauto_->setChecked(o.einschwingen && o.einschwingen->automatisch);
  einschwingtagefeld_->setText(o.einschwingen && !o.einschwingen->automatisch ? QString::number(o.einschwingen->tage)
                                                                              : QString());

  festelaeufe_->setChecked(o.laeufe.has_value());
  bisgenug_->setChecked(!o.laeufe);
  laeufe_->setText(o.laeufe ? QString::number(*o.laeufe) : QString());
  genauigkeitan_->setChecked(o.genauigkeit.has_value());
  genauigkeit_->setText(o.genauigkeit ? QString::fromStdString(dezimaltext(*o.genauigkeit)) : QString());
  besteran_->setChecked(o.bester.has_value());
  bester_->setText(o.bester ? QString::fromStdString(dezimaltext(*o.bester)) : QString());
  hoechstens_->setText(QString::number(o.hoechstens));
  // The ticks above pick "so viele wie nötig" through their signal; the
  // options decide.
  festelaeufe_->setChecked(o.laeufe.has_value());

  // Seeds above 2^31 - 1 are only typed in hexadecimal.
  startwert_->setText(!o.startwert                 ? QString()
                      : *o.startwert > 0x7fffffffu ? QStringLiteral("$%1").arg(*o.startwert, 0, 16).toUpper()
                                                   : QString::number(*o.startwert));
  synchron_->setChecked(o.einstellungen.synchron);
}

std::vector<konfiguration> versuchsformular::konfigurationen() const {
  std::vector<konfiguration> gewaehlt;
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) {
    if (konfigurationen_[i]->isChecked()) gewaehlt.push_back(konfigurationnr(i));
  }
  return gewaehlt;
}

std::vector<std::string> versuchsformular::stopp() const { return {"--stopp", feldtext(stopp_)}; }

std::vector<std::string> versuchsformular::konfigurationsargumente() const {
  const std::vector<konfiguration> gewaehlt = konfigurationen();
  if (gewaehlt.empty()) {
    throw feldfehler("Feld „Konfigurationen“: Kreuzen Sie mindestens eine Konfiguration an", konfigurationen_[0]);
  }
  // More than one runs as --alle; the window keeps the points of the ticked
  // ones, which are the same runs vellmark-lauf --alle makes for them.
  if (gewaehlt.size() > 1) return {"--alle"};
  std::vector<std::string> a{"--strategie", std::to_string(strategiecode(gewaehlt[0].strategie))};
  if (!gewaehlt[0].fleissig) a.emplace_back("--faul");
  return a;
}

std::vector<std::string> versuchsformular::laeufeargumente() const {
  if (festelaeufe_->isChecked()) return {"--laeufe", feldtext(laeufe_)};
  if (!bisgenug_->isChecked()) {
    throw feldfehler("Feld „Läufe“: Wählen Sie eine feste Zahl oder „so viele wie nötig“", festelaeufe_);
  }
  if (!genauigkeitan_->isChecked() && !besteran_->isChecked()) {
    throw feldfehler("Feld „Läufe“: Kreuzen Sie die Genauigkeit, den besten Punkt oder beides an", genauigkeitan_);
  }
  std::vector<std::string> a;
  if (genauigkeitan_->isChecked()) a.insert(a.end(), {"--genauigkeit", feldtext(genauigkeit_)});
  if (besteran_->isChecked()) a.insert(a.end(), {"--bester", feldtext(bester_)});
  a.insert(a.end(), {"--hoechstens", feldtext(hoechstens_)});
  a.insert(a.end(), {"--ziel", ziel_->currentData().toString().toStdString()});
  return a;
}

std::vector<std::string> versuchsformular::einschwingargumente() const {
  if (einschwingtage_->isChecked()) return {"--einschwingen", feldtext(einschwingtagefeld_)};
  if (einschwingauto_->isChecked()) return {"--einschwingen", "auto"};
  return {};
}

std::vector<std::string> versuchsformular::argumente() const {
  const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Field by field, top to bottom; each with the stop (checked first) and a
  // count of replications where it needs them.
  const std::vector<std::string> bis = stopp();
  pruefen(stopp_, "Dauer jedes Laufs", bis);
  const std::vector<std::string> grund = mit(bis, {"--laeufe", "10"});
  const std::vector<std::string> konfig = konfigurationsargumente();
  const std::vector<std::string> schicht{"--schichtbeginn", feldtext(schichtbeginn_)};
  pruefen(schichtbeginn_, "Schichtbeginn", mit(grund, schicht));
  const std::vector<std::string> verkehr{"--verkehr", feldtext(verkehr_)};
  pruefen(verkehr_, "Verkehr", mit(grund, verkehr));
  const std::vector<std::string> hafen{"--stationen", feldtext(stationen_), "--schlepper", feldtext(schlepper_)};
  pruefen(stationen_, "Beladestationen", mit(grund, {hafen[0], hafen[1]}));
  pruefen(schlepper_, "Schlepper", mit(grund, {hafen[2], hafen[3]}));
  const std::vector<std::string> einschwingen = einschwingargumente();
  pruefen(einschwingtagefeld_, "Einschwingzeit", mit(grund, einschwingen));
  const std::vector<std::string> laeufe = laeufeargumente();
  if (festelaeufe_->isChecked()) {
    pruefen(laeufe_, "Läufe", mit(bis, laeufe));
  } else {
    // Each number on its own, so the message points at its field.
    if (genauigkeitan_->isChecked())
      pruefen(genauigkeit_, "Genauigkeit", mit(bis, {"--genauigkeit", feldtext(genauigkeit_)}));
    if (besteran_->isChecked()) pruefen(bester_, "Bester Punkt", mit(bis, {"--bester", feldtext(bester_)}));
    // The cap with the rule it bounds (a selection needs its first stage).
    pruefen(hoechstens_, "Höchstens",
            mit(bis, {besteran_->isChecked() ? "--bester" : "--genauigkeit", besteran_->isChecked() ? "60" : "10",
                      "--hoechstens", feldtext(hoechstens_)}));
  }
  std::vector<std::string> startwert;
  if (!feldtext(startwert_).empty()) {
    startwert = {"--seed", feldtext(startwert_)};
    pruefen(startwert_, "Startwert", mit(grund, startwert));
  }

  std::vector<std::string> a =
      mit(mit(mit(mit(mit(mit(mit(bis, konfig), schicht), verkehr), hafen), einschwingen), laeufe), startwert);
  if (synchron_->isChecked()) a.emplace_back("--synchron");
  return a;
}

} // namespace vellmark
