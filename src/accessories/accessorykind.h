// The kinds of accessory window, one row each: the panel deduction windows,
// the shelf windows and the slotted-tube windows. A kind is told by its
// count field in the calculator window; the field's entry in
// CalculatorWindow::accessoryFields() gives its count property, window
// class and title. The row gives the rest: which boxes the window carries
// and shows, where a drawn cell places them, which flags a tick writes and
// how it steps the count.
//
// Everything here is plain data and plain functions, testable without a
// window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cabinet/cabinet.h"
#include "calculator/calculatorwindow.h"

namespace accessories {

// A drawn cell of the front as a placement rule sees it.
struct CellView {
    const calc::GridTexts& grid;
    int column;           // 1..4
    int row;              // 1..6
    std::int64_t width;   // 750 or 500
    std::int64_t height;  // 350 or 250

    const QString& text() const { return grid.cell(row, column); }
    // The neighbouring cells' texts; empty beyond the grid.
    QString above() const { return row < calc::kRows ? grid.cell(row + 1, column) : QString(); }
    QString left() const { return column > 1 ? grid.cell(row, column - 1) : QString(); }
    QString right() const { return column < calc::kColumns ? grid.cell(row, column + 1) : QString(); }
};

// Text tests of the rules, ignoring letter case as the drawing does.
bool isLeer(const QString& text);
bool isBlank(const QString& text);          // " ": no cell
bool isHangingFile(const QString& text);    // "Hängeregister", "Hängeregister $"

// Where a placed box goes across and down, from the extents that the drawing
// of its cell left (see boxlayout.h for the arithmetic).
enum class Across {
    Centre,         // middle of the cell less 10
    LeftEdge,       // the cell's left edge line less 10
    RightEdge,      // its right edge line less 10
    TubeRightEdge,  // its right edge line less 7 (the vertical slotted tubes)
};
enum class Down {
    TopEdge,     // the cell's top edge less 9
    Middle,      // its middle less 9, the half height halved as a double and cut
    BottomEdge,  // its bottom edge less 9
};

// One box a drawn cell may place.
struct BoxRule {
    calc::FlagPart part;  // the box family; m stands for the kind's middle part
    int lineOffset;       // the box's first number is the cell's column plus this (1: its right line)
    Across across;
    Down down;
    bool (*applies)(const CellView& cell);
};

// The flags a click on the box writes, in order; none when the click is to
// change nothing (a side panel with hole beside no cell).
using TickFlags = std::vector<calc::FlagId> (*)(const calc::FlagId& box, const calc::GridTexts& grid);

struct AccessoryKind {
    const char* fieldName;                    // key of CalculatorWindow::accessoryFields()
    calc::FlagPart middlePart;                // what the boxes in the cell middles stand for: m, zt or at
    std::span<const calc::FlagPart> family;   // the boxes the window loads, handles and lays out
    std::optional<std::int64_t> ownWidth;     // boxes only on cells of this column width ...
    std::optional<std::int64_t> ownHeight;    // ... and of this row height
    std::span<const BoxRule> rules;           // in the order a cell places them
    TickFlags tickFlags;
    double tickStep;                          // what a tick adds to the count; an untick subtracts it
    bool repaintsOnTick;                      // a tick lays the boxes out again and repaints
    bool menuBar;                             // the window carries the list bar

    // The kind's count field with its property, class and title.
    const calc::AccessoryField& field() const;
    QString windowClass(calc::Role role) const { return field().windowClassFor(role); }
    QString title() const { return QString::fromUtf8(field().windowTitle); }
    // The part a box of the table stands for in this kind (m becomes the middle part).
    calc::FlagPart boxPart(calc::FlagPart tablePart) const;
    bool inFamily(calc::FlagPart part) const;
};

std::span<const AccessoryKind> accessoryKinds();

// The kind whose count field has that name; nullptr for none.
const AccessoryKind* kindForField(const QString& fieldName);

}  // namespace accessories
