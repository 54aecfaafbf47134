#pragma once
// Qt's own texts (context menus of text fields, standard buttons, the
// command line's help) in German, from Qt's translations on this system.
class QCoreApplication;
class QTranslator;

namespace vellmark {

// Loads "qtbase_de" from Qt's translation folder into the translator and
// installs it in the application; false when the file is missing (the
// texts then stay English).
bool qtdeutschladen(QCoreApplication& app, QTranslator& uebersetzer);

} // namespace vellmark
