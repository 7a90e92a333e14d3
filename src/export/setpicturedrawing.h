// The set picture as a page: the parts list of a calculator window in one or
// two columns (counts, and prices in the price mode "mit Preisen"), its price
// summary and the cabinet front below, drawn through platform::Page in
// pixels (a 72-dpi picture: one point is one pixel). While the front is
// drawn, the top, back and bottom panel boxes of the empty compartments of
// 750 columns are laid out on it.
//
// Nothing here reads a window: the caller passes the window's texts (as the
// print command reads them), the placement of the front, the price list and
// the running extents of the cabinet drawing.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "calculator/partslist.h"
#include "drawing/cabinetdrawing.h"

namespace platform {
class Page;
}

namespace orderexport {

// Layout of the list (pixels).
inline constexpr int kKopfY = 20;           // header line of both columns
inline constexpr int kBezeichnungX = 30;    // caption column of the first column
inline constexpr int kAnzahlRechtsX = 255;  // right edge of the counts
inline constexpr int kPreisRechtsX = 315;   // right edge of the prices
inline constexpr int kAnzahlKopfVersatz = 182;  // "Anzahl" right of "Bezeichnung"
inline constexpr int kPreisKopfVersatz = 254;   // "Preis"
inline constexpr int kErsteZeileY = 40;     // first row of the first column
inline constexpr int kZeilenAbstand = 15;   // line advance
inline constexpr int kSpaltenVersatzStart = -20;
inline constexpr int kSpaltenVersatzOhnePreise = 450;  // added to the start: second column 430 further right
inline constexpr int kSpaltenVersatzMitPreisen = 390;  // 370 further right
inline constexpr int kSchriftgrösse = 12;   // points, one point a pixel

// Placement of the panel boxes on the front.
inline constexpr int kBoxBasisX = 60;
inline constexpr int kBoxBasisY = 430;
inline constexpr int kBoxAbzugY350 = 206;
inline constexpr int kBoxAbzugY250 = 227;

// The extra y of a front drawn into the set picture.
inline constexpr std::int64_t kZeichenZusatzY = 10;

// The canvas that the picture is taken from, and the picture itself: 20
// pixels narrower.
inline constexpr int kCanvasWidth = 739;
inline constexpr int kPictureWidthLess = 20;

// The canvas height for a cabinet: its rows (73 for "350er", 52 for
// "250er"), 7.5 pixels a line of the list (the sum's fraction cut off) and
// 110 ("ohne Preise"), 134 ("mit Preisen") or 122 (any other mode).
int setPictureHeight(const calc::GridTexts& grid, int lineCount, const QString& priceMode);

// The first list row's y from which the list moves to its second column, for
// n rows: (n/2 + 1) × 15 ("ohne Preise"), (n/2 + 3) × 15 + 25 ("mit Preisen"),
// (n/2 + 1) × 15 + 25 (any other mode), each cut to its whole part.
int columnSwitchY(int lineCount, const QString& priceMode);

// A panel box laid out on the front: its Left and Top in the dialog.
struct PlacedSetBox {
    QString name;  // "CheckBox2_5_m"
    int left;
    int top;
    bool operator==(const PlacedSetBox&) const = default;
};

struct SetPictureResult {
    int lineCount = 0;             // rows of the list that hold
    std::int64_t listEnd = 0;      // the list's last line y after the summary; 0 without a list
    std::int64_t cabinetTop = 0;   // y from which every column of the front starts
    std::vector<PlacedSetBox> boxes;  // in the order they were laid out
};

// Draws the picture. Without a price list (`prices` null: no database) the
// list and the summary are left out and the front is drawn at the top. The
// price list is asked only in the price mode "mit Preisen", and only for rows
// that are shown. The front runs on `extents` and leaves SummeBreite and
// SummeHöhe at 0.
SetPictureResult drawSetPicture(platform::Page& page, const calc::PartsListInput& input,
                                const drawing::Placement& placement, calc::RowPrices* prices,
                                drawing::ExtentsRef extents);

}  // namespace orderexport
