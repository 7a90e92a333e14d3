// Points HOME and the XDG folders of this process at a folder of its own, so
// that a test or benchmark run never touches a user's files. Call it before
// the QApplication exists.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace testing_support {

inline void useHome(const QString& folder) {
    const QByteArray h = folder.toUtf8();
    qputenv("HOME", h);
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_STATE_HOME", h + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", h + "/.runtime");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir().mkpath(folder + QStringLiteral("/.runtime"));
    QFile::setPermissions(folder + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace testing_support
