/*
 * Builds the Datei menu with open and save actions for a window's scenario. The open action always
 * uses the file dialog; the save action goes through speicherdialog, which falls back to the file
 * dialog when none is given. Both pass a chosen path to their callback, skip a cancelled dialog,
 * and run inside abgesichert, so a thrown error ends in the error box.
 */
#include "szenariomenue.h"

#include <QFile>
#include <QFileDialog>
#include <QMenuBar>

#include "meldungen.h"

namespace vellmark {

// Uses QFile's file-name encoding, so non-ASCII paths reach the file functions in the system's
// form.
std::string dateipfadtext(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

void szenariomenue(QMenuBar* leiste, QWidget* fenster, const QString& vorschlag,
                   std::function<void(const QString&)> oeffnen, std::function<void(const QString&)> speichern,
                   std::function<QString(const QString&, const QString&, const QString&)> speicherdialog) {
  // Plain text, so that a student can read and a teacher can edit it.
  const QString filter = QStringLiteral("Szenarien (*.txt);;Alle Dateien (*)");
  if (!speicherdialog) {
    // The default dialog has fenster as its parent and is modal to that window.
    speicherdialog = [fenster](const QString& titel, const QString& name, const QString& f) {
      return QFileDialog::getSaveFileName(fenster, titel, name, f);
    };
  }
  QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
  datei->setObjectName(QStringLiteral("dateimenue"));
  QAction* oeffnenaktion = datei->addAction(QStringLiteral("Szenario &öffnen …"));
  oeffnenaktion->setObjectName(QStringLiteral("szenariooeffnenaktion"));
  oeffnenaktion->setShortcut(QKeySequence::Open);
  QAction* speichernaktion = datei->addAction(QStringLiteral("Szenario &speichern …"));
  speichernaktion->setObjectName(QStringLiteral("szenariospeichernaktion"));
  speichernaktion->setShortcut(QKeySequence::Save);
  // fenster is the connection's context: the handlers run in its thread and are disconnected when
  // it is destroyed.
  QObject::connect(oeffnenaktion, &QAction::triggered, fenster, abgesichert([fenster, filter, oeffnen] {
                     const QString pfad = QFileDialog::getOpenFileName(fenster, QStringLiteral("Szenario öffnen"),
                                                                       QString(), filter);
                     // An empty path means the dialog was cancelled, so nothing is opened.
                     if (!pfad.isEmpty()) oeffnen(pfad);
                   }));
  QObject::connect(speichernaktion, &QAction::triggered, fenster,
                   abgesichert([filter, vorschlag, speichern, speicherdialog] {
                     const QString pfad = speicherdialog(QStringLiteral("Szenario speichern"), vorschlag, filter);
                     if (!pfad.isEmpty()) speichern(pfad);
                   }));
}

} // namespace vellmark
