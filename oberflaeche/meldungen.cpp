/*
 * Shows the program's modal message boxes, each run with exec so the caller waits until it is
 * closed. The error and note boxes pass their text through mitpunkt first; the question box shows
 * its text unchanged.
 */
#include "meldungen.h"

#include <QMessageBox>
#include <QPushButton>

#include "mitpunkt.h"

namespace vellmark {

namespace {

QString gezeigt(const QString& meldung) { return QString::fromStdString(mitpunkt(meldung.toStdString())); }

} // namespace

void fehleranzeigen(const QString& meldung) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(anwendungstitel), gezeigt(meldung), QMessageBox::Ok);
  // The object name lets the open box be found among the application's widgets.
  box.setObjectName(QStringLiteral("fehlerbox"));
  box.exec();
}

void fehleranzeigen(const std::exception& fehler) { fehleranzeigen(QString::fromUtf8(fehler.what())); }

void hinweisanzeigen(const QString& meldung) {
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(anwendungstitel), gezeigt(meldung), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("hinweisbox"));
  box.exec();
}

bool bestaetigen(const QString& frage) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), frage);
  box.setObjectName(QStringLiteral("bestaetigungsbox"));
  QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  box.setDefaultButton(ja);
  box.setEscapeButton(nein);
  box.exec();
  // Escape clicks nein, so a Nein answer by button or by Escape returns false.
  return box.clickedButton() != nein;
}

} // namespace vellmark
