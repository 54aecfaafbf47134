/*
 * Builds the experiment window and drives one experiment at a time. starten reads and checks the
 * form, prepares any output files and hands a versuchsvorgabe to versuchsarbeit, which runs it on
 * its own thread. The queued signals of versuchsarbeit update the bar and the state line; at the
 * end, beendet shows the table and the sentences and enables the output buttons. ergebnis_ holds
 * the last finished result, which the report and save buttons write on demand. sofortausgaben_
 * carries the --sofort files to the first start, and laufendeausgaben_ carries them from that
 * start to its result.
 */
#include "versuchsfenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <sstream>

#include "ergebnistabelle.h"
#include "ergebnistafel.h"
#include "meldungen.h"
#include "mitpunkt.h"
#include "parallellauf.h"
#include "vergleichslauf.h"
#include "vergleichstabelle.h"
#include "versuchsformular.h"
#include "versuchstexte.h"
#include "zahltexte.h"
#include "zufall.h"

namespace vellmark {

namespace {

// Each button gets an object name for lookup and is kept from becoming an auto-default button.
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

// What the sentences above leave to a table of text: the eliminations, the
// count of runs, what a "*" after an interval means.
QString tafelnachsatz(const vergleichsergebnis& e, const ergebnistafel& t) {
  QStringList zeilen;
  // Of the decision lines, only eliminations and run counts are taken here.
  for (const entscheidungszeile& z : entscheidungszeilen(e)) {
    if (z.art == entscheidungsart::ausscheidung || z.art == entscheidungsart::laufzahl) zeilen << text(z.text);
  }
  // A '*' at the end of the interval of any cell in any row adds the shortfall note, once.
  const bool zuwenig = std::any_of(t.zeilen.begin(), t.zeilen.end(), [](const std::vector<tafelzelle>& z) {
    return std::any_of(z.begin(), z.end(), [](const tafelzelle& c) { return c.intervall.ends_with('*'); });
  });
  if (zuwenig) zeilen << text(zuwenighinweis);
  return zeilen.join(QLatin1Char('\n'));
}

QString ausgabenliste(const ausgabedateien& d) {
  QStringList namen;
  for (const ausgabeart& art : ausgabearten()) {
    // Each output kind is a member pointer to an optional path. Only the paths that are set are
    // listed, comma-separated.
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
  // Opening a URL and choosing a save path go through these function members; berichtoeffnen and
  // speichern call nothing else for them.
  oeffnen = [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
  dateiwaehlen = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
    return QFileDialog::getSaveFileName(this, titel, vorschlag, filter);
  };

  // The result takes the room beside the fields, and the divider gives
  // either more.
  auto* ganz = new QHBoxLayout(this);
  auto* teiler = new QSplitter(Qt::Horizontal, this);
  teiler->setObjectName(QStringLiteral("teiler"));
  teiler->setChildrenCollapsible(false);
  QGroupBox* einstellungen = einstellungsteil();
  teiler->addWidget(einstellungen);
  teiler->addWidget(ergebnisteil());
  teiler->setStretchFactor(1, 1);
  // The settings side starts at its minimum width; the splitter gives the remainder to the result
  // side, which also receives all extra width from the stretch factor.
  teiler->setSizes({einstellungen->minimumSizeHint().width(), 1});
  ganz->addWidget(teiler);
  // A screen of 1024 × 768 holds it with its frame and the task bar.
  resize(1000, 680);

  // berichtoeffnen and speichern throw on failure, so their clicks, like Starten, go through
  // abgesichert.
  connect(starten_, &QPushButton::clicked, this, abgesichert([this] { starten(); }));
  connect(abbrechen_, &QPushButton::clicked, this, [this] { abbrechen(); });
  connect(berichtoeffnen_, &QPushButton::clicked, this, abgesichert([this] { berichtoeffnen(); }));
  // Must come last: the buttons, the bar and the form must exist before aufrufuebernehmen fills
  // the form and perhaps schedules a start.
  arbeitverbinden();
  szenariomenueaufbauen();
  aufrufuebernehmen(aufruf);
}

QGroupBox* versuchsfenster::einstellungsteil() {
  auto* einstellungen = new QGroupBox(QStringLiteral("Versuch"), this);
  auto* links = new QVBoxLayout(einstellungen);
  // The fields scroll where the screen is low; the buttons, the bar and
  // the state stay in sight below them.
  auto* felder = new QScrollArea(this);
  felder->setObjectName(QStringLiteral("felderflaeche"));
  felder->setWidget(formular_);
  felder->setWidgetResizable(true);
  felder->setFrameShape(QFrame::NoFrame);
  felder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The minimum width is the form's own plus a vertical scroll bar. Horizontal scrolling is off,
  // so without the extra width the bar would cover part of the fields.
  felder->setMinimumWidth(formular_->minimumSizeHint().width() + felder->verticalScrollBar()->sizeHint().width());
  links->addWidget(felder, 1);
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
  // A 0..1 range at value 0 shows an empty bar until the first progress report sets the real
  // range.
  balken_->setRange(0, 1);
  balken_->setValue(0);
  links->addWidget(balken_);
  zustand_ = lesetext(this, "zustandlabel");
  links->addWidget(zustand_);
  return einstellungen;
}

QGroupBox* versuchsfenster::ergebnisteil() {
  ergebnisgruppe_ = new QGroupBox(QStringLiteral("Ergebnis"), this);
  ergebnisgruppe_->setObjectName(QStringLiteral("ergebnisgruppe"));
  auto* rechts = new QVBoxLayout(ergebnisgruppe_);
  tabelle_ = new ergebnistabelle(this);
  rechts->addWidget(tabelle_, 1);
  ergebnistext_ = lesetext(this, "ergebnislabel");
  ergebnistext_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Long lists of points (precision missed in many) scroll; the table keeps its room.
  ergebnisflaeche_ = new QScrollArea(this);
  ergebnisflaeche_->setWidget(ergebnistext_);
  ergebnisflaeche_->setWidgetResizable(true);
  ergebnisflaeche_->setFrameShape(QFrame::NoFrame);
  ergebnisflaeche_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Starts at zero height; ergebniszeigen sizes the area to its text.
  ergebnisflaeche_->setFixedHeight(0);
  rechts->addWidget(ergebnisflaeche_);
  rechts->addLayout(ausgabeknoepfe());
  berichtpfad_ = lesetext(this, "berichtpfadlabel");
  rechts->addWidget(berichtpfad_);
  return ergebnisgruppe_;
}

QLayout* versuchsfenster::ausgabeknoepfe() {
  berichtoeffnen_ = schaltflaeche(this, "berichtoeffnenknopf", QStringLiteral("&Bericht öffnen"));
  // The order of ergebnisknoepfe_ is: open report, CSV, summary, save report. The grid below
  // places the buttons by these indices.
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
  csvform_ = new QComboBox(this);
  csvform_->setObjectName(QStringLiteral("csvformcombobox"));
  // Each entry's data is the csvdeutsch flag that speichern reads.
  csvform_->addItem(QStringLiteral("deutsch (; und 0,5)"), true);
  csvform_->addItem(QStringLiteral("international (, und 0.5)"), false);
  csvform_->setMinimumContentsLength(0);
  csvform_->setToolTip(QStringLiteral("Deutsch: Semikolon zwischen den Feldern, Dezimalkomma; so öffnet ein deutsch "
                                      "eingestelltes Tabellenprogramm die Datei in Spalten. International: Komma "
                                      "und Dezimalpunkt, für andere Programme."));
  for (QPushButton* k : ergebnisknoepfe_) k->setEnabled(false);
  // The report's buttons above, the CSV files with their form below.
  auto* ausgaben = new QGridLayout;
  ausgaben->addWidget(ergebnisknoepfe_[0], 0, 0);
  ausgaben->addWidget(ergebnisknoepfe_[3], 0, 1);
  ausgaben->addWidget(ergebnisknoepfe_[1], 1, 0);
  ausgaben->addWidget(ergebnisknoepfe_[2], 1, 1);
  auto* formlabel = new QLabel(QStringLiteral("CSV-&Format:"), this);
  formlabel->setBuddy(csvform_);
  auto* formzeile = new QHBoxLayout;
  formzeile->addWidget(formlabel);
  formzeile->addWidget(csvform_);
  formzeile->addStretch(1);
  ausgaben->addLayout(formzeile, 2, 0, 1, 2);
  // Column 2 stays empty and takes the spare width, so both button columns keep their natural
  // size.
  ausgaben->setColumnStretch(2, 1);
  return ausgaben;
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
    // Cancel and failure both return the form to its idle state, and neither writes files.
    laufende(QStringLiteral("Der Versuch ist gescheitert; es wurde nichts geschrieben."));
    fehleranzeigen(meldung);
  });
}

void versuchsfenster::aufrufuebernehmen(const versuchsaufruf& aufruf) {
  // The options fill the form first; a scenario then replaces the field values with its own.
  formular_->fuellen(aufruf.optionen);
  if (aufruf.szenario) formular_->fuellen(*aufruf.szenario);
  // Files named on the command line are kept only with --sofort. Otherwise a note on stderr says
  // that they are not written.
  if (aufruf.optionen.dateien.genannt()) {
    if (aufruf.sofort) {
      sofortausgaben_ = aufruf.optionen.dateien;
    } else {
      std::cerr << "vellmark-versuch: Hinweis: Dateien (" << ausgabenliste(aufruf.optionen.dateien).toStdString()
                << ") werden nur mit --sofort geschrieben; sonst über die Knöpfe im Fenster.\n";
    }
  }
  // A zero-delay timer defers the start until the event loop runs, after main has shown the
  // window.
  if (aufruf.sofort) QTimer::singleShot(0, this, abgesichert([this] { starten(); }));
}

bool versuchsfenster::starten() {
  // Refused while an experiment runs.
  if (arbeit_.laeuft()) return false;
  // The --sofort files belong to the first start only, whatever comes of it.
  std::optional<ausgabedateien> ausgaben = std::exchange(sofortausgaben_, std::nullopt);
  laufoptionen o;
  std::vector<konfiguration> gewaehlt;
  try {
    o = laufoptionenlesen(formular_->argumente());
    // The first run's number comes from its own field, because the argument list leaves it out.
    o.dateien.ersterlauf = formular_->ersterlauf();
    gewaehlt = formular_->konfigurationen();
  } catch (const feldfehler& f) {
    // The form reports a refused field as feldfehler with its widget, which receives the focus.
    f.feld->setFocus();
    fehleranzeigen(f);
    return false;
  }
  if (!ausgabenvorbereiten(o, std::move(ausgaben))) return false;

  // Without --seed the seed comes from the clock. Either way it is shown, so the run can be
  // repeated by entering it.
  const uint32_t startwert = o.startwert ? *o.startwert : startwertausuhrzeit();
  // Only the ticked configurations, with the points and seeds --alle gives
  // them; the runs keep all that any file of the result can show later.
  versuchsvorgabe v = versuchsvorgabeaus(o, startwert, gewaehlt, laufinhalt::alles);
  const unsigned threads = threadzahl(threads_);
  beginnzeigen(QStringLiteral("Startwert: %1%2")
                   .arg(startwert)
                   .arg(o.startwert ? QString() : QStringLiteral(" (aus der Uhrzeit)")));
  // Timed from just before the thread starts; the progress text and the final state both read this
  // clock.
  uhr_.start();
  arbeit_.beginnen(std::move(v), threads);
  return true;
}

bool versuchsfenster::ausgabenvorbereiten(laufoptionen& o, std::optional<ausgabedateien> ausgaben) {
  if (!ausgaben) {
    // No files for this start, so a previous start's files cannot be written after this result.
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
  // Notes from the check go to stderr, not into the window.
  std::cerr << hinweise.str();
  laufendeausgaben_ = o.dateien;
  return true;
}

void versuchsfenster::beginnzeigen(const QString& startwertnotiz) {
  ergebnis_.reset();
  ergebnisgruppe_->setTitle(QStringLiteral("Ergebnis"));
  ergebniszeigen(QString());
  tabelle_->leeren();
  berichtpfad_->clear();
  for (QPushButton* k : ergebnisknoepfe_) k->setEnabled(false);
  // The form and Starten stay locked, and Abbrechen stays the only active control, until laufende
  // runs.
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
  // Reports that arrive after a cancel request, which disables Abbrechen, or after the run has
  // ended are ignored, so "Wird abgebrochen …" stays.
  if (!arbeit_.laeuft() || !abbrechen_->isEnabled()) return;
  // QProgressBar counts in int, so the range is capped at 2^30. Taking at least 1 keeps a plan of
  // zero runs at 0..1 rather than 0..0, which QProgressBar draws as busy.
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
  // The seed note set at the start stays under every state line until the next start.
  zustand_->setText(zustand + QLatin1Char('\n') + startwertnotiz_);
}

void versuchsfenster::beendet(std::shared_ptr<const vergleichsergebnis> e) {
  ergebnis_ = std::move(e);
  balken_->setRange(0, 1);
  balken_->setValue(1);
  // The best point and every decision are the goal measure's: the heading says which.
  ergebnisgruppe_->setTitle(QStringLiteral("Ergebnis nach ") + text(zieltext(*ergebnis_)));
  const ergebnistafel tafel = ergebnistafelvon(*ergebnis_);
  tabelle_->zeigen(tafel);
  const QString nachsatz = tafelnachsatz(*ergebnis_, tafel);
  // The sentence, then the remarks on the table on the following lines when there are any.
  ergebniszeigen(text(ergebnissatz(*ergebnis_)) + (nachsatz.isEmpty() ? QString() : QLatin1Char('\n') + nachsatz));
  for (QPushButton* k : ergebnisknoepfe_) k->setEnabled(true);
  QString zustand = QStringLiteral("Fertig: %1 Läufe in %2.")
                        .arg(ergebnis_->laeufeinsgesamt())
                        .arg(text(restzeittext(static_cast<double>(uhr_.elapsed()) / 1000.0)));
  // The window becomes usable again before any file is written; the state line is then extended
  // with what was written.
  laufende(zustand);
  // Taken and cleared before writing, so the files belong to this result only, even when writing
  // fails.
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
  // Thrown to the abgesichert wrapper of the click; nothing is written.
  if (!berichtordner_.isValid())
    throw fehler("Für den Bericht gibt es keinen vorläufigen Ordner: " + berichtordner_.errorString().toStdString());
  // A new name for each result, so no browser shows an older one from its cache.
  const QString pfad = berichtordner_.filePath(QStringLiteral("bericht-%1.html").arg(++berichte_));
  ausgabedateien nur;
  nur.berichtdatei = pfad.toStdString();
  ausgabenschreiben(nur, *ergebnis_);
  // A browser may start and still show nothing (none set up, a locked
  // profile): where the report lies is said every time.
  const QString ort = QDir::toNativeSeparators(pfad);
  const bool gestartet = oeffnen(QUrl::fromLocalFile(pfad));
  // The path is shown before any throw, so it is visible whether or not the browser started.
  berichtpfad_->setText((gestartet ? QStringLiteral("Der Bericht wurde dem Browser übergeben. Öffnet sich keiner, "
                                                    "liegt er hier (zum Kopieren markieren):\n")
                                   : QStringLiteral("Der Browser ließ sich nicht öffnen. Der Bericht liegt hier "
                                                    "(zum Kopieren markieren):\n")) +
                        ort);
  if (!gestartet) {
    throw fehler("Der Browser ließ sich nicht öffnen; der Bericht liegt in '" + ort.toStdString() + "'");
  }
}

void versuchsfenster::speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                                std::optional<std::string> ausgabedateien::*ziel) {
  if (!ergebnis_) return;
  const QString pfad = dateiwaehlen(titel, vorschlag, filter);
  // An empty path means the dialog was cancelled; nothing is saved.
  if (pfad.isEmpty()) return;
  laufoptionen nur;
  nur.dateien.*ziel = pfad.toStdString();
  // Taken from the combo box item's data: true for the German form, false for the international
  // one.
  nur.dateien.csvdeutsch = csvform_->currentData().toBool();
  std::ostringstream hinweise;
  // A refused path throws here, to abgesichert, before anything is written.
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
