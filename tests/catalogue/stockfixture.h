// A copy of the template price and stock database in a temporary folder, for
// the stock list and booking tests, and small helpers to set and read the
// stock counts.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "db/database.h"
#include "support/fakeui.h"

namespace stock_testing {

class StockCopy {
public:
    StockCopy() {
        path_ = dir_.path() + QStringLiteral("/Lagerliste.sqlite");
        ok_ = QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), path_) &&
              QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool ok() const { return ok_; }
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }

    db::Database open() const { return db::Database::openExisting(path_); }

    // Runs statements on a connection of its own.
    void exec(const QString& sql) const {
        db::Database database = open();
        database.exec(sql);
    }

    // Sets Anzahl of every row of that article number.
    void setCount(const QString& articleNumber, std::int64_t count) const {
        db::Database database = open();
        database.prepare(QStringLiteral("UPDATE Lagerliste SET Anzahl = ? WHERE Artikelnummer = ?"))
            .bindInt(1, count)
            .bindText(2, articleNumber)
            .run();
    }

    // Anzahl of the row of that article number (the first by ID).
    std::int64_t count(const QString& articleNumber) const {
        db::Database database = open();
        return database
            .scalar(QStringLiteral("SELECT Anzahl FROM Lagerliste WHERE Artikelnummer = ? ORDER BY ID"), {articleNumber})
            .toLongLong();
    }

    // Every row's Anzahl as text, by ID.
    QMap<std::int64_t, QString> allCounts() const {
        db::Database database = open();
        QMap<std::int64_t, QString> counts;
        db::Statement select = database.prepare(QStringLiteral("SELECT ID, Anzahl FROM Lagerliste"));
        while (select.step()) counts.insert(select.int64(0), select.text(1));
        return counts;
    }

private:
    QTemporaryDir dir_;
    QString path_;
    bool ok_ = false;
};

}  // namespace stock_testing
