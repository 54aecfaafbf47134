#pragma once
// The program's two message boxes: the error box that ends a failed
// handler, and the Yes/No question.
#include <QString>
#include <exception>
#include <utility>

namespace vellmark {

// The application title, caption of the error box.
inline constexpr const char* anwendungstitel = "Vellmark-Simulation";

// Critical box titled with the application title, one OK button. Returns
// when the user has closed it. This box and the note box end the message
// by the program's one full-stop rule (mitpunkt); the question ends in its
// own "?".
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
