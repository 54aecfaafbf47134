/*
 * Builds the experiment's form as one QFormLayout whose rows the constructor adds top to bottom,
 * then ties each field to the choice it belongs to. fuellen writes values (or options, turned into
 * values by formularwerteaus) into the widgets, and werte reads them back as trimmed text and
 * ticks without any check. argumente, ersterlauf and konfigurationen hand those values to the
 * formular* functions. A formularfehler becomes a feldfehler by looking up the widget whose object
 * name is the error's field, so the object names set here must match the names the checks report.
 */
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

// Leading and trailing blanks are dropped, so " 3 " reads as "3" and a field of only blanks reads
// as empty.
std::string feldtext(const QLineEdit* feld) { return feld->text().trimmed().toStdString(); }

// The object name is what feldfehleraus searches for, so renaming a field here means its refusals
// no longer point to it.
QLineEdit* zahlfeld(QWidget* eltern, const char* name, int breite) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(QString::fromLatin1(name));
  feld->setMaximumWidth(breite);
  return feld;
}

// Its long explanations wrap where the window is narrow.
QHBoxLayout* zeile(std::initializer_list<QWidget*> elemente) {
  auto* z = new QHBoxLayout;
  for (QWidget* w : elemente) {
    // A label over 26 characters wraps and takes the row's spare width. "% der üblichen Ankünfte"
    // (23) keeps its natural width, while "bis TAG:HH:MM, z. B. 366:00:00 für ein Jahr" wraps.
    // qobject_cast gives null for anything that is not a label, so other widgets go to the plain
    // branch.
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->text().size() > 26) {
      l->setWordWrap(true);
      z->addWidget(w, 1);
      continue;
    }
    z->addWidget(w);
  }
  // The trailing stretch keeps short rows at their natural width on the left rather than spread
  // across the form.
  z->addStretch(1);
  return z;
}

// A row set in under the one above it.
QHBoxLayout* eingerueckt(std::initializer_list<QWidget*> elemente) {
  auto* z = new QHBoxLayout;
  // The fixed 24-pixel gap sets the rules of "so viele wie nötig" in under that choice.
  z->addSpacing(24);
  z->addLayout(zeile(elemente));
  return z;
}

} // namespace

versuchsformular::versuchsformular(QWidget* eltern) : QWidget(eltern), formular_(new QFormLayout(this)) {
  // Line edits without a fixed size grow to the field column's width, up to the maximum width each
  // zahlfeld sets.
  formular_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Top to bottom, the order of the tab key.
  konfigurationszeile();
  faktorzeilen();
  einschwingzeile();
  laeufezeile();
  zielzeile();
  zufallszeilen();
  mappenzeile();
  wahlverbinden();
}

void versuchsformular::konfigurationszeile() {
  // Strategy across, morale down, as the workbook's sheets pair them.
  auto* konfig = new QGridLayout;
  // Row 0 holds the strategy names from column 1 on; column 0 is kept for the morale labels of
  // rows 1 and 2.
  for (std::size_t s = 0; s < strategien.size(); ++s) {
    konfig->addWidget(new QLabel(QString::fromUtf8(strategien[s].kurzname), this), 0, static_cast<int>(s) + 1,
                      Qt::AlignHCenter);
  }
  konfig->addWidget(new QLabel(QStringLiteral("fleißig"), this), 1, 0);
  konfig->addWidget(new QLabel(QStringLiteral("faul"), this), 2, 0);
  // konfigurationen_ is indexed in konfigurationnr order, which both fuellen and werte rely on.
  // Its place in the grid comes from the configuration itself: row 1 when fleissig, else row 2,
  // and column strategiecode + 1.
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) {
    const konfiguration k = konfigurationnr(i);
    auto* kreuz = new QCheckBox(this);
    // The configuration's name as object name lets a refusal that names a configuration land on
    // its tick.
    kreuz->setObjectName(QString::fromStdString(konfigurationsname(k)));
    kreuz->setToolTip(QString::fromStdString(konfigurationsname(k)));
    konfigurationen_[i] = kreuz;
    konfig->addWidget(kreuz, k.fleissig ? 1 : 2, static_cast<int>(strategiecode(k.strategie)) + 1, Qt::AlignHCenter);
  }
  auto* alle = new QPushButton(QStringLiteral("alle"), this);
  alle->setObjectName(QStringLiteral("alleknopf"));
  auto* keine = new QPushButton(QStringLiteral("keine"), this);
  keine->setObjectName(QStringLiteral("keineknopf"));
  // Not auto-default, so focusing one of these does not make it the button that Enter presses.
  for (QPushButton* k : {alle, keine}) k->setAutoDefault(false);
  connect(alle, &QPushButton::clicked, this, [this] {
    for (QCheckBox* k : konfigurationen_) k->setChecked(true);
  });
  connect(keine, &QPushButton::clicked, this, [this] {
    for (QCheckBox* k : konfigurationen_) k->setChecked(false);
  });
  konfig->addWidget(alle, 1, 4);
  konfig->addWidget(keine, 2, 4);
  // Column 5 takes the spare width, so the grid of ticks stays packed to the left.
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
  // The limits in the tooltip come from the same stationengrenze and schleppergrenze as the labels
  // beside the fields.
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
  einschwingauto_ = new QRadioButton(QStringLiteral("automatisch (Vorlauf)"), this);
  einschwingauto_->setObjectName(QStringLiteral("einschwingenautoradio"));
  // A QButtonGroup is exclusive by default, so exactly one of the three radios stays checked; the
  // day field is not part of the group.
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
  // These two ticks are independent of each other and of the radios; wahlverbinden is what makes
  // ticking either one pick "so viele wie nötig".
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
  // Its longest titles are cut in the closed box, not the form widened.
  ziel_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ziel_->setMinimumContentsLength(24);
  // The text shown is the title, while the item's data is the name that werte reads and fuellen
  // looks up.
  for (const zielgroesse& z : tafelziele()) {
    ziel_->addItem(QString::fromStdString(z.titel()), QString::fromStdString(z.name()));
  }
  formular_->addRow(QStringLiteral("Zielgröße:"),
                    zeile({ziel_, new QLabel(QStringLiteral("bei „so viele wie nötig“"), this)}));
}

void versuchsformular::mappenzeile() {
  ersterlauf_ = zahlfeld(this, "ersterlaufedit", 120);
  // The placeholder only shows while the field is empty; werte still reads "", which ersterlauf
  // takes as 1.
  ersterlauf_->setPlaceholderText(QStringLiteral("1"));
  auto* erklaerung = new QLabel(QStringLiteral("Nummer von Lauf 1 in der Arbeitsmappe, Zeile Nummer + 2"), this);
  formular_->addRow(QStringLiteral("Erster Lauf:"), zeile({ersterlauf_, erklaerung}));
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
    // Only ticking picks "so viele wie nötig"; unticking leaves the choice as it is. This toggled
    // signal also fires on setChecked, which fuellen must undo.
    connect(k, &QCheckBox::toggled, bisgenug_, [this](bool an) {
      if (an) bisgenug_->setChecked(true);
    });
  }
}

void versuchsformular::fuellen(const laufoptionen& o) { fuellen(formularwerteaus(o)); }

void versuchsformular::fuellen(const formularwerte& w) {
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) konfigurationen_[i]->setChecked(w.konfigurationen[i]);
  schichtbeginn_->setText(QString::fromStdString(w.schichtbeginn));
  verkehr_->setText(QString::fromStdString(w.verkehr));
  stationen_->setText(QString::fromStdString(w.stationen));
  schlepper_->setText(QString::fromStdString(w.schlepper));
  // findData gives -1 for a name not among the items, and setCurrentIndex(-1) leaves no item
  // chosen, so werte would then read an empty ziel.
  ziel_->setCurrentIndex(ziel_->findData(QString::fromStdString(w.ziel)));
  stopp_->setText(QString::fromStdString(w.stopp));

  // "keine" is checked only when neither of the other two is asked for.
  ohneeinschwingen_->setChecked(!w.einschwingtage && !w.einschwingauto);
  einschwingtage_->setChecked(w.einschwingtage);
  einschwingauto_->setChecked(w.einschwingauto);
  einschwingtagefeld_->setText(QString::fromStdString(w.einschwingtagezahl));

  festelaeufe_->setChecked(w.festelaeufe);
  bisgenug_->setChecked(w.bisgenug);
  laeufe_->setText(QString::fromStdString(w.laeufe));
  genauigkeitan_->setChecked(w.genauigkeitan);
  genauigkeit_->setText(QString::fromStdString(w.genauigkeit));
  besteran_->setChecked(w.besteran);
  bester_->setText(QString::fromStdString(w.bester));
  hoechstens_->setText(QString::fromStdString(w.hoechstens));
  // The ticks above pick "so viele wie nötig" through their signal; the
  // options decide.
  festelaeufe_->setChecked(w.festelaeufe);

  startwert_->setText(QString::fromStdString(w.startwert));
  synchron_->setChecked(w.synchron);
  ersterlauf_->setText(QString::fromStdString(w.ersterlauf));
}

int32_t versuchsformular::ersterlauf() const {
  // The values' own refusal is turned into a feldfehler, so the window can go to the field that
  // was refused.
  try {
    return formularersterlauf(werte());
  } catch (const formularfehler& f) {
    throw feldfehleraus(f);
  }
}

// Nothing is checked here; empty or malformed fields pass through as text for the formular*
// functions to judge.
formularwerte versuchsformular::werte() const {
  formularwerte w;
  for (std::size_t i = 0; i < konfigurationen_.size(); ++i) w.konfigurationen[i] = konfigurationen_[i]->isChecked();
  w.schichtbeginn = feldtext(schichtbeginn_);
  w.verkehr = feldtext(verkehr_);
  w.stationen = feldtext(stationen_);
  w.schlepper = feldtext(schlepper_);
  w.stopp = feldtext(stopp_);
  w.einschwingtage = einschwingtage_->isChecked();
  w.einschwingauto = einschwingauto_->isChecked();
  w.einschwingtagezahl = feldtext(einschwingtagefeld_);
  w.festelaeufe = festelaeufe_->isChecked();
  w.bisgenug = bisgenug_->isChecked();
  w.laeufe = feldtext(laeufe_);
  w.genauigkeitan = genauigkeitan_->isChecked();
  w.genauigkeit = feldtext(genauigkeit_);
  w.besteran = besteran_->isChecked();
  w.bester = feldtext(bester_);
  w.hoechstens = feldtext(hoechstens_);
  // The item's data (the measure's name) is read, not its title; with no item chosen this is an
  // empty string.
  w.ziel = ziel_->currentData().toString().toStdString();
  w.startwert = feldtext(startwert_);
  w.synchron = synchron_->isChecked();
  w.ersterlauf = feldtext(ersterlauf_);
  return w;
}

std::vector<konfiguration> versuchsformular::konfigurationen() const { return formularkonfigurationen(werte()); }

std::vector<std::string> versuchsformular::argumente() const {
  try {
    return formularargumente(werte());
  } catch (const formularfehler& f) {
    throw feldfehleraus(f);
  }
}

feldfehler versuchsformular::feldfehleraus(const formularfehler& f) const {
  // findChild searches all descendants by object name. A field name that matches no widget falls
  // back to the first configuration tick, so the feldfehler always carries a widget.
  QWidget* feld = findChild<QWidget*>(QString::fromStdString(f.feld));
  return feldfehler(f.what(), feld != nullptr ? feld : konfigurationen_[0]);
}

} // namespace vellmark
