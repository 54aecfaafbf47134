#include "versuchsfenster.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <sstream>

#include "meldungen.h"
#include "mitpunkt.h"
#include "parallellauf.h"
#include "vergleichslauf.h"
#include "vergleichstabelle.h"
#include "versuchsformular.h"
#include "versuchstexte.h"
#include "zufall.h"

namespace vellmark {

namespace {

QPushButton* schaltflaeche(QWidget* eltern, const char* name, const QString& text) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QString::fromLatin1(name));
  k->setAutoDefault(false);
  return k;
}

// Text the user may select and copy (a seed, a figure), wrapped.
QLabel* lesetext(QWidget* eltern, const char* name) {
  auto* l = new QLabel(eltern);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

QString ausgabenliste(const ausgabedateien& d) {
  QStringList namen;
  for (const ausgabeart& art : ausgabearten()) {
    if (d.*art.pfad) namen << text(*(d.*art.pfad));
  }
  return namen.join(QStringLiteral(", "));
}

} // namespace

versuchsfenster::versuchsfenster(const versuchsaufruf& aufruf, QWidget* eltern)
    : QWidget(eltern), formular_(new versuchsformular(this)), threads_(aufruf.optionen.threads) {
  setObjectName(QStringLiteral("versuchsfenster"));
  formular_->setObjectName(QStringLiteral("formular"));
  setWindowTitle(QStringLiteral("Vellmark – Strategien vergleichen"));
  oeffnen = [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
  dateiwaehlen = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
    return QFileDialog::getSaveFileName(this, titel, vorschlag, filter);
  };

  auto* ganz = new QHBoxLayout(this);
  ganz->addWidget(einstellungsteil());
  ganz->addWidget(ergebnisteil(), 1);
  // Room for the table's first columns beside the fields.
  resize(1180, 640);

  connect(starten_, &QPushButton::clicked, this, abgesichert([this] { starten(); }));
  connect(abbrechen_, &QPushButton::clicked, this, [this] { abbrechen(); });
  connect(berichtoeffnen_, &QPushButton::clicked, this, abgesichert([this] { berichtoeffnen(); }));
  arbeitverbinden();
  szenariomenueaufbauen();
  aufrufuebernehmen(aufruf);
}

QGroupBox* versuchsfenster::einstellungsteil() {
  auto* einstellungen = new QGroupBox(QStringLiteral("Versuch"), this);
  auto* links = new QVBoxLayout(einstellungen);
  links->addWidget(formular_);
  auto* knoepfe = new QHBoxLayout;
  starten_ = schaltflaeche(this, "startenknopf", QStringLiteral("&Starten"));
  abbrechen_ = schaltflaeche(this, "abbrechenknopf", QStringLiteral("&Abbrechen"));
  abbrechen_->setEnabled(false);
  knoepfe->addWidget(starten_);
  knoepfe->addWidget(abbrechen_);
  knoepfe->addStretch(1);
  links->addLayout(knoepfe);
  balken_ = new QProgressBar(this);
  balken_->setObjectName(QStringLiteral("fortschrittsbalken"));
  balken_->setRange(0, 1);
  balken_->setValue(0);
  links->addWidget(balken_);
  zustand_ = lesetext(this, "zustandlabel");
  links->addWidget(zustand_);
  links->addStretch(1);
  return einstellungen;
}

QGroupBox* versuchsfenster::ergebnisteil() {
  ergebnisgruppe_ = new QGroupBox(QStringLiteral("Ergebnis"), this);
  ergebnisgruppe_->setObjectName(QStringLiteral("ergebnisgruppe"));
  auto* rechts = new QVBoxLayout(ergebnisgruppe_);
  ergebnistext_ = lesetext(this, "ergebnislabel");
  ergebnistext_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Long lists of points (precision missed in many) scroll; the table keeps its room.
  ergebnisflaeche_ = new QScrollArea(this);
  ergebnisflaeche_->setWidget(ergebnistext_);
  ergebnisflaeche_->setWidgetResizable(true);
  ergebnisflaeche_->setFrameShape(QFrame::NoFrame);
  ergebnisflaeche_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ergebnisflaeche_->setFixedHeight(0);
  rechts->addWidget(ergebnisflaeche_);
  tabelle_ = new QPlainTextEdit(this);
  tabelle_->setObjectName(QStringLiteral("tabellentext"));
  tabelle_->setReadOnly(true);
  tabelle_->setLineWrapMode(QPlainTextEdit::NoWrap);
  tabelle_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  rechts->addWidget(tabelle_, 1);
  auto* ausgaben = new QHBoxLayout;
  berichtoeffnen_ = schaltflaeche(this, "berichtoeffnenknopf", QStringLiteral("&Bericht öffnen"));
  ergebnisknoepfe_ = {berichtoeffnen_,
                      speicherknopf("csvspeichernknopf", QStringLiteral("CSV speichern …"),
                                    QStringLiteral("Alle Läufe als CSV speichern"), QStringLiteral("vergleich.csv"),
                                    QStringLiteral("CSV-Dateien (*.csv)"), &ausgabedateien::csvdatei),
                      speicherknopf("zusammenfassungspeichernknopf", QStringLiteral("Zusammenfassung speichern …"),
                                    QStringLiteral("Zusammenfassung speichern"), QStringLiteral("zusammenfassung.csv"),
                                    QStringLiteral("CSV-Dateien (*.csv)"), &ausgabedateien::zusammenfassungsdatei),
                      speicherknopf("berichtspeichernknopf", QStringLiteral("Bericht speichern …"),
                                    QStringLiteral("Bericht speichern"), QStringLiteral("bericht.html"),
                                    QStringLiteral("HTML-Seiten (*.html)"), &ausgabedateien::berichtdatei)};
  for (QPushButton* k : ergebnisknoepfe_) {
    k->setEnabled(false);
    ausgaben->addWidget(k);
  }
  ausgaben->addStretch(1);
  rechts->addLayout(ausgaben);
  return ergebnisgruppe_;
}

QPushButton* versuchsfenster::speicherknopf(const char* name, const QString& beschriftung, const QString& titel,
                                            const QString& vorschlag, const QString& filter,
                                            std::optional<std::string> ausgabedateien::*ziel) {
  auto* knopf = schaltflaeche(this, name, beschriftung);
  connect(knopf, &QPushButton::clicked, this,
          abgesichert([this, titel, vorschlag, filter, ziel] { speichern(titel, vorschlag, filter, ziel); }));
  return knopf;
}

void versuchsfenster::arbeitverbinden() {
  connect(&arbeit_, &versuchsarbeit::fortschritt, this,
          [this](qulonglong erledigt, qulonglong geplant) { fortschrittzeigen(erledigt, geplant); });
  connect(&arbeit_, &versuchsarbeit::fertig, this,
          [this](std::shared_ptr<const vergleichsergebnis> e) { abgesichert([this, e] { beendet(e); })(); });
  connect(&arbeit_, &versuchsarbeit::abgebrochen, this,
          [this] { laufende(QStringLiteral("Abgebrochen; es wurde nichts geschrieben.")); });
  connect(&arbeit_, &versuchsarbeit::gescheitert, this, [this](const QString& meldung) {
    laufende(QStringLiteral("Der Versuch ist gescheitert; es wurde nichts geschrieben."));
    fehleranzeigen(meldung);
  });
}

void versuchsfenster::aufrufuebernehmen(const versuchsaufruf& aufruf) {
  formular_->fuellen(aufruf.optionen);
  if (aufruf.szenario) formular_->fuellen(*aufruf.szenario);
  if (aufruf.optionen.dateien.genannt()) {
    if (aufruf.sofort) {
      sofortausgaben_ = aufruf.optionen.dateien;
    } else {
      std::cerr << "vellmark-versuch: Hinweis: Dateien (" << ausgabenliste(aufruf.optionen.dateien).toStdString()
                << ") werden nur mit --sofort geschrieben; sonst über die Knöpfe im Fenster.\n";
    }
  }
  if (aufruf.sofort) QTimer::singleShot(0, this, abgesichert([this] { starten(); }));
}

bool versuchsfenster::starten() {
  if (arbeit_.laeuft()) return false;
  // The --sofort files belong to the first start only, whatever comes of it.
  std::optional<ausgabedateien> ausgaben = std::exchange(sofortausgaben_, std::nullopt);
  laufoptionen o;
  std::vector<konfiguration> gewaehlt;
  try {
    o = laufoptionenlesen(formular_->argumente());
    o.dateien.ersterlauf = formular_->ersterlauf();
    gewaehlt = formular_->konfigurationen();
  } catch (const feldfehler& f) {
    f.feld->setFocus();
    fehleranzeigen(f);
    return false;
  }
  if (!ausgabenvorbereiten(o, std::move(ausgaben))) return false;

  const uint32_t startwert = o.startwert ? *o.startwert : startwertausuhrzeit();
  // Only the ticked configurations, with the points and seeds --alle gives
  // them; the runs keep all that any file of the result can show later.
  versuchsvorgabe v = versuchsvorgabeaus(o, startwert, gewaehlt, laufinhalt::alles);
  const unsigned threads = threadzahl(threads_);
  beginnzeigen(QStringLiteral("Startwert: %1%2")
                   .arg(startwert)
                   .arg(o.startwert ? QString() : QStringLiteral(" (aus der Uhrzeit)")));
  uhr_.start();
  arbeit_.beginnen(std::move(v), threads);
  return true;
}

bool versuchsfenster::ausgabenvorbereiten(laufoptionen& o, std::optional<ausgabedateien> ausgaben) {
  if (!ausgaben) {
    laufendeausgaben_.reset();
    return true;
  }
  o.dateien = *ausgaben;
  // The same check as the runner's before its first run, so a refused
  // file costs no experiment.
  std::ostringstream hinweise;
  try {
    ausgabenpruefen(o, hinweise);
  } catch (const fehler& f) {
    fehleranzeigen(QString::fromUtf8(f.what()) + QStringLiteral("; der Versuch wurde nicht begonnen"));
    return false;
  }
  std::cerr << hinweise.str();
  laufendeausgaben_ = o.dateien;
  return true;
}

void versuchsfenster::beginnzeigen(const QString& startwertnotiz) {
  ergebnis_.reset();
  ergebnisgruppe_->setTitle(QStringLiteral("Ergebnis"));
  ergebniszeigen(QString());
  tabelle_->clear();
  for (QPushButton* k : ergebnisknoepfe_) k->setEnabled(false);
  formular_->setEnabled(false);
  starten_->setEnabled(false);
  abbrechen_->setEnabled(true);
  balken_->setRange(0, 1);
  balken_->setValue(0);
  startwertnotiz_ = startwertnotiz;
  zustandsetzen(QStringLiteral("Der Versuch beginnt …"));
}

void versuchsfenster::abbrechen() {
  if (!arbeit_.laeuft()) return;
  arbeit_.abbrechen();
  abbrechen_->setEnabled(false);
  zustandsetzen(QStringLiteral("Wird abgebrochen …"));
}

void versuchsfenster::fortschrittzeigen(std::size_t erledigt, std::size_t geplant) {
  if (!arbeit_.laeuft() || !abbrechen_->isEnabled()) return;
  const int gesamt = static_cast<int>(std::min<std::size_t>(geplant, 1u << 30));
  zustandsetzen(text(fortschrittstext(erledigt, geplant, static_cast<double>(uhr_.elapsed()) / 1000.0)));
  balken_->setRange(0, std::max(gesamt, 1));
  balken_->setValue(static_cast<int>(std::min(erledigt, geplant)));
}

void versuchsfenster::laufende(const QString& zustand) {
  formular_->setEnabled(true);
  starten_->setEnabled(true);
  abbrechen_->setEnabled(false);
  zustandsetzen(zustand);
}

void versuchsfenster::zustandsetzen(const QString& zustand) {
  zustand_->setText(zustand + QLatin1Char('\n') + startwertnotiz_);
}

void versuchsfenster::beendet(std::shared_ptr<const vergleichsergebnis> e) {
  ergebnis_ = std::move(e);
  balken_->setRange(0, 1);
  balken_->setValue(1);
  // The best point and every decision are the goal measure's: the heading says which.
  ergebnisgruppe_->setTitle(QStringLiteral("Ergebnis nach ") + text(zieltext(*ergebnis_)));
  ergebniszeigen(text(ergebnissatz(*ergebnis_)));
  tabelle_->setPlainText(text(vergleichstabelle(*ergebnis_)));
  for (QPushButton* k : ergebnisknoepfe_) k->setEnabled(true);
  QString zustand = QStringLiteral("Fertig: %1 Läufe in %2.")
                        .arg(ergebnis_->laeufeinsgesamt())
                        .arg(text(restzeittext(static_cast<double>(uhr_.elapsed()) / 1000.0)));
  laufende(zustand);
  if (const std::optional<ausgabedateien> ausgaben = std::exchange(laufendeausgaben_, std::nullopt)) {
    try {
      ausgabenschreiben(*ausgaben, *ergebnis_);
      zustandsetzen(zustand + QStringLiteral(" Geschrieben: ") + ausgabenliste(*ausgaben) + ".");
    } catch (const teilweisegeschrieben& f) {
      zustandsetzen(zustand + QStringLiteral(" Die Arbeitsmappe wurde nicht beschrieben, die übrigen Dateien schon."));
      fehleranzeigen(f);
    } catch (const std::exception& f) {
      zustandsetzen(zustand + QStringLiteral(" Keine Datei geschrieben."));
      fehleranzeigen(f);
    }
  }
}

void versuchsfenster::ergebniszeigen(const QString& satz) {
  ergebnistext_->setText(satz);
  // As high as the text, at most eight lines; more scroll.
  const int hoehe = satz.isEmpty() ? 0 : ergebnistext_->heightForWidth(ergebnisflaeche_->viewport()->width());
  ergebnisflaeche_->setFixedHeight(std::min(hoehe, 8 * fontMetrics().lineSpacing()));
}

void versuchsfenster::berichtoeffnen() {
  if (!ergebnis_) return;
  if (!berichtordner_.isValid())
    throw fehler("Für den Bericht gibt es keinen vorläufigen Ordner: " + berichtordner_.errorString().toStdString());
  // A new name for each result, so no browser shows an older one from its cache.
  const QString pfad = berichtordner_.filePath(QStringLiteral("bericht-%1.html").arg(++berichte_));
  ausgabedateien nur;
  nur.berichtdatei = pfad.toStdString();
  ausgabenschreiben(nur, *ergebnis_);
  if (!oeffnen(QUrl::fromLocalFile(pfad))) {
    throw fehler("Der Browser ließ sich nicht öffnen; der Bericht liegt in '" + pfad.toStdString() + "'");
  }
}

void versuchsfenster::speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                                std::optional<std::string> ausgabedateien::*ziel) {
  if (!ergebnis_) return;
  const QString pfad = dateiwaehlen(titel, vorschlag, filter);
  if (pfad.isEmpty()) return;
  laufoptionen nur;
  nur.dateien.*ziel = pfad.toStdString();
  std::ostringstream hinweise;
  ausgabenpruefen(nur, hinweise);
  ausgabenschreiben(nur.dateien, *ergebnis_);
  zustandsetzen(QStringLiteral("Gespeichert: %1").arg(pfad));
}

void versuchsfenster::closeEvent(QCloseEvent* ereignis) {
  // Closing ends a running experiment; the runs under way finish first.
  arbeit_.abbrechen();
  ereignis->accept();
}

} // namespace vellmark
