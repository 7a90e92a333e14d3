/*
 * Drives the font page of the settings window with key presses, clicks and focus changes and
 * checks what reaches the controls, the globals and the settings file. A test sets the globals it
 * needs first and then opens the window, which reads them while it is built. A change in a box
 * goes to its global at once and from there to the controls of its kind; the file is written only
 * with OK. The name boxes also act when they are entered and left, so moving the focus is a step
 * of its own in these tests, followed by a run of the event loop.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/textselection.h"
#include "fontstable.h"
#include "platform/colourswatch.h"
#include "settings/fontrows.h"
#include "settingstesting.h"

namespace {

using settings::WindowEinstellungen;
using settingstesting::FontsTable;
using settingstesting::SettingsWindowTest;
using window_driver::pressKey;
using window_driver::typeText;

class FontRows : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        // Has to be set before a window is opened, because the name boxes fill their lists from
        // the table in this database.
        shell::globals().KundenDatenbankPfad = fonts.path();
    }
    WindowEinstellungen* onFontsPage() {
        WindowEinstellungen* w = open();
        w->tabPanel()->setValue(2);
        QCoreApplication::processEvents();
        return w;
    }
    // The focus comes as from the Tab key, and the event loop then runs what the window puts off
    // until after the focus change.
    static void enter(WindowEinstellungen* w, const char* box) {
        w->control(QString::fromUtf8(box))->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Leaving a box means entering another one, since the focus can be in one place only; the box
    // left gets its focus-out first.
    static void leaveTo(WindowEinstellungen* w, const char* other) { enter(w, other); }
    // The cast is not checked at run time, so the name must be that of a colour swatch.
    static platform::ColourSwatch* swatch(WindowEinstellungen* w, const char* name) {
        return static_cast<platform::ColourSwatch*>(w->control(QString::fromUtf8(name)));
    }
    static void clickSwatch(WindowEinstellungen* w, const char* name) { window_driver::click(w->control(QString::fromUtf8(name))); }
    // Every control of the kind, named.
    template <typename T>
    static QList<T*> all(WindowEinstellungen* w) {
        // Searches the controls the window lists, not all its child widgets, so parts that Qt
        // creates inside other widgets are not found. Classes derived from T are.
        QList<T*> found;
        for (QWidget* c : w->controls())
            if (auto* t = dynamic_cast<T*>(c)) found << t;
        return found;
    }

    // The lower-case "arial" shows that the sorting ignores letter case, and the second "Calibri"
    // tells a list of all rows, 5, from a list of distinct names, 4.
    FontsTable fonts{"Calibri", "arial", "Verdana", "Arial Black", "Calibri"};
};

// ---- Size boxes ---------------------------------------------------------------------

TEST_F(FontRows, AStoredSizeShowsAndAChosenSizeGoesToEveryControlOfItsKind) {
    shell::globals().SchriftgrösseLabel = 20;
    WindowEinstellungen* w = onFontsPage();
    QComboBox* labelSize = w->comboBox("ComboBoxFontSizeLabel");
    EXPECT_EQ(labelSize->currentText(), "20");
    EXPECT_EQ(labelSize->count(), 9);
    EXPECT_EQ(w->comboBox("ComboBoxFontSizeTextField")->currentIndex(), settings::kSizeRowOf12);

    // Taken before the choice, to show that picking a size changes the globals and the controls
    // but not the file.
    const QString before = fileText(settingsPath());
    ASSERT_TRUE(window_driver::pickEntry(labelSize, "14"));
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 14);
    EXPECT_EQ(w->control("LabelFontLabel")->font().pixelSize(), 14);
    // Labels and check boxes both follow the label size; the text fields keep their own 12.
    for (QLabel* label : all<QLabel>(w)) EXPECT_EQ(label->font().pixelSize(), 14) << label->objectName().toStdString();
    for (QCheckBox* box : all<QCheckBox>(w)) EXPECT_EQ(box->font().pixelSize(), 14) << box->objectName().toStdString();
    EXPECT_EQ(w->control("TextFieldFontTextField")->font().pixelSize(), 12);
    EXPECT_EQ(fileText(settingsPath()), before);  // the file waits for OK
    static_cast<QPushButton*>(w->control("PushButton1"))->click();
    // The 14 in value() is the index of the line, counted from 0, and only happens to equal the
    // size.
    EXPECT_EQ(fileLines(settingsPath()).value(14), "14");
}

TEST_F(FontRows, ASizeTextTakesItsWholeNumberExceptInTheTextFieldBox) {
    struct Case {
        const char* box;
        const char* text;
        std::int64_t size;
    };
    // The text field box falls back to 12 for "7", "012", "12.5" and "gross" but takes "15". The
    // push button box reads the whole number at the start of the text: "12.9" gives 12, "14pt"
    // gives 14, "-3" stays -3, and "gross", with no number, gives 0.
    const Case cases[] = {
        {"ComboBoxFontSizeTextField", "7", 12},     {"ComboBoxFontSizeTextField", "012", 12},
        {"ComboBoxFontSizeTextField", "12.5", 12},  {"ComboBoxFontSizeTextField", "gross", 12},
        {"ComboBoxFontSizeTextField", "15", 15},    {"ComboBoxFontSizePushButton", "gross", 0},
        {"ComboBoxFontSizePushButton", "12.9", 12}, {"ComboBoxFontSizePushButton", "-3", -3},
        {"ComboBoxFontSizePushButton", "14pt", 14}, {"ComboBoxFontSizeCombobox", "20", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        // Each case starts from the defaults, so a size left by the case before cannot pass for a
        // result. The reset also drops the database path, which is why it is set again.
        shell::resetGlobals();
        shell::globals().KundenDatenbankPfad = fonts.path();
        WindowEinstellungen* w = onFontsPage();
        enter(w, c.box);
        QComboBox* box = w->comboBox(QString::fromUtf8(c.box));
        box->lineEdit()->selectAll();
        typeText(QString::fromUtf8(c.text));
        // The result of the search is used without a check for the end, so every box named in the
        // cases must be the size box of a row.
        const settings::FontRow& row = *std::find_if(settings::fontRows().begin(), settings::fontRows().end(),
                                                     [&](const settings::FontRow& r) { return QString(r.sizeBox) == c.box; });
        EXPECT_EQ(shell::globals().*row.size, c.size);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.text));  // the text stays as typed
        // The next case opens a window of its own, so this one must not stay behind and react to
        // the changed globals.
        delete w;
    }
}

TEST_F(FontRows, TypingOverTheSelectedSizeKeepsTheCaret) {
    WindowEinstellungen* w = onFontsPage();
    enter(w, "ComboBoxFontSizeLabel");
    QComboBox* box = w->comboBox("ComboBoxFontSizeLabel");
    box->lineEdit()->selectAll();
    typeText("1");
    // Every key is applied at once, so the size is 1 for a moment. If that adjustment moved the
    // caret or selected the text again, the "4" would not follow the "1".
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 1);
    typeText("4");
    EXPECT_EQ(box->currentText(), "14");
    EXPECT_EQ(box->currentIndex(), 6);
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 14);
    // Every other combo box loses its selection at the adjustment.
    EXPECT_FALSE(w->comboBox("ComboBoxFontSizeTextField")->lineEdit()->hasSelectedText());

    enter(w, "ComboBoxFontSizeTextField");
    QComboBox* text = w->comboBox("ComboBoxFontSizeTextField");
    // The caret stands between the digits of "12". Ctrl+Shift+Space puts a no-break space there
    // and moves the caret to 2, so the ordinary blank from Shift+Space lands behind it.
    text->lineEdit()->setCursorPosition(1);
    pressKey(Qt::Key_Space, " ", Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(text->currentText(), QString("1") + QChar(0x00A0) + "2");
    EXPECT_EQ(text->lineEdit()->cursorPosition(), 2);
    EXPECT_EQ(shell::globals().SchriftgrösseTextField, 12);
    pressKey(Qt::Key_Space, " ", Qt::ShiftModifier);  // Shift alone: the box's own blank
    EXPECT_EQ(text->currentText(), QString("1") + QChar(0x00A0) + " 2");

    for (const settings::FontRow& row : settings::fontRows())
        for (const QString& k : {QString("1"), core::key::Backspace, core::key::Left, QString(" ")})
            EXPECT_FALSE(w->FontSize_KeyDown(row, k));
}

// ---- Colours and bold ---------------------------------------------------------------

TEST_F(FontRows, AChosenColourGoesToEveryLabelAndACancelKeepsIt) {
    WindowEinstellungen* w = onFontsPage();
    const QColor green(0, 128, 0);
    // The answer has to be waiting before the click, because the colour dialog is asked for while
    // the click is handled.
    ui().colourAnswers.push_back(green);
    clickSwatch(w, "FontColorLabel");
    ASSERT_EQ(ui().colourPrompts.size(), 1u);
    EXPECT_EQ(ui().colourPrompts[0], "Farbe für den Text auswählen");
    EXPECT_EQ(ui().colourStarts[0], QColor(0, 0, 0));
    EXPECT_EQ(swatch(w, "FontColorLabel")->fillColour(), green);
    EXPECT_EQ(shell::globals().SchriftfarbeLabel, green);
    for (QLabel* label : all<QLabel>(w)) EXPECT_EQ(label->palette().color(QPalette::WindowText), green);
    // Check boxes share the size of the labels but not their colour.
    for (QCheckBox* box : all<QCheckBox>(w)) EXPECT_NE(box->palette().color(QPalette::WindowText), green);
    EXPECT_NE(w->textField("TextFieldFontTextField")->palette().color(QPalette::Text), green);

    ui().colourAnswers.push_back(std::nullopt);  // cancelled
    shell::globals().SchriftgrösseLabel = 15;       // the adjustment still runs
    clickSwatch(w, "FontColorLabel");
    // The dialog opens with the colour now in use: black the first time, green after the first
    // choice.
    EXPECT_EQ(ui().colourStarts[1], green);
    EXPECT_EQ(swatch(w, "FontColorLabel")->fillColour(), green);
    EXPECT_EQ(shell::globals().SchriftfarbeLabel, green);
    EXPECT_EQ(w->control("LabelFontLabel")->palette().color(QPalette::WindowText), green);
    // The 15 was written to the global without any handler, so only a new pass over the controls
    // can have brought it here.
    EXPECT_EQ(w->control("LabelFontLabel")->font().pixelSize(), 15);
}

TEST_F(FontRows, BoldBoxesActOnTheirKinds) {
    WindowEinstellungen* w = onFontsPage();
    // The defaults: text fields and combo boxes bold.
    EXPECT_TRUE(w->checkBox("CheckBox1")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBox2")->isChecked());
    EXPECT_TRUE(w->checkBox("CheckBox3")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBox4")->isChecked());
    EXPECT_EQ(swatch(w, "FontColorTextfield")->fillColour(), QColor(0, 0, 0));

    // The tab panel's font follows the bold setting of the text fields, so it shows the switch in
    // both directions.
    w->checkBox("CheckBox1")->click();
    EXPECT_FALSE(shell::globals().FettTextField);
    EXPECT_FALSE(w->tabPanel()->font().bold());
    w->checkBox("CheckBox1")->click();
    EXPECT_TRUE(w->tabPanel()->font().bold());

    w->checkBox("CheckBox2")->click();
    EXPECT_TRUE(shell::globals().FettLabel);
    for (QLabel* label : all<QLabel>(w)) EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
    // The labels' bold setting stops at the labels, although the check boxes share their size.
    for (QCheckBox* box : all<QCheckBox>(w)) EXPECT_FALSE(box->font().bold()) << box->objectName().toStdString();

    // Code that ticks a box runs no handler.
    w->checkBox("CheckBox4")->setChecked(true);
    // The bold handlers answer a click, and setChecked() does not emit clicked. The window can
    // therefore tick its boxes from the stored settings without writing them back.
    EXPECT_FALSE(shell::globals().FettPushButton);
}

TEST_F(FontRows, TheComboBoxPreviewListsTheCellContents) {
    WindowEinstellungen* w = onFontsPage();
    QComboBox* preview = w->comboBox("ComboBoxPreview");
    QStringList rows;
    for (int i = 0; i < preview->count(); ++i) rows << preview->itemText(i);
    EXPECT_EQ(rows, QStringList({"leer", "leer", "Klapptüre", "Klapptüre $", "Einschubtüre", "Einschubtüre $",
                                 "Ausziehtüre", "Ausziehtüre $", "Einlegerahmen", "Einlegerahmen $", "Hängeregister",
                                 "Hängeregister $"}));
    // "leer" stands in rows 0 and 1, so the text alone would not tell which of them is selected.
    EXPECT_EQ(preview->currentIndex(), 0);
    EXPECT_EQ(preview->currentText(), "leer");
}

// ---- Name boxes ---------------------------------------------------------------------

TEST_F(FontRows, NameBoxesListTheFontsTableAndFollowTheTyping) {
    WindowEinstellungen* w = onFontsPage();
    QComboBox* label = w->comboBox("ComboBoxFontLabel");
    QStringList rows;
    for (int i = 0; i < label->count(); ++i) rows << label->itemText(i);
    EXPECT_EQ(rows, QStringList({"arial", "Arial Black", "Calibri", "Calibri", "Verdana"}));
    EXPECT_EQ(label->currentText(), "Frutiger LT 45 Light");
    // The default font is not in the table, so the box shows its name as free text with no row
    // selected.
    EXPECT_EQ(label->currentIndex(), -1);
    EXPECT_EQ(w->DB.path(), fonts.path());

    enter(w, "ComboBoxFontLabel");
    typeText("v");
    EXPECT_EQ(label->currentText(), "Verdana");
    // The box completes "v" to the whole name and selects the part that was typed, not the part
    // that was added. The list shrinks to the rows that match, here one.
    EXPECT_EQ(label->lineEdit()->selectedText(), "V");
    EXPECT_EQ(shell::globals().SchriftartLabel, "Verdana");
    EXPECT_EQ(w->control("LabelFontLabel")->font().family(), "Verdana");
    // While typing goes on, only the label of this row shows the new font.
    EXPECT_NE(w->control("Label1")->font().family(), "Verdana");  // the others when the box is left
    EXPECT_EQ(label->count(), 1);
    // Its own list taking the focus is no leaving.
    label->showPopup();
    QCoreApplication::processEvents();
    label->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->count(), 1);
    EXPECT_EQ(w->control("LabelFontLabel")->font().family(), "Verdana");

    // Leaving the box ends the search: the font goes to the remaining labels, the list gets its
    // five rows back, the row of the name is selected and the search letters are cleared.
    leaveTo(w, "ComboBoxFontSizeLabel");
    EXPECT_EQ(w->control("Label1")->font().family(), "Verdana");
    EXPECT_EQ(label->count(), 5);  // every row again
    EXPECT_EQ(label->currentText(), "Verdana");
    EXPECT_EQ(label->currentIndex(), 4);
    EXPECT_FALSE(label->lineEdit()->hasSelectedText());
    EXPECT_EQ(w->completion.TempSearch, "");
}

TEST_F(FontRows, LeavingAnEmptyOrUnknownNameFallsBackToTheDefault) {
    WindowEinstellungen* w = onFontsPage();
    QComboBox* box = w->comboBox("ComboBoxFontPushButton");
    enter(w, "ComboBoxFontPushButton");
    // Sets the text without key presses, so the completion does not step in and the check on
    // leaving has to deal with the blanks.
    box->setEditText("   ");
    leaveTo(w, "CheckBox4");
    EXPECT_EQ(box->currentText(), "Frutiger LT 45 Light");
    EXPECT_EQ(shell::globals().SchriftartPushButton, "Frutiger LT 45 Light");
    EXPECT_EQ(box->currentIndex(), -1);
    // The focus returns only on a further turn of the event loop, after the one inside leaveTo().
    QCoreApplication::processEvents();  // the focus comes back
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The box has the focus again by now, so the next leaveTo() really leaves it. "Comic" is no
    // row of the table, and the default replaces it without a message.
    box->setEditText("Comic");
    leaveTo(w, "CheckBox4");
    EXPECT_EQ(box->currentText(), "Frutiger LT 45 Light");
    EXPECT_EQ(shell::globals().SchriftartPushButton, "Frutiger LT 45 Light");
    EXPECT_TRUE(ui().messages.isEmpty());

    // Entering with a setting that is no row: the default, shown as text.
    shell::globals().SchriftartComboBox = "Gibt es nicht";
    enter(w, "ComboBoxFontCombobox");
    EXPECT_EQ(shell::globals().SchriftartComboBox, "Frutiger LT 45 Light");
    EXPECT_EQ(w->comboBox("ComboBoxFontCombobox")->currentText(), "Frutiger LT 45 Light");
    // A name of another letter case selects its row.
    shell::globals().SchriftartLabel = "ARIAL";
    enter(w, "ComboBoxFontLabel");
    // Row 0 is "arial". The row is found without regard to letter case, while the box goes on
    // showing the name as the setting spells it.
    EXPECT_EQ(w->comboBox("ComboBoxFontLabel")->currentIndex(), 0);
    EXPECT_EQ(w->comboBox("ComboBoxFontLabel")->lineEdit()->selectedText(), "ARIAL");
}

TEST_F(FontRows, AnUnreadableDatabaseGivesAnEmptyListQuietly) {
    // The folder exists but holds no such file. The stored name still shows, since it comes from
    // the setting and not from the list.
    shell::globals().KundenDatenbankPfad = fonts.dir.filePath("fehlt.sqlite");
    shell::globals().SchriftartTextField = "Verdana";
    WindowEinstellungen* w = onFontsPage();
    QComboBox* box = w->comboBox("ComboBoxFontTextField");
    EXPECT_EQ(box->count(), 0);
    EXPECT_EQ(box->currentText(), "Verdana");
    EXPECT_FALSE(w->DB.isOpen());
    enter(w, "ComboBoxFontTextField");
    typeText("v");
    // With no rows nothing can match, so the typed letter leaves the box empty, and leaving it
    // then brings the default.
    EXPECT_EQ(box->currentText(), "");
    leaveTo(w, "ComboBoxFontSizeTextField");
    EXPECT_EQ(box->currentText(), "Frutiger LT 45 Light");
    EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(FontRows, OneCompletionServesEachOfTheFourBoxes) {
    WindowEinstellungen* w = onFontsPage();
    // All rows are tried in one window, so search letters left over from one box would spoil the
    // first match in the next.
    for (const settings::FontRow& row : settings::fontRows()) {
        SCOPED_TRACE(row.nameBox);
        enter(w, row.nameBox);
        QComboBox* box = w->comboBox(QString::fromUtf8(row.nameBox));
        typeText("c");
        // A match may lie inside a name: "c" is found at position 9 of "Arial Black", which sorts
        // before "Calibri". The next key extends the search to "ca", although the "c" was
        // selected, and only "Calibri" contains that.
        EXPECT_EQ(box->currentText(), "Arial Black");
        EXPECT_EQ(box->lineEdit()->selectionStart(), 9);
        EXPECT_EQ(box->lineEdit()->selectedText(), "c");
        EXPECT_EQ(w->completion.TempLastSelectionLength, 1);
        typeText("a");
        EXPECT_EQ(box->currentText(), "Calibri");
        EXPECT_EQ(box->lineEdit()->selectedText(), "Ca");
        pressKey(Qt::Key_Escape, QString(QChar(27)));
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(box->count(), 4);  // every name once
        // Escape empties the setting as well, and it stays empty until the box is left and the
        // default takes its place.
        EXPECT_EQ(shell::globals().*row.name, "");
        leaveTo(w, row.boldBox);
        EXPECT_EQ(shell::globals().*row.name, "Frutiger LT 45 Light");
    }
    render(w, "settings-fonts");
}

}  // namespace
