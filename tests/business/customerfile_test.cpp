// The customer file through the real window: opening and its search, the
// search field, the hand-over to the calculator windows by a right click,
// adding and editing cells, adjusting and deleting, the mail, the printout
// and the database failures.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include "app/apptesting.h"
#include "calculator/switching.h"
#include "customerfile_driver.h"
#include "platform/page.h"
#include "shell/listprintout.h"
#include "support/pdftext.h"

namespace {

using business::Kundenkartei;
using calc::CalculatorWindow;
using calc::Role;
using customertest::named;
using customertest::Row;
using platform::Button;

// CR separates the lines inside a customer name, and the fields of the customer on the clipboard.
const QString kCR = QStringLiteral("\r");
const QString kHandOverQuestion = QStringLiteral("Möchten Sie die Kundendaten im Orvik Zenrech einfügen?");
const QString kMailQuestion = QStringLiteral("Möchten Sie diesem Kunden eine Mail schreiben?");

// Phone and e-mail left out are empty strings, not NULL. All these customers share one address and
// town, so only a search text that occurs in neither can tell them apart by name.
Row customer(const char* name, const char* phone = "", const char* email = "") {
    return Row{QString::fromUtf8(name),  QStringLiteral("Bahnhofstrasse 1"), QStringLiteral("8001"),
               QStringLiteral("Zürich"), QString::fromUtf8(phone),           QString::fromUtf8(email)};
}

class CustomerFile : public customertest::CustomerFileTest {};

// ---- Opening and search ---------------------------------------------------------

TEST_F(CustomerFile, OpensWithTheColumnsAndButtonsItPromises) {
    db.add(customer("Meier", "", "meier@example.ch"));
    Kundenkartei* w = opened();
    platform::EditableList* list = w->ListboxKundenkartei();
    ASSERT_EQ(list->columnCount(), 6);
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << list->heading(c);
    EXPECT_EQ(headings, QStringList({"Kundenname", "Adresse", "Postleitzahl", "Ort", "Telefon", "Email"}));
    EXPECT_EQ(w->windowTitle(), "Kundenkartei");
    // Nothing is selected on opening, which is why the two buttons that act on a selected row
    // start disabled.
    EXPECT_EQ(w->selectedRow(), -1);
    EXPECT_TRUE(button(w, "PushButtonHinzufügen")->isEnabled());
    EXPECT_TRUE(button(w, "PushButtonDrucken")->isEnabled());
    EXPECT_FALSE(button(w, "PushButtonBearbeiten")->isEnabled());
    EXPECT_FALSE(button(w, "PushButtonLöschen")->isEnabled());
    EXPECT_EQ(button(w, "PushButtonHinzufügen")->text(), "Hinzufügen");
    // The tab order visits "Löschen" before "Anpassen".
    EXPECT_EQ(button(w, "PushButtonHinzufügen")->nextInFocusChain(), button(w, "PushButtonLöschen"));

    // The hidden search entry stays below the visible area at any size.
    w->resize(700, 400);
    // The resize has to be processed first, or the geometry read below could still be that of the
    // old size.
    QCoreApplication::processEvents();
    QWidget* hidden = button(w, "PushButtonSuchen");
    EXPECT_GE(hidden->geometry().top(), w->centralWidget()->height());
    // The button is tied to the bottom edge: its distance stays 722 - 713 = 9 pixels after the
    // window has become 400 high.
    EXPECT_EQ(w->centralWidget()->height() - button(w, "PushButtonDrucken")->geometry().bottom(), 722 - 713);
    apptesting::render(w, QStringLiteral("kundenkartei"));
}

TEST_F(CustomerFile, TheEmailColumnIsBlueAndUnderlinedOnTintedEvenRows) {
    db.addAll({customer("Meier", "", "meier@example.ch"), customer("Huber", "", "huber@example.ch")});
    Kundenkartei* w = opened();
    // An empty text still sends one key, the right arrow, so the search runs and lists both
    // customers.
    typeSearch(w, QString());
    platform::EditableList* list = w->ListboxKundenkartei();
    ASSERT_EQ(list->rowCount(), 2);
    const QImage image = list->viewport()->grab().toImage();
    const QRect email = list->visualRect(list->model()->index(1, 5));
    // the longest run of blue pixels in the e-mail cell: the underline
    int longest = 0;
    // Each pixel row is scanned by itself, and a pixel that is not clearly blue sets the run back
    // to 0. Letters give only short runs, so a long one must be the underline.
    for (int y = email.top(); y <= email.bottom(); ++y) {
        int run = 0;
        for (int x = email.left(); x <= email.right(); ++x) {
            const QColor c(image.pixel(x, y));
            run = c.blue() > 200 && c.red() < 80 && c.green() < 80 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    // Measured against "huber@example", a little shorter than the stored address, so small drawing
    // differences at the ends do not matter.
    EXPECT_GT(longest, QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("huber@example")));
    apptesting::render(w, QStringLiteral("kundenkartei-zwei-kunden"));
    const QRect name = list->visualRect(list->model()->index(0, 0));
    // The pixel lies near the right end of the cell, past the short name, where only the
    // background shows. Masking with 0xFFFFFF drops the alpha byte that QColor::rgb() sets.
    EXPECT_EQ(QColor(image.pixel(name.right() - 2, name.center().y())).rgb() & 0xFFFFFF, platform::kRowTint);
}

TEST_F(CustomerFile, TypingSearchesNameAddressPlaceAndPhoneAsLikeDoes) {
    // The rows are chosen for SQLite's LIKE, which ignores case for ASCII letters only: "meier"
    // finds "MEIER", but "müller" does not find "MÜLLER". The last customer has NULL in all four
    // searched fields, and NULL LIKE '%' is not true.
    db.addAll({named("Meier"), named("MEIER"), named("Müller"), named("MÜLLER"), named("Möller"),
               {QStringLiteral("Huber"), {}, QStringLiteral("4711"), QStringLiteral("Olten"), {},
                QStringLiteral("post@huber.ch")},
               {std::nullopt, std::nullopt, QStringLiteral("9999"), std::nullopt, std::nullopt,
                QStringLiteral("nur@post.ch")}});
    Kundenkartei* w = opened();
    struct Case {
        const char* typed;
        QStringList listed;
    };
    // A search lists the customers in the order they were added, not by name.
    const QStringList everyone = {"Meier", "MEIER", "Müller", "MÜLLER", "Möller", "Huber"};
    const Case cases[] = {
        {"meier", {"Meier", "MEIER"}},
        {"müller", {"Müller"}},
        {"M_ller", {"Müller", "MÜLLER", "Möller"}},
        {"%", everyone},
        {"", everyone},  // never the customer whose four searched fields are null
        {"olten", {"Huber"}},
        {"4711", {}},    // only its postcode
        {"post@", {}},   // only its e-mail address
    };
    // The same window serves all cases, so each one also shows that a search replaces the rows of
    // the one before and leaves nothing selected.
    for (const Case& c : cases) {
        typeSearch(w, QString::fromUtf8(c.typed));
        EXPECT_EQ(names(w), c.listed) << "typed «" << c.typed << "»";
        EXPECT_EQ(w->selectedRow(), -1);
    }
}

TEST_F(CustomerFile, OpeningSearchesTheActiveCalculatorWindowsCustomerAndOpensNoWindow) {
    db.addAll({named("Meier"), named("Huber"), named("Müller")});
    CalculatorWindow* ist = shown(Role::Ist);
    // Part of a name is enough, since the search looks for the text anywhere in the field.
    ist->setCustomerName(QStringLiteral("Hub"));
    struct Case {
        const char* active;
        QStringList listed;
    };
    const Case cases[] = {
        {"Orvik_Zenrech_350", {"Huber"}},
        {"Orvik_Zenrech_350Soll2", {"Huber"}},  // closed: the "Ist" window's customer
    };
    for (const Case& c : cases) {
        shell::globals().AktivesFenster = QString::fromUtf8(c.active);
        Kundenkartei* w = opened();
        EXPECT_EQ(names(w), c.listed) << c.active;
        EXPECT_TRUE(searchField(w)->text().isEmpty());
        // Only a newly built window searches on opening, so the old one has to be closed and
        // deleted before the next case.
        Kundenkartei::closeOpen();
        customertest::processDeletions();
    }
    // Looking up the customer of a closed window must not create that window.
    EXPECT_EQ(CalculatorWindow::existing(Role::Soll2), nullptr);
    // TextFieldKunde starts with the "Ist" customer's first line.
    ist->setCustomerName(QStringLiteral("Müller\rHans"));
    EXPECT_EQ(opened()->kundeText(), "Müller");
}

// The text is cut at the first CR or LF, whichever it is, so a text that begins with a CR leaves
// nothing.
TEST_F(CustomerFile, TextFieldKundeKeepsOneLine) {
    Kundenkartei* w = opened();
    const struct {
        const char* set;
        const char* kept;
    } cases[] = {{"Müller\rHans", "Müller"}, {"\rHans", ""}, {"Müller\nHans", "Müller"}, {"Meier AG", "Meier AG"}};
    for (const auto& c : cases) {
        w->setKundeText(QString::fromUtf8(c.set));
        EXPECT_EQ(w->kundeText(), QString::fromUtf8(c.kept)) << c.set;
    }
}

// ---- Hand-over --------------------------------------------------------------------

TEST_F(CustomerFile, HandOverWritesThePhoneInItsForm) {
    struct Case {
        const char* stored;
        const char* written;
    };
    // The 0 of the area code goes into brackets: "044 123 45 67" gets +41 in front, "41 044 ..."
    // does not get a second 0, and "1234567" is regrouped to "123 45 67". A leading 0041 or a
    // hyphen is not converted and gives an empty field.
    const Case cases[] = {
        {"044 123 45 67", "+41 (0)44 123 45 67"},   {"+41 44 123 45 67", "+41 (0)44 123 45 67"},
        {"41 044 123 45 67", "+41 (0)44 123 45 67"}, {"+49 30 1234567", "+49 (0)30 123 45 67"},
        {"0041 44 123 45 67", ""},                  {"079-123 45 67", ""},
        {"", ""},
    };
    CalculatorWindow* ist = shown(Role::Ist);
    for (const Case& c : cases) {
        db.add(customer("Kunde", c.stored));
        // A number is put in beforehand, so that an empty result shows the field was cleared and
        // not just left alone.
        ist->setText(QStringLiteral("TextFieldTelefon"), QStringLiteral("+41 (0)11 111 11 11"));
        Kundenkartei* w = opened();
        typeSearch(w, QStringLiteral("Kunde"));
        // Every pass adds one more "Kunde" to the same database, so the list grows and the row
        // under test is the last.
        const int last = w->ListboxKundenkartei()->rowCount() - 1;  // the newest
        ASSERT_GE(last, 0) << c.stored;
        // No answer is queued, and the fake dialog then confirms, so the hand-over goes through.
        rightClick(w, last);
        EXPECT_EQ(ist->text(QStringLiteral("TextFieldTelefon")), QString::fromUtf8(c.written)) << c.stored;
        // The hand-over closes the file. Each pass therefore works on a new window, once the old
        // one is deleted.
        EXPECT_EQ(Kundenkartei::existing(), nullptr);
        customertest::processDeletions();
    }
}

// Opening the file through the address button of the "Ist" window makes that window the caller.
// The hand-over fills both open windows, but only the caller gets the focus.
TEST_F(CustomerFile, HandOverFillsEveryOpenWindowPutsTheCustomerOnTheClipboardAndClosesTheFile) {
    db.add(customer("A\rB", "+41 (0)44 123 45 67", "a@b.ch"));
    CalculatorWindow* ist = shown(Role::Ist);
    CalculatorWindow* soll = CalculatorWindow::instance(Role::Soll);
    soll->show();
    // An old value in the second window shows that its fields are overwritten too.
    soll->setText(QStringLiteral("TextFieldOrt"), QStringLiteral("alt"));
    shell::globals().KundeAngepasst = true;
    ist->setCustomerName(QStringLiteral("A"));
    ist->imageButton(QStringLiteral("BevelButtonAdresseSuchen"))->click();  // the address search: Ist calls
    Kundenkartei* w = Kundenkartei::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(names(w), QStringList({"A\rB"}));
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    rightClick(w, 0);
    ASSERT_EQ(testing_support::fakeUi().dialogs.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().dialogs[0].message, kHandOverQuestion);
    EXPECT_EQ(testing_support::fakeUi().dialogs[0].actionCaption, "Ja");
    EXPECT_EQ(testing_support::fakeUi().dialogs[0].cancelCaption, "Abbrechen");

    for (CalculatorWindow* target : {ist, soll}) {
        EXPECT_EQ(target->customerName(), "A\rB");
        EXPECT_EQ(target->text(QStringLiteral("TextFieldAdresse")), "Bahnhofstrasse 1");
        EXPECT_EQ(target->text(QStringLiteral("TextFieldPostleitzahl")), "8001");
        EXPECT_EQ(target->text(QStringLiteral("TextFieldOrt")), "Zürich");
        EXPECT_EQ(target->text(QStringLiteral("TextFieldTelefon")), "+41 (0)44 123 45 67");
        EXPECT_EQ(target->text(QStringLiteral("TextFieldEmail")), "a@b.ch");
    }
    // The name "A\rB" holds a CR itself, so splitting breaks it into two of the twelve pieces. The
    // phone number appears twice, both times without its leading plus sign.
    const QStringList lines = QGuiApplication::clipboard()->text().split(kCR);
    EXPECT_EQ(lines, QStringList({"Firma", " ", "A", "A", "B", "Bahnhofstrasse 1", "8001", "Zürich", "41 (0)44 123 45 67",
                                  "41 (0)44 123 45 67", "a@b.ch", "Info"}));
    EXPECT_EQ(Kundenkartei::existing(), nullptr);
    EXPECT_EQ(ist->focusWidget(), ist->control(QStringLiteral("combobox1Hoch1breit")));
    EXPECT_NE(soll->focusWidget(), soll->control(QStringLiteral("combobox1Hoch1breit")));
    // The hand-over also takes back the flag that keeps the adjust and delete buttons disabled.
    EXPECT_FALSE(shell::globals().KundeAngepasst);
    // Windows that are not open are passed over, not created to be filled.
    EXPECT_EQ(CalculatorWindow::existing(Role::Ist2), nullptr);
}

// QLineEdit::setText() leaves the caret at the end, and a text longer than its field would then
// show its tail. The hand-over has to move the caret back to 0 in every window, not only in the
// caller.
TEST_F(CustomerFile, AfterAHandOverLongFieldsOfEveryOpenWindowShowTheirStart) {
    const QString address = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
    const QString email = QStringLiteral("hans.niemann@schreinerei-mueller-luedenscheidt-und-soehne.ch");
    db.add(Row{QStringLiteral("Schreinerei Müller-Lüdenscheidt & Söhne AG"), address, QStringLiteral("8001"),
               QStringLiteral("Zürich"), QString(), email});
    std::vector<CalculatorWindow*> windows = {shown(Role::Ist)};
    for (Role role : {Role::Soll, Role::Ist2}) {
        windows.push_back(CalculatorWindow::instance(role));
        windows.back()->show();
    }
    Kundenkartei* w = opened();
    typeSearch(w, QStringLiteral("Schreinerei"));
    ASSERT_EQ(w->ListboxKundenkartei()->rowCount(), 1);
    rightClick(w, 0);
    for (CalculatorWindow* target : windows) {
        for (const auto& [name, text] : {std::pair{"TextFieldAdresse", address}, std::pair{"TextFieldEmail", email}}) {
            QLineEdit* field = target->textField(QString::fromUtf8(name));
            ASSERT_EQ(field->text(), text) << name;
            // Guards the test itself: a text that fits would show its start wherever the caret
            // stood.
            ASSERT_GT(field->fontMetrics().horizontalAdvance(text), field->width()) << name << ": longer than its field";
            EXPECT_EQ(field->cursorPosition(), 0) << target->objectName().toStdString() << " " << name;
            target->grab();  // painted: the field scrolls to its caret
            // The caret's rectangle lies close to the left edge only when the field has scrolled
            // back to the start.
            EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6) << target->objectName().toStdString() << " " << name;
        }
    }
    // With the variable set, a picture of the window is saved for a look by eye; otherwise nothing
    // is written.
    if (const QByteArray out = qgetenv("ZENRECH_SHOT_DIR"); !out.isEmpty())
        windows.front()->grab().save(QString::fromUtf8(out) + "/handover-long-address.png");
}

// Three ways a hand-over stops: the question is cancelled, no row is selected, or the selected
// customer has gone from the table since the search. In each case the window, fields, clipboard,
// selection and flag must be as before, with no message.
TEST_F(CustomerFile, HandOverThatCannotGoOnChangesNothing) {
    struct Case {
        const char* what;
        bool select;
        Button answer;
        bool rowGone;
    };
    const Case cases[] = {
        {"Abbrechen", true, Button::Cancel, false},
        {"no row selected", false, Button::Action, false},
        {"row deleted meanwhile", true, Button::Action, true},
    };
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setText(QStringLiteral("TextFieldOrt"), QStringLiteral("Basel"));
    for (const Case& c : cases) {
        const std::int64_t id = db.add(customer("Meier", "044 123 45 67"));
        shell::globals().KundeAngepasst = true;
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        Kundenkartei* w = opened();
        typeSearch(w, QStringLiteral("Meier"));
        // The customers of earlier passes stay in the database under the same name, so the row is
        // looked up by its ID.
        const int row = w->ListboxKundenkartei()->rowOfId(id);
        if (c.select) w->ListboxKundenkartei()->setSelectedRow(row);
        // Deleted through a connection of its own, so the list still shows and selects the row.
        if (c.rowGone) db.open().exec(QStringLiteral("DELETE FROM Kundenkartei WHERE ID = ") + QString::number(id));
        testing_support::fakeUi().dialogAnswers.push_back(c.answer);
        // Called directly, because the press of a real right click would select a row and spoil
        // the case that needs none.
        const auto request = w->ListboxKundenkartei_ConstructContextualMenu();
        EXPECT_FALSE(request);
        // The question comes first in all three cases; whether there is a customer to hand over is
        // only found out afterwards.
        EXPECT_EQ(testing_support::fakeUi().dialogs.back().message, kHandOverQuestion) << c.what;
        EXPECT_EQ(ist->text(QStringLiteral("TextFieldOrt")), "Basel") << c.what;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher") << c.what;
        EXPECT_EQ(Kundenkartei::existing(), w) << c.what;
        EXPECT_EQ(w->selectedRow(), c.select ? row : -1) << c.what;
        EXPECT_TRUE(shell::globals().KundeAngepasst) << c.what;
        EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty()) << c.what;
        Kundenkartei::closeOpen();
        customertest::processDeletions();
    }
}

// ---- Adding and editing cells --------------------------------------------------------

TEST_F(CustomerFile, ABlankCustomerOpensItsNameCellAndTabWritesEachCell) {
    db.addAll({named("Zebra"), named("Aebi")});
    CalculatorWindow* ist = shown(Role::Ist);
    // With no name in the "Ist" window there is nothing to take over, and adding creates a blank
    // customer instead.
    ist->setCustomerName(QString());
    Kundenkartei* w = opened();
    typeSearch(w, QStringLiteral("Zebra"));
    button(w, "PushButtonHinzufügen")->click();

    platform::EditableList* list = w->ListboxKundenkartei();
    // Adding drops the search for "Zebra" and lists everyone by name, yet the search field keeps
    // its text.
    EXPECT_EQ(names(w), QStringList({"Aebi", "Neuer Kunde", "Zebra"}));  // the full list, by name
    EXPECT_EQ(searchField(w)->text(), "Zebra");
    ASSERT_TRUE(list->isEditing());
    EXPECT_EQ(list->editingRow(), 1);
    EXPECT_EQ(list->editingColumn(), 0);
    // The ID is kept because it identifies the customer through all the edits, while the name
    // changes.
    const std::int64_t id = list->editingId();
    EXPECT_EQ(db.field(id, "Kundenname").toString(), "Neuer Kunde");
    // Cells not filled in yet are NULL in a blank customer.
    EXPECT_TRUE(db.field(id, "Adresse").isNull());

    // Typed into a cell, Tab writes it and opens the next one of the row.
    struct Step {
        const char* typed;
        int nextColumn;
    };
    // The second number is the column Tab opens next; from the last column it goes back to the
    // first one of the same row.
    const Step steps[] = {{"Beispiel AG", 1}, {"Weg 1", 2}, {"3000", 3}, {"Bern", 4}, {"031 111 22 33", 5},
                          {"info@beispiel.ch", 0}};
    for (const Step& s : steps) {
        // Read before the key press, since Tab moves the editor on and the value has to be looked
        // up in the column just left.
        const int column = list->editingColumn();
        list->editor()->setText(QString::fromUtf8(s.typed));
        window_driver::pressKey(Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_TRUE(list->isEditing());
        EXPECT_EQ(list->editingColumn(), s.nextColumn);
        EXPECT_EQ(list->editingId(), id);
        // field() opens the database anew, so it sees only what the Tab has really stored.
        EXPECT_EQ(db.field(id, business::customerColumnName(column)).toString(), QString::fromUtf8(s.typed));
    }
    // The list keeps the row where it was; the next search finds the change.
    list->commitEdit();
    EXPECT_EQ(list->cell(1, 0), "Beispiel AG");
    typeSearch(w, QStringLiteral("beispiel"));
    EXPECT_EQ(names(w), QStringList({"Beispiel AG"}));
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

// Counterpart to the blank customer: with a name in the "Ist" window its fields are stored at
// once, the new customer is found by a search, and no cell opens for editing.
TEST_F(CustomerFile, AddingTakesTheIstCustomerWholeAndSearchesItsFirstLine) {
    db.add(named("Beispiel AG alt"));
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Beispiel AG\rEinkauf"));
    // Both kinds of quotes have to reach the table unchanged, which they would not if the value
    // were pasted into the statement.
    ist->setText(QStringLiteral("TextFieldOrt"), QStringLiteral("O'Bern \"Nord\""));
    Kundenkartei* w = opened();
    // This search finds nothing, so the rows seen at the end must come from the search that adding
    // starts.
    typeSearch(w, QStringLiteral("xyz"));
    button(w, "PushButtonHinzufügen")->click();

    EXPECT_EQ(db.count(), 2);
    const std::int64_t id = db.open().scalar(QStringLiteral("SELECT max(ID) FROM Kundenkartei")).toLongLong();
    EXPECT_EQ(db.field(id, "Kundenname").toString(), "Beispiel AG\rEinkauf");
    EXPECT_EQ(db.field(id, "Ort").toString(), "O'Bern \"Nord\"");
    EXPECT_EQ(db.field(id, "Adresse").toString(), QString(""));
    EXPECT_EQ(searchField(w)->text(), "Beispiel AG");
    EXPECT_EQ(w->focusWidget(), searchField(w));
    // Searching the first line only finds the older customer too; the whole name with its CR would
    // match just the new one.
    EXPECT_EQ(names(w), QStringList({"Beispiel AG alt", "Beispiel AG\rEinkauf"}));
    EXPECT_FALSE(w->ListboxKundenkartei()->isEditing());
}

// ---- Adjusting and deleting ------------------------------------------------------------

TEST_F(CustomerFile, AfterAnAdjustBothButtonsStayDisabledUntilAHandOver) {
    db.add(customer("Meier"));
    const std::int64_t huber = db.add(customer("Huber"));
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Meier"));
    Kundenkartei* w = opened();  // TextFieldKunde: "Meier"
    ASSERT_EQ(names(w), QStringList({"Meier"}));
    w->ListboxKundenkartei()->setSelectedRow(0);
    EXPECT_TRUE(button(w, "PushButtonBearbeiten")->isEnabled());
    EXPECT_TRUE(button(w, "PushButtonLöschen")->isEnabled());

    // The adjust overwrites the selected customer with the "Ist" header, asks
    // nothing and searches the first line of TextFieldKunde.
    ist->setCustomerName(QStringLiteral("Meier-Frei\rHans"));
    ist->setText(QStringLiteral("TextFieldOrt"), QStringLiteral("Bern"));
    // "ub" leaves only Huber in the list, so row 0 is the customer to be overwritten.
    typeSearch(w, QStringLiteral("ub"));
    w->ListboxKundenkartei()->setSelectedRow(0);
    button(w, "PushButtonBearbeiten")->click();
    EXPECT_TRUE(testing_support::fakeUi().dialogs.empty());
    EXPECT_EQ(db.field(huber, "Kundenname").toString(), "Meier-Frei\rHans");
    EXPECT_EQ(db.field(huber, "Ort").toString(), "Bern");
    // TextFieldKunde got "Meier" when the window opened and did not follow the later change in the
    // "Ist" window. The search for it finds both rows, because Huber's record is now called
    // "Meier-Frei".
    EXPECT_EQ(searchField(w)->text(), "Meier");
    EXPECT_EQ(names(w), QStringList({"Meier", "Meier-Frei\rHans"}));
    EXPECT_EQ(w->selectedRow(), -1);
    // The flag is global and not part of the window, which is why the lock outlasts closing and
    // reopening the file.
    EXPECT_TRUE(shell::globals().KundeAngepasst);

    // True when at least one of the two buttons is enabled, so each false result below speaks for
    // both.
    auto buttonsAfterSelecting = [](Kundenkartei* file) {
        typeSearch(file, QString());
        file->ListboxKundenkartei()->setSelectedRow(0);
        return button(file, "PushButtonBearbeiten")->isEnabled() || button(file, "PushButtonLöschen")->isEnabled();
    };
    EXPECT_FALSE(buttonsAfterSelecting(w));
    Kundenkartei::closeOpen();
    customertest::processDeletions();
    w = opened();
    EXPECT_FALSE(buttonsAfterSelecting(w));  // in a new window too
    rightClick(w, 0);                         // a hand-over
    customertest::processDeletions();
    // The hand-over closed the file and cleared the flag, so a new window enables the buttons on a
    // selection again.
    EXPECT_TRUE(buttonsAfterSelecting(opened()));
}

// The article refers to the customer by KundenkarteiID and must still be there after the customer
// is deleted.
TEST_F(CustomerFile, DeleteAsksFirstAndRemovesOnlyTheCustomer) {
    const std::int64_t meier = db.add(customer("Meier"));
    db.add(customer("Huber"));
    db.open().exec(QStringLiteral("INSERT INTO Artikel (KundenkarteiID, Bezeichnung) VALUES (%1, 'Regal')").arg(meier));
    CalculatorWindow* ist = shown(Role::Ist);
    // An empty "Ist" name makes the last step add a blank customer, whose ID can then be read from
    // the open editor.
    ist->setCustomerName(QString());
    Kundenkartei* w = opened();
    typeSearch(w, QStringLiteral("e"));
    ASSERT_EQ(names(w), QStringList({"Meier", "Huber"}));

    // With no row selected the question still comes, and nothing follows.
    platform::EditableList* list = w->ListboxKundenkartei();
    // The button is disabled without a selection, so its action is called directly. The fake
    // dialog confirms, and still no customer is removed.
    w->PushButtonLöschen_Action();
    ASSERT_EQ(testing_support::fakeUi().dialogs.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().dialogs[0].message, "Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    EXPECT_EQ(testing_support::fakeUi().dialogs[0].actionCaption, "Löschen");
    EXPECT_EQ(db.count(), 2);

    list->setSelectedRow(0);
    testing_support::fakeUi().dialogAnswers.push_back(Button::Cancel);
    button(w, "PushButtonLöschen")->click();
    EXPECT_EQ(db.count(), 2);
    // Cancelling keeps the row selected, so the next click can ask about the same customer.
    EXPECT_EQ(w->selectedRow(), 0);

    button(w, "PushButtonLöschen")->click();
    // The ID of a stored row is never NULL, so an invalid value here means the row itself is gone.
    EXPECT_FALSE(db.field(meier, "ID").isValid());
    EXPECT_EQ(db.count(QStringLiteral("Artikel")), 1);
    EXPECT_EQ(names(w), QStringList({"Huber"}));  // searched again with "e"
    EXPECT_EQ(searchField(w)->text(), "e");
    EXPECT_EQ(w->selectedRow(), -1);

    // A new customer never gets the deleted one's ID.
    button(w, "PushButtonHinzufügen")->click();
    // The two customers above have the IDs 1 and 2, so anything greater is new.
    EXPECT_GT(w->ListboxKundenkartei()->editingId(), 2);
}

// ---- Mail -------------------------------------------------------------------------------

TEST_F(CustomerFile, AClickInTheEmailColumnAsksAndMailsTheStoredAddress) {
    const std::int64_t id = db.add(customer("Meier", "", "meier@example.ch"));
    db.add(customer("Huber", "", "huber@example.ch"));
    Kundenkartei* w = opened();
    typeSearch(w, QString());
    auto& ui = testing_support::fakeUi();

    // Clicks in the first five columns must not ask; only column 5 holds the e-mail address.
    for (int column = 0; column < 5; ++column) clickCell(w, 0, column);
    EXPECT_TRUE(ui.dialogs.empty());

    ui.dialogAnswers.push_back(Button::Cancel);
    clickCell(w, 1, 5);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].message, kMailQuestion);
    EXPECT_TRUE(ui.launched.empty());

    // The address comes from the table, not from the cell.
    db.open().exec(QStringLiteral("UPDATE Kundenkartei SET Email = 'neu@example.ch?cc=x@y.ch' WHERE ID = %1").arg(id));
    clickCell(w, 0, 5);
    EXPECT_EQ(ui.dialogs.size(), 2u);
    ASSERT_EQ(ui.launched.size(), 1u);
    // The question mark is encoded as %3F. Left as it is, it would end the address in a mailto
    // link and turn "cc=..." into a header of the mail.
    EXPECT_EQ(ui.launched[0].toEncoded(), QByteArray("mailto:neu@example.ch%3Fcc=x@y.ch"));
    EXPECT_EQ(ui.launched[0].path(QUrl::FullyDecoded), "neu@example.ch?cc=x@y.ch");
    EXPECT_EQ(w->selectedRow(), 0);
}

// ---- Printout ---------------------------------------------------------------------------

TEST_F(CustomerFile, PrintsWhatTheListShowsPageAfterPage) {
    // The number of rows is derived from the page itself, so the cases follow the layout when it
    // changes.
    const int c = [] {
        platform::RecordingPage page;
        return shell::listPageCapacity(page);
    }();
    struct Case {
        int rows;
        int pages;
    };
    // The cases lie around the page break: an empty list still gives one page, c + 1 rows begin a
    // second page without putting a customer on it, and c + 2 rows bring the first customer there.
    for (const Case& k : {Case{0, 1}, Case{c + 1, 2}, Case{c + 2, 2}}) {
        // Each case gets its own database so that the number of customers is exact. The path must
        // be set before the window opens, because the window reads from there.
        customertest::CustomerDb fresh;
        shell::globals().KundenDatenbankPfad = fresh.path();
        db::Database database = fresh.open();
        // One transaction around all the inserts spares SQLite a commit for each row.
        database.exec("BEGIN");
        for (int i = 0; i < k.rows; ++i)
            database.exec(QStringLiteral("INSERT INTO Kundenkartei (Kundenname, Postleitzahl) VALUES ('Kunde %1', '%2')")
                              .arg(i, 4, 10, QLatin1Char('0'))
                              .arg(8000 + i));
        database.exec("COMMIT");
        Kundenkartei* w = opened();
        typeSearch(w, QStringLiteral("Kunde"));
        ASSERT_EQ(w->ListboxKundenkartei()->rowCount(), k.rows);

        platform::RecordingPage page;
        // A fixed date makes the title predictable; it is written without leading zeros, as
        // 5.3.2025.
        shell::drawListPrintout(page, business::customerListLayout(QDate(2025, 3, 5)), w->ListboxKundenkartei()->cellTexts());
        EXPECT_EQ(page.pageCount(), k.pages) << k.rows;
        ASSERT_NE(page.findText("Kundenliste  5.3.2025"), nullptr);
        EXPECT_EQ(page.findTexts("Kundenname").size(), std::size_t(k.pages));
        EXPECT_EQ(page.findTexts("PLZ").size(), 1u);
        // The first page heads the column "PLZ" and the following pages "Postleitzahl", so with
        // two pages each word appears once.
        EXPECT_EQ(page.findTexts("Postleitzahl").size(), std::size_t(k.pages - 1));
        if (k.rows == c + 2) {
            const auto* last = page.findText(QStringLiteral("Kunde %1").arg(k.rows - 1, 4, 10, QLatin1Char('0')));
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->page, 2);
            EXPECT_EQ(last->position, QPointF(10, 110));
        }
        // On the second page everything sits at y = 80, the line of the headings; a customer would
        // stand at y = 110, as in the case before.
        if (k.rows == c + 1) {
            for (const auto& item : page.texts()) EXPECT_TRUE(item.page == 1 || item.position.y() == 80) << item.text.toStdString();
        }
        Kundenkartei::closeOpen();
        customertest::processDeletions();
    }
}

TEST_F(CustomerFile, TheDruckenButtonPrintsTheListedRows) {
    db.addAll({customer("Meier"), customer("Huber"), customer("Müller")});
    Kundenkartei* w = opened();
    typeSearch(w, QStringLiteral("er"));
    ASSERT_EQ(names(w), QStringList({"Meier", "Huber", "Müller"}));
    // Huber was listed a moment ago and no longer is, so his absence from the PDF shows that the
    // current rows are printed.
    typeSearch(w, QStringLiteral("M"));
    const QString pdf = documents + QStringLiteral("kunden.pdf");
    auto& ui = testing_support::fakeUi();
    // Stands in for the user in the printer dialog: it sends the output to a PDF file that can be
    // read back, and returns true to accept.
    ui.onPrintDialog = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    // With the folder not yet confirmed, printing asks for one first. The empty answer cancels
    // that, but the question then counts as settled and the printout follows.
    shell::globals().DokumentenOrdnerBestätigt = false;
    ui.folderAnswers.push_back(QString());  // cancelled: printed all the same
    button(w, "PushButtonDrucken")->click();
    EXPECT_TRUE(shell::globals().DokumentenOrdnerBestätigt);
    QStringList texts;
    for (const pdftext::Run& run : pdftext::readRuns(pdf)) texts << run.text;
    EXPECT_TRUE(texts.contains(shell::listTitle(QStringLiteral("Kundenliste"), QDate::currentDate())));
    EXPECT_TRUE(texts.contains("Meier"));
    EXPECT_TRUE(texts.contains("Müller"));
    EXPECT_FALSE(texts.contains("Huber"));
}

// ---- The calculator windows' ways in ------------------------------------------------------

TEST_F(CustomerFile, AddressSearchShowsANewFileInFrontOfTheCaller) {
    db.addAll({named("Muster AG"), named("Hans Muster"), named("Meier")});
    CalculatorWindow* ist = shown(Role::Ist);
    Kundenkartei* before = opened();
    // "Hans Muster" is a customer too, but stands on the second line of the name, which the search
    // leaves out.
    ist->setCustomerName(QStringLiteral("Muster AG\rHans Muster"));
    ist->imageButton(QStringLiteral("BevelButtonAdresseSuchen"))->click();
    Kundenkartei* w = Kundenkartei::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w, before);
    // The old window is only marked as closing here and is deleted later, when the pending
    // deletions are processed; until then the pointer may still be used.
    EXPECT_TRUE(before->isClosing());
    EXPECT_EQ(searchField(w)->text(), "Muster AG");
    EXPECT_EQ(names(w), QStringList({"Muster AG"}));
    // As a child of the caller and yet a window of its own, the file stays in front of the caller
    // without blocking it.
    EXPECT_EQ(w->parentWidget(), ist);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_EQ(shell::globals().AufrufendesFenster, "Orvik_Zenrech_350");
}

TEST_F(CustomerFile, PrintingLeavesNoCustomerFileOpen) {
    db.add(named("Meier"));
    CalculatorWindow* ist = shown(Role::Ist);
    const QString prices = documents + QStringLiteral("Lagerliste.sqlite");
    // Printing works with a copy of the price list, so the template stays as it is.
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), prices));
    shell::globals().PreislistePfad = prices;
    ist->setCustomerName(QStringLiteral("Meier\rHans"));
    opened();
    ist->pushButton(QStringLiteral("PushButtonDrucken"))->setEnabled(true);
    ist->PushButtonDrucken_Action();  // the printer dialog is cancelled
    EXPECT_EQ(testing_support::fakeUi().printDialogs, 1);
    EXPECT_EQ(Kundenkartei::existing(), nullptr);
    // Printing leaves the first line of the customer name selected in its text area.
    EXPECT_EQ(ist->textArea(QStringLiteral("TextFieldKundenname"))->textCursor().selectedText(), "Meier");
    customertest::processDeletions();
    EXPECT_EQ(Kundenkartei::existing(), nullptr);
    // and none is built when none was open
    ist->PushButtonDrucken_Action();
    // Looks through the real widgets by object name, because existing() already returns null for a
    // file that is closing but not yet deleted.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_NE(top->objectName(), "Kundenkartei");
}

TEST_F(CustomerFile, OtherWindowsReadTheSelectionWithoutCreatingTheFile) {
    const std::int64_t id = db.add(customer("Beispiel AG\rEinkauf", "", "info@beispiel.ch"));
    // Asking for the selection with no file open yields nothing and must not build a window;
    // closing when none is open does no harm either.
    EXPECT_FALSE(Kundenkartei::selectedCustomer().has_value());
    Kundenkartei::closeOpen();
    EXPECT_EQ(Kundenkartei::existing(), nullptr);

    Kundenkartei* w = opened();
    typeSearch(w, QStringLiteral("Beispiel"));
    EXPECT_FALSE(Kundenkartei::selectedCustomer().has_value());
    w->ListboxKundenkartei()->setSelectedRow(0);
    const auto selected = Kundenkartei::selectedCustomer();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->row, 0);
    EXPECT_EQ(selected->ID, id);
    // The selection hands out the whole name with its second line.
    EXPECT_EQ(selected->Kundenname, "Beispiel AG\rEinkauf");
    EXPECT_EQ(selected->Email, "info@beispiel.ch");

    Kundenkartei::closeOpen();
    // Deletions have not been processed at this point, so the window object still exists, with its
    // row selected. It must no longer count as open.
    EXPECT_FALSE(Kundenkartei::selectedCustomer().has_value());  // closing, before it is deleted
}

TEST_F(CustomerFile, MenuEntriesItServesAndTheOnesItLeavesAlone) {
    // The application's own entry for the "Ist" window acts where no window
    // takes it; the customer file takes it and does nothing.
    static int istEntries = 0;
    // The counter is static, so the handler can reach it without a capture. It returns true
    // whenever it runs, meaning the entry was dealt with, and the count shows whether it ran at
    // all.
    shell::registerApplicationMenuHandler(QStringLiteral("DateiOrvik_Zenrech"), [](int) { return ++istEntries > 0; });
    CalculatorWindow* ist = shown(Role::Ist);
    Kundenkartei* w = opened();
    QApplication::setActiveWindow(w);
    // These entries are triggered with the customer file in front. None of them may close it, open
    // a dialog or reach the application's handler.
    for (const char* entry : {"DateiOrvik_Zenrech", "DateiÖffnen", "DateiSpeichernUnter", "DateiDifferenzliste",
                              "DateiKundenkartei"}) {
        shell::findMenuAction(w, QString::fromUtf8(entry))->trigger();
        EXPECT_EQ(Kundenkartei::existing(), w) << entry;
    }
    EXPECT_TRUE(testing_support::fakeUi().dialogs.empty());
    EXPECT_EQ(istEntries, 0);
    EXPECT_FALSE(shell::globals().DifferenzlisteOffen);
    shell::findMenuAction(w, QStringLiteral("DateiPreisliste"))->trigger();
    // The price list is looked for among the visible top-level windows by object name.
    QWidget* prices = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("WindowPreisListe") && top->isVisible()) prices = top;
    EXPECT_NE(prices, nullptr);
    shell::findMenuAction(w, QStringLiteral("DateiSchliessen"))->trigger();
    EXPECT_EQ(Kundenkartei::existing(), nullptr);
    EXPECT_TRUE(ist->isVisible());
    // Closed by hand, since it is a window of its own that closing the customer file leaves open.
    if (prices) prices->close();
}

// ---- Database failures ------------------------------------------------------------------

TEST_F(CustomerFile, AMissingDatabaseIsReportedOnceOnOpening) {
    shell::globals().KundenDatenbankPfad = documents + QStringLiteral("fehlt.sqlite");
    Kundenkartei* w = opened();
    auto& ui = testing_support::fakeUi();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Datenbankfehler: ")) << ui.messages[0].toStdString();
    EXPECT_EQ(w->ListboxKundenkartei()->rowCount(), 0);
    // Searching and adding hit the same missing database again, but the failure has been reported
    // and the count must stay at 1.
    typeSearch(w, QStringLiteral("mei"));
    button(w, "PushButtonHinzufügen")->click();
    EXPECT_EQ(ui.messages.size(), 1);
    // SQLite can create a file that is missing when it opens it; neither the search nor the adding
    // may do so.
    EXPECT_FALSE(QFile::exists(shell::globals().KundenDatenbankPfad));
}

TEST_F(CustomerFile, EveryOtherDatabaseFailureIsReportedOnceAndChangesNothing) {
    db.add(customer("Meier"));
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Meier"));
    Kundenkartei* w = opened();
    ASSERT_EQ(names(w), QStringList({"Meier"}));
    w->ListboxKundenkartei()->setSelectedRow(0);
    // Another program takes the table away.
    db.open().exec(QStringLiteral("ALTER TABLE Kundenkartei RENAME TO Weg"));
    auto& ui = testing_support::fakeUi();

    // The adjust fails, and so does the search that follows it, but only one message comes. The
    // flag is set and the search field filled even so.
    button(w, "PushButtonBearbeiten")->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Datenbankfehler: no such table: Kundenkartei");
    EXPECT_TRUE(shell::globals().KundeAngepasst);
    EXPECT_EQ(searchField(w)->text(), "Meier");

    ui.messages.clear();
    typeSearch(w, QStringLiteral("xy"));  // the failure was told: the next keys say nothing
    EXPECT_TRUE(ui.messages.isEmpty());
    // A failed search empties the list, so no rows of an earlier search remain.
    EXPECT_EQ(w->ListboxKundenkartei()->rowCount(), 0);

    // The blank customer is an action of its own and reports its failure again, unlike the search.
    // With nothing stored, there is no cell to open.
    ist->setCustomerName(QString());
    button(w, "PushButtonHinzufügen")->click();
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(w->ListboxKundenkartei()->isEditing());
}

}  // namespace
