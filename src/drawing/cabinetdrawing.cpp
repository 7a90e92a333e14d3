/*
 * Lays out and draws a cabinet front cell by cell, for the screen or for a printed page. One walk
 * goes through the grid and works out where each existing cell starts; a step passed to it either
 * draws the cell or just moves the running extents on, so drawing and control layout share the
 * same geometry. The extents stay in unplaced coordinates. Centring and offsets are applied to a
 * copy of the cell at the moment it is drawn, from a placement the caller has worked out
 * beforehand.
 */
#include "drawing/cabinetdrawing.h"

#include <QPainter>

#include "core/numbers.h"
#include "drawing/graphics.h"

namespace drawing {

namespace {

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Millimetres of outer dimension per pixel or point of the front, as the
// placement has always reckoned it (a 750 column is in fact 156 pixels or
// 120 points wide).
constexpr double kMillimetresPerUnit = 6.46;

// Width and height of the area the front is centred in.
constexpr double kScreenAreaWidth = 601;
constexpr double kPageAreaWidth = 576;
constexpr double kPageAreaHeight = 813;
// Enters the vertical placement on the page alone; the horizontal one has no such offset.
constexpr std::int64_t kPageTop = 217;

// Fixed offset of the screen pictures while no set name dialog is open.
constexpr std::int64_t kScreenOffsetX = 60;
constexpr std::int64_t kScreenOffsetY = 150;

// The cut toward zero comes last, after pos is added. With area 601, caption "773 mm" and pos 0:
// 773 / 6.46 is about 119.66, (601 − 119.66) / 2 about 240.67, so the result is 240. A front wider
// than the area gives a negative offset.
std::int64_t centred(double area, const QString& caption, std::int64_t pos) {
    return static_cast<std::int64_t>((area - core::Val(caption) / kMillimetresPerUnit) / 2 + double(pos));
}

// Any other text yields nothing, and the walk then passes over the whole column.
std::optional<std::int64_t> columnWidthOf(const QString& text) {
    if (sameText(text, QStringLiteral("750er"))) return 750;
    if (sameText(text, QStringLiteral("500er"))) return 500;
    return std::nullopt;
}

std::optional<std::int64_t> rowHeightOf(const QString& text) {
    if (sameText(text, QStringLiteral("350er"))) return 350;
    if (sameText(text, QStringLiteral("250er"))) return 250;
    return std::nullopt;
}

// Puts the painter's state back however the drawing ends.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    // A copy would call restore a second time for a single save.
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter_;
};

}  // namespace

CellArgs cellArgs(const CabinetFront& front, int column, int row, std::int64_t Breite, std::int64_t Höhe) {
    using calc::FlagPart;
    const calc::PanelFlags& f = front.flags;
    CellArgs a;
    a.Breite = Breite;
    a.Höhe = Höhe;
    a.HöheAnzeigen = true;
    a.FussArt = row == 1 ? front.Füsse : 0;
    // In column 1 this mark stays off, whatever the flag holds.
    a.BoxI = column >= 2 && f.get(column, row, FlagPart::i);
    a.BoxL = f.get(column, row, FlagPart::l);
    a.BoxR = f.get(column, row, FlagPart::r);
    a.BoxU = f.get(column, row, FlagPart::u);
    a.BoxO = f.get(column, row, FlagPart::o);
    a.BoxM = f.get(column, row, FlagPart::m);
    a.BoxSO = f.get(column, row, FlagPart::so);
    a.BoxSL = f.get(column, row, FlagPart::sl);
    a.BoxSU = row >= 2 ? f.get(column, row - 1, FlagPart::so) : f.get(column, 1, FlagPart::su);
    a.BoxSR = f.get(column + 1, row, FlagPart::sl);
    // The grid is addressed by row and then column, the flags by column and then row.
    a.Inhalt = front.grid.cell(row, column);
    a.BoxZT = f.get(column, row, FlagPart::zt);
    a.BoxAT = f.get(column, row, FlagPart::at);
    return a;
}

std::optional<CellSize> cellSize(Medium medium, std::int64_t Breite, std::int64_t Höhe) {
    const bool screen = medium == Medium::Screen;
    // 0 stands for "no match": a width or height outside the known values leaves its variable at
    // 0, and the check below then rejects the pair.
    std::int64_t w = 0, h = 0;
    if (Breite == 750) w = screen ? 156 : 120;
    if (Breite == 500) w = screen ? 104 : 80;
    if (Höhe == 350) h = screen ? 73 : 56;
    if (Höhe == 250) h = screen ? 52 : 40;
    if (w == 0 || h == 0) return std::nullopt;
    return CellSize{w, h};
}

std::optional<calc::Role> chooseWindow(const QString& AufrufendesFenster, const OpenFlags& open) {
    struct Choice {
        calc::Role role;
        bool offen;
    };
    const Choice order[] = {
        {calc::Role::Ist, open.IstOffen},
        {calc::Role::Ist2, open.Ist2Offen},
        {calc::Role::Soll, open.SollOffen},
        {calc::Role::Soll2, open.Soll2Offen},
    };
    for (const Choice& c : order) {
        // Both conditions must hold: the name of a closed window matches no choice, and the
        // function ends with nothing.
        if (sameText(AufrufendesFenster, calc::windowClassName(c.role)) && c.offen) return c.role;
    }
    return std::nullopt;
}

Placement screenPlacement(const QString& AufrufendesFenster, const OpenFlags& open, bool SetNameBildAktiv,
                          std::int64_t ZeichenZusatzY, const DimensionsOf& dimensionsOf) {
    Placement p;
    p.SetNameBildAktiv = SetNameBildAktiv;
    p.ZeichenZusatzY = ZeichenZusatzY;
    // Returning here keeps dimensionsOf from being called; placeOnScreen uses the fixed offset in
    // this case and does not look at the window.
    if (!SetNameBildAktiv) return p;
    if (const auto role = chooseWindow(AufrufendesFenster, open)) p.window = dimensionsOf(*role);
    return p;
}

Placement pagePlacement(const QString& AufrufendesFenster, const OpenFlags& open, const DimensionsOf& dimensionsOf) {
    Placement p;
    if (const auto role = chooseWindow(AufrufendesFenster, open)) p.window = dimensionsOf(*role);
    return p;
}

CellPosition placeOnScreen(std::int64_t PosX, std::int64_t PosY, const Placement& placement) {
    if (!placement.SetNameBildAktiv) return {PosX + kScreenOffsetX, PosY + kScreenOffsetY};
    std::int64_t x = PosX;
    // With no window chosen, x stays as passed while ZeichenZusatzY still applies below.
    if (placement.window) x = centred(kScreenAreaWidth, placement.window->LabelAnzahlBreite, PosX);
    return {x, PosY + placement.ZeichenZusatzY};
}

CellPosition placeOnPage(std::int64_t PosX, std::int64_t PosY, const Placement& placement) {
    if (!placement.window) return {PosX, PosY};
    const std::int64_t x = centred(kPageAreaWidth, placement.window->LabelAnzahlBreite, PosX);
    // With the caption "1080 mm" and PosY 0: 1080 / 6.46 is about 167.18, (813 − 167.18) / 2 about
    // 322.91, plus 217 gives 539.91, cut to 539.
    const std::int64_t y = static_cast<std::int64_t>(
        (kPageAreaHeight - core::Val(placement.window->LabelAnzahlHöhe) / kMillimetresPerUnit) / 2 + double(PosY) +
        double(kPageTop));
    return {x, y};
}

namespace {

void drawEntry(QPainter& painter, Medium medium, const CellArgs& cell, const Placement& placement,
               ExtentsRef extents) {
    if (!painter.isActive()) return;
    const bool screen = medium == Medium::Screen;
    const CellPosition at =
        screen ? placeOnScreen(cell.PosX, cell.PosY, placement) : placeOnPage(cell.PosX, cell.PosY, placement);
    Graphics g(painter);
    g.setPenWidth(1);
    if (!screen) g.setBold(true);
    const auto size = cellSize(medium, cell.Breite, cell.Höhe);
    // Leaving before the worker runs keeps the extents unchanged, since the worker is what
    // advances them.
    if (!size) return;
    // The placed position goes into a copy and never into the extents. Otherwise the offset would
    // be added again with every further cell.
    CellArgs placed = cell;
    placed.PosX = at.x;
    placed.PosY = at.y;
    if (screen)
        SchrankZeichnenRaster(painter, placed, *size, extents);
    else
        SchrankDruckenRaster(painter, placed, *size, extents);
}

}  // namespace

void SchrankZeichnen(QPainter& painter, const CellArgs& cell, const Placement& placement, ExtentsRef extents) {
    drawEntry(painter, Medium::Screen, cell, placement, extents);
}

void SchrankDrucken(QPainter& painter, const CellArgs& cell, const Placement& placement, ExtentsRef extents) {
    drawEntry(painter, Medium::Print, cell, placement, extents);
}

std::int64_t frontHeight(const calc::GridTexts& grid, Medium medium) {
    std::int64_t sum = 0;
    for (int row = 1; row <= calc::kRows; ++row) {
        const auto height = rowHeightOf(grid.rowHeight(row));
        if (!height) continue;
        // The height does not depend on the width, so 750 serves as any valid width. Full cell
        // heights are added, without the shared edge lines of the screen: two 350er rows give 146,
        // while the walk moves on by 144.
        sum += cellSize(medium, 750, *height)->ZellenHöhe;
    }
    return sum;
}

namespace {

// One cell as the walk hands it on: drawn, or only laid out.
using CellStep = std::function<void(const CellArgs& args, ExtentsRef extents)>;

// The walk of drawFront and walkFront: columns 1 to 4, each from row 6 down
// to row 1, every column starting at columnTop. `step` draws or lays out
// the cell and moves the extents on, as the cell drawing does.
void walkCells(Medium medium, const CabinetFront& front, std::int64_t columnTop, ExtentsRef extents,
               const CellStep& step, const AfterCell& afterCell) {
    const bool screen = medium == Medium::Screen;
    // The walk sets its own start, so whatever position the caller's extents held is overwritten.
    extents.SummeBreite = 0;
    extents.SummeHöhe = columnTop;
    for (int column = 1; column <= calc::kColumns; ++column) {
        if (const auto width = columnWidthOf(front.grid.columnWidth(column))) {
            for (int row = calc::kRows; row >= 1; --row) {
                const auto height = rowHeightOf(front.grid.rowHeight(row));
                if (!height) continue;
                const std::int64_t cellHeight = cellSize(medium, *width, *height)->ZellenHöhe;
                // Asked after the width and height checks, so a gap takes up room just where its
                // row and column have valid selectors.
                if (!front.grid.cellExists(row, column)) {
                    // A gap keeps the place of its cell, so the rows below stay put.
                    extents.SummeHöhe += screen ? cellHeight - 1 : cellHeight;
                    continue;
                }
                CellArgs args = cellArgs(front, column, row, *width, *height);
                args.PosX = extents.SummeBreite;
                args.PosY = extents.SummeHöhe;
                // The step has to advance the extents and set LetzteZellenBreite, because the way
                // back to the left edge below subtracts that width.
                step(args, extents);
                if (afterCell) {
                    // A copy taken before the step back, so SummeBreite here is the cell's right
                    // edge and the callback cannot alter the walk's extents through it.
                    const RunningExtents now{extents.SummeBreite, extents.SummeHöhe, extents.LetzteZellenBreite,
                                             extents.LetzteZellenHöhe};
                    afterCell(CellVisit{column, row, *width, *height, args.PosX, args.PosY, args.Inhalt}, now);
                }
                // Back to the column's left edge; on screen the bottom cell one
                // further, so the next column shares this one's right edge.
                extents.SummeBreite -= extents.LetzteZellenBreite;
                // Two 750 columns on screen: the first starts at 0, its bottom cell leaves 0 + 156
                // − 156 − 1 = −1, and adding 156 below starts the second at 155, on the first
                // one's last pixel column.
                if (screen && row == 1) extents.SummeBreite -= 1;
            }
        }
        // Not done after the last column, as no further column needs a start.
        if (column < calc::kColumns) {
            extents.SummeBreite += extents.LetzteZellenBreite;
            extents.SummeHöhe = columnTop;
        }
    }
}

}  // namespace

// A screen cell of 156 × 73 at SummeHöhe 100 moves it to 172, and the next cell down begins on
// this one's bottom line.
void advanceExtents(Medium medium, CellSize size, ExtentsRef extents) {
    extents.LetzteZellenHöhe = size.ZellenHöhe;
    extents.LetzteZellenBreite = size.ZellenBreite;
    extents.SummeHöhe += medium == Medium::Screen ? size.ZellenHöhe - 1 : size.ZellenHöhe;
    extents.SummeBreite += size.ZellenBreite;
}

void drawFront(QPainter& painter, Medium medium, const CabinetFront& front, const Placement& placement,
               std::int64_t columnTop, ExtentsRef extents, const AfterCell& afterCell) {
    // Declared before the check for an active painter, so that early return resets the position
    // too. On a normal end the painter state is restored first and the extents are reset after it.
    const FrontScope scope(extents);
    if (!painter.isActive()) return;
    const PainterStateGuard state(painter);
    const CellStep draw = [&](const CellArgs& args, ExtentsRef e) {
        if (medium == Medium::Screen)
            SchrankZeichnen(painter, args, placement, e);
        else
            SchrankDrucken(painter, args, placement, e);
    };
    walkCells(medium, front, columnTop, extents, draw, afterCell);
}

void walkFront(Medium medium, const CabinetFront& front, std::int64_t columnTop, ExtentsRef extents,
               const AfterCell& afterCell) {
    const FrontScope scope(extents);
    const CellStep layOut = [medium](const CellArgs& args, ExtentsRef e) {
        // The size always exists here: walkCells passes on widths of 750 or 500 and heights of 350
        // or 250, and cellSize knows all four pairs.
        advanceExtents(medium, *cellSize(medium, args.Breite, args.Höhe), e);
    };
    walkCells(medium, front, columnTop, extents, layOut, afterCell);
}

}  // namespace drawing
