/*
 * Makes customer text usable in file names, checks that a path lies below a folder, and shortens
 * paths for display. Cleaning replaces characters one for one, so a part keeps its length.
 */
#include "core/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace core {

QString safeNamePart(const QString& part) {
    QString out = part;
    for (QChar& c : out) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            c = QLatin1Char('_');
    }
    // a name made only of dots would climb out of the folder
    if (!out.isEmpty() && out.count(QLatin1Char('.')) == out.size()) out.fill(QLatin1Char('_'));
    return out;
}

QString joinNameParts(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& p : parts) {
        // Tested before cleaning, so an empty part leaves no doubled separator.
        if (!p.isEmpty()) kept << safeNamePart(p);
    }
    return kept.join(separator);
}

bool isInsideFolder(const QString& path, const QString& folder) {
    if (folder.isEmpty() || path.isEmpty()) return false;
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps "/data/docs2" from counting as inside "/data/docs"; the folder itself
    // does not count either.
    return p.startsWith(f + QLatin1Char('/')) && p.size() > f.size() + 1;
}

QString shownPath(const QString& path) {
    if (path.size() <= kShownPathMaxChars) return path;
    // One place is reserved for the "…", so the result stays within the limit.
    qsizetype keep = kShownPathMaxChars - 1;
    if (path[keep - 1].isHighSurrogate()) --keep;  // no half character
    return path.left(keep) + QChar(0x2026);
}

}  // namespace core
