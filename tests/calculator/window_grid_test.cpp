// The grid rules in the real calculator window: picks and typed texts in the
// cell boxes and selectors, print availability following cell (1, 1), the
// colour swatch and the focus after the colour box.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "cabinet/gridcases.h"
#include "platform/colourswatch.h"
#include "shell/colours.h"
#include "window_driver.h"

namespace {

using calc::CalculatorWindow;
using calc::GridTexts;
using calc::Role;
using namespace grid_cases;
using window_driver::pickEntry;

class WindowGrid : public window_driver::WindowTest {
protected:
    CalculatorWindow* ist() { return shown(Role::Ist); }

    // The grid as code sets it (a configuration file, clearing), with print
    // availability brought in line as that code does, and time for the
    // window to settle.
    static void setGrid(CalculatorWindow* w, const GridTexts& grid) {
        w->setGridTexts(grid);
        w->combobox1Hoch1breit_TextChanged();
        QCoreApplication::processEvents();
    }

    // Gives the box a text as a user does: picks it from the list when the
    // list offers it, otherwise types it over the box's text and commits it
    // with Return.
    static bool userSets(CalculatorWindow* w, const QString& name, const QString& value) {
        QComboBox* box = w->comboBox(name);
        if (!box) return false;
        if (box->findText(value) >= 0) return pickEntry(box, value);
        focusBox(w, box);
        box->lineEdit()->selectAll();
        if (value.isEmpty()) {
            window_driver::pressKey(Qt::Key_Backspace);
        } else {
            window_driver::typeText(value);
        }
        window_driver::pressReturn();
        QCoreApplication::processEvents();
        return box->currentText() == value;
    }

    // A list that was open leaves the window inactive under the offscreen
    // platform: the window is activated again before the box takes the focus.
    static void focusBox(CalculatorWindow* w, QWidget* box) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        window_driver::tabInto(box);
    }

    static bool printAvailable(CalculatorWindow* w) {
        return w->pushButton("PushButtonDrucken")->isEnabled();
    }
};

// Every worked case of the rules, driven through the window, ends with the
// 34 texts the plain function gives.
TEST_F(WindowGrid, WorkedCasesGiveTheFunctionsTexts) {
    CalculatorWindow* w = ist();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        setGrid(w, gridWith(c.start));
        const GridTexts before = w->gridTexts();
        ASSERT_EQ(before, gridWith(c.start));
        ASSERT_TRUE(userSets(w, c.name, c.value));
        const auto outcome = calc::gridControlChanged(before, control(c.name), c.value);
        expectSameTexts(w->gridTexts(), outcome.grid);
        EXPECT_EQ(printAvailable(w), !calc::firstCellIsBlank(outcome.grid.cell(1, 1)));
    }
}

// A blank row selector empties its row and nothing else; choosing a height
// again brings nothing back.
TEST_F(WindowGrid, RowRemovedByItsSelectorStaysRemoved) {
    CalculatorWindow* w = ist();
    ASSERT_TRUE(pickEntry(w->comboBox(cellAt(4, 4)), "Klapptüre"));
    const GridTexts full = gridWith(block(4, 4, "Klapptüre") + heights(2, 4, "350er") + widths(2, 4, "750er"));
    expectSameTexts(w->gridTexts(), full);

    ASSERT_TRUE(pickEntry(w->comboBox("ComboBox3Hoch"), " "));
    const GridTexts removed = gridWith(block(4, 4, "Klapptüre") + heights(2, 4, "350er") + widths(2, 4, "750er") +
                                       row(3, " ") + Sets{{"ComboBox3Hoch", " "}});
    expectSameTexts(w->gridTexts(), removed);

    ASSERT_TRUE(pickEntry(w->comboBox("ComboBox3Hoch"), "350er"));
    GridTexts again = removed;
    again.rowHeight(3) = "350er";
    expectSameTexts(w->gridTexts(), again);

    // The cell above still shows its content: picking it again is no change,
    // so the removed row stays blank.
    ASSERT_TRUE(pickEntry(w->comboBox(cellAt(4, 2)), "Klapptüre"));
    expectSameTexts(w->gridTexts(), again);
}

// A change is measured against the text the box shows, also after code set
// the grid: the same entry picked again changes nothing, a different one
// completes the block even when it equals what the box held before the code
// set the grid.
TEST_F(WindowGrid, ChangeIsMeasuredAgainstTheTextShown) {
    struct HistoryCase {
        const char* what;
        QString pickedEarlier;  // picked in cell (2, 2) before the code sets the grid
        Sets setByCode;         // the grid code sets then
        QString picked;         // picked in cell (2, 2) afterwards
        Sets expected;
    };
    const Sets filled = block(2, 2, "Klapptüre") + heights(2, 2, "350er") + widths(2, 2, "750er");
    const std::vector<HistoryCase> table = {
        {"after clearing, the earlier content fills its block again", "Klapptüre", {}, "Klapptüre", filled},
        {"a content loaded by code picked again is no change", "leer", {{cellAt(2, 2), "Klapptüre"}}, "Klapptüre",
         {{cellAt(2, 2), "Klapptüre"}}},
        {"a different content after loading completes the block", "Klapptüre", {{cellAt(2, 2), "leer"}},
         "Klapptüre", filled},
    };
    for (const HistoryCase& c : table) {
        SCOPED_TRACE(c.what);
        CalculatorWindow* w = ist();
        ASSERT_TRUE(pickEntry(w->comboBox(cellAt(2, 2)), c.pickedEarlier));
        setGrid(w, gridWith(c.setByCode));
        ASSERT_TRUE(pickEntry(w->comboBox(cellAt(2, 2)), c.picked));
        expectSameTexts(w->gridTexts(), gridWith(c.expected));
        window_driver::closeAllWindows();
    }
}

// A typed text that no list offers counts once the user commits it.
TEST_F(WindowGrid, CommittedTypedTextCompletesTheBlock) {
    CalculatorWindow* w = ist();
    QComboBox* box = w->comboBox(cellAt(2, 1));
    window_driver::tabInto(box);
    window_driver::typeText("Glastür");
    // Typing alone changes no other box.
    expectSameTexts(w->gridTexts(), gridWith({{cellAt(2, 1), "Glastür"}}));
    window_driver::pressReturn();
    expectSameTexts(w->gridTexts(), gridWith(block(2, 1, "Glastür") + heights(2, 2, "350er")));
    EXPECT_TRUE(printAvailable(w));
}

TEST_F(WindowGrid, PrintControlsFollowCellOneOne) {
    struct PrintCase {
        const char* what;
        QString firstCell;  // cell (1, 1) before
        bool showOffered;   // the show button visible and enabled before
        QString name;       // the box the user changes
        QString value;
        bool available;     // PushButtonDrucken and PopupMenuPreise afterwards
        bool showAfter;     // the show button visible and enabled afterwards
    };
    const std::vector<PrintCase> table = {
        {"leer makes printing available", " ", false, cellAt(1, 1), "leer", true, false},
        {"and leaves an offered show button", " ", true, cellAt(1, 1), "leer", true, true},
        {"blank withdraws all three", "leer", true, cellAt(1, 1), " ", false, false},
        {"the empty text withdraws", "leer", true, cellAt(1, 1), "", false, false},
        {"several blanks withdraw", "leer", true, cellAt(1, 1), "   ", false, false},
        {"another content keeps printing", "leer", true, cellAt(1, 1), "Klapptüre", true, true},
        {"the rule filling (1, 1) makes printing available", " ", false, cellAt(2, 3), "Klapptüre", true, false},
        {"another cell set blank changes nothing", "leer", true, cellAt(3, 3), " ", true, true},
        {"a selector changes nothing", "leer", true, "ComboBox2Breit", " ", true, true},
    };
    for (const PrintCase& c : table) {
        SCOPED_TRACE(c.what);
        CalculatorWindow* w = ist();
        setGrid(w, gridWith(Sets{{cellAt(3, 3), "leer"}, {"ComboBox2Breit", "750er"}, {cellAt(1, 1), c.firstCell}}));
        QWidget* show = w->control("BevelButtonShow");
        show->setVisible(c.showOffered);
        show->setEnabled(c.showOffered);

        ASSERT_TRUE(userSets(w, c.name, c.value));
        EXPECT_EQ(w->pushButton("PushButtonDrucken")->isEnabled(), c.available);
        EXPECT_EQ(w->comboBox("PopupMenuPreise")->isEnabled(), c.available);
        EXPECT_EQ(show->isVisible(), c.showAfter);
        EXPECT_EQ(show->isEnabled(), c.showAfter);
        window_driver::closeAllWindows();
    }
}

// Each window's handlers work on its own boxes.
TEST_F(WindowGrid, RoleWindowsKeepTheirOwnGrids) {
    CalculatorWindow* ist = shown(Role::Ist);
    CalculatorWindow* soll = shown(Role::Soll);
    ASSERT_TRUE(pickEntry(soll->comboBox(cellAt(2, 2)), "leer"));
    expectSameTexts(soll->gridTexts(), gridWith(block(2, 2, "leer") + heights(2, 2, "350er") + widths(2, 2, "750er")));
    expectSameTexts(ist->gridTexts(), GridTexts());
    EXPECT_TRUE(printAvailable(soll));
    EXPECT_FALSE(printAvailable(ist));
}

QRgb swatchOf(CalculatorWindow* w) { return w->rectangle("RectangleFarbe")->fillColour().rgb() & 0xFFFFFF; }

TEST_F(WindowGrid, SwatchShowsTheChosenColour) {
    CalculatorWindow* w = ist();
    QComboBox* colour = w->comboBox("ComboBoxFarbe");
    EXPECT_EQ(swatchOf(w), shell::kSwatchAtStartRgb);
    for (const shell::Farbe& f : shell::Farbtabelle) {
        ASSERT_TRUE(pickEntry(colour, f.name.toString()));
        EXPECT_EQ(swatchOf(w), f.rgb) << f.name.toString().toStdString();
    }
    ASSERT_TRUE(pickEntry(colour, " "));
    EXPECT_EQ(swatchOf(w), shell::kNoColourRgb);

    // Typing: a part of a name keeps the swatch, the whole name sets it, a
    // blank behind it keeps it; every key reaches the box.
    ASSERT_TRUE(pickEntry(colour, "Grün"));
    focusBox(w, colour);
    colour->lineEdit()->selectAll();
    window_driver::typeText("Rein");
    EXPECT_EQ(colour->currentText(), "Rein");
    EXPECT_EQ(swatchOf(w), 0x4FA833u);
    window_driver::typeText("weiss");
    EXPECT_EQ(swatchOf(w), 0xFAFFFFu);
    window_driver::typeText(" ");
    EXPECT_EQ(colour->currentText(), "Reinweiss ");
    EXPECT_EQ(swatchOf(w), 0xFAFFFFu);
}

// A key takes the swatch to the text the box holds when the key goes down,
// also one that code set without telling the box's handlers.
TEST_F(WindowGrid, KeyDownShowsTheTextBeforeTheKey) {
    CalculatorWindow* w = ist();
    QComboBox* colour = w->comboBox("ComboBoxFarbe");
    window_driver::tabInto(colour);
    {
        const QSignalBlocker blocker(colour);
        colour->setEditText("Beige");
    }
    EXPECT_EQ(swatchOf(w), shell::kSwatchAtStartRgb);
    window_driver::pressKey(Qt::Key_Left);
    EXPECT_EQ(swatchOf(w), 0xD9BA1Au);
    EXPECT_EQ(colour->currentText(), "Beige");
}

TEST_F(WindowGrid, LeavingTheColourBoxWhileCellOneOneIsBlankGoesThere) {
    const std::vector<std::pair<QString, bool>> table = {
        {" ", true}, {"", true}, {"   ", true}, {"leer", false}, {"Klapptüre $", false}};
    for (const auto& [firstCell, toFirstCell] : table) {
        SCOPED_TRACE(firstCell.toStdString());
        CalculatorWindow* w = ist();
        setGrid(w, gridWith({{cellAt(1, 1), firstCell}}));
        window_driver::tabInto(w->comboBox("ComboBoxFarbe"));
        QWidget* next = w->control("TextFieldEmail");
        window_driver::tabOutTo(next);
        QWidget* target = toFirstCell ? w->control(cellAt(1, 1)) : next;
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == target || target->isAncestorOf(focused));
        window_driver::closeAllWindows();
    }
}

// A window with a filled grid and a colour, as a picture: the swatch in its
// colour, the cells showing their contents.
TEST_F(WindowGrid, FilledGridAsPicture) {
    CalculatorWindow* w = ist();
    ASSERT_TRUE(pickEntry(w->comboBox(cellAt(3, 4)), "Klapptüre $"));
    ASSERT_TRUE(pickEntry(w->comboBox(cellAt(5, 2)), "Ausziehtüre"));
    ASSERT_TRUE(pickEntry(w->comboBox(cellAt(1, 1)), "Hängeregister"));
    ASSERT_TRUE(pickEntry(w->comboBox("ComboBox2Breit"), "500er"));
    ASSERT_TRUE(pickEntry(w->comboBox("ComboBox4Hoch"), "250er"));
    ASSERT_TRUE(pickEntry(w->comboBox("ComboBoxFarbe"), "Enzianblau"));

    const QImage shot = w->centralWidget()->grab().toImage();
    shot.save(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/calculator-grid.png");
    const QRect swatch = w->control("RectangleFarbe")->geometry();
    EXPECT_EQ(shot.pixel(swatch.center()) & 0xFFFFFF, 0x002B70u);
    // A cell with a content leaves dark text pixels, a blank one none.
    const auto darkPixels = [&](const QString& name) {
        const QRect r = w->control(name)->geometry().adjusted(3, 3, -20, -3);
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) dark += qGray(shot.pixel(x, y)) < 96;
        return dark;
    };
    EXPECT_GT(darkPixels(cellAt(3, 4)), 0);
    EXPECT_GT(darkPixels(cellAt(5, 1)), 0);
    EXPECT_EQ(darkPixels(cellAt(6, 1)), 0);
    EXPECT_TRUE(printAvailable(w));
}

}  // namespace
