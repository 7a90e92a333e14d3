// The bytes of a file, for tests that compare a written file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

// The whole file; "<missing>" when it cannot be read, so that a comparison
// with the expected bytes names the fault.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace testing_support
