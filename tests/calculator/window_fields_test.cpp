// The input fields of the calculator window, driven through the real window:
// focus, keys and clicks as the user gives them.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "window_driver.h"

namespace {

using calc::CalculatorWindow;
using calc::Role;
using namespace window_driver;
using testing_support::fakeUi;

// Shorthands on top of WindowTest, which gives each test closed windows, reset settings, the VAT
// rate "8.1" and a counter file holding 42. Tests that need other values change them before they
// create a window.
class WindowFields : public WindowTest {
protected:
    // Decodes the name as UTF-8 because some field names, such as TextFieldAnzahlMöbel, hold an
    // umlaut.
    QLineEdit* field(CalculatorWindow* w, const char* name) { return w->textField(QString::fromUtf8(name)); }
    // Counts the presses of the calculate button.
    std::unique_ptr<SignalLog> calculations(CalculatorWindow* w) {
        // The returned log is also the context object of the connection, so counting stops when
        // the pointer is destroyed. Keep it in a local variable for as long as presses are to be
        // counted.
        return record(w->pushButton("AusrechnenButton"), &QAbstractButton::clicked);
    }
    // Asks Qt afresh on each call, because a leave handler may send the focus somewhere other than
    // the control the test asked for.
    QWidget* focused() { return QApplication::focusWidget(); }
};

// ---- Date field ----------------------------------------------------------------

TEST_F(WindowFields, DateCompletesOnReturnAndOnLeaving) {
    // shown() leaves the focus in the postal code, so the first tabInto of a test is a real change
    // of focus. Setting the focus on a widget that already has it would trigger nothing.
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* date = field(w, "TextFieldDatum");
    const QString today = date->text();
    tabInto(date);
    // The focus gain puts the current text into TempStandardDate; the next test shows that this is
    // what comes back when an entry cannot be completed.
    EXPECT_EQ(w->TempStandardDate, today);
    EXPECT_EQ(date->selectedText(), today);  // typing replaces it
    // Day and month are padded to two digits and the two-digit year gets the prefix 20, so 1.2.25
    // becomes 01.02.2025. Return does this without moving the focus, and leaving afterwards must
    // not change the finished date again.
    typeText("1.2.25");
    EXPECT_EQ(date->text(), "1.2.25");
    pressReturn();
    EXPECT_EQ(date->text(), "01.02.2025");
    EXPECT_EQ(focused(), date);
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(date->text(), "01.02.2025");

    // This time there is no Return, so the leaving alone has to complete the date. The year 99
    // becomes 2099, not 1999: two-digit years are not split between centuries.
    tabInto(date);
    typeText("12.3.99");
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(date->text(), "12.03.2099");
}

TEST_F(WindowFields, DateThatCannotBeCompletedGivesWay) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* date = field(w, "TextFieldDatum");
    // The known text that each pass of the loop has to fall back to.
    date->setText("05.05.2025");
    // In turn: a day that April does not have, a one-digit year, a zero day and month, and
    // letters.
    for (const char* typed : {"31.4.25", "1.2.5", "0.0.25", "a.b.cd"}) {
        SCOPED_TRACE(typed);
        tabInto(date);
        typeText(typed);
        pressReturn();
        // Return and leaving treat a bad date differently. Return blanks the field, and leaving
        // then restores the text held since the focus gain, so the next pass starts from
        // 05.05.2025 again.
        EXPECT_EQ(date->text(), "");  // after Return: empty
        tabOutTo(field(w, "TextFieldEmail"));
        EXPECT_EQ(date->text(), "05.05.2025");  // leaving: the text of the focus gain
    }
    // A rejected date is replaced silently, with neither a message nor a beep.
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(fakeUi().beeps, 0);
}

TEST_F(WindowFields, ClickIntoTheDateSelectsItAll) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* date = field(w, "TextFieldDatum");
    tabInto(field(w, "TextFieldEmail"));
    // A plain QLineEdit puts the caret at the clicked point and drops the selection, so this
    // checks that the selection of the whole date is still there after both press and release.
    click(date, QPoint(40, 10));
    EXPECT_EQ(date->selectedText(), date->text());
}

// ---- Furniture count and percent --------------------------------------------------

TEST_F(WindowFields, FurnitureCountBelowOneBecomesOne) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* count = field(w, "TextFieldAnzahlMöbel");
    w->chooseEntry("combobox1Hoch1breit", "leer");  // a cabinet, so that only the count stops
    const auto calculated = calculations(w);
    // Zero, a negative number, a fraction below one, an empty text and a non-number. The text is
    // set directly, because typing cannot produce the empty entry.
    for (const char* typed : {"0", "-2", "0.5", "", "abc"}) {
        SCOPED_TRACE(typed);
        tabInto(count);
        count->setText(QString::fromUtf8(typed));
        // The correction happens on leaving, which also pulls the focus back. From the second pass
        // on the field therefore still has the focus, and tabInto at the top changes nothing.
        tabOutTo(field(w, "TextFieldEmail"));
        EXPECT_EQ(count->text(), "1");
        EXPECT_EQ(count->selectedText(), "1");
        EXPECT_EQ(focused(), count);
    }
    // A corrected count must not start a calculation, although the first cell is filled and would
    // allow one.
    EXPECT_EQ(calculated->count(), 0);
}

TEST_F(WindowFields, FurnitureCountCalculatesOnlyForACabinet) {
    CalculatorWindow* w = shown(Role::Soll);
    QLineEdit* count = field(w, "TextFieldAnzahlMöbel");
    const auto calculated = calculations(w);
    tabInto(count);
    count->setText("2");
    // The test asks for the percent field, but with the first cell still blank the leave handler
    // sends the focus to that cell instead and does not calculate.
    tabOutTo(field(w, "TextFieldProzentEingabe"));
    EXPECT_EQ(focused(), w->comboBox("combobox1Hoch1breit"));
    EXPECT_EQ(calculated->count(), 0);

    // "leer" is enough to count as a cabinet here: what matters is that the cell is not blank, not
    // which entry it holds.
    ASSERT_TRUE(pickEntry(w->comboBox("combobox1Hoch1breit"), "leer"));
    tabInto(count);
    // Fractions from one upwards are kept as typed; 0.5 in the test above was replaced by 1.
    count->setText("2.5");
    tabOutTo(field(w, "TextFieldProzentEingabe"));
    EXPECT_EQ(count->text(), "2.5");
    EXPECT_EQ(calculated->count(), 1);
    // After calculating, the focus ends on the calculate button and not on the percent field that
    // was asked for.
    EXPECT_EQ(focused(), w->pushButton("AusrechnenButton"));
}

TEST_F(WindowFields, PercentFieldCalculates) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* percent = field(w, "TextFieldProzentEingabe");
    const auto calculated = calculations(w);
    // Leaving it while the first cell is blank: to the first cell, no calculation.
    tabInto(percent);
    typeText("10");
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(focused(), w->comboBox("combobox1Hoch1breit"));
    EXPECT_EQ(calculated->count(), 0);
    // Return calculates all the same and leaves the text selected.
    tabInto(percent);
    pressReturn();
    EXPECT_EQ(calculated->count(), 1);
    EXPECT_EQ(focused(), percent);
    EXPECT_EQ(percent->selectedText(), "10");
    // With a cabinet, leaving it calculates.
    w->chooseEntry("combobox1Hoch1breit", "Klapptüre");
    tabOutTo(field(w, "TextFieldEmail"));
    // One press came from Return and one from this leaving; the first leaving, with the blank
    // cell, added none.
    EXPECT_EQ(calculated->count(), 2);
}

// ---- Accessory count fields -----------------------------------------------------------

TEST_F(WindowFields, DisabledCountFieldOpensNothing) {
    CalculatorWindow* w = shown(Role::Ist);
    const auto requests = record(w, &CalculatorWindow::accessoryWindowRequested);
    // The field is left as the window creates it, that is disabled. The tests that expect a
    // reaction enable it first.
    QLineEdit* f = field(w, "TextFieldAbzug750_250");
    click(f);
    // The handler is called directly because a disabled widget cannot take the focus, so a sent
    // key would go to another control. The index is a position in accessoryFields(); reordering
    // that list changes which field is checked.
    EXPECT_FALSE(w->CountField_KeyDown(CalculatorWindow::accessoryFields()[1], core::key::Return));
    EXPECT_EQ(requests->count(), 0);
}

TEST_F(WindowFields, CountFieldOpensItsAccessoryWindow) {
    // One way of opening an accessory window. `within` is the expected second argument of
    // accessoryWindowRequested.
    struct Case {
        Role role;
        const char* field;
        bool byClick;
        bool within;
    };
    // The first three rows use the same field: in the "Ist" window a click gives false but Return
    // gives true, while in the "Soll" window a click gives true as well.
    const Case cases[] = {
        {Role::Ist, "TextFieldAbzug750_350Ist", true, false},  // the plain show
        {Role::Ist, "TextFieldAbzug750_350Ist", false, true},
        {Role::Soll, "TextFieldAbzug750_350Ist", true, true},
        {Role::Ist, "TextFieldAbzug350_250A", true, true},
        {Role::Soll2, "TextFieldAnzahlSchlitzrohr350", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CalculatorWindow* w = shown(c.role);
        QLineEdit* f = field(w, c.field);
        f->setEnabled(true);
        // A new log for each pass, destroyed at its end, so the expected count stays 1 even where
        // two passes use the same role.
        const auto requests = record(w, &CalculatorWindow::accessoryWindowRequested);
        if (c.byClick) {
            click(f);
        } else {
            tabInto(f);
            pressReturn();
        }
        ASSERT_EQ(requests->count(), 1);
        EXPECT_EQ(requests->calls[0][0].toString(), QString::fromUtf8(c.field));
        EXPECT_EQ(requests->calls[0][1].toBool(), c.within);
        // Other keys open nothing.
        tabInto(f);
        // The focus had to be taken back first, since Return in the 750x350 field moves it on to
        // the clear button, and these keys would otherwise miss the field.
        typeText("5");
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(requests->count(), 1);
    }
    // The class name depends on the role: "Soll" gets the name with the suffix Soll, "Ist" the
    // bare name. The index 6 again relies on the order of accessoryFields().
    const calc::AccessoryField& soll350 = CalculatorWindow::accessoryFields()[6];
    EXPECT_EQ(soll350.windowClassFor(Role::Soll), "WindowAbzugBleche350_250olSoll");
    EXPECT_EQ(soll350.windowClassFor(Role::Ist), "WindowAbzugBleche350_250ol");
}

TEST_F(WindowFields, ReturnIn750x350MovesToTheClearButton) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* f = field(w, "TextFieldAbzug750_350Ist");
    f->setEnabled(true);
    tabInto(f);
    pressReturn();
    // Return does two things here: it requests the accessory window, as tested above, and it moves
    // the focus on.
    EXPECT_EQ(focused(), w->pushButton("PushButtonLöschen"));
}

TEST_F(WindowFields, LeavingACountFieldShowsTheStoredCount) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* f = field(w, "TextFieldAbzug750_250");
    f->setEnabled(true);
    tabInto(f);
    typeText("5");
    tabOutTo(field(w, "TextFieldEmail"));
    // The typed 5 is discarded because the member AbzugBleche750_250 is still 0. The member holds
    // the count and the field merely displays it.
    EXPECT_EQ(f->text(), "0");
    // A negative stored count is shown as it is, without being raised to zero.
    w->AbzugBleche750_250 = -3;
    tabInto(f);
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(f->text(), "-3");

    // The 750x350 field keeps what was typed; its focus gain selects it all.
    QLineEdit* first = field(w, "TextFieldAbzug750_350Ist");
    first->setEnabled(true);
    tabInto(first);
    EXPECT_EQ(first->selectedText(), "0");
    typeText("5");
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(first->text(), "5");
    // While a clearing runs, the focus it gives the field selects nothing.
    shell::globals().LöschenAktiv = true;
    tabInto(f);
    // Plain setFocus() rather than tabInto, because QLineEdit selects its whole text by itself
    // when focus arrives by tab. That would hide whether the window's own handler did the
    // selecting.
    first->setFocus();
    EXPECT_EQ(first->selectedText(), "");
}

// ---- Phone field ------------------------------------------------------------------------

TEST_F(WindowFields, PhoneFieldTypedOverOneCharacterAtATime) {
    CalculatorWindow* w = shown(Role::Ist);
    QLineEdit* phone = field(w, "TextFieldTelefon");
    tabInto(phone);
    // Gaining the focus while empty puts the "+" in, so the user types digits only.
    EXPECT_EQ(phone->text(), "+");
    typeText("41079123456");
    // The digits are grouped as they arrive: 41 is the country code, the following 0 goes into
    // brackets, then come 79, 123, 45 and the unfinished last pair.
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 6");
    typeText("7");
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 67");

    // Back with the arrow keys: the selection steps over ")" and "(".
    phone->setSelection(7, 1);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(phone->selectionStart(), 5);
    EXPECT_EQ(phone->selectedText(), "0");
    pressKey(Qt::Key_Up);
    EXPECT_EQ(phone->selectionStart(), 2);
    typeText("9");  // replaces the selected 1, then steps on to the trunk zero
    EXPECT_EQ(phone->text(), "+49 (0)79 123 45 67");
    EXPECT_EQ(phone->selectionStart(), 5);
    // Right steps from 5 over ")" to the 7 at position 7, and Down, acting like Right, goes on to
    // the 9 at position 8.
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(phone->selectedText(), "9");
    EXPECT_EQ(phone->selectionStart(), 8);

    // Leaving it moves on to the colour box.
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(focused(), w->comboBox("ComboBoxFarbe"));
}

TEST_F(WindowFields, PhoneFieldPrefixAndBackspace) {
    CalculatorWindow* w = shown(Role::Ist);
    // Leaving the phone field goes to the colour box, and leaving that while
    // the first cell is blank goes to the first cell: a content there lets
    // the focus come back to the phone field.
    w->setText(calc::cellName(1, 1), "leer");
    QLineEdit* phone = field(w, "TextFieldTelefon");
    phone->setText("079 123 45 67");
    tabInto(phone);
    // A number in national form has gained the country code and its leading zero stands in
    // brackets once the field has the focus.
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 67");
    // Position 13 lies just behind "123". Backspace removes the 3 and also everything after the
    // caret, so 45 67 goes too.
    phone->setCursorPosition(13);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(phone->text(), "+41 (0)79 12");
    // A lone "+" is removed on leaving.
    phone->setText("");
    tabOutTo(field(w, "TextFieldEmail"));
    tabInto(phone);
    EXPECT_EQ(phone->text(), "+");
    tabOutTo(field(w, "TextFieldEmail"));
    EXPECT_EQ(phone->text(), "");
    // Control+Shift+Space puts a no-break space at the caret.
    phone->setText("+41 79");
    tabInto(phone);
    // The caret is placed after the focus gain, which may move it or select the text. At 3 it
    // stands before the ordinary space, so the no-break space ends up in front of that one.
    phone->setCursorPosition(3);
    pressKey(Qt::Key_Space, " ", Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(phone->text(), QStringLiteral("+41") + QChar(0x00A0) + QStringLiteral(" 79"));
}

TEST_F(WindowFields, ReadOnlyPhoneOfARoleWindowKeepsItsNumber) {
    // The number is set before the "Soll" window is created, because a role window copies the
    // header at its creation.
    CalculatorWindow::instance(Role::Ist)->setText("TextFieldTelefon", "+41 (0)79 123 45 67");
    CalculatorWindow* soll = shown(Role::Soll);
    QLineEdit* phone = field(soll, "TextFieldTelefon");
    tabInto(phone);
    // The same caret position at which Backspace shortens an editable number. The phone field has
    // key handling of its own on top of QLineEdit, so the read-only state has to hold there too.
    phone->setCursorPosition(13);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Delete);
    pressKey(Qt::Key_Space, " ", Qt::ShiftModifier | Qt::ControlModifier);
    typeText("5");
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 67");
}

// ---- Customer name -----------------------------------------------------------------------

TEST_F(WindowFields, CustomerNameGrowsWhileEditedAndKeepsItsFirstLine) {
    CalculatorWindow* w = shown(Role::Ist);
    QPlainTextEdit* name = w->textArea("TextFieldKundenname");
    QLineEdit* address = field(w, "TextFieldAdresse");
    tabInto(field(w, "TextFieldEmail"));
    tabInto(name);
    // The field is 47 high while edited and 22 otherwise. The taller field covers the address,
    // which is why that is hidden for the time being.
    EXPECT_EQ(name->height(), 47);
    EXPECT_TRUE(address->isHidden());
    // Lines of the customer name are separated by "\r". Leaving copies the first line to
    // TextFieldKunde, while the name itself keeps both.
    w->setCustomerName("Muster AG\rHans Muster");
    tabOutTo(field(w, "TextFieldDatum"));
    EXPECT_EQ(name->height(), 22);
    EXPECT_FALSE(address->isHidden());
    EXPECT_EQ(w->text("TextFieldKunde"), "Muster AG");
    EXPECT_EQ(focused(), address);  // left by keyboard: on to the address
    EXPECT_EQ(w->customerName(), "Muster AG\rHans Muster");

    // With an empty first line TextFieldKunde is emptied; the handler does not move on to "Meier"
    // in the second line.
    w->setCustomerName("\rMeier");
    tabInto(name);
    tabOutTo(field(w, "TextFieldOrt"));
    EXPECT_EQ(w->text("TextFieldKunde"), "");
}

TEST_F(WindowFields, AddressSearchHandsOverTheFirstLine) {
    CalculatorWindow* w = shown(Role::Ist);
    const auto searches = record(w, &CalculatorWindow::customerSearchRequested);
    for (const char* name : {"Muster AG\rHans Muster", "Meier", "\rMuster"}) {
        w->setCustomerName(QString::fromUtf8(name));
        click(w->imageButton("BevelButtonAdresseSuchen"));
        // The expected text is "Muster AG", "Meier" and, for the name that begins with "\r", an
        // empty string. A search is requested even then.
        const QString line = core::firstLine(QString::fromUtf8(name));
        ASSERT_FALSE(searches->calls.empty());
        EXPECT_EQ(searches->calls.back()[0].toString(), line);
        EXPECT_EQ(w->textArea("TextFieldKundenname")->textCursor().selectedText(), line);
    }
    // The "Ist" window is recorded under the bare name; "Ist2" carries its role as a suffix, as
    // the activation test shows.
    EXPECT_EQ(shell::globals().AufrufendesFenster, "Orvik_Zenrech_350");
}

TEST_F(WindowFields, ShowButtonFollowsTheCustomerName) {
    CalculatorWindow* w = shown(Role::Ist);
    QWidget* show = w->control("BevelButtonShow");
    QPlainTextEdit* name = w->textArea("TextFieldKundenname");
    w->setCustomerName("Meier");
    w->isView = true;
    tabInto(name);
    // The caret goes to the end so that the x is added to "Meier" instead of replacing a
    // selection, and Backspace then restores exactly that name.
    name->moveCursor(QTextCursor::End);
    typeText("x");
    EXPECT_TRUE(show->isHidden());
    EXPECT_FALSE(show->isEnabled());
    pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(show->isHidden());
    EXPECT_TRUE(show->isEnabled());

    // The same two keys as above, but without isView the button stays hidden although the name is
    // "Meier" again.
    w->isView = false;
    typeText("x");
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(show->isHidden());
}

// ---- Furniture number, price mode, show button ----------------------------------------------

TEST_F(WindowFields, FurnitureNumberFromTheCounterFile) {
    // `shown` is the expected field text and `message` tells whether one error message is
    // expected.
    struct Case {
        QByteArray content;
        const char* shown;
        bool message;
    };
    // Only the first line of the file counts. An empty file, words, a negative number, the largest
    // signed 64-bit value and 999999999 all leave the field empty and report an error, whereas
    // 999999998 is still accepted.
    const Case cases[] = {
        {"17\n", "17", false},
        {"17\n18\n", "17", false},
        {"", "", true},
        {"siebzehn\n", "", true},
        {"9223372036854775807\n", "", true},
        {"999999999\n", "", true},
        {"-5\n", "", true},
        {"999999998\n", "999999998", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The number is read when the window is created, so the window of the previous pass has to
        // go before the new content can show. The messages are cleared for the same reason.
        closeAllWindows();
        fakeUi().clear();
        writeCounter(c.content);
        CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
        EXPECT_EQ(w->text("TextFieldMoebelnummer"), QString::fromUtf8(c.shown));
        ASSERT_EQ(fakeUi().messages.size(), c.message ? 1 : 0);
        if (c.message) EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r"));
    }
    // A counter file that is not there is reported as well.
    closeAllWindows();
    fakeUi().clear();
    // The subfolder was never created, so opening the file fails.
    shell::globals().MoebelnummerPfad = documents + "fehlt/Möbelnummer";
    EXPECT_EQ(CalculatorWindow::instance(Role::Ist)->text("TextFieldMoebelnummer"), "");
    EXPECT_EQ(fakeUi().messages.size(), 1);
}

TEST_F(WindowFields, NumberChangeWithdrawsTheShowButtonOfOpenWindowsOnly) {
    CalculatorWindow* ist = shown(Role::Ist);
    CalculatorWindow* soll = shown(Role::Soll);
    for (CalculatorWindow* w : {ist, soll}) {
        // Shown and enabled by hand in both windows, so that the withdrawal has something to undo.
        w->control("BevelButtonShow")->setVisible(true);
        w->control("BevelButtonShow")->setEnabled(true);
    }
    ist->setText("TextFieldMoebelnummer", "43");
    for (CalculatorWindow* w : {ist, soll}) {
        EXPECT_TRUE(w->control("BevelButtonShow")->isHidden());
        EXPECT_FALSE(w->control("BevelButtonShow")->isEnabled());
    }
    // Passing the change on to the other roles must not create their windows; only those already
    // open are touched.
    EXPECT_EQ(CalculatorWindow::existing(Role::Ist2), nullptr);
    EXPECT_EQ(CalculatorWindow::existing(Role::Soll2), nullptr);
}

TEST_F(WindowFields, PriceModeChangeWithdrawsTheShowButtonOfItsWindow) {
    CalculatorWindow* ist = shown(Role::Ist);
    CalculatorWindow* soll = shown(Role::Soll);
    for (CalculatorWindow* w : {ist, soll}) w->control("BevelButtonShow")->setVisible(true);
    // The price box is enabled by hand so that the entry can be picked with the mouse.
    soll->control("PopupMenuPreise")->setEnabled(true);
    ASSERT_TRUE(pickEntry(soll->comboBox("PopupMenuPreise"), "ohne Preise"));
    EXPECT_TRUE(soll->control("BevelButtonShow")->isHidden());
    // isHidden() reports the button's own state, so it does not matter whether the "Ist" window
    // lies behind the other one.
    EXPECT_FALSE(ist->control("BevelButtonShow")->isHidden());
}

TEST_F(WindowFields, ShowButtonOpensThePartsListInTheDocumentsFolder) {
    struct Case {
        const char* customer;
        const char* number;
        const char* file;
    };
    // The file is named after the first line of the customer, a space and the number. An empty
    // name adds no space, and a name of two blanks gets no third. Slashes become "_", and a part
    // that is just ".." becomes "__", so the name cannot lead out of the folder.
    const Case cases[] = {
        {"Müller Möbel AG\rHans Müller", "42", "Müller Möbel AG 42.pdf"},
        {"", "42", "42.pdf"},
        {"  ", "42", "  42.pdf"},
        {"../../etc/passwd", "42", ".._.._etc_passwd 42.pdf"},
        {"..", "..", "__ __.pdf"},
    };
    CalculatorWindow* w = shown(Role::Ist);
    QAbstractButton* show = w->imageButton("BevelButtonShow");
    show->setVisible(true);
    show->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customer);
        fakeUi().launched.clear();
        w->setCustomerName(QString::fromUtf8(c.customer));
        w->TextFieldKunde_Open();  // as printing leaves it
        w->textField("TextFieldMoebelnummer")->setText(QString::fromUtf8(c.number));
        // Has to come after the number is set, because a change of the number hides and disables
        // the button and the click would open nothing.
        show->setVisible(true);
        show->setEnabled(true);
        click(show);
        ASSERT_EQ(fakeUi().launched.size(), 1u);
        const QString path = fakeUi().launched[0].toLocalFile();
        EXPECT_EQ(path, documents + QString::fromUtf8(c.file));
        EXPECT_TRUE(core::isInsideFolder(path, documents)) << path.toStdString();
    }
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

TEST_F(WindowFields, ShowButtonWithoutDocumentsFolderLaunchesNothing) {
    shell::globals().DokumentePfad.clear();
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    // The action is called directly on a window that was never shown. With no folder set it
    // reports one message and opens nothing.
    w->BevelButtonShow_Action();
    EXPECT_TRUE(fakeUi().launched.empty());
    EXPECT_EQ(fakeUi().messages.size(), 1);
}

// ---- Role windows and window events ------------------------------------------------------------

TEST_F(WindowFields, RoleWindowsTakeTheHeaderOfTheIstWindow) {
    // Filled before the "Soll2" window exists, since the header is copied once, at creation. The
    // furniture number is not set here; it comes from the counter file.
    CalculatorWindow* ist = CalculatorWindow::instance(Role::Ist);
    ist->setCustomerName("Muster AG\rHans Muster");
    ist->setText("TextFieldAdresse", "Bahnhofstrasse 1");
    ist->setText("TextFieldPostleitzahl", "8001");
    ist->setText("TextFieldOrt", "Zürich");
    ist->setText("TextFieldTelefon", "+41 (0)44 123 45 67");
    ist->setText("TextFieldEmail", "info@muster.ch");
    ist->setText("TextFieldDatum", "01.02.2025");
    CalculatorWindow* soll2 = CalculatorWindow::instance(Role::Soll2);
    for (const char* name : {"TextFieldAdresse", "TextFieldPostleitzahl", "TextFieldOrt", "TextFieldTelefon",
                             "TextFieldEmail", "TextFieldDatum", "TextFieldMoebelnummer"}) {
        EXPECT_EQ(soll2->text(name), ist->text(name)) << name;
        EXPECT_TRUE(soll2->textField(name)->isReadOnly()) << name;
    }
    EXPECT_EQ(soll2->customerName(), "Muster AG\rHans Muster");
    EXPECT_TRUE(soll2->textArea("TextFieldKundenname")->isReadOnly());
    EXPECT_TRUE(soll2->control("BevelButtonAdresseSuchen")->isHidden());
    EXPECT_FALSE(soll2->control("BevelButtonAdresseSuchen")->isEnabled());
    // Later changes in the "Ist" window do not reach it.
    ist->setText("TextFieldOrt", "Bern");
    EXPECT_EQ(soll2->text("TextFieldOrt"), "Zürich");
}

TEST_F(WindowFields, RoleWindowCreatesTheIstWindowFirst) {
    CalculatorWindow* soll = CalculatorWindow::instance(Role::Soll);
    // The header is taken from the "Ist" window, so asking for "Soll" first has to bring that
    // window into being. The date and the number 42 below come from it.
    ASSERT_NE(CalculatorWindow::existing(Role::Ist), nullptr);
    EXPECT_EQ(soll->text("TextFieldDatum"), core::todayShortDate());
    EXPECT_EQ(soll->text("TextFieldMoebelnummer"), "42");
}

TEST_F(WindowFields, RoleWindowNameFieldLeftByKeyboard) {
    CalculatorWindow* soll = shown(Role::Soll);
    QPlainTextEdit* name = soll->textArea("TextFieldKundenname");
    tabInto(field(soll, "TextFieldEmail"));
    tabInto(name);
    EXPECT_EQ(name->height(), 47);
    tabOutTo(field(soll, "TextFieldOrt"));
    EXPECT_EQ(name->height(), 22);
    // As in the "Ist" window, leaving by keyboard leads to the address and not to the control
    // asked for.
    EXPECT_EQ(focused(), field(soll, "TextFieldAdresse"));
    EXPECT_EQ(soll->text("TextFieldKunde"), "");  // the role windows do not copy it here
}

TEST_F(WindowFields, ActivationRecordsTheWindowAndShowsTheVatRate) {
    // Set before the window is shown, because activation writes the label. The rate is displayed
    // as the stored text, comma included.
    shell::globals().MwStProzent = "7,7";
    CalculatorWindow* ist2 = shown(Role::Ist2);
    EXPECT_EQ(shell::globals().AktivesFenster, "Orvik_Zenrech_350Ist2");
    EXPECT_TRUE(shell::globals().Ist2Offen);
    EXPECT_EQ(ist2->text("LabelMwStProzentAktuell"), "MwSt. 7,7%");
    ist2->close();
    EXPECT_FALSE(shell::globals().Ist2Offen);
    // Closing clears the open flag but leaves the name of the last active window in place.
    EXPECT_EQ(shell::globals().AktivesFenster, "Orvik_Zenrech_350Ist2");
}

TEST_F(WindowFields, ClosedRoleWindowComesBackFresh) {
    CalculatorWindow* soll = CalculatorWindow::instance(Role::Soll);
    // A count, a panel flag and a field text are changed, one of each kind of state a window
    // holds, to show that none survives the closing.
    soll->AbzugBleche500_250 = 4;
    soll->flags().set(2, 3, calc::FlagPart::o, false);
    soll->setText("TextFieldAnzahlMöbel", "3");
    CalculatorWindow* ist = CalculatorWindow::instance(Role::Ist);
    ist->Füsse = 2;
    soll->close();
    // The role is free as soon as close() returns, with no event processing in between. `soll`
    // must not be used from here on.
    EXPECT_EQ(CalculatorWindow::existing(Role::Soll), nullptr);
    CalculatorWindow* again = CalculatorWindow::instance(Role::Soll);
    EXPECT_EQ(again->AbzugBleche500_250, 0);
    EXPECT_EQ(again->flags(), calc::PanelFlags());
    EXPECT_EQ(again->text("TextFieldAnzahlMöbel"), "1");
    // Counts belong to their own window, so closing "Soll" leaves those of "Ist" alone.
    EXPECT_EQ(ist->Füsse, 2);
}

// ---- Grid -----------------------------------------------------------------------------------------

TEST_F(WindowFields, GridTextsAreSetWithoutHandlersAndPickedWithThem) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    // QComboBox emits activated for a user's choice and not for a change made by code, which makes
    // it the sign that the handlers ran.
    const auto picked = record(w->comboBox("ComboBox2Hoch3Breit"), &QComboBox::activated);
    calc::GridTexts grid;
    grid.cell(1, 1) = "Klapptüre";
    grid.cell(2, 3) = "Hängeregister $";
    grid.rowHeight(2) = "250er";
    grid.columnWidth(3) = "500er";
    w->setGridTexts(grid);
    EXPECT_EQ(w->gridTexts(), grid);
    EXPECT_EQ(picked->count(), 0);

    // Unlike setGridTexts, chooseEntry acts like a pick by the user and emits activated once.
    EXPECT_TRUE(w->chooseEntry("ComboBox2Hoch3Breit", "leer"));
    EXPECT_EQ(picked->count(), 1);
    EXPECT_EQ(w->text("ComboBox2Hoch3Breit"), "leer");
    // The entries differ by row. An entry that is not in the list is refused with false.
    EXPECT_FALSE(w->chooseEntry("ComboBox6Hoch3Breit", "Ausziehtüre"));  // not offered in row 6
    EXPECT_TRUE(pickEntry(w->comboBox("ComboBox6Hoch3Breit"), "Einschubtüre $"));
    EXPECT_EQ(w->gridTexts().cell(6, 3), "Einschubtüre $");
}

}  // namespace
