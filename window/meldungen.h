#pragma once
// The program's two message boxes: the error box that ends a failed
// handler, and the Yes/No question.
#include <QString>
#include <exception>
#include <utility>

namespace vellmark {

// The application title, caption of the error box.
inline constexpr const char* anwendungstitel = "Vellmark-Simulation";

// The one rule for the closing full stop of what the boxes say: messages are
// made without it, and the error and the note box add one when the last
// character's code is greater than that of the full stop (a text that ends
// in "." or ")" keeps its end). The question ends in its own "?".
QString mitpunkt(const QString& meldung);

// Critical box titled with the application title, one OK button. Returns
// when the user has closed it.
void fehleranzeigen(const QString& meldung);
void fehleranzeigen(const std::exception& fehler);

// Information box titled with the application title, one OK button, for a
// note that is no failure (e.g. why a run ended by itself).
void hinweisanzeigen(const QString& meldung);

// "Bestätigung", question icon, "&Ja" (default) and "&Nein" (Escape).
// True unless the answer is "&Nein".
bool bestaetigen(const QString& frage);

// A handler whose failure is shown in the error box; the program goes on.
// Exceptions must not cross Qt's own frames, so each handler is wrapped
// where it is connected.
template <class F>
auto abgesichert(F handler) {
  return [handler = std::move(handler)]() {
    try {
      handler();
    } catch (const std::exception& fehler) {
      fehleranzeigen(fehler);
    } catch (...) {
      fehleranzeigen(QStringLiteral("Unbekannter Fehler"));
    }
  };
}

} // namespace vellmark
