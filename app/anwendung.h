#pragma once
// The application object: title, fonts, and the last guard of the event
// dispatch, which shows a failure in the error box and goes on.
#include <QApplication>

namespace vellmark {

class anwendung : public QApplication {
public:
  anwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

} // namespace vellmark
