// The display format of the amount fields and the text that a text area
// gives back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/controltext.h"
#include "platform/displayformat.h"
#include "platform/textarea.h"

namespace {

TEST(DisplayFormat, ANumberShowsInThePatternAnyOtherTextAsItIs) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // An apostrophe between digits and blanks around the number are accepted and left out of the
    // result, while a decimal comma makes the text no number. A half rounds up, 0.005 to 0.01, and
    // a negative number that rounds to zero loses its sign. Empty text stays empty and does not
    // become 0.00.
    const Case cases[] = {
        {"37.5", "37.50"},     {"-20", "-20.00"},      {"0", "0.00"},          {"1'234.5", "1234.50"},
        {" 12 ", "12.00"},     {"0.005", "0.01"},      {"-0.001", "0.00"},     {"", ""},
        {"abc", "abc"},        {"12 Stück", "12 Stück"}, {"12,50", "12,50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::displayFormatted(QString::fromUtf8(c.text), QStringLiteral("-####0.00")),
                  QString::fromUtf8(c.shown))
            << c.text;
    }
    EXPECT_EQ(platform::displayFormatted(QStringLiteral("37.5"), QString()), "37.5");
}

TEST(DisplayFormat, TheFieldKeepsItsTextAndShowsTheFormOnlyWithoutTheFocus) {
    QWidget window;
    auto* amount = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    amount->setGeometry(0, 0, 100, 22);
    other->setGeometry(0, 30, 100, 22);
    platform::setDisplayFormat(amount, QStringLiteral("-####0.00"));
    amount->setText(QStringLiteral("37.5"));
    window.show();
    // A widget gets the keyboard focus only in the active window, so without this neither
    // setFocus() would show an effect.
    QApplication::setActiveWindow(&window);
    other->setFocus();

    // what the field shows without the focus is what a field holding
    // "37.50" shows; with the focus it shows its own text
    QLineEdit reference(&window);
    // Same size as the amount field, since the two pictures are compared pixel by pixel. A child
    // added after its window was shown also needs its own show().
    reference.setGeometry(0, 60, 100, 22);
    reference.setText(QStringLiteral("37.50"));
    reference.show();
    EXPECT_EQ(amount->grab().toImage(), reference.grab().toImage());
    EXPECT_EQ(amount->text(), "37.5");

    amount->setFocus();
    // The picture must differ because of the focus, so the test stops here if the field did not
    // get it.
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_NE(amount->grab().toImage(), reference.grab().toImage());
    EXPECT_EQ(amount->text(), "37.5");
}

// The text edit stores lines as blocks, so its document alone cannot tell \r, \n and \r\n apart.
// The one area takes all the texts in turn, so each must replace the one kept before.
TEST(TextArea, AKeptTextComesBackAsGivenUntilEdited) {
    const QString texts[] = {
        QStringLiteral("Bürobau AG\rEinkauf"),
        QStringLiteral("Schrank\nTür"),
        QStringLiteral("A\r\nB\rC\nD"),
        QStringLiteral("Zeile") + QChar(QChar::LineSeparator) + QStringLiteral("Rest"),
        QStringLiteral("\r"),
        QString(),
    };
    QPlainTextEdit area;
    for (const QString& text : texts) {
        platform::keepAreaText(area, text);
        EXPECT_EQ(platform::keptAreaText(area), text) << text.toStdString();
    }

    platform::keepAreaText(area, QStringLiteral("Schrank\nTür"));
    // The cursor changes the document directly, so the edit needs neither focus nor key events.
    QTextCursor cursor(area.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" weiss"));
    EXPECT_EQ(platform::keptAreaText(area), "Schrank\rTür weiss");  // after an edit: the lines in the stored form

    // This area was never given a text to keep, so the text read from the control is what comes
    // back.
    QPlainTextEdit plain;
    plain.setPlainText(QStringLiteral("A\rB"));
    EXPECT_EQ(platform::keptAreaText(plain), platform::textAreaText(plain));
}

TEST(FieldText, AGivenTextShowsItsStartAlsoWhenTheKeyboardBringsTheFocusUntilItIsEdited) {
    const QString address = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* field = new QLineEdit(&window);
    before->setGeometry(0, 0, 120, 22);
    field->setGeometry(0, 30, 120, 22);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus(Qt::OtherFocusReason);

    platform::setFieldText(*field, address);
    EXPECT_EQ(field->text(), address);
    // A plain setText() leaves the caret at the end, and in a field 120 pixels wide the start of
    // this address would be scrolled out of sight.
    EXPECT_EQ(field->cursorPosition(), 0);

    struct Case {
        const char* what;
        Qt::FocusReason reason;
        bool edited;  // the user changed the text before
        int cursor;
        bool wholeSelected;
    };
    const int end = int(address.size());
    // Tab selects the whole text with the caret at its start, so the start stays in view; a click
    // selects nothing. Once edited, the field acts like any line edit: the caret goes to the end,
    // one further for the added "!".
    const Case cases[] = {
        {"Tab", Qt::TabFocusReason, false, 0, true},
        {"Shift+Tab", Qt::BacktabFocusReason, false, 0, true},
        {"a click leaves the caret to the click", Qt::MouseFocusReason, false, 0, false},
        {"Tab after an edit: the field as typed", Qt::TabFocusReason, true, end + 1, true},
    };
    for (const Case& c : cases) {
        platform::setFieldText(*field, address);
        if (c.edited) {
            // Moves to the end without selecting, so the "!" is added and replaces nothing.
            field->end(false);
            field->insert(QStringLiteral("!"));
        }
        // The focus has to leave first. From the second case on the field already has it, and
        // setting it again would bring no new focus event with the reason under test.
        before->setFocus(Qt::OtherFocusReason);
        field->setFocus(c.reason);
        ASSERT_TRUE(field->hasFocus()) << c.what;
        EXPECT_EQ(field->cursorPosition(), c.cursor) << c.what;
        EXPECT_EQ(field->selectedText() == field->text(), c.wholeSelected) << c.what;
    }
}

}  // namespace
