/*
 * Drives the order list window through its own widgets and reads the outcome back from the list,
 * the database, the written files, and the messages and launches recorded by the fake user
 * interface. A test usually fills the tables first and then opens the window, which loads the open
 * orders. The helpers send key and mouse events directly, so the window has reacted by the time
 * they return. Row numbers depend on the sorting by order date, so tests with several rows set
 * those dates or find a row by its id. Closing a window takes effect fully only after the posted
 * deletions have been sent.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "business/articleswindow.h"
#include "business/orderlistwindow.h"
#include "business/ordersfixture.h"
#include "shell/menubars.h"

namespace {

namespace col = business::order_column;
using business::Auftragsverwaltung;

class OrderListTest : public ordertest::OrderWindowsTest {
protected:
    // The ids come in row order, so a single comparison checks both which orders are listed and
    // how they are sorted.
    static std::vector<std::int64_t> listedIds(Auftragsverwaltung* w) {
        std::vector<std::int64_t> ids;
        for (int r = 0; r < w->ListboxArtikel()->rowCount(); ++r) ids.push_back(w->ListboxArtikel()->rowId(r));
        return ids;
    }

    static QComboBox* stateBox(Auftragsverwaltung* w) { return w->control<QComboBox>("ComboBox1"); }
    static QLineEdit* searchField(Auftragsverwaltung* w) { return w->control<QLineEdit>("TextFieldSuchen"); }
    static QPushButton* button(Auftragsverwaltung* w, const char* name) {
        // Names such as "PushButtonLöschen" contain an umlaut, so the bytes are decoded as UTF-8
        // before the lookup.
        return w->control<QPushButton>(QString::fromUtf8(name));
    }

    static void pressHeading(Auftragsverwaltung* w, int column) {
        // Emits the header's signal directly: what is connected to it runs, without a mouse event
        // and whether or not the column is scrolled into view.
        Q_EMIT w->ListboxArtikel()->horizontalHeader()->sectionClicked(column);
    }

    static void press(QWidget* target, int key, const QString& text = {}) {
        // Both halves of the key stroke are needed: the search runs on the release, and a button
        // takes the press and release of the space bar as one click.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    }

    // Types the text into the search field as keys: each one released.
    static void typeSearch(Auftragsverwaltung* w, const QString& text) {
        QLineEdit* field = searchField(w);
        field->setFocus();
        for (QChar c : text) {
            // insert() adds the character at the cursor, after any text already there. The release
            // that follows only has to set off the search, so it carries no real key code. Typing
            // "zü" thus searches twice, for "z" and then for "zü".
            field->insert(QString(c));
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &up);
        }
    }

    static void clearSearch(Auftragsverwaltung* w) {
        searchField(w)->clear();
        // The search is driven by key releases, so emptying the field by program is followed by
        // one to have the list loaded again.
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(searchField(w), &up);
    }

    // Replaces the text of the open cell editor.
    static void type(Auftragsverwaltung* w, const QString& text) {
        QLineEdit* editor = w->ListboxArtikel()->editor();
        // There is an editor only while a cell is being edited. A failed ASSERT leaves just this
        // helper, not the calling test, which goes on with its next statement.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(text);
    }

    static void tab(Auftragsverwaltung* w) {
        QLineEdit* editor = w->ListboxArtikel()->editor();
        ASSERT_NE(editor, nullptr);
        press(editor, Qt::Key_Tab, QStringLiteral("\t"));
    }

    static void doubleClickRow(Auftragsverwaltung* w, int row) {
        platform::EditableList* list = w->ListboxArtikel();
        // The event sent is the double click alone, without the first click that would select the
        // row for a user, so the row is selected here.
        list->setSelectedRow(row);
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &twice);
    }

    // Returns the live record, not a copy, so the same call shows messages that were added in the
    // meantime.
    const QStringList& messages() const { return testing_support::fakeUi().messages; }
};

// ---- Opening, loading and the window

TEST_F(OrderListTest, TheMenuEntryShowsTheOpenOrdersOldestFirstWithTheirCustomers) {
    const std::int64_t beispiel = addCustomer("Beispiel AG", "Bern", "info@beispiel.ch");
    const std::int64_t muster = addCustomer("Muster GmbH", "Basel");
    // The latest order is inserted first, so the order of the ids cannot pass for the order of the
    // dates.
    const std::int64_t late = addOrderRow(beispiel, "Auftragsnr, à, Bestelldatum", "10001, 12.50, '17.12.2025'");
    const std::int64_t none = addOrderRow(muster, "Auftragsnr, Bestelldatum", "10002, NULL");
    const std::int64_t early = addOrderRow(beispiel, "Auftragsnr, Bestelldatum", "10003, '05.03.2024'");
    const std::int64_t empty = addOrderRow(muster, "Auftragsnr, Bestelldatum", "10004, ''");
    addOrderRow(999, "Auftragsnr, Bestelldatum", "10005, '01.01.2020'");  // no such customer
    addArticle(beispiel, "Auftragsnr, Status", "10006, 'pendent'");

    // the articles window's list bar leads here
    business::Artikel* articles = business::Artikel::Instanz();
    shell::findMenuAction(articles, "DateiAuftragsverwaltung")->trigger();
    Auftragsverwaltung* w = Auftragsverwaltung::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Auftragsverwaltung");
    EXPECT_EQ(w->content()->size(), QSize(1048, 722));
    // A missing and an empty order date both come before any real date, then 05.03.2024 and
    // 17.12.2025. The order of the unknown customer 999 and the pending article are not listed.
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{none, empty, early, late}));
    platform::EditableList* list = w->ListboxArtikel();
    const int row = list->rowOfId(late);
    EXPECT_EQ(list->cell(row, col::Kundenname), "Beispiel AG");
    EXPECT_EQ(list->cell(row, col::Ort), "Bern");
    EXPECT_EQ(list->cell(row, col::Stueckpreis), "12.5");  // as the database gives it back
    EXPECT_EQ(list->cell(row, col::Email), "info@beispiel.ch");
    EXPECT_EQ(list->cell(row, col::Anzahl), "");
    EXPECT_EQ(list->heading(col::Anzahl), " Anzahl");
    EXPECT_TRUE(list->horizontalHeader()->isSectionHidden(col::Email));
    // The header's length leaves hidden sections out, so the e-mail column adds nothing to it.
    EXPECT_EQ(list->horizontalHeader()->length(), 2705);
    EXPECT_EQ(stateBox(w)->currentText(), "offen");
    // The first load leaves the query text empty; choosing a state or pressing a date heading
    // fills it.
    EXPECT_EQ(w->AbfrageSQL(), "");
    EXPECT_EQ(Auftragsverwaltung::Instanz(), w);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(OrderListTest, OpeningConnectsToNothingUntilTheOpenerAsks) {
    addOrderRow(addCustomer("Beispiel AG"), "Auftragsnr", "10000");
    Auftragsverwaltung* w = Auftragsverwaltung::Instanz();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 0);
    EXPECT_FALSE(w->hasDatabase());
    // The row was in the table before the window was made, so the step from 0 to 1 rows comes from
    // this call alone. Creating the window and connecting it are two separate steps.
    w->ÖffneDatenbank();
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 1);
}

TEST_F(OrderListTest, AMissingDatabaseIsReportedOnceAndLeavesTheListEmpty) {
    addOrderRow(addCustomer("Beispiel AG"), "Auftragsnr", "10000");
    Auftragsverwaltung* w = opened();
    ASSERT_EQ(w->ListboxArtikel()->rowCount(), 1);
    // The path changes while the window is open. showAndOpen() then works on the same window,
    // whose one loaded row has to go when the new path cannot be opened.
    shell::globals().KundenDatenbankPfad = dir.filePath("fehlt.sqlite");
    Auftragsverwaltung::showAndOpen();
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Datenbankfehler: "));
    EXPECT_TRUE(w->DBError());
    typeSearch(w, "Bei");  // nothing more is said
    stateBox(w)->setCurrentText("pendent");
    EXPECT_EQ(messages().size(), 1);
    // SQLite by default creates a missing file when opening it, so this makes sure that the failed
    // attempt left no empty database behind.
    EXPECT_FALSE(QFileInfo::exists(shell::globals().KundenDatenbankPfad));
}

TEST_F(OrderListTest, ControlsBelowTheEdgeStayThereAtEverySize) {
    Auftragsverwaltung* w = opened();
    for (const QSize size : {QSize(1048, 722), QSize(1400, 900), QSize(700, 400)}) {
        // The menu bar takes its height from the window, so it is added to give the content the
        // wanted size.
        w->resize(size.width(), size.height() + w->menuWidget()->height());
        QCoreApplication::processEvents();
        const int bottom = w->content()->height();
        // Offsets are measured from the lower edge of the content. At a height of 722 the edit
        // button sits at 752, out of sight, the delete button at 694, and the list is 689 high.
        EXPECT_EQ(w->control("PushButtonBearbeiten")->y(), bottom + 30);
        EXPECT_EQ(w->control("LabelTotalPreis")->y(), bottom + 30);
        EXPECT_EQ(w->control("TextFieldBezeichnung")->y(), bottom + 62);
        EXPECT_EQ(w->control("PushButtonLöschen")->y(), bottom - 28);
        EXPECT_EQ(w->ListboxArtikel()->size(), QSize(w->content()->width(), bottom - 33));
    }
    EXPECT_EQ(w->control<QLabel>("LabelTotalPreis")->text(), "TotalPreis");
    EXPECT_EQ(w->control<QPlainTextEdit>("TextFieldBezeichnung")->toolTip(), "Bitte Kundenname eingeben");
    EXPECT_EQ(searchField(w)->placeholderText(), " ");
}

TEST_F(OrderListTest, TheKeyboardReachesTheHiddenEditButtonAndTextArea) {
    addOrderRow(addCustomer("Beispiel AG"), "Auftragsnr", "10000");
    Auftragsverwaltung* w = opened();
    // The delete button is enabled only with a selected row, and a disabled button cannot take the
    // focus from which the Tab key starts.
    w->ListboxArtikel()->setSelectedRow(0);
    button(w, "PushButtonLöschen")->setFocus();
    press(QApplication::focusWidget(), Qt::Key_Tab, "\t");
    EXPECT_EQ(QApplication::focusWidget(), button(w, "PushButtonBearbeiten"));
    // The space bar clicks the focused button although it lies below the visible edge, and editing
    // starts in the order number cell.
    press(QApplication::focusWidget(), Qt::Key_Space, " ");
    EXPECT_EQ(w->ListboxArtikel()->editingColumn(), col::Auftragsnr);
    // Ends the edit without writing, so that no cell editor is open when the focus moves to the
    // search field.
    w->ListboxArtikel()->cancelEdit();
    searchField(w)->setFocus();
    press(searchField(w), Qt::Key_Tab, "\t");
    EXPECT_EQ(QApplication::focusWidget(), w->control("TextFieldBezeichnung"));
}

// ---- State, search and date orders

TEST_F(OrderListTest, TheStateBoxListsOneStateAndEmptiesTheSearch) {
    const std::int64_t customer = addCustomer("Beispiel AG", "Zürich");
    const std::int64_t open = addOrderRow(customer, "Auftragsnr, Bestelldatum", "10000, '05.03.2024'");
    // The later date gets the lower id, so only a real sort by date can give the order expected
    // below.
    const std::int64_t pendingLate = addArticle(customer, "Status, Bestelldatum", "'pendent', '01.02.2025'");
    const std::int64_t pendingEarly = addArticle(customer, "Status, Bestelldatum", "'pendent', '28.02.2024'");
    Auftragsverwaltung* w = opened();
    typeSearch(w, "zü");
    // All three rows belong to the customer in Zürich, but the search stays within the state
    // chosen in the box and finds the open one only.
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{open});

    stateBox(w)->setCurrentText("pendent");
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{pendingEarly, pendingLate}));
    EXPECT_EQ(searchField(w)->text(), "");
    // Dates are stored as text with the day first, so the sort begins with the year: substr from
    // position 7 takes "2024" out of '28.02.2024'. Sorted as plain text, 01.02.2025 would come
    // before 28.02.2024.
    EXPECT_TRUE(w->AbfrageSQL().contains("Status = 'pendent' order by substr(Bestelldatum,7,4) asc"));

    stateBox(w)->setCurrentText("Pendent");  // compared exactly: nothing happens
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{pendingEarly, pendingLate}));
    stateBox(w)->setCurrentText("offen");
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{open});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(OrderListTest, TheSearchRunsOnEveryKeyWithTheTypedTextBound) {
    const std::int64_t zuerich = addCustomer("Holz AG", "Zürich");
    const std::int64_t bern = addCustomer("Stahl AG", "Bern");
    const std::int64_t a = addOrderRow(zuerich, "Auftragsnr, Bestelldatum", "10000, '05.03.2024'");
    const std::int64_t b = addOrderRow(bern, "Auftragsnr, Bezeichnung, Bestelldatum", "10001, 'Regal', '01.01.2024'");
    Auftragsverwaltung* w = opened();

    // The match is on part of a text and ignores case for plain letters: the typed "z" fits the
    // "Z" of Zürich, and "ü" fits itself.
    typeSearch(w, "zü");
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{a});
    clearSearch(w);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{b, a}));
    typeSearch(w, "ZÜ");  // only A to Z fold
    EXPECT_TRUE(listedIds(w).empty());
    clearSearch(w);
    // A single quote would end a string if it were pasted into the SQL. It finds nothing and
    // raises no error, because it travels as a parameter.
    typeSearch(w, "'");
    EXPECT_TRUE(listedIds(w).empty());
    EXPECT_TRUE(messages().isEmpty());
    // The state comes first and the search pattern second. The percent signs are added around the
    // typed text to match it anywhere.
    EXPECT_EQ(w->AbfrageParameter(), (QStringList{"offen", "%'%"}));

    // a key that changes nothing searches again: the selection goes
    clearSearch(w);
    w->ListboxArtikel()->setSelectedRow(1);
    press(searchField(w), Qt::Key_Left);
    EXPECT_EQ(w->ListboxArtikel()->selectedRow(), -1);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{b, a}));
}

TEST_F(OrderListTest, TheSearchSeesWhatAnotherWindowChanged) {
    const std::int64_t customer = addCustomer("Holz AG", "Bern");
    const std::int64_t a = addOrderRow(customer, "Auftragsnr", "10000");
    Auftragsverwaltung* w = opened();
    typeSearch(w, "Vitrine");
    EXPECT_TRUE(listedIds(w).empty());
    // Both changes go straight to the table while the window stays open, and the End key leaves
    // the search text as it is. The two rows can appear only if the search reads the database
    // again.
    db.exec(QStringLiteral("UPDATE Artikel SET Bezeichnung = 'Vitrine' WHERE ID = %1").arg(a));
    const std::int64_t b = addOrderRow(customer, "Auftragsnr, Bezeichnung", "10001, 'Vitrine klein'");
    press(searchField(w), Qt::Key_End);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{a, b}));
}

TEST_F(OrderListTest, EachDateHeadingAlternatesOnItsOwnNewestFirst) {
    const std::int64_t customer = addCustomer("Beispiel AG");
    const std::int64_t a = addOrderRow(customer, "Datum, Bestelldatum", "'17.12.2025', '01.01.2024'");
    const std::int64_t b = addOrderRow(customer, "Datum, Bestelldatum", "'05.03.2024', '05.05.2025'");
    // The empty date sorts after the others with the newest first and before them with the oldest
    // first. This row also has no 2025 in either date, so it shows below whether the search still
    // narrows the list.
    const std::int64_t c = addOrderRow(customer, "Datum, Bestelldatum", "'', '01.01.2023'");
    // With the year 2030 this row would head the list if the heading forgot the chosen state.
    addArticle(customer, "Status, Datum", "'pendent', '01.01.2030'");
    Auftragsverwaltung* w = opened();
    typeSearch(w, "2025");

    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{a, b, c}));  // all rows of the state, the search text stays
    EXPECT_EQ(searchField(w)->text(), "2025");
    EXPECT_TRUE(w->AbfrageSQL().contains("order by substr(Datum,7,4) desc"));
    // The state is the only parameter left: the search pattern is dropped from the query although
    // its text stays in the field.
    EXPECT_EQ(w->AbfrageParameter(), QStringList{"offen"});
    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{c, b, a}));
    pressHeading(w, col::Bestelldatum);  // its own alternation, newest first
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{b, a, c}));
    // Datum was last sorted oldest first, so this third press turns it to newest first, whatever
    // Bestelldatum did in between.
    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{a, b, c}));
    // The counters keep the direction for each date column: three presses on Datum go 0, 1, 0, 1,
    // the single press on Bestelldatum gives 1, and Lieferdatum was not touched.
    EXPECT_EQ(w->AuftragsDatum, 1);
    EXPECT_EQ(w->AuftragsBestelldatum, 1);
    EXPECT_EQ(w->AuftragsLieferdatum, 0);

    // another heading sorts by the column's text and keeps the query
    const QString query = w->AbfrageSQL();
    pressHeading(w, col::Kundenname);
    // This sort is done by the list on the rows it has, so a later load with the kept query does
    // not depend on it.
    EXPECT_EQ(w->ListboxArtikel()->sortedColumn(), col::Kundenname);
    EXPECT_EQ(w->AbfrageSQL(), query);
}

// ---- Cell editing

TEST_F(OrderListTest, TabComputesTheLinePriceFromTheUnitPriceJustTyped) {
    // A case types the count, may replace the unit price, and expects their product: 3 times 12.5
    // gives 37.50, and -2 times a typed 10 gives -20.00 although 0 was stored. An empty count is
    // worth 0. From a thousand on, the cells show an apostrophe, 3'703.50, while the table gets
    // the plain number 3703.5.
    const struct {
        const char* count;
        const char* storedUnit;
        const char* typedUnit;  // nullptr: keep what Tab shows
        const char* shownUnit;
        const char* shownPrice;
        QVariant storedPrice;
    } cases[] = {
        {"3", "12.5", nullptr, "12.50", "37.50", 37.5},
        {"-2", "0", "10", "0.00", "-20.00", -20.0},
        {"", "12.5", "12.50", "12.50", "0.00", 0.0},
        {"3", "1234.5", nullptr, "1'234.50", "3'703.50", 3703.5},
    };
    const std::int64_t customer = addCustomer("Beispiel AG");
    for (const auto& c : cases) {
        // Leaves a single row for the coming case, so that it is row 0 in the new window.
        db.exec("DELETE FROM Artikel");
        const std::int64_t id = addOrderRow(customer, "Auftragsnr, à", QStringLiteral("10000, ") + c.storedUnit);
        Auftragsverwaltung* w = opened();
        platform::EditableList* list = w->ListboxArtikel();
        list->setSelectedRow(0);
        button(w, "PushButtonBearbeiten")->click();
        ASSERT_EQ(list->editingColumn(), col::Auftragsnr);
        list->commitEdit();  // the order number's write-back scrolls the list
        // A scroll bar cannot go past its maximum, which depends on the window's width, so the
        // expected position is capped by it.
        EXPECT_EQ(list->horizontalScrollPosition(), std::min(955, list->horizontalScrollBar()->maximum()));
        button(w, "PushButtonBearbeiten")->click();
        tab(w);
        EXPECT_EQ(list->editingColumn(), col::Bezeichnung);
        // The second Tab leads from the description to the count, which is typed next.
        tab(w);
        type(w, QString::fromUtf8(c.count));
        tab(w);
        // Entering the unit price cell rewrites its text with two decimals, 12.5 as 12.50. This is
        // checked before a new price is typed over it.
        EXPECT_EQ(list->cell(0, col::Stueckpreis), QString::fromUtf8(c.shownUnit)) << c.count;
        if (c.typedUnit) type(w, QString::fromUtf8(c.typedUnit));
        // Leaving the unit price computes the line price from the text now in the cell, so a price
        // typed a moment ago counts and not the stored one.
        tab(w);
        EXPECT_EQ(list->editingColumn(), col::Preis);
        EXPECT_EQ(list->cell(0, col::Preis), QString::fromUtf8(c.shownPrice)) << c.count;
        // The computed price is looked up in the table only after this Tab has left its cell.
        tab(w);
        EXPECT_EQ(field(id, "Preis").toDouble(), c.storedPrice.toDouble()) << c.count;
        EXPECT_EQ(field(id, "Anzahl").toString(), QString::fromUtf8(c.count));
        // The last Tab moved on to another cell; its edit is dropped so that closing the window
        // has nothing left to write.
        list->cancelEdit();
        w->close();
        // Carries out the deletion of the closed window, so that the next case starts with a new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(OrderListTest, ReturnWritesTheOpenCellAndReloadsWithTheSameQuery) {
    const std::int64_t customer = addCustomer("Beispiel AG");
    const std::int64_t a = addOrderRow(customer, "Auftragsnr, Bestelldatum", "10000, '01.01.2024'");
    const std::int64_t b = addOrderRow(customer, "Auftragsnr, Bestelldatum", "10001, '01.01.2025'");
    Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();
    pressHeading(w, col::Bestelldatum);  // newest first
    ASSERT_EQ(listedIds(w), (std::vector<std::int64_t>{b, a}));
    list->setSelectedRow(1);
    list->editCell(1, col::Info);
    // Quote, semicolon and comma all have a meaning in SQL or in lists of values; they must reach
    // the table as plain text.
    type(w, "O'Brien; Holz, Glas");
    tab(w);
    EXPECT_EQ(list->editingColumn(), col::Auftragsnr);  // "Info" goes round to the order number
    EXPECT_EQ(field(a, "Info").toString(), "O'Brien; Holz, Glas");
    // The row is found by its id, as a number kept from before would go wrong once the rows are
    // sorted anew.
    list->editCell(list->rowOfId(a), col::Bestelldatum);
    type(w, "01.01.2026");
    // Return writes the cell, ends the edit and loads the list again. With 01.01.2026 the row
    // overtakes 01.01.2025 and moves from second place to first, which shows that the query kept
    // its direction.
    press(list->editor(), Qt::Key_Return, "\r");
    EXPECT_FALSE(list->isEditing());
    EXPECT_EQ(field(a, "Bestelldatum").toString(), "01.01.2026");
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{a, b}));  // still newest first
    EXPECT_EQ(list->horizontalScrollPosition(), 0);

    // a state edited away leaves the list at the next load
    list->editCell(0, col::Status);
    type(w, "erledigt");
    press(list->editor(), Qt::Key_Return, "\r");
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{b});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(OrderListTest, AFailingWriteIsReportedAndTheCellKeepsTheText) {
    const std::int64_t customer = addCustomer("Beispiel AG");
    const std::int64_t a = addOrderRow(customer, "Auftragsnr, Info", "10000, 'alt'");
    // The trigger makes the database refuse an update of the table, and its text 'gesperrt' has to
    // arrive in the reported message.
    db.exec("CREATE TRIGGER NoEdits BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();
    list->editCell(0, col::Info);
    type(w, "neu");
    list->commitEdit();
    EXPECT_EQ(messages(), QStringList{"Datenbankfehler: gesperrt"});
    // The list is not set back after the failure: it shows "neu" while the table still holds
    // "alt".
    EXPECT_EQ(list->cell(0, col::Info), "neu");
    EXPECT_EQ(field(a, "Info").toString(), "alt");
    typeSearch(w, "alt");  // the store still has the table's text
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{a});
}

TEST_F(OrderListTest, TheRowButtonsFollowTheSelectionAndTheDeliveryDate) {
    const std::int64_t customer = addCustomer("Beispiel AG");
    // The calendar button goes by the shape of the text, not by a valid date: both entries that
    // enable it are ten characters long, even "abcdefghij", while "1.1.25" and an empty text leave
    // it disabled.
    const struct {
        const char* delivery;
        bool calendar;
    } cases[] = {{"24.12.2025", true}, {"1.1.25", false}, {"", false}, {"abcdefghij", true}};
    for (const auto& c : cases) addOrderRow(customer, "Lieferdatum", QStringLiteral("'%1'").arg(c.delivery));
    Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();
    const char* rowButtons[] = {"PushButtonBearbeiten", "PushButtonLöschen", "PushButtonKalenderExport"};
    for (const auto& c : cases) {
        // The table starts empty, so the ids count from 1 in the order of the cases: the first
        // case has index 0 and id 1. Finding the row by id makes the sorting irrelevant.
        list->setSelectedRow(list->rowOfId(&c - cases + 1));
        EXPECT_TRUE(button(w, "PushButtonBearbeiten")->isEnabled()) << c.delivery;
        EXPECT_TRUE(button(w, "PushButtonLöschen")->isEnabled()) << c.delivery;
        EXPECT_EQ(button(w, "PushButtonKalenderExport")->isEnabled(), c.calendar) << c.delivery;
    }
    list->clearSelectedRows();
    for (const char* name : rowButtons) EXPECT_FALSE(button(w, name)->isEnabled()) << name;
}

// ---- Row actions

TEST_F(OrderListTest, ADoubleClickOpensTheFurnitureDocumentWhenItIsThere) {
    // The name has a second line, but the document is looked for under the first one only, as
    // "Beispiel AG 17.pdf".
    const std::int64_t customer = addCustomer("Beispiel AG\rEinkauf");
    addOrderRow(customer, "Auftragsnr, Moebelnr, Rechnungsnr, Bestelldatum", "10000, 17, 20001, '01.01.2024'");
    addOrderRow(customer, "Auftragsnr, Moebelnr, Bestelldatum", "10001, 18, '01.01.2025'");
    const QString there = document("Beispiel AG 17.pdf");
    Auftragsverwaltung* w = opened();

    doubleClickRow(w, 0);
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().launched[0].toLocalFile(), QFileInfo(there).absoluteFilePath());
    EXPECT_TRUE(messages().isEmpty());

    // Order 10001 has furniture number 18 and no document. The launch count stays at 1 and the
    // message names the path that was tried.
    doubleClickRow(w, 1);
    EXPECT_EQ(testing_support::fakeUi().launched.size(), 1u);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], " Fehler \r Die Stückliste „" + QDir::toNativeSeparators(documents + "Beispiel AG 18.pdf")
                                 + "“ kann nicht geöffnet werden. ");
}

TEST_F(OrderListTest, DeletingAnOrderRemovesItsRowsInvoiceAndDocuments) {
    const std::int64_t beispiel = addCustomer("Beispiel AG");
    // Order 10000 has two rows, and only this first one carries the invoice and furniture numbers.
    // Selecting it must remove both rows, while order 10001 stays with its own document.
    addOrderRow(beispiel, "Auftragsnr, Rechnungsnr, Moebelnr, Bestelldatum", "10000, 20001, 17, '01.01.2024'");
    addOrderRow(beispiel, "Auftragsnr, Bestelldatum", "10000, '02.01.2024'");
    const std::int64_t other = addOrderRow(beispiel, "Auftragsnr, Moebelnr, Bestelldatum", "10001, 18, '03.01.2024'");
    // Invoice 20001 is entered twice, and both records must go; 20002 belongs to no deleted order
    // and is the one left at the end.
    db.exec("INSERT INTO Rechnungen (Datum, Rechnungsnr, Status) VALUES ('05.03.2024', 20001, 'offen'), "
            "('05.03.2024', 20001, 'bezahlt'), ('06.03.2024', 20002, 'offen')");
    const QString invoice = document("Artikel von Beispiel AG 05.03.2024 20001.pdf");
    const QString furniture = document("Beispiel AG 17.pdf");
    const QString otherFurniture = document("Beispiel AG 18.pdf");
    Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();

    // cancel changes nothing
    testing_support::fakeUi().dialogAnswers = {platform::Button::Cancel};
    list->setSelectedRow(0);
    button(w, "PushButtonLöschen")->click();
    ASSERT_EQ(testing_support::fakeUi().dialogs.size(), 1u);
    // This refers into the growing record of dialogs, so it is read before the next click can add
    // another entry.
    const platform::MessageDialogSpec& question = testing_support::fakeUi().dialogs[0];
    EXPECT_EQ(question.message, "Sind Sie sicher, diesen Auftrag und alle damit verbundenen Daten zu löschen ?");
    EXPECT_EQ(question.actionCaption, "Löschen");
    EXPECT_FALSE(question.cancelCaption.isEmpty());
    EXPECT_EQ(question.icon, platform::Icon::Caution);
    EXPECT_EQ(count("Artikel"), 3);
    // A cancelled question keeps the selection, which the second click relies on to delete the
    // same order.
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(QFileInfo::exists(invoice));

    button(w, "PushButtonLöschen")->click();
    EXPECT_FALSE(QFileInfo::exists(invoice));
    EXPECT_FALSE(QFileInfo::exists(furniture));
    EXPECT_TRUE(QFileInfo::exists(otherFurniture));
    EXPECT_EQ(count("Rechnungen", "Rechnungsnr = 20001"), 0);
    EXPECT_EQ(count("Rechnungen"), 1);
    EXPECT_EQ(count("Artikel", "Auftragsnr = 10000"), 0);
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{other});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(OrderListTest, AFailingDeleteIsReportedAndLeavesEveryRowAndFile) {
    const std::int64_t beispiel = addCustomer("Beispiel AG");
    addOrderRow(beispiel, "Auftragsnr, Rechnungsnr, Quittungsnr, Moebelnr", "10000, 20001, 30001, 17");
    db.exec("INSERT INTO Rechnungen (Datum, Rechnungsnr) VALUES ('05.03.2024', 20001)");
    db.exec("INSERT INTO Quittungen (Datum, Quittungsnr) VALUES ('05.03.2024', 30001)");
    // Only the deletion from Artikel is refused; nothing blocks the invoice and receipt tables.
    // Their rows must still be there afterwards, so the deletion has to take effect as a whole or
    // not at all.
    db.exec("CREATE TRIGGER KeepOrders BEFORE DELETE ON Artikel BEGIN SELECT RAISE(ABORT, 'Aufträge gesperrt'); END;");
    const QStringList files = {document("Artikel von Beispiel AG 05.03.2024 20001.pdf"),
                               document("Artikel von Beispiel AG 05.03.2024 30001.pdf"), document("Beispiel AG 17.pdf")};
    Auftragsverwaltung* w = opened();
    w->ListboxArtikel()->setSelectedRow(0);
    button(w, "PushButtonLöschen")->click();
    EXPECT_EQ(messages(), QStringList{"Datenbankfehler: Aufträge gesperrt"});
    EXPECT_EQ(count("Artikel"), 1);
    EXPECT_EQ(count("Rechnungen"), 1);
    EXPECT_EQ(count("Quittungen"), 1);
    // A removed file could not be brought back by the database, so the files may go only once the
    // rows are deleted.
    for (const QString& f : files) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 1);
}

TEST_F(OrderListTest, TheCalendarExportWritesTheSelectedOrdersAppointment) {
    const std::int64_t customer = addCustomer("Holz, Stahl; Glas AG\rz.H. Frau Rüegg", "Zürich", "", "Seestrasse 5",
                                              "8000", "+41 44 123 45 67");
    addOrderRow(customer, "Auftragsnr, Bezeichnung, Preis, Lieferdatum, Info",
                "10000, 'Schrank\nweiss', 1000.25, '05.11.2024', 'Lift'");
    // This row is in another state and so not listed, but it belongs to order 10000 and counts:
    // 1000.25 + 254.5 = 1254.75.
    addArticle(customer, "Auftragsnr, Preis, Status", "10000, 254.5, 'erledigt'");
    addOrderRow(customer, "Auftragsnr, Lieferdatum", "10001, '31.04.2025'");
    Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();
    list->setSelectedRow(0);
    button(w, "PushButtonKalenderExport")->click();

    EXPECT_EQ(w->control<QLabel>("LabelTotalPreis")->text(), "1254.75");
    const QString written = QString::fromUtf8(readFile(documents + "Temp.ics"));
    // These lines are short enough to stand unfolded in the file, so they are looked for with
    // their line ends. The summary holds both lines of the customer name here, with comma and
    // semicolon escaped and the break written as \n; the appointment lasts from 18:00 to 19:00.
    for (const char* line : {"DTSTART;TZID=Europe/Berlin:20241105T180000\r\n", "DTEND;TZID=Europe/Berlin:20241105T190000\r\n",
                             "CREATED:20241105T091240Z\r\n", "DTSTAMP:20241105T091555Z\r\n",
                             "SUMMARY:Holz\\, Stahl\\; Glas AG\\nz.H. Frau Rüegg\r\n", "LOCATION:Seestrasse 5\\,8000 Zürich\r\n"})
        EXPECT_TRUE(written.contains(QString::fromUtf8(line))) << line;
    // The description is long enough to be folded, so the folds are taken out of a copy before the
    // search.
    EXPECT_TRUE(QString(written).remove("\r\n ").contains("DESCRIPTION:+41 44 123 45 67\\n\\nPreis: CHF 1254.75\\n\\nSchrank@weiss\\n\\nLift\r\n"));
    EXPECT_EQ(testing_support::fakeUi().launched.size(), 1u);

    // a delivery date that is no date is refused, the file stays as it was
    const QByteArray before = readFile(documents + "Temp.ics");
    // The second order's delivery date, 31 April, does not exist. The button is enabled all the
    // same, and the click reports the error, leaves the file alone and launches nothing further.
    list->setSelectedRow(1);
    ASSERT_TRUE(button(w, "PushButtonKalenderExport")->isEnabled());
    button(w, "PushButtonKalenderExport")->click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(" Fehler "));
    EXPECT_EQ(readFile(documents + "Temp.ics"), before);
    EXPECT_EQ(testing_support::fakeUi().launched.size(), 1u);
}

// ---- Menus and closing

TEST_F(OrderListTest, ItsOwnEntryDoesNothingAndClosingForgetsTheChoices) {
    const std::int64_t customer = addCustomer("Beispiel AG");
    addOrderRow(customer, "Auftragsnr", "10000");
    Auftragsverwaltung* w = opened();
    // The only order is open, so this choice empties the list. The menu entry below would bring
    // back "offen" or a row if it opened the list afresh.
    stateBox(w)->setCurrentText("pendent");
    pressHeading(w, col::Datum);
    shell::findMenuAction(w, "DateiAuftragsverwaltung")->trigger();
    EXPECT_EQ(stateBox(w)->currentText(), "pendent");
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 0);

    shell::findMenuAction(w, "DateiSchliessen")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Auftragsverwaltung::existing(), nullptr);
    // The old window is gone, so this is a new one: it starts with "offen", no query text and the
    // date counter at 0, and it lists the order again.
    Auftragsverwaltung* again = opened();
    EXPECT_EQ(stateBox(again)->currentText(), "offen");
    EXPECT_EQ(again->AbfrageSQL(), "");
    EXPECT_EQ(again->AuftragsDatum, 0);
    EXPECT_EQ(again->ListboxArtikel()->rowCount(), 1);
}

}  // namespace

