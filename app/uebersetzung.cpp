#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vellmark {

bool qtdeutschladen(QCoreApplication& app, QTranslator& uebersetzer) {
  if (!uebersetzer.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return app.installTranslator(&uebersetzer);
}

} // namespace vellmark
