#pragma once
// The fonts of the layout, given as character heights in pixels.
#include <QFont>

namespace vellmark {

// Loads the bitmap "MS Sans Serif" once; without it the fallback is used.
void schriftenladen();

// The layout's font of the given character height (pixels, without
// internal leading).
QFont schrift(int zeichenhoehe, bool fett = false);

} // namespace vellmark
