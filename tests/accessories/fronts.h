// Cabinets for the accessory tests, written the way one reads them off the
// screen: column widths from the left, row heights from the bottom up, and
// the cells row by row from the top down.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "cabinet/cabinet.h"

namespace accessories_test {

// `rowsFromTop` holds one entry per row height, the top row first; a row
// lists its cells from column 1, a missing or empty one is " ".
inline calc::GridTexts gridOf(const QStringList& widths, const QStringList& heights,
                              const std::vector<QStringList>& rowsFromTop) {
    calc::GridTexts g;
    for (int r = 1; r <= calc::kRows; ++r) g.rowHeight(r) = calc::kBlank;
    for (int c = 1; c <= calc::kColumns; ++c) g.columnWidth(c) = calc::kBlank;
    for (int c = 0; c < widths.size(); ++c) g.columnWidth(c + 1) = widths[c].isEmpty() ? calc::kBlank : widths[c];
    for (int r = 0; r < heights.size(); ++r) g.rowHeight(r + 1) = heights[r].isEmpty() ? calc::kBlank : heights[r];
    const int top = int(heights.size());
    for (int i = 0; i < int(rowsFromTop.size()); ++i) {
        const QStringList& cells = rowsFromTop[i];
        for (int c = 0; c < cells.size() && c < calc::kColumns; ++c)
            g.cell(top - i, c + 1) = cells[c].isEmpty() ? calc::kBlank : cells[c];
    }
    return g;
}

// `count` rows of the same height.
inline QStringList rowsOf(int count, const QString& height) {
    QStringList heights;
    for (int i = 0; i < count; ++i) heights << height;
    return heights;
}

// `count` rows from the top whose cells are all `text` in `columns` columns.
inline std::vector<QStringList> cellsOf(int count, int columns, const QString& text) {
    QStringList row;
    for (int c = 0; c < columns; ++c) row << text;
    return std::vector<QStringList>(std::size_t(count), row);
}

}  // namespace accessories_test
