// The calculate button of the real calculator window under the offscreen
// platform, priced from a copy of the template price list.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "cabinet/calculation.h"
#include "cabinet/calculationfixtures.h"
#include "cabinet/pricing.h"
#include "calculator/calculatorwindow.h"
#include "core/numbers.h"
#include "db/database.h"
#include "platform/ui.h"
#include "shell/globals.h"
#include "support/fakeui.h"
#include "window_driver.h"

namespace {

using calc::CalculatorWindow;
using calc::GridTexts;
using calc::InputField;
using calc::Role;
using calc_testing::makeGrid;
using testing_support::fakeUi;

// This field is both input and output: a run sets it to 0 for its first pass and puts the typed
// text back for the second, so tests read it during a press as well as after it.
const QString kCount = QStringLiteral("TextFieldAnzahlMöbel");
const QString kTotal = QStringLiteral("LabelPreisTotal");
const QString kPercent = QStringLiteral("LabelProzentAnzeige");
const QString kShow = QStringLiteral("BevelButtonShow");

// Expected messages go through the same joining function as the platform layer, so the tests fix
// the lines of a message but not how they are joined.
QString lines(const QStringList& l) { return platform::joinMessageLines(l); }

// A field of the window and the text it is given before the press.
struct FieldText {
    // Both members hold UTF-8 literals, some with umlauts, and must go through QString::fromUtf8
    // before they are compared or handed to the window.
    const char* name;
    const char* text;
};

// What every control shows: its text, whether it is enabled and visible.
using Snapshot = std::map<QString, std::tuple<QString, bool, bool>>;

// Fixture that gives each test its own window and its own copy of the price list. The usual path
// is pick, setFields, a press of the button, then a comparison of the window with plainResult,
// which prices the same input without any window.
class WindowCalculationTest : public window_driver::WindowTest {
protected:
    // The steps depend on each other: the base class sets up first, then the copy must exist
    // before its path goes into the globals, and the path is set before the window opens. Clearing
    // the fake UI last drops whatever opening the window recorded, so tests count only their own
    // messages and beeps.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(prices_.isValid());
        priceList = prices_.filePath(QStringLiteral("Lagerliste.sqlite"));
        // QFile::copy refuses to overwrite an existing file, which is no obstacle here because the
        // temporary directory is new for each test.
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), priceList));
        // QFile::copy carries the permissions of the source over, so a read-only template would
        // give a read-only copy. One test deletes a row from the copy and needs to write to it.
        QFile::setPermissions(priceList, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().PreislistePfad = priceList;
        window = shown(Role::Ist);
        fakeUi().clear();
    }

    // Builds the cabinet the way a user does: every selector and cell picked
    // from its list, from the bottom row up and from left to right.
    void pick(const GridTexts& grid) {
        // Rows and columns count from 1. The ASSERT macros in this helper return from pick alone:
        // after a failed pick the test is marked as failed, but its body goes on.
        for (int c = 1; c <= calc::kColumns; ++c) {
            if (grid.columnWidth(c) != calc::kBlank) ASSERT_TRUE(window->chooseEntry(calc::columnSelectorName(c), grid.columnWidth(c)));
        }
        for (int r = 1; r <= calc::kRows; ++r) {
            if (grid.rowHeight(r) != calc::kBlank) ASSERT_TRUE(window->chooseEntry(calc::rowSelectorName(r), grid.rowHeight(r)));
            for (int c = 1; c <= calc::kColumns; ++c) {
                // The trace prints row and column without a separator, so a failure at row 2,
                // column 1 ends in "21".
                if (grid.cellExists(r, c)) ASSERT_TRUE(window->chooseEntry(calc::cellName(r, c), grid.cell(r, c))) << r << c;
            }
        }
        // The whole grid is compared, not just the picked places, so a pick that changed some
        // other selector or cell is noticed too.
        ASSERT_EQ(window->gridTexts(), grid) << "the picked cabinet";
    }

    // Writes each text directly, in the order given. Passing the same vector to plainResult keeps
    // both sides of a comparison on the same input.
    void setFields(const std::vector<FieldText>& fields) {
        for (const auto& f : fields) window->setText(QString::fromUtf8(f.name), QString::fromUtf8(f.text));
    }

    // The calculation of the plain code on the same cabinet, fields and boxes.
    calc::CalculationResult plainResult(const GridTexts& grid, const std::vector<FieldText>& fields, bool soft = false) {
        // Makes a single calculatePass with the typed count, which corresponds to the second pass
        // of the button. Fields are matched by control name; a name that matches no InputField is
        // dropped without an error, and a field that is not listed keeps the default of
        // CalculationInput.
        calc::CalculationInput in;
        in.grid = grid;
        in.lenkrolleWeich = soft;
        for (const auto& f : fields) {
            for (int i = 0; i < calc::kInputFieldCount; ++i) {
                if (calc::inputFieldName(InputField(i)) == QString::fromUtf8(f.name)) in.field(InputField(i)) = QString::fromUtf8(f.text);
            }
        }
        // Reads the fixture's own copy, not the path in the globals. A test that points
        // PreislistePfad elsewhere therefore cannot use this result for its prices, while a change
        // made inside the copy is seen by both sides.
        db::PriceList list(priceList);
        return calc::calculatePass(in, list);
    }

    // Every count and price label and the two totals, by name.
    std::map<QString, QString> resultTexts() const {
        std::map<QString, QString> texts;
        for (int k = 0; k < calc::kCountKindCount; ++k) {
            // Some count kinds have no control in the window, so they are left out instead of
            // being looked up under a name that is not there.
            if (calc::hasCountControl(calc::CountKind(k))) {
                const QString name = calc::countName(calc::CountKind(k));
                texts[name] = window->text(name);
            }
        }
        for (const QString& name : calc::priceLabelOrder()) texts[name] = window->text(name);
        texts[kTotal] = window->text(kTotal);
        texts[kPercent] = window->text(kPercent);
        return texts;
    }

    Snapshot snapshot() const {
        Snapshot s;
        for (QWidget* w : window->controls()) {
            // The name is the key of the map, so unnamed widgets would all overwrite one entry.
            if (w->objectName().isEmpty()) continue;
            // isVisibleTo asks whether the control would show if the window did, so the result
            // does not depend on the window itself being on screen.
            s[w->objectName()] = {window->text(w->objectName()), w->isEnabled(), w->isVisibleTo(window)};
        }
        return s;
    }

    // Puts the window into the state in which the show button is on offer. Visible, enabled and
    // isView belong together, and showButtonOffered asks for all three.
    void offerShowButton() {
        QWidget* show = window->control(kShow);
        show->setVisible(true);
        show->setEnabled(true);
        window->isView = true;
    }
    // True only if all three parts hold. A false result therefore proves just that at least one
    // was withdrawn; a test that needs all of them gone has to check each one.
    bool showButtonOffered() const {
        const QWidget* show = window->control(kShow);
        return show->isVisibleTo(window) && show->isEnabled() && window->isView;
    }

    // Path of the writable copy, valid as long as prices_ lives.
    QString priceList;
    // The window under test. After closeAllWindows it must be assigned again from shown before it
    // is used.
    CalculatorWindow* window = nullptr;

private:
    // Removes the directory and the copied list when the fixture is destroyed. It is created
    // before SetUp runs, and its parent directory must already exist by then, otherwise isValid
    // fails there.
    QTemporaryDir prices_{testing_support::tempHome() + QStringLiteral("/preise-XXXXXX")};
};

// ------------------------------------------------------------ counts and totals

struct CabinetCase {
    const char* name;
    GridTexts grid;
    std::vector<FieldText> fields;
    // Ticks the soft castor box in the window and sets lenkrolleWeich for the plain calculation;
    // both must receive the same value.
    bool softCastors = false;
    // Hand-computed from the template prices with 8.1 % VAT; empty: only
    // compared with the plain calculation.
    const char* total = "";
    // Empty skips the check, whereas "0.00" is a real expectation, as in the flap door case where
    // no percentage is typed.
    const char* percentage = "";
    // Further labels with fixed texts. Price labels include VAT: 4 tubes × 14.90 = 59.60, times
    // 1.081 = 64.4276, shown as "64.43".
    std::vector<FieldText> expected = {};
};

// Checks each cabinet against the plain calculation, and the first two also against numbers worked
// out by hand. The fixed numbers are needed because a mistake shared by window and plain code
// would pass the comparison. A new case may leave them out, as the last two do.
TEST_F(WindowCalculationTest, PickedCabinetShowsTheCountsAndTotalsOfThePriceList) {
    const std::vector<CabinetCase> cases = {
        // 4 tubes 750 × 14.90, 8 tubes 350 × 10.90, 24 connectors × 3.20, 8 balls
        // × 4.60, 4 feet × 3.90, 3 panels 750x350 × 38.50, 2 side panels × 23.00:
        // 437.50 net, 472.9375 with VAT; 10 % of it 47.29375.
        {"one empty compartment", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), {{"TextFieldProzentEingabe", "10"}}, false,
         "472.94", "47.29",
         {{"LabelAnzahl750er", "4"}, {"LabelAnzahl350er", "8"}, {"LabelAnzahlKonnektoren", "24"}, {"LabelAnzahl750_350", "3"},
          {"LabelPreis750er", "64.43"}, {"LabelPreisKugeln", "39.78"}}},
        // Three cabinets of one flap door: the frame as above times 3, and
        // 3 doors × (74.46 + 24.29 + 2 × 16.23 + 2 × 2.34 + 24.29 = 160.18):
        // 1793.04 net, 1938.27624 with VAT; 3 doors 519.46374.
        {"three cabinets with a flap door", makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}), {{"TextFieldAnzahlMöbel", "3"}},
         false, "1'938.28", "0.00",
         {{"LabelAnzahlKlapptüren750_350", "3"}, {"LabelAnzahlKonnektoren", "72"}, {"LabelPreisKlapptüren750_350", "519.46"}}},
        {"two by two with castors, deductions, slotted tubes and shelves",
         makeGrid({"350er", "250er"}, {"750er", "500er"},
                  {{1, 1, "Ausziehtüre $"}, {1, 2, "Hängeregister"}, {2, 1, "Klapptüre $"}, {2, 2, "leer"}}),
         {{"TextFieldAnzahlMöbel", "2"},
          {"TextFieldProzentEingabe", "80"},
          {"TextFieldAbzug750_350Ist", "1"},
          {"TextFieldAbzug350_250A", "1"},
          {"TextFieldAnzahlSchlitzrohr750", "1"},
          {"TextFieldAnzahlZwischentablar750_350", "1"},
          {"TextFieldAnzahlAusziehtablar500_350", "2"},
          {"TextFieldAnzahlLenkrolleWeich", "99"}},
         true},
        {"a full row of four", makeGrid({"350er"}, {"750er", "750er", "500er", "500er"},
                                        {{1, 1, "Einschubtüre"}, {1, 2, "Einlegerahmen"}, {1, 3, "Einschubtüre $"}, {1, 4, "leer"}}),
         {{"TextFieldAnzahlMöbel", "2.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in a fresh window, so typed fields and the ticked castor box of the
        // case before cannot carry over.
        window_driver::closeAllWindows();
        window = shown(Role::Ist);
        pick(c.grid);
        setFields(c.fields);
        if (c.softCastors) window->checkBox(QStringLiteral("CheckBoxLenkrolleWeich"))->setChecked(true);
        // Picking may have recorded messages of its own; from here on only those of the press
        // count.
        fakeUi().clear();

        window_driver::click(window->pushButton(QStringLiteral("AusrechnenButton")));

        EXPECT_EQ(fakeUi().messages, QStringList()) << c.name;
        const calc::CalculationResult plain = plainResult(c.grid, c.fields, c.softCastors);
        ASSERT_TRUE(plain.completed);
        for (const auto& [name, text] : plain.labelTexts()) EXPECT_EQ(window->text(name), text) << name.toStdString();
        for (const auto& [name, text] : plain.dimensions.labelTexts()) EXPECT_EQ(window->text(name), text) << name.toStdString();
        // Looks at the first character: an empty literal starts with the terminating zero, so the
        // check is skipped.
        if (*c.total) EXPECT_EQ(window->text(kTotal), QString::fromUtf8(c.total));
        if (*c.percentage) EXPECT_EQ(window->text(kPercent), QString::fromUtf8(c.percentage));
        for (const auto& e : c.expected) EXPECT_EQ(window->text(QString::fromUtf8(e.name)), QString::fromUtf8(e.text)) << e.name;
        // An untouched window shows "1", so that is expected unless the case types a count. The
        // last case types "2.5" and must get exactly that text back, not a rounded number.
        QString typedCount = QStringLiteral("1");
        for (const auto& f : c.fields) {
            if (QString::fromUtf8(f.name) == kCount) typedCount = QString::fromUtf8(f.text);
        }
        EXPECT_EQ(window->text(kCount), typedCount) << "the count field shows what was typed";
        for (const QString& input : calc::accessoryInputNames()) EXPECT_TRUE(window->control(input)->isEnabled()) << input.toStdString();
    }
}

// The castor fields are overwritten by the run. With the soft box ticked, the typed 7 becomes the
// computed 2, the typed 3 in the hard castor field becomes 0, and the levelling feet drop to 0
// because castors take their place.
TEST_F(WindowCalculationTest, CastorFieldShowsTheComputedCountWhateverWasTyped) {
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}));
    setFields({{"TextFieldAnzahlLenkrolleWeich", "7"}, {"TextFieldAnzahlLenkrolleHart", "3"}});
    window->checkBox(QStringLiteral("CheckBoxLenkrolleWeich"))->setChecked(true);
    window->Push();
    EXPECT_EQ(window->text(QStringLiteral("TextFieldAnzahlLenkrolleWeich")), "2");
    EXPECT_EQ(window->text(QStringLiteral("TextFieldAnzahlLenkrolleWeichArr")), "2");
    EXPECT_EQ(window->text(QStringLiteral("TextFieldAnzahlLenkrolleHart")), "0");
    EXPECT_EQ(window->text(QStringLiteral("LabelAnzahlNivelierfüsse")), "0");
    // Without castors, one 350 row would measure 40 + 350 = 390 mm by the sum used in the last
    // test of this file, so castors make the cabinet 40 mm higher.
    EXPECT_EQ(window->text(QStringLiteral("LabelAnzahlHöhe")), "430 mm");
}

// ------------------------------------------------------------ the two passes

TEST_F(WindowCalculationTest, CountFieldReadsZeroInTheFirstPassAndTheTypedTextInTheSecond) {
    // A pull-out door in row 5 draws the height warning in both passes, and
    // deducting 5 panels 750x350 per cabinet draws the deduction message in
    // the second pass while the labels still show the first pass's zeros.
    GridTexts grid = makeGrid({"350er", "350er", "350er", "350er", "350er"}, {"750er"});
    // Rows 1 to 4 are filled so that the cabinet really reaches row 5, where the pull-out door
    // draws the warning.
    for (int r = 1; r <= 4; ++r) grid.cell(r, 1) = "leer";
    grid.cell(5, 1) = "Ausziehtüre";
    pick(grid);
    setFields({{"TextFieldAnzahlMöbel", "2"}, {"TextFieldAbzug750_350Ist", "20"}});
    window->Push();  // an earlier result, so that the zeros of the first pass show
    ASSERT_NE(window->text(kTotal), "0.00");
    fakeUi().clear();

    struct Seen {
        QString message, count, panels, total;
    };
    std::vector<Seen> seen;
    // The handler runs while the calculation is still inside its message call, so it sees the
    // labels half way through a run. It captures by reference: seen and the window must outlive
    // the last message.
    fakeUi().onMessage = [&](const QString& text) {
        seen.push_back({text, window->text(kCount), window->text(QStringLiteral("LabelAnzahl750_350")), window->text(kTotal)});
    };
    window->Push();

    const QString warning = lines({" Warnung ", " Auf diese Höhe sind Ausziehtüren ", " nicht zu empfehlen. "});
    const QString deduction = lines({" Fehler ", " Der Abzug von soviele Bleche ", " ist nicht erlaubt. "});
    // Three messages are expected: the warning of the first pass, then the warning and the
    // deduction message of the second. This is an ASSERT because the lines below index into seen.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, warning);
    EXPECT_EQ(seen[0].count, "0");
    EXPECT_EQ(seen[1].message, warning);
    EXPECT_EQ(seen[1].count, "2");
    EXPECT_EQ(seen[1].total, "0.00") << "the second pass warns before it counts";
    EXPECT_EQ(seen[2].message, deduction);
    EXPECT_EQ(seen[2].panels, "0") << "the deduction message comes before the count labels";
    EXPECT_EQ(fakeUi().beeps, 2) << "one beep per warning, none for the deduction";

    EXPECT_EQ(window->text(kCount), "2");
    const calc::CalculationResult plain = plainResult(grid, {{"TextFieldAnzahlMöbel", "2"}, {"TextFieldAbzug750_350Ist", "20"}});
    EXPECT_EQ(window->text(QStringLiteral("LabelAnzahl750_350")), core::formatCount(plain.count("LabelAnzahl750_350")));
    // The deduction message does not stop the run: the count goes below zero, is shown as such,
    // and the total is still calculated from it.
    EXPECT_LT(plain.count("LabelAnzahl750_350"), 0);
    EXPECT_EQ(window->text(kTotal), core::formatAmount(plain.prices.total));
}

// ------------------------------------------------------------ early ends

TEST_F(WindowCalculationTest, GridErrorShowsItsMessageOnceAndKeepsEveryLabel) {
    // A valid result has to be on display first. Its total is asserted to differ from "0.00", so
    // that zeros written by a first pass would be noticed afterwards.
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}));
    window->Push();
    offerShowButton();
    const auto before = resultTexts();
    ASSERT_NE(before.at(kTotal), "0.00");

    // cell (1, 2) without a width for column 2
    window->setGridTexts(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}, {1, 2, "leer"}}));
    window->setText(kCount, QStringLiteral("4"));
    fakeUi().clear();
    QString countAtMessage;
    fakeUi().onMessage = [&](const QString&) { countAtMessage = window->text(kCount); };

    window->Push();

    // One message, not one per pass: the grid error ends the run before a second pass could repeat
    // it.
    EXPECT_EQ(fakeUi().messages, QStringList{lines({" Fehler ", " Bitte Breite 2 Breit auswählen. "})});
    EXPECT_EQ(fakeUi().beeps, 1);
    EXPECT_EQ(countAtMessage, "4") << "the count field has its text back before the message";
    EXPECT_EQ(window->text(kCount), "4");
    // resultTexts leaves out the count field and the grid, which this test changed on purpose, so
    // equality here means that no result label was touched.
    EXPECT_EQ(resultTexts(), before);
    EXPECT_TRUE(showButtonOffered());
}

// A blank cell (1, 1) ends the run before anything is written. The standard blank entry, an empty
// text and spaces alone must all be treated this way.
TEST_F(WindowCalculationTest, BlankFirstCellMakesTheButtonDoNothingAtAll) {
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}));
    window->Push();
    for (const QString& blank : {calc::kBlank, QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(blank.size());
        offerShowButton();
        window->setText(kCount, QStringLiteral("3"));
        // A completed run clears this number and replaces the description below, so the two values
        // show whether the run got that far.
        shell::globals().ErfassteMöbelnummer = QStringLiteral("17");
        shell::globals().MöbelInhaltText = QStringLiteral(", vorher");
        window->setText(calc::cellName(1, 1), blank);
        // Set by hand because a completed run works out the inner side-panel flags anew; the flag
        // must survive a press that does nothing.
        window->flags().set(2, 1, calc::FlagPart::i, true);
        const calc::PanelFlags flags = window->flags();
        const bool isView = window->isView;
        // Taken after all the preparation, since the snapshot covers every named control,
        // including the cell and the count field just changed.
        const Snapshot before = snapshot();
        fakeUi().clear();

        window_driver::click(window->pushButton(QStringLiteral("AusrechnenButton")));

        EXPECT_TRUE(fakeUi().messages.isEmpty());
        EXPECT_EQ(fakeUi().beeps, 0);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(window->flags(), flags);
        EXPECT_EQ(window->isView, isView);
        EXPECT_EQ(shell::globals().ErfassteMöbelnummer, "17");
        EXPECT_EQ(shell::globals().MöbelInhaltText, ", vorher");
    }
}

// Unlike a blank, a text that is not a valid entry is reported. The run also replaces the typed
// "0" in the count field with "1" and moves the focus to the rejected cell.
TEST_F(WindowCalculationTest, RejectedFirstCellReportsAndGivesTheCountFieldOne) {
    window->setText(calc::cellName(1, 1), QStringLiteral("Tür"));
    window->setText(kCount, QStringLiteral("0"));

    window->Push();

    EXPECT_EQ(fakeUi().messages, QStringList{lines({" Fehler ", " Feld 1 hoch 1 breit ", " Falsche Eingabe "})});
    EXPECT_EQ(fakeUi().beeps, 1);
    EXPECT_EQ(window->text(kCount), "1");
    EXPECT_EQ(QApplication::focusWidget(), window->comboBox(calc::cellName(1, 1)));
}

// With LöschenAktiv set, the same rejected cell gives the beep but no message, and the count field
// keeps its "0" instead of getting "1".
TEST_F(WindowCalculationTest, RejectedFirstCellDuringAClearOnlyBeeps) {
    window->setText(calc::cellName(1, 1), QStringLiteral("Tür"));
    window->setText(kCount, QStringLiteral("0"));
    shell::globals().LöschenAktiv = true;

    window->Push();

    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(fakeUi().beeps, 1);
    EXPECT_EQ(window->text(kCount), "0");
}

// ------------------------------------------------------------ the price list

TEST_F(WindowCalculationTest, MissingPriceListIsReportedOnceAndPricesZero) {
    // The path is set after SetUp has opened the window, and the error text must contain it, so
    // the run has to use the current value of the global.
    const QString missing = testing_support::tempHome() + QStringLiteral("/gibt-es-nicht/Lagerliste.sqlite");
    shell::globals().PreislistePfad = missing;
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre $"}}));

    window->Push();

    // A single report is expected, although the run has two passes and many articles to price.
    ASSERT_EQ(fakeUi().messages.size(), 1) << fakeUi().messages.join(" | ").toStdString();
    EXPECT_TRUE(fakeUi().messages[0].startsWith("Datenbankfehler: ")) << fakeUi().messages[0].toStdString();
    EXPECT_TRUE(fakeUi().messages[0].contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
    // Counting does not need the price list, so the door is still counted while every price label
    // and the total stay at zero.
    EXPECT_EQ(window->text(QStringLiteral("LabelAnzahlKlapptüren750_350Schlossgriff")), "1");
    for (const QString& name : calc::priceLabelOrder()) EXPECT_EQ(window->text(name), "0.00") << name.toStdString();
    EXPECT_EQ(window->text(kTotal), "0.00");
}

TEST_F(WindowCalculationTest, PriceListWithoutAnArticleNamesItAndPricesTheRest) {
    {
        // The inner block ends the life of db before the window works with the same file.
        auto db = db::Database::openExisting(priceList);
        db.exec("DELETE FROM Preisliste WHERE Artikelnummer = '14131'");  // the handle of the plain flap door
    }
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}));

    window->Push();

    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith("Datenbankfehler: "));
    EXPECT_TRUE(fakeUi().messages[0].contains("14131")) << fakeUi().messages[0].toStdString();
    // One missing article sets the price of the whole door to zero instead of leaving the sum of
    // its other parts. With a complete list this label would show 160.18 × 1.081 = 173.15. The
    // tubes keep their normal price.
    EXPECT_EQ(window->text(QStringLiteral("LabelPreisKlapptüren750_350")), "0.00");
    EXPECT_EQ(window->text(QStringLiteral("LabelPreis750er")), "64.43");
}

// ------------------------------------------------------------ what the run leaves

TEST_F(WindowCalculationTest, ShowButtonIsWithdrawnOnlyWhenTheTotalsChange) {
    // The first run moves the total from "0.00" to that of the cabinet, which withdraws the
    // button. Each of the three parts is checked here, because showButtonOffered turns false as
    // soon as one is gone.
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}));
    offerShowButton();
    window->Push();
    EXPECT_FALSE(window->control(kShow)->isVisibleTo(window));
    EXPECT_FALSE(window->control(kShow)->isEnabled());
    EXPECT_FALSE(window->isView);

    offerShowButton();
    window->Push();
    EXPECT_TRUE(showButtonOffered()) << "the same cabinet again";

    window->setText(QStringLiteral("TextFieldProzentEingabe"), QStringLiteral("50"));
    // The new percentage changes its label to half of 472.9375, shown as "236.47". That would
    // normally withdraw the button, but isExoport suppresses it.
    window->isExoport = true;
    window->Push();
    EXPECT_TRUE(showButtonOffered()) << "an export keeps it";
    EXPECT_EQ(window->text(kPercent), "236.47");

    window->isExoport = false;
    // The percentage has to change again: with 50 left in place the label would already read
    // "236.47", nothing would change, and the button would rightly stay.
    window->setText(QStringLiteral("TextFieldProzentEingabe"), QStringLiteral("25"));
    window->Push();
    EXPECT_FALSE(showButtonOffered()) << "a changed percentage withdraws it";
}

TEST_F(WindowCalculationTest, InnerSidePanelFlagsDescriptionAndDoorCounters) {
    const GridTexts grid = makeGrid({"350er", "350er"}, {"750er", "750er", "500er"},
                                    {{1, 1, "Klapptüre"}, {1, 2, "Klapptüre $"}, {1, 3, "Hängeregister"}, {2, 1, "Ausziehtüre"}});
    pick(grid);
    window->flags().set(4, 2, calc::FlagPart::i, true);  // no cell (2, 3): cleared by the run
    window->flags().set(3, 1, calc::FlagPart::l, true);  // not an inner side-panel flag: kept
    shell::globals().ErfassteMöbelnummer = QStringLiteral("41");

    window->Push();

    const calc::CalculationResult plain = plainResult(grid, {});
    EXPECT_EQ(window->flags(), plain.flags);
    // Row 1 has cells in columns 2 and 3, so the run sets the inner flag between them, although
    // nobody set it before.
    EXPECT_TRUE(window->flags().get(2, 2, calc::FlagPart::i));
    EXPECT_FALSE(window->flags().get(4, 2, calc::FlagPart::i));
    EXPECT_TRUE(window->flags().get(3, 1, calc::FlagPart::l));

    const shell::Globals& g = shell::globals();
    EXPECT_EQ(g.ErfassteMöbelnummer, "");
    EXPECT_EQ(g.MöbelInhaltText, plain.description.MöbelInhaltText);
    EXPECT_EQ(g.MöbelBreitenText, "(750/750/500)");
    EXPECT_EQ(g.MöbelHöhenText, "(350/350)");
    EXPECT_EQ(g.MöbelSpaltenAnzahl, 3);
    EXPECT_EQ(g.MöbelZeilenAnzahl, 2);
    // The two flap door counters are separate: AnzahlKlapptüre counts the plain "Klapptüre",
    // AnzahlKlapptüre1 the entry with "$".
    EXPECT_EQ(window->AnzahlKlapptüre, 1);
    EXPECT_EQ(window->AnzahlKlapptüre1, 1);
    EXPECT_EQ(window->AnzahlAusziehtüre, 1);
    EXPECT_EQ(window->AnzahlHängeregister, 1);
    EXPECT_EQ(window->AnzahlEinschubtüre, 0);

    // a hand-deducted inner side panel keeps every inner flag as it is
    window->flags().set(2, 2, calc::FlagPart::i, false);
    window->setText(QStringLiteral("TextFieldAbzug350_350I"), QStringLiteral("1"));
    window->Push();
    // The first run had set this flag for the same grid, so without the deduction the second run
    // would have set it again.
    EXPECT_FALSE(window->flags().get(2, 2, calc::FlagPart::i));
}

// Both windows are open at once, and only the second is calculated. The first must keep its
// initial total and count, which shows that input and results belong to the window and not to
// shared state.
TEST_F(WindowCalculationTest, EachRoleCalculatesItsOwnWindow) {
    pick(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}));
    CalculatorWindow* soll = shown(Role::Soll);
    soll->setGridTexts(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}));
    soll->setText(kCount, QStringLiteral("3"));

    soll->Push();

    // Same cabinet and count as the hand-computed flap door case above, hence the same total; the
    // apostrophe separates the thousands.
    EXPECT_EQ(soll->text(kTotal), "1'938.28");
    EXPECT_EQ(window->text(kTotal), "0.00");
    EXPECT_EQ(window->text(kCount), "1");
}

}  // namespace

namespace {

// The three parts of the run that other windows call on their own agree with
// what a press of the button leaves.
TEST_F(WindowCalculationTest, DimensionsWarningAndDescriptionOnTheirOwn) {
    // A new GridTexts is not blank throughout: row 1 already has height 350 and column 1 width
    // 750. That is why the loop below starts at row 2 and no width is set, while the expected
    // sizes count five rows and one column.
    GridTexts grid;
    for (int r = 2; r <= 5; ++r) grid.rowHeight(r) = QStringLiteral("350er");
    for (int r = 1; r <= 5; ++r) grid.cell(r, 1) = QStringLiteral("leer");
    grid.cell(5, 1) = QStringLiteral("Ausziehtüre");
    grid.cell(1, 1) = QStringLiteral("Klapptüre $");
    window->setGridTexts(grid);

    // Works out the dimensions from the texts in the window, without a calculation before it.
    // Height is 40 + 5 × 350 = 1790, width 23 + 750 = 773.
    window->Massen();
    EXPECT_EQ(window->text("LabelAnzahlHöhe"), calc::Dimensions::text(40 + 5 * 350));
    EXPECT_EQ(window->text("LabelAnzahlBreite"), calc::Dimensions::text(23 + 750));
    EXPECT_EQ(window->text("LabelAnzahlTiefe"), calc::Dimensions::text(373));

    // Called directly, the warning comes once with one beep; a press of the button gives it once
    // in each of its two passes.
    window->WarnungAusziehtüren5Hoch();
    EXPECT_EQ(fakeUi().messages, calc::heightWarnings(grid));
    EXPECT_EQ(fakeUi().beeps, 1);

    // Fills the door counters of the window and the description in the globals without a press, so
    // callers need no finished calculation first.
    window->MöbelInfo();
    EXPECT_EQ(window->AnzahlAusziehtüre, 1);
    EXPECT_EQ(window->AnzahlKlapptüre1, 1);
    EXPECT_EQ(shell::globals().MöbelZeilenAnzahl, 5);
    EXPECT_EQ(shell::globals().MöbelHöhenText, "(350/350/350/350/350)");
}

}  // namespace
