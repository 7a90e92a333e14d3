// The receipt and invoice lists through their real windows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "business/documentlists.h"
#include "calculator/calculatorwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "support/fakeui.h"

namespace {

using business::DocumentList;
using business::Quittungen;
using business::Rechnungen;

// Drives the receipt and invoice windows as a user would and compares what they list, store and
// report with the database. SetUp gives each test its own copy of the template database and points
// the shell's globals at it, which has to happen before the first window is shown. Test rows go in
// through the fixture's own connection, so an open window shows them after its next load.
// Messages, dialogs and opened files end up in the shared fake UI, where the tests read them.
class DocumentListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows are single instances that outlive a test body, so one left open would still
        // work on the previous test's database path.
        closeWindows();
        shell::resetGlobals();
        ui.clear();
        ASSERT_TRUE(dir.isValid());
        databasePath = dir.filePath("Kundenkartei.sqlite");
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/KundenkarteiInstall.sqlite", databasePath));
        // QFile::copy() takes over the permissions of the source. A write-protected template would
        // otherwise give a copy that no insert could change.
        QFile::setPermissions(databasePath, QFile::ReadOwner | QFile::WriteOwner);
        // The closing slash belongs to the path: the tests append the bare file name to it when
        // they work out where a PDF is expected.
        documents = dir.path() + "/Dokumente/";
        QDir().mkpath(documents);
        shell::globals().KundenDatenbankPfad = databasePath;
        shell::globals().DokumentePfad = documents;
        db = db::Database::openExisting(databasePath);
    }
    // The windows go first, while the paths they work with still hold. The temporary directory is
    // a member and is removed after this, when no window uses the database file any more.
    void TearDown() override {
        closeWindows();
        shell::resetGlobals();
    }
    static void closeWindows() {
        if (Quittungen* w = Quittungen::existing()) w->close();
        if (Rechnungen* w = Rechnungen::existing()) w->close();
        if (calc::CalculatorWindow* w = calc::CalculatorWindow::existing(calc::Role::Ist)) w->close();
        // Delivers pending deleteLater() calls at once, as processEvents() would not outside a
        // running event loop. Without it existing() could still return a window that has just been
        // closed, and the next test would go on with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The number is a QVariant because the column takes integers, text and NULL alike, and the
    // tests need all of these forms. Returns the ID of the new row, by which the tests recognise
    // it in the list.
    std::int64_t invoice(const QString& datum, const QString& name, const QVariant& number, const QString& status) {
        db::Statement insert = db.prepare("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, ArtikelID, Status) VALUES (?, ?, ?, 0, ?)");
        insert.bind(1, datum).bind(2, name).bind(3, number).bind(4, status);
        insert.run();
        return db.lastInsertRowId();
    }
    std::int64_t receipt(const QString& datum, const QString& name, const QVariant& number) {
        db::Statement insert = db.prepare("INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr, ArtikelID) VALUES (?, ?, ?, 0)");
        insert.bind(1, datum).bind(2, name).bind(3, number);
        insert.run();
        return db.lastInsertRowId();
    }

    // Runs the pending events before returning, so that the first load and layout are done when
    // the test looks at the window. Calling it again for an open window brings that same window to
    // the front.
    template <class W>
    W* shown() {
        W* w = W::Instanz();
        shell::showInFront(w);
        QCoreApplication::processEvents();
        return w;
    }

    static std::vector<std::int64_t> listed(DocumentList* w) {
        std::vector<std::int64_t> ids;
        for (const auto& row : w->listbox()->rows()) ids.push_back(row.id);
        return ids;
    }
    static QStringList column(DocumentList* w, int c) {
        QStringList cells;
        for (int r = 0; r < w->listbox()->rowCount(); ++r) cells << w->listbox()->cell(r, c);
        return cells;
    }
    // Runs a list statement on the fixture's connection and returns the IDs in result order, so a
    // comparison with listed() checks the sorting as well as the selection. The ID column is
    // looked up by name on the first row and kept for the rest, because its position depends on
    // the statement.
    std::vector<std::int64_t> ofQuery(const QString& sql, const QVariantList& values) {
        db::Statement query = db.prepare(sql);
        query.bindAll(values);
        std::vector<std::int64_t> ids;
        for (int idColumn = -1; query.step();) {
            if (idColumn < 0)
                for (int c = 0; c < query.columnCount(); ++c)
                    if (query.columnName(c) == "ID") idColumn = c;
            ids.push_back(query.int64(idColumn));
        }
        return ids;
    }
    // Emits the header's own signal in place of a mouse click, so no pixel position of a section
    // has to be worked out.
    static void pressHeading(DocumentList* w, int column) {
        Q_EMIT w->listbox()->horizontalHeader()->sectionClicked(column);
    }
    // setText() sends no key events, and the windows search when a key is released. The event
    // therefore only sets off the search; a release inserts no character, so the field keeps
    // exactly the given text.
    static void search(DocumentList* w, const QString& text) {
        w->searchField()->setText(text);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(w->searchField(), &up);
    }
    // Takes one of two ways. A text that is an entry of the box, letter case included, is picked
    // from the list; anything else, such as "Offen", "off" or the empty text, is typed and
    // confirmed with Return.
    static void chooseStatus(DocumentList* w, const QString& text) {
        QComboBox* box = w->statusBox();
        const int index = box->findText(text, Qt::MatchExactly);
        if (index >= 0) {
            box->setCurrentIndex(index);
            // Qt emits activated() only when a user picks an entry, not for setCurrentIndex(), so
            // the signal has to be sent by hand.
            Q_EMIT box->activated(index);
        } else {
            // typed, then Return
            box->setEditText(text);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(box, &down);
        }
    }
    // QPushButton::click() does nothing on a disabled button, so a test that clicks too early sees
    // no effect rather than an error.
    static void click(DocumentList* w, const char* button) {
        w->control<QPushButton>(QString::fromUtf8(button))->click();
    }

    // One object shared by all tests, which is why SetUp clears it and some tests clear it again
    // before the step they measure.
    testing_support::FakeUi& ui = testing_support::fakeUi();
    QTemporaryDir dir;
    QString databasePath;
    QString documents;
    // Declared after dir and so destroyed before it: this connection is gone when the directory
    // with the database file is deleted.
    db::Database db;
};

TEST_F(DocumentListTest, InvoicesOpenNewestFirstAndTheDateHeadingAlternates) {
    const auto a = invoice("05.03.2024", "Meier", 20003, "offen");
    const auto b = invoice("01.03.2024", "Keller", 20002, "offen");
    const auto c = invoice("17.11.2023", "Huber", 20001, "offen");
    const auto d = invoice("05.03.2024", "Weber", 20004, "offen");
    // The newest row of all, yet it must not appear: the window opens on the status "offen".
    invoice("06.03.2024", "Bezahlt AG", 20005, "bezahlt");
    Rechnungen* w = shown<Rechnungen>();
    EXPECT_EQ(listed(w), (std::vector<std::int64_t>{d, a, b, c}));
    EXPECT_EQ(column(w, 3), QStringList({"offen", "offen", "offen", "offen"}));

    pressHeading(w, 0);
    EXPECT_EQ(listed(w), (std::vector<std::int64_t>{c, b, a, d}));
    // The sign holds the date order: -1 for oldest first, 1 for newest first. It has to survive
    // sorting by another column, as the check after the name heading shows.
    EXPECT_EQ(w->RechnungsDatum(), -1);
    pressHeading(w, 0);
    EXPECT_EQ(listed(w), (std::vector<std::int64_t>{d, a, b, c}));
    // another heading sorts by the text and leaves the date order alone
    pressHeading(w, 1);
    EXPECT_EQ(column(w, 1), QStringList({"Huber", "Keller", "Meier", "Weber"}));
    EXPECT_EQ(w->RechnungsDatum(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Does not spell out the expected rows but runs the window's current statement again and compares.
// The rows are chosen to upset sorting and searching: NULL and empty dates, a two-digit year, a
// number that is text, a line break in a name.
TEST_F(DocumentListTest, ListsWhatTheQueriesList) {
    // dates in other forms, NULLs, a number typed as text, equal dates
    receipt("05.03.2024", "Meier AG\rz.H. Frau Meier", 30002);
    receipt("05.03.2024", "Keller", 30003);
    receipt(QString(), "Neuer Kunde", QVariant());
    receipt("6.5.24", "Müller", "abc");
    receipt("17.11.2023", "meier", 30001);
    receipt("", "Leer", 30010);
    Quittungen* w = shown<Quittungen>();
    const auto& kind = business::receiptListKind();
    const auto check = [&](const char* what) {
        const business::ListStatement s = w->currentStatement();
        EXPECT_EQ(listed(w), ofQuery(business::listStatementSql(kind, s), business::listStatementValues(s))) << what;
    };
    check("opening");
    pressHeading(w, 0);
    check("oldest first");
    // The statement is fetched anew for each text, so the window's list and the query must agree
    // on the wildcards % and _, on ü, and on a text that spans the line break in a name.
    for (const char* text : {"meier", "2024", ".03.", "3000", "", "ü", "%", "_", "Meier AG\rz"}) {
        search(w, QString::fromUtf8(text));
        check(text);
    }
    search(w, "meier");
    EXPECT_EQ(column(w, 1).size(), 2);  // "Meier AG…" and "meier", not "Müller"
}

// Follows the status and the search as they act on each other, so the order of the steps matters:
// each expectation builds on the status left by the step before.
TEST_F(DocumentListTest, StatusBoxAndSearchOfTheInvoiceList) {
    invoice("05.03.2024", "Meier", 20003, "offen");
    invoice("01.03.2024", "Meier & Co", 20002, "bezahlt");
    invoice("17.11.2023", "Huber", 20001, "bezahlt");
    invoice("01.01.2024", "Ohne Status", 20000, "");
    Rechnungen* w = shown<Rechnungen>();
    const auto& kind = business::invoiceListKind();
    const auto names = [&] { return column(w, 1); };
    EXPECT_EQ(names(), QStringList({"Meier"}));

    // Filled in beforehand so that the next step can show the status change emptying it. If the
    // search stayed in force, "Huber" would be missing from the paid invoices.
    search(w, "meier");
    chooseStatus(w, "bezahlt");
    EXPECT_EQ(names(), QStringList({"Meier & Co", "Huber"}));
    EXPECT_EQ(w->searchField()->text(), "");  // the status empties the search
    search(w, "meier");
    EXPECT_EQ(names(), QStringList({"Meier & Co"}));  // searched within the status

    // Not an entry of the box in this spelling, so it goes in as typed text and still finds
    // "offen": letter case does not count for a typed status.
    chooseStatus(w, "Offen");
    EXPECT_EQ(names(), QStringList({"Meier"}));
    chooseStatus(w, "off");
    EXPECT_EQ(names(), QStringList({"Meier"}));  // a part of a word changes nothing
    // An empty status chosen in the box lifts the filter, so all four rows appear, newest first,
    // including the one whose status is empty.
    chooseStatus(w, "");
    EXPECT_EQ(names(), QStringList({"Meier", "Meier & Co", "Ohne Status", "Huber"}));
    const business::ListStatement all = w->currentStatement();
    EXPECT_EQ(listed(w), ofQuery(business::listStatementSql(kind, all), business::listStatementValues(all)));
    // with the box empty a search finds the rows of the empty status only
    search(w, "o");
    EXPECT_EQ(names(), QStringList({"Ohne Status"}));
    const business::ListStatement searched = w->currentStatement();
    EXPECT_EQ(listed(w), ofQuery(business::listStatementSql(kind, searched), business::listStatementValues(searched)));
    // a status with an apostrophe is plain text
    w->statusBox()->setEditText("o'ffen");
    // The status was put in the box without Return, so this search has to read it from there. The
    // apostrophe must reach the query as a value; inside the SQL text it would end the string and
    // cause a database error message.
    search(w, "");
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DocumentListTest, LeavingTheStatusBoxTakesItsTextAndGoesToTheSearchField) {
    invoice("05.03.2024", "Meier", 20003, "offen");
    invoice("01.03.2024", "Huber", 20002, "bezahlt");
    Rechnungen* w = shown<Rechnungen>();
    // Keyboard focus moves only within the active window. Without this the status box would never
    // gain focus, and so could not lose it either.
    QApplication::setActiveWindow(w);
    w->statusBox()->setFocus();
    QCoreApplication::processEvents();
    w->statusBox()->setEditText("BEZAHLT");
    // The list is given the focus, but the window passes it on: the check below expects the search
    // field to have it.
    w->listbox()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(column(w, 1), QStringList({"Huber"}));
    EXPECT_EQ(QApplication::focusWidget(), w->searchField());
}

// Both rows agree in everything but their ID, so a write that found its row by the visible values
// would change the second one too. The loop runs the same steps on both windows.
TEST_F(DocumentListTest, EditsAreWrittenToTheirRowAndTabWrapsWithinTheRow) {
    for (const bool invoices : {false, true}) {
        closeWindows();
        db.exec("DELETE FROM Quittungen; DELETE FROM Rechnungen;");
        const std::int64_t first = invoices ? invoice("05.03.2024", "Gleich", 1, "offen") : receipt("05.03.2024", "Gleich", 1);
        const std::int64_t second = invoices ? invoice("05.03.2024", "Gleich", 1, "offen") : receipt("05.03.2024", "Gleich", 1);
        DocumentList* w = invoices ? static_cast<DocumentList*>(shown<Rechnungen>()) : shown<Quittungen>();
        platform::EditableList* list = w->listbox();
        const int row = list->rowOfId(first);
        list->editCell(row, 2);
        list->editor()->setText("777");
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        QApplication::sendEvent(list->editor(), &tab);
        // The invoice list has a fourth column, Status, so it takes one more Tab to get from the
        // number back to the date.
        if (invoices) {
            EXPECT_EQ(list->editingColumn(), 3);
            QApplication::sendEvent(list->editor(), &tab);
        }
        EXPECT_EQ(list->editingColumn(), 0);  // after the last column the first, same row
        EXPECT_EQ(list->editingId(), first);
        list->editor()->setText("01.01.2020");
        list->commitEdit();
        const QString table = invoices ? "Rechnungen" : "Quittungen";
        const QString numberColumn = invoices ? "Rechnungsnr" : "Quittungsnr";
        const auto value = [&](const QString& column, std::int64_t id) {
            // Table and column names cannot be bound as parameters and are joined into the text,
            // which is fine for the fixed names used here; the ID is bound.
            return db.scalar("SELECT " + column + " FROM " + table + " WHERE ID = ?", {qlonglong(id)}).toString();
        };
        EXPECT_EQ(value("Datum", first), "01.01.2020");
        EXPECT_EQ(value(numberColumn, first), "777");
        EXPECT_EQ(value("Datum", second), "05.03.2024");
        EXPECT_EQ(value(numberColumn, second), "1");
        // the row stays where it was until the next load, which puts it in order
        EXPECT_EQ(list->rowOfId(first), row);
        // The edited date of 2020 is older than the other row's, so after loading the row belongs
        // at the end.
        w->LadeDatenbank();
        EXPECT_EQ(listed(w).back(), first);
    }
}

// Adding depends on another window: it goes ahead only while the customer name in the Ist window
// is empty. The new row then opens for editing in its date cell, provided the current status and
// search list it.
TEST_F(DocumentListTest, AddingNeedsAnEmptyCustomerInTheIstWindowAndOpensTheNewDate) {
    invoice("05.03.2024", "Meier", 20003, "offen");
    Rechnungen* w = shown<Rechnungen>();
    calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
    for (DocumentList* list : std::initializer_list<DocumentList*>{w, shown<Quittungen>()})
        EXPECT_EQ(list->control<QPushButton>("PushButtonHinzufügen")->text(), "Hinzufügen") << list->objectName().toStdString();
    // A single space already counts as a customer name, so the click must leave the table at its
    // one row.
    ist->setCustomerName(" ");
    click(w, "PushButtonHinzufügen");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Rechnungen").toInt(), 1);

    ist->setCustomerName("");
    click(w, "PushButtonHinzufügen");
    const std::int64_t id = db.scalar("SELECT max(ID) FROM Rechnungen").toLongLong();
    // In SQLite || gives NULL as soon as one part is NULL, so this one comparison also shows that
    // all three columns were filled.
    EXPECT_EQ(db.scalar("SELECT Kundenname || '|' || Status || '|' || ArtikelID FROM Rechnungen WHERE ID = ?", {qlonglong(id)}).toString(),
              "Neuer Kunde|offen|0");
    platform::EditableList* list = w->listbox();
    ASSERT_GE(list->rowOfId(id), 0);  // listed under "offen"
    EXPECT_TRUE(list->isEditing());
    EXPECT_EQ(list->editingId(), id);
    EXPECT_EQ(list->editingColumn(), 0);
    list->editor()->setText("07.03.2024");
    list->commitEdit();
    EXPECT_EQ(db.scalar("SELECT Datum FROM Rechnungen WHERE ID = ?", {qlonglong(id)}).toString(), "07.03.2024");

    // a search that leaves the new row out: stored, not listed, nothing opens
    Quittungen* q = shown<Quittungen>();
    // The new receipt is named "Neuer Kunde", which "xyz" does not match. The row must still be
    // stored, and with no cell to edit the window must not open an editor on some other row.
    search(q, "xyz");
    click(q, "PushButtonHinzufügen");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Quittungen").toInt(), 1);
    EXPECT_EQ(q->listbox()->rowCount(), 0);
    EXPECT_FALSE(q->listbox()->isEditing());
    search(q, "");
    EXPECT_EQ(q->listbox()->rowCount(), 1);
}

TEST_F(DocumentListTest, DeletingAsksAndRemovesOnlyTheSelectedRow) {
    const auto a = receipt("05.03.2024", "Meier", 30002);
    const auto b = receipt("01.03.2024", "Keller", 30001);
    Quittungen* w = shown<Quittungen>();
    auto* löschen = w->control<QPushButton>("PushButtonLöschen");
    auto* bearbeiten = w->control<QPushButton>("PushButtonBearbeiten");
    EXPECT_FALSE(löschen->isEnabled());
    w->listbox()->setSelectedRow(w->listbox()->rowOfId(a));
    EXPECT_TRUE(löschen->isEnabled());
    EXPECT_TRUE(bearbeiten->isEnabled());

    // One queued answer for the first click. The second click below finds the queue used up and
    // gets the fake's default answer, which lets the deletion go through.
    ui.dialogAnswers = {platform::Button::Cancel};
    click(w, "PushButtonLöschen");
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].message, "Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    EXPECT_EQ(ui.dialogs[0].actionCaption, "Löschen");
    EXPECT_EQ(ui.dialogs[0].icon, platform::Icon::Caution);
    EXPECT_EQ(listed(w).size(), 2u);

    click(w, "PushButtonLöschen");
    EXPECT_EQ(listed(w), std::vector<std::int64_t>{b});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Quittungen").toInt(), 1);
    // Deleting the selected row leaves nothing selected, so both buttons must go grey again and
    // not pass to the row that moves up.
    EXPECT_FALSE(löschen->isEnabled());
    EXPECT_FALSE(bearbeiten->isEnabled());
}

TEST_F(DocumentListTest, ADoubleClickOpensThePdfThePrintingNamed) {
    struct Case {
        bool invoices;
        const char* datum;
        const char* name;
        const char* number;
        const char* file;
        const char* kunde;
    };
    // The two lists build the file name differently: for 6.5.24 the receipt list keeps the date as
    // stored, the invoice list writes 06.05.2024. Of the name only the first line counts, so a
    // leading line break gives an empty one. Empty parts keep their spaces, which explains the
    // double blanks in the last two names.
    const Case cases[] = {
        {false, "06.05.2024", "Muster AG\rBahnhofstrasse 1", "30000", "Artikel von Muster AG 06.05.2024 30000.pdf", "Muster AG"},
        {false, "6.5.24", "Muster AG", "30000", "Artikel von Muster AG 6.5.24 30000.pdf", "Muster AG"},
        {true, "6.5.24", "Muster AG", "20001", "Artikel von Muster AG 06.05.2024 20001.pdf", "Muster AG"},
        {true, "", "Neuer Kunde", "", "Artikel von Neuer Kunde  .pdf", "Neuer Kunde"},
        {false, "06.05.2024", "\rMuster AG", "30000", "Artikel von  06.05.2024 30000.pdf", ""},
    };
    for (const Case& c : cases) {
        closeWindows();
        db.exec("DELETE FROM Quittungen; DELETE FROM Rechnungen;");
        const std::int64_t id = c.invoices ? invoice(c.datum, c.name, c.number, "offen") : receipt(c.datum, c.name, c.number);
        DocumentList* w = c.invoices ? static_cast<DocumentList*>(shown<Rechnungen>()) : shown<Quittungen>();
        const QString path = documents + QString::fromUtf8(c.file);
        ui.clear();
        w->listbox()->setSelectedRow(w->listbox()->rowOfId(id));
        // The file does not exist yet, so this first double click has to report the full path and
        // open nothing.
        w->Listbox_DoubleClick();
        ASSERT_EQ(ui.messages.size(), 1) << c.file;
        EXPECT_EQ(ui.messages[0], QString(" Fehler \r Das Dokument „%1“ kann nicht geöffnet werden. ").arg(path));
        EXPECT_TRUE(ui.launched.empty());
        EXPECT_EQ(w->control<QLineEdit>("TextFieldKunde")->text(), QString::fromUtf8(c.kunde));

        // An empty file is enough, since the fake UI only records what would be opened.
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        ui.clear();
        w->Listbox_DoubleClick();
        ASSERT_EQ(ui.launched.size(), 1u) << c.file;
        EXPECT_EQ(ui.launched[0], QUrl::fromLocalFile(path));
        EXPECT_TRUE(ui.messages.isEmpty());
        QFile::remove(path);
    }
    // without a selected row nothing happens
    Quittungen* w = shown<Quittungen>();
    w->listbox()->setSelectedRow(-1);
    ui.clear();
    w->Listbox_DoubleClick();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.launched.empty());
}

// The wrong path is set before the first window is shown, so the opening itself fails. Searching,
// sorting and adding afterwards must stay quiet, and none of them may create the file, as SQLite
// does by default when it opens a missing one.
TEST_F(DocumentListTest, AMissingDatabaseIsReportedOnceAndLeavesAnEmptyList) {
    shell::globals().KundenDatenbankPfad = dir.filePath("fehlt.sqlite");
    Quittungen* w = shown<Quittungen>();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Datenbankfehler: "));
    EXPECT_EQ(w->listbox()->rowCount(), 0);
    search(w, "x");
    pressHeading(w, 1);
    click(w, "PushButtonHinzufügen");
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("fehlt.sqlite")));
}

TEST_F(DocumentListTest, RowsOfAnotherConnectionShowAtTheNextLoad) {
    receipt("05.03.2024", "Meier", 30002);
    Quittungen* w = shown<Quittungen>();
    EXPECT_EQ(w->listbox()->rowCount(), 1);
    receipt("06.03.2024", "Keller", 30003);  // the articles window records through its own connection
    // The text is unchanged; the search serves here to make the window load again.
    search(w, "");
    EXPECT_EQ(column(w, 1), QStringList({"Keller", "Meier"}));
}

TEST_F(DocumentListTest, MenusOpenTheOtherListLoadedAndNotTheirOwn) {
    receipt("05.03.2024", "Meier", 30002);
    Quittungen* q = shown<Quittungen>();
    QAction* own = shell::findMenuAction(q, "DateiQuittungen");
    ASSERT_NE(own, nullptr);
    // The window's own entry does nothing visible. The check that follows relies on SetUp having
    // closed any invoice window.
    own->trigger();
    EXPECT_EQ(Rechnungen::existing(), nullptr);
    shell::findMenuAction(q, "DateiRechnungen")->trigger();
    Rechnungen* r = Rechnungen::existing();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    // chosen again, the open receipt list shows rows recorded meanwhile, once each
    receipt("06.03.2024", "Keller", 30003);
    shell::findMenuAction(r, "DateiQuittungen")->trigger();
    // The same pointer shows that the open window was reused. The exact comparison of the names
    // then shows that it was loaded again without listing older rows twice.
    EXPECT_EQ(Quittungen::existing(), q);
    EXPECT_EQ(column(q, 1), QStringList({"Keller", "Meier"}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DocumentListTest, LayoutOfTheTwoWindows) {
    Quittungen* q = shown<Quittungen>();
    Rechnungen* r = shown<Rechnungen>();
    EXPECT_EQ(q->windowTitle(), "Quittungen");
    EXPECT_EQ(r->windowTitle(), "Rechnungen");
    EXPECT_EQ(q->listbox()->heading(2), "Quittungsnr");
    // The heading carries a full stop that the column name in the database does not have, so the
    // one cannot stand in for the other.
    EXPECT_EQ(r->listbox()->heading(2), "Rechnungsnr.");
    EXPECT_EQ(r->listbox()->heading(3), "Status");
    EXPECT_EQ(r->statusBox()->currentText(), "offen");
    EXPECT_EQ(r->statusBox()->count(), 2);
    EXPECT_EQ(q->searchField()->placeholderText(), " ");
    // the work field stays below the visible area at any size
    for (DocumentList* w : {static_cast<DocumentList*>(q), static_cast<DocumentList*>(r)}) {
        // Resized first, so that a position fixed once at creation would fail: the field must lie
        // 23 pixels below the content's new height, and the list must fill the new width.
        w->resize(w->width() + 100, w->height() + 50);
        QCoreApplication::processEvents();
        QWidget* kunde = w->control("TextFieldKunde");
        EXPECT_EQ(kunde->y(), w->content()->height() + 23);
        EXPECT_EQ(w->listbox()->width(), w->content()->width());
    }
    // the invoice window's focus order: search field, status box, list
    EXPECT_EQ(r->searchField()->nextInFocusChain(), r->statusBox());
}

}  // namespace
