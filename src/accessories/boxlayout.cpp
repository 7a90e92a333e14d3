/*
 * Turns the cells of a cabinet front into positions for the boxes of an accessory window.
 * layoutBoxes hands walkFront a callback and running extents; after a cell the callback filters by
 * the kind's own size, tries its rules and reads those extents through across and down. The result
 * therefore depends on the walk's order and on the last cell size passed in.
 */
#include "accessories/boxlayout.h"

#include <algorithm>

namespace accessories {

namespace {

// The picture's fixed offsets: a cell passed at (x, y) is drawn at
// (x + 60, y + 150); the box formulas count from a base of 430 less 206 in
// "350er" rows and less 227 in "250er" rows.
constexpr std::int64_t kOriginX = 60;
constexpr std::int64_t kBase350 = 430 - 206;
constexpr std::int64_t kBase250 = 430 - 227;

// With SummeBreite 100 and a last width of 40, left is 120: Centre gives 130, LeftEdge 110,
// RightEdge 150 and TubeRightEdge 153.
int across(Across rule, const drawing::RunningExtents& e) {
    const std::int64_t left = e.SummeBreite + kOriginX - e.LetzteZellenBreite;
    switch (rule) {
    case Across::Centre: return int(std::int64_t(double(left) + double(e.LetzteZellenBreite) / 2.0 - 10.0));
    case Across::LeftEdge: return int(left - 10);
    case Across::RightEdge: return int(e.SummeBreite + kOriginX - 10);
    case Across::TubeRightEdge: return int(e.SummeBreite + kOriginX - 7);
    }
    return 0;
}

// A height other than 350 takes the 250 base. For height 350, SummeHöhe 80 and h 80, TopEdge gives
// 135, Middle 175 and BottomEdge 215.
int down(Down rule, std::int64_t height, const drawing::RunningExtents& e) {
    const std::int64_t base = height == 350 ? kBase350 : kBase250;
    const std::int64_t h = e.LetzteZellenHöhe;
    switch (rule) {
    case Down::TopEdge: return int(base + e.SummeHöhe - h - h - 9);
    case Down::Middle: return int(std::int64_t(double(base + e.SummeHöhe - h) - double(h) / 2.0 - 9.0));
    case Down::BottomEdge: return int(base + e.SummeHöhe - h - 9);
    }
    return 0;
}

}  // namespace

std::int64_t accessoryColumnTop(const calc::GridTexts& grid) {
    return 336 - drawing::frontHeight(grid, drawing::Medium::Screen);
}

std::vector<PlacedBox> layoutBoxes(const AccessoryKind& kind, const drawing::CabinetFront& front,
                                   std::int64_t lastCellWidth, std::int64_t lastCellHeight) {
    std::vector<PlacedBox> placed;
    drawing::RunningExtents extents{0, 0, lastCellWidth, lastCellHeight};
    const auto afterCell = [&](const drawing::CellVisit& cell, const drawing::RunningExtents& e) {
        if (kind.ownWidth && cell.Breite != *kind.ownWidth) return;
        if (kind.ownHeight && cell.Höhe != *kind.ownHeight) return;
        const CellView view{front.grid, cell.column, cell.row, cell.Breite, cell.Höhe};
        for (const BoxRule& rule : kind.rules) {
            if (!rule.applies(view)) continue;
            const calc::FlagId box{cell.column + rule.lineOffset, cell.row, kind.boxPart(rule.part)};
            const PlacedBox at{box, across(rule.across, e), down(rule.down, cell.Höhe, e)};
            // A box placed again is overwritten where it stands, so the result keeps the order of
            // first placement.
            const auto same = std::find_if(placed.begin(), placed.end(), [&](const PlacedBox& p) { return p.box == box; });
            if (same != placed.end())
                *same = at;
            else
                placed.push_back(at);
        }
    };
    drawing::walkFront(drawing::Medium::Screen, front, accessoryColumnTop(front.grid), extents.ref(), afterCell);
    return placed;
}

}  // namespace accessories
