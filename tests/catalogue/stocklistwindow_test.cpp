// The stock list window through its real controls, offscreen, on a copy of
// the template stock table: opening, colour box, filter and search, cell
// editing, booking and printing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <map>
#include <sqlite3.h>

#include "cabinet/cabinet.h"
#include "calculator/calculatorwindow.h"
#include "calculator/window_driver.h"
#include "catalogue/stockfixture.h"
#include "catalogue/stocklist.h"
#include "catalogue/stocklistwindow.h"
#include "difference/differenzliste.h"
#include "platform/colourswatch.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "shell/listprintout.h"
#include "support/fakeui.h"
#include "support/pdftext.h"

using catalogue::WindowLagerListe;
using testing_support::fakeUi;

namespace {

// Drives the stock list window with key, mouse and click events and compares its list, controls
// and messages with the table, which is read over separate connections. StockWindowTest closes
// leftover windows and points PreislistePfad at a fresh copy; open() then loads the window from
// that path, so a table that the first listing should show must be prepared before it. Later
// changes appear once the window reads the table again. The derived fixtures add cell editing,
// booking and printing. Booking tests first calculate the Ist window, because the booked counts
// come from its labels.
void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// Types the text key by key into the field, as a user does.
void typeInto(QWidget* field, const QString& text) {
    // Qt's key code for a letter is that of the capital, so "r" is sent with the code of "R" while
    // the event's text keeps the small letter that ends up in the field.
    for (QChar c : text) press(field, c.isLetter() ? c.toUpper().unicode() : c.unicode(), QString(c));
}

// Picks the row of that text in the colour box's list, as a click does.
void chooseColour(QComboBox* box, const QString& name) {
    const int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An assertion in a helper leaves just the helper. The test itself goes on with the colour
    // unchanged, and its later checks fail as well.
    ASSERT_GE(index, 0) << name.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
    // Emitting it by hand also covers choosing the row that is already current, where the index
    // does not change.
    Q_EMIT box->activated(index);
}

// The row IDs from top to bottom, so that a comparison covers the sorting too.
std::vector<std::int64_t> idsOf(const platform::EditableList* list) {
    std::vector<std::int64_t> ids;
    for (int r = 0; r < list->rowCount(); ++r) ids.push_back(list->rowId(r));
    return ids;
}

QStringList column(const platform::EditableList* list, int c) {
    QStringList cells;
    for (int r = 0; r < list->rowCount(); ++r) cells << list->cell(r, c);
    return cells;
}

// The base of the window tests. GoogleTest builds a new fixture object for each test, so each one
// gets its own copy of the table.
class StockWindowTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        // The window is a single instance that outlives a test unless it is closed. One left open
        // would still show the rows of another copy, so it goes before the new path is set.
        closeStockWindow();
        WindowTest::SetUp();
        ASSERT_TRUE(stock.ok());
        // The window takes its database from this global, so it has to be set before open(); a
        // test that wants another path overwrites it first.
        shell::globals().PreislistePfad = stock.path();
    }
    void TearDown() override {
        // The windows are closed while the copy still exists: the member stock, and its temporary
        // folder with it, is destroyed after TearDown.
        closeStockWindow();
        WindowTest::TearDown();
    }
    static void closeStockWindow() {
        if (WindowLagerListe* w = WindowLagerListe::existing()) w->close();
        if (diff::Differenzliste* list = diff::Differenzliste::existing()) list->close();
        // close() leaves the deletion of the window as a posted event. Delivering it here makes
        // existing() return null at once, without waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the one stock window and makes it active, so that fields can take the focus, then lets
    // the pending events run before the test looks at it.
    WindowLagerListe* open() {
        WindowLagerListe* w = WindowLagerListe::Instanz();
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    // The expected order comes from SQLite's own ORDER BY and not from a sort in the test, so both
    // sides follow the same collation.
    std::vector<std::int64_t> idsByArtikel() {
        db::Database database = stock.open();
        db::Statement q = database.prepare("SELECT ID FROM Lagerliste ORDER BY Artikel");
        std::vector<std::int64_t> ids;
        while (q.step()) ids.push_back(q.int64(0));
        return ids;
    }

    stock_testing::StockCopy stock;
};

// ---------------------------------------------------------------- opening

TEST_F(StockWindowTest, OpensWithEveryRowByArtikelAndTheBookingButtonsOff) {
    WindowLagerListe* w = open();
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(w->windowTitle(), "Lagerliste");
    EXPECT_EQ(w->content()->size(), QSize(1150, 700));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());

    const platform::EditableList* list = w->ListboxLagerListe();
    ASSERT_EQ(list->rowCount(), 133);
    EXPECT_EQ(idsOf(list), idsByArtikel());
    // The heading is pushed to the right by 36 leading blanks, which belong to its text.
    EXPECT_EQ(list->heading(1), QString(36, ' ') + "Artikel");
    int widths = 0;
    for (int c = 0; c < list->columnCount(); ++c) widths += list->listColumn(c).width;
    EXPECT_EQ(widths, 1043);

    // The two booking buttons start disabled because no colour has been chosen yet; the blank
    // entry shown at the start does not count as a choice.
    const std::map<QString, bool> enabled = {
        {"ListboxLagerListe", true}, {"PushButtonDrucken", true}, {"PushButtonSelect", true},
        {"PushButtonZurück", true},  {"ComboBoxFarbe", true},     {"RectangleFarbe", true},
        {"TextFieldDatum", true},    {"TextFieldSuchen", true},   {"PushButtonGekauft", false},
        {"PushButtonverkauft", false}};
    for (const auto& [name, on] : enabled) EXPECT_EQ(w->control(name)->isEnabled(), on) << name.toStdString();

    EXPECT_EQ(w->ComboBoxFarbe()->count(), 15);
    EXPECT_EQ(w->ComboBoxFarbe()->currentText(), " ");
    // Index 14 is the last of the 15 entries, the first being the blank one.
    EXPECT_EQ(w->ComboBoxFarbe()->itemText(14), "Reinorange");
    EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0xE6E6E6));
    EXPECT_EQ(w->TextFieldDatum()->text(), shell::listPrintDate(QDate::currentDate()));
    // The mask leaves the vertical alignment out of the comparison.
    EXPECT_EQ(w->TextFieldDatum()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST_F(StockWindowTest, APathToNoFileIsReportedOnceAndLeavesOnlyTheListEnabled) {
    const QString missing = stock.folder() + "/fehlt.sqlite";
    shell::globals().PreislistePfad = missing;
    WindowLagerListe* w = open();
    ASSERT_EQ(fakeUi().messages.size(), 1);
    // Just the beginning is compared, as the rest is the database's own wording.
    EXPECT_TRUE(fakeUi().messages[0].startsWith("Datenbankfehler: "));
    EXPECT_EQ(w->ListboxLagerListe()->rowCount(), 0);
    for (QWidget* c : w->controls()) EXPECT_EQ(c->isEnabled(), c == w->ListboxLagerListe()) << c->objectName().toStdString();
    // SQLite can create a missing file on opening; a mistyped path must not leave an empty
    // database behind.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(StockWindowTest, ATableThatIsNotThereIsReportedAndTheControlsStayUsable) {
    // Here the file opens and reading the table fails, unlike the case of the missing file, where
    // the controls are disabled.
    stock.exec("DROP TABLE LagerListe");
    shell::globals().SchriftgrössePushButton = 15;
    WindowLagerListe* w = open();
    EXPECT_EQ(fakeUi().messages, QStringList{"Datenbankfehler: no such table: Lagerliste"});
    EXPECT_EQ(w->PushButtonZurück()->font().pixelSize(), 15);  // the opening went on to the fonts
    EXPECT_EQ(w->ListboxLagerListe()->rowCount(), 0);
    EXPECT_TRUE(w->PushButtonSelect()->isEnabled());
    EXPECT_TRUE(w->TextFieldSuchen()->isEnabled());
    // The search reports nothing.
    typeInto(w->TextFieldSuchen(), "Rohr");
    // Still the one message from opening: the keys typed into the search field added none.
    EXPECT_EQ(fakeUi().messages.size(), 1);
}

TEST_F(StockWindowTest, TheMenuShowsTheOpenWindowAndAClosedOneOpensAfresh) {
    calc::CalculatorWindow* ist = shown(calc::Role::Ist);
    QAction* entry = shell::findMenuAction(ist, "DateiLagerliste");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    WindowLagerListe* w = WindowLagerListe::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());

    // 77 serves as a marker, written over another connection while the window is open. Whether the
    // list contains it tells whether the window has read the table again.
    stock.exec("UPDATE Lagerliste SET Anzahl = 77 WHERE ID = 1");
    entry->trigger();
    EXPECT_EQ(WindowLagerListe::existing(), w);
    EXPECT_FALSE(column(w->ListboxLagerListe(), catalogue::ColAnzahl).contains("77"));  // not loaded again

    shell::findMenuAction(w, "DateiSchliessen")->trigger();
    // Without this the closed window could still be found by existing(), and the menu would not
    // have to build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowLagerListe::existing(), nullptr);
    entry->trigger();
    ASSERT_NE(WindowLagerListe::existing(), nullptr);
    EXPECT_TRUE(column(WindowLagerListe::existing()->ListboxLagerListe(), catalogue::ColAnzahl).contains("77"));
}

// ---------------------------------------------------------------- colour box

TEST_F(StockWindowTest, TheSwatchFollowsExactColourNamesAndAChosenRowEnablesTheBookings) {
    WindowLagerListe* w = open();
    QComboBox* box = w->ComboBoxFarbe();
    auto booking = [w] { return std::pair{w->PushButtonGekauft()->isEnabled(), w->PushButtonverkauft()->isEnabled()}; };

    chooseColour(box, "Grün");
    EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0x4FA833));
    EXPECT_EQ(booking(), std::pair(true, true));

    // The buttons are switched off by hand, so that finding them enabled afterwards can only come
    // from the choices that follow.
    w->PushButtonGekauft()->setEnabled(false);
    w->PushButtonverkauft()->setEnabled(false);
    chooseColour(box, "Braun");
    // Choosing the blank row enables the bookings too, yet leaves the swatch at the brown of the
    // choice before.
    chooseColour(box, " ");
    EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0x6E4030));
    EXPECT_EQ(booking(), std::pair(true, true));

    w->PushButtonGekauft()->setEnabled(false);
    w->PushButtonverkauft()->setEnabled(false);
    // A part of the name, a blank at its end and a small first letter are no exact names, so the
    // swatch keeps its brown.
    for (const char* typed : {"Brau", "Braun ", "braun"}) {
        box->setEditText(QString::fromUtf8(typed));
        EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0x6E4030)) << typed;
    }
    EXPECT_EQ(booking(), std::pair(false, false));  // typing chooses no row
    // The empty text is a case of its own: it sets a particular fill colour, while the single
    // blank above left the swatch alone.
    box->setEditText("");
    EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0xB6C5C8));
    // An exact name that is typed changes the swatch just as a chosen row does.
    box->setEditText("Beige");
    EXPECT_EQ(w->RectangleFarbe()->fillColour(), QColor(0xD9BA1A));
}

// ---------------------------------------------------------------- filter and search

TEST_F(StockWindowTest, TheColourFilterListsOneColourAndZurueckListsAllAgain) {
    WindowLagerListe* w = open();
    platform::EditableList* list = w->ListboxLagerListe();
    chooseColour(w->ComboBoxFarbe(), "Grün");
    // The second press starts from a list that is already filtered and must give the same nine
    // rows.
    for (int pressCount = 0; pressCount < 2; ++pressCount) {
        w->PushButtonSelect()->click();
        ASSERT_EQ(list->rowCount(), 9);
        for (const QString& number : column(list, catalogue::ColArtikelnummer)) EXPECT_TRUE(number.endsWith(".28"));
    }

    // A text that is no colour name empties the list without a message, although it begins with
    // one.
    w->ComboBoxFarbe()->setEditText("Grünlich");
    w->PushButtonSelect()->click();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(fakeUi().messages.isEmpty());

    // setText sends no key event. The text is there to show that the button brings back all rows,
    // sorted by Artikel, without clearing the search field or the colour box.
    w->TextFieldSuchen()->setText("Rohr");
    w->PushButtonZurück()->click();
    EXPECT_EQ(idsOf(list), idsByArtikel());
    EXPECT_EQ(w->ComboBoxFarbe()->currentText(), "Grünlich");
    EXPECT_EQ(w->TextFieldSuchen()->text(), "Rohr");
}

TEST_F(StockWindowTest, TheSearchRunsOnTheTextAfterEachKey) {
    WindowLagerListe* w = open();
    platform::EditableList* list = w->ListboxLagerListe();
    QLineEdit* field = w->TextFieldSuchen();
    field->setFocus();
    // The search ignores the case of ASCII letters and looks for the text anywhere in a column, so
    // "Gr" finds more than the green rows.
    typeInto(field, "Gr");
    EXPECT_EQ(list->rowCount(), 45);
    press(field, Qt::Key_Udiaeresis, "ü");
    // The field is checked before the list: the search has to use the text that includes the new
    // letter, not the text from before the key.
    EXPECT_EQ(field->text(), "Grü");
    EXPECT_EQ(list->rowCount(), 9);
    for (const QString& colour : column(list, catalogue::ColFarbe)) EXPECT_EQ(colour, "Grün");
    // Deleting a letter searches as well, and the shorter text widens the list from 9 rows back to
    // 45.
    press(field, Qt::Key_Backspace);
    EXPECT_EQ(list->rowCount(), 45);
    // Unsorted: the table's order, not Artikel's.
    const auto ids = idsOf(list);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST_F(StockWindowTest, TheSearchSeesWhatAnotherConnectionChanged) {
    WindowLagerListe* w = open();
    // The change is made after the window has loaded its rows, so the search can find it only by
    // taking in the table's present state.
    stock.exec("UPDATE Lagerliste SET Artikel = 'Sonderteil' WHERE ID = 5");
    typeInto(w->TextFieldSuchen(), "Sonder");
    ASSERT_EQ(w->ListboxLagerListe()->rowCount(), 1);
    EXPECT_EQ(w->ListboxLagerListe()->rowId(0), 5);
}

// ---------------------------------------------------------------- cell editing

class StockEditTest : public StockWindowTest {
protected:
    void SetUp() override {
        StockWindowTest::SetUp();
        // The window is already open when a test body starts. Table changes made there are not in
        // the list until it is loaded again.
        window = open();
        list = window->ListboxLagerListe();
    }
    // Sends a press and a release to the viewport, since visualRect gives viewport coordinates.
    // The cell has to be scrolled into view beforehand if it lies outside.
    void click(int row, int col) {
        const QPoint at = list->visualRect(list->model()->index(row, col)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &down);
        // On release the left button is the one that changed, but it is no longer held, hence
        // NoButton for the state.
        QMouseEvent up(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &up);
    }
    // Opens the cell by a click, types the text over it and ends with Return.
    void edit(std::int64_t id, int col, const QString& text) {
        // The row is looked up by ID, because its position depends on the sorting and the filter.
        const int row = list->rowOfId(id);
        ASSERT_GE(row, 0);
        // A row far down the list has its rectangle outside the viewport, and a click there would
        // miss it.
        list->scrollTo(list->model()->index(row, col));
        click(row, col);
        ASSERT_TRUE(list->isEditing());
        // Selecting all first makes the new text replace the cell's content and not add to it.
        list->editor()->selectAll();
        list->editor()->insert(text);
        press(list->editor(), Qt::Key_Return, "\r");
        // The editor closes whether the text is accepted or refused, so this holds in the refusal
        // tests too.
        ASSERT_FALSE(list->isEditing());
    }
    std::vector<QString> statements;  // the window's UPDATEs, values put in

    // Records the UPDATE statements of the window's connection as they start. The helpers of
    // StockCopy use connections of their own, so their updates do not appear. Call it after the
    // preparations of a test.
    void traceUpdates() {
        sqlite3_trace_v2(
            window->database().handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* context, void* statement, void*) {
                // The expanded text has the bound values filled in. SQLite allocates it for the
                // caller, so it is released with sqlite3_free once QString has its copy.
                char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                const QString text = QString::fromUtf8(sql);
                sqlite3_free(sql);
                // A lambda passed as a C callback cannot capture, so the vector comes in through
                // the context pointer. Other statements, such as the window's SELECTs, are left
                // out.
                if (text.startsWith("UPDATE")) static_cast<std::vector<QString>*>(context)->push_back(text);
                return 0;
            },
            &statements);
    }

    // Both pointers are set in SetUp and are not owned here; the window is deleted when it is
    // closed in TearDown.
    WindowLagerListe* window = nullptr;
    platform::EditableList* list = nullptr;
};

TEST_F(StockEditTest, AClickOpensTheFourRightHandColumnsOnly) {
    for (int col = 0; col < 6; ++col) {
        click(2, col);
        // Columns 0 and 1, the article number and the article, stay closed to a click; the two
        // prices, the colour and the count open.
        EXPECT_EQ(list->isEditing(), col >= 2) << col;
        if (list->isEditing()) {
            EXPECT_EQ(list->editingRow(), 2);
            EXPECT_EQ(list->editingColumn(), col);
            // The open editor is cancelled so that the next click starts from a list that is not
            // being edited.
            list->cancelEdit();
        }
    }
}

TEST_F(StockEditTest, TabMovesAlongTheRowAndWrapsToTheFirstColumn) {
    click(4, 4);
    press(list->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list->editingColumn(), 5);
    press(list->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list->editingRow(), 4);
    // After column 5 Tab goes on in column 0 of the same row. It thus opens the two left-hand
    // columns, which a click does not.
    EXPECT_EQ(list->editingColumn(), 0);
    press(list->editor(), Qt::Key_Tab, "\t");
    EXPECT_EQ(list->editingColumn(), 1);
    list->cancelEdit();
}

TEST_F(StockEditTest, AnEditIsWrittenToItsIdWithTheColumnNamed) {
    traceUpdates();
    edit(57, catalogue::ColPreisMit, "12.50");
    // One statement with one column and the row's ID: the other cells of the row are not written
    // back.
    EXPECT_EQ(statements, std::vector<QString>{"UPDATE Lagerliste SET PreismitMwSt = '12.50' WHERE ID = 57;"});
    EXPECT_EQ(stock.count("11208.22"), 0);  // Anzahl of row 57 untouched
    db::Database database = stock.open();
    // The value is compared as a number, so it does not matter whether "12.50" or 12.5 is stored.
    EXPECT_EQ(database.scalar("SELECT PreisMitMwSt FROM Lagerliste WHERE ID = 57").toDouble(), 12.5);

    edit(57, catalogue::ColPreisOhne, "7,25");
    // The cell shows the stored form with a point, not the comma that was typed.
    EXPECT_EQ(list->cell(list->rowOfId(57), catalogue::ColPreisOhne), "7.25");
    // The blanks around the number are dropped before it is stored, so the table ends up with the
    // whole number 14.
    edit(57, catalogue::ColAnzahl, " 14 ");
    EXPECT_EQ(stock.count("11208.22"), 14);
    // The copy follows the write: a search finds the new text.
    edit(57, catalogue::ColFarbe, "Kaffeebraun");
    typeInto(window->TextFieldSuchen(), "Kaffee");
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->rowId(0), 57);
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

TEST_F(StockEditTest, TextThatIsNoNumberIsRefusedAndNothingIsWritten) {
    struct Case {
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {catalogue::ColAnzahl, "abc", " Fehler \r Die Anzahl muss eine ganze Zahl sein. "},
        {catalogue::ColAnzahl, "2.5", " Fehler \r Die Anzahl muss eine ganze Zahl sein. "},
        {catalogue::ColPreisOhne, "zwölf", " Fehler \r Der Preis muss eine Zahl sein. "},
    };
    stock.setCount("11208.22", 3);
    // The count was set over another connection after the window had opened. Zurück loads the
    // table again, so that the cell shows 3 before the edits begin.
    window->PushButtonZurück()->click();
    traceUpdates();
    for (const Case& c : cases) {
        // Messages and beeps add up in the fake, so they are cleared for each case to be counted
        // singly.
        fakeUi().clear();
        const QString before = list->cell(list->rowOfId(57), c.column);
        edit(57, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(fakeUi().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(fakeUi().beeps, 1);
        // The cell goes back to its old text, so the list does not show a value that the table
        // lacks.
        EXPECT_EQ(list->cell(list->rowOfId(57), c.column), before);
    }
    // No UPDATE was even started: the text is checked before the database is asked.
    EXPECT_TRUE(statements.empty());
    EXPECT_EQ(stock.count("11208.22"), 3);
}

TEST_F(StockEditTest, AFailedWriteIsReportedOnce) {
    // The trigger blocks any update of the table. The edit goes to the colour column, which takes
    // any text, so the failure comes from the write and not from the check of the text.
    stock.exec("CREATE TRIGGER Gesperrt BEFORE UPDATE ON Lagerliste BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    edit(57, catalogue::ColFarbe, "Rot");
    EXPECT_EQ(fakeUi().messages, QStringList{"Datenbankfehler: gesperrt"});
}

// ---------------------------------------------------------------- booking

// The "Ist" window after calculating one empty compartment, 350 high and
// 750 wide: 750er 4, 350er 8, connectors 24, balls 8, feet 4, 750x350 3,
// 350x350A 2.
calc::CalculatorWindow* calculated(calc::Role role) {
    // The column width, the row height and the cell are chosen before Push() runs the calculation,
    // and the label check at the end confirms that it produced counts. EXPECT is used because an
    // ASSERT cannot leave a function that returns a value.
    calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(role);
    EXPECT_TRUE(ist->chooseEntry(calc::columnSelectorName(1), "750er"));
    EXPECT_TRUE(ist->chooseEntry(calc::rowSelectorName(1), "350er"));
    EXPECT_TRUE(ist->chooseEntry(calc::cellName(1, 1), "leer"));
    ist->Push();
    EXPECT_EQ(ist->text("LabelAnzahl750_350"), "3");
    return ist;
}

calc::CalculatorWindow* calculatedIst(window_driver::WindowTest&) { return calculated(calc::Role::Ist); }

// One booking through the window: the colour and the button to use, the stock counts set
// beforehand and those expected afterwards. Articles missing from "before" keep the template's
// count.
struct BookingCase {
    const char* colour;
    const char* button;
    std::map<QString, QString> captions;  // count labels set over the calculation's
    std::map<QString, std::int64_t> before;
    std::map<QString, std::int64_t> after;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second test base class.
class StockBookingTest : public StockWindowTest, public ::testing::WithParamInterface<BookingCase> {};

TEST_P(StockBookingTest, BooksTheIstCountsInTheChosenColour) {
    const BookingCase& c = GetParam();
    calc::CalculatorWindow* ist = calculatedIst(*this);
    // The captions are changed after the calculation, which shows that the booking reads the
    // labels' texts as they stand and does not calculate again.
    for (const auto& [label, caption] : c.captions) ist->label(label)->setText(caption);
    for (const auto& [number, count] : c.before) stock.setCount(number, count);
    WindowLagerListe* w = open();
    // What was reported up to here is dropped, so the later check covers the booking alone.
    fakeUi().clear();

    chooseColour(w->ComboBoxFarbe(), QString::fromUtf8(c.colour));
    QPushButton* button = w->control<QPushButton>(QString::fromUtf8(c.button));
    button->click();

    EXPECT_TRUE(fakeUi().messages.isEmpty());
    for (const auto& [number, count] : c.after) EXPECT_EQ(stock.count(number), count) << number.toStdString();
    // The button goes off after a successful booking, so a second click cannot book the same
    // counts again.
    EXPECT_FALSE(button->isEnabled());
    // The list shows the whole table again, with the new counts.
    platform::EditableList* list = w->ListboxLagerListe();
    EXPECT_EQ(idsOf(list), idsByArtikel());
    for (const auto& [number, count] : c.after) {
        // The first row with that number is taken; the counts in the list must agree with those in
        // the table.
        const int row = int(column(list, catalogue::ColArtikelnummer).indexOf(number));
        EXPECT_EQ(list->cell(row, catalogue::ColAnzahl), QString::number(count)) << number.toStdString();
    }
}

// In the first case 10742 goes from 10 to 10 + 4 = 14 and 11207.24 from 3 to 6, while the black
// 11207.30 keeps its 5. Beige books plain parts alone. The third case sells more than is there: 3
// - 5 = -2. The last one cuts toward zero: 5 + 2.7 gives 7 and 1 - 2.5 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockBookingTest,
    ::testing::Values(
        BookingCase{"Reinweiss", "PushButtonGekauft", {}, {{"10742", 10}, {"11207.24", 3}, {"11207.30", 5}},
                    {{"10742", 14}, {"11207.24", 6}, {"11207.30", 5}, {"11211.24", 2}, {"12451", 24}}},
        BookingCase{"Beige", "PushButtonGekauft", {}, {{"11207.31", 1}},
                    {{"10736", 8}, {"15167", 4}, {"11207.31", 1}, {"11207.24", 0}, {"11211.24", 0}}},
        BookingCase{"Graphitschwarz", "PushButtonverkauft", {{"LabelAnzahl750_350", "5"}}, {{"11207.30", 3}},
                    {{"11207.30", -2}, {"11207.24", 0}, {"10742", -4}}},
        BookingCase{"Reinweiss", "PushButtonGekauft", {{"LabelAnzahl750_350", "2.7"}, {"LabelAnzahl350_350A", "-2.5"}},
                    {{"11207.24", 5}, {"11211.24", 1}}, {{"11207.24", 7}, {"11211.24", -1}}}));

TEST_F(StockWindowTest, TheButtonStaysOffUntilTheColourBoxChangesAndASecondBookingBooksAgain) {
    calculatedIst(*this);
    stock.setCount("10742", 10);
    WindowLagerListe* w = open();
    chooseColour(w->ComboBoxFarbe(), "Lichtgrau");
    w->PushButtonGekauft()->click();
    EXPECT_FALSE(w->PushButtonGekauft()->isEnabled());
    // Just the button that was pressed goes off; the opposite booking stays possible.
    EXPECT_TRUE(w->PushButtonverkauft()->isEnabled());
    w->PushButtonGekauft()->click();  // a disabled button does nothing
    EXPECT_EQ(stock.count("10742"), 14);
    // Choosing the same colour again is enough to enable the button, because activated is emitted
    // although the index stays the same.
    chooseColour(w->ComboBoxFarbe(), "Lichtgrau");
    w->PushButtonGekauft()->click();
    // Two bookings of 4 on top of 10 make 18; the disabled click in between added nothing. The
    // grey panel got 3 twice, which makes 6.
    EXPECT_EQ(stock.count("10742"), 18);
    EXPECT_EQ(stock.count("11207.29"), 6);
}

TEST_F(StockWindowTest, AFailingBookingBooksNothingAndLeavesTheButtonOn) {
    calculatedIst(*this);
    stock.setCount("10742", 10);
    // Reinweiss books 11211.24 with the calculated 2, so this booking is sure to meet the blocked
    // row.
    stock.exec("CREATE TRIGGER Gesperrt BEFORE UPDATE OF Anzahl ON Lagerliste "
               "WHEN OLD.Artikelnummer = '11211.24' BEGIN SELECT RAISE(ABORT, 'Zeile gesperrt'); END;");
    const auto before = stock.allCounts();
    WindowLagerListe* w = open();
    chooseColour(w->ComboBoxFarbe(), "Reinweiss");
    w->PushButtonGekauft()->click();
    EXPECT_EQ(fakeUi().messages, QStringList{"Datenbankfehler: Zeile gesperrt"});
    EXPECT_EQ(stock.allCounts(), before);
    // The button stays enabled, so the booking can be tried again without choosing the colour
    // anew.
    EXPECT_TRUE(w->PushButtonGekauft()->isEnabled());
    // After the failure the list is left empty and does not show rows again.
    EXPECT_EQ(w->ListboxLagerListe()->rowCount(), 0);
}

TEST_F(StockWindowTest, TheOpenDifferenceListGivesTheDoorFrontsAndStaysOpen) {
    calculatedIst(*this);
    stock.setCount("14263.30", 5);
    // Role windows with a cabinet of their own stay open beside the list.
    for (calc::Role role : {calc::Role::Soll, calc::Role::Ist2, calc::Role::Soll2}) calculated(role);
    diff::Differenzliste* list = diff::Differenzliste::instance();
    list->show();
    QApplication::setActiveWindow(list);
    QCoreApplication::processEvents();
    // The text is set by hand to a value that the calculation would not give, so the result shows
    // that the count came from this open list.
    list->setText("TextFieldAnzahlFronten750_350Ist", "2.5");
    WindowLagerListe* w = open();
    chooseColour(w->ComboBoxFarbe(), "Graphitschwarz");
    w->PushButtonverkauft()->click();
    // A window that the booking had closed would be deleted here, before the checks below ask
    // whether it is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // 5 - 2.5 = 2.5, cut to 2.
    EXPECT_EQ(stock.count("14263.30"), 2);
    EXPECT_EQ(diff::Differenzliste::existing(), list);
    EXPECT_TRUE(list->isVisible());
    for (calc::Role role : {calc::Role::Soll, calc::Role::Ist2, calc::Role::Soll2}) {
        ASSERT_NE(calc::CalculatorWindow::existing(role), nullptr) << calc::roleName(role).toStdString();
        EXPECT_TRUE(calc::CalculatorWindow::existing(role)->isVisible());
    }
}

TEST_F(StockWindowTest, WithoutTheDifferenceListTheDoorFrontsAreCountedWithoutOpeningAWindow) {
    // One flap door and one lockable pull-out door, 750 wide and 350 high.
    calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
    ASSERT_TRUE(ist->chooseEntry(calc::columnSelectorName(1), "750er"));
    ASSERT_TRUE(ist->chooseEntry(calc::rowSelectorName(1), "350er"));
    ASSERT_TRUE(ist->chooseEntry(calc::rowSelectorName(2), "350er"));
    ASSERT_TRUE(ist->chooseEntry(calc::cellName(1, 1), "Klapptüre"));
    ASSERT_TRUE(ist->chooseEntry(calc::cellName(2, 1), "Ausziehtüre $"));
    ist->Push();
    // Makes sure that the calculation has counted the flap door before the booking relies on it.
    ASSERT_EQ(ist->text("LabelAnzahlKlapptüren750_350"), "1");
    stock.setCount("14263.24", 1);
    WindowLagerListe* w = open();
    // The number of top-level widgets is taken just before the booking, with the stock window
    // already open, so that even a hidden window left behind by the booking would change it.
    const QWidgetList before = QApplication::topLevelWidgets();

    chooseColour(w->ComboBoxFarbe(), "Reinweiss");
    w->PushButtonGekauft()->click();

    // The stored 1 plus one front for each of the two doors makes 3.
    EXPECT_EQ(stock.count("14263.24"), 3);
    EXPECT_EQ(diff::Differenzliste::existing(), nullptr);
    for (calc::Role role : {calc::Role::Soll, calc::Role::Ist2, calc::Role::Soll2})
        EXPECT_EQ(calc::CalculatorWindow::existing(role), nullptr) << calc::roleName(role).toStdString();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before.size());
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

// ---------------------------------------------------------------- printing

class StockPrintTest : public StockWindowTest {
protected:
    void SetUp() override {
        StockWindowTest::SetUp();
        pdf = stock.folder() + "/liste.pdf";
        // Stands in for the print dialog: it directs the printer to a PDF file in the test's
        // folder and returns true, as if the user had accepted. The path is read when the dialog
        // is called, so pdf must be set by then.
        fakeUi().onPrintDialog = [this](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageMargins(QMarginsF(0, 0, 0, 0));  // page points are then PDF points
            return true;
        };
    }
    std::vector<pdftext::Run> print(WindowLagerListe* w) {
        // The file of an earlier print is removed first, so that a print that writes nothing
        // cannot be taken for a success.
        QFile::remove(pdf);
        w->PushButtonDrucken()->click();
        return pdftext::readRuns(pdf);
    }
    // Keeps the runs of one page in their order; the pages count from 1.
    static std::vector<pdftext::Run> onPage(const std::vector<pdftext::Run>& runs, int page) {
        std::vector<pdftext::Run> found;
        for (const auto& r : runs)
            if (r.page == page) found.push_back(r);
        return found;
    }
    QString pdf;
};

// The headings from left to right, each with the x at which it starts, in page points.
const std::vector<std::pair<QString, double>> kHeadings = {{"Artikelnr.", 30}, {"Artikel", 85},  {"ohne MwSt.", 285},
                                                           {"mit MwSt.", 338}, {"Farbe", 388}, {"Anzahl", 430}};

void expectHeadings(const std::vector<pdftext::Run>& runs) {
    // The size is asserted first because the loop uses one index for both lists.
    ASSERT_EQ(runs.size(), kHeadings.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, kHeadings[i].first);
        EXPECT_NEAR(runs[i].position.x(), kHeadings[i].second, 0.5);
        EXPECT_NEAR(runs[i].position.y(), 60, 0.5);
    }
}

TEST_F(StockPrintTest, AnEmptyListPrintsTitleAndHeadingsOnOnePage) {
    WindowLagerListe* w = open();
    // "keine" is no colour name, so the filter empties the list.
    w->ComboBoxFarbe()->setEditText("keine");
    w->PushButtonSelect()->click();
    const auto runs = print(w);
    ASSERT_FALSE(runs.empty());
    // The last run lies on page 1, so no second page with text was begun.
    EXPECT_EQ(runs.back().page, 1);
    EXPECT_EQ(runs[0].text, "Lagerliste  " + shell::listPrintDate(QDate::currentDate()));
    EXPECT_NEAR(runs[0].position.x(), 50, 0.5);
    EXPECT_NEAR(runs[0].position.y(), 30, 0.5);
    // Everything after the title must be the six headings and nothing more.
    expectHeadings({runs.begin() + 1, runs.end()});
}

TEST_F(StockPrintTest, AFullPageIsFollowedByAPageOfHeadingsOnly) {
    platform::RecordingPage measure;
    // The number of rows is taken from the program's own page measure and not fixed here, so the
    // test still fills exactly one page if the layout changes.
    const int perPage = shell::listPageCapacity(measure) + 1;
    // The template's 133 rows must be more than one page holds, or deleting the surplus would not
    // leave a full page.
    ASSERT_LT(perPage, 133);
    stock.exec(QString("DELETE FROM Lagerliste WHERE ID > %1").arg(perPage));
    WindowLagerListe* w = open();
    ASSERT_EQ(w->ListboxLagerListe()->rowCount(), perPage);
    const auto runs = print(w);
    ASSERT_FALSE(runs.empty());
    // The page break comes after the last row that fits, even when no row follows, so the second
    // page carries headings alone.
    EXPECT_EQ(runs.back().page, 2);
    expectHeadings(onPage(runs, 2));
    const auto first = onPage(runs, 1);
    // title, headings, then the rows' cells: the first row at baseline 80
    ASSERT_GT(first.size(), 7u);
    // One title and six headings take the indexes 0 to 6, so index 7 is the first cell of the
    // first row.
    EXPECT_EQ(first[7].text, w->ListboxLagerListe()->cell(0, 0));
    EXPECT_NEAR(first[7].position.x(), 30, 0.5);
    EXPECT_NEAR(first[7].position.y(), 80, 0.5);
    // The last run on the page is the count of the last row, which shows that the full page holds
    // all rows.
    EXPECT_EQ(first.back().text, w->ListboxLagerListe()->cell(perPage - 1, catalogue::ColAnzahl));
    EXPECT_NEAR(first.back().position.x(), 440, 0.5);
}

TEST_F(StockPrintTest, TheFolderQuestionComesOnceAfterAConfigurationFileWasSaved) {
    WindowLagerListe* w = open();
    shell::globals().DokumentenOrdnerBestätigt = false;
    // Two answers are laid ready. The first print uses one and sets the flag; one left at the end
    // proves that the second print did not ask.
    fakeUi().folderAnswers = {stock.folder(), stock.folder()};
    print(w);
    print(w);
    EXPECT_EQ(fakeUi().folderAnswers.size(), 1u);
    EXPECT_EQ(fakeUi().printDialogs, 2);
    EXPECT_TRUE(shell::globals().DokumentenOrdnerBestätigt);
}

// The count follows its colour: a colour that reaches past the count's x
// pushes the count 4 behind it, on the same line; "Graphitschwarz" prints
// whole, not broken.
TEST_F(StockPrintTest, ACountStandsBehindALongColour) {
    // A two-digit count given to all rows of this colour makes the runs to look for known in
    // advance.
    stock.exec("UPDATE Lagerliste SET Anzahl = 10 WHERE Farbe = 'Graphitschwarz'");
    WindowLagerListe* w = open();
    w->ComboBoxFarbe()->setEditText("Graphitschwarz");
    w->PushButtonSelect()->click();
    ASSERT_GT(w->ListboxLagerListe()->rowCount(), 0);
    const auto runs = print(w);
    int rows = 0;
    for (const pdftext::Run& colour : runs) {
        if (colour.text != "Graphitschwarz") continue;
        ++rows;
        EXPECT_NEAR(colour.position.x(), 385, 0.5);
        // The colour has to reach past 440, where a count normally starts, or the test would not
        // touch the case it is about.
        EXPECT_GT(colour.endX, 440);
        // The count belonging to a colour is found by its baseline, as both stand on the same
        // line.
        const auto count = std::find_if(runs.begin(), runs.end(), [&](const pdftext::Run& r) {
            return r.text == "10" && std::abs(r.position.y() - colour.position.y()) < 0.01;
        });
        ASSERT_NE(count, runs.end());
        EXPECT_NEAR(count->position.x(), colour.endX + 4, 0.5);
    }
    // Each listed row must have been met once, so the checks in the loop cannot pass by finding
    // nothing.
    EXPECT_EQ(rows, w->ListboxLagerListe()->rowCount());
    // Runs 1 to 6 are the headings; the shifted counts leave them in their usual places.
    expectHeadings({runs.begin() + 1, runs.begin() + 7});
}

}  // namespace
