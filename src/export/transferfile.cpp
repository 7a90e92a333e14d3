/*
 * Composes the semicolon-separated lines of the transfer file and writes them below the fixed
 * header into the order program's folder. A line is put together by transferLine() from an article
 * text, a quantity and the value from marche(); writeTransferFile() then replaces the whole file.
 * Writing does not test the folder first, so a caller who wants the message about a missing folder
 * calls orderProgramFolderExists() before it.
 */
#include "export/transferfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/numbers.h"
#include "core/textfile.h"
#include "platform/fehler.h"

namespace orderexport {

QString orderProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
           + kOrderProgramFolderName;
}

QString transferFilePath() { return orderProgramFolder() + QLatin1Char('/') + kTransferFileName; }

bool orderProgramFolderExists(QString* message) {
    const QString folder = orderProgramFolder();
    // An ordinary file of that name is not a directory, so it gives the same message as a missing
    // folder.
    if (QFileInfo(folder).isDir()) return true;
    if (message) {
        *message = platform::fehler(QStringLiteral("Der Ordner des Bestellprogramms „%1“ fehlt.").arg(folder));
    }
    return false;
}

double marche(const QString& percentText) { return -1 * (100 - core::Val(percentText)); }

QString transferLine(const QString& articleText, double quantity, double marcheValue, const QString& setName) {
    return articleText + core::formatPlain(quantity) + QLatin1Char(';') + core::formatPlain(marcheValue)
           + QLatin1Char(';') + setName;
}

QString colouredArticleText(const QString& fixedText, const QString& colour) {
    return fixedText + colour + QLatin1Char(';');
}

bool writeTransferFile(const QString& path, const QStringList& lines, QString* error) {
    QStringList all;
    all.reserve(lines.size() + 1);
    all << kTransferHeader << lines;
    return core::writeLinesAtomically(path, all, error);
}

bool writeTransferFile(const QStringList& lines, QString* error) {
    return writeTransferFile(transferFilePath(), lines, error);
}

}  // namespace orderexport
