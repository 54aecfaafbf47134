#pragma once
// Controls made at a fixed place: a name (by which the window finds them
// again at run time), place and size in pixels within the parent, and a
// caption. Fonts are character heights in pixels; 0 keeps the parent's.
#include <QColor>
#include <QRect>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vellmark {

class tastenknopf;

// A label that sizes itself to its text.
QLabel* beschriftung(QWidget* eltern, const char* name, int x, int y, const char* text, int zeichenhoehe = 0,
                     bool fett = false);
// Text changed later: the label follows it in size, its top-left stays.
void beschriftungsetzen(QLabel* label, const QString& text);

tastenknopf* knopf(QWidget* eltern, const char* name, QRect ort, const char* text, int zeichenhoehe = 0);
QRadioButton* auswahlknopf(QWidget* eltern, const char* name, QRect ort, const char* text, int zeichenhoehe = 0);
QCheckBox* ankreuzfeld(QWidget* eltern, const char* name, QRect ort, const char* text);
QLineEdit* eingabefeld(QWidget* eltern, const char* name, QRect ort, int zeichenhoehe = 0);
QGroupBox* gruppe(QWidget* eltern, const char* name, QRect ort, const char* titel, int zeichenhoehe);

enum class rahmen { keiner, geaetzt };
// A panel; with a colour it is filled with it.
QFrame* flaeche(QWidget* eltern, const char* name, QRect ort, rahmen art, QColor farbe = QColor());

// Font colour of a label or the background of a panel.
void schriftfarbesetzen(QWidget* w, const QColor& farbe);
// The system's colour for button faces as the background.
void knopfflaechenhintergrund(QWidget* w);

} // namespace vellmark
