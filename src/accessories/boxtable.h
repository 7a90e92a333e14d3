// The 140 position boxes that every accessory window carries, as one table
// in the order the window creates them: which position a box stands for,
// where it lies before the first layout pass, and its place in the tab
// order. A window shows only the boxes of its own family and only where
// its layout pass places them; the others stay hidden.
#pragma once

#include <QString>
#include <span>

#include "cabinet/cabinet.h"

namespace accessories {

struct BoxRow {
    int column;            // the column, or the vertical line for l and sl (1..5)
    int row;               // 1 (bottom) .. 6
    calc::FlagPart part;   // m, o, u, l, sl, so or su; the shelf windows carry zt or at in the m places
    int left;              // design position in the content area
    int top;
    int tabIndex;          // 0..139; the OK button comes after all boxes
};

std::span<const BoxRow> boxTable();

// "CheckBox3_2_o": the box of the flag "Box3_2_o".
QString boxName(const calc::FlagId& box);

}  // namespace accessories
