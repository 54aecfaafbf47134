/*
 * Builds the fixed-place controls that the windows are laid out with. Each maker creates a named
 * child through erzeugen, so the parent owns and frees it. It sets the layout font only for a
 * positive character height and then places the control; labels take their size from their text
 * instead of a rectangle. The palette helpers change one colour role in a widget's own palette.
 */
#include "layouthilfen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "bedienelemente.h"
#include "erzeugen.h"
#include "schrift.h"

namespace vellmark {

namespace {

// This is the common path of the rectangle-placed makers: name, optional font, then geometry; a
// height of 0 or less leaves the inherited font.
template <class T>
T* platziert(QWidget* eltern, const char* name, QRect ort, int zeichenhoehe) {
  T* w = erzeugen<T>(eltern, QString::fromUtf8(name));
  if (zeichenhoehe > 0) w->setFont(schrift(zeichenhoehe));
  w->setGeometry(ort);
  return w;
}

} // namespace

QLabel* beschriftung(QWidget* eltern, const char* name, int x, int y, const char* text, int zeichenhoehe, bool fett) {
  QLabel* l = erzeugen<QLabel>(eltern, QString::fromUtf8(name));
  if (zeichenhoehe > 0) l->setFont(schrift(zeichenhoehe, fett));
  // Only the top-left corner is set here; adjustSize in beschriftungsetzen derives the size from
  // text and font, so the font must be set before it.
  l->move(x, y);
  beschriftungsetzen(l, QString::fromUtf8(text));
  return l;
}

void beschriftungsetzen(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

tastenknopf* knopf(QWidget* eltern, const char* name, QRect ort, const char* text, int zeichenhoehe) {
  tastenknopf* k = platziert<tastenknopf>(eltern, name, ort, zeichenhoehe);
  k->setText(QString::fromUtf8(text));
  return k;
}

QRadioButton* auswahlknopf(QWidget* eltern, const char* name, QRect ort, const char* text, int zeichenhoehe) {
  QRadioButton* r = platziert<QRadioButton>(eltern, name, ort, zeichenhoehe);
  r->setText(QString::fromUtf8(text));
  return r;
}

QCheckBox* ankreuzfeld(QWidget* eltern, const char* name, QRect ort, const char* text) {
  // Check boxes always keep the parent's font.
  QCheckBox* c = platziert<QCheckBox>(eltern, name, ort, 0);
  c->setText(QString::fromUtf8(text));
  return c;
}

QLineEdit* eingabefeld(QWidget* eltern, const char* name, QRect ort, int zeichenhoehe) {
  return platziert<QLineEdit>(eltern, name, ort, zeichenhoehe);
}

QGroupBox* gruppe(QWidget* eltern, const char* name, QRect ort, const char* titel, int zeichenhoehe) {
  QGroupBox* g = platziert<QGroupBox>(eltern, name, ort, zeichenhoehe);
  g->setTitle(QString::fromUtf8(titel));
  return g;
}

QFrame* flaeche(QWidget* eltern, const char* name, QRect ort, rahmen art, QColor farbe) {
  QFrame* f = platziert<QFrame>(eltern, name, ort, 0);
  // Lowered outer and raised inner bevel make an etched frame.
  f->setFrameStyle(art == rahmen::geaetzt ? (QFrame::Box | QFrame::Sunken) : QFrame::NoFrame);
  // An invalid colour, the default, leaves the palette alone; filling also needs
  // autoFillBackground, or the window colour is not painted.
  if (farbe.isValid()) {
    QPalette p = f->palette();
    p.setColor(QPalette::Window, farbe);
    f->setPalette(p);
    f->setAutoFillBackground(true);
  }
  return f;
}

void schriftfarbesetzen(QWidget* w, const QColor& farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farbe);
  w->setPalette(p);
}

void knopfflaechenhintergrund(QWidget* w) {
  QPalette p = w->palette();
  // Copies the button colour into the window role, so a panel's background matches its buttons.
  p.setColor(QPalette::Window, p.color(QPalette::Button));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

} // namespace vellmark
