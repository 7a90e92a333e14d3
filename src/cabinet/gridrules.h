// The editing rules of the cabinet grid, as plain functions over the 34 texts
// of a calculator window's grid (24 cells, 6 row height selectors, 4 column
// width selectors).
//
// The window reads its grid into a GridTexts, hands the control the user
// changed and its new text to gridControlChanged(), and writes back what the
// outcome says: the texts of the changed controls and, when cell (1, 1)
// changed, the state of the print controls. The rules never start a
// calculation and show nothing.
//
// Rules in short:
// - A cell given a content completes its block (rows 1..r, columns 1..c): every
//   blank cell there takes the content, every blank height selector of rows
//   2..r the text of ComboBox1Hoch, every blank width selector of columns 2..c
//   the text of ComboBox1Breit. Nothing chosen is overwritten, nothing removed.
// - A height selector of rows 2..6 or a width selector of columns 2..4 set to
//   the blank " " empties every cell of its row or column. Nothing else.
// - Printing ("Drucken" and the price mode) is available while cell (1, 1)
//   holds something other than white space; when it is blank, the show
//   button is withdrawn as well.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "cabinet/cabinet.h"

namespace calc {

enum class GridControlKind { Cell, RowHeight, ColumnWidth };

// One of the 34 combo boxes of the grid.
struct GridControl {
    GridControlKind kind = GridControlKind::Cell;
    int row = 0;     // 1..6 for a cell or a height selector, 0 for a width selector
    int column = 0;  // 1..4 for a cell or a width selector, 0 for a height selector

    static constexpr GridControl cell(int row, int column) { return {GridControlKind::Cell, row, column}; }
    static constexpr GridControl rowHeight(int row) { return {GridControlKind::RowHeight, row, 0}; }
    static constexpr GridControl columnWidth(int column) { return {GridControlKind::ColumnWidth, 0, column}; }

    bool operator==(const GridControl&) const = default;
};

// The control's objectName ("ComboBox3Hoch2Breit", "ComboBox3Hoch", "ComboBox2Breit").
QString objectName(GridControl control);
// The control of that objectName, if it is one of the 34.
std::optional<GridControl> gridControlFromName(const QString& name);
// All 34: the cells row by row from (1, 1) to (6, 4), then the height
// selectors of rows 1..6, then the width selectors of columns 1..4.
const std::vector<GridControl>& allGridControls();

const QString& text(const GridTexts& grid, GridControl control);
QString& text(GridTexts& grid, GridControl control);

// The list of a combo box of the grid, top to bottom, the blank row first
// where it has one: a cell of rows 1..5 offers " " and the 11 contents from
// "leer" to "Hängeregister $", a cell of row 6 " " and the 5 contents from
// "leer" to "Einschubtüre $"; ComboBox1Hoch "350er", "250er"; the other
// height selectors " ", "350er", "250er"; ComboBox1Breit "750er", "500er";
// the other width selectors " ", "750er", "500er".
QStringList entries(GridControl control);

// Cell (1, 1) counts as blank for printing and focus when nothing but white
// space remains of it ("", " ", several blanks, a tab).
bool firstCellIsBlank(const QString& firstCellText);

// What the window sets on its print controls.
struct PrintControls {
    bool druckenEnabled = false;  // PushButtonDrucken
    bool preiseEnabled = false;   // PopupMenuPreise
    // True: disable, then hide BevelButtonShow. False: leave it as it is.
    bool withdrawShow = false;

    bool operator==(const PrintControls&) const = default;
};

// Print availability for the text of cell (1, 1), whatever changed it (a
// pick, the cell rule, clearing the calculation, opening a file).
PrintControls printControlsFor(const QString& firstCellText);

// What the window applies after one of its grid controls changed.
struct GridOutcome {
    GridTexts grid;  // all 34 texts afterwards
    // Every control whose text now differs from before, the changed control
    // first, then in the order the rule wrote them. Empty when the new text
    // equals the old one.
    std::vector<GridControl> changed;
    // Set when the text of cell (1, 1) changed; nothing to do otherwise.
    std::optional<PrintControls> print;
};

// The user picked an entry or committed a typed text in one of the grid's
// combo boxes. `before` holds the 34 texts as they were before this change.
// A text equal to the old one changes nothing.
GridOutcome gridControlChanged(const GridTexts& before, GridControl control, const QString& newText);

// The rules on a grid that already holds the new text of the changed control.
// The cell rule: nothing when the cell is blank, otherwise fill its block.
void applyCellChangeRule(GridTexts& grid, int row, int column);
// Rows 2..6: a blank selector empties the row's four cells. Row 1 has no rule.
void applyRowHeightRule(GridTexts& grid, int row);
// Columns 2..4: a blank selector empties the column's six cells. Column 1 has no rule.
void applyColumnWidthRule(GridTexts& grid, int column);

// When the colour box loses the focus: whether the focus goes to cell (1, 1).
bool focusFirstCellAfterColourBox(const QString& firstCellText);

}  // namespace calc
