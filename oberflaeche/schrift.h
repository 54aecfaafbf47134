#pragma once
// The fonts of the layout, given as character heights in pixels.
#include <QFont>

namespace vellmark {

// Loads the bitmap "MS Sans Serif" once; without it the fallback is used.
void schriftenladen();

// The layout's font of the given character height (pixels, without
// internal leading).
QFont schrift(int zeichenhoehe, bool fett = false);

// The font drawn prozent / 100 as large: its pixel size scaled, the bitmap
// strike (which has one size) replaced by the fallback at the scaled
// character height. At 100 the font itself.
QFont skaliert(const QFont& f, int prozent);

} // namespace vellmark
