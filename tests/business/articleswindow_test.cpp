/*
 * Drives the articles window through its buttons, headings, cell editor and menu, and compares
 * what the list shows with what the database, the counter files, the clipboard and the printed PDF
 * hold afterwards. A test stores customers and articles first, then hands a customer to the
 * window, which loads that customer's rows; rows inserted later appear after a reload. Dialogs and
 * messages go to a fake user interface that records them and can be given answers in advance. Two
 * derived fixtures prepare the longer flows: taking over a calculated cabinet, and turning
 * selected rows into an order.
 */
#include <QAction>
#include <QFileInfo>
#include <algorithm>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include "business/articlesfixture.h"
#include "core/counterfile.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "shell/listprintout.h"
#include "shell/menubars.h"
#include "support/badcounters.h"
#include "support/pdftext.h"

namespace {

namespace col = business::article_column;
using articletest::ArticlesWindowTest;
using articletest::kMuster;
using business::Artikel;


// ---- Hand-over and the list

TEST_F(ArticlesWindowTest, AHandOverListsThatCustomersArticlesAndKeepsTheDateOrder) {
    const std::int64_t muster = addCustomer(kMuster, QStringLiteral("hans@muster.ch"));
    const std::int64_t beispiel = addCustomer(QStringLiteral("Beispiel GmbH\rFrau Keller"), QStringLiteral("info@beispiel.ch"));
    const std::int64_t schrank = addArticle(muster, "Bezeichnung, Datum", "'Schrank', '05.03.2024'");
    const std::int64_t regal = addArticle(beispiel, "Bezeichnung, Datum", "'Regal', '01.01.2025'");
    const std::int64_t tisch = addArticle(muster, "Bezeichnung, Datum", "'Tisch', '17.12.2025'");
    const std::int64_t bett = addArticle(beispiel, "Bezeichnung, Datum", "'Bett', '02.02.2026'");

    // The first hand-over opens the window with the articles in the order they were inserted,
    // before any heading is pressed.
    Artikel* w = handOver(muster, kMuster);
    EXPECT_EQ(w->objectName(), "Artikel");
    EXPECT_EQ(w->windowTitle(), "Artikel");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->content()->size(), QSize(1048, 722));
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{schrank, tisch}));
    EXPECT_EQ(w->ListboxArtikel()->cell(0, col::Bezeichnung), "Schrank");
    EXPECT_EQ(fieldText(w, "TextFieldKunde"), "Muster AG");
    EXPECT_EQ(fieldText(w, "TextFieldEmail"), "hans@muster.ch");

    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{tisch, schrank}));

    // A second hand-over returns the same window with the other customer's rows. The date order
    // belongs to the window and not to the customer, so 02.02.2026 stands before 01.01.2025
    // without another press.
    EXPECT_EQ(handOver(beispiel, QStringLiteral("Beispiel GmbH\rFrau Keller")), w);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{bett, regal}));  // still newest first
    EXPECT_EQ(fieldText(w, "TextFieldKunde"), "Beispiel GmbH");
    EXPECT_EQ(fieldText(w, "TextFieldEmail"), "info@beispiel.ch");

    // No customer has this id, as only two were added. The list and both fields must be emptied,
    // or they would go on showing the previous customer, and this case counts as no error, so no
    // message appears.
    handOver(muster + 100, QStringLiteral("gelöscht"));
    EXPECT_TRUE(listedIds(w).empty());
    EXPECT_EQ(fieldText(w, "TextFieldKunde"), "");
    EXPECT_EQ(fieldText(w, "TextFieldEmail"), "");
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(ArticlesWindowTest, ADatabaseThatIsNotThereIsReportedAndLeavesTheListEmpty) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    addArticle(muster);
    Artikel* w = handOver(muster, kMuster);
    ASSERT_EQ(w->ListboxArtikel()->rowCount(), 1);
    // The path now names a file that does not exist, while the window still shows a row from the
    // real database. Reopening has to clear that row and report the failure.
    shell::globals().KundenDatenbankPfad = dir.filePath(QStringLiteral("fehlt.sqlite"));
    w->ÖffneDatenbank();
    EXPECT_EQ(w->ListboxArtikel()->rowCount(), 0);
    EXPECT_EQ(fieldText(w, "TextFieldKunde"), "");
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_TRUE(testing_support::fakeUi().messages[0].startsWith("Datenbankfehler: "));
    // SQLite by default creates a missing file when it opens one. An empty database appearing at a
    // wrong path would hide the mistake, so the file must still be absent.
    EXPECT_FALSE(QFileInfo::exists(shell::globals().KundenDatenbankPfad));
}

TEST_F(ArticlesWindowTest, ASelectionEnablesTheThreeRowButtons) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    for (int i = 0; i < 3; ++i) addArticle(muster);
    Artikel* w = handOver(muster, kMuster);
    platform::EditableList* list = w->ListboxArtikel();
    // Counts how many of the three buttons are enabled. They have to switch together, so 0 and 3
    // are the expected results and 1 or 2 would show that one of them was left behind.
    const auto rowButtonsEnabled = [&] {
        int enabled = 0;
        for (const char* name : {"PushButtonBearbeiten", "PushButtonLöschen", "PushButtonAuftragErstellen"})
            enabled += w->control(QString::fromUtf8(name))->isEnabled() ? 1 : 0;
        return enabled;
    };
    EXPECT_EQ(rowButtonsEnabled(), 0);
    list->setSelectedRow(1);
    EXPECT_EQ(rowButtonsEnabled(), 3);
    list->addSelectedRow(2);
    EXPECT_EQ(list->selectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(rowButtonsEnabled(), 3);
    list->clearSelectedRows();
    EXPECT_EQ(rowButtonsEnabled(), 0);
    // These controls do not depend on a selection: they are checked just after it was cleared and
    // must be usable all the same.
    for (const char* name : {"PushButtonHinzufügen", "PushButtonDrucken", "PushButtonQuittung", "ComboBox1"})
        EXPECT_TRUE(w->control(QString::fromUtf8(name))->isEnabled()) << name;
    EXPECT_FALSE(w->control("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(w->control<QPushButton>("PushButtonHinzufügen")->text(), "Hinzufügen");
    EXPECT_EQ(w->control<QComboBox>("ComboBox1")->currentText(), "Offerte");
}

TEST_F(ArticlesWindowTest, EachDateHeadingAlternatesOnItsOwnAndOtherHeadingsSortByText) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    // The three articles cover a filled, an empty and a NULL date, and their descriptions follow a
    // different order from their dates, so each sorting gives a recognisable sequence.
    const std::int64_t a = addArticle(muster, "Bezeichnung, Datum, Bestelldatum", "'b', '17.12.2025', '01.01.2024'");
    const std::int64_t b = addArticle(muster, "Bezeichnung, Datum, Bestelldatum", "'c', '', '05.05.2025'");
    const std::int64_t c = addArticle(muster, "Bezeichnung, Datum, Bestelldatum", "'a', '05.03.2024', NULL");
    Artikel* w = handOver(muster, kMuster);

    // The first press on a date heading sorts newest first, with an empty date at the end:
    // 17.12.2025, 05.03.2024, then the blank one.
    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{a, c, b}));
    // Another date heading starts with its own first press, so it sorts newest first as well. The
    // NULL date of c ends up last, like an empty one.
    pressHeading(w, col::Bestelldatum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{b, a, c}));
    pressHeading(w, col::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{b, c, a}));  // the empty date first
    // A direction starts at 1 and changes sign with each press on its heading. Datum was pressed
    // twice and is back at 1, Bestelldatum once and is at -1, Lieferdatum not at all.
    EXPECT_EQ(w->AuftragsDatum, 1);
    EXPECT_EQ(w->AuftragsBestelldatum, -1);
    EXPECT_EQ(w->AuftragsLieferdatum, 1);
    // Dates are stored as text in the form dd.mm.yyyy, so the query has to cut out the parts to
    // sort by time. Characters 7 to 10 of 17.12.2025 are the year, 2025.
    EXPECT_TRUE(w->AbfrageSQL().contains("substr(Datum,7,4) asc"));

    pressHeading(w, col::Bezeichnung);
    // A text heading sorts the rows by what the cells show, here a, b, c. It leaves the query
    // alone, as the last check of this test confirms.
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{c, a, b}));
    EXPECT_EQ(w->ListboxArtikel()->sortedColumn(), col::Bezeichnung);
    EXPECT_TRUE(w->AbfrageSQL().contains("substr(Datum,7,4) asc"));  // the date order stays chosen
}

// ---- Cell editing

TEST_F(ArticlesWindowTest, TabShowsUnitAndLinePriceAndTheCellsStoreNumbers) {
    struct Case {
        const char* count;
        const char* unitPrice;
        int column;
        const char* typed;
        int computed;
        const char* shown;
    };
    // The first case shows a unit price brought to two decimals, 12.5 as 12.50. The others show a
    // rounded line price: 2 times 10.26 is 20.52 and appears as 20.50, 3 times 0.99 is 2.97 and
    // appears as 3.00. From a thousand upwards an apostrophe parts the digits.
    const Case cases[] = {
        {"2", "12.5", col::Anzahl, "2", col::Stueckpreis, "12.50"},
        {"2", "1", col::Stueckpreis, "10.26", col::Preis, "20.50"},
        {"3", "1", col::Stueckpreis, "0.99", col::Preis, "3.00"},
        {"3", "1", col::Stueckpreis, "413.5", col::Preis, "1'240.50"},
    };
    const std::int64_t muster = addCustomer(kMuster, QString());
    for (const Case& c : cases) {
        const std::int64_t id = addArticle(muster, "Anzahl, à", QStringLiteral("%1, %2").arg(c.count, c.unitPrice));
        Artikel* w = handOver(muster, kMuster);
        platform::EditableList* list = w->ListboxArtikel();
        const int row = list->rowOfId(id);
        list->setSelectedRow(row);
        list->editCell(row, c.column);
        type(w, QString::fromUtf8(c.typed));
        // Tab stores the cell, fills in the computed one and opens the editor on the next column,
        // all without refilling the list.
        press(list->editor(), Qt::Key_Tab, "\t");

        EXPECT_EQ(list->cell(row, c.computed), QString::fromUtf8(c.shown)) << c.count << " × " << c.typed;
        EXPECT_EQ(list->editingColumn(), c.column + 1);
        EXPECT_EQ(list->editorText(), list->cell(row, c.column + 1));
        // The list's column number also serves as the index into the table's column names. The
        // database receives what was typed, without the formatting the list adds.
        EXPECT_EQ(field(id, business::articleTableColumns()[c.column]).toString(), QString::fromUtf8(c.typed));

        press(list->editor(), Qt::Key_Return, "\r");
        EXPECT_FALSE(list->isEditing());
        EXPECT_EQ(list->horizontalScrollPosition(), 0);
        // Each case removes its article, so the next one works on a list without leftovers.
        db.exec(QStringLiteral("DELETE FROM Artikel WHERE ID = %1").arg(id));
    }
    // the last case's price is a number the database adds up
    const std::int64_t other = addArticle(muster, "Preis", "9.5");
    Artikel* w = handOver(muster, kMuster);
    platform::EditableList* list = w->ListboxArtikel();
    const std::int64_t id = addArticle(muster, "Anzahl, à", "3, 1");
    // The article was inserted after the hand-over, so the list must be loaded again before
    // rowOfId() can find it.
    w->LadeDatenbank();
    list->editCell(list->rowOfId(id), col::Stueckpreis);
    type(w, QStringLiteral("413.5"));
    press(list->editor(), Qt::Key_Tab, "\t");
    press(list->editor(), Qt::Key_Return, "\r");
    // The price must reach the database as a number and not as the displayed text 1'240.50,
    // because the apostrophe would spoil the sum. Here 1240.5 and 9.5 add up to 1250.00.
    EXPECT_EQ(field(id, "typeof(Preis)").toString(), "real");
    EXPECT_EQ(field(id, "Preis").toDouble(), 1240.5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT printf('%.2f',sum(preis)) FROM Artikel WHERE ID IN (%1, %2)").arg(id).arg(other))
                  .toString(),
              "1250.00");
    // After Return the list is filled from the database again, so the cell shows the stored value
    // 1240.5 and no longer the formatted text that Tab had put there.
    EXPECT_EQ(list->cell(list->rowOfId(id), col::Preis), "1240.5");
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(ArticlesWindowTest, EditingStartsInTheFirstColumnAndTabWrapsFromTheLast) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    const std::int64_t id = addArticle(muster, "Info", "'alt'");
    Artikel* w = handOver(muster, kMuster);
    platform::EditableList* list = w->ListboxArtikel();
    // Without a selected row the button is disabled, and Qt ignores click() on a disabled button.
    w->control<QPushButton>("PushButtonBearbeiten")->click();
    EXPECT_FALSE(list->isEditing());  // no row selected
    list->setSelectedRow(0);
    w->control<QPushButton>("PushButtonBearbeiten")->click();
    ASSERT_TRUE(list->isEditing());
    EXPECT_EQ(list->editingColumn(), col::Auftragsnr);

    // Info is the last column. Tab must still store the text there before the editor wraps round
    // to the first column.
    list->editCell(0, col::Info);
    type(w, QStringLiteral("neu"));
    press(list->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list->editingColumn(), col::Auftragsnr);
    EXPECT_EQ(field(id, "Info").toString(), "neu");
}

TEST_F(ArticlesWindowTest, ReturnWritesTheEditedArticleThoughTheDateOrderMovesIt) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    const std::int64_t old = addArticle(muster, "Datum", "'05.03.2024'");
    const std::int64_t middle = addArticle(muster, "Datum", "'01.01.2025'");
    const std::int64_t newest = addArticle(muster, "Datum", "'17.12.2025'");
    Artikel* w = handOver(muster, kMuster);
    // With the newest date first, the article about to be edited stands in the last row, so its
    // new date will carry it to the top.
    pressHeading(w, col::Datum);
    platform::EditableList* list = w->ListboxArtikel();
    ASSERT_EQ(listedIds(w), (std::vector<std::int64_t>{newest, middle, old}));

    list->setSelectedRow(2);
    list->editCell(2, col::Datum);
    // The list is scrolled away from the left edge on purpose, so that the return to 0 after the
    // edit can be seen.
    list->setHorizontalScrollPosition(400);
    type(w, QStringLiteral("01.01.2030"));
    press(list->editor(), Qt::Key_Return, "\r");

    // The write has to go by the article's id. Had it used the row number after the new sorting,
    // another article would have received the date, which is why the other two are checked too.
    EXPECT_EQ(field(old, "Datum").toString(), "01.01.2030");
    EXPECT_EQ(field(middle, "Datum").toString(), "01.01.2025");
    EXPECT_EQ(field(newest, "Datum").toString(), "17.12.2025");
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{old, newest, middle}));
    EXPECT_FALSE(list->isEditing());
    // The refill drops the selection. Kept by row number, it would now point at a different
    // article.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
}

TEST_F(ArticlesWindowTest, AWriteTheDatabaseRefusesIsReportedOnceAndTheCellKeepsTheText) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    const std::int64_t id = addArticle(muster, "Bezeichnung", "'alt'");
    // The trigger makes SQLite abort updates of the table with the text gesperrt. It is created
    // after the insert, and reading still works, so the window opens as usual.
    db.exec("CREATE TRIGGER Sperre BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    Artikel* w = handOver(muster, kMuster);
    platform::EditableList* list = w->ListboxArtikel();
    list->editCell(0, col::Bezeichnung);
    type(w, QStringLiteral("neu"));
    press(list->editor(), Qt::Key_Tab, "\t");
    // The whole list is compared, so a second report of the same failure would break the test.
    EXPECT_EQ(testing_support::fakeUi().messages, QStringList{"Datenbankfehler: gesperrt"});
    EXPECT_EQ(list->cell(0, col::Bezeichnung), "neu");
    EXPECT_EQ(field(id, "Bezeichnung").toString(), "alt");
    // The refused write does not hold up the Tab: the list still scrolls on to 555, or as far as
    // its scroll bar allows if that is less.
    EXPECT_EQ(list->horizontalScrollPosition(), std::min(555, list->horizontalScrollBar()->maximum()));
}

// ---- Adding

class ArticlesAddingTest : public ArticlesWindowTest {
protected:
    // Prepares a calculated cabinet that can be taken over: the calculator names the same customer
    // as the window, its price is above zero, and its furniture number 57 matches the counter
    // file. The tests below change one of these conditions at a time.
    void SetUp() override {
        ArticlesWindowTest::SetUp();
        muster = addCustomer(kMuster, QStringLiteral("hans@muster.ch"));
        writeFile(shell::globals().MoebelnummerPfad, "57\n");
        ist = calc::CalculatorWindow::instance(calc::Role::Ist);
        setIst(QStringLiteral("1'234.50"), QStringLiteral("3"), QStringLiteral("57"));
        shell::Globals& g = shell::globals();
        // The window takes a cabinet over only when this caller is set. The sizes and the contents
        // text below become parts of the article's description.
        g.AufrufendesFenster = QStringLiteral("Orvik_Zenrech_350");
        g.IstOffen = true;
        g.MöbelSpaltenAnzahl = 3;
        g.MöbelBreitenText = QStringLiteral("(750/750/500)");
        g.MöbelZeilenAnzahl = 2;
        g.MöbelHöhenText = QStringLiteral("(350/250)");
        g.MöbelInhaltText = QStringLiteral(", 2 Klapptüren");
        // This global holds the number of the cabinet last recorded. Empty means that the current
        // calculation has not been taken over yet.
        g.ErfassteMöbelnummer.clear();
        w = handOver(muster, kMuster);
    }

    // Sets the name back to the window's customer each time, so a test that wants another customer
    // has to set the name after this call.
    void setIst(const QString& percentPrice, const QString& count, const QString& number) {
        ist->setCustomerName(kMuster);
        ist->setText(QStringLiteral("TextFieldDatum"), QStringLiteral("17.12.2025"));
        ist->setText(QStringLiteral("TextFieldAnzahlMöbel"), count);
        ist->setText(QStringLiteral("TextFieldMoebelnummer"), number);
        ist->setText(QStringLiteral("LabelProzentAnzeige"), percentPrice);
    }

    void add() { w->control<QPushButton>("PushButtonHinzufügen")->click(); }

    // Row ids grow with each insert here, so the highest one belongs to the article just added. An
    // empty table yields NULL, which reads as 0.
    std::int64_t newestId() { return db.scalar("SELECT max(ID) FROM Artikel").toLongLong(); }

    std::int64_t muster = 0;
    calc::CalculatorWindow* ist = nullptr;
    Artikel* w = nullptr;
};

TEST_F(ArticlesAddingTest, TheCabinetIsRecordedOnceWithItsRoundedPricesAndTheNextFurnitureNumber) {
    struct Case {
        const char* percentPrice;
        const char* count;
        qlonglong unit;
        qlonglong total;
    };
    // Both prices go up to the next ten, each from the unrounded amount: 1234.50 becomes 1240, and
    // a third of it, 411.50, becomes 420. Unit price times count may therefore differ from the
    // total. A full ten moves up as well: 1200 becomes 1210.
    for (const Case& c : {Case{"1'234.50", "3", 420, 1240}, Case{"1'200.00", "1", 1210, 1210}}) {
        setIst(QString::fromUtf8(c.percentPrice), QString::fromUtf8(c.count), QStringLiteral("57"));
        // The round before left 57 here as already recorded. Without clearing it, the second case
        // would add a free line instead of the cabinet.
        shell::globals().ErfassteMöbelnummer.clear();
        QGuiApplication::clipboard()->clear();
        add();
        const std::int64_t id = newestId();
        EXPECT_EQ(field(id, "Anzahl").toLongLong(), QString::fromUtf8(c.count).toLongLong()) << c.percentPrice;
        EXPECT_EQ(field(id, "à").toLongLong(), c.unit) << c.percentPrice;
        EXPECT_EQ(field(id, "Preis").toLongLong(), c.total) << c.percentPrice;
        EXPECT_EQ(field(id, "Moebelnr").toLongLong(), 57);
        EXPECT_EQ(field(id, "Datum").toString(), "17.12.2025");
        EXPECT_EQ(field(id, "KundenkarteiID").toLongLong(), muster);
        EXPECT_EQ(field(id, "Bezeichnung").toString(),
                  "Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren");
        // The new counter value is the cabinet's own number plus one. In the second round the file
        // already holds 58, and it stays at 58 because the calculator still says 57.
        EXPECT_EQ(core::readCounterFile(shell::globals().MoebelnummerPfad), 58);
        EXPECT_EQ(shell::globals().ErfassteMöbelnummer, "57");
        // The clipboard text differs from the stored description in its no-break spaces, which
        // keep 350mm and tief, and 2 and Klapptüren, on one line when pasted.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  QStringLiteral("Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm\u00A0tief, 2\u00A0Klapptüren"));

        // the new row's description is open, the list at its left edge
        platform::EditableList* list = w->ListboxArtikel();
        ASSERT_TRUE(list->isEditing());
        EXPECT_EQ(list->editingId(), id);
        EXPECT_EQ(list->editingColumn(), col::Bezeichnung);
        EXPECT_EQ(list->horizontalScrollPosition(), 0);
        // Closes the editor that adding opened, so the next round starts without an unfinished
        // edit.
        list->cancelEdit();
    }
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());

    // a second click without a new calculation adds a free line
    add();
    const std::int64_t free = newestId();
    EXPECT_EQ(field(free, "Bezeichnung").toString(), "Neuer Artikel ");
    // A free line is dated today in UTC, whereas the cabinet took its date from the calculator's
    // field.
    EXPECT_EQ(field(free, "Datum").toString(), todayUtc());
    EXPECT_FALSE(field(free, "Anzahl").isValid());
    // Two cabinets and one free line.
    EXPECT_EQ(count(), 3);
}

TEST_F(ArticlesAddingTest, AnotherCustomerOrNoPriceGivesAFreeLineAndAnotherCallerNothing) {
    struct Case {
        const char* name;
        const char* percentPrice;
        const char* caller;
        std::int64_t rows;  // rows added
        bool pasteText;
    };
    // With the first caller, a foreign customer or a price of zero leads to a free line. With the
    // other callers no row is added; the third case still copies the cabinet's text, because
    // customer and price fit, while the fourth leaves the clipboard as it was.
    const Case cases[] = {
        {"Beispiel GmbH", "1'234.50", "Orvik_Zenrech_350", 1, false},
        {"Muster AG\rHans Muster", "0.00", "Orvik_Zenrech_350", 1, false},
        {"Muster AG\rHans Muster", "1'234.50", "Orvik_Zenrech_350Soll", 0, true},
        {"Beispiel GmbH", "1'234.50", "Orvik_Zenrech_350Soll2", 0, false},
    };
    for (const Case& c : cases) {
        setIst(QString::fromUtf8(c.percentPrice), QStringLiteral("3"), QStringLiteral("57"));
        ist->setCustomerName(QString::fromUtf8(c.name));
        shell::globals().AufrufendesFenster = QString::fromUtf8(c.caller);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        // Rows from earlier cases stay in the table, so the test compares the count before and
        // after instead of expecting a fixed total.
        const std::int64_t before = count();
        add();
        EXPECT_EQ(count() - before, c.rows) << c.name << " " << c.percentPrice << " " << c.caller;
        if (c.rows == 1) EXPECT_EQ(field(newestId(), "Bezeichnung").toString(), "Neuer Artikel ");
        EXPECT_EQ(QGuiApplication::clipboard()->text() != "vorher", c.pasteText) << c.caller;
        // In none of these cases was a cabinet recorded, so the furniture number must not be used
        // up.
        EXPECT_EQ(core::readCounterFile(shell::globals().MoebelnummerPfad), 57);
        EXPECT_TRUE(shell::globals().ErfassteMöbelnummer.isEmpty());
    }
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(ArticlesAddingTest, ACountOrNumberThatIsNoUseRecordsNothing) {
    struct Case {
        const char* count;
        const char* number;
        const char* message;
    };
    // The count is at fault in the first two cases, the number in the rest. The last number is the
    // largest a signed 64-bit integer holds, where adding one would overflow.
    const Case cases[] = {
        {"0", "57", " Fehler \r Die Anzahl Möbel muss eine Zahl grösser als 0 sein. "},
        {"", "57", " Fehler \r Die Anzahl Möbel muss eine Zahl grösser als 0 sein. "},
        {"3", "", " Fehler \r Die Möbelnummer ist keine gültige Nummer. "},
        {"3", "0", " Fehler \r Die Möbelnummer ist keine gültige Nummer. "},
        {"3", "-5", " Fehler \r Die Möbelnummer ist keine gültige Nummer. "},
        // the counter could not take the number after it
        {"3", "999999999", " Fehler \r Die Möbelnummer ist keine gültige Nummer. "},
        {"3", "9223372036854775807", " Fehler \r Die Möbelnummer ist keine gültige Nummer. "},
    };
    for (const Case& c : cases) {
        testing_support::fakeUi().clear();
        setIst(QStringLiteral("1'234.50"), QString::fromUtf8(c.count), QString::fromUtf8(c.number));
        add();
        EXPECT_EQ(testing_support::fakeUi().messages, QStringList{QString::fromUtf8(c.message)}) << c.count << "/" << c.number;
        // A refused cabinet must leave no trace: no article, no free line in its place, the
        // counter still at 57 and nothing marked as recorded.
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(core::readCounterFile(shell::globals().MoebelnummerPfad), 57);
        EXPECT_TRUE(shell::globals().ErfassteMöbelnummer.isEmpty());
    }
}

TEST_F(ArticlesAddingTest, ACounterThatCannotBeWrittenRecordsNothing) {
    // The folder fehlt does not exist, so the counter file cannot be created there.
    shell::globals().MoebelnummerPfad = dir.filePath(QStringLiteral("fehlt/Möbelnummer"));
    add();
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_TRUE(testing_support::fakeUi().messages[0].contains("kann nicht geschrieben werden"));
    // An article stored although the counter stood still would let the next cabinet receive the
    // same number, so the row must be absent too.
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(shell::globals().ErfassteMöbelnummer.isEmpty());
}

// ---- Orders

class ArticlesOrderTest : public ArticlesWindowTest {
protected:
    // The articles start with a finished status and an old order date, so any change by an order
    // is visible. Rows 0 and 2 are selected and row 1 is left out, which reveals an order that
    // takes the whole range between them.
    void SetUp() override {
        ArticlesWindowTest::SetUp();
        muster = addCustomer(kMuster, QString());
        for (int i = 0; i < 3; ++i) ids.push_back(addArticle(muster, "Status, Bestelldatum", "'erledigt', '01.01.2020'"));
        w = handOver(muster, kMuster);
        w->ListboxArtikel()->setSelectedRow(0);
        w->ListboxArtikel()->addSelectedRow(2);
    }
    void order() { w->control<QPushButton>("PushButtonAuftragErstellen")->click(); }
    // Reads the file itself and not a value held by the window. Trimming makes a line end after
    // the number irrelevant.
    QString counter() { return QString::fromUtf8(readFile(shell::globals().AuftragsnummerPfad)).trimmed(); }

    std::int64_t muster = 0;
    std::vector<std::int64_t> ids;
    Artikel* w = nullptr;
};

TEST_F(ArticlesOrderTest, TheSelectedRowsGetTheNextNumberOpenAndToday) {
    // No answer was set for the dialog, so the fake confirms it and the order goes through.
    order();
    const auto& dialogs = testing_support::fakeUi().dialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].message, "Sind Sie sicher, dass Sie einen Auftrag erstellen möchten?");
    EXPECT_EQ(dialogs[0].actionCaption, "Auftrag erstellen");
    EXPECT_EQ(dialogs[0].icon, platform::Icon::Caution);
    // Both selected articles share one order number, the counter's 9999 plus one. Status and order
    // date are overwritten even though they were already filled.
    for (std::int64_t id : {ids[0], ids[2]}) {
        EXPECT_EQ(field(id, "Auftragsnr").toLongLong(), 10000);
        EXPECT_EQ(field(id, "Status").toString(), "offen");
        EXPECT_EQ(field(id, "Bestelldatum").toString(), todayUtc());
    }
    // A NULL column gives an invalid value, so this shows that the middle article was left
    // untouched.
    EXPECT_FALSE(field(ids[1], "Auftragsnr").isValid());
    EXPECT_EQ(counter(), "10000");
    EXPECT_EQ(w->Auftragsnummer, "10000");
    EXPECT_EQ(w->ListboxArtikel()->selectedRow(), -1);
    EXPECT_EQ(w->ListboxArtikel()->cell(0, col::Auftragsnr), "10000");
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(ArticlesOrderTest, CancelOrNoSelectionChangesNothing) {
    testing_support::fakeUi().dialogAnswers = {platform::Button::Cancel};
    order();
    EXPECT_EQ(testing_support::fakeUi().dialogs.size(), 1u);
    w->ListboxArtikel()->clearSelectedRows();
    EXPECT_FALSE(w->control("PushButtonAuftragErstellen")->isEnabled());
    // Neither cancelling nor clearing the selection may use up a number, so the counter still
    // holds its starting value.
    EXPECT_EQ(counter(), "9999");
    for (std::int64_t id : ids) EXPECT_EQ(field(id, "Status").toString(), "erledigt");
}

TEST_F(ArticlesOrderTest, ACounterThatIsNoNumberStopsTheOrder) {
    const QString path = shell::globals().AuftragsnummerPfad;
    for (const char* content : testing_support::kBadCounterContents) {
        // Adds the file content to the message of a failing check, since all contents run through
        // the same lines.
        SCOPED_TRACE(content);
        writeFile(path, content);
        testing_support::fakeUi().clear();
        w->ListboxArtikel()->setSelectedRow(0);
        order();
        EXPECT_EQ(testing_support::fakeUi().messages,
                  QStringList{" Fehler \r Die Zählerdatei \"" + path + "\" enthält keine gültige Nummer. "});
        // The file must stay as it was, byte for byte. Starting again from some default number
        // could hand out order numbers that are already in use.
        EXPECT_EQ(readFile(path), QByteArray(content));
        for (std::int64_t id : ids) {
            EXPECT_EQ(field(id, "Status").toString(), "erledigt");
            EXPECT_FALSE(field(id, "Auftragsnr").isValid());
        }
    }
}

TEST_F(ArticlesOrderTest, AFailingUpdateIsReportedAndItsNumberStaysUsed) {
    db.exec("CREATE TRIGGER Sperre BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    order();
    EXPECT_EQ(testing_support::fakeUi().messages, QStringList{"Datenbankfehler: gesperrt"});
    // The counter is advanced although the update fails. That leaves a gap in the numbers, but
    // 10000 cannot be given out a second time.
    EXPECT_EQ(counter(), "10000");
    for (std::int64_t id : ids) EXPECT_FALSE(field(id, "Auftragsnr").isValid());

    db.exec("DROP TRIGGER Sperre;");
    w->ListboxArtikel()->setSelectedRow(1);
    order();
    // With the trigger gone the next order continues from the stored counter, so it gets 10001 and
    // the failed order's number is skipped.
    EXPECT_EQ(field(ids[1], "Auftragsnr").toLongLong(), 10001);
}

// ---- Deleting

TEST_F(ArticlesWindowTest, DeletingAsksFirstAndKeepsTheRecordedDocuments) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(addArticle(muster));
    // Both documents point at the first article, which is about to be deleted. A single arg() call
    // fills both places marked %1.
    db.exec(QStringLiteral("INSERT INTO Quittungen (Quittungsnr, ArtikelID) VALUES (30001, %1);"
                           "INSERT INTO Rechnungen (Rechnungsnr, ArtikelID) VALUES (20001, %1);")
                .arg(ids[0]));
    Artikel* w = handOver(muster, kMuster);
    platform::EditableList* list = w->ListboxArtikel();
    list->setSelectedRow(0);
    list->addSelectedRow(1);

    // One answer is supplied, so it applies to the first question. The second click below gets the
    // fake's own confirming answer.
    testing_support::fakeUi().dialogAnswers = {platform::Button::Cancel};
    w->control<QPushButton>("PushButtonLöschen")->click();
    EXPECT_EQ(count(), 3);

    list->setSelectedRow(0);
    list->addSelectedRow(1);
    w->control<QPushButton>("PushButtonLöschen")->click();
    const auto& dialogs = testing_support::fakeUi().dialogs;
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].message, "Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    EXPECT_EQ(dialogs[1].actionCaption, "Löschen");
    EXPECT_EQ(listedIds(w), std::vector<std::int64_t>{ids[2]});
    EXPECT_EQ(count(), 1);
    // The receipt and the invoice outlive the article they refer to, so deleting must not reach
    // into their tables.
    EXPECT_EQ(count("Quittungen"), 1);
    EXPECT_EQ(count("Rechnungen"), 1);
}

// ---- The parts-list PDF

TEST_F(ArticlesWindowTest, ADoubleClickOpensThePartsListThePrintingNamed) {
    struct Case {
        QString customer;
        const char* furnitureNumber;  // SQL literal
        const char* file;
    };
    // The file name is the customer's first line, a space and the furniture number. An empty first
    // line leaves just the number, while a missing number leaves the space before the ending. A
    // slash becomes an underscore, so a name such as ../Muster AG remains one file name inside the
    // documents folder.
    const Case cases[] = {
        {QStringLiteral("Muster AG"), "17", "Muster AG 17.pdf"},
        {QStringLiteral("Muster AG\rHerr Meier"), "17", "Muster AG 17.pdf"},
        {QStringLiteral("Muster AG\nHerr Meier"), "17", "Muster AG 17.pdf"},
        {QStringLiteral("\rMuster AG"), "17", "17.pdf"},
        {QStringLiteral("Muster AG"), "NULL", "Muster AG .pdf"},
        {QStringLiteral("Müller/Söhne"), "17", "Müller_Söhne 17.pdf"},
        {QStringLiteral("../Muster AG"), "17", ".._Muster AG 17.pdf"},
    };
    for (const Case& c : cases) {
        testing_support::fakeUi().clear();
        const std::int64_t customer = addCustomer(c.customer, QString());
        addArticle(customer, "Moebelnr", QString::fromUtf8(c.furnitureNumber));
        Artikel* w = handOver(customer, c.customer);
        const QString path = documents + QString::fromUtf8(c.file);
        // The file has to exist before the double click, because a missing one is reported instead
        // of opened. Its content plays no part in this test.
        writeFile(path, "%PDF-1.4");
        doubleClickRow(w, 0);
        ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u) << c.file;
        EXPECT_EQ(testing_support::fakeUi().launched[0], QUrl::fromLocalFile(path)) << c.file;

        // The same double click is repeated without the file. The number of launches must stay at
        // one, and the message names the full path that was tried.
        QFile::remove(path);
        doubleClickRow(w, 0);
        EXPECT_EQ(testing_support::fakeUi().launched.size(), 1u);
        EXPECT_EQ(testing_support::fakeUi().messages,
                  QStringList{QStringLiteral(" Fehler \r Die Stückliste „%1“ kann nicht geöffnet werden. ").arg(path)});
    }
}

// ---- Printing and the menu

TEST_F(ArticlesWindowTest, PrintingPutsTheListsRowsOnThePages) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    addArticle(muster, "Bezeichnung, Anzahl, Preis, Datum, Status, Info",
               "'Schrank', 3, 1240, '17.12.2025', 'offen', 'Lieferung Montag'");
    Artikel* w = handOver(muster, kMuster);
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    // Takes the place of the print dialog: it sends the output to a PDF file, and returning true
    // stands for the user's confirmation. The margins are zero so that positions in the PDF can be
    // compared with the layout's coordinates directly.
    testing_support::fakeUi().onPrintDialog = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        return true;
    };
    w->control<QPushButton>("PushButtonDrucken")->click();
    const std::vector<pdftext::Run> runs = pdftext::readRuns(pdf);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, shell::listTitle(QStringLiteral("Artikelliste"), QDate::currentDate()));
    // the note is too wide for its column: it wraps there, a line lower
    platform::RecordingPage measure;
    QFont bold8(platform::kDefaultFontName);
    bold8.setPointSizeF(8);
    bold8.setBold(true);
    measure.setFont(bold8);
    const double line = measure.textHeight();
    // The cells start at 110, each at the left edge of its column. Lieferung and Montag share the
    // edge at 360, but Montag stands one line height lower.
    const struct {
        const char* text;
        double x, y;
    } cells[] = {{"Schrank", 10, 110}, {"3", 180, 110},      {"1240", 240, 110},       {"17.12.2025", 290, 110},
                 {"Lieferung", 360, 110}, {"Montag", 360, 110 + line}, {"offen", 430, 110}};
    for (const auto& c : cells) {
        // Looks for a run whose whole text matches. The wrapped note therefore has to appear as
        // two separate runs, or neither of its words would be found.
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const pdftext::Run& r) { return r.text == c.text; });
        ASSERT_NE(run, runs.end()) << c.text;
        EXPECT_NEAR(run->position.x(), c.x, 0.5) << c.text;
        EXPECT_NEAR(run->position.y(), c.y, 0.5) << c.text;
        // The note must end 4 units before the next column, which starts at 430, so its limit is
        // 426. The other cells are checked against the right limit of 575.
        EXPECT_LE(run->endX, c.x == 360 ? 430 - 4 : 575) << c.text;
    }
    EXPECT_EQ(w->windowTitle(), "Artikel");
}

TEST_F(ArticlesWindowTest, TheListBarClosesOnlyThisWindowAndANewOneStartsAfresh) {
    const std::int64_t muster = addCustomer(kMuster, QString());
    Artikel* w = handOver(muster, kMuster);
    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "Hilfe"}));

    // One press turns the direction from 1 to -1. The new window at the end must not inherit this.
    pressHeading(w, col::Lieferdatum);
    EXPECT_EQ(w->AuftragsLieferdatum, -1);
    QAction* open = shell::findMenuAction(w, QStringLiteral("DateiÖffnen"));
    ASSERT_NE(open, nullptr);
    // Opening the customer file from the menu must leave this window in place.
    open->trigger();
    EXPECT_EQ(Artikel::existing(), w);

    shell::findMenuAction(w, QStringLiteral("DateiSchliessen"))->trigger();
    // The window counts as gone as soon as it is closed, even before its object is deleted.
    EXPECT_EQ(Artikel::existing(), nullptr);
    // Deferred deletions are normally carried out by the event loop, which is not running here, so
    // they are sent by hand. The pointer w must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Artikel* fresh = handOver(muster, kMuster);
    // The new pointer is not compared with w, because the memory of the deleted window may be used
    // again at the same address.
    EXPECT_NE(fresh, nullptr);
    // Unlike a hand-over to an open window, a new window starts without a chosen order: its query
    // is empty and its date directions are back at 1.
    EXPECT_TRUE(fresh->AbfrageSQL().isEmpty());
    EXPECT_EQ(fresh->AuftragsLieferdatum, 1);
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

}  // namespace
