// Qt's own texts in German: the buttons and labels of Qt's file, print,
// page set-up, input and message dialogs, and the key names of shortcuts as
// the menus show them ("Strg+C"). The program's own texts are German as they
// are written and are not translated.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace platform {

// The folder Qt's translation files lie in.
QString qtTranslationFolder();

// Loads "qtbase_de" from `folder` (Qt's own when empty) into the
// application. Returns the installed translator, owned by the application,
// or nullptr when there is no such file: then nothing changes and Qt's texts
// stay English.
QTranslator* installQtGermanTranslation(QCoreApplication& application, const QString& folder = QString());

}  // namespace platform
