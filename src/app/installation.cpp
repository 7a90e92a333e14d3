/*
 * Finds the data folder of an installed program and fills a user's documents folder from it. The
 * lists of files and folders drive setUpDocumentsFolder, which can be run at every start because
 * it leaves existing files alone.
 */
#include "app/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/textfile.h"

namespace app {

namespace {

// Paths here are joined by plain concatenation, so a folder must end in exactly this slash.
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

const QList<DeliveredFile>& deliveredFiles() {
    static const QList<DeliveredFile> files = {
        {QStringLiteral("KundenkarteiInstall.sqlite"), QStringLiteral("KundenkarteiInstall.sqlite")},
        {QStringLiteral("LagerlisteInstall.sqlite"), QStringLiteral("LagerlisteInstall.sqlite")},
        {QStringLiteral("Briefkopf Transparent.png"), QStringLiteral("Briefkopf Transparent.png")},
        {QStringLiteral("Briefkopf Transparent.png"), QStringLiteral("Briefkopf/Briefkopf Transparent.png")},
    };
    return files;
}

const QStringList& deliveredFolders() {
    static const QStringList folders = {QStringLiteral("Briefkopf/"), QStringLiteral("Dateien/")};
    return folders;
}

QString installedDataFolder() {
    // The build sets the way from the program's folder to its data folder
    // ("../share/orvik-zenrech-350" for the usual layout).
    const QString folder =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(ZENRECH_DATA_FROM_PROGRAM));
    return QFileInfo(folder).isDir() ? withSlash(folder) : QString();
}

bool setUpDocumentsFolder(const QString& dataFolder, const QString& documentsFolder, QString* error) {
    const QString data = withSlash(dataFolder);
    const QString documents = withSlash(documentsFolder);
    // The empty first entry stands for the documents folder itself. Folders come before files
    // because one copy goes into "Briefkopf/".
    for (const QString& folder : QStringList{QString()} + deliveredFolders()) {
        const QString path = documents + folder;
        if (QFileInfo(path).isDir() || QDir().mkpath(path)) continue;
        if (error) *error = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(path);
        return false;
    }
    for (const DeliveredFile& file : deliveredFiles()) {
        const QString target = documents + file.target;
        const QString source = data + file.source;
        if (QFileInfo::exists(target) || !QFileInfo(source).isFile()) continue;
        // The first failed copy ends the run; a later run skips the files already there and
        // carries on with the rest.
        if (!core::copyFileAtomically(source, target, error)) return false;
    }
    return true;
}

}  // namespace app
