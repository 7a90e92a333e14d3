/*
 * Loads Qt's own German catalogue and hooks it into the running application, so that texts Qt
 * looks up afterwards come out in German.
 */
#include "platform/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

QString qtTranslationFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* installQtGermanTranslation(QCoreApplication& application, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), folder.isEmpty() ? qtTranslationFolder() : folder)
        || !QCoreApplication::installTranslator(translator)) {
        // The application is already its parent, so a translator that failed would otherwise stay
        // allocated until exit.
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace platform
