/*
 * Checks the in-memory copy of a table, the writing of single cells and the window shell around a
 * list. The copy tests load a small SQLite database and mostly take the expected row IDs from a
 * query on that same database, so SQLite itself is the measure for order and matches. The window
 * tests share one small window class and read the messages that the fake user interface collected.
 * They depend on TearDown, because a window is kept per class and would otherwise reach the next
 * test.
 */
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/globals.h"
#include "shell/listwindow.h"
#include "support/fakeui.h"

namespace {

using shell::TableCopy;
using platform::ListRow;

// A table with what makes orders and matches differ: NULLs, equal names in
// mixed ID order, upper and lower case, umlauts, a character beyond the
// basic plane, a number in a text column and real prices.
void fillFixture(db::Database& db) {
    // The IDs are inserted out of order but cover 1 to 12 without a gap, so in table order the row
    // with ID n stands at index n - 1. The NUMERIC columns keep '' and 'abc' as text, while 14.90
    // and 14.9 become the same number.
    db.exec(R"(CREATE TABLE PreisListe (ID INTEGER PRIMARY KEY AUTOINCREMENT, Artikelnummer TEXT, Artikel TEXT,
                   PreisOhneMwSt NUMERIC, PreisMitMwSt NUMERIC);
               INSERT INTO PreisListe VALUES
                   (5, '10741', 'Rohr, 750 mm', 14.90, 16.11),
                   (1, '10738', 'Rohr, 500 mm', 12.40, NULL),
                   (9, '12451', 'rohr', '', 3.46),
                   (3, '11111', NULL, 1250, 1351.25),
                   (2, '22222', 'Klapptüre', 59.00, 63.78),
                   (7, '33333', 'KLAPPTÜRE', 'abc', NULL),
                   (4, '44444', 'Zwischentablar 😀', 0.5, 0.54),
                   (8, '55555', 'Ärmel', 7, 7.57),
                   (6, '66666', 'Rohr, 750 mm', 14.9, 16.11),
                   (11, NULL, NULL, NULL, NULL),
                   (10, '77777', 'O''Neil _x%', 1, 2),
                   (12, '88888', 'Zwischentablar ！', 1, 2);)");
    // U+FF01 comes before U+1F600 by code point (SQLite's order), after it in UTF-16
}

const QStringList kColumns{"Artikelnummer", "Artikel", "PreisOhneMwSt", "PreisMitMwSt"};

TableCopy priceCopy() { return TableCopy({"SELECT * FROM PreisListe", kColumns, "Artikel"}); }

// Keeps the order of the rows, so comparing two results checks the order as well as which rows are
// there.
std::vector<std::int64_t> idsOf(const std::vector<ListRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const ListRow& r : rows) ids.push_back(r.id);
    return ids;
}

// The first column of the query must be the ID, as only column 0 is read. The order is the one
// SQLite returns, which makes this the expected side of the comparisons.
std::vector<std::int64_t> idsOfQuery(db::Database& db, const QString& sql, const QVariantList& values = {}) {
    db::Statement query = db.prepare(sql);
    query.bindAll(values);
    std::vector<std::int64_t> ids;
    while (query.step()) ids.push_back(query.int64(0));
    return ids;
}

// Each test gets its own database file. Members are destroyed in reverse order, so db goes before
// dir removes the folder. path is kept for opening a second connection to the same file.
class TableCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("Lagerliste.sqlite"));
        db = db::Database::createNew(path);
        fillFixture(db);
    }
    QTemporaryDir dir;
    QString path;
    db::Database db;
};

TEST_F(TableCopyTest, KeepsTheOrderOfOrderBy) {
    TableCopy copy = priceCopy();
    copy.load(db);
    // IDs 5 and 6 share the name 'Rohr, 750 mm' and IDs 3 and 11 have none, so the copy must also
    // agree with SQLite on ties and on NULLs, which sort first.
    EXPECT_EQ(idsOf(copy.rows()), idsOfQuery(db, "SELECT ID FROM PreisListe ORDER BY Artikel"));
    EXPECT_EQ(idsOf(copy.rowsInTableOrder()), idsOfQuery(db, "SELECT ID FROM PreisListe"));
    EXPECT_EQ(copy.rows()[copy.size() - 1].cells[1], "Ärmel");  // by its UTF-8 bytes: after "Z"
}

TEST_F(TableCopyTest, CellsReadAsTheTableShowsThem) {
    TableCopy copy = priceCopy();
    copy.load(db);
    const std::vector<ListRow> rows = copy.rowsInTableOrder();
    EXPECT_EQ(rows[4].id, 5);
    EXPECT_EQ(rows[4].cells, (QStringList{"10741", "Rohr, 750 mm", "14.9", "16.11"}));
    EXPECT_EQ(rows[1].cells[0], "22222");
    EXPECT_EQ(rows[1].cells[2], "59");  // stored as stored: 59.00 became 59
    EXPECT_EQ(rows[0].cells[3], "");    // NULL shows empty
}

TEST_F(TableCopyTest, SearchesListTheRowsOfTheBoundLikeQuery) {
    TableCopy copy = priceCopy();
    copy.load(db);
    // Wrapped as a subquery so that the ID alone is left as column 0 for idsOfQuery.
    const QString sql = QStringLiteral("SELECT ID FROM (%1)").arg(shell::likeSearchSql("PreisListe", kColumns, "Artikel"));
    // The texts are not escaped, so % and _ act as wildcards on both sides. The empty text becomes
    // '%%', which matches any value but NULL, so ID 11 stays out. SQLite's built-in LIKE folds
    // case for ASCII letters only: 'tür' finds 'Klapptüre' but not 'KLAPPTÜRE'. Numbers match by
    // their text, so '4.9' finds 14.9.
    for (const char* text : {"", "%", "_", "rohr", "ROHR", "tür", "TÜR", "Ü", "4.9", "16.1", "1351", "'", "_x%", "750 mm",
                             "😀", "x_", "0", "zz"}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(idsOf(copy.search(t, {0, 1, 2, 3})), idsOfQuery(db, sql, {QStringLiteral("%") + t + "%"}))
            << "search text: " << text;
    }
    // one column only
    EXPECT_EQ(idsOf(copy.search("1", {0})),
              idsOfQuery(db, "SELECT ID FROM PreisListe WHERE Artikelnummer LIKE '%1%' ORDER BY Artikel"));
}

TEST_F(TableCopyTest, ATextHoldingAnyCharacterMatchesAsLikeDoes) {
    // A match never runs from one column into the next ("8ab"), and a rare
    // character in a cell or in the text matches as LIKE matches it.
    db.exec("INSERT INTO PreisListe VALUES (99, '88888', 'ab' || char(65535) || 'cd', 1, 1)");
    TableCopy copy = priceCopy();
    copy.load(db);
    const QString sql = QStringLiteral("SELECT ID FROM (%1)")
                            .arg(shell::likeSearchSql("PreisListe", {"Artikelnummer", "Artikel"}, "Artikel"));
    for (const QString& t : {QStringLiteral("b\uFFFFc"), QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("bc"),
                             QStringLiteral("\uFFFF"), QStringLiteral("8ab")}) {
        // Only columns 0 and 1 are searched: ID 7 holds 'abc' in PreisOhneMwSt, which would
        // otherwise match 'bc'.
        const std::vector<std::int64_t> listed = idsOf(copy.search(t, {0, 1}));
        EXPECT_EQ(listed, idsOfQuery(db, sql, {QStringLiteral("%") + t + "%"})) << t.toStdString();
        // Keeps two empty lists from passing as agreement: just 'bc', which skips the character
        // between, and '8ab', which spans two columns, may find nothing.
        EXPECT_EQ(listed.empty(), t == QStringLiteral("bc") || t == QStringLiteral("8ab")) << t.toStdString();
    }
}

TEST_F(TableCopyTest, ARowReadAgainTakesItsNewPlace) {
    TableCopy copy = priceCopy();
    copy.load(db);
    // The NUMERIC column turns the text '12.50' into the number 12.5. The new name moves the row
    // from near the end of the order to right after the NULLs.
    db.exec("UPDATE PreisListe SET Artikel = 'Aaa', PreisOhneMwSt = '12.50' WHERE ID = 4");
    copy.reloadRow(db, 4);
    EXPECT_EQ(idsOf(copy.rows()), idsOfQuery(db, "SELECT ID FROM PreisListe ORDER BY Artikel"));
    EXPECT_EQ(copy.search("12.5", {2}).size(), 1u);
    EXPECT_TRUE(copy.search("12.50", {2}).empty());  // the table holds the number 12.5

    db.exec("DELETE FROM PreisListe WHERE ID = 9");
    // Reading an ID that the table no longer has takes the row out of the copy, leaving 11 of the
    // 12.
    copy.reloadRow(db, 9);
    EXPECT_FALSE(copy.contains(9));
    EXPECT_EQ(copy.size(), 11u);
}

TEST_F(TableCopyTest, KeepsItsOwnOrderWhenTheColumnCollatesOtherwise) {
    // The copy lets SQLite sort; a column declared NOCASE sorts otherwise,
    // and the copy still keeps the BINARY order its searches and row
    // reloads rely on.
    db.exec("CREATE TABLE Faelle (ID INTEGER PRIMARY KEY, Artikel TEXT COLLATE NOCASE);"
            "INSERT INTO Faelle VALUES (1, 'b'), (2, 'A'), (3, 'a'), (4, 'B');");
    TableCopy copy({"SELECT * FROM Faelle", {"Artikel"}, "Artikel"});
    copy.load(db);
    // In BINARY order capitals come before small letters: A, B, a, b. NOCASE would put both forms
    // of A ahead of both forms of B.
    EXPECT_EQ(idsOf(copy.rows()), (std::vector<std::int64_t>{2, 4, 3, 1}));
    db.exec("UPDATE Faelle SET Artikel = 'C' WHERE ID = 3");
    copy.reloadRow(db, 3);
    // The same list is right again: 'C' still falls after 'B' and before 'b', so ID 3 keeps its
    // place.
    EXPECT_EQ(idsOf(copy.rows()), (std::vector<std::int64_t>{2, 4, 3, 1}));
}

TEST_F(TableCopyTest, SeesChangesMadeByAnotherConnection) {
    TableCopy copy = priceCopy();
    copy.load(db);
    EXPECT_FALSE(copy.changedElsewhere(db));
    db.exec("UPDATE PreisListe SET Artikel = 'eigene' WHERE ID = 1");
    EXPECT_FALSE(copy.changedElsewhere(db));  // our own write: the window reads the row itself
    db::Database other = db::Database::openExisting(path);
    other.exec("UPDATE PreisListe SET Artikel = 'fremd' WHERE ID = 1");
    EXPECT_TRUE(copy.changedElsewhere(db));
    // Loading takes the present state as the new baseline, so the same foreign write is not
    // reported twice.
    copy.load(db);
    EXPECT_FALSE(copy.changedElsewhere(db));
}

TEST(NumberCells, TakeNumbersInTheFormsAUserTypes) {
    // nullopt means that the text is refused. An empty string is a valid result, for a cell left
    // blank.
    struct Case {
        const char* typed;
        std::optional<QString> price;
        std::optional<QString> count;
    };
    // A comma is taken as the decimal sign and an apostrophe as a thousands separator, so
    // "1'234.50" gives 1234.50, while "1,234.50" would have two decimal signs and is refused.
    // Digits stay as typed, trailing zeros included. The whole-number form refuses a decimal sign
    // but takes a minus.
    const Case cases[] = {
        {"12,50", "12.50", std::nullopt},
        {" 12.5 ", "12.5", std::nullopt},
        {"1'234.50", "1234.50", std::nullopt},
        {"1'234", "1234", "1234"},
        {"-3", "-3", "-3"},
        {"", "", ""},
        {"   ", "", ""},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
        {"1,234.50", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {".5", ".5", std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::numberCellText(QString::fromUtf8(c.typed)), c.price) << c.typed;
        EXPECT_EQ(shell::wholeNumberCellText(QString::fromUtf8(c.typed)), c.count) << c.typed;
    }
    EXPECT_EQ(shell::priceNotANumberText(), " Fehler \r Der Preis muss eine Zahl sein. ");
}

TEST(CellWriteBack, PutsTheColumnOfTheListIntoTheStatement) {
    const shell::CellTable table{"Preisliste", kColumns};
    // A column name cannot be bound as a parameter, so it goes into the SQL text from the table's
    // list. With four columns the valid indexes are 0 to 3, and both neighbours of that range must
    // throw.
    EXPECT_EQ(shell::cellUpdateSql(table, 2), "UPDATE Preisliste SET PreisOhneMwSt = ? WHERE ID = ?;");
    EXPECT_THROW(shell::cellUpdateSql(table, 4), std::out_of_range);
    EXPECT_THROW(shell::cellUpdateSql(table, -1), std::out_of_range);
}

TEST_F(TableCopyTest, CellWriteBackBindsTextAndId) {
    const shell::CellTable table{"Preisliste", kColumns};
    // 'Preisliste' reaches the table created as PreisListe because SQLite compares table names
    // without regard to ASCII case. The quote and the semicolon in the value must arrive as plain
    // text.
    shell::writeCell(db, table, 1, 7, "Robert'); DROP TABLE PreisListe;--");
    EXPECT_EQ(db.scalar("SELECT Artikel FROM PreisListe WHERE ID = 7").toString(), "Robert'); DROP TABLE PreisListe;--");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM PreisListe WHERE Artikel = 'KLAPPTÜRE'").toInt(), 0);
}

// ---- The window shell

const platform::ControlRow kTestControls[] = {
    {1, platform::ControlKind::ListBox, "ListboxTest", 0, 0, 400, 250, "", 0,
     platform::control_flag::TabStop | platform::control_flag::StretchRight | platform::control_flag::StretchDown},
    {2, platform::ControlKind::PushButton, "PushButtonDrucken", 20, 260, 80, 20, "Drucken", 1,
     platform::control_flag::TabStop | platform::control_flag::FollowBottom},
    {3, platform::ControlKind::TextField, "TextFieldKunde", 300, 260, 80, 22, "", 2,
     platform::control_flag::TabStop | platform::control_flag::FollowBottom | platform::control_flag::FollowRight},
};

const shell::ListWindowFrame kTestFrame{"WindowTest", "Testliste", 400, 290, true, shell::MenuBarKind::MainMenuBar};

// A window with two fixed rows that collects finished edits instead of writing them to a database.
// The row IDs 3 and 4 differ from the row indexes 0 and 1, so a mix-up of the two would show.
class TestWindow : public shell::ListWindow {
public:
    TestWindow() : ListWindow(kTestFrame, kTestControls, {}) {
        list()->setColumns(std::vector<platform::ListColumn>{{"Name", 200}, {"Ort", 0}});
        list()->setRows({{3, {"Muster", "Bern"}}, {4, {"Beispiel", "Thun"}}});
        list()->hooks.editEnded = [this](const platform::EditEnd& e) { written.push_back(e); };
    }
    std::vector<platform::EditEnd> written;
};

class ListWindowTest : public ::testing::Test {
protected:
    // The order matters: the window is closed, then pending deleteLater() calls are carried out by
    // hand, since no event loop runs between tests, and only then are the globals reset.
    void TearDown() override {
        if (TestWindow* w = shell::existing<TestWindow>()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::resetGlobals();
    }
};

TEST_F(ListWindowTest, OneWindowPerClassUntilItCloses) {
    TestWindow* first = shell::instance<TestWindow>();
    EXPECT_EQ(shell::instance<TestWindow>(), first);
    EXPECT_EQ(first->objectName(), "WindowTest");
    EXPECT_EQ(first->windowTitle(), "Testliste");
    ASSERT_NE(first->list(), nullptr);
    EXPECT_EQ(first->list()->objectName(), "ListboxTest");
    first->close();
    EXPECT_EQ(shell::existing<TestWindow>(), nullptr);  // closing counts as closed
    TestWindow* second = shell::instance<TestWindow>();
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(second->isClosing());
}

TEST_F(ListWindowTest, SchliessenClosesTheWindowAndWritesAnOpenEdit) {
    TestWindow* w = shell::instance<TestWindow>();
    shell::showInFront(w);
    // Row index 1 and column index 1 are the cell 'Thun' of the row with ID 4, the ID expected in
    // the edit below.
    w->list()->editCell(1, 1);
    w->list()->editor()->setText("Spiez");
    QAction* close = shell::findMenuAction(w, "DateiSchliessen");
    ASSERT_NE(close, nullptr);
    close->trigger();
    // Reading w after it closed relies on its deletion being deferred until TearDown sends the
    // posted events.
    ASSERT_EQ(w->written.size(), 1u);
    EXPECT_EQ(w->written[0].id, 4);
    EXPECT_EQ(w->written[0].text, "Spiez");
    EXPECT_EQ(shell::existing<TestWindow>(), nullptr);
}

TEST_F(ListWindowTest, AMissingDatabaseIsReportedOnceAndNotCreated) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("Lagerliste.sqlite");
    TestWindow* w = shell::instance<TestWindow>();
    // Both failures fall into one user action, so only the first is shown and 'noch einmal' is
    // swallowed.
    w->handle([&] {
        EXPECT_FALSE(w->openDatabase(missing));
        w->reportDatabaseError("noch einmal");
    });
    EXPECT_FALSE(w->hasDatabase());
    EXPECT_FALSE(QFileInfo::exists(missing));
    const QStringList& messages = testing_support::fakeUi().messages;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Datenbankfehler: Die Datenbank")) << messages[0].toStdString();
}

TEST_F(ListWindowTest, EachUserActionShowsAtMostOneDatabaseMessage) {
    TestWindow* w = shell::instance<TestWindow>();
    // Each outer handle() is one user action. The nested one belongs to it, so its error is caught
    // but not shown, and two rounds give two messages.
    for (int action = 0; action < 2; ++action) {
        w->handle([&] {
            w->reportDatabaseError("database is locked");
            w->handle([&] { throw db::Error("no such table: PreisListe"); });
        });
    }
    w->handle([] { throw std::runtime_error("kaputt"); });
    EXPECT_EQ(testing_support::fakeUi().messages,
              (QStringList{"Datenbankfehler: database is locked", "Datenbankfehler: database is locked", " Fehler \r kaputt "}));
}

TEST_F(ListWindowTest, ADatabaseFailureIsKnownUntilTheNextAction) {
    TestWindow* w = shell::instance<TestWindow>();
    bool insideAfterFailure = false;
    // The inner handle() catches the error, so the outer action goes on and can ask whether the
    // database failed. The end of the outer action does not clear that state; the next action,
    // even an empty one, does.
    w->handle([&] {
        w->handle([] { throw db::Error("database is locked"); });
        insideAfterFailure = w->databaseFailed();
    });
    EXPECT_TRUE(insideAfterFailure);
    EXPECT_TRUE(w->databaseFailed());
    w->handle([] {});
    EXPECT_FALSE(w->databaseFailed());
}

TEST_F(ListWindowTest, ControlsFollowTheEdgesTheirRowsName) {
    TestWindow* w = shell::instance<TestWindow>();
    shell::showInFront(w);
    // With 100 more in width and 50 more in height, the list grows from 400 x 250 to 500 x 300,
    // the button moves down from y 260 to 310, and the field moves both ways, from (300, 260) to
    // (400, 310).
    w->resize(w->width() + 100, w->height() + 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->control("ListboxTest")->geometry(), QRect(0, 0, 500, 300));
    EXPECT_EQ(w->control("PushButtonDrucken")->geometry(), QRect(20, 310, 80, 20));
    EXPECT_EQ(w->control("TextFieldKunde")->geometry(), QRect(400, 310, 80, 22));
}

TEST_F(ListWindowTest, BoundHandlersRunAsUserActions) {
    TestWindow* w = shell::instance<TestWindow>();
    int presses = 0;
    w->bind("PushButtonDrucken", platform::Event::Action, [&] {
        ++presses;
        // An exception must not travel through Qt's signal delivery, so the code behind bind() has
        // to catch this one and report it as handle() does.
        throw db::Error("disk I/O error");
    });
    w->control<QPushButton>("PushButtonDrucken")->click();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(testing_support::fakeUi().messages, QStringList{"Datenbankfehler: disk I/O error"});
}


// Dates and numbers as a document table holds them: ties, NULLs, dates in
// other forms, a number typed as text, characters beyond the basic plane.
TEST(TableCopyWhere, ListsTheRowsOfTheQueryInItsOrder) {
    QTemporaryDir dir;
    db::Database db = db::Database::createNew(dir.filePath("k.sqlite"));
    // IDs 1 and 4 agree in date and number, so they tie on all sort keys. In the INTEGER column
    // 'abc' stays text, which sorts after numbers, and 20003.5 stays a real.
    db.exec(R"(CREATE TABLE R (ID INTEGER PRIMARY KEY AUTOINCREMENT, Datum TEXT, Kundenname TEXT, Nr INTEGER, Status TEXT);
               INSERT INTO R (Datum, Kundenname, Nr, Status) VALUES
                   ('05.03.2024', 'Meier', 20003, 'offen'), ('01.03.2024', 'meier AG', 20002, 'bezahlt'),
                   ('17.11.2023', 'Müller', 20001, 'offen'), ('05.03.2024', 'Keller', 20003, 'offen'),
                   (NULL, 'Neuer Kunde', NULL, NULL), ('6.5.24', 'Huber', 'abc', 'offen'),
                   ('05.03.2024', NULL, 19999, ''), ('😀5.03.2024', 'X', 5, 'offen'),
                   ('05.03.2024', 'Meier', 20003.5, 'Offen'), ('', 'Leer', 20010, 'offen');)");
    shell::TableCopy copy({"SELECT * FROM R", {"Datum", "Kundenname", "Nr", "Status"}, ""});

    const QString order = "substr(Datum,7,4) %1, substr(Datum,4,2) %1, substr(Datum,1,2) %1, Nr %1";
    // A key is column index, start, length and direction, with the start counted from 1 as in
    // substr: for '05.03.2024', {0, 7, 4} gives '2024'. Length 0 takes the whole value, as for Nr.
    // Positions count characters, not UTF-16 units: in '😀5.03.2024' the year starts at character 7
    // but at unit 8.
    const auto keys = [](bool descending) {
        return std::vector<TableCopy::OrderKey>{
            {0, 7, 4, descending}, {0, 4, 2, descending}, {0, 1, 2, descending}, {2, 0, 0, descending}};
    };
    struct Case {
        // In order: the column that must equal a value, or -1 for none, that value, the columns to
        // search, and the search text.
        TableCopy::Where where;
        QString sqlWhere;
        QVariantList values;
    };
    // Equality is exact, so 'offen' leaves out 'Offen', and '' does not find the NULL status. LIKE
    // ignores ASCII case, so 'meier' finds 'Meier' and 'meier AG'. '2000' matches numbers by their
    // text, 20003.5 among them.
    const Case cases[] = {
        {{}, "", {}},
        {{3, "offen", {}, {}}, "WHERE Status = ?1", {"offen"}},
        {{3, "", {}, {}}, "WHERE Status = ?1", {""}},
        {{-1, {}, {1, 2, 0}, "meier"}, "WHERE Kundenname LIKE ?1 OR Nr LIKE ?1 OR Datum LIKE ?1", {"%meier%"}},
        {{-1, {}, {1, 2, 0}, ""}, "WHERE Kundenname LIKE ?1 OR Nr LIKE ?1 OR Datum LIKE ?1", {"%%"}},
        {{-1, {}, {1, 2, 0}, "2000"}, "WHERE Kundenname LIKE ?1 OR Nr LIKE ?1 OR Datum LIKE ?1", {"%2000%"}},
        {{3, "offen", {1, 2, 0}, ".03.2024"},
         "WHERE Status = ?1 AND Kundenname LIKE ?2 OR Status = ?1 AND Nr LIKE ?2 OR Status = ?1 AND Datum LIKE ?2",
         {"offen", "%.03.2024%"}},
    };
    // with a character beyond the basic plane in a key, and (the short keys
    // sorted as numbers) without
    for (const bool beyond : {true, false}) {
        // This pass has to come second, as it deletes the row with the character for good. The new
        // row gives the keys '2024', 'ab' and '0x', two of which are not numbers.
        if (!beyond) db.exec("DELETE FROM R WHERE Kundenname = 'X'; INSERT INTO R (Datum, Kundenname, Nr) VALUES ('0x.ab.2024c', 'Y', -2.5);");
        copy.load(db);
        for (const Case& c : cases) {
            for (bool descending : {true, false}) {
                const QString sql =
                    "SELECT ID FROM R " + c.sqlWhere + " ORDER BY " + order.arg(descending ? "desc" : "asc");
                EXPECT_EQ(idsOf(copy.rowsWhere(c.where, keys(descending))), idsOfQuery(db, sql, c.values))
                    << sql.toStdString() << (beyond ? " beyond" : "");
            }
        }
    }
}

}  // namespace
