// Small builders shared by the calculation tests: cabinets written as a few
// lines, and a price list held in memory.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

#include "cabinet/cabinet.h"
#include "cabinet/pricing.h"

namespace calc_testing {

struct CellText {
    int row;
    int column;
    QString text;
};

// Row heights from row 1 up and column widths from column 1 on ("" leaves the
// selector blank " "), then the cells that are set.
inline calc::GridTexts makeGrid(const QStringList& heights, const QStringList& widths,
                                std::initializer_list<CellText> cells = {}) {
    calc::GridTexts g;
    for (int r = 1; r <= calc::kRows; ++r) g.rowHeight(r) = calc::kBlank;
    for (int c = 1; c <= calc::kColumns; ++c) g.columnWidth(c) = calc::kBlank;
    for (int i = 0; i < heights.size(); ++i)
        g.rowHeight(i + 1) = heights[i].isEmpty() ? calc::kBlank : heights[i];
    for (int i = 0; i < widths.size(); ++i)
        g.columnWidth(i + 1) = widths[i].isEmpty() ? calc::kBlank : widths[i];
    for (const auto& cell : cells) g.cell(cell.row, cell.column) = cell.text;
    return g;
}

// Every cell of rows 1..rows and columns 1..columns holds the text.
inline void fill(calc::GridTexts& g, int rows, int columns, const QString& text) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) g.cell(r, c) = text;
}

// A price list in memory; articles not in it are missing.
class MapPrices : public db::PriceLookup {
public:
    QHash<int, double> prices;
    std::vector<int> asked;
    QString report;

    std::optional<double> piecePrice(int article) override {
        asked.push_back(article);
        const auto it = prices.constFind(article);
        if (it == prices.constEnd()) return std::nullopt;
        return *it;
    }
    QString errorReport() const override { return report; }
};

// Every article of the calculation at the same price.
inline MapPrices uniformPrices(double price) {
    MapPrices p;
    for (int a : calc::pricedArticleNumbers()) p.prices.insert(a, price);
    return p;
}

}  // namespace calc_testing
