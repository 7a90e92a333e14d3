// A customer database of a test's own whose table "Fonts" holds the names.
#pragma once

#include <QTemporaryDir>
#include <initializer_list>

#include "db/database.h"

namespace settingstesting {

// Puts the given names, duplicates included, into a new database file in a temporary folder of its
// own, ready for a test to pass on as database.
class FontsTable {
public:
    explicit FontsTable(std::initializer_list<const char*> fonts) {
        database = db::Database::createNew(path());
        database.exec("CREATE TABLE Fonts (id INTEGER PRIMARY KEY, pos TEXT, name TEXT);");
        int pos = 0;
        for (const char* name : fonts) {
            db::Statement insert = database.prepare("INSERT INTO Fonts (pos, name) VALUES (?, ?);");
            insert.bindText(1, QString::number(pos++)).bindText(2, QString::fromUtf8(name)).run();
        }
    }
    QString path() const { return dir.filePath("Kundenkartei.sqlite"); }

    // Declared before database, so the folder exists when path() is first used and goes only after
    // the connection is destroyed.
    QTemporaryDir dir;
    db::Database database;
};

}  // namespace settingstesting
