/*
 * Drives the price list window as a user would, with real mouse and key events, and checks the
 * result in the list, in the database and in what the fake user interface recorded. Each test gets
 * its own copy of the template database, and the globals must point at it before the window is
 * opened. The fixture keeps a second connection to the same file, used to prepare rows, to set
 * triggers that force errors and to read back what the window wrote. Derived fixtures add the
 * starting state for adding, deleting, printing and the VAT pass. Answers to dialogs are queued
 * before the action that raises them.
 */
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "catalogue/pricelistwindow.h"
#include "db/database.h"
#include "db/pricing.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "shell/listprintout.h"
#include "shell/windowrouting.h"
#include "support/fakeui.h"
#include "support/pdftext.h"

namespace {

using catalogue::WindowPreisListe;
using platform::Button;
using platform::EditableList;

// A window that deletes itself later would wait for the event loop, which does not run between
// tests. Sending the pending deletions here keeps an old window from being found by the next test.
void closePriceList() {
    if (WindowPreisListe* w = WindowPreisListe::existing()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends both press and release, since the search starts on the release. sendEvent delivers at
// once, so the effects can be checked on the next line.
void key(QWidget* target, int k, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// A copy of the template price and stock database, the window's settings
// pointing at it, and the user's way into the window.
class PriceListWindow : public ::testing::Test {
protected:
    // The window and the globals outlive a single test, so both are reset first, even if an
    // earlier test stopped halfway. Derived fixtures call this before they add their rows.
    void SetUp() override {
        closePriceList();
        shell::resetGlobals();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Lagerliste.sqlite");
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::openExisting(path);
        shell::globals().PreislistePfad = path;
        // The trailing slash is part of the value here, unlike in dir.path().
        shell::globals().DokumentePfad = dir.path() + "/";
        shell::globals().MwStProzent = "8.1";
    }
    void TearDown() override {
        closePriceList();
        shell::resetGlobals();
    }

    // Goes through the shell's own route, which returns the window that is already open if there
    // is one. The events are processed so that the window is shown and laid out before a test asks
    // for cell positions.
    WindowPreisListe* open() {
        auto* w = static_cast<WindowPreisListe*>(shell::windows::WindowPreisListe());
        shell::windows::showInFront(w);
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }
    EditableList* list() { return WindowPreisListe::existing()->ListboxPreisListe(); }
    QPushButton* button(const char* name) { return WindowPreisListe::existing()->control<QPushButton>(name); }
    QLineEdit* search() { return WindowPreisListe::existing()->control<QLineEdit>("TextFieldSuchen"); }

    // A click on a cell, as the user makes it.
    void click(int row, int column) {
        // visualRect is in viewport coordinates, so the events go to the viewport and not to the
        // list itself. On release the left button is the cause but is no longer held down, hence
        // NoButton in the second place.
        EditableList* l = list();
        const QPoint at = l->visualRect(l->model()->index(row, column)).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, l->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(l->viewport(), &e);
        }
    }
    void doubleClick(int row, int column) {
        // Qt delivers a full click before the double click, so the row is already selected when
        // the second event arrives.
        click(row, column);
        EditableList* l = list();
        const QPoint at = l->visualRect(l->model()->index(row, column)).center();
        QMouseEvent e(QEvent::MouseButtonDblClick, at, l->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &e);
    }
    // Types into the open cell and ends the edit with Return.
    void typeIntoCell(const QString& text) {
        // A failing ASSERT leaves only this helper, and the calling test goes on. It still
        // prevents a call on a missing editor.
        ASSERT_TRUE(list()->isEditing());
        list()->editor()->selectAll();
        list()->editor()->insert(text);
        key(list()->editor(), Qt::Key_Return, "\r");
    }
    // Setting the text alone does not search. The End key leaves the text as it is, and its
    // release starts the search.
    void typeSearch(const QString& text) {
        search()->setFocus();
        search()->setText(text);
        key(search(), Qt::Key_End);
    }
    // Reads the first value of a query as text, so numbers show the form SQLite gives them: 12.50
    // stored as a number reads "12.5".
    QString value(const QString& sql) { return db.scalar(sql).toString(); }
    // Rows are found by number because their position depends on sorting and search. If no row has
    // the number, the result is -1; if several do, the topmost wins.
    int rowOfNumber(const QString& number) {
        for (int r = 0; r < list()->rowCount(); ++r)
            if (list()->cell(r, 0) == number) return r;
        return -1;
    }
    std::vector<std::int64_t> ids(const QString& sql) {
        std::vector<std::int64_t> result;
        db::Statement q = db.prepare(sql);
        while (q.step()) result.push_back(q.int64(0));
        return result;
    }
    // Returns the IDs in the order shown, so comparing with ids() checks the sorting as well as
    // the content.
    std::vector<std::int64_t> listedIds() {
        std::vector<std::int64_t> result;
        for (int r = 0; r < list()->rowCount(); ++r) result.push_back(list()->rowId(r));
        return result;
    }
    QStringList stockNumbers() {
        QStringList numbers;
        db::Statement q = db.prepare("SELECT Artikelnummer FROM LagerListe ORDER BY ID");
        while (q.step()) numbers << q.text(0);
        return numbers;
    }

    // Held by reference, so messages, dialogs and queued answers are the same ones the window's
    // code works with.
    testing_support::FakeUi& ui = testing_support::fakeUi();
    // dir stands before db so that db is destroyed first and the folder with the file is removed
    // after it.
    QTemporaryDir dir;
    QString path;
    db::Database db;
};

// ---- Opening

TEST_F(PriceListWindow, OpensWithTheWholeTableByArticleAndPricesAsStored) {
    WindowPreisListe* w = open();
    EXPECT_EQ(w->objectName(), "WindowPreisListe");
    EXPECT_EQ(w->windowTitle(), "Preisliste");
    EXPECT_EQ(w->content()->size(), QSize(814, 722));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    ASSERT_EQ(list()->rowCount(), 63);
    EXPECT_EQ(listedIds(), ids("SELECT ID FROM PreisListe ORDER BY Artikel"));
    const int tube = rowOfNumber("10741");
    // Stops here if the article is not found, because -1 must not be used as a row below.
    ASSERT_GE(tube, 0);
    EXPECT_EQ(list()->cell(tube, 1), "Rohr, 750 mm");
    // The price appears as stored, not padded to "14.90".
    EXPECT_EQ(list()->cell(tube, 2), "14.9");
    EXPECT_EQ(list()->cell(tube, 3), "16.11");
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_EQ(list()->font().pixelSize(), 12);
    EXPECT_EQ(list()->font().family(), "Frutiger LT 45 Light");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(button("PushButtonHinzufügen")->text(), "Hinzufügen");
}

TEST_F(PriceListWindow, RowButtonsFollowTheSelection) {
    open();
    EXPECT_FALSE(button("PushButtonLöschen")->isEnabled());
    EXPECT_FALSE(button("PushButtonBearbeiten")->isEnabled());
    click(3, 1);
    EXPECT_TRUE(button("PushButtonLöschen")->isEnabled());
    EXPECT_TRUE(button("PushButtonBearbeiten")->isEnabled());
    // Clearing the selection has to disable both buttons again, not just selecting a row enable
    // them. Printing needs no row and stays available.
    list()->clearSelectedRows();
    EXPECT_FALSE(button("PushButtonLöschen")->isEnabled());
    EXPECT_FALSE(button("PushButtonBearbeiten")->isEnabled());
    EXPECT_TRUE(button("PushButtonDrucken")->isEnabled());
}

// Opening again must return the same window with its selection, while closing and opening builds a
// new one. The selection tells the two apart: row 2 stays selected in the first case and is gone
// in the second.
TEST_F(PriceListWindow, OneWindowWithTheMinimalMenuBar) {
    WindowPreisListe* w = open();
    click(2, 0);
    EXPECT_EQ(open(), w);
    EXPECT_EQ(list()->selectedRow(), 2);  // not loaded again
    ASSERT_NE(shell::findMenuAction(w, "DateiMenu"), nullptr);
    EXPECT_TRUE(shell::findMenuAction(w, "DateiMenu")->isVisible());
    EXPECT_TRUE(shell::findMenuAction(w, "EditMenu")->isVisible());
    EXPECT_FALSE(shell::findMenuAction(w, "HilfeMenu")->isVisible());
    shell::findMenuAction(w, "DateiSchliessen")->trigger();
    EXPECT_EQ(WindowPreisListe::existing(), nullptr);
    open();
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_EQ(list()->rowCount(), 63);
}

// Opening, searching and the VAT pass each need the database, yet the user gets one message for
// all three. SQLite by default creates a file that does not exist, so the last check makes sure
// that no empty database is left behind.
TEST_F(PriceListWindow, AMissingFileIsReportedOnceAndNothingIsCreated) {
    const QString missing = dir.filePath("Fehlt.sqlite");
    shell::globals().PreislistePfad = missing;
    open();
    typeSearch("rohr");
    button("PushButtonAbgleich")->click();
    EXPECT_EQ(list()->rowCount(), 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Datenbankfehler: ")) << ui.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(PriceListWindow, AMissingTableIsReportedOnce) {
    // The table is dropped through the fixture's connection before the window opens, so the
    // window's first query is the one that fails.
    db.exec("DROP TABLE PreisListe");
    open();
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(ui.messages, QStringList{"Datenbankfehler: no such table: PreisListe"});
}

// ---- Editing

TEST_F(PriceListWindow, DoubleClickOpensTheNetPriceAndTabWalksBetweenNameAndPrice) {
    open();
    // The click is on the number in column 0, but the net price in column 2 is what opens.
    doubleClick(4, 0);
    ASSERT_TRUE(list()->isEditing());
    EXPECT_EQ(list()->editingRow(), 4);
    EXPECT_EQ(list()->editingColumn(), 2);

    // Starts in column 3, from which Tab goes to 1, then 2, then 1 again, always in the same row.
    list()->editCell(4, 3);
    key(list()->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list()->editingColumn(), 1);
    key(list()->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list()->editingColumn(), 2);
    key(list()->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list()->editingColumn(), 1);
    EXPECT_EQ(list()->editingRow(), 4);
}

TEST_F(PriceListWindow, ANumberWithACommaIsStoredAndPriced) {
    open();
    const int tube = rowOfNumber("10741");
    list()->setSelectedRow(tube);
    button("PushButtonBearbeiten")->click();
    typeIntoCell("12,50");
    // The cell keeps the typed digits with a point in place of the comma. The database holds a
    // number and therefore returns 12.5, which the price lookup used elsewhere must also be able
    // to read.
    EXPECT_EQ(list()->cell(tube, 2), "12.50");
    EXPECT_EQ(value("SELECT PreisOhneMwSt FROM PreisListe WHERE Artikelnummer = '10741'"), "12.5");
    db::PriceList prices(path);
    EXPECT_EQ(prices.piecePrice(10741), 12.5);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A refused entry has three effects to check: one message, one beep and the old price back in the
// cell. The database must still hold 14.9.
TEST_F(PriceListWindow, TextThatIsNoNumberIsRefusedAndNotWritten) {
    open();
    const int tube = rowOfNumber("10741");
    list()->setSelectedRow(tube);
    button("PushButtonBearbeiten")->click();
    typeIntoCell("abc");
    EXPECT_EQ(ui.messages, QStringList{" Fehler \r Der Preis muss eine Zahl sein. "});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(list()->cell(tube, 2), "14.9");
    EXPECT_EQ(value("SELECT PreisOhneMwSt FROM PreisListe WHERE Artikelnummer = '10741'"), "14.9");
}

TEST_F(PriceListWindow, AnEditLandsOnItsRowWhenASearchRefillsTheList) {
    open();
    const int tube = rowOfNumber("10741");
    // The cell is left open on purpose, so the text is not yet written when the search begins. By
    // the time the list is refilled, the same row position can belong to another article, so the
    // write has to go by the row's ID. The count of 1 confirms that no other article received the
    // name.
    list()->editCell(tube, 1);
    list()->editor()->setText("Rohr lang");
    typeSearch("Connector");  // the key release searches and refills the list
    EXPECT_EQ(value("SELECT Artikel FROM PreisListe WHERE Artikelnummer = '10741'"), "Rohr lang");
    EXPECT_EQ(value("SELECT count(*) FROM PreisListe WHERE Artikel = 'Rohr lang'"), "1");
    typeSearch("lang");
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->cell(0, 0), "10741");
}

// ---- Adding

class EmptyPriceListWindow : public PriceListWindow {
protected:
    // The single stock row sets the highest stock ID to 500, so generated rows start at a known
    // 501.
    void SetUp() override {
        PriceListWindow::SetUp();
        db.exec("DELETE FROM PreisListe; DELETE FROM LagerListe; "
                "INSERT INTO LagerListe (ID, Artikelnummer, Artikel) VALUES (500, '99999', 'letzter')");
    }
};

// In an empty table the placeholder gets ID 1. It is written to the database at once, before the
// user types anything, and the globals remember its ID for the check that follows.
TEST_F(EmptyPriceListWindow, AddingOpensTheNumberOfThePlaceholder) {
    open();
    button("PushButtonHinzufügen")->click();
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->rowId(0), 1);
    EXPECT_EQ(list()->rows()[0].cells, (QStringList{"0", "Neuer Artikel", "", ""}));
    EXPECT_EQ(list()->selectedRow(), 0);
    ASSERT_TRUE(list()->isEditing());
    EXPECT_EQ(list()->editingColumn(), 0);
    EXPECT_TRUE(shell::globals().NeuerArtikelPruefen);
    EXPECT_EQ(shell::globals().NeuerArtikelID, 1);
    EXPECT_EQ(value("SELECT Artikelnummer || '|' || Artikel FROM PreisListe WHERE ID = 1"), "0|Neuer Artikel");
}

// Two articles and a placeholder added after them, its number open.
class AddedArticle : public EmptyPriceListWindow {
protected:
    // The search for "Tisch" is there so that a test can show that adding clears it. The
    // placeholder gets ID 3 and stands in row 2, the last one.
    void SetUp() override {
        EmptyPriceListWindow::SetUp();
        db.exec("INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES "
                "(1, '11111', 'Schrank', 100), (2, '22222', 'Tisch', 50)");
        open();
        typeSearch("Tisch");
        button("PushButtonHinzufügen")->click();
    }
    // The user leaves the new row for the first row of the list.
    void selectAnotherRow() {
        // After a failed check row 0 remains selected, and clicking it again would not change the
        // selection. Clearing first makes each call a new selection, which is what starts the
        // check.
        list()->clearSelectedRows();
        click(0, 1);
    }
};

// Sorted by name, the placeholder "Neuer Artikel" would come first and the IDs would read 3, 1, 2.
// The order 1, 2, 3 shows that the new row is placed at the end instead.
TEST_F(AddedArticle, ShowsTheTableInStoredOrderWithoutTheSearch) {
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(search()->text(), "");
    EXPECT_EQ(list()->editingRow(), 2);
}

TEST_F(AddedArticle, ChecksNumberNameAndPriceInTurnThenAsksForTheColours) {
    // Each round enters one value, leaves the row and expects the next complaint. The rejected
    // "1234" is replaced by "0", and the cell that failed is opened again.
    typeIntoCell("1234");
    selectAnotherRow();
    EXPECT_EQ(ui.messages, QStringList{"Artikelnummer muss 5-stellig sein"});
    EXPECT_EQ(list()->cell(2, 0), "0");
    ASSERT_EQ(list()->editingRow(), 2);
    EXPECT_EQ(list()->editingColumn(), 0);
    EXPECT_EQ(list()->selectedRow(), 0);  // the selection stays where the user clicked

    // Five letters are enough for the number, so the complaint moves on to the name.
    typeIntoCell("ABCDE");
    selectAnotherRow();
    EXPECT_EQ(ui.messages.back(), "Artikel muss angegeben werden");
    EXPECT_EQ(list()->editingColumn(), 1);
    typeIntoCell("neuer artikel");
    selectAnotherRow();
    EXPECT_EQ(ui.messages.back(), "Artikel muss angegeben werden");
    typeIntoCell("Kommode");
    selectAnotherRow();
    EXPECT_EQ(ui.messages.back(), "Preis ohne MwSt muss angegeben werden");
    EXPECT_EQ(list()->editingColumn(), 2);
    typeIntoCell("  ");  // a blank price is stored empty and fails again
    selectAnotherRow();
    EXPECT_EQ(ui.messages.back(), "Preis ohne MwSt muss angegeben werden");
    // The question about colours may come only after all three checks have passed.
    EXPECT_TRUE(ui.dialogs.empty());
    typeIntoCell("12,5");

    // The answer must be queued first, because the dialog is raised and answered inside the click.
    ui.dialogAnswers.push_back(Button::Action);
    selectAnotherRow();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].message, "Möchten Sie alle Farben in der Lagerliste generieren?");
    EXPECT_EQ(ui.dialogs[0].actionCaption, "Ja");
    EXPECT_EQ(ui.dialogs[0].alternateCaption, "Nein");
    EXPECT_EQ(ui.dialogs[0].cancelCaption, "");
    EXPECT_EQ(ui.dialogs[0].icon, platform::Icon::Caution);
    EXPECT_FALSE(shell::globals().NeuerArtikelPruefen);

    EXPECT_EQ(value("SELECT Artikelnummer || '|' || Artikel || '|' || PreisOhneMwSt FROM PreisListe WHERE ID = 3"),
              "ABCDE|Kommode|12.5");
    // The highest stock ID was 500, so the 14 colours take 501 to 514.
    EXPECT_EQ(ids("SELECT ID FROM LagerListe WHERE Artikelnummer LIKE 'ABCDE.%' ORDER BY ID"),
              (std::vector<std::int64_t>{501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514}));
    // 508 is the eighth colour, Braun with the suffix .22. Name and net price come from the new
    // article, and the stock count starts at 0.
    EXPECT_EQ(value("SELECT Artikelnummer || '|' || Farbe || '|' || Artikel || '|' || PreisOhneMwSt || '|' || Anzahl "
                    "FROM LagerListe WHERE ID = 508"),
              "ABCDE.22|Braun|Kommode|12.5|0");
    // the check is over: another selection asks nothing
    selectAnotherRow();
    EXPECT_EQ(ui.dialogs.size(), 1u);
}

// Answering "Nein" is a valid end of the check, unlike closing the question: one stock row with
// the plain number and an empty colour is written, and the flag is cleared.
TEST_F(AddedArticle, NeinGivesOneStockRowWithoutColour) {
    typeIntoCell("33333");
    list()->editCell(2, 1);
    typeIntoCell("Regal");
    list()->editCell(2, 2);
    typeIntoCell("80");
    ui.dialogAnswers.push_back(Button::Alternate);
    selectAnotherRow();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ids("SELECT ID FROM LagerListe WHERE ID > 500"), std::vector<std::int64_t>{501});
    EXPECT_EQ(value("SELECT Artikelnummer || '|' || Farbe || '|' || Artikel FROM LagerListe WHERE ID = 501"), "33333||Regal");
    EXPECT_FALSE(shell::globals().NeuerArtikelPruefen);
}

// With neither "Ja" nor "Nein" nothing is written and the check stays pending, so the next
// selection asks again. The count of 1 is the stock row from the fixture; the answer "Nein" then
// makes it 2.
TEST_F(AddedArticle, AQuestionClosedOtherwiseIsAskedAgain) {
    // Closes the number cell that adding left open before the cells are filled directly.
    list()->commitEdit();
    list()->setCell(2, 0, "33333");
    list()->setCell(2, 1, "Regal");
    list()->setCell(2, 2, "80");
    ui.dialogAnswers.push_back(Button::Cancel);
    selectAnotherRow();
    EXPECT_TRUE(shell::globals().NeuerArtikelPruefen);
    EXPECT_EQ(value("SELECT count(*) FROM LagerListe"), "1");
    ui.dialogAnswers.push_back(Button::Alternate);
    selectAnotherRow();
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(value("SELECT count(*) FROM LagerListe"), "2");
}

// The new article is known by its ID and not by the row edited last. After the edit in row 0, the
// stock row must still carry 33333 and Regal, and nothing may be created for 11111.
TEST_F(AddedArticle, TypingInAnotherRowDoesNotMakeItTheNewArticle) {
    typeIntoCell("33333");
    list()->editCell(2, 1);
    typeIntoCell("Regal");
    list()->editCell(2, 2);
    typeIntoCell("80");
    // an edit of an existing, complete article
    list()->editCell(0, 1);
    typeIntoCell("Schrank gross");
    ui.dialogAnswers.push_back(Button::Alternate);
    click(1, 1);
    EXPECT_EQ(value("SELECT Artikelnummer || '|' || Artikel FROM LagerListe WHERE ID = 501"), "33333|Regal");
    EXPECT_EQ(value("SELECT count(*) FROM LagerListe WHERE Artikelnummer = '11111'"), "0");
}

// The pending check is kept in the globals, so a new window takes it up again. Reopened, the list
// is sorted by name and the placeholder has moved from row 2 to row 0, which is why the row is
// looked up by its ID.
TEST_F(AddedArticle, TheCheckOutlivesTheWindowAndEndsWithItsRow) {
    list()->commitEdit();
    closePriceList();
    open();
    click(0, 0);  // the new row shows "0": checked again in the new window
    EXPECT_EQ(ui.messages, QStringList{"Artikelnummer muss 5-stellig sein"});
    EXPECT_EQ(list()->editingRow(), list()->rowOfId(3));

    // hidden by a search: no check
    list()->cancelEdit();
    // The filter leaves only Schrank in the list. The new row cannot be opened for correction
    // while hidden, so the click adds no message.
    typeSearch("Schrank");
    click(0, 0);
    EXPECT_EQ(ui.messages.size(), 1);

    // gone from the table: the check ends
    db.exec("DELETE FROM PreisListe WHERE ID = 3");
    typeSearch("");
    click(0, 0);
    EXPECT_EQ(ui.messages.size(), 1);
    // The flag is cleared once the remembered ID is no longer in the table; otherwise the check
    // would stay pending for a row that cannot be completed.
    EXPECT_FALSE(shell::globals().NeuerArtikelPruefen);
}

// The existing article is complete on purpose. If the failed insert had started a check that took
// this row for the new one, the click would raise the question about colours.
TEST_F(EmptyPriceListWindow, AFailedPlaceholderInsertStartsNoCheck) {
    db.exec("INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES (1, '11111', 'Schrank', 100);"
            "CREATE TRIGGER KeinNeuer BEFORE INSERT ON PreisListe BEGIN SELECT RAISE(ABORT, 'schreibgeschützt'); END;");
    open();
    button("PushButtonHinzufügen")->click();
    EXPECT_EQ(ui.messages, QStringList{"Datenbankfehler: schreibgeschützt"});
    EXPECT_FALSE(shell::globals().NeuerArtikelPruefen);
    EXPECT_FALSE(list()->isEditing());
    click(0, 0);
    EXPECT_TRUE(ui.dialogs.empty());
}

// ---- Deleting

class DeletingWindow : public PriceListWindow {
protected:
    // The stock rows include near misses for 12345 and for "0", so a match that is too wide shows
    // up at once. The window opens last, so that its list contains the two added articles, 65 rows
    // in all.
    void SetUp() override {
        PriceListWindow::SetUp();
        db.exec(R"(INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES
                     (901, '12345', 'AAA Testartikel', 10), (902, '0', 'Neuer Artikel', NULL);
                   DELETE FROM LagerListe;
                   INSERT INTO LagerListe (ID, Artikelnummer) VALUES
                     (1, '12345'), (2, '12345.22'), (3, '12345.35'), (4, '12346.22'), (5, '112345'), (6, '0'),
                     (7, '10741'), (8, '10.22'))");
        open();
    }
    void selectNumber(const QString& number) { click(rowOfNumber(number), 1); }
};

// No answers are queued, and the fake then confirms both questions. The search is set beforehand
// to show that a completed deletion clears it and brings back the whole list: 63 rows from the
// template plus 2 added, less the deleted one, makes 64.
TEST_F(DeletingWindow, BothConfirmedDeleteTheArticleAndItsStockRows) {
    typeSearch("Testartikel");
    selectNumber("12345");
    button("PushButtonLöschen")->click();
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[0].message, "Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    EXPECT_EQ(ui.dialogs[0].actionCaption, "Löschen");
    EXPECT_EQ(ui.dialogs[1].message,
              "Sind Sie sicher, dass Sie alle dazugehörenden Einträge in der Lagerliste auch löschen möchten?");
    EXPECT_EQ(value("SELECT count(*) FROM PreisListe WHERE ID = 901"), "0");
    EXPECT_EQ(stockNumbers(), (QStringList{"12346.22", "112345", "0", "10741", "10.22"}));
    EXPECT_EQ(list()->rowCount(), 64);  // the whole list, the placeholder "0" among them
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_EQ(search()->text(), "");
}

// The two questions are independent: the article is gone after the first, whatever the answer to
// the second. All 8 stock rows stay, and so does the text in the search field.
TEST_F(DeletingWindow, CancellingTheSecondQuestionKeepsStockRowsAndSearch) {
    typeSearch("Testartikel");
    selectNumber("12345");
    ui.dialogAnswers = {Button::Action, Button::Cancel};
    button("PushButtonLöschen")->click();
    EXPECT_EQ(value("SELECT count(*) FROM PreisListe WHERE ID = 901"), "0");
    EXPECT_EQ(stockNumbers().size(), 8);
    EXPECT_EQ(search()->text(), "Testartikel");
    EXPECT_EQ(list()->rowCount(), 64);
}

TEST_F(DeletingWindow, CancellingTheFirstQuestionChangesNothing) {
    typeSearch("Testartikel");
    selectNumber("12345");
    // Only one answer is queued because the second question must not appear after a refusal.
    ui.dialogAnswers = {Button::Cancel};
    button("PushButtonLöschen")->click();
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(value("SELECT count(*) FROM PreisListe WHERE ID = 901"), "1");
    EXPECT_EQ(search()->text(), "Testartikel");
}

// "0" may take only the stock row numbered "0". Numbers such as 10741 and 10.22 merely contain a
// zero and have to stay.
TEST_F(DeletingWindow, APlaceholderTakesNoOtherStockRowWithIt) {
    selectNumber("0");
    button("PushButtonLöschen")->click();
    EXPECT_EQ(stockNumbers(), (QStringList{"12345", "12345.22", "12345.35", "12346.22", "112345", "10741", "10.22"}));
}

// If the article cannot be deleted, its stock rows must not be offered for deletion either, or it
// would stay in the list without them.
TEST_F(DeletingWindow, AFailedDeleteEndsTheDeletion) {
    db.exec("CREATE TRIGGER Behalten BEFORE DELETE ON PreisListe BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    typeSearch("Testartikel");
    selectNumber("12345");
    button("PushButtonLöschen")->click();
    EXPECT_EQ(ui.messages, QStringList{"Datenbankfehler: gesperrt"});
    EXPECT_EQ(ui.dialogs.size(), 1u);  // no second question
    EXPECT_EQ(stockNumbers().size(), 8);
    EXPECT_EQ(search()->text(), "Testartikel");
}

// ---- Searching

TEST_F(PriceListWindow, SearchesAsTheUserTypes) {
    open();
    struct Case {
        const char* text;
        int rows;
    };
    // SQLite's LIKE ignores case only for ASCII letters, so "rohr" finds "Rohr" but "TÜR" does not
    // find "tür". A "%" is passed on as a wildcard and matches all 63 rows, just as an empty text
    // does. "14.9" shows that prices are searched too.
    for (const Case c : {Case{"rohr", 7}, Case{"tür", 20}, Case{"TÜR", 0}, Case{"%", 63}, Case{"", 63}, Case{"14.9", 1}}) {
        typeSearch(QString::fromUtf8(c.text));
        EXPECT_EQ(list()->rowCount(), c.rows) << c.text;
    }
    typeSearch("rohr");
    // The expected rows come from a query over all four columns, sorted by name, so both the
    // filter and the order are compared.
    EXPECT_EQ(listedIds(), ids("SELECT ID FROM PreisListe WHERE Artikelnummer LIKE '%rohr%' OR Artikel LIKE '%rohr%' "
                               "OR PreisOhneMwSt LIKE '%rohr%' OR PreisMitMwSt LIKE '%rohr%' ORDER BY Artikel"));
}

// The change is made through the fixture's connection while the window is open. The 7 rows for
// "rohr" become 8 only if each search reads the table again and does not filter rows loaded
// earlier.
TEST_F(PriceListWindow, ASearchSeesWhatAnotherWindowWrote) {
    open();
    db.exec("UPDATE PreisListe SET Artikel = 'Rohrzange' WHERE Artikelnummer = '12451'");
    typeSearch("rohr");
    EXPECT_EQ(list()->rowCount(), 8);
}

// ---- Printing

class PrintingWindow : public PriceListWindow {
protected:
    // Prints to a PDF without margins, so that its points are the page's.
    void printToPdf() {
        // Takes the place of the printer dialog: it sets up the printer and returns true for a
        // confirmed print. It also notes whether the folder was already confirmed at that moment,
        // which could no longer be told after printing.
        ui.onPrintDialog = [this](QPrinter* printer) {
            confirmedAtPrinterDialog = shell::globals().DokumentenOrdnerBestätigt;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageMargins(QMarginsF(0, 0, 0, 0));
            return true;
        };
    }
    // dir belongs to the base class and is therefore constructed before this initialiser uses it.
    QString pdf = dir.filePath("Preisliste.pdf");
    bool confirmedAtPrinterDialog = false;
};

TEST_F(PrintingWindow, PrintsTheSearchedRowsUnderTheDatedTitle) {
    open();
    search()->setText("rohr");  // no key: the print searches itself
    printToPdf();
    button("PushButtonDrucken")->click();
    EXPECT_EQ(list()->rowCount(), 7);
    // The text runs come in drawing order: the title is run 0, the four headings are runs 1 to 4,
    // and the cells follow from run 5, four to a row. Seven rows give 5 + 28 = 33 runs.
    const auto runs = pdftext::readRuns(pdf);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, shell::listTitle("Preisliste", QDate::currentDate()));
    EXPECT_NEAR(runs[0].position.x(), 180, 0.1);
    EXPECT_NEAR(runs[0].position.y(), 30, 0.1);
    EXPECT_EQ(runs[1].text, "Artikelnummer");
    EXPECT_NEAR(runs[1].position.y(), 80, 0.1);
    EXPECT_EQ(runs[5].text, list()->cell(0, 0));
    EXPECT_NEAR(runs[5].position.x(), 10, 0.1);
    EXPECT_NEAR(runs[5].position.y(), 110, 0.1);
    EXPECT_EQ(runs[6].text, list()->cell(0, 1));
    EXPECT_NEAR(runs[6].position.x(), 76.47, 0.1);
    EXPECT_EQ(runs.back().page, 1);
    EXPECT_EQ(runs.size(), 5u + 7 * 4);
}

TEST_F(PrintingWindow, NPlusOneRowsAddAPageOfHeadingsOnly) {
    platform::RecordingPage measure;
    // Asks the layout code how many rows fit on a page, so the test still fits if the page layout
    // changes.
    const int n = shell::listPageCapacity(measure);
    // The transaction stays open over the whole loop, so that SQLite commits once and not for each
    // row. It must be committed before the window opens, because other connections do not see the
    // rows until then.
    db.exec("DELETE FROM PreisListe; BEGIN;");
    db::Statement insert = db.prepare("INSERT INTO PreisListe (Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) "
                                      "VALUES (?, ?, 1, 1.08)");
    // Runs from 0 to n inclusive, which makes n + 1 rows, one more than a page holds.
    for (int i = 0; i <= n; ++i) {
        // The padding to three digits, as in "Artikel 007", keeps the order by name equal to the
        // order of insertion.
        insert.bindAll({QString::number(10000 + i), QStringLiteral("Artikel %1").arg(i, 3, 10, QLatin1Char('0'))});
        insert.run();
        // A statement that has run must be reset before it can be bound and run again.
        insert.reset();
    }
    db.exec("COMMIT");
    open();
    printToPdf();
    button("PushButtonDrucken")->click();
    const auto runs = pdftext::readRuns(pdf);
    ASSERT_FALSE(runs.empty());
    std::vector<QString> secondPage;
    for (const auto& r : runs)
        if (r.page == 2) secondPage.push_back(r.text);
    EXPECT_EQ(secondPage, (std::vector<QString>{"Artikelnummer", "Artikel", "Preis ohne MwSt.", "Preis mit MwSt."}));
}

// The value noted in the printer dialog proves the order: the folder is confirmed before the
// printer is asked for. Cancelling the print writes no file but does not undo the confirmation.
TEST_F(PrintingWindow, AsksForTheFolderFirstOnlyWhileItIsNotConfirmed) {
    open();
    shell::globals().DokumentenOrdnerBestätigt = false;
    ui.onPrintDialog = [this](QPrinter*) {
        confirmedAtPrinterDialog = shell::globals().DokumentenOrdnerBestätigt;
        return false;  // cancelled
    };
    ui.folderAnswers.push_back(dir.path());
    button("PushButtonDrucken")->click();
    EXPECT_TRUE(ui.folderAnswers.empty());
    EXPECT_TRUE(confirmedAtPrinterDialog);
    EXPECT_TRUE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // This second answer serves as a probe. It must still be in the queue after printing again,
    // while the printer dialog appears both times.
    ui.folderAnswers.push_back(dir.path());
    button("PushButtonDrucken")->click();
    EXPECT_EQ(ui.folderAnswers.size(), 1u);  // not asked again
    EXPECT_EQ(ui.printDialogs, 2);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// ---- The VAT pass

class VatWindow : public PriceListWindow {
protected:
    // The IDs start at 901 to stay clear of the template's own rows, which remain in the tables.
    // The prices cover text, number and NULL, and the placeholder "0" tests that its number does
    // not spread to others.
    void SetUp() override {
        PriceListWindow::SetUp();
        db.exec(R"(INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES
                     (901, '12345', 'Tisch', '59.00'), (902, '23456', 'Schrank', 1250), (903, '34567', 'ohne Preis', NULL),
                     (904, '0', 'Neuer Artikel', NULL);
                   INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) VALUES
                     (901, '12345.24', 'alt', 1, 1), (902, '12345', 'alt', 1, 1), (903, '34567.30', 'alt', 1, 1);)");
    }
};

TEST_F(VatWindow, AbgleichWritesPricesWithVatIntoPricesAndStockRows) {
    open();
    typeSearch("Tisch");
    // Noted before the pass, since the values come from the template and are not fixed here.
    const QString before10741 = value("SELECT PreisOhneMwSt || '|' || Artikel FROM LagerListe WHERE Artikelnummer = '10741'");
    button("PushButtonAbgleich")->click();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(value("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 901"), "63.78");
    EXPECT_EQ(value("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 902"), "1351.25");
    EXPECT_EQ(value("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 903"), "0");
    // The colour row 12345.24 and the plain 12345 both take price and name from the one article:
    // 59 plus 8.1 percent is 63.779, rounded to 63.78. The old name "alt" is overwritten.
    EXPECT_EQ(value("SELECT group_concat(PreisOhneMwSt || '|' || PreisMitMwSt || '|' || Artikel, ';') FROM LagerListe "
                    "WHERE ID IN (901, 902)"),
              "59|63.78|Tisch;59|63.78|Tisch");
    EXPECT_EQ(value("SELECT PreisOhneMwSt || '|' || PreisMitMwSt FROM LagerListe WHERE ID = 903"), "0|0");
    // the "0" row reaches only stock rows numbered "0": every other stock row of the template keeps its name
    EXPECT_EQ(value("SELECT PreisOhneMwSt || '|' || Artikel FROM LagerListe WHERE Artikelnummer = '10741'"), before10741);
    EXPECT_EQ(search()->text(), "");
    // 63 rows from the template and the 4 added: after a successful pass the search is cleared and
    // the list loaded again, so that the new prices are visible.
    EXPECT_EQ(list()->rowCount(), 67);
    EXPECT_EQ(list()->cell(list()->rowOfId(901), 3), "63.78");
}

TEST_F(VatWindow, AFailureInsideChangesNothing) {
    // The pass fails only when it reaches the stock rows. No price row may then hold 63.78, the
    // value that article 12345 would have received.
    db.exec("CREATE TRIGGER Gesperrt BEFORE UPDATE ON LagerListe BEGIN SELECT RAISE(ABORT, 'Lagerliste gesperrt'); END;");
    open();
    typeSearch("Tisch");
    button("PushButtonAbgleich")->click();
    EXPECT_EQ(ui.messages, QStringList{"Datenbankfehler: Lagerliste gesperrt"});
    EXPECT_EQ(value("SELECT count(*) FROM PreisListe WHERE PreisMitMwSt = 63.78"), "0");
    EXPECT_EQ(value("SELECT PreisMitMwSt FROM PreisListe WHERE Artikelnummer = '10741'"), "16.11");
    // After a failure the search text stays, so the user finds the window as it was; only a
    // successful pass clears it.
    EXPECT_EQ(search()->text(), "Tisch");
}

}  // namespace
