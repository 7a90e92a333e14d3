/*
 * Checks what the grid of cells and size selectors does when the user changes one control. The
 * rule tests build a grid from a list of name and text pairs, hand one change to
 * gridControlChanged, and compare the resulting grid, the ordered list of changed controls or the
 * state of the print controls. Expected grids are built the same way as starting grids, so a list
 * is applied from left to right and a later pair overrides an earlier one. The remaining tests pin
 * down the entry lists, the control names and the test for a blank first cell.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calculator/gridrules.h"

namespace {

using calc::GridControl;
using calc::GridTexts;
using calc::PrintControls;

// Texts to set, by object name.
using Sets = std::vector<std::pair<QString, QString>>;

// The order of the operands matters, since gridWith lets the later pair win: block(2, 3, "leer") +
// Sets{{cellAt(1, 1), "Ausziehtüre"}} keeps the old text in (1, 1), while the reverse order would
// overwrite it. The left list is taken by value, so the start list of a case is not altered.
Sets operator+(Sets a, const Sets& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QString cellAt(int row, int column) { return calc::cellName(row, column); }

// Every cell of rows 1..rows and columns 1..columns.
Sets block(int rows, int columns, const QString& content) {
    Sets s;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) s.push_back({cellAt(r, c), content});
    return s;
}

Sets heights(int from, int to, const QString& height) {
    Sets s;
    for (int r = from; r <= to; ++r) s.push_back({calc::rowSelectorName(r), height});
    return s;
}

Sets widths(int from, int to, const QString& width) {
    Sets s;
    for (int c = from; c <= to; ++c) s.push_back({calc::columnSelectorName(c), width});
    return s;
}

Sets row(int r, const QString& content) {
    Sets s;
    for (int c = 1; c <= calc::kColumns; ++c) s.push_back({cellAt(r, c), content});
    return s;
}

Sets column(int c, const QString& content) {
    Sets s;
    for (int r = 1; r <= calc::kRows; ++r) s.push_back({cellAt(r, c), content});
    return s;
}

// Turns a misspelt name in a table into a test failure that prints the name. The default control
// is returned so that the test can go on; an ASSERT macro cannot be used in a function that
// returns a value.
GridControl control(const QString& name) {
    const auto c = calc::gridControlFromName(name);
    EXPECT_TRUE(c.has_value()) << name.toStdString();
    return c.value_or(GridControl{});
}

// A fresh window's grid with these texts set, later ones winning.
GridTexts gridWith(const Sets& sets) {
    // A fresh grid is not blank throughout: row 1 has the height 350er and column 1 the width
    // 750er, and the filling rule copies from these two.
    GridTexts g;
    for (const auto& [name, value] : sets) calc::text(g, control(name)) = value;
    return g;
}

// Compares all 34 texts and names every control that differs.
void expectSameTexts(const GridTexts& actual, const GridTexts& expected) {
    for (const GridControl& c : calc::allGridControls()) {
        EXPECT_EQ(calc::text(actual, c), calc::text(expected, c)) << calc::objectName(c).toStdString();
    }
}

// The expected grid of a case is start, then the changed control, then changes. Contents that must
// survive inside a filled block are therefore listed once more in changes, after the block that
// would cover them.
struct Case {
    const char* what;
    Sets start;     // on a fresh window's grid
    QString name;   // the control the user changes
    QString value;  // its new text
    Sets changes;   // what the rules change besides that control
};

const Sets kNone;

// The worked cases of the cell change rule and of the selectors.
const std::vector<Case>& cases() {
    // A cell that gets a content passes it to the blank cells above and to the left, back to (1,
    // 1), and blank selectors up to its row and column take the sizes of row 1 and column 1. So
    // leer in (3, 2) of a fresh grid fills five more cells, the heights of rows 2 and 3 and the
    // width of column 2. Blank means exactly one space here: an empty text or two spaces spread
    // like a content. A single space in a selector from row 2 or column 2 on blanks the cells it
    // governs.
    static const std::vector<Case> table = {
        // Cells of columns 1 and 2.
        {"a blank cell changes nothing else", block(3, 2, "leer") + heights(2, 3, "350er") + widths(2, 2, "750er"),
         cellAt(3, 2), " ", kNone},
        {"leer fills every blank cell of its block", {}, cellAt(3, 2), "leer",
         block(3, 2, "leer") + heights(2, 3, "350er") + widths(2, 2, "750er")},
        {"a lock content is copied exactly", {}, cellAt(2, 2), "Ausziehtüre $",
         block(2, 2, "Ausziehtüre $") + heights(2, 2, "350er") + widths(2, 2, "750er")},
        {"a chosen cell keeps a different content", {{cellAt(1, 1), "Klapptüre"}}, cellAt(2, 2), "leer",
         Sets{{cellAt(2, 1), "leer"}, {cellAt(1, 2), "leer"}} + heights(2, 2, "350er") + widths(2, 2, "750er")},
        {"a second content fills only blanks", block(2, 2, "leer") + heights(2, 2, "350er") + widths(2, 2, "750er"),
         cellAt(2, 2), "Klapptüre", kNone},
        {"blank selectors take row 1 and column 1, chosen ones stay",
         {{"ComboBox1Hoch", "250er"}, {"ComboBox1Breit", "500er"}, {"ComboBox3Hoch", "350er"}}, cellAt(4, 2),
         "Klapptüre",
         block(4, 2, "Klapptüre") + Sets{{"ComboBox2Hoch", "250er"}, {"ComboBox4Hoch", "250er"}} +
             widths(2, 2, "500er")},
        {"a blank row 1 height leaves the heights blank", {{"ComboBox1Hoch", " "}}, cellAt(3, 1), "leer",
         block(3, 1, "leer")},
        {"a blank column 1 width leaves the widths blank", {{"ComboBox1Breit", " "}}, cellAt(1, 2), "leer",
         block(1, 1, "leer")},
        {"rows above and columns to the right stay untouched",
         {{cellAt(4, 3), "Einschubtüre"}, {"ComboBox4Hoch", "250er"}, {"ComboBox3Breit", "500er"}}, cellAt(2, 2),
         "leer", block(2, 2, "leer") + heights(2, 2, "350er") + widths(2, 2, "750er")},
        {"cell (1, 1) fills nothing", {}, cellAt(1, 1), "leer", kNone},
        {"an empty text is a content", {}, cellAt(2, 1), "", block(1, 1, "") + heights(2, 2, "350er")},
        {"two blanks are a content", {}, cellAt(1, 2), "  ", block(1, 1, "  ") + widths(2, 2, "750er")},
        {"(6, 2) on a fresh grid fills columns 1 and 2", {}, cellAt(6, 2), "Klapptüre",
         block(6, 2, "Klapptüre") + heights(2, 6, "350er") + widths(2, 2, "750er")},

        // Column 3 and the bottom cell of column 4.
        {"(1, 3) leer", {}, cellAt(1, 3), "leer", block(1, 2, "leer") + widths(2, 3, "750er")},
        {"(2, 3) Klapptüre", {}, cellAt(2, 3), "Klapptüre",
         block(2, 3, "Klapptüre") + heights(2, 2, "350er") + widths(2, 3, "750er")},
        {"(2, 3) leer keeps (1, 1)", {{cellAt(1, 1), "Ausziehtüre"}}, cellAt(2, 3), "leer",
         block(2, 3, "leer") + Sets{{cellAt(1, 1), "Ausziehtüre"}} + heights(2, 2, "350er") + widths(2, 3, "750er")},
        {"(4, 3) keeps a chosen height", {{"ComboBox1Hoch", "250er"}, {"ComboBox3Hoch", "350er"}}, cellAt(4, 3),
         "Hängeregister",
         block(4, 3, "Hängeregister") + Sets{{"ComboBox2Hoch", "250er"}, {"ComboBox4Hoch", "250er"}} +
             widths(2, 3, "750er")},
        {"(1, 4) keeps a chosen width", {{"ComboBox1Breit", "500er"}, {"ComboBox3Breit", "750er"}}, cellAt(1, 4),
         "Einlegerahmen $",
         block(1, 3, "Einlegerahmen $") + Sets{{"ComboBox2Breit", "500er"}, {"ComboBox4Breit", "500er"}}},
        {"(6, 3) fills columns 1 to 3", {}, cellAt(6, 3), "Einschubtüre",
         block(6, 3, "Einschubtüre") + heights(2, 6, "350er") + widths(2, 3, "750er")},
        {"(2, 3) set blank changes nothing", {{cellAt(2, 3), "leer"}}, cellAt(2, 3), " ", kNone},
        {"(2, 3) with an empty text fills with it", {}, cellAt(2, 3), "",
         block(2, 3, "") + heights(2, 2, "350er") + widths(2, 3, "750er")},

        // Column 4, rows 2 to 6.
        {"(3, 4) Klapptüre beside a lone (1, 1)", {{cellAt(1, 1), "leer"}}, cellAt(3, 4), "Klapptüre",
         block(3, 4, "Klapptüre") + Sets{{cellAt(1, 1), "leer"}} + heights(2, 3, "350er") + widths(2, 4, "750er")},
        {"(5, 4) set blank changes nothing", {{cellAt(5, 4), "Klapptüre"}}, cellAt(5, 4), " ", kNone},
        {"contents already there stay, typed ones too",
         {{cellAt(1, 4), "leer"}, {cellAt(2, 2), "Einschubtüre $"}, {cellAt(3, 1), ""}, {cellAt(1, 1), "Glastür"}},
         cellAt(3, 4), "Klapptüre",
         block(3, 4, "Klapptüre") +
             Sets{{cellAt(1, 4), "leer"}, {cellAt(2, 2), "Einschubtüre $"}, {cellAt(3, 1), ""},
                  {cellAt(1, 1), "Glastür"}} +
             heights(2, 3, "350er") + widths(2, 4, "750er")},
        {"chosen widths of columns 2 and 3 stay", {{"ComboBox2Breit", "500er"}, {"ComboBox3Breit", "500er"}},
         cellAt(2, 4), "leer", block(2, 4, "leer") + heights(2, 2, "350er") + widths(4, 4, "750er")},
        {"blank row 1 and column 1 selectors leave the selectors blank",
         {{"ComboBox1Hoch", " "}, {"ComboBox1Breit", " "}}, cellAt(4, 4), "Klapptüre", block(4, 4, "Klapptüre")},
        {"(6, 4) fills the whole grid", {{cellAt(1, 1), "leer"}}, cellAt(6, 4), "Klapptüre $",
         block(6, 4, "Klapptüre $") + Sets{{cellAt(1, 1), "leer"}} + heights(2, 6, "350er") +
             widths(2, 4, "750er")},

        // Row and column selectors.
        {"a blank row 3 empties row 3 only", block(4, 3, "leer") + heights(2, 4, "350er") + widths(2, 3, "750er"),
         "ComboBox3Hoch", " ", row(3, " ")},
        {"a blank column 2 empties rows 1 to 6 of it",
         block(6, 2, "Klapptüre") + heights(2, 6, "350er") + widths(2, 2, "750er"), "ComboBox2Breit", " ",
         column(2, " ")},
        {"a blank column 4 leaves cell (1, 1) alone", block(1, 4, "leer") + widths(2, 4, "750er"), "ComboBox4Breit",
         " ", Sets{{cellAt(1, 4), " "}}},
        {"250er changes no cell", block(2, 2, "leer") + heights(2, 2, "350er") + widths(2, 2, "750er"),
         "ComboBox2Hoch", "250er", kNone},
        {"500er changes no cell", block(2, 2, "leer") + heights(2, 2, "350er") + widths(2, 2, "750er"),
         "ComboBox2Breit", "500er", kNone},
        {"an empty height removes nothing", block(2, 2, "leer") + heights(2, 2, "350er"), "ComboBox2Hoch", "", kNone},
        {"a width of two blanks removes nothing", block(2, 2, "leer") + widths(2, 2, "750er"), "ComboBox2Breit", "  ",
         kNone},
        {"a blank typed into ComboBox1Hoch removes nothing", block(2, 2, "leer"), "ComboBox1Hoch", " ", kNone},
        {"a blank typed into ComboBox1Breit removes nothing", block(2, 2, "leer"), "ComboBox1Breit", " ", kNone},
    };
    return table;
}

TEST(GridRules, WorkedCases) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const GridTexts before = gridWith(c.start);
        const auto outcome = calc::gridControlChanged(before, control(c.name), c.value);
        // The comparison covers the whole grid, so a control that the rule touched by mistake
        // shows up as well as one it missed.
        expectSameTexts(outcome.grid, gridWith(c.start + Sets{{c.name, c.value}} + c.changes));
        // Every case gives its control a text it did not have before, so the list cannot be empty,
        // and the user's control must lead it.
        ASSERT_FALSE(outcome.changed.empty());
        EXPECT_EQ(outcome.changed.front(), control(c.name));
        // A control that was handed the text it already had must not be reported. With a blank
        // ComboBox1Hoch, for example, ComboBox2Hoch would take over a blank and stay as it is, so
        // it does not belong in the list.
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
    // For cell (2, 3) the expected order is (2, 3), the widths of columns 3 and 2, then (2, 2),
    // (2, 1) and the height of row 2, and last (1, 3), (1, 2) and (1, 1).
    for (int r = 1; r <= calc::kRows; ++r) {
        for (int c = 1; c <= calc::kColumns; ++c) {
            SCOPED_TRACE(calc::cellName(r, c).toStdString());
            std::vector<GridControl> expected{GridControl::cell(r, c)};
            // The cells of column 4 are listed on their own here, which is why the row loop below
            // starts at column 3 when c is 4; otherwise they would be expected twice.
            if (c == 4)
                for (int i = r - 1; i >= 1; --i) expected.push_back(GridControl::cell(i, 4));
            // The loop stops at column 2 because the width of column 1 is the one copied from. For
            // c = 1 it adds nothing.
            for (int j = c; j >= 2; --j) expected.push_back(GridControl::columnWidth(j));
            for (int i = r; i >= 1; --i) {
                for (int j = (c == 4 ? 3 : c); j >= 1; --j)
                    if (!(i == r && j == c)) expected.push_back(GridControl::cell(i, j));
                // Row 1 adds no height for the same reason: its height is the source for the
                // others.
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
    // The blank for ComboBox3Hoch has to come after heights(2, 4, "350er"), which would otherwise
    // give row 3 its height back in the expected grid.
    expectSameTexts(removed.grid, gridWith(block(4, 4, "Klapptüre") + row(3, " ") + heights(2, 4, "350er") +
                                           Sets{{"ComboBox3Hoch", " "}} + widths(2, 4, "750er")));
    const auto again = calc::gridControlChanged(removed.grid, GridControl::rowHeight(3), "350er");
    EXPECT_EQ(again.changed, std::vector<GridControl>{GridControl::rowHeight(3)});
    // Blanking the selector deleted the contents of row 3, and choosing a height fills no cells,
    // so they stay blank until they are set anew.
    for (int c = 1; c <= calc::kColumns; ++c) EXPECT_EQ(again.grid.cell(3, c), " ");
}

TEST(GridRules, SameTextAgainChangesNothing) {
    // Cell (2, 2) holds leer beside blank neighbours, a state the filling rule would not leave
    // behind. If setting the same text again ran the rule, (1, 1), (1, 2) and (2, 1) would be
    // filled and the test would fail.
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
    // The flags carry no names here, so their order has to follow the members of PrintControls.
    // The two states are exact opposites.
    const PrintControls available{true, true, false};
    const PrintControls withdrawn{false, false, true};
    struct PrintCase {
        const char* what;
        QString firstCell;  // text of cell (1, 1) before
        QString name;
        QString value;
        std::optional<PrintControls> expected;
    };
    // White space of any length in (1, 1) withdraws printing, a tab included, unlike the filling
    // rule, for which the single space alone is blank. A state is also reported where it stays the
    // same, as from leer to Klapptüre: what counts is that the text of (1, 1) changed. No value
    // means the print controls are left as they are.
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
        // Cell (3, 3) is filled beforehand so that blanking it in one of the cases is a real
        // change and not the same text again.
        const GridTexts before = gridWith(Sets{{cellAt(3, 3), "leer"}, {cellAt(1, 1), c.firstCell}});
        EXPECT_EQ(calc::gridControlChanged(before, control(c.name), c.value).print, c.expected);
    }
}

TEST(GridRules, FirstCellBlankForFocusAfterColourBox) {
    // As with printing, a text counts as blank here if nothing but white space is in it, the empty
    // text included.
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
    // Row 6 offers the first six entries, from the single space to Einschubtüre $; Ausziehtüre,
    // Einlegerahmen and Hängeregister are left out there.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(calc::entries(GridControl::cell(6, c)), full.mid(0, 6));

    // Row 1 and column 1 offer no blank entry, since the other selectors take their sizes from
    // them. A blank gets there by typing, as in the worked cases.
    EXPECT_EQ(calc::entries(GridControl::rowHeight(1)), QStringList({"350er", "250er"}));
    EXPECT_EQ(calc::entries(GridControl::columnWidth(1)), QStringList({"750er", "500er"}));
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(calc::entries(GridControl::rowHeight(r)), QStringList({" ", "350er", "250er"}));
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(calc::entries(GridControl::columnWidth(c)), QStringList({" ", "750er", "500er"}));
}

TEST(GridRules, ControlNames) {
    const auto& all = calc::allGridControls();
    // 6 × 4 cells, 6 heights and 4 widths make 34.
    ASSERT_EQ(all.size(), 34u);
    for (const GridControl& c : all) EXPECT_EQ(calc::gridControlFromName(calc::objectName(c)), c);
    EXPECT_EQ(calc::objectName(GridControl::cell(1, 1)), "combobox1Hoch1breit");
    EXPECT_EQ(calc::objectName(GridControl::cell(2, 1)), "ComboBox2hoch1breit");
    EXPECT_EQ(calc::objectName(GridControl::cell(3, 1)), "ComboBox3Hoch1Breit");
    // The lookup minds the letter case. The cells are not spelt alike, so (1, 1) is found as
    // combobox1Hoch1breit and not under the more regular spelling.
    EXPECT_FALSE(calc::gridControlFromName("ComboBox1Hoch1Breit").has_value());
    EXPECT_FALSE(calc::gridControlFromName("ComboBoxFarbe").has_value());
}

}  // namespace
