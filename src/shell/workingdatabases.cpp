/*
 * Brings the SQLite files the program works on into a usable state: a missing one is copied from
 * its template, an existing one is checked for the tables it must hold, and the Fonts table is
 * rebuilt when its row count is off. The entries of workingDatabases carry the file names for the
 * copying and the table names for the check. A successful check can hand over its open connection,
 * which the font functions can then work on. Problems come back as outcome values, German text or
 * callbacks, and database errors are caught here.
 */
#include "shell/workingdatabases.h"

#include <QFileInfo>
#include <QSet>

#include "core/filenames.h"
#include "core/textfile.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/ui.h"

namespace shell {

const QList<WorkingDatabase>& workingDatabases() {
    static const QList<WorkingDatabase> list = {
        {QStringLiteral("Kundenkartei.sqlite"), QStringLiteral("KundenkarteiInstall.sqlite"),
         QStringLiteral("Datenbank KundenkarteiInstall fehlt."),
         {QStringLiteral("Kundenkartei"), QStringLiteral("Artikel"), QStringLiteral("Quittungen"),
          QStringLiteral("Rechnungen"), QStringLiteral("Fonts")}},
        {QStringLiteral("Lagerliste.sqlite"), QStringLiteral("LagerlisteInstall.sqlite"),
         QStringLiteral("Datenbank LagerlisteInstall fehlt."),
         {QStringLiteral("Preisliste"), QStringLiteral("Lagerliste")}},
    };
    return list;
}

QString reinstallText() { return QStringLiteral("Bitte Orvik Zenrech 350 leicht neu installieren."); }

InstallOutcome installWorkingDatabase(const QString& folder, const WorkingDatabase& database, QString* error) {
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString working = base + database.workingName;
    // True for a folder of that name as well; workingDatabaseProblem is what tells such a folder
    // from a file.
    if (QFileInfo::exists(working)) return InstallOutcome::Present;
    const QString templatePath = base + database.templateName;
    // A folder in the template's place counts as a missing template too.
    if (!QFileInfo(templatePath).isFile()) return InstallOutcome::TemplateMissing;

    QString copyError;
    if (!core::copyFileAtomically(templatePath, working, &copyError)) {
        // The caller may pass no text pointer. Trimming drops the blank before %3 when the copy
        // gives no reason.
        if (error)
            *error = QStringLiteral("Die Datenbank \"%1\" kann nicht aus \"%2\" angelegt werden. %3")
                         .arg(core::shownPath(working), core::shownPath(templatePath), copyError)
                         .trimmed();
        return InstallOutcome::CopyFailed;
    }
    return InstallOutcome::Copied;
}

QStringList documentsFolderProblems(const QStringList& folders) {
    QStringList told;
    QStringList messages;
    for (QString folder : folders) {
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
        const QFileInfo info(folder);
        if (folder.isEmpty() || !info.exists() || info.isDir()) continue;
        // The absolute path makes relative and absolute spellings of one folder count as the same;
        // the closing "/" is already gone.
        const QString key = info.absoluteFilePath();
        if (told.contains(key)) continue;
        told << key;
        messages << platform::fehler(
            QStringLiteral("Der Dokumentenordner \"%1\" ist kein Ordner.").arg(core::shownPath(folder)));
    }
    return messages;
}

QString workingDatabaseProblem(const QString& path, const QStringList& tables, db::Database* opened) {
    QString reason;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        reason = QStringLiteral("Die Datei fehlt.");
    } else if (!info.isFile()) {
        reason = QStringLiteral("Sie ist keine Datei.");
    } else {
        try {
            db::Database database = db::Database::openExisting(path);
            QStringList present = database.tableNames();
            // SQLite ignores letter case in table names, so both sides are compared in lower case.
            for (QString& name : present) name = name.toLower();
            QStringList missing;
            for (const QString& table : tables)
                if (!present.contains(table.toLower())) missing << table;
            if (missing.isEmpty()) {
                // Handed over only after every table was found; on any problem *opened stays as it
                // was.
                if (opened) *opened = std::move(database);
                return QString();
            }
            // One missing table gives "Es fehlt die Tabelle Artikel.", two give "Es fehlen die
            // Tabellen Artikel, Fonts."
            reason = missing.size() == 1 ? QStringLiteral("Es fehlt die Tabelle %1.").arg(missing[0])
                                         : QStringLiteral("Es fehlen die Tabellen %1.").arg(missing.join(QStringLiteral(", ")));
        } catch (const db::Error& e) {
            reason = db::errorReportText(e.reason());
        }
    }
    return platform::joinMessageLines(
        {QStringLiteral(" Fehler "),
         QStringLiteral(" Die Datenbank \"%1\" kann nicht benutzt werden. ").arg(core::shownPath(path)),
         QLatin1Char(' ') + reason + QLatin1Char(' ')});
}

int fontsTableRowCount(db::Database& database) {
    try {
        db::Statement query = database.prepare(QStringLiteral("SELECT * FROM Fonts"));
        int rows = 0;
        while (query.step()) ++rows;
        return rows;
    } catch (const db::Error&) {
        // An error after some rows were read also gives 0, not the rows counted so far.
        return 0;
    }
}

bool syncFontsTable(db::Database& database, const QStringList& fonts, const FontsTableCallbacks& callbacks) {
    const int count = int(fonts.size());
    try {
        if (!database.tableNames().contains(QStringLiteral("fonts"), Qt::CaseInsensitive)) return false;
    } catch (const db::Error&) {
        return false;  // the schema cannot be read: nothing to keep in step
    }
    // Only the numbers are compared: three rows and three fonts leave the table untouched,
    // whatever names it holds.
    if (fontsTableRowCount(database) == count) return false;

    QSet<QString> reported;
    auto report = [&](const db::Error& e) {
        // Keyed by message text, so a hundred inserts failing for the same reason call back once.
        if (reported.contains(e.message())) return;
        reported.insert(e.message());
        if (callbacks.error) callbacks.error(QStringLiteral("DB Error: ") + e.message());
    };
    auto progress = [&](const QString& text) {
        if (callbacks.progress) callbacks.progress(text);
    };

    progress(QStringLiteral("Schriften werden geladen"));
    // The order matters: the table must exist before its columns are added. The inserts below
    // leave out id, which SQLite fills in itself.
    const QString statements[] = {
        QStringLiteral("DROP TABLE IF EXISTS Fonts"),
        QStringLiteral("CREATE TABLE Fonts ('id' INTEGER, PRIMARY KEY ('id')) ;"),
        QStringLiteral("ALTER TABLE Fonts ADD COLUMN 'pos' TEXT;"),
        QStringLiteral("ALTER TABLE Fonts ADD COLUMN 'name' TEXT;"),
    };
    for (const QString& sql : statements) {
        try {
            database.exec(sql);
        } catch (const db::Error& e) {
            report(e);
        }
    }

    for (int p = 0; p < count; ++p) {
        try {
            db::Statement insert = database.prepare(QStringLiteral("INSERT INTO Fonts (pos, name) VALUES (?, ?);"));
            // pos is stored as text and counts from 0, while the progress text counts from 1: the
            // first of three fonts has pos "0" and shows "Schrift 1 / 3 wird geladen".
            insert.bindText(1, QString::number(p)).bindText(2, fonts[p]);
            insert.run();
        } catch (const db::Error& e) {
            report(e);
        }
        progress(QStringLiteral("Schrift %1 / %2 wird geladen").arg(p + 1).arg(count));
    }
    // True also when single statements failed; those are known only through callbacks.error.
    return true;
}

}  // namespace shell
