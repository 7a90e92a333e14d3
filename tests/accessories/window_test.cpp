// The accessory windows as a user meets them: opened from a count field of a
// calculated cabinet, boxes unticked and ticked, closed by OK; what they
// write into the calculator window of their role and how they follow it.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <climits>

#include "accessorytesting.h"
#include "cabinet/configfile.h"
#include "shell/menubars.h"

namespace {

using accessories::AccessoryWindow;
using accessories_test::cellsOf;
using accessories_test::gridOf;
using accessories_test::kLeer;
using accessories_test::rowsOf;
using calc::CalculatorWindow;
using calc::Role;
using testing_support::fakeUi;

// The name ends in "Ist", yet the same string finds the field in the calculator windows of all the
// roles, as the first test shows.
const char* const k750 = "TextFieldAbzug750_350Ist";

// Adds nothing to its base but the suite name. Tick and Closing derive from it, so helpers such as
// clickField, opened, flag and kind reach the parameterized tests as well.
class DeductionWindow : public accessories_test::AccessoryTest {};

// One "750er" column of two empty "350er" compartments has five 750x350
// panels; two cabinets ten. Unticking one position takes one off each.
TEST_F(DeductionWindow, UntickingOnePositionDeductsItFromEveryCabinetInEveryRole) {
    // Each role runs through the whole cycle on its own. The window is closed and deleted at the
    // end of the pass, so nothing of it is left open for the next role.
    for (Role role : calc::kRoles) {
        SCOPED_TRACE(calc::roleName(role).toStdString());
        CalculatorWindow* w = calculated(role, gridOf({"750er"}, rowsOf(2, "350er"), cellsOf(2, 1, kLeer)), "2");
        // Five panels are two backs, the top, the bottom and the one edge that both compartments
        // share; times two cabinets that makes 10.
        EXPECT_EQ(w->text(QStringLiteral("LabelAnzahl750_350")), "10");

        AccessoryWindow* a = clickField(w, k750);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        // The first entry of accessoryFields() has to be the one behind k750, so reordering that
        // table breaks this line.
        EXPECT_EQ(a->objectName(), calc::CalculatorWindow::accessoryFields()[0].windowClassFor(role));
        // The "Ist" window's click opens a window of its own; the others open within.
        EXPECT_EQ(a->parentWidget(), role == Role::Ist ? nullptr : w);

        QCheckBox* back = a->checkBox(QStringLiteral("CheckBox1_2_m"));
        ASSERT_TRUE(back->isVisible());
        window_driver::click(back, QPoint(7, 7));
        EXPECT_FALSE(back->isChecked());
        EXPECT_FALSE(flag(w, "Box1_2_m"));
        // The field counts positions, not panels: one unticked box gives 1 here, though two
        // cabinets lose a panel each.
        EXPECT_EQ(w->text(QString::fromUtf8(k750)), "1");

        a->okButton()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(AccessoryWindow::existing(kind(k750), role), nullptr);
        EXPECT_EQ(w->AbzugBleche750_350, 1);
        // The deduction enters the result only through the calculation that closing starts: 10 - 1
        // * 2 cabinets = 8.
        EXPECT_EQ(w->text(QStringLiteral("LabelAnzahl750_350")), "8");
        EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join("|").toStdString();
        w->close();
        // No event loop runs between the passes, so the posted deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window is first only shown, without a calculation, and then calculated. The second half uses
// the keyboard instead of the mouse, which makes a difference for the "Ist" role: a click opens a
// window without a parent, Return opens one whose parent is the calculator window.
TEST_F(DeductionWindow, ADisabledFieldOpensNothingAndReturnOpensWithinTheWindow) {
    CalculatorWindow* w = shown(Role::Ist);
    EXPECT_EQ(clickField(w, k750), nullptr) << "the fields take input after the first calculation";

    w = calculated(Role::Ist, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    QWidget* field = w->control(QStringLiteral("TextFieldAbzug500_350"));
    window_driver::tabInto(field);
    window_driver::pressReturn();
    AccessoryWindow* a = AccessoryWindow::existing(kind("TextFieldAbzug500_350"), Role::Ist);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parentWidget(), w);
    EXPECT_EQ(a->windowTitle(), "Abzug Bleche 500x350");
}

// Asked again, the open window comes to the front as it is: no second
// window, no new opening (the field keeps what the ticks made of it).
TEST_F(DeductionWindow, ARepeatedRequestBringsTheOpenWindowUnchanged) {
    CalculatorWindow* w = calculated(Role::Soll, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    AccessoryWindow* a = clickField(w, k750);
    a->checkBox(QStringLiteral("CheckBox1_1_u"))->click();
    EXPECT_EQ(w->text(QString::fromUtf8(k750)), "1");
    // Takes the activation away from the accessory window. Without this step it would still be
    // active, and the last check would prove nothing about coming to the front.
    QApplication::setActiveWindow(w);

    EXPECT_EQ(clickField(w, k750), a);
    EXPECT_FALSE(a->checkBox(QStringLiteral("CheckBox1_1_u"))->isChecked());
    EXPECT_EQ(w->text(QString::fromUtf8(k750)), "1");
    EXPECT_EQ(QApplication::activeWindow(), a);
}

// The boxes follow every change of the cabinet made outside the window at
// once: a compartment that becomes a door loses its boxes, clearing hides
// them all and ticks them again as the flags are reset.
TEST_F(DeductionWindow, BoxesFollowTheCabinetAtOnce) {
    CalculatorWindow* w = calculated(Role::Ist2, gridOf({"750er"}, rowsOf(2, "350er"), cellsOf(2, 1, kLeer)));
    AccessoryWindow* a = opened(w, k750);
    // Asks for real visibility, which in Qt also needs the parent window to be shown.
    const auto visible = [a](const char* name) { return a->checkBox(QString::fromUtf8(name))->isVisible(); };
    ASSERT_TRUE(visible("CheckBox1_2_o") && visible("CheckBox1_2_m") && visible("CheckBox1_1_o"));
    // Unticked now so that the clearing further down has a flag to reset; the check after it would
    // otherwise hold from the start.
    a->checkBox(QStringLiteral("CheckBox1_1_m"))->click();

    // cellName takes the row first, the box names the column first: cellName(2, 1) is the
    // compartment whose boxes are named 1_2. Rows count from the bottom, so the top edge of row 1
    // lies under this door and disappears with it.
    ASSERT_TRUE(w->chooseEntry(calc::cellName(2, 1), QStringLiteral("Klapptüre")));
    EXPECT_FALSE(visible("CheckBox1_2_o"));
    EXPECT_FALSE(visible("CheckBox1_2_m"));
    EXPECT_FALSE(visible("CheckBox1_1_o")) << "the edge under a door";
    EXPECT_TRUE(visible("CheckBox1_1_m"));

    w->PushButtonLöschen_Action();
    for (QCheckBox* box : a->boxes()) EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    // The box is hidden by now, but it still has to follow its flag, or it would come back with a
    // stale tick when the compartment returns.
    EXPECT_TRUE(a->checkBox(QStringLiteral("CheckBox1_1_m"))->isChecked());

    // So do the cabinet and the flags a configuration file brings.
    calc::ConfigurationState state = w->configurationState();
    // The state is taken from the cleared window and changed in two places, so the box must become
    // visible because of the grid and unticked because of the flag, both from one call.
    state.grid = gridOf({"750er"}, {"350er"}, {{kLeer}});
    state.flags.set(*calc::flagFromName(QStringLiteral("Box1_1_u")), false);
    w->applyConfigurationState(state);
    EXPECT_TRUE(visible("CheckBox1_1_u"));
    EXPECT_FALSE(a->checkBox(QStringLiteral("CheckBox1_1_u"))->isChecked());
}

// Two windows of one role that stand for the same flags: a tick in one
// shows in the other, whose count stays as it was.
TEST_F(DeductionWindow, ATickInAnotherWindowShowsAtOnce) {
    CalculatorWindow* w = calculated(Role::Ist, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    AccessoryWindow* without = opened(w, "TextFieldAbzug350_350A");
    AccessoryWindow* with = opened(w, "TextFieldAbzug350_250I");
    without->checkBox(QStringLiteral("CheckBox1_1_l"))->click();
    EXPECT_FALSE(with->checkBox(QStringLiteral("CheckBox1_1_l"))->isChecked());
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAbzug350_350A")), "1");
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAbzug350_250I")), "0");
    // Visibility depends on the cabinet, not on the flag: an unticked box has to stay, or the
    // panel could not be given back.
    EXPECT_TRUE(without->checkBox(QStringLiteral("CheckBox1_1_l"))->isVisible());
}

// ---- Ticks ---------------------------------------------------------------------------

struct FlagValue {
    // Has to be a name that flagFromName knows, because the tests dereference its result without a
    // check.
    const char* name;
    bool value;
};

// One click on one box, with the state before and after it. The test opens the window only after
// the flags and the guard cell are set, and writes the field text after the opening.
struct TickCase {
    // Printed by PrintTo and so the only readable label of a failing case.
    const char* what;
    const char* field;
    Role role;
    std::vector<FlagValue> before;  // flags set before the window opens
    const char* cellLeftOfLine;     // cell (1, 1), the guard of line 2
    const char* fieldText;
    const char* box;
    // Compared as text, so the way the number is written counts too: "1.5", not "1.50".
    const char* fieldAfter;
    // Also lists flags that must keep their value, such as the neighbouring edge that an edge of
    // the same cell could be mixed up with. Flags that are not listed go unchecked.
    std::vector<FlagValue> after;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TickCase. Without it a failure would print the bytes of the struct.
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.what; }

// Instantiated twice below, since the two groups count in opposite directions.
class Tick : public DeductionWindow, public ::testing::WithParamInterface<TickCase> {};

TEST_P(Tick, WritesTheFlagsAndStepsTheCount) {
    const TickCase& c = GetParam();
    // Only shown, never calculated: the test needs no visible box, because
    // QAbstractButton::click() also works on a hidden one.
    CalculatorWindow* w = shown(c.role);
    calc::GridTexts grid = w->gridTexts();
    // Changes a copy of the grid, which takes effect only when setGridTexts writes it back.
    grid.cell(1, 1) = QString::fromUtf8(c.cellLeftOfLine);
    w->setGridTexts(grid);
    for (const FlagValue& f : c.before) w->setFlag(*calc::flagFromName(QString::fromUtf8(f.name)), f.value);
    AccessoryWindow* a = opened(w, c.field);
    // Has to come after the opening, which fills the field with the stored count and would
    // overwrite this text.
    w->setText(QString::fromUtf8(c.field), QString::fromUtf8(c.fieldText));
    // Snapshot of the flags of a second role: Soll when the case runs in Ist, otherwise Ist. It is
    // compared at the end to show that a tick stays within its own role.
    const calc::PanelFlags untouched = CalculatorWindow::instance(c.role == Role::Ist ? Role::Soll : Role::Ist)->flags();

    QCheckBox* box = a->checkBox(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    const bool wasTicked = box->isChecked();
    box->click();

    // Holds even where flags and count are left alone, as for a side panel beside no cell: the box
    // toggles itself, and the window does not turn it back.
    EXPECT_EQ(box->isChecked(), !wasTicked) << "the box takes the click in any case";
    EXPECT_EQ(w->text(QString::fromUtf8(c.field)), QString::fromUtf8(c.fieldAfter));
    for (const FlagValue& f : c.after) EXPECT_EQ(flag(w, f.name), f.value) << f.name;
    EXPECT_EQ(CalculatorWindow::existing(c.role == Role::Ist ? Role::Soll : Role::Ist)->flags(), untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Tick,
    ::testing::Values(
        TickCase{"750x350: unticking the back of a compartment deducts it", k750, Role::Ist, {}, " ", "0",
                 "CheckBox2_3_m", "1", {{"Box2_3_m", false}}},
        TickCase{"750x350: a top edge of rows 1 to 5 is the bottom edge of the row above", k750, Role::Ist, {}, " ",
                 "3", "CheckBox1_1_o", "4", {{"Box1_1_o", false}, {"Box1_2_u", false}, {"Box1_1_u", true}}},
        TickCase{"750x350: ticking gives the panel back", k750, Role::Soll, {{"Box1_1_o", false}}, " ", "4",
                 "CheckBox1_1_o", "3", {{"Box1_1_o", true}, {"Box1_2_u", true}}},
        TickCase{"750x350: the top of row 6 is one flag", k750, Role::Ist, {}, " ", "0", "CheckBox3_6_o", "1",
                 {{"Box3_6_o", false}, {"Box3_5_u", true}}},
        TickCase{"750x350: the bottom edge", k750, Role::Ist, {}, " ", "0", "CheckBox4_1_u", "1",
                 {{"Box4_1_u", false}, {"Box4_1_o", true}}},
        TickCase{"750x250: a top edge writes its own flag alone", "TextFieldAbzug750_250", Role::Soll, {}, " ", "0",
                 "CheckBox2_3_o", "1", {{"Box2_3_o", false}, {"Box2_4_u", true}}},
        TickCase{"500x350 in Ist2: ticking subtracts", "TextFieldAbzug500_350", Role::Ist2, {{"Box1_1_m", false}},
                 " ", "0", "CheckBox1_1_m", "-1", {{"Box1_1_m", true}}},
        TickCase{"an empty field counts 0", k750, Role::Ist, {{"Box2_2_m", false}}, " ", "", "CheckBox2_2_m", "-1",
                 {{"Box2_2_m", true}}},
        TickCase{"a field without a number counts 0", k750, Role::Ist, {}, " ", "viele", "CheckBox2_2_m", "1",
                 {{"Box2_2_m", false}}},
        TickCase{"a fraction keeps its fraction", "TextFieldAbzug500_250", Role::Soll2, {{"Box2_2_m", false}}, " ",
                 "2.5", "CheckBox2_2_m", "1.5", {{"Box2_2_m", true}}},
        TickCase{"350x350 o.L.: a side panel is the right side of the cell on its left", "TextFieldAbzug350_350A",
                 Role::Ist, {{"Box2_1_l", false}, {"Box1_1_r", false}}, " ", "3", "CheckBox2_1_l", "2",
                 {{"Box2_1_l", true}, {"Box1_1_r", true}}},
        TickCase{"350x350 o.L.: line 5 is the right side of column 4", "TextFieldAbzug350_350A", Role::Ist, {}, " ",
                 "0", "CheckBox5_3_l", "1", {{"Box5_3_l", false}, {"Box4_3_r", false}}},
        TickCase{"350x250 o.L.: line 1 has nothing on its left", "TextFieldAbzug350_250A", Role::Soll, {}, " ", "0",
                 "CheckBox1_1_l", "1", {{"Box1_1_l", false}}},
        TickCase{"350x350 m.L.: beside no cell a click changes nothing", "TextFieldAbzug350_350I", Role::Ist, {},
                 " ", "2", "CheckBox2_1_l", "2", {{"Box2_1_l", true}, {"Box2_1_i", false}, {"Box1_1_r", true}}},
        TickCase{"350x350 m.L.: beside a compartment the hole is marked too", "TextFieldAbzug350_350I", Role::Ist2,
                 {{"Box2_1_l", false}, {"Box1_1_r", false}}, "leer", "0", "CheckBox2_1_l", "-1",
                 {{"Box2_1_l", true}, {"Box2_1_i", true}, {"Box1_1_r", true}}},
        TickCase{"350x250 m.L.: the outer lines have no guard", "TextFieldAbzug350_250I", Role::Ist, {}, " ", "0",
                 "CheckBox5_2_l", "1", {{"Box5_2_l", false}, {"Box4_2_r", false}}}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return "case" + std::to_string(info.index); });

// Here a tick means that the part is present, so ticking adds and unticking takes off. A shelf
// counts one ("2.5" becomes "3.5"), a tube position two ("0" becomes "2", or "-2" when a set flag
// is unticked). The flags named in these cases start out false unless the case sets them. The last
// argument names the cases by index, as GoogleTest allows no blanks or punctuation in test names.
INSTANTIATE_TEST_SUITE_P(
    ShelvesAndTubes, Tick,
    ::testing::Values(
        TickCase{"intermediate shelf: ticking adds one", "TextFieldAnzahlZwischentablar750_350", Role::Ist, {}, " ",
                 "2", "CheckBox1_1_zt", "3", {{"Box1_1_zt", true}, {"Box1_1_at", false}, {"Box1_1_m", true}}},
        TickCase{"intermediate shelf 500: unticking takes one off, below 0 too", "TextFieldAnzahlZwischentablar500_350",
                 Role::Soll2, {{"Box2_3_zt", true}}, " ", "0", "CheckBox2_3_zt", "-1", {{"Box2_3_zt", false}}},
        TickCase{"pull-out shelf: a fraction keeps its fraction", "TextFieldAnzahlAusziehtablar750_350", Role::Soll,
                 {}, " ", "2.5", "CheckBox4_6_at", "3.5", {{"Box4_6_at", true}}},
        TickCase{"pull-out shelf 500: an empty field counts 0", "TextFieldAnzahlAusziehtablar500_350", Role::Ist, {},
                 " ", "", "CheckBox1_2_at", "1", {{"Box1_2_at", true}}},
        TickCase{"slotted tubes 750: an edge takes two", "TextFieldAnzahlSchlitzrohr750", Role::Ist, {}, " ", "0",
                 "CheckBox1_6_so", "2", {{"Box1_6_so", true}}},
        TickCase{"slotted tubes 500: the top edge of row 1 is not its bottom edge", "TextFieldAnzahlSchlitzrohr500",
                 Role::Soll, {}, " ", "0", "CheckBox2_1_so", "2", {{"Box2_1_so", true}, {"Box2_1_su", false}}},
        TickCase{"slotted tubes 750: the bottom edge", "TextFieldAnzahlSchlitzrohr750", Role::Ist, {{"Box2_1_su", true}},
                 " ", "0", "CheckBox2_1_su", "-2", {{"Box2_1_su", false}, {"Box2_1_so", false}}},
        TickCase{"slotted tubes 350: the right line of column 4", "TextFieldAnzahlSchlitzrohr350", Role::Ist2, {}, " ",
                 "0", "CheckBox5_6_sl", "2", {{"Box5_6_sl", true}, {"Box4_6_sl", false}}}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return "case" + std::to_string(info.index); });

// The count steps by the tick alone, whatever the flag held meanwhile.
TEST_F(DeductionWindow, TheCountStepsWhateverTheFlagHeld) {
    // Flag and box are driven apart on purpose, to show that the new state of the box decides the
    // direction of the step, not a comparison with the old flag.
    CalculatorWindow* w = shown(Role::Ist);
    AccessoryWindow* a = opened(w, k750);
    w->setText(QString::fromUtf8(k750), QStringLiteral("3"));
    const calc::FlagId id = *calc::flagFromName(QStringLiteral("Box2_2_m"));
    QCheckBox* box = a->checkBox(QStringLiteral("CheckBox2_2_m"));
    w->flags().set(id, false);  // behind the window's back: the box still shows it ticked
    // The box goes from ticked to unticked while the flag is false already. The count still rises
    // from 3 to 4.
    box->click();
    EXPECT_EQ(w->text(QString::fromUtf8(k750)), "4");
    w->flags().set(id, true);
    // The same the other way round: the box becomes ticked over a flag that is true already, and
    // the count returns to 3.
    box->click();
    EXPECT_EQ(w->text(QString::fromUtf8(k750)), "3");
    EXPECT_TRUE(flag(w, "Box2_2_m"));
}

// ---- Window events -------------------------------------------------------------------

struct ClosingCase {
    const char* field;
    const char* fieldText;
    // As wide as the stored count, because one case expects the largest 64-bit value.
    std::int64_t stored;
    // Differs from fieldText only for negative numbers: closing rewrites the field just for those
    // and otherwise leaves the text as typed.
    const char* fieldAfter;
};

// The cases mix deduction, shelf and tube fields, since all of them have to close by the same
// rules.
class Closing : public DeductionWindow, public ::testing::WithParamInterface<ClosingCase> {};

// Closing stores the count, a negative one as 0, gives the field the focus
// and calculates the window of its own role, whichever window was
// activated last.
TEST_P(Closing, StoresTheCountInItsOwnRoleAndCalculatesIt) {
    const ClosingCase& c = GetParam();
    const QString field = QString::fromUtf8(c.field);
    // Describes the field and serves as the key with which accessoryCount finds the stored number
    // of a window.
    const calc::AccessoryField& count = kind(c.field).field();
    CalculatorWindow* ist2 = calculated(Role::Ist2, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    CalculatorWindow* soll = calculated(Role::Soll, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    // A value that must survive. If closing worked on the wrong role, this 7 would be stored or
    // replaced.
    ist2->setText(field, QStringLiteral("7"));
    AccessoryWindow* a = opened(soll, c.field);
    soll->setText(field, QString::fromUtf8(c.fieldText));
    // Names the other window as the one activated last. A closing that went by this global instead
    // of its own role would calculate Ist2, and the click counts below would show it.
    shell::globals().AktivesFenster = ist2->className();
    // The calculation is observed through its button: closing has to cause exactly one click on
    // the button of its own window.
    const auto sollCalculations = window_driver::record(soll->pushButton(QStringLiteral("AusrechnenButton")), &QPushButton::clicked);
    const auto ist2Calculations = window_driver::record(ist2->pushButton(QStringLiteral("AusrechnenButton")), &QPushButton::clicked);

    a->close();
    EXPECT_EQ(soll->accessoryCount(count), c.stored);
    EXPECT_EQ(soll->text(field), QString::fromUtf8(c.fieldAfter));
    EXPECT_EQ(soll->focusWidget(), soll->control(field));
    EXPECT_EQ(sollCalculations->count(), 1);
    EXPECT_EQ(ist2Calculations->count(), 0);
    // Still 0 although the field of this window reads 7, so its count was not stored along with
    // the other.
    EXPECT_EQ(ist2->accessoryCount(count), 0);
    EXPECT_EQ(ist2->text(field), "7");
}

// The fraction is cut off, not rounded: "2.7" stores 2 and "7.9" stores 7. The sign is judged
// before the cut, since "-0.5" would be 0 afterwards, yet its field is rewritten to "0". Text
// without a number and an empty field store 0 and stay as they are. A number too large for 64 bits
// is held at LLONG_MAX instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Counts, Closing,
    ::testing::Values(ClosingCase{k750, "2.7", 2, "2.7"}, ClosingCase{k750, "-2", 0, "0"},
                      ClosingCase{k750, "", 0, ""}, ClosingCase{k750, "1000000000000000000000000000000", LLONG_MAX, "1000000000000000000000000000000"},
                      ClosingCase{"TextFieldAnzahlSchlitzrohr750", "-4", 0, "0"},
                      ClosingCase{"TextFieldAnzahlZwischentablar750_350", "7.9", 7, "7.9"},
                      ClosingCase{"TextFieldAnzahlSchlitzrohr350", "-0.5", 0, "0"},
                      ClosingCase{"TextFieldAnzahlAusziehtablar500_350", "2.9", 2, "2.9"},
                      ClosingCase{"TextFieldAnzahlSchlitzrohr500", "zwei", 0, "zwei"}));

// Losing the activation stores the field's number as it is, negatives included.
TEST_F(DeductionWindow, DeactivationStoresTheCountOfItsOwnRole) {
    CalculatorWindow* w = calculated(Role::Soll2, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    const struct {
        const char* field;
        const char* text;
        // Unlike on closing, -2 stays -2 here, so the user can leave the window halfway through
        // without the count being changed. Fractions are cut in the same way: "3.9" gives 3.
        std::int64_t stored;
    } cases[] = {{"TextFieldAbzug750_250", "-2", -2}, {"TextFieldAnzahlSchlitzrohr500", "-4", -4},
                 {"TextFieldAnzahlZwischentablar500_350", "3.9", 3}};
    for (const auto& c : cases) {
        AccessoryWindow* a = opened(w, c.field);
        // The window has to be active first, as only a window that was active can lose the
        // activation two lines further down.
        QApplication::setActiveWindow(a);
        w->setText(QString::fromUtf8(c.field), QString::fromUtf8(c.text));
        QApplication::setActiveWindow(w);
        EXPECT_EQ(w->accessoryCount(kind(c.field).field()), c.stored) << c.field;
        EXPECT_EQ(w->text(QString::fromUtf8(c.field)), QString::fromUtf8(c.text));
    }
}

// Opening shows the flags of its own role and the stored count, whatever
// the field held.
TEST_F(DeductionWindow, OpeningShowsTheFlagsAndTheStoredCountOfItsRole) {
    CalculatorWindow* ist = shown(Role::Ist);
    CalculatorWindow* soll2 = shown(Role::Soll2);
    // Set in the other role only. The box for 2_3_m must still be ticked in the Soll2 window,
    // which shows that each role has flags of its own.
    ist->setFlag(*calc::flagFromName(QStringLiteral("Box2_3_m")), false);
    soll2->setFlag(*calc::flagFromName(QStringLiteral("Box1_4_o")), false);
    soll2->setFlag(*calc::flagFromName(QStringLiteral("Box3_2_l")), false);
    // Count and field text are made to differ, 3 against 12, so the check can tell which of them
    // the opening uses.
    soll2->AbzugBleche750_250 = 3;
    soll2->setText(QStringLiteral("TextFieldAbzug750_250"), QStringLiteral("12"));
    // Points to the wrong role on purpose: the opened window has to take its role from the
    // calculator window it belongs to.
    shell::globals().AktivesFenster = ist->className();

    AccessoryWindow* panels = opened(soll2, "TextFieldAbzug750_250");
    EXPECT_TRUE(panels->checkBox(QStringLiteral("CheckBox2_3_m"))->isChecked());
    EXPECT_FALSE(panels->checkBox(QStringLiteral("CheckBox1_4_o"))->isChecked());
    EXPECT_EQ(soll2->text(QStringLiteral("TextFieldAbzug750_250")), "3");

    // A negative count is shown as it is; only closing turns it into 0.
    soll2->AbzugBleche350_350ol = -1;
    AccessoryWindow* sides = opened(soll2, "TextFieldAbzug350_350A");
    EXPECT_FALSE(sides->checkBox(QStringLiteral("CheckBox3_2_l"))->isChecked());
    EXPECT_TRUE(sides->checkBox(QStringLiteral("CheckBox3_1_l"))->isChecked());
    EXPECT_EQ(soll2->text(QStringLiteral("TextFieldAbzug350_350A")), "-1");
    // The window was never calculated and has no compartments, so the boxes carry their ticks
    // while hidden.
    for (QCheckBox* box : sides->boxes()) EXPECT_FALSE(box->isVisible()) << "no cell, no box";
}

// The shelf and slotted-tube windows show their flags, set in any window
// that shares them, and the stored count, never a count made from the flags.
TEST_F(DeductionWindow, ShelfAndTubeWindowsOpenWithTheFlagsAndTheStoredCount) {
    CalculatorWindow* w = shown(Role::Ist);
    for (const char* name : {"Box1_1_zt", "Box2_2_zt", "Box1_1_sl", "Box4_3_sl", "Box3_5_so", "Box2_1_su"})
        w->setFlag(*calc::flagFromName(QString::fromUtf8(name)), true);
    // Stored without touching the field, so the "4" expected below can only get there through the
    // opening.
    w->Schlitzrohre350 = 4;
    w->setText(QStringLiteral("TextFieldAnzahlZwischentablar500_350"), QStringLiteral("5"));

    AccessoryWindow* shelves = opened(w, "TextFieldAnzahlZwischentablar500_350");
    EXPECT_TRUE(shelves->checkBox(QStringLiteral("CheckBox1_1_zt"))->isChecked());
    EXPECT_TRUE(shelves->checkBox(QStringLiteral("CheckBox2_2_zt"))->isChecked());
    EXPECT_FALSE(shelves->checkBox(QStringLiteral("CheckBox1_2_zt"))->isChecked());
    // Two shelf flags are set and the field held 5, but the stored count was never changed, so the
    // opening writes 0.
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlZwischentablar500_350")), "0");

    AccessoryWindow* lines = opened(w, "TextFieldAnzahlSchlitzrohr350");
    EXPECT_TRUE(lines->checkBox(QStringLiteral("CheckBox1_1_sl"))->isChecked());
    EXPECT_TRUE(lines->checkBox(QStringLiteral("CheckBox4_3_sl"))->isChecked());
    EXPECT_EQ(w->text(QStringLiteral("TextFieldAnzahlSchlitzrohr350")), "4");

    AccessoryWindow* edges = opened(w, "TextFieldAnzahlSchlitzrohr500");
    EXPECT_TRUE(edges->checkBox(QStringLiteral("CheckBox3_5_so"))->isChecked());
    EXPECT_TRUE(edges->checkBox(QStringLiteral("CheckBox2_1_su"))->isChecked());
    // The top and the bottom edge of row 1 have separate flags: 2_1_su is set and must not tick
    // 2_1_so.
    EXPECT_FALSE(edges->checkBox(QStringLiteral("CheckBox2_1_so"))->isChecked());
}

// ---- The window itself --------------------------------------------------------------

TEST_F(DeductionWindow, AFixedWindowWithTheListBarForSidePanelsOnly) {
    CalculatorWindow* w = shown(Role::Soll);
    // Runs over the whole table of kinds, so a kind added there is held to these sizes and flags
    // as well.
    for (const accessories::AccessoryKind& k : accessories::accessoryKinds()) {
        SCOPED_TRACE(k.fieldName);
        AccessoryWindow* a = opened(w, k.fieldName);
        EXPECT_EQ(a->centralWidget()->size(), QSize(738, 546));
        // Equal limits are what keeps the user from resizing the window.
        EXPECT_EQ(a->minimumSize(), a->maximumSize());
        EXPECT_TRUE(a->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(a->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(a->objectName(), k.windowClass(Role::Soll));
        // The number of boxes does not depend on the kind or the cabinet; boxes without a place in
        // the cabinet are hidden, not left out.
        EXPECT_EQ(a->boxes().size(), 140u);
        // Starts one pixel left of the central widget and is one pixel wider, so its right edge
        // still meets the widget's: -1 + 739 = 738.
        EXPECT_EQ(a->canvas()->geometry(), QRect(-1, 0, 739, 546));
        QMenuBar* bar = a->findChild<QMenuBar*>();
        EXPECT_EQ(bar != nullptr, k.menuBar);
        if (bar) {
            EXPECT_FALSE(shell::findMenuAction(a, QStringLiteral("HilfeMenu"))->isVisible());
            // Becomes null when the window is deleted, which tells a real closing from mere
            // hiding.
            QPointer<AccessoryWindow> guard(a);
            // A negative text makes the way of closing visible, since closing through OK replaces
            // it with "0".
            w->setText(QString::fromUtf8(k.fieldName), QStringLiteral("-3"));
            shell::findMenuAction(a, QStringLiteral("DateiSchliessen"))->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(guard.isNull());
            EXPECT_EQ(w->text(QString::fromUtf8(k.fieldName)), "0") << "closed as OK closes";
        } else {
            a->close();
        }
    }
}

TEST_F(DeductionWindow, ReturnAndEnterPressOkEscapeDoesNothing) {
    CalculatorWindow* w = calculated(Role::Ist, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    // Escape comes first and leaves its window open, so the loop closes that one itself; the next
    // key then starts with a new window.
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QPointer<AccessoryWindow> a = opened(w, k750);
        QApplication::setActiveWindow(a);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent to a box instead of the window: the key has to work wherever the focus is, so it
        // must get past the check box up to the window.
        QCoreApplication::sendEvent(a->checkBox(QStringLiteral("CheckBox1_1_m")), &press);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(a.isNull(), key != Qt::Key_Escape) << key;
        if (a) a->close();
    }
}

// Tab visits the shown boxes in the order of their tab indexes and reaches
// OK last; the canvas takes no focus.
TEST_F(DeductionWindow, TabVisitsTheShownBoxesInTabOrder) {
    // Two columns of one compartment show three boxes each, top edge, back and bottom edge, six in
    // all.
    CalculatorWindow* w = calculated(Role::Ist, gridOf({"750er", "750er"}, {"350er"}, {{kLeer, kLeer}}));
    AccessoryWindow* a = opened(w, k750);
    QApplication::setActiveWindow(a);
    a->checkBox(QStringLiteral("CheckBox1_1_o"))->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Starting on the first box, five Tabs reach the other five and the sixth reaches OK. A hidden
    // box or the canvas taking focus would shift the list.
    for (int i = 0; i < 6; ++i) {
        window_driver::pressKey(Qt::Key_Tab, QStringLiteral("\t"));
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"CheckBox1_1_o", "CheckBox1_1_m", "CheckBox1_1_u", "CheckBox2_1_o",
                                    "CheckBox2_1_m", "CheckBox2_1_u", "PushButton1"}));
}

// A window ends with its calculator window, without storing or calculating.
TEST_F(DeductionWindow, AWindowEndsWithItsCalculatorWindow) {
    CalculatorWindow* ist = calculated(Role::Ist, gridOf({"750er"}, {"350er"}, {{kLeer}}));
    CalculatorWindow* soll = shown(Role::Soll);
    // Opened by a click in the "Ist" window and therefore without a parent, while the next one is
    // a child of its calculator window. The two cover both ways of ending.
    QPointer<AccessoryWindow> free = clickField(ist, k750);
    QPointer<AccessoryWindow> within = opened(soll, "TextFieldAbzug350_350I");
    ASSERT_TRUE(free && within);

    // Closing only posts the deletion, which is carried out on the next line. The child goes with
    // its parent, the window of the other role stays.
    soll->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(within.isNull());
    EXPECT_FALSE(free.isNull());
    // Qt's parent ownership does not reach this window, yet it has to be gone as soon as the
    // destructor returns, with no event handling in between.
    delete ist;
    EXPECT_TRUE(free.isNull());
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

}  // namespace
