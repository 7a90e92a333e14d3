// Installing the working databases from their templates, and keeping the
// "Fonts" table of the customer database in step with the installed fonts.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Database;
}

namespace shell {

struct WorkingDatabase {
    QString workingName;   // "Kundenkartei.sqlite"
    QString templateName;  // "KundenkarteiInstall.sqlite"
    QString missingText;   // "Datenbank KundenkarteiInstall fehlt."
    QStringList tables;    // the tables the program works on
};

// The customer database first, then the price and stock database.
const QList<WorkingDatabase>& workingDatabases();

// "Bitte Orvik Zenrech 350 leicht neu installieren."
QString reinstallText();

enum class InstallOutcome { Present, Copied, TemplateMissing, CopyFailed };

// Copies folder/templateName to folder/workingName when the working file is
// missing. An existing working file is never replaced and its template is
// then not looked at. The copy is written whole or not at all. *error (German)
// on CopyFailed.
InstallOutcome installWorkingDatabase(const QString& folder, const WorkingDatabase& database, QString* error = nullptr);

// " Fehler " and `Der Dokumentenordner "<path>" ist kein Ordner.` for each
// of the folders (given with or without the closing "/") that exists as
// something other than a folder; the same folder is told once. A missing
// folder is no problem here.
QStringList documentsFolderProblems(const QStringList& folders);

// Checks a working database by reading its schema (no scan of its data):
// the file must exist, be a database and hold every one of the tables.
// Nothing is created or written in it. Returns the message naming the path
// and the reason, or an empty text when the database is fine; then
// *opened (when given) holds the connection.
QString workingDatabaseProblem(const QString& path, const QStringList& tables, db::Database* opened = nullptr);

// Rows of "SELECT * FROM Fonts"; 0 when the query yields nothing (no table).
int fontsTableRowCount(db::Database& database);

struct FontsTableCallbacks {
    std::function<void(const QString&)> progress;  // text for the progress line
    std::function<void(const QString&)> error;     // "DB Error: " + message
};

// Rebuilds table "Fonts" (id, pos, name) with one row per font, in the order
// given, when its row count differs from the number of fonts. Each failing
// statement reports its error and the work goes on with the next one; the
// same error is reported only once. A database without a "Fonts" table is
// left alone. Returns true when it rebuilt the table.
bool syncFontsTable(db::Database& database, const QStringList& fonts, const FontsTableCallbacks& callbacks);

}  // namespace shell
