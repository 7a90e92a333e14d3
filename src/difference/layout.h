// The difference list window's 454 controls as rows of the shared control
// form: the 59 article rows made from the row table by the column rules of
// the count grid, then the 41 headings, totals, header fields and buttons.
#pragma once

#include <QRgb>
#include <span>

#include "difference/rowtable.h"
#include "platform/controlrow.h"

namespace diff {

inline constexpr int kWindowWidth = 1523;
inline constexpr int kWindowHeight = 697;

// The controls in creation order: each article row's label and its six
// fields (Ist, Soll, Ist2, Soll2, Rest, Fehlt) row by row in the table's
// order, then the other controls.
std::span<const platform::ControlRow> controlRows();

// The background of a column's count fields.
QRgb columnBackground(Column column);

}  // namespace diff
