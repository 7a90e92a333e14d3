// The front view of a cabinet, drawn one grid cell at a time on any QPainter:
// a window's paint event, a QImage or QPixmap, or a printed page.
//
// Two entries draw one cell: SchrankZeichnen for a screen picture (cells of
// 156/104 × 73/52 pixels, in colour) and SchrankDrucken for the printed
// sketch (120/80 × 56/40 points, in the page's colour, labels bold). Each
// places the cell, picks its size from the nominal column width and row
// height, draws frame, content and closing marks and advances the running
// extents. drawFront walks a whole cabinet with them, column by column and
// from the top row down, the way every cabinet picture of the program lays
// out its cells.
//
// Nothing here reads a window or a module-wide value: the caller passes the
// cabinet, the placement inputs and the running extents in.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "cabinet/cabinet.h"
#include "cabinet/role.h"

class QPainter;

namespace drawing {

enum class Medium { Screen, Print };

// ---------------------------------------------------------------------------
// Running extents

// The running drawing position, held by the caller (the program keeps it in
// shell::globals()). The cell drawing writes it only at the very end of a cell,
// so a cell that is not drawn to the end leaves it as it was.
struct ExtentsRef {
    std::int64_t& SummeBreite;         // x of the current column, before placement
    std::int64_t& SummeHöhe;           // y of the next cell, before placement
    std::int64_t& LetzteZellenBreite;  // size of the cell drawn last
    std::int64_t& LetzteZellenHöhe;
};

// Storage for a caller that keeps the extents itself.
struct RunningExtents {
    std::int64_t SummeBreite = 0;
    std::int64_t SummeHöhe = 0;
    std::int64_t LetzteZellenBreite = 0;
    std::int64_t LetzteZellenHöhe = 0;

    ExtentsRef ref() { return {SummeBreite, SummeHöhe, LetzteZellenBreite, LetzteZellenHöhe}; }
    bool operator==(const RunningExtents&) const = default;
};

// Sets SummeBreite and SummeHöhe back to 0 when it goes out of scope, by a
// normal end, an early return or an exception alike, so that no drawing can
// leave the next one shifted. The size of the last cell is kept. drawFront
// holds one; a caller with a walk of its own holds one over it.
class FrontScope {
public:
    explicit FrontScope(ExtentsRef extents) : extents_(extents) {}
    ~FrontScope() {
        extents_.SummeBreite = 0;
        extents_.SummeHöhe = 0;
    }
    FrontScope(const FrontScope&) = delete;
    FrontScope& operator=(const FrontScope&) = delete;

private:
    ExtentsRef extents_;
};

// ---------------------------------------------------------------------------
// One cell

// What a cell is drawn with: its position, nominal size, labels, feet, the
// twelve flags and its content.
struct CellArgs {
    std::int64_t PosX = 0;  // top-left corner (before placement for the entries)
    std::int64_t PosY = 0;
    std::int64_t Breite = 750;  // nominal column width: 750 or 500
    std::int64_t Höhe = 350;    // nominal row height: 350 or 250
    bool HöheAnzeigen = true;   // write the row height left of the front
    std::int64_t FussArt = 0;   // bottom row: 1 feet, 2 soft, 3 hard castors; else 0
    bool BoxI = false;          // marks of the panel flags
    bool BoxL = false;
    bool BoxR = false;
    bool BoxU = false;
    bool BoxO = false;
    bool BoxM = false;
    bool BoxSO = false;  // slotted tubes on the top, left, bottom and right edge
    bool BoxSL = false;
    bool BoxSU = false;
    bool BoxSR = false;
    QString Inhalt = QStringLiteral("leer");
    bool BoxZT = false;  // intermediate shelf
    bool BoxAT = false;  // pull-out shelf
};

// A calculator window's cabinet as the drawing reads it.
struct CabinetFront {
    calc::GridTexts grid;
    calc::PanelFlags flags;
    std::int64_t Füsse = 1;
};

// The arguments of the cell in column 1..4 and row 1..6 (row 1 at the
// bottom) for the given nominal width and height; PosX and PosY are 0.
// The bottom edge's tube is the "so" of the cell below ("su" in row 1), the
// right edge's the "sl" of the column to the right (column 5 beyond column 4).
CellArgs cellArgs(const CabinetFront& front, int column, int row, std::int64_t Breite, std::int64_t Höhe);

// Cell size in pixels (screen) or points (print).
struct CellSize {
    std::int64_t ZellenBreite;
    std::int64_t ZellenHöhe;
    bool operator==(const CellSize&) const = default;
};

// The size of a cell of the nominal width and height; nothing for any pair
// but 750/500 × 350/250.
std::optional<CellSize> cellSize(Medium medium, std::int64_t Breite, std::int64_t Höhe);

// ---------------------------------------------------------------------------
// Placement

// The open flags of the four calculator windows.
struct OpenFlags {
    bool IstOffen = false;
    bool Ist2Offen = false;
    bool SollOffen = false;
    bool Soll2Offen = false;
};

// The calculator window whose outer dimensions place the front: the one
// whose class name AufrufendesFenster holds, when that window is open;
// nothing otherwise.
std::optional<calc::Role> chooseWindow(const QString& AufrufendesFenster, const OpenFlags& open);

// The captions of LabelAnzahlBreite and LabelAnzahlHöhe ("773 mm") of the
// window chooseWindow picked.
struct OuterDimensions {
    QString LabelAnzahlBreite;
    QString LabelAnzahlHöhe;
};

struct Placement {
    std::optional<OuterDimensions> window;  // empty: no window chosen
    bool SetNameBildAktiv = false;          // screen only
    std::int64_t ZeichenZusatzY = 0;        // screen only
};

// Asked for the outer dimensions of a calculator window.
using DimensionsOf = std::function<OuterDimensions(calc::Role)>;

// The placement from the module values. dimensionsOf is asked only for the
// window chooseWindow picks, and on screen only while a set name picture is
// drawn, so a closed window is never fetched (its accessor would create it).
Placement screenPlacement(const QString& AufrufendesFenster, const OpenFlags& open, bool SetNameBildAktiv,
                          std::int64_t ZeichenZusatzY, const DimensionsOf& dimensionsOf);
Placement pagePlacement(const QString& AufrufendesFenster, const OpenFlags& open, const DimensionsOf& dimensionsOf);

struct CellPosition {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const CellPosition&) const = default;
};

// Where the screen and print entries put a cell passed at (PosX, PosY).
// Screen: (+60, +150) while no set name dialog is open; otherwise centred in
// 601 pixels by the chosen window's outer width and lowered by
// ZeichenZusatzY. Print: centred in 576 × 813 points by the chosen window's
// outer width and height, lowered by 217; unchanged with no window chosen.
CellPosition placeOnScreen(std::int64_t PosX, std::int64_t PosY, const Placement& placement);
CellPosition placeOnPage(std::int64_t PosX, std::int64_t PosY, const Placement& placement);

// ---------------------------------------------------------------------------
// Entries

// Draw one cell placed by the placement; a size pair outside the four draws
// nothing and leaves the extents as they are. Afterwards the colour is black,
// the pen 1 wide and the text size 5 (print: bold).
void SchrankZeichnen(QPainter& painter, const CellArgs& cell, const Placement& placement, ExtentsRef extents);
void SchrankDrucken(QPainter& painter, const CellArgs& cell, const Placement& placement, ExtentsRef extents);

// Moves the extents on past a cell of that size, as a drawn cell does:
// LetzteZellenBreite/-Höhe take the size, SummeBreite grows by the width and
// SummeHöhe by the height (on screen by one less, so that neighbouring rows
// share an edge line).
void advanceExtents(Medium medium, CellSize size, ExtentsRef extents);

// The cell workers: draw one cell at (PosX, PosY) as given, of the given size.
// They end by setting LetzteZellenBreite/-Höhe to the size and advancing
// SummeBreite by the width and SummeHöhe by the height (on screen by one
// less, so that neighbouring rows share an edge line).
void SchrankZeichnenRaster(QPainter& painter, const CellArgs& cell, CellSize size, ExtentsRef extents);
void SchrankDruckenRaster(QPainter& painter, const CellArgs& cell, CellSize size, ExtentsRef extents);

// ---------------------------------------------------------------------------
// A whole front

// The sum of the heights of the rows that exist ("350er", "250er"), in the
// medium's units: the height of the front.
std::int64_t frontHeight(const calc::GridTexts& grid, Medium medium);

// A cell that drawFront has just drawn: where, how large, as passed to the entry.
struct CellVisit {
    int column;
    int row;
    std::int64_t Breite;
    std::int64_t Höhe;
    std::int64_t PosX;  // before placement
    std::int64_t PosY;
    QString Inhalt;
};

// Called after each drawn cell, with the extents as the cell left them
// (before the walk steps back to the column's left edge): the screen
// pictures place their check boxes from them.
using AfterCell = std::function<void(const CellVisit& cell, const RunningExtents& extents)>;

// Draws every existing cell of the front: columns 1 to 4 from the left, each
// from row 6 down to row 1, every column starting at columnTop (before
// placement) and column 1 at x 0. A cell " " is skipped, its row still taking
// its height; a row or column without a valid selector takes no room (a
// column so set still moves the next one on by the last cell's width). On
// screen, rows and neighbouring columns share their edge lines.
//
// Ends, however it ends, with SummeBreite and SummeHöhe at 0; the size of
// the last cell drawn stays in LetzteZellenBreite/-Höhe. The painter's state
// is restored. An exception from afterCell passes on to the caller.
//
// The printed sketch passes columnTop = trunc(L − frontHeight(Print) / 2 + 75);
// the accessory pictures 336 − frontHeight(Screen).
void drawFront(QPainter& painter, Medium medium, const CabinetFront& front, const Placement& placement,
               std::int64_t columnTop, ExtentsRef extents, const AfterCell& afterCell = {});

// The same walk without drawing: every existing cell moves the extents on as
// its drawing would, and afterCell sees the same cells with the same extents
// as drawFront's. A window lays out its controls over a front with it.
void walkFront(Medium medium, const CabinetFront& front, std::int64_t columnTop, ExtentsRef extents,
               const AfterCell& afterCell);

}  // namespace drawing
