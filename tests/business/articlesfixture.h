// The articles window under test: a copy of the template customer database,
// counter files and a documents folder of the test's own, and helpers to put
// customers and articles in, read them back and drive the list.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

#include "business/articleswindow.h"
#include "calculator/calculatorwindow.h"
#include "customerdb.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace articletest {

// Gives a test an articles window on its own data, with the global settings pointed at temporary
// files. SetUp closes windows left over, resets the shared globals and the stubbed user interface,
// then sets paths and opens the database, and TearDown clears the shared parts again. Tests add
// customers and articles first and then call handOver(), which opens the window on them. The
// remaining helpers read the database and the window or send it input events. The sample name has
// two lines split by \r, which lets tests see where only the first is used.
const QString kMuster = QStringLiteral("Muster AG\rHans Muster");

class ArticlesWindowTest : public ::testing::Test {
protected:
    // The order matters: windows close while the old globals still stand, and the reset comes
    // before the new paths, which it would otherwise erase. A failed ASSERT here makes GoogleTest
    // skip the test body.
    void SetUp() override {
        closeWindows();
        shell::resetGlobals();
        testing_support::fakeUi().clear();
        ASSERT_TRUE(dir.isValid());
        databasePath = customers.path();
        // Ends in a slash because tests append file names to it directly.
        documents = dir.path() + QStringLiteral("/Dokumente/");
        QDir().mkpath(documents);
        shell::Globals& g = shell::globals();
        g.KundenDatenbankPfad = databasePath;
        g.DokumentePfad = documents;
        g.MoebelnummerPfad = dir.filePath(QStringLiteral("Möbelnummer"));
        g.AuftragsnummerPfad = dir.filePath(QStringLiteral("Auftragsnummer"));
        writeFile(g.MoebelnummerPfad, "1\n");
        writeFile(g.AuftragsnummerPfad, "9999\n");
        db = customers.open();
    }

    void TearDown() override {
        closeWindows();
        shell::resetGlobals();
        testing_support::fakeUi().clear();
    }

    // Windows are reached through static accessors and could outlive a test. Deferred deletions
    // normally wait for an event loop, and none runs between tests, so they are carried out here
    // explicitly.
    static void closeWindows() {
        if (business::Artikel* w = business::Artikel::existing()) w->close();
        for (calc::Role role : calc::kRoles) {
            if (calc::CalculatorWindow* w = calc::CalculatorWindow::existing(role)) w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces the whole content. The file is closed when the function returns, so the program
    // under test can read it at once. A failed ASSERT leaves only this helper, not the test.
    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file that cannot be opened gives the same empty result as an empty one, so use
    // QFile::exists() where the difference matters.
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::int64_t addCustomer(const QString& name, const QString& email) {
        customertest::Row row = customertest::named(name);
        row.Email = email;
        return customers.add(row);
    }

    // An article with the given columns and values (SQL literals).
    std::int64_t addArticle(std::int64_t customer, const QString& columns = {}, const QString& values = {}) {
        const QString extraColumns = columns.isEmpty() ? QString() : QStringLiteral(", ") + columns;
        const QString extraValues = values.isEmpty() ? QString() : QStringLiteral(", ") + values;
        // For customer 5 with "Datum" and "'01.05.2021'" this gives (KundenkarteiID, Datum) VALUES
        // (5, '01.05.2021'). The three-argument arg() fills all places in one pass, so a %1 inside
        // the values is not replaced again.
        db.exec(QStringLiteral("INSERT INTO Artikel (KundenkarteiID%1) VALUES (%2%3)")
                    .arg(extraColumns, QString::number(customer), extraValues));
        return db.lastInsertRowId();
    }

    // The ID is bound as a parameter, but a column name cannot be, so it is pasted in and must
    // come from the test itself.
    QVariant field(std::int64_t id, const QString& column) {
        return db.scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Artikel WHERE ID = ?"),
                         {QVariant::fromValue<qlonglong>(id)});
    }

    std::int64_t count(const QString& table = QStringLiteral("Artikel")) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
    }

    // The customer file's hand-over: the chosen name, the window through its
    // accessor, its customer and its database.
    business::Artikel* handOver(std::int64_t customer, const QString& name) {
        shell::globals().GewählterKundeText = name;
        business::Artikel* w = business::Artikel::Instanz();
        // ÖffneDatenbank() takes no argument, so the customer has to be on the window before the
        // call.
        w->KundenkarteiID = customer;
        w->ÖffneDatenbank();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    // Returns the IDs from top to bottom as listed, which lets a test check sorting and filtering.
    static std::vector<std::int64_t> listedIds(business::Artikel* w) {
        std::vector<std::int64_t> ids;
        for (int r = 0; r < w->ListboxArtikel()->rowCount(); ++r) ids.push_back(w->ListboxArtikel()->rowId(r));
        return ids;
    }

    static QString fieldText(business::Artikel* w, const char* name) {
        return w->control<QLineEdit>(QString::fromUtf8(name))->text();
    }

    // Emits the header's signal directly, so no click position has to be worked out.
    static void pressHeading(business::Artikel* w, int column) {
        Q_EMIT w->ListboxArtikel()->horizontalHeader()->sectionClicked(column);
    }

    // Sends press and release straight to the target, without needing keyboard focus. For a
    // printable character pass text as well, since Qt's line edits insert the event's text and not
    // its key code.
    static void press(QWidget* target, int key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    }

    // Types into the open cell editor, replacing its text.
    static void type(business::Artikel* w, const QString& text) {
        QLineEdit* editor = w->ListboxArtikel()->editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(text);
    }

    static void doubleClickRow(business::Artikel* w, int row) {
        platform::EditableList* list = w->ListboxArtikel();
        list->setSelectedRow(row);
        // Aims at the middle of the cell in column 1, in viewport coordinates, because item views
        // receive their mouse events on the viewport.
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &twice);
    }

    // The UTC date, which differs from the local one for some hours around midnight. Compare it
    // only with values that are also taken in UTC.
    static QString todayUtc() { return QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("dd.MM.yyyy")); }

    // GoogleTest builds a new fixture object for each test, so each gets its own folder, which Qt
    // removes with the object.
    QTemporaryDir dir;
    customertest::CustomerDb customers;
    QString databasePath;
    QString documents;
    db::Database db;
};

}  // namespace articletest
