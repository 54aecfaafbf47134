#pragma once
// The menu "Datei" both windows carry for their scenarios.
#include <QString>
#include <functional>
#include <string>

class QMenuBar;
class QWidget;

namespace vellmark {

// A path as the file functions take it (the file system's encoding).
std::string dateipfadtext(const QString& pfad);

// "Szenario öffnen …" (Ctrl+O) and "Szenario speichern …" (Ctrl+S) in a
// menu "Datei" of leiste: each asks for a file with the file dialog (or
// speicherdialog, given title, suggested name and filter) and hands its
// path on; a failure is shown in the error box.
void szenariomenue(QMenuBar* leiste, QWidget* fenster, const QString& vorschlag,
                   std::function<void(const QString&)> oeffnen, std::function<void(const QString&)> speichern,
                   std::function<QString(const QString&, const QString&, const QString&)> speicherdialog = {});

} // namespace vellmark
