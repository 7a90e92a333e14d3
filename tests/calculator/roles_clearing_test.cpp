// The clear button of the four calculator windows and the castor options.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "calculator/clearing.h"
#include "calculator/switching.h"
#include "core/dates.h"
#include "roles_driver.h"

namespace {

using calc::CalculatorWindow;
using calc::FlagPart;
using calc::Role;

// Checks clearing by contrast: fillAsCalculated moves entries, results, flags and buttons away
// from their empty values, pressClear clears them, and expectEmptyCalculation checks that they are
// back. A field added to the clearing belongs in both the filling and the checking helper, or a
// forgotten reset goes unnoticed.
class Clearing : public roles_driver::RolesTest {
protected:
    void SetUp() override {
        RolesTest::SetUp();
        ASSERT_TRUE(prices_.isValid());
        const QString priceList = prices_.filePath(QStringLiteral("Lagerliste.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), priceList));
        // QFile::copy carries the permissions of the source over, so a read-only template would
        // give a read-only copy.
        QFile::setPermissions(priceList, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().PreislistePfad = priceList;
    }

    // Picks the cabinet as the user does and presses the calculate button:
    // two columns (750, 500), two rows (350, 250).
    static void calculate(CalculatorWindow* w) {
        // Column 1 and row 1 are not chosen, because an empty grid already starts with 750er and
        // 350er there. The ASSERTs leave only this helper, so a caller carries on after a failure.
        ASSERT_TRUE(w->chooseEntry(calc::columnSelectorName(2), QStringLiteral("500er")));
        ASSERT_TRUE(w->chooseEntry(calc::rowSelectorName(2), QStringLiteral("250er")));
        ASSERT_TRUE(w->chooseEntry(calc::cellName(1, 1), QStringLiteral("Ausziehtüre $")));
        ASSERT_TRUE(w->chooseEntry(calc::cellName(1, 2), QStringLiteral("Klapptüre")));
        ASSERT_TRUE(w->chooseEntry(calc::cellName(2, 1), QStringLiteral("Klapptüre")));
        ASSERT_TRUE(w->chooseEntry(calc::cellName(2, 2), QStringLiteral("leer")));
        w->Push();
        // The castor boxes are disabled in an empty calculation, so an enabled box is the sign
        // that the calculation went through.
        ASSERT_TRUE(w->checkBox("CheckBoxLenkrolleWeich")->isEnabled()) << "the cabinet was calculated";
        ASSERT_TRUE(testing_support::fakeUi().messages.isEmpty()) << testing_support::fakeUi().messages.join("|").toStdString();
    }

    // Opens the role window from the "Ist" window's menu (the "Ist" window
    // itself is shown and active).
    CalculatorWindow* open(Role role) {
        CalculatorWindow* ist = shown(Role::Ist);
        if (role == Role::Ist) return ist;
        // The menu entry's name is a fixed prefix followed by the role name, so the window is
        // opened by the same path the user takes.
        choose(ist, QStringLiteral("DateiOrvik_Zenrech") + calc::roleName(role));
        CalculatorWindow* w = CalculatorWindow::existing(role);
        // Makes the new window active and delivers the pending events, so that handlers for
        // activation have run before the test goes on.
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    // A window after a calculation, with every entry and result that
    // clearing resets made non-empty.
    static void fillAsCalculated(CalculatorWindow* w) {
        // Comes first, because the lines below overwrite what the calculation writes into the
        // labels.
        calculate(w);
        // Only the "Ist" window gets customer data here. A role window keeps the header it has,
        // which the test of the kept header depends on.
        if (w->role() == Role::Ist) {
            w->setCustomerName(QStringLiteral("Muster AG\rFiliale Nord"));
            w->setText("TextFieldKunde", QStringLiteral("Muster AG"));
            w->setText("TextFieldAdresse", QStringLiteral("Bahnhofstrasse 1"));
            w->setText("TextFieldPostleitzahl", QStringLiteral("8001"));
            w->setText("TextFieldOrt", QStringLiteral("Zürich"));
            w->setText("TextFieldTelefon", QStringLiteral("+41 (0)44 123 45 67"));
            w->setText("TextFieldEmail", QStringLiteral("info@muster.ch"));
        }
        w->setText("TextFieldDatum", QStringLiteral("01.02.2024"));
        w->chooseEntry(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Enzianblau"));
        for (const calc::AccessoryField& f : CalculatorWindow::accessoryFields()) {
            w->setText(f.name(), QStringLiteral("2"));
            // Each accessory is held twice, as text in its field and as a number in a member of
            // the window. Both are set so that clearing has to reset both.
            w->*f.count = 2;
        }
        for (const QString& name : calc::accessoryCountFields()) w->setText(name, QStringLiteral("2"));
        // setChecked emits no clicked signal, unlike the click() in the castor tests, so Füsse is
        // set by hand on the next line.
        w->checkBox("CheckBoxLenkrolleWeich")->setChecked(true);
        w->Füsse = 2;
        w->setText("TextFieldAnzahlMöbel", QStringLiteral("3"));
        w->setText("TextFieldProzentEingabe", QStringLiteral("10"));
        // 4, 12.50 and the values below are not meant to add up. They only have to differ from the
        // empty values "0", "0.00" and "".
        for (const QString& name : calc::articleCountLabels()) w->setText(name, QStringLiteral("4"));
        for (const QString& name : calc::articlePriceLabels()) w->setText(name, QStringLiteral("12.50"));
        for (const QString& name : calc::dimensionLabels()) w->setText(name, QStringLiteral("1'500"));
        w->setText("LabelPreisTotal", QStringLiteral("1'234.50"));
        w->setText("LabelProzentAnzeige", QStringLiteral("123.45"));
        // Switches two flags on and one off, at different cells, so that a reset that only turns
        // flags off would not be enough.
        w->flags().set(1, 1, FlagPart::so, true);
        w->flags().set(2, 3, FlagPart::l, false);
        w->flags().set(5, 2, FlagPart::sl, true);
        // From here on the window looks as it does after printing: print button, price menu and
        // show button are usable, and isView is set.
        w->control("PushButtonDrucken")->setEnabled(true);
        w->control("PopupMenuPreise")->setEnabled(true);
        w->control("BevelButtonShow")->setVisible(true);
        w->control("BevelButtonShow")->setEnabled(true);
        w->isView = true;
    }

    // The clear button pressed as the user does. The focus first leaves the
    // customer name, whose focus loss (without a mouse button down) moves on
    // to the address by itself.
    static void pressClear(CalculatorWindow* w) {
        QPushButton* button = w->pushButton(QStringLiteral("PushButtonLöschen"));
        // Enters another field first, so that the step into the button does not start from the
        // customer name.
        window_driver::tabInto(w->control(QStringLiteral("TextFieldPostleitzahl")));
        window_driver::tabInto(button);
        button->click();
        QCoreApplication::processEvents();
    }

    // Everything an empty calculation shows, the header aside.
    static void expectEmptyCalculation(CalculatorWindow* w) {
        EXPECT_EQ(w->gridTexts(), calc::GridTexts());  // 350er, 750er, everything else " "
        EXPECT_EQ(w->text("ComboBoxFarbe"), " ");
        EXPECT_EQ(w->text("TextFieldDatum"), core::todayShortDate());
        // The number of cabinets goes back to 1, not to 0, while the percentage entry becomes
        // empty.
        EXPECT_EQ(w->text("TextFieldAnzahlMöbel"), "1");
        EXPECT_EQ(w->text("TextFieldProzentEingabe"), "");
        for (const QString& name : calc::accessoryCountFields()) {
            // Stops at a listed name that has no field in the window, before its text is compared.
            ASSERT_NE(w->textField(name), nullptr) << name.toStdString();
            EXPECT_EQ(w->text(name), "0") << name.toStdString();
            // The accessory inputs are locked again until the next calculation.
            EXPECT_FALSE(w->control(name)->isEnabled()) << name.toStdString();
        }
        for (const char* box : {"CheckBoxLenkrolleWeich", "CheckBoxLenkrolleHart"}) {
            EXPECT_FALSE(w->checkBox(box)->isChecked()) << box;
            EXPECT_FALSE(w->checkBox(box)->isEnabled()) << box;
        }
        for (const calc::AccessoryField& f : CalculatorWindow::accessoryFields()) EXPECT_EQ(w->*f.count, 0) << f.fieldName;
        EXPECT_EQ(w->Füsse, 1);
        for (const QString& name : calc::articleCountLabels()) {
            ASSERT_NE(w->label(name), nullptr) << name.toStdString();
            EXPECT_EQ(w->text(name), "0") << name.toStdString();
        }
        for (const QString& name : calc::articlePriceLabels()) {
            ASSERT_NE(w->label(name), nullptr) << name.toStdString();
            EXPECT_EQ(w->text(name), "0.00") << name.toStdString();
        }
        // Dimensions are blank when empty, unlike counts and prices, which show zeros.
        for (const QString& name : calc::dimensionLabels()) EXPECT_EQ(w->text(name), "") << name.toStdString();
        EXPECT_EQ(w->text("LabelPreisTotal"), "0.00");
        EXPECT_EQ(w->text("LabelProzentAnzeige"), "0.00");
        EXPECT_EQ(w->flags(), calc::PanelFlags());  // all 251 at their start values
        EXPECT_FALSE(w->control("PushButtonDrucken")->isEnabled());
        EXPECT_FALSE(w->control("PopupMenuPreise")->isEnabled());
        // isHidden is asked instead of isVisible, because a widget also counts as not visible when
        // merely its window is hidden. Here the button itself must have been hidden.
        EXPECT_TRUE(w->control("BevelButtonShow")->isHidden());
        EXPECT_FALSE(w->control("BevelButtonShow")->isEnabled());
        EXPECT_FALSE(w->isView);
        // Calculating and exporting stay possible in an empty window, while printing does not.
        EXPECT_TRUE(w->control("AusrechnenButton")->isEnabled());
        EXPECT_TRUE(w->control("BevelButtonExport")->isEnabled());
    }

private:
    QTemporaryDir prices_;
};

TEST_F(Clearing, IstWindowBackToAnEmptyCalculationWithAnEmptyHeader) {
    writeCounter("17\n");
    CalculatorWindow* ist = open(Role::Ist);
    fillAsCalculated(ist);
    // Remembered because clearing must not change which window counts as the active one.
    const QString aktives = shell::globals().AktivesFenster;

    pressClear(ist);

    expectEmptyCalculation(ist);
    for (const QString& name : calc::customerHeaderFields()) EXPECT_EQ(ist->text(name), "") << name.toStdString();
    EXPECT_EQ(ist->text("TextFieldMoebelnummer"), "17");
    EXPECT_EQ(shell::globals().AktivesFenster, aktives);
    // The state is over by now, because the pressed button lost the focus during the clearing.
    // Clearing started from code behaves differently, as
    // ClearStateEndsWhenTheClearButtonLosesTheFocus shows.
    EXPECT_FALSE(shell::globals().LöschenAktiv);
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());

    // Clearing again gives the same state and the same number; the counter
    // file is only read.
    pressClear(ist);
    expectEmptyCalculation(ist);
    EXPECT_EQ(ist->text("TextFieldMoebelnummer"), "17");
    QFile file(counterFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("17\n"));
}

TEST_F(Clearing, RoleWindowKeepsItsHeaderAndLeavesTheOtherWindowsAlone) {
    CalculatorWindow* ist = open(Role::Ist);
    fillAsCalculated(ist);
    const calc::GridTexts istGrid = ist->gridTexts();
    CalculatorWindow* soll = open(Role::Soll);
    // The role window took the customer over from "Ist" when it opened, so both windows start with
    // the same header.
    ASSERT_EQ(soll->customerName(), "Muster AG\rFiliale Nord");
    fillAsCalculated(soll);
    // fillAsCalculated leaves this field alone in a role window; with a text in it the comparison
    // also covers a filled value.
    soll->setText("TextFieldKunde", QStringLiteral("Muster AG"));
    QStringList headerBefore;
    for (const QString& name : calc::customerHeaderFields()) headerBefore << soll->text(name);

    pressClear(soll);

    expectEmptyCalculation(soll);
    QStringList headerAfter;
    for (const QString& name : calc::customerHeaderFields()) headerAfter << soll->text(name);
    EXPECT_EQ(headerAfter, headerBefore);
    // The date is not part of the kept header: it goes to today, while the "Ist" window below
    // still shows 01.02.2024.
    EXPECT_EQ(soll->text("TextFieldDatum"), core::todayShortDate());
    // The "Ist" window keeps its calculation and customer.
    EXPECT_EQ(ist->gridTexts(), istGrid);
    EXPECT_EQ(ist->text("TextFieldDatum"), "01.02.2024");
    EXPECT_EQ(ist->customerName(), "Muster AG\rFiliale Nord");
    EXPECT_EQ(ist->text("LabelPreisTotal"), "1'234.50");
    EXPECT_FALSE(ist->flags() == calc::PanelFlags());
}

// Which furniture number fields the clearing fills, and from what.
TEST_F(Clearing, FurnitureNumberReachesTheIstWindowAndTheOpenRoleWindowsOnly) {
    // open lists the role windows opened before clearing, updated the windows expected to show the
    // new number. "Ist" is missing from open because the helper of that name shows it in every
    // case.
    struct Case {
        const char* what;
        Role cleared;
        std::vector<Role> open;
        std::vector<Role> updated;
    } cases[] = {
        {"Ist cleared, Soll open", Role::Ist, {Role::Soll}, {Role::Ist, Role::Soll}},
        {"Soll cleared, Ist2 open", Role::Soll, {Role::Soll, Role::Ist2}, {Role::Ist, Role::Ist2, Role::Soll}},
        {"Soll2 cleared, alone", Role::Soll2, {Role::Soll2}, {Role::Ist, Role::Soll2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Windows left from the previous case would count as open in this one.
        window_driver::closeAllWindows();
        // The windows open while the counter stands at 42, and it moves to 17 only afterwards. A
        // field showing 17 therefore got its number from the clearing and not from being opened.
        writeCounter("42\n");
        for (Role role : c.open) open(role);
        writeCounter("17\n");
        CalculatorWindow* cleared = CalculatorWindow::existing(c.cleared);
        if (!cleared) cleared = open(c.cleared);
        cleared->PushButtonLöschen_Action();
        for (Role role : calc::kRoles) {
            CalculatorWindow* w = CalculatorWindow::existing(role);
            const bool updated = std::find(c.updated.begin(), c.updated.end(), role) != c.updated.end();
            // In the first case only Soll is listed, yet Ist is open as well, so just Ist2 and
            // Soll2 must not exist afterwards.
            const bool wasOpen = role == Role::Ist || std::find(c.open.begin(), c.open.end(), role) != c.open.end();
            if (!wasOpen) {
                EXPECT_EQ(w, nullptr) << calc::roleName(role).toStdString();  // no closed window is opened
                continue;
            }
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->text("TextFieldMoebelnummer"), updated ? "17" : "42") << calc::roleName(role).toStdString();
        }
    }
}

TEST_F(Clearing, ARoleWindowMarkedClosedKeepsItsFurnitureNumber) {
    CalculatorWindow* soll = open(Role::Soll);
    writeCounter("17\n");
    // The open flag decides, not the existence of the window: Soll is on the screen and is even
    // the one being cleared, but it keeps 42. The "Ist" window takes 17 all the same.
    shell::globals().SollOffen = false;  // as printing leaves it until the next activation
    soll->PushButtonLöschen_Action();
    EXPECT_EQ(soll->text("TextFieldMoebelnummer"), "42");
    EXPECT_EQ(CalculatorWindow::existing(Role::Ist)->text("TextFieldMoebelnummer"), "17");
}

TEST_F(Clearing, UnreadableCounterFileIsReportedAndLeavesTheNumbers) {
    CalculatorWindow* ist = open(Role::Ist);
    CalculatorWindow* soll = open(Role::Soll);
    fillAsCalculated(soll);
    writeCounter("");  // an empty counter file is no number
    soll->PushButtonLöschen_Action();
    // The bad counter file affects only the numbers; the rest of the clearing is carried out in
    // full.
    expectEmptyCalculation(soll);
    EXPECT_EQ(ist->text("TextFieldMoebelnummer"), "42");
    EXPECT_EQ(soll->text("TextFieldMoebelnummer"), "42");
    // One message for the file, although two windows would have taken the number.
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_TRUE(testing_support::fakeUi().messages[0].startsWith(" Fehler \r"));
    EXPECT_TRUE(testing_support::fakeUi().messages[0].contains(counterFile));

    // Without a counter file set up the numbers stay, and nothing is said.
    testing_support::fakeUi().clear();
    shell::globals().MoebelnummerPfad.clear();
    ist->PushButtonLöschen_Action();
    EXPECT_EQ(ist->text("TextFieldMoebelnummer"), "42");
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(Clearing, ClearStateEndsWhenTheClearButtonLosesTheFocus) {
    // Losing the focus ends the clear state in each case. The focus moves to the customer name if
    // the state was active or the first cell is not blank: {true, " "} and {false, "leer"} move
    // it, {false, " "} leaves it where it was.
    struct Case {
        bool löschenAktiv;
        const char* firstCell;
        bool focusToCustomerName;
    } cases[] = {
        {true, " ", true},
        {false, " ", false},
        {false, "leer", true},
    };
    CalculatorWindow* ist = open(Role::Ist);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstCell);
        ist->setText(calc::cellName(1, 1), QString::fromUtf8(c.firstCell));
        // Starts from a field other than the customer name, so a focus that ends there must have
        // been moved. The handler is called directly and the button itself never takes the focus.
        window_driver::tabInto(ist->control("TextFieldOrt"));
        QWidget* elsewhere = QApplication::focusWidget();
        ASSERT_NE(elsewhere, ist->control("TextFieldKundenname"));
        shell::globals().LöschenAktiv = c.löschenAktiv;
        ist->PushButtonLöschen_LostFocus();
        EXPECT_FALSE(shell::globals().LöschenAktiv);
        EXPECT_EQ(QApplication::focusWidget(), c.focusToCustomerName ? ist->control("TextFieldKundenname") : elsewhere);
    }

    // Pressed by the user, the button loses the focus to the first cell: the
    // state ends and the customer name takes the focus.
    ist->setText(calc::cellName(1, 1), calc::kBlank);
    pressClear(ist);
    EXPECT_FALSE(shell::globals().LöschenAktiv);
    EXPECT_EQ(QApplication::focusWidget(), ist->control("TextFieldKundenname"));

    // Started from code (as the calculation does), the button never had the
    // focus: the state lasts.
    window_driver::tabInto(ist->control("TextFieldOrt"));
    ist->PushButtonLöschen_Action();
    EXPECT_TRUE(shell::globals().LöschenAktiv);
    // Clearing itself puts the focus on the first cell. With no focus loss on the button,
    // LostFocus does not run and nothing ends the state.
    EXPECT_EQ(QApplication::focusWidget(), ist->control(calc::cellName(1, 1)));
}

// ---------------------------------------------------------------- castors

class Castors : public Clearing {
protected:
    // A calculated cabinet of two columns: the castor inputs are enabled.
    CalculatorWindow* calculated(Role role) {
        CalculatorWindow* w = open(role);
        calculate(w);
        // Connected after the first calculation, so the counter starts at zero and counts only
        // what the castor boxes trigger.
        QObject::connect(w->pushButton("AusrechnenButton"), &QPushButton::clicked, [this] { ++calculations; });
        return w;
    }
    static QStringList castorFields(CalculatorWindow* w) {
        // The expected lists in the tests depend on this order: the two Weich fields, then the two
        // Hart fields.
        return {w->text("TextFieldAnzahlLenkrolleWeich"), w->text("TextFieldAnzahlLenkrolleWeichArr"),
                w->text("TextFieldAnzahlLenkrolleHart"), w->text("TextFieldAnzahlLenkrolleHartArr")};
    }
    int calculations = 0;
};

TEST_F(Castors, SoftCastorsReplaceHardOnesAndTheLevellingFeet) {
    CalculatorWindow* w = calculated(Role::Ist);
    // Kept to compare at the end: after unticking, the recalculation has to give the same number
    // of feet as before.
    const QString feet = w->text("LabelAnzahlNivelierfüsse");
    ASSERT_NE(feet, "0");
    ASSERT_EQ(w->text("LabelPreisLenkrolleWeich"), "0.00");

    // Hard castors are ticked first, so that the next click has to replace them and not just add
    // soft ones. Füsse goes from 3 to 2 and then to 1 over the test.
    w->checkBox("CheckBoxLenkrolleHart")->click();
    EXPECT_EQ(w->Füsse, 3);
    EXPECT_EQ(castorFields(w), (QStringList{"0", "0", "3", "3"}));
    EXPECT_EQ(calculations, 1);

    w->checkBox("CheckBoxLenkrolleWeich")->click();
    EXPECT_TRUE(w->checkBox("CheckBoxLenkrolleWeich")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleHart")->isChecked());
    EXPECT_EQ(w->Füsse, 2);
    EXPECT_EQ(castorFields(w), (QStringList{"3", "3", "0", "0"}));
    // Ticking soft also unticks hard, yet the count rises by one only: the box that is unticked
    // along the way starts no calculation of its own.
    EXPECT_EQ(calculations, 2);
    // The recalculation lists the castors instead of the levelling feet.
    EXPECT_EQ(w->text("LabelAnzahlNivelierfüsse"), "0");
    EXPECT_NE(w->text("LabelPreisLenkrolleWeich"), "0.00");
    EXPECT_EQ(w->text("LabelPreisLenkrolleHart"), "0.00");

    // Unticked: back to levelling feet.
    w->checkBox("CheckBoxLenkrolleWeich")->click();
    EXPECT_EQ(w->Füsse, 1);
    EXPECT_EQ(castorFields(w), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(w->text("LabelAnzahlNivelierfüsse"), feet);
    EXPECT_EQ(calculations, 3);
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(Castors, AWindowThatIsNotTheActiveOneIsNotRecalculated) {
    CalculatorWindow* soll = calculated(Role::Soll);
    // Names the "Ist" window as the active one while the boxes of Soll are clicked. Füsse and the
    // castor fields still follow the clicks; only the recalculation is left out.
    shell::globals().AktivesFenster = QStringLiteral("Orvik_Zenrech_350");
    // The hard box is not ticked, so this 7 has no box behind it. Ticking soft writes 3 and 3 into
    // its own fields and leaves the 7, which shows that the other kind is zeroed through its box
    // being unticked and not by the soft box itself.
    soll->setText("TextFieldAnzahlLenkrolleHart", QStringLiteral("7"));
    soll->checkBox("CheckBoxLenkrolleWeich")->click();
    EXPECT_EQ(soll->Füsse, 2);
    EXPECT_EQ(castorFields(soll), (QStringList{"3", "3", "7", "0"}));
    // Unticking zeroes its own kind only.
    soll->checkBox("CheckBoxLenkrolleWeich")->click();
    EXPECT_EQ(soll->Füsse, 1);
    EXPECT_EQ(castorFields(soll), (QStringList{"0", "0", "7", "0"}));
    EXPECT_EQ(calculations, 0);
}

TEST_F(Castors, ClearingUnticksTheCastorsAndLeavesLevellingFeet) {
    CalculatorWindow* w = calculated(Role::Ist2);
    // The castors are chosen by a real click here, so Füsse and the fields were set by the
    // window's own handler and not by hand as in fillAsCalculated. Clearing has to undo that as
    // well and end at 1, levelling feet.
    w->checkBox("CheckBoxLenkrolleWeich")->click();
    ASSERT_EQ(w->Füsse, 2);
    pressClear(w);
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleWeich")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleWeich")->isEnabled());
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleHart")->isEnabled());
    EXPECT_EQ(castorFields(w), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(w->Füsse, 1);
}

}  // namespace
