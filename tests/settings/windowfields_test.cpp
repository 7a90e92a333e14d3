/*
 * Checks what the text fields of the settings window do with typed keys and with focus, and when
 * tooltips appear. focused() brings a field's page forward and gives it the focus, typeText and
 * pressKey then send the keys, and leave() moves on to another field so that the old one tidies
 * its text. The tests rely on open() having made the window active, since the fields react to
 * gaining and losing the focus.
 */
#include "settingstesting.h"

namespace {

using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;
using window_driver::pressKey;
using window_driver::typeText;

class SettingsFields : public SettingsWindowTest {
protected:
    QLineEdit* focused(WindowEinstellungen* w, const char* name, int page = 1) {
        // The page comes first: a field on a page not shown would not take the focus yet.
        w->tabPanel()->setValue(page);
        QLineEdit* field = w->textField(QString::fromUtf8(name));
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return field;
    }
    static void leave(WindowEinstellungen* w) { w->control("TextFieldNachname")->setFocus(Qt::TabFocusReason); }
};

TEST_F(SettingsFields, TheBankAccountIsTypedOverTheMaskWithCh) {
    WindowEinstellungen* w = open();
    QLineEdit* iban = focused(w, "TextFieldIBAN");
    // The first key only brings up "CH"; the 1 itself is dropped.
    typeText("1");
    EXPECT_EQ(iban->text(), "CH");
    EXPECT_EQ(iban->cursorPosition(), 2);

    typeText("12456789123456789123456789");  // more digits than the field takes
    EXPECT_EQ(iban->text(), "CH12 3456 7891 2345 6789 1");
    EXPECT_EQ(iban->text().size(), 26);

    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Left);
    // Left highlights one digit at a time and steps over the blank: first the 1 at 25, then the 9
    // at 23. Typing over it moves the highlight on to the next digit.
    EXPECT_EQ(iban->selectionStart(), 23);
    EXPECT_EQ(iban->selectedText(), "9");
    typeText("5");
    EXPECT_EQ(iban->text(), "CH12 3456 7891 2345 6785 1");
    EXPECT_EQ(iban->selectedText(), "1");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(iban->text(), "CH12 3456 7891 2345 6785 ");
    // The blank goes together with the 5 before it.
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(iban->text(), "CH12 3456 7891 2345 678");
}

TEST_F(SettingsFields, PhoneFieldsGetThePrefixAndTakeNineteenCharacters) {
    shell::globals().FirmaTelefon = "0791234567";
    WindowEinstellungen* w = open();
    QLineEdit* phone = focused(w, "TextFieldTelefon");
    EXPECT_EQ(phone->text(), "+41 (0)791234567");

    QLineEdit* mobile = focused(w, "TextFieldMobile");
    EXPECT_EQ(mobile->text(), "+");
    // A "+" after which nothing was typed is taken away again.
    leave(w);
    EXPECT_EQ(mobile->text(), "");

    focused(w, "TextFieldMobile");
    // Twelve digits fill the 19 characters; the four 9s at the end are dropped.
    typeText("4179123456789999");
    EXPECT_EQ(mobile->text(), "+41 (7)91 234 56 78");
    EXPECT_EQ(mobile->text().size(), 19);
}

TEST_F(SettingsFields, TheVatFieldTurnsCommasIntoPointsWhenLeft) {
    struct Case {
        const char* typed;
        const char* left;
    };
    // Only commas change: blanks, a second separator and plain words pass through, as leaving the
    // field neither trims nor checks.
    const Case cases[] = {{"8,1", "8.1"}, {"1,2,3", "1.2.3"}, {" 7,7 ", " 7.7 "}, {"acht", "acht"}, {"", ""}};
    WindowEinstellungen* w = open();
    for (const Case& c : cases) {
        QLineEdit* vat = focused(w, "TextFieldMwStProzent1");
        vat->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(vat->text(), QString::fromUtf8(c.typed));  // not before it is left
        leave(w);
        EXPECT_EQ(vat->text(), QString::fromUtf8(c.left));
    }
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");  // only OK takes it
}

TEST_F(SettingsFields, TooltipsShowWhileThePointerIsOnTheControl) {
    WindowEinstellungen* w = open();
    struct Case {
        const char* control;
        int page;
        const char* tip;
    };
    const Case cases[] = {
        {"BevelButtonSignature", 2, "Unterschrift laden"},
        {"BevelButtonPageHeader", 2, "Briefkopf laden"},
        {"CanvasPageHeader", 2, "Briefkopf Format:\n\nDatei: Name.PNG oder Name.JPG\nDimensionen: 2120 x 420 Pixel, 1200 dpi"},
        {"TextFieldIBAN", 1, "Diese Daten erhalten Sie bei Ihrer Bank.\nBestellen Sie einen Einzahlungsschein mit QR-Code."},
        {"PushButtonIniLaden", 0, "Gespeicherte Initialisierungsdaten wie\nFormatierungen ,E-Mailtexte usw. laden."},
    };
    for (const Case& c : cases) {
        w->tabPanel()->setValue(c.page);
        QWidget* control = w->control(QString::fromUtf8(c.control));
        // Sent by hand, since no real pointer moves; the tip is set on enter and emptied on leave.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(control->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.tip)) << c.control;
        QEvent leaveEvent(QEvent::Leave);
        QApplication::sendEvent(control, &leaveEvent);
        EXPECT_EQ(control->toolTip(), "") << c.control;
    }
}

}  // namespace
