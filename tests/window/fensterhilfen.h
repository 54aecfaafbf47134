#pragma once
// What the window tests share: the program's start-up, the program as
// start-up makes it, lookup of controls by name, and a hand that answers
// modal boxes and dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <vector>

#include "anwendung.h"
#include "form1.h"
#include "optunit.h"

// Every window test program starts as the program does, through its
// application object, and then runs the test's slots; what the windows keep
// for the next start (their size) goes to a folder of the test's own.
#define FENSTERTEST_MAIN(Klasse)                                                                                       \
  int main(int argc, char** argv) {                                                                                    \
    QTemporaryDir einstellungsordner;                                                                                  \
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsordner.path());                      \
    vellmark::anwendung app(argc, argv);                                                                               \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                                           \
    Klasse test;                                                                                                       \
    QTEST_SET_MAIN_SOURCE_PATH                                                                                         \
    return QTest::qExec(&test, argc, argv);                                                                            \
  }

// The settings dialog the main window made as its child.
Toptionform& einstellungsdialog(TForm1& form1);

// The main window as start-up shows it, with its settings dialog.
struct programm {
  TForm1 form1;
  Toptionform& optionform = einstellungsdialog(form1);

  programm() { form1.show(); }

  // Also finds the settings dialog's controls: the dialog is a child.
  template <class T = QWidget>
  T* element(const QString& name) {
    T* w = form1.findChild<T*>(name);
    if (w == nullptr) qFatal("Kein Steuerelement %s", qPrintable(name));
    return w;
  }
  QString text(const QString& name);
  void eingeben(const QString& name, const QString& text);
  void klicken(const QString& name);
  // Ticks the automatic stop's box if need be and fills its three fields.
  void autostop(const QString& tag, const QString& stunde, const QString& minute);
  QStringList listenzeilen();
};

// A message box as the user saw it.
struct meldung {
  QString titel;
  QString text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QStringList knoepfe;
  QString standardknopf;
  QString escapeknopf;
};

// Answers every modal window as it comes up. Queued actions take the
// windows in turn; without one, a message box is recorded and closed with
// its escape button (OK for the error box), and an unexpected dialog is
// cancelled. Actions must not block: they click through spaeterklicken.
class modalhand : public QObject {
public:
  modalhand();
  ~modalhand();

  void dann(std::function<void(QWidget*)> aktion) { aktionen_.push_back(std::move(aktion)); }
  // Answers the next message box with the button of this text.
  void antworten(const QString& knopftext);

  std::vector<meldung> meldungen;
  int unerwartetedialoge = 0;

protected:
  // A window answered and then hidden may come back: it is answered anew.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  void pruefen();
  QTimer abfrage_;
  QPointer<QWidget> oben_;
  std::deque<std::function<void(QWidget*)>> aktionen_;
};

// Clicks once control is back in the event loop, so a box the click opens
// does not run inside the hand's own turn.
void spaeterklicken(QAbstractButton* knopf);

meldung meldunglesen(QMessageBox* box);

// Waits (processing events) until the predicate holds, at most ms.
bool warten(const std::function<bool()>& bedingung, int ms = 5000);
