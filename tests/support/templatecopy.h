// A writable copy of a template database in a temporary folder of its own,
// for benchmarks and tests that fill a database of their own.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TemplateCopy {
public:
    explicit TemplateCopy(const QString& templatePath) {
        path_ = dir_.filePath(QFileInfo(templatePath).fileName().replace(QStringLiteral("Install"), QString()));
        ok_ = dir_.isValid() && QFile::copy(templatePath, path_)
              && QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool ok() const { return ok_; }
    // "Kundenkartei.sqlite" for "KundenkarteiInstall.sqlite"
    QString path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    bool ok_ = false;
};

}  // namespace testing_support
