// The layout pass of an accessory window as a pure function: the cabinet
// front in, the boxes that its cells place out, each at its Left and Top in
// the window's content area.
//
// The cells are walked exactly as the window's picture draws them (columns
// from the left, rows from the top, neighbouring cells sharing their edge
// lines); right after a cell the kind's rules look at it, and the position of
// a box comes from the extents that the cell's drawing leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "accessories/accessorykind.h"
#include "drawing/cabinetdrawing.h"

namespace accessories {

struct PlacedBox {
    calc::FlagId box;  // its part as the window names it (m, zt or at in the middles)
    int left;
    int top;
    bool operator==(const PlacedBox&) const = default;
};

// The row from whose top every column of the accessory pictures starts.
std::int64_t accessoryColumnTop(const calc::GridTexts& grid);

// Where the kind's boxes go on this front. The walk starts with the size of
// the cell drawn last anywhere (the module-wide extents), as the picture
// that follows it does; a box placed twice keeps its last place.
std::vector<PlacedBox> layoutBoxes(const AccessoryKind& kind, const drawing::CabinetFront& front,
                                   std::int64_t lastCellWidth, std::int64_t lastCellHeight);

}  // namespace accessories
