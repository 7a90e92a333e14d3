// The worked cases of the grid rules as one table, for the tests of the plain
// functions and for the same cases driven through the calculator window.
#pragma once

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "cabinet/gridrules.h"

namespace grid_cases {

using calc::GridControl;
using calc::GridTexts;

// Texts to set, by object name.
using Sets = std::vector<std::pair<QString, QString>>;

// Appends b after a and keeps duplicates; gridWith applies the list in order, so the right operand
// wins. Sets is an alias of std types, so argument-dependent lookup does not find this operator,
// and code in other namespaces needs a using directive for grid_cases.
inline Sets operator+(Sets a, const Sets& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline QString cellAt(int row, int column) { return calc::cellName(row, column); }

// Every cell of rows 1..rows and columns 1..columns.
inline Sets block(int rows, int columns, const QString& content) {
    // Both counts start at 1 and are inclusive: block(3, 2, x) gives six entries, row by row from
    // (1, 1) to (3, 2). It holds cells only, so a filled block also needs heights and widths for
    // its selectors.
    Sets s;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) s.push_back({cellAt(r, c), content});
    return s;
}

// Inclusive range; from > to gives an empty list. Callers rely on that: heights(2, r, ...) for a
// block of r rows adds nothing when r is 1, as the row 1 height is the source of the filling and
// not its target.
inline Sets heights(int from, int to, const QString& height) {
    Sets s;
    for (int r = from; r <= to; ++r) s.push_back({calc::rowSelectorName(r), height});
    return s;
}

// Like heights, with widths(2, 1, ...) empty. A start above 2 leaves out columns whose width a
// case has already chosen, as widths(4, 4, "750er") does where columns 2 and 3 hold 500er.
inline Sets widths(int from, int to, const QString& width) {
    Sets s;
    for (int c = from; c <= to; ++c) s.push_back({calc::columnSelectorName(c), width});
    return s;
}

// Covers all columns but not the row's own selector. Added after a block it overrides that row:
// block(4, 4, "Klapptüre") + row(3, " ") leaves rows 1, 2 and 4 filled.
inline Sets row(int r, const QString& content) {
    Sets s;
    for (int c = 1; c <= calc::kColumns; ++c) s.push_back({cellAt(r, c), content});
    return s;
}

inline Sets column(int c, const QString& content) {
    Sets s;
    for (int r = 1; r <= calc::kRows; ++r) s.push_back({cellAt(r, c), content});
    return s;
}

// EXPECT is used because ASSERT needs a function returning void. An unknown name therefore fails
// the test but goes on with a default GridControl, so later mismatches may just follow from the
// wrong name.
inline GridControl control(const QString& name) {
    const auto c = calc::gridControlFromName(name);
    EXPECT_TRUE(c.has_value()) << name.toStdString();
    return c.value_or(GridControl{});
}

// A fresh window's grid with these texts set, later ones winning.
inline GridTexts gridWith(const Sets& sets) {
    // The cases build on the default texts: 350er for row 1, 750er for column 1 and a single blank
    // elsewhere. A case that wants those two selectors blank has to set " " itself.
    GridTexts g;
    // Plain assignment: no fill rule runs here, so an expected grid holds exactly the listed texts
    // and does not depend on the rule under test.
    for (const auto& [name, value] : sets) calc::text(g, control(name)) = value;
    return g;
}

// Compares all 34 texts and names every control that differs.
inline void expectSameTexts(const GridTexts& actual, const GridTexts& expected) {
    for (const GridControl& c : calc::allGridControls()) {
        EXPECT_EQ(calc::text(actual, c), calc::text(expected, c)) << calc::objectName(c).toStdString();
    }
}

// One user action with its result. The expected grid is start, then name set to value, then
// changes, merged in that order. The value must differ from the text the control has in start,
// because the runner asserts that something changed.
struct Case {
    const char* what;
    Sets start;     // on a fresh window's grid
    QString name;   // the control the user changes
    QString value;  // its new text
    // Applied last, so a block covering cells that keep their text must be followed by those cells
    // again, as in block(2, 3, "leer") + Sets{{cellAt(1, 1), "Ausziehtüre"}}. The block may
    // include the changed control, since it carries the same text.
    Sets changes;   // what the rules change besides that control
};

// For actions that touch their own control only, such as a cell set blank or a selector text that
// removes nothing.
inline const Sets kNone;

// The worked cases of the cell change rule and of the selectors.
inline const std::vector<Case>& cases() {
    // A cell's new text fills the blank cells above and to the left, and blank selectors from 2 up
    // to that cell take the text of row 1 or column 1. Only the single blank " " counts as blank;
    // "" and two blanks are contents. Example: with 250er in row 1, 500er in column 1 and 350er in
    // row 3, setting (4, 2) to Klapptüre makes all eight cells Klapptüre, gives rows 2 and 4
    // 250er, keeps 350er in row 3 and gives column 2 500er. A selector from 2 on set to " " blanks
    // its cells.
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

}  // namespace grid_cases
