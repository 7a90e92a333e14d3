/*
 * Works out how one edit in the cabinet grid spreads to its other combo boxes.
 * gridControlChanged() works on a copy of the texts, writes the new text into it and runs the one
 * private rule that fits the kind of control. The cell rule reads its targets from a fixed table,
 * while the two selector rules empty a row or a column. Their writes go through write(), which
 * also collects the list of changed controls. The exported apply functions run the same rules in
 * place without that list. A text written by a rule starts no further rule, so each rule must
 * reach its whole effect in one pass.
 */
#include "cabinet/gridrules.h"

#include <algorithm>

namespace calc {

namespace {

// What a compartment can hold, in the order the cell lists offer it. A row-6
// cell offers only the first five: no pull-out doors, inlay frames or
// hanging-file frames at the top.
const QStringList& cellContents() {
    // The position counts as well as the text: the list for row 6 is cut from the front of this
    // one, so an entry inserted among the first five changes what the top row offers.
    static const QStringList contents = {
        QStringLiteral("leer"),          QStringLiteral("Klapptüre"),       QStringLiteral("Klapptüre $"),
        QStringLiteral("Einschubtüre"),  QStringLiteral("Einschubtüre $"),  QStringLiteral("Ausziehtüre"),
        QStringLiteral("Ausziehtüre $"), QStringLiteral("Einlegerahmen"),   QStringLiteral("Einlegerahmen $"),
        QStringLiteral("Hängeregister"), QStringLiteral("Hängeregister $"),
    };
    return contents;
}
constexpr int kTopRowContents = 5;

// One step of a cell's change rule: fill the target if it is blank. The
// source follows from the target: a cell takes the changed cell's text, a
// height selector that of ComboBox1Hoch, a width selector that of
// ComboBox1Breit.
using Fill = GridControl;
constexpr Fill cell(int row, int column) { return GridControl::cell(row, column); }
constexpr Fill height(int row) { return GridControl::rowHeight(row); }
constexpr Fill width(int column) { return GridControl::columnWidth(column); }

// The changed cell (row, column) and the controls its content may fill. The changed cell itself is
// not among its fills.
struct Member {
    int row;
    int column;
    std::vector<Fill> fills;  // in the order they run
};

// The members of the change rule, one per cell, with their fills in order.
// Column 4 first fills its own column downwards, then the widths and the rows
// from column 3 leftwards; the other columns start with the widths.
const std::vector<Member>& members() {
    // Each list covers the changed cell's whole block because fills do not cascade. Cell (3, 2),
    // for example, has five other cells in rows 1..3 and columns 1..2, the height selectors of
    // rows 2 and 3 and the width selector of column 2, which makes eight fills. Selector 1 of
    // either kind is never a target, since it is the source for the others. The order of the fills
    // therefore does not alter the final texts, only the order in which the changed controls are
    // reported.
    static const std::vector<Member> table = {
        {1, 1, {}},
        {2, 1, {height(2), cell(1, 1)}},
        {3, 1, {height(3), cell(2, 1), height(2), cell(1, 1)}},
        {4, 1, {height(4), cell(3, 1), height(3), cell(2, 1), height(2), cell(1, 1)}},
        {5, 1, {height(5), cell(4, 1), height(4), cell(3, 1), height(3), cell(2, 1), height(2), cell(1, 1)}},
        {6, 1, {height(6), cell(5, 1), height(5), cell(4, 1), height(4), cell(3, 1), height(3), cell(2, 1),
                 height(2), cell(1, 1)}},
        {1, 2, {width(2), cell(1, 1)}},
        {2, 2, {width(2), cell(2, 1), height(2), cell(1, 2), cell(1, 1)}},
        {3, 2, {width(2), cell(3, 1), height(3), cell(2, 2), cell(2, 1), height(2), cell(1, 2), cell(1, 1)}},
        {4, 2, {width(2), cell(4, 1), height(4), cell(3, 2), cell(3, 1), height(3), cell(2, 2), cell(2, 1),
                 height(2), cell(1, 2), cell(1, 1)}},
        {5, 2, {width(2), cell(5, 1), height(5), cell(4, 2), cell(4, 1), height(4), cell(3, 2), cell(3, 1),
                 height(3), cell(2, 2), cell(2, 1), height(2), cell(1, 2), cell(1, 1)}},
        {6, 2, {width(2), cell(6, 1), height(6), cell(5, 2), cell(5, 1), height(5), cell(4, 2), cell(4, 1),
                 height(4), cell(3, 2), cell(3, 1), height(3), cell(2, 2), cell(2, 1), height(2), cell(1, 2),
                 cell(1, 1)}},
        {1, 3, {width(3), width(2), cell(1, 2), cell(1, 1)}},
        {2, 3, {width(3), width(2), cell(2, 2), cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {3, 3, {width(3), width(2), cell(3, 2), cell(3, 1), height(3), cell(2, 3), cell(2, 2), cell(2, 1),
                 height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {4, 3, {width(3), width(2), cell(4, 2), cell(4, 1), height(4), cell(3, 3), cell(3, 2), cell(3, 1),
                 height(3), cell(2, 3), cell(2, 2), cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {5, 3, {width(3), width(2), cell(5, 2), cell(5, 1), height(5), cell(4, 3), cell(4, 2), cell(4, 1),
                 height(4), cell(3, 3), cell(3, 2), cell(3, 1), height(3), cell(2, 3), cell(2, 2), cell(2, 1),
                 height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {6, 3, {width(3), width(2), cell(6, 2), cell(6, 1), height(6), cell(5, 3), cell(5, 2), cell(5, 1),
                 height(5), cell(4, 3), cell(4, 2), cell(4, 1), height(4), cell(3, 3), cell(3, 2), cell(3, 1),
                 height(3), cell(2, 3), cell(2, 2), cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {1, 4, {width(4), width(3), width(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {2, 4, {cell(1, 4), width(4), width(3), width(2), cell(2, 3), cell(2, 2), cell(2, 1), height(2),
                 cell(1, 3), cell(1, 2), cell(1, 1)}},
        {3, 4, {cell(2, 4), cell(1, 4), width(4), width(3), width(2), cell(3, 3), cell(3, 2), cell(3, 1),
                 height(3), cell(2, 3), cell(2, 2), cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {4, 4, {cell(3, 4), cell(2, 4), cell(1, 4), width(4), width(3), width(2), cell(4, 3), cell(4, 2),
                 cell(4, 1), height(4), cell(3, 3), cell(3, 2), cell(3, 1), height(3), cell(2, 3), cell(2, 2),
                 cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
        {5, 4, {cell(4, 4), cell(3, 4), cell(2, 4), cell(1, 4), width(4), width(3), width(2), cell(5, 3),
                 cell(5, 2), cell(5, 1), height(5), cell(4, 3), cell(4, 2), cell(4, 1), height(4), cell(3, 3),
                 cell(3, 2), cell(3, 1), height(3), cell(2, 3), cell(2, 2), cell(2, 1), height(2), cell(1, 3),
                 cell(1, 2), cell(1, 1)}},
        {6, 4, {cell(5, 4), cell(4, 4), cell(3, 4), cell(2, 4), cell(1, 4), width(4), width(3), width(2),
                 cell(6, 3), cell(6, 2), cell(6, 1), height(6), cell(5, 3), cell(5, 2), cell(5, 1), height(5),
                 cell(4, 3), cell(4, 2), cell(4, 1), height(4), cell(3, 3), cell(3, 2), cell(3, 1), height(3),
                 cell(2, 3), cell(2, 2), cell(2, 1), height(2), cell(1, 3), cell(1, 2), cell(1, 1)}},
    };
    return table;
}

// The cell must lie inside the grid: the search result is dereferenced without a test for the end
// of the table. runCellRule() checks this with validCell() before it calls.
const Member& memberOf(int row, int column) {
    const auto& table = members();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Member& m) { return m.row == row && m.column == column; });
    return *it;
}

bool validCell(int row, int column) { return row >= 1 && row <= kRows && column >= 1 && column <= kColumns; }

// The coordinate a selector does not use has to be 0, so a height selector with row 3 and column 2
// is refused although both numbers lie within the grid.
bool isValid(GridControl control) {
    switch (control.kind) {
    case GridControlKind::Cell: return validCell(control.row, control.column);
    case GridControlKind::RowHeight: return control.row >= 1 && control.row <= kRows && control.column == 0;
    case GridControlKind::ColumnWidth: return control.column >= 1 && control.column <= kColumns && control.row == 0;
    }
    return false;
}

// Sets a control's text and notes it in `written` when that changes it.
void write(GridTexts& grid, GridControl control, const QString& value, std::vector<GridControl>* written) {
    QString& current = text(grid, control);
    // An equal text is neither written nor noted, which keeps the list down to real changes, for
    // instance when a row being emptied already has blank cells.
    if (current == value) return;
    current = value;
    // The list is optional: the apply functions pass null because their callers only want the grid
    // altered.
    if (written) written->push_back(control);
}

// Completes the block below and to the left of the numbering's origin side, from row 1 and column
// 1 up to the given cell. With only (2, 2) filled and selector 1 of each kind at "350er" and
// "750er", it writes "750er" to width 2, the content to (2, 1), "350er" to height 2, then the
// content to (1, 2) and (1, 1).
void runCellRule(GridTexts& grid, int row, int column, std::vector<GridControl>* written) {
    if (!validCell(row, column)) return;
    const QString content = grid.cell(row, column);
    // Clearing a cell spreads nothing. The comparison is with the exact blank entry, not with
    // white space in general as in firstCellIsBlank().
    if (content == kBlank) return;
    for (const Fill& target : memberOf(row, column).fills) {
        // Choices already made stay as they are; without this test a new content would overwrite
        // its neighbours.
        if (text(grid, target) != kBlank) continue;
        switch (target.kind) {
        case GridControlKind::Cell: write(grid, target, content, written); break;
        case GridControlKind::RowHeight: write(grid, target, grid.rowHeight(1), written); break;
        case GridControlKind::ColumnWidth: write(grid, target, grid.columnWidth(1), written); break;
        }
    }
}

// Row 1 is left out because its selector supplies the text for the others. The range test comes
// first so that the grid is not read with a row outside it.
void runRowHeightRule(GridTexts& grid, int row, std::vector<GridControl>* written) {
    if (row < 2 || row > kRows || grid.rowHeight(row) != kBlank) return;
    for (int c = 1; c <= kColumns; ++c) write(grid, GridControl::cell(row, c), kBlank, written);
}

// The counterpart for columns, with column 1 left out for the same reason. A width that is not
// blank leaves the cells untouched.
void runColumnWidthRule(GridTexts& grid, int column, std::vector<GridControl>* written) {
    if (column < 2 || column > kColumns || grid.columnWidth(column) != kBlank) return;
    for (int r = 1; r <= kRows; ++r) write(grid, GridControl::cell(r, column), kBlank, written);
}

}  // namespace

QString objectName(GridControl control) {
    switch (control.kind) {
    case GridControlKind::Cell: return cellName(control.row, control.column);
    case GridControlKind::RowHeight: return rowSelectorName(control.row);
    case GridControlKind::ColumnWidth: return columnSelectorName(control.column);
    }
    return QString();
}

const std::vector<GridControl>& allGridControls() {
    // Built on the first call and shared afterwards: 6 × 4 cells, 6 heights and 4 widths give the
    // 34 entries.
    static const std::vector<GridControl> controls = [] {
        std::vector<GridControl> v;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) v.push_back(GridControl::cell(r, c));
        for (int r = 1; r <= kRows; ++r) v.push_back(GridControl::rowHeight(r));
        for (int c = 1; c <= kColumns; ++c) v.push_back(GridControl::columnWidth(c));
        return v;
    }();
    return controls;
}

// Compares with the names objectName() produces instead of parsing the text, so the two directions
// cannot drift apart. The match is exact and case-sensitive.
std::optional<GridControl> gridControlFromName(const QString& name) {
    for (const GridControl& control : allGridControls()) {
        if (objectName(control) == name) return control;
    }
    return std::nullopt;
}

// Does not check the coordinates itself; gridControlChanged() tests the control with isValid()
// before it comes here.
const QString& text(const GridTexts& grid, GridControl control) {
    switch (control.kind) {
    case GridControlKind::RowHeight: return grid.rowHeight(control.row);
    case GridControlKind::ColumnWidth: return grid.columnWidth(control.column);
    case GridControlKind::Cell: break;
    }
    return grid.cell(control.row, control.column);
}

QString& text(GridTexts& grid, GridControl control) {
    // The cast to const selects the other overload, without which this function would call itself
    // forever. Removing const from the result is allowed because the grid was passed in as
    // non-const.
    return const_cast<QString&>(text(static_cast<const GridTexts&>(grid), control));
}

QStringList entries(GridControl control) {
    switch (control.kind) {
    case GridControlKind::Cell:
        // The blank is put in front after the cut, so row 6 gets the blank and five contents, six
        // entries in all.
        return QStringList{kBlank} +
               (control.row == kRows ? cellContents().mid(0, kTopRowContents) : cellContents());
    case GridControlKind::RowHeight: {
        const QStringList heights = {QStringLiteral("350er"), QStringLiteral("250er")};
        // Row 1 offers no blank because the cell rule copies its text into the blank selectors
        // above it.
        return control.row == 1 ? heights : QStringList{kBlank} + heights;
    }
    case GridControlKind::ColumnWidth: {
        const QStringList widths = {QStringLiteral("750er"), QStringLiteral("500er")};
        return control.column == 1 ? widths : QStringList{kBlank} + widths;
    }
    }
    return {};
}

bool firstCellIsBlank(const QString& firstCellText) { return firstCellText.trimmed().isEmpty(); }

PrintControls printControlsFor(const QString& firstCellText) {
    // The show button is only ever withdrawn here; a filled first cell leaves it alone and does
    // not bring it back.
    if (firstCellIsBlank(firstCellText)) return {false, false, true};
    return {true, true, false};
}

bool focusFirstCellAfterColourBox(const QString& firstCellText) { return firstCellIsBlank(firstCellText); }

void applyCellChangeRule(GridTexts& grid, int row, int column) { runCellRule(grid, row, column, nullptr); }

void applyRowHeightRule(GridTexts& grid, int row) { runRowHeightRule(grid, row, nullptr); }

void applyColumnWidthRule(GridTexts& grid, int column) { runColumnWidthRule(grid, column, nullptr); }

GridOutcome gridControlChanged(const GridTexts& before, GridControl control, const QString& newText) {
    // Starts as a full copy of the old texts, so `before` stays available for the comparison at
    // the end.
    GridOutcome outcome{before, {}, std::nullopt};
    if (!isValid(control)) return outcome;
    GridTexts& grid = outcome.grid;
    write(grid, control, newText, &outcome.changed);
    // An unchanged text ends here, so picking the same entry again does not run the fill rule a
    // second time.
    if (outcome.changed.empty()) return outcome;

    switch (control.kind) {
    case GridControlKind::Cell: runCellRule(grid, control.row, control.column, &outcome.changed); break;
    case GridControlKind::RowHeight: runRowHeightRule(grid, control.row, &outcome.changed); break;
    case GridControlKind::ColumnWidth: runColumnWidthRule(grid, control.column, &outcome.changed); break;
    }
    // Compares the final texts instead of looking at the edited control, because a fill can reach
    // (1, 1) too: a content picked in (3, 2) while (1, 1) is blank also makes printing available.
    // The selector rules cannot cause this, as they leave row 1 or column 1 out respectively.
    if (grid.cell(1, 1) != before.cell(1, 1)) outcome.print = printControlsFor(grid.cell(1, 1));
    return outcome;
}

}  // namespace calc
