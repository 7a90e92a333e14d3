/*
 * Creates missing working databases from template files and keeps the Fonts table in step with a
 * list of font names. installWorkingDatabase reports its result as an outcome for the caller to
 * act on. syncFontsTable uses fontsTableRowCount to decide whether to rebuild the table, and
 * passes database errors and progress to optional callbacks.
 */
#include "app/workingdatabases.h"

#include <QFileInfo>
#include <QSet>

#include "core/textfile.h"
#include "db/database.h"

namespace app {

const QList<WorkingDatabase>& workingDatabases() {
    static const QList<WorkingDatabase> list = {
        {QStringLiteral("Kundenkartei.sqlite"), QStringLiteral("KundenkarteiInstall.sqlite"),
         QStringLiteral("Datenbank KundenkarteiInstall fehlt.")},
        {QStringLiteral("Lagerliste.sqlite"), QStringLiteral("LagerlisteInstall.sqlite"),
         QStringLiteral("Datenbank LagerlisteInstall fehlt.")},
    };
    return list;
}

QString reinstallText() { return QStringLiteral("Bitte Orvik Zenrech 350 leicht neu installieren."); }

InstallOutcome installWorkingDatabase(const QString& folder, const WorkingDatabase& database, QString* error) {
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString working = base + database.workingName;
    // Anything already at that path counts as present and is never overwritten, so existing data
    // is kept.
    if (QFileInfo::exists(working)) return InstallOutcome::Present;
    const QString templatePath = base + database.templateName;
    // A folder with the template's name counts as missing too.
    if (!QFileInfo(templatePath).isFile()) return InstallOutcome::TemplateMissing;

    QString copyError;
    if (!core::copyFileAtomically(templatePath, working, &copyError)) {
        // The error text is optional, and it is set only for a failed copy.
        if (error)
            *error = QStringLiteral("Die Datenbank \"%1\" kann nicht aus \"%2\" angelegt werden. %3")
                         .arg(working, templatePath, copyError)
                         .trimmed();
        return InstallOutcome::CopyFailed;
    }
    return InstallOutcome::Copied;
}

int fontsTableRowCount(db::Database& database) {
    try {
        db::Statement query = database.prepare(QStringLiteral("SELECT * FROM Fonts"));
        int rows = 0;
        while (query.step()) ++rows;
        return rows;
    } catch (const db::Error&) {
        // A table that is missing or cannot be read counts as empty, so the sync rebuilds it
        // whenever there are fonts to store.
        return 0;
    }
}

bool syncFontsTable(db::Database& database, const QStringList& fonts, const FontsTableCallbacks& callbacks) {
    const int count = int(fonts.size());
    // Only the numbers are compared, not the names: 200 rows and 200 fonts end here with false and
    // leave the table untouched.
    if (fontsTableRowCount(database) == count) return false;

    // Remembers messages already passed on, so 200 inserts failing with the same text give one
    // report.
    QSet<QString> reported;
    auto report = [&](const db::Error& e) {
        if (reported.contains(e.message())) return;
        reported.insert(e.message());
        if (callbacks.error) callbacks.error(QStringLiteral("DB Error: ") + e.message());
    };
    auto progress = [&](const QString& text) {
        if (callbacks.progress) callbacks.progress(text);
    };

    progress(QStringLiteral("Schriften werden geladen"));
    // The order matters: the old table must go before the new one is created, and the columns can
    // be added only after that. A failing statement is reported and the next one still runs.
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
            // Positions count from 0 and are stored as text, while the progress counts from 1: the
            // first of 3 fonts has pos "0" and shows "1 / 3".
            insert.bindText(1, QString::number(p)).bindText(2, fonts[p]);
            insert.run();
        } catch (const db::Error& e) {
            report(e);
        }
        progress(QStringLiteral("Schrift %1 / %2 wird geladen").arg(p + 1).arg(count));
    }
    // True means that a rebuild was run, even if some statements failed and were reported.
    return true;
}

}  // namespace app
