#pragma once
// The application object, the program's one start-up: title and version,
// Qt's own texts in German, style and fonts, and the last guard of the
// event dispatch, which shows a failure in the error box and goes on.
// main, the window tests, the window benchmark and the screenshot tool all
// start through it.
#include <QApplication>
#include <QTranslator>

namespace vellmark {

class anwendung : public QApplication {
public:
  anwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;

private:
  QTranslator qtdeutsch_;
};

} // namespace vellmark
