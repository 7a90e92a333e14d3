/*
 * Tests the grid rules as plain functions, without a window. Grids are built by gridWith from
 * lists of texts and handed to gridControlChanged with one control and its new text; the outcome
 * holds the new grid, the ordered list of changed controls and an optional print state. Expected
 * grids come from the same list helpers, so both sides start from the default texts. The last
 * tests pin the entries offered by the boxes and the mapping between controls and object names.
 */
#include <gtest/gtest.h>

#include "gridcases.h"

namespace {

using calc::GridControl;
using calc::GridTexts;
using calc::PrintControls;
using namespace grid_cases;

TEST(GridRules, WorkedCases) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const GridTexts before = gridWith(c.start);
        const auto outcome = calc::gridControlChanged(before, control(c.name), c.value);
        // Later entries win, so the user's text overrides the start and the rule's changes
        // override both.
        expectSameTexts(outcome.grid, gridWith(c.start + Sets{{c.name, c.value}} + c.changes));
        // Fatal check, because front() on an empty vector is undefined.
        ASSERT_FALSE(outcome.changed.empty());
        EXPECT_EQ(outcome.changed.front(), control(c.name));
        // The list may name only controls whose text really differs from before, not ones the rule
        // merely visited.
        for (const GridControl& changed : outcome.changed) {
            EXPECT_NE(calc::text(outcome.grid, changed), calc::text(before, changed));
        }
    }
}

// Cross-check of the rule's member table: on a fresh grid every member
// writes its whole block, in the rule's order: column 4 downwards first,
// then the widths from column c leftwards, then row by row downwards the
// cells from right to left followed by the row's height.
TEST(GridRules, EveryCellWritesItsBlockInTheRulesOrder) {
    for (int r = 1; r <= calc::kRows; ++r) {
        for (int c = 1; c <= calc::kColumns; ++c) {
            SCOPED_TRACE(calc::cellName(r, c).toStdString());
            // The changed control leads the list. For (3, 2) the loops below then give width 2,
            // (3, 1), height 3, (2, 2), (2, 1), height 2, (1, 2), (1, 1).
            std::vector<GridControl> expected{GridControl::cell(r, c)};
            if (c == 4)
                for (int i = r - 1; i >= 1; --i) expected.push_back(GridControl::cell(i, 4));
            for (int j = c; j >= 2; --j) expected.push_back(GridControl::columnWidth(j));
            for (int i = r; i >= 1; --i) {
                // For column 4 the cells of that column were listed by the loop above, so each row
                // starts at column 3. For the other columns the skipped cell is the changed one,
                // already first in the list.
                for (int j = (c == 4 ? 3 : c); j >= 1; --j)
                    if (!(i == r && j == c)) expected.push_back(GridControl::cell(i, j));
                // The row 1 height is the source for the others and is not filled; the widths loop
                // stops at 2 for the same reason.
                if (i >= 2) expected.push_back(GridControl::rowHeight(i));
            }
            const auto outcome = calc::gridControlChanged(GridTexts(), GridControl::cell(r, c), "leer");
            EXPECT_EQ(outcome.changed, expected);
            expectSameTexts(outcome.grid, gridWith(block(r, c, "leer") + heights(2, r, "350er") +
                                                   widths(2, c, "750er")));
        }
    }
}

TEST(GridRules, RowComesNotBackWhenItsHeightIsChosenAgain) {
    const GridTexts start = gridWith(block(4, 4, "Klapptüre") + heights(2, 4, "350er") + widths(2, 4, "750er"));
    const auto removed = calc::gridControlChanged(start, GridControl::rowHeight(3), " ");
    expectSameTexts(removed.grid, gridWith(block(4, 4, "Klapptüre") + row(3, " ") + heights(2, 4, "350er") +
                                           Sets{{"ComboBox3Hoch", " "}} + widths(2, 4, "750er")));
    // Blanking the height wiped the cells of row 3, and the grid keeps no copy of their old texts,
    // so choosing 350er again changes one control only.
    const auto again = calc::gridControlChanged(removed.grid, GridControl::rowHeight(3), "350er");
    EXPECT_EQ(again.changed, std::vector<GridControl>{GridControl::rowHeight(3)});
    for (int c = 1; c <= calc::kColumns; ++c) EXPECT_EQ(again.grid.cell(3, c), " ");
}

// Cell (2, 2) has blank neighbours that a newly set leer would fill; the unchanged grid shows that
// no filling runs when the text stays the same. (4, 4) already holds the default blank.
TEST(GridRules, SameTextAgainChangesNothing) {
    const GridTexts start = gridWith(Sets{{cellAt(2, 2), "leer"}, {"ComboBox3Hoch", " "}});
    for (const auto& [name, value] : Sets{{cellAt(2, 2), "leer"}, {"ComboBox3Hoch", " "}, {cellAt(4, 4), " "}}) {
        SCOPED_TRACE(name.toStdString());
        const auto outcome = calc::gridControlChanged(start, control(name), value);
        EXPECT_TRUE(outcome.changed.empty());
        EXPECT_FALSE(outcome.print.has_value());
        EXPECT_EQ(outcome.grid, start);
    }
}

TEST(GridRules, PrintControlsFollowCellOneOne) {
    const PrintControls available{true, true, false};
    const PrintControls withdrawn{false, false, true};
    struct PrintCase {
        const char* what;
        QString firstCell;  // text of cell (1, 1) before
        QString name;
        QString value;
        std::optional<PrintControls> expected;
    };
    // A change to the text of (1, 1) reports a state even from blank to empty, where printing
    // stays withdrawn; nullopt stands for (1, 1) keeping its text. Blank here means whitespace
    // only, so a tab or three blanks withdraw, whereas the fill rule treats just the single " " as
    // blank.
    const std::vector<PrintCase> table = {
        {"leer makes printing available", " ", cellAt(1, 1), "leer", available},
        {"a typed text too", " ", cellAt(1, 1), "Glastür", available},
        {"blank withdraws", "leer", cellAt(1, 1), " ", withdrawn},
        {"empty withdraws", "leer", cellAt(1, 1), "", withdrawn},
        {"several blanks withdraw", "leer", cellAt(1, 1), "   ", withdrawn},
        {"a tab withdraws", "leer", cellAt(1, 1), "\t", withdrawn},
        {"from blank to empty withdraws", " ", cellAt(1, 1), "", withdrawn},
        {"another content keeps it available", "leer", cellAt(1, 1), "Klapptüre", available},
        {"the rule filling (1, 1) makes it available", " ", cellAt(2, 3), "Klapptüre", available},
        {"another cell set blank changes nothing", "leer", cellAt(3, 3), " ", std::nullopt},
        {"another cell filling around (1, 1) changes nothing", "Klapptüre", cellAt(2, 2), "leer", std::nullopt},
        {"a selector changes nothing", "leer", "ComboBox2Breit", " ", std::nullopt},
    };
    for (const PrintCase& c : table) {
        SCOPED_TRACE(c.what);
        // (3, 3) starts filled so that setting it blank is a real change.
        const GridTexts before = gridWith(Sets{{cellAt(3, 3), "leer"}, {cellAt(1, 1), c.firstCell}});
        EXPECT_EQ(calc::gridControlChanged(before, control(c.name), c.value).print, c.expected);
    }
}

// A null string counts as blank too, while blanks around a content do not make it blank.
TEST(GridRules, FirstCellBlankForFocusAfterColourBox) {
    for (const QString& blank : {QString(" "), QString(), QString("   "), QString(" \t ")})
        EXPECT_TRUE(calc::focusFirstCellAfterColourBox(blank)) << '"' << blank.toStdString() << '"';
    for (const QString& content : {QString("leer"), QString(" Klapptüre $ ")})
        EXPECT_FALSE(calc::focusFirstCellAfterColourBox(content)) << content.toStdString();
}

TEST(GridRules, Lists) {
    const QStringList full = {" ",
                              "leer",
                              "Klapptüre",
                              "Klapptüre $",
                              "Einschubtüre",
                              "Einschubtüre $",
                              "Ausziehtüre",
                              "Ausziehtüre $",
                              "Einlegerahmen",
                              "Einlegerahmen $",
                              "Hängeregister",
                              "Hängeregister $"};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(calc::entries(GridControl::cell(r, c)), full);
    // Row 6 offers only the first six entries, up to "Einschubtüre $".
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(calc::entries(GridControl::cell(6, c)), full.mid(0, 6));

    // Row 1 and column 1 offer no blank entry, unlike the other selectors checked below.
    EXPECT_EQ(calc::entries(GridControl::rowHeight(1)), QStringList({"350er", "250er"}));
    EXPECT_EQ(calc::entries(GridControl::columnWidth(1)), QStringList({"750er", "500er"}));
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(calc::entries(GridControl::rowHeight(r)), QStringList({" ", "350er", "250er"}));
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(calc::entries(GridControl::columnWidth(c)), QStringList({" ", "750er", "500er"}));
}

TEST(GridRules, ControlNames) {
    const auto& all = calc::allGridControls();
    // 6 x 4 cells, 6 heights and 4 widths.
    ASSERT_EQ(all.size(), 34u);
    for (const GridControl& c : all) EXPECT_EQ(calc::gridControlFromName(calc::objectName(c)), c);
    EXPECT_EQ(calc::objectName(GridControl::cell(1, 1)), "combobox1Hoch1breit");
    EXPECT_EQ(calc::objectName(GridControl::cell(2, 1)), "ComboBox2hoch1breit");
    EXPECT_EQ(calc::objectName(GridControl::cell(3, 1)), "ComboBox3Hoch1Breit");
    // Matching is case-sensitive: cell (1, 1) is spelled combobox1Hoch1breit, so this spelling
    // finds nothing.
    EXPECT_FALSE(calc::gridControlFromName("ComboBox1Hoch1Breit").has_value());
    EXPECT_FALSE(calc::gridControlFromName("ComboBoxFarbe").has_value());
}

}  // namespace
