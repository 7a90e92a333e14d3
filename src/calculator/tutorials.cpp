/*
 * Loads the tutorials address from an INI file into the shared globals and turns an address into a
 * link. Loading only trims the text; scheme and host are checked in tutorialsUrl, when a link is
 * wanted.
 */
#include "calculator/tutorials.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "shell/globals.h"

namespace calc {

QString tutorialsSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Pelmora/Orvik Zenrech/Tutorials.ini");
}

void loadTutorialsAddress(const QString& iniPath) {
    if (!QFileInfo(iniPath).isFile()) return;
    const QSettings ini(iniPath, QSettings::IniFormat);
    const QString address = ini.value(QStringLiteral("TutorialsAdresse")).toString().trimmed();
    if (!address.isEmpty()) shell::globals().TutorialsAdresse = address;
}

QUrl tutorialsUrl(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

}  // namespace calc
