// The set name dialog built for a real calculator window under the
// offscreen platform: its controls, its opening and its handlers.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "calculator/switching.h"
#include "calculator/window_driver.h"
#include "export/setnameboxes.h"
#include "export/setnamedialog.h"
#include "export/transferfile.h"
#include "platform/canvas.h"
#include "shell/globals.h"
#include "support/fakeui.h"
#include "export/exportdriver.h"

namespace {

using export_driver::contentOf;

using calc::CalculatorWindow;
using calc::FlagPart;
using calc::Role;
using orderexport::SetNameDialog;
using testing_support::fakeUi;

// The name ends in "Ist", but the windows of the other roles have a control of the same name, so
// the constant serves them too.
const QString kDeduction = QStringLiteral("TextFieldAbzug750_350Ist");

// Tests prepare the calculator window and the globals first and then call open(), because the
// dialog takes over flags, deduction and proposed name while it is being built. It is not shown by
// that; tests that need it on screen call show() themselves.
class SetNameDialogTest : public window_driver::WindowTest {
protected:
    // The opening saves the set picture into the order program's folder.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(orderexport::orderProgramFolder()));
    }
    void TearDown() override {
        // The dialog is a child of the calculator window. It has to go before the base class
        // cleans up, since a parent deletes its children and the pointer would then delete it a
        // second time.
        dialog.reset();
        QDir(orderexport::orderProgramFolder()).removeRecursively();
        WindowTest::TearDown();
    }

    SetNameDialog* open(Role role = Role::Ist) {
        // instance() returns the dialog that is still open for the role, if there is one, and
        // reset() would then delete the very object it is given. So call dialog.reset() or close
        // the dialog before opening the same role again. Another role may follow directly: the new
        // dialog is built first, then the old one is deleted.
        dialog.reset(SetNameDialog::instance(role));
        return dialog.get();
    }

    // Every flag that a box of the dialog takes set to the value.
    static void setOpeningFlags(CalculatorWindow* w, bool value) {
        for (const auto& box : orderexport::openingOrder()) w->flags().set(box.flag(), value);
    }

    QPoint inDialog(const QString& name) const {
        QWidget* box = dialog->control(name);
        // The boxes are children of Canvas1, so their own positions are relative to it; mapTo()
        // turns them into positions in the dialog.
        return box->mapTo(dialog.get(), QPoint(0, 0));
    }

    std::unique_ptr<SetNameDialog> dialog;
};

TEST_F(SetNameDialogTest, ControlsInCreationOrder) {
    open();
    const auto& controls = dialog->controls();
    // 1 canvas, 140 check boxes and the 4 controls of the visible row make 145. The boxes
    // therefore take the indexes 1 to 140 and the row 141 to 144. An ASSERT, because the lines
    // below use these indexes directly.
    ASSERT_EQ(controls.size(), 145);
    EXPECT_EQ(controls.first()->objectName(), "Canvas1");
    EXPECT_EQ(controls[1]->objectName(), "CheckBox1_1_m");
    EXPECT_EQ(controls[140]->objectName(), "CheckBox5_1_sl");
    const QStringList visibleRow{"LabelSetName", "TextFieldSetName", "PushButtonAbbrechen", "PushButtonOK"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(controls[141 + i]->objectName(), visibleRow[i]);
    for (int i = 1; i <= 140; ++i) {
        EXPECT_TRUE(qobject_cast<QCheckBox*>(controls[i])) << i;
        EXPECT_EQ(controls[i]->parentWidget(), dialog->Canvas1()) << i;
        // The canvas takes index 0 of the list but no place in the tab order, so box i has the tab
        // index i - 1, and the last one has 139.
        EXPECT_EQ(controls[i]->property("TabIndex").toInt(), i - 1) << i;
        // isVisible() would be false anyway while the dialog is not shown; isVisibleTo() tells
        // whether the box itself is hidden.
        EXPECT_FALSE(controls[i]->isVisibleTo(dialog.get())) << i;
    }
    EXPECT_EQ(dialog->checkBox("CheckBox5_1_sl")->property("TabIndex").toInt(), 139);
}

TEST_F(SetNameDialogTest, FrameAndVisibleRow) {
    open();
    EXPECT_EQ(dialog->objectName(), "WindowSetName");
    EXPECT_EQ(dialog->windowTitle(), "Set Name");
    EXPECT_EQ(dialog->size(), QSize(600, 136));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->control("LabelSetName"))->text(), "Set-Name");
    EXPECT_EQ(dialog->control("LabelSetName")->geometry(), QRect(20, 20, 560, 20));
    // The row keeps margins of 20 on both sides: 20 + 560 + 20 = 600, and for the OK button 500 +
    // 80 + 20 = 600. The cancel button ends at 488, which leaves a gap of 12 before OK.
    EXPECT_EQ(dialog->TextFieldSetName()->geometry(), QRect(20, 52, 560, 22));
    EXPECT_EQ(dialog->PushButtonAbbrechen()->geometry(), QRect(408, 94, 80, 22));
    EXPECT_EQ(dialog->PushButtonOK()->geometry(), QRect(500, 94, 80, 22));
    EXPECT_EQ(dialog->PushButtonAbbrechen()->text(), "Abbrechen");
    // The default button is the one that Return in the name field triggers.
    EXPECT_TRUE(dialog->PushButtonOK()->isDefault());
    EXPECT_FALSE(dialog->PushButtonAbbrechen()->isDefault());
    // The table's height is only the starting value; the opening replaces it with the 73 + 134 =
    // 207 expected below.
    EXPECT_EQ(orderexport::setNameControlTable(Role::Ist).front().height, 1010);
    // The opening sizes it for a fresh window: one 350 row, no line, "mit Preisen".
    EXPECT_EQ(dialog->Canvas1()->geometry(), QRect(-69, 168, 739, 73 + 134));
    EXPECT_EQ(dialog->TextFieldSetName()->nextInFocusChain(), dialog->PushButtonAbbrechen());
    EXPECT_EQ(dialog->PushButtonAbbrechen()->nextInFocusChain(), dialog->PushButtonOK());
}

TEST_F(SetNameDialogTest, BoxesStandOnTheirStoredPositions) {
    open();
    // With the canvas at (-69, 168), the first box stands at (62, 681) on it. Rows count from the
    // bottom: going from row 1 to row 2 moves the sl box up by 849 - 781 = 68. All these positions
    // lie below the dialog's height of 136.
    const std::pair<const char*, QPoint> cases[] = {
        {"CheckBox1_1_sl", {-7, 849}}, {"CheckBox1_2_sl", {-7, 781}}, {"CheckBox1_1_l", {-7, 828}},
        {"CheckBox1_1_m", {66, 828}},  {"CheckBox4_6_o", {540, 322}}, {"CheckBox4_1_su", {598, 863}},
        {"CheckBox5_6_l", {615, 371}}, {"CheckBox3_4_so", {439, 511}},
    };
    for (const auto& [name, at] : cases) {
        EXPECT_EQ(inDialog(name), at) << name;
        EXPECT_EQ(dialog->control(name)->size(), QSize(20, 20)) << name;
    }
}

TEST_F(SetNameDialogTest, RoleDialogsDifferInNameAndCanvasHeight) {
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        open(role);
        // The Ist dialog has the plain name "WindowSetName"; the other roles append theirs.
        EXPECT_EQ(dialog->objectName(), "WindowSetName" + calc::roleName(role));
        // The other roles start with a lower canvas than the 1010 of Ist.
        EXPECT_EQ(orderexport::setNameControlTable(role).front().height, 788);
        EXPECT_EQ(dialog->controls().size(), 145);
        EXPECT_EQ(dialog->parentWidget(), CalculatorWindow::existing(role));
    }
}

TEST_F(SetNameDialogTest, OpeningWithNoFlagSetClearsEveryBoxAndKeepsTheCount) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    setOpeningFlags(w, false);
    w->AbzugBleche750_350 = 5;
    // The stored number 5 and the typed 9 differ on purpose. After the opening the field has to
    // show 5: neither the typed text nor a number stepped by all the boxes that were cleared.
    w->setText(kDeduction, "9");  // typed, not taken over
    shell::globals().SetNameRest = "Vorschlag";
    open();
    for (const auto& box : orderexport::openingOrder())
        EXPECT_FALSE(dialog->checkBox(box.name())->isChecked()) << box.name().toStdString();
    EXPECT_TRUE(dialog->checkBox("CheckBox1_1_l")->isChecked()) << "not set by the opening";
    EXPECT_EQ(w->text(kDeduction), "5");
    EXPECT_EQ(dialog->TextFieldSetName()->text(), "Vorschlag");
    EXPECT_TRUE(dialog->Canvas1()->isVisibleTo(dialog.get()));
    // Building the dialog already reserves the number: the counter goes from 42 to 43 without
    // show().
    EXPECT_EQ(contentOf(counterFile), "43\n");
    const shell::Globals& g = shell::globals();
    EXPECT_TRUE(g.SetNameBildAktiv);
    EXPECT_TRUE(g.IstOffen);
    EXPECT_EQ(g.AufrufendesFenster, "Orvik_Zenrech_350");
}

TEST_F(SetNameDialogTest, OpeningTakesTheOFlagIntoTheUFlagAbove) {
    struct Case {
        bool o;
        bool uAbove;
        bool uAfter;
    };
    // The u flag above survives only if both flags were set. A cleared o clears it, while a set o
    // leaves it as it was and does not raise it, as the third case shows.
    for (const Case& c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
        // instance() returns the same window in each round, so the flags of the round before have
        // to be reset.
        w->flags().reset();
        w->flags().set({2, 4, FlagPart::o}, c.o);
        w->flags().set({2, 5, FlagPart::u}, c.uAbove);
        w->AbzugBleche750_350 = -2;
        open();
        EXPECT_EQ(w->flags().get({2, 5, FlagPart::u}), c.uAfter) << c.o << c.uAbove;
        EXPECT_EQ(w->flags().get({2, 4, FlagPart::o}), c.o);
        EXPECT_EQ(w->text(kDeduction), "-2");
        // The dialog is still open here, and open() must not be handed the object it already owns.
        dialog.reset();
    }
}

TEST_F(SetNameDialogTest, BoxHandlersWriteTheFlagsAndStepTheDeduction) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    // Makes the box open unticked, so that the tick in the first case is a real change; a check
    // box sends no signal when it is set to the state it already has.
    w->flags().set({1, 1, FlagPart::m}, false);
    open();
    struct Case {
        const char* box;
        bool tick;
        const char* before;
        const char* after;
        std::vector<calc::FlagId> flags;
    };
    // The order of the rows matters, because each has to change its box from the state the rows
    // before left. CheckBox2_3_o opens ticked, so it is cleared first and ticked again after that.
    // An empty field counts as 0 and gives 1 or -1.
    const Case cases[] = {
        {"CheckBox1_1_m", true, "3", "2", {{1, 1, FlagPart::m}}},
        {"CheckBox1_1_m", false, "2", "3", {{1, 1, FlagPart::m}}},
        {"CheckBox2_3_o", false, "", "1", {{2, 3, FlagPart::o}, {2, 4, FlagPart::u}}},
        {"CheckBox2_3_o", true, "", "-1", {{2, 3, FlagPart::o}, {2, 4, FlagPart::u}}},
        {"CheckBox3_6_o", false, "2.5", "3.5", {{3, 6, FlagPart::o}}},
        {"CheckBox4_1_u", false, "0", "1", {{4, 1, FlagPart::u}}},
    };
    for (const Case& c : cases) {
        w->setText(kDeduction, c.before);
        const calc::PanelFlags before = w->flags();
        dialog->checkBox(c.box)->setChecked(c.tick);
        EXPECT_EQ(w->text(kDeduction), c.after) << c.box;
        // Starts from all the flags as they were and changes only the listed ones, so a handler
        // that writes any further flag fails the comparison.
        calc::PanelFlags expected = before;
        for (const auto& id : c.flags) expected.set(id, c.tick);
        EXPECT_EQ(w->flags(), expected) << c.box << " " << c.tick;
    }
    // The boxes without a handler change nothing.
    w->setText(kDeduction, "7");
    const calc::PanelFlags before = w->flags();
    // toggle() changes a box whatever its state, so a handler would be bound to run if one were
    // connected.
    for (const char* box : {"CheckBox1_1_l", "CheckBox5_3_l", "CheckBox2_2_sl", "CheckBox1_4_so", "CheckBox3_1_su"})
        dialog->checkBox(box)->toggle();
    EXPECT_EQ(w->text(kDeduction), "7");
    EXPECT_EQ(w->flags(), before);
}

TEST_F(SetNameDialogTest, RoleDialogActsOnItsOwnWindowOnly) {
    CalculatorWindow* ist = CalculatorWindow::instance(Role::Ist);
    ist->setText(kDeduction, "3");
    const calc::PanelFlags istFlags = ist->flags();
    CalculatorWindow* soll = CalculatorWindow::instance(Role::Soll);
    // With the flags cleared the box opens unticked, and ticking it below is a change that runs
    // the handler.
    setOpeningFlags(soll, false);
    shell::globals().IstOffen = false;
    open(Role::Soll);
    dialog->checkBox("CheckBox1_1_m")->setChecked(true);
    EXPECT_TRUE(soll->flags().get({1, 1, FlagPart::m}));
    // The fresh window's count is 0, and a single tick lowers it to -1.
    EXPECT_EQ(soll->text(kDeduction), "-1");
    EXPECT_EQ(ist->flags(), istFlags);
    EXPECT_EQ(ist->text(kDeduction), "3");
    EXPECT_TRUE(shell::globals().SollOffen);
    EXPECT_FALSE(shell::globals().IstOffen);
    EXPECT_EQ(shell::globals().AufrufendesFenster, "Orvik_Zenrech_350Soll");
}

TEST_F(SetNameDialogTest, OkStoresTheNameWithoutLineBreaks) {
    shell::globals().SetNameRest = "Vorschlag";
    // Raised beforehand, so the test shows that OK lowers the flag and does not merely leave it
    // alone.
    shell::globals().SetNameAbgebrochen = true;
    open();
    dialog->TextFieldSetName()->setText("a\r\nb");
    dialog->PushButtonOK()->click();
    EXPECT_EQ(shell::globals().SetNameRest, "ab");
    EXPECT_FALSE(shell::globals().SetNameAbgebrochen);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(shell::globals().SetNameBildAktiv);
    // The object itself still lives, held by the test's pointer, but it is no longer registered
    // for its role.
    EXPECT_EQ(SetNameDialog::existing(Role::Ist), nullptr) << "the next export builds a new dialog";
}

TEST_F(SetNameDialogTest, KeysAndCloseLeaveOnlyThroughTheButtons) {
    shell::globals().SetNameRest = "Vorschlag";
    open();
    EXPECT_EQ(SetNameDialog::instance(Role::Ist), dialog.get()) << "the open dialog, not a second one";
    // open() only builds the dialog. Without show() the visibility checks after Escape would fail
    // for the wrong reason.
    dialog->show();
    dialog->TextFieldSetName()->setFocus();
    dialog->TextFieldSetName()->setText("Neu");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog->TextFieldSetName(), &escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(shell::globals().SetNameAbgebrochen);

    dialog->close();  // as the window manager does
    EXPECT_FALSE(dialog->isVisible());
    // Closing the window counts as a cancel: the flag goes up, and the typed "Neu" is dropped in
    // favour of the earlier proposal.
    EXPECT_TRUE(shell::globals().SetNameAbgebrochen);
    EXPECT_EQ(shell::globals().SetNameRest, "Vorschlag");
    EXPECT_FALSE(shell::globals().SetNameBildAktiv);

    // The cancel left the flag raised; the second half starts from a clean state with a newly
    // built dialog, since the closed one is no longer registered.
    shell::globals().SetNameAbgebrochen = false;
    open();
    dialog->show();
    dialog->TextFieldSetName()->setText("Mit Return");
    dialog->TextFieldSetName()->setFocus();
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(dialog->TextFieldSetName(), &ret);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shell::globals().SetNameRest, "Mit Return");
}

TEST_F(SetNameDialogTest, LooksLikeTheFormWhenShown) {
    open();
    dialog->TextFieldSetName()->setText("1 Orvik Möbel 42 1breit(750), 1hoch(350), 350mm tief, Lichtgrau");
    dialog->show();
    const QImage picture = dialog->grab().toImage();
    // The picture is saved only if the variable names a folder, so a normal run writes nothing.
    // The result of save() does not affect the test.
    if (const QByteArray out = qgetenv("ZENRECH_SHOT_DIR"); !out.isEmpty())
        picture.save(QString::fromUtf8(out) + "/setnamedialog.png");
    // grab() returns device pixels, so the size is divided by the pixel ratio before it is
    // compared with the logical 600 by 136.
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(600, 136));
    // The backdrop fills the window: the corner is not the plain window colour.
    EXPECT_NE(picture.pixelColor(2, 2), dialog->palette().color(QPalette::Window));
}

TEST_F(SetNameDialogTest, ALongProposalShowsFromItsStart) {
    const QString proposal = QStringLiteral(
        "Schreinerei Müller-Lüdenscheidt & Söhne AG 1 Orvik Möbel 42 4breit(750,750,500,500), "
        "6hoch(350,350,350,250,250,250), 350mm tief, Lichtgrau");
    shell::globals().SetNameRest = proposal;
    open();
    dialog->show();
    QLineEdit* field = dialog->TextFieldSetName();
    ASSERT_EQ(field->text(), proposal);
    // The proposal has to be wider than the field; a text that fits would show its start wherever
    // the caret stands.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(proposal), field->width());
    // Everything is selected but the caret is at position 0, so the selection has to run from the
    // end to the start. selectAll() would leave the caret at the end and scroll the start out of
    // view.
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_EQ(field->selectedText(), proposal) << "typing replaces it whole";
    const QImage picture = dialog->grab().toImage();  // painted: the field scrolls to its caret
    // A caret within the first 6 pixels shows that the painted field has not scrolled away from
    // the start of the text.
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6);
    if (const QByteArray out = qgetenv("ZENRECH_SHOT_DIR"); !out.isEmpty())
        picture.save(QString::fromUtf8(out) + "/setnamedialog-long.png");
}

TEST_F(SetNameDialogTest, FontsFollowTheSettings) {
    // The settings have to be in place before open(), since the fonts are expected right after
    // building. The sizes are pixel sizes.
    shell::globals().SchriftgrösseLabel = 20;
    shell::globals().SchriftgrössePushButton = 9;
    shell::globals().FettTextField = true;
    open();
    EXPECT_EQ(dialog->control("LabelSetName")->font().pixelSize(), 20);
    // The check boxes take the size set for labels, not one of their own.
    EXPECT_EQ(dialog->checkBox("CheckBox2_2_m")->font().pixelSize(), 20);
    EXPECT_EQ(dialog->PushButtonOK()->font().pixelSize(), 9);
    EXPECT_TRUE(dialog->TextFieldSetName()->font().bold());
}

}  // namespace
