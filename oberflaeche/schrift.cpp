#include "schrift.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace vellmark {

namespace {

const char* const bitmapfamilie = "MS Sans Serif";

struct schriften {
  bool bitmapgeladen = false;
  int bitmapzelle = 0;   // pixel size Qt selects the strike by
  int bitmapzeichen = 0; // its character height
  QString ersatz;
};

schriften& geladen() {
  static schriften s;
  return s;
}

} // namespace

void schriftenladen() {
  schriften& s = geladen();
  if (!s.ersatz.isEmpty()) return;

  s.ersatz = QFont().defaultFamily();
  for (const char* familie : {"Liberation Sans", "DejaVu Sans"}) {
    if (QFontDatabase::hasFamily(familie)) {
      s.ersatz = familie;
      break;
    }
  }

  if (QFontDatabase::addApplicationFont("/usr/share/wine/fonts/ms_sans_serif.ttf") < 0) return;
  // The file holds several bitmap strikes, but Qt offers only its first:
  // the 8-point one, a 13-pixel cell with 11-pixel characters. Texts of
  // other heights take the fallback rather than a wrong size.
  QFont f(bitmapfamilie);
  f.setPixelSize(13);
  const QFontInfo info(f);
  if (info.family() != bitmapfamilie) return;
  s.bitmapgeladen = true;
  s.bitmapzelle = info.pixelSize();
  s.bitmapzeichen = QFontMetrics(f).ascent();
}

QFont schrift(int zeichenhoehe, bool fett) {
  const schriften& s = geladen();
  // Bold is not drawn from the bitmap strike, so it comes from the fallback.
  if (s.bitmapgeladen && !fett && zeichenhoehe == s.bitmapzeichen) {
    QFont f(bitmapfamilie);
    f.setPixelSize(s.bitmapzelle);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
  }
  QFont f(s.ersatz.isEmpty() ? QFont().defaultFamily() : s.ersatz);
  f.setPixelSize(zeichenhoehe);
  f.setBold(fett);
  return f;
}

QFont skaliert(const QFont& f, int prozent) {
  if (prozent == 100) return f;
  const schriften& s = geladen();
  const auto mal = [prozent](int pixel) { return std::max(1, (pixel * prozent + 50) / 100); };
  if (s.bitmapgeladen && f.family() == QLatin1String(bitmapfamilie)) return schrift(mal(s.bitmapzeichen), f.bold());
  QFont g = f;
  if (f.pixelSize() > 0) {
    g.setPixelSize(mal(f.pixelSize()));
  } else {
    g.setPointSizeF(f.pointSizeF() * prozent / 100.0);
  }
  return g;
}

} // namespace vellmark
