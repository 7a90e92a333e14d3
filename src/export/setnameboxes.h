// The 140 hidden panel check boxes of the set name dialog as data: their
// names in creation order, their stored positions and tick states, the
// panel flags that the 52 boxes with a handler write, and the order in which
// the dialog's opening sets 58 of them from the calculator window's flags.
#pragma once

#include <QString>
#include <vector>

#include "cabinet/cabinet.h"

namespace orderexport {

struct SetNameBox {
    int line;            // 1..4 (m, o, u, so, su), 1..5 (l, sl): the vertical line from the left
    int row;             // 1..6 from the bottom
    calc::FlagPart part;  // m, o, u, l, sl, so or su

    QString name() const;  // "CheckBox3_2_o"
    calc::FlagId flag() const { return {line, row, part}; }
    // Stored position in the dialog's coordinates: Left by line and part,
    // Top by row and part.
    int left() const;
    int top() const;
    // The layout ticks the boxes of parts m, o, u and l.
    bool initiallyTicked() const;
    // The m and o boxes and the u box of row 1 have a handler.
    bool hasHandler() const;

    bool operator==(const SetNameBox&) const = default;
};

// The 140 boxes in creation order; a box's place is its tab index.
const std::vector<SetNameBox>& setNameBoxes();

// The 58 boxes that the opening sets from the flags of the same names, in
// the order it sets them.
const std::vector<SetNameBox>& openingOrder();

// The flags that the handler of a box writes, in order: its own flag, and
// for an "o" box of rows 1 to 5 the "u" flag of its line one row higher.
std::vector<calc::FlagId> flagsWrittenBy(const SetNameBox& box);

// The 750x350 deduction field after a box's handler: the field's leading
// number less 1 when the box was ticked, plus 1 when it was cleared, as plain
// number text ("3" -> "2", "" ticked -> "-1", "2.5" cleared -> "3.5").
QString steppedDeduction(const QString& fieldText, bool ticked);

}  // namespace orderexport
