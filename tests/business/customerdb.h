// A copy of the template customer database in a temporary folder, with
// customers put in as a test needs them (a null field stays null).
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

#include "db/database.h"
#include "support/fakeui.h"

namespace customertest {

// One row; nullopt: the field is NULL.
struct Row {
    std::optional<QString> Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email;
};

class CustomerDb {
public:
    CustomerDb() {
        path_ = dir_.path() + QStringLiteral("/Kundenkartei.sqlite");
        QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), path_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }

    QString path() const { return path_; }
    db::Database open() const { return db::Database::openExisting(path_); }

    std::int64_t add(const Row& row) {
        db::Database database = open();
        db::Statement insert = database.prepare(QStringLiteral(
            "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
        const std::optional<QString>* fields[] = {&row.Kundenname, &row.Adresse, &row.Postleitzahl,
                                                   &row.Ort,        &row.Telefon, &row.Email};
        for (int i = 0; i < 6; ++i) {
            if (fields[i]->has_value()) insert.bindText(i + 1, **fields[i]);
            else insert.bindNull(i + 1);
        }
        insert.run();
        return database.lastInsertRowId();
    }

    std::vector<std::int64_t> addAll(const std::vector<Row>& rows) {
        std::vector<std::int64_t> ids;
        for (const Row& row : rows) ids.push_back(add(row));
        return ids;
    }

    // A field of a stored row, QVariant() for NULL or no row.
    QVariant field(std::int64_t id, const QString& column) const {
        db::Database database = open();
        return database.scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Kundenkartei WHERE ID = ?"),
                               {QVariant::fromValue<qlonglong>(id)});
    }

    std::int64_t count(const QString& table = QStringLiteral("Kundenkartei")) const {
        db::Database database = open();
        return database.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A row with a name only.
inline Row named(const QString& name) { return Row{name, QString(), QString(), QString(), QString(), QString()}; }

}  // namespace customertest
