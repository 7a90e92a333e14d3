// A writable copy of a template database in a temporary folder of its own,
// for benchmarks and tests that fill a database of their own.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "db/database.h"

namespace testing_support {

class TemplateCopy {
public:
    explicit TemplateCopy(const QString& templatePath) {
        path_ = dir_.filePath(QFileInfo(templatePath).fileName().replace(QStringLiteral("Install"), QString()));
        ok_ = dir_.isValid() && QFile::copy(templatePath, path_)
              && QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The copy with `sql` run on it once, the rows the caller needs; an SQL
    // error is thrown as db::Error.
    TemplateCopy(const QString& templatePath, const QString& sql) : TemplateCopy(templatePath) {
        if (ok_) db::Database::openExisting(path_).exec(sql);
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
