// The customer header of the real difference list, copied from the "Ist"
// calculator window, and its date, colour and phone handlers; the fonts the
// list takes from the settings.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/dates.h"
#include "listdriver.h"
#include "platform/colourswatch.h"
#include "shell/globals.h"

namespace {

using namespace list_driver;

// Each test sets up the "Ist" window or the global settings first, opens the list through
// openList() and then reads the list's controls by name. What was set beforehand is expected in
// the opened list; later steps move focus, pick entries or send keys and check how the handlers
// react. ListTest supplies the "Ist" window and closes a leftover list around each test, so a test
// calls closeList() itself only when it needs a second list.
class Header : public ListTest {
protected:
    QColor swatch(Differenzliste* list) const { return list->rectangle(QStringLiteral("RectangleFarbe"))->fillColour(); }
};

const QString kLongAddress = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");

struct PhoneCase {
    const char* ist;
    // Empty when the number cannot be brought into the shape: "079 123 45" is two digits short, so
    // nothing is shown for it.
    const char* shown;
};

TEST_F(Header, CopiesTheIstWindowsCustomerWithTheNamesFirstLineAndThePhoneInTheFieldsShape) {
    const PhoneCase phones[] = {
        {"079 123 45 67", "+41 (0)79 123 45 67"}, {"+41 79 123 45 67", "+41 (0)79 123 45 67"},
        {"+41 (0)79 123 45 67", "+41 (0)79 123 45 67"}, {"41079 123 45 67", "+41 (0)79 123 45 67"},
        {"079 123 45", ""}, {"", ""},
    };
    for (const PhoneCase& phone : phones) {
        // The carriage return ends the first line, so only "Muster AG" may reach the list's name
        // field.
        ist->setCustomerName(QStringLiteral("Muster AG\rz. H. Frau Beispiel"));
        ist->setText(QStringLiteral("TextFieldAdresse"), kLongAddress);
        ist->setText(QStringLiteral("TextFieldDatum"), QStringLiteral("03.02.2025"));
        ist->setText(QStringLiteral("TextFieldTelefon"), QString::fromUtf8(phone.ist));
        ASSERT_TRUE(ist->chooseEntry(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Rubinrot")));
        Differenzliste* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text(QStringLiteral("TextFieldKundenname")), "Muster AG");
        EXPECT_EQ(list->text(QStringLiteral("TextFieldAdresse")), kLongAddress);
        // QLineEdit::setText leaves the cursor at the end, which scrolls a text wider than the
        // field to its tail, so position 0 has to be set after the copy.
        EXPECT_EQ(list->textField(QStringLiteral("TextFieldAdresse"))->cursorPosition(), 0) << "shows its start";
        EXPECT_EQ(list->text(QStringLiteral("TextFieldDatum")), "03.02.2025");
        EXPECT_EQ(list->text(QStringLiteral("TextFieldTelefon")), QString::fromUtf8(phone.shown)) << phone.ist;
        EXPECT_EQ(list->text(QStringLiteral("ComboBoxFarbe")), "Rubinrot");
        // QColor built from a QRgb ignores the alpha byte and is opaque, so 0x8A1214 means red
        // 138, green 18, blue 20.
        EXPECT_EQ(swatch(list), QColor(0x8A1214));
        EXPECT_EQ(list->comboBox(QStringLiteral("ComboBoxFarbe"))->count(), 15);
        // This also delivers pending deferred deletions, so that the next round checks a newly
        // filled list and not the one from this phone number.
        closeList();
    }
}

TEST_F(Header, TheSwatchFollowsTheColourBoxAndKeepsTheIstSwatchForANameOutsideTheTable) {
    ist->setText(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Rubinr"));
    // Set after the text, so that 0x123456 stands whatever the text change did to the swatch. The
    // list cannot get this colour from the name "Rubinr", only from the "Ist" rectangle.
    ist->rectangle(QStringLiteral("RectangleFarbe"))->setFillColour(QColor(0x123456));
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(swatch(list), QColor(0x123456));
    QComboBox* box = list->comboBox(QStringLiteral("ComboBoxFarbe"));
    // The single blank is an entry with a colour of its own. "Rubinrot" must stay last, because
    // the check after the loop expects its colour to be still there.
    const std::pair<const char*, QRgb> picks[] = {{"Grün", 0x4FA833}, {" ", 0xB6C5C8}, {"Rubinrot", 0x8A1214}};
    for (const auto& [name, rgb] : picks) {
        ASSERT_TRUE(window_driver::pickEntry(box, QString::fromUtf8(name))) << name;
        EXPECT_EQ(swatch(list), QColor(rgb)) << name;
    }
    // Typed text that matches no entry leaves the swatch at the last colour picked.
    box->setEditText(QStringLiteral("Gr"));
    EXPECT_EQ(swatch(list), QColor(0x8A1214));
}

struct DateCase {
    const char* typed;
    // Empty means that Return clears the field, as it does for a text that gives no date.
    const char* afterReturn;  // "*" + year: today's year follows
    const char* afterLeaving;  // "=": the text at the focus gain
};

TEST_F(Header, TheDateCompletesOnReturnAndOnLeavingAndFallsBackToItsTextAtTheFocusGain) {
    const QString year = QString::number(QDate::currentDate().year());
    // Short years land in the 2000s, so "23" and "023" both give 2023, and a missing year becomes
    // the current one. Rejected are days the calendar lacks, such as 31.04., other separators, a
    // dot after the year, and empty or overlong parts.
    const DateCase cases[] = {
        {"1.5.23", "01.05.2023", "01.05.2023"},   {"1.5.2023", "01.05.2023", "01.05.2023"},
        {"01.5.2023", "01.05.2023", "01.05.2023"}, {"01.05.023", "01.05.2023", "01.05.2023"},
        {"1.5.", "*", "*"},                        {"32.01.2023", "", "="},
        {"15.13.2023", "", "="},                   {"1-5-2023", "", "="},
        {"1.5.2023.", "", "="},                    {"", "", "="},
        {".5.2023", "", "="},                      {"123.4.2023", "", "="},
        {"31.04.2023", "", "="},                   {"00.05.2023", "", "="},
    };
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    QLineEdit* date = list->textField(QStringLiteral("TextFieldDatum"));
    QWidget* elsewhere = list->control(QStringLiteral("TextFieldAnzahl750erRest"));
    // Turns a table entry into the expected text. The Return column holds no "=", so its caller
    // can pass an empty string for atFocus.
    const auto expected = [&year](const char* text, const QString& atFocus) {
        const QString t = QString::fromUtf8(text);
        if (t == QLatin1String("*")) return QStringLiteral("01.05.") + year;
        if (t == QLatin1String("=")) return atFocus;
        return t;
    };
    for (const DateCase& c : cases) {
        // The valid date must be in the field before it gains focus, since the focus gain stores
        // it in TempStandardDate. The previous round ended with the focus elsewhere, so each round
        // stores it anew.
        date->setText(QStringLiteral("24.12.2024"));
        date->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(list->TempStandardDate, "24.12.2024");
        date->setText(QString::fromUtf8(c.typed));
        window_driver::pressReturn();
        EXPECT_EQ(date->text(), expected(c.afterReturn, QString())) << c.typed;
        // Return has already changed the text, so it is entered again while the field still has
        // the focus. "32.01.2023" is thus cleared by Return, but on leaving it gives way to the
        // stored "24.12.2024".
        date->setText(QString::fromUtf8(c.typed));
        elsewhere->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(date->text(), expected(c.afterLeaving, QStringLiteral("24.12.2024"))) << c.typed;
    }
}

TEST_F(Header, ThePhoneFieldsFocusRulesRunButKeysLeaveTheCopiedNumber) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    QLineEdit* phone = list->textField(QStringLiteral("TextFieldTelefon"));
    QWidget* elsewhere = list->control(QStringLiteral("TextFieldAnzahl750erRest"));
    // Read-only stops the user's keys but not setText, so the focus handlers can still change the
    // text.
    EXPECT_TRUE(phone->isReadOnly());
    phone->setFocus(Qt::MouseFocusReason);
    // An empty field gets a "+" with the cursor behind it on focus, and a "+" left alone is
    // removed again on leaving.
    EXPECT_EQ(phone->text(), "+");
    EXPECT_EQ(phone->cursorPosition(), 1);
    elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(phone->text(), "");

    phone->setText(QStringLiteral("+41 (0)79 123 45 67"));
    phone->setFocus(Qt::MouseFocusReason);
    // Position 10 lies just before "123". If the keys got through, Backspace would take the blank
    // and the 5 would land there, giving "+41 (0)795123 45 67".
    phone->setCursorPosition(10);
    window_driver::pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
    window_driver::pressKey(Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 67");
    elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(phone->text(), "+41 (0)79 123 45 67");
    EXPECT_FALSE(phone->hasSelectedText());
}

TEST_F(Header, FontsFollowTheSettingsButTheTotalsKeepTheirColours) {
    // A reference to the shared settings, changed before openList() so that the list is built with
    // these values.
    shell::Globals& g = shell::globals();
    g.SchriftfarbeLabel = QColor(0, 0, 255);
    g.SchriftfarbeTextField = QColor(0, 0, 0);
    g.SchriftgrösseLabel = 14;
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    // Reads the colour from the palette role a QLabel draws its text with; line edits use
    // QPalette::Text instead, hence the second helper.
    const auto labelColour = [list](const char* name) {
        return list->label(QString::fromUtf8(name))->palette().color(QPalette::WindowText);
    };
    const auto fieldColour = [list](const char* name) {
        return list->textField(QString::fromUtf8(name))->palette().color(QPalette::Text);
    };
    EXPECT_EQ(labelColour("Label750er"), QColor(0, 0, 255));
    EXPECT_EQ(labelColour("LabelIst4"), QColor(0, 0, 255));
    EXPECT_EQ(list->label(QStringLiteral("LabelFehlt1"))->font().pixelSize(), 14);
    EXPECT_EQ(fieldColour("TextFieldAnzahl750erIst"), QColor(0, 0, 0));
    // The label colour is set to blue above, so green for "Rest" and red for "Fehlt" show that the
    // settings did not overwrite them.
    for (const char* name : {"LabelProzenteingabeRest", "LabelPreisRest"}) EXPECT_EQ(labelColour(name), QColor(0x008000)) << name;
    for (const char* name : {"LabelProzenteingabeFehlt", "LabelPreisFehlt"}) EXPECT_EQ(labelColour(name), QColor(0xD90000)) << name;
    EXPECT_EQ(fieldColour("TextFieldProzenteingabeRest"), QColor(0x008000));
    EXPECT_EQ(fieldColour("TextFieldProzenteingabeFehlt"), QColor(0xD90000));
    EXPECT_TRUE(list->textField(QStringLiteral("TextFieldAnzahlGriffISt"))->font().bold());
    EXPECT_TRUE(list->textArea(QStringLiteral("TextFieldKundenname"))->font().bold());
    // The bold setting for fields must not spread to the labels.
    EXPECT_FALSE(list->label(QStringLiteral("LabelGriff"))->font().bold());
    EXPECT_FALSE(list->comboBox(QStringLiteral("ComboBoxFarbe"))->lineEdit()->hasSelectedText());
    EXPECT_EQ(swatch(list), ist->rectangle(QStringLiteral("RectangleFarbe"))->fillColour())
        << "the swatch keeps the colour the header gave it";
    closeList();

    // Changed while no list is open; the list opened next must show the same field without bold
    // that was bold before.
    g.FettTextField = false;
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->textField(QStringLiteral("TextFieldAnzahlGriffISt"))->font().bold());
}

}  // namespace
