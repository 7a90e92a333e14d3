// Where the entries put a cell, which window places it, how large it is, and
// what a cell of a cabinet is drawn with.
#include <gtest/gtest.h>

#include <QPainter>

#include "drawing/cabinetdrawing.h"
#include "recordingdevice.h"

namespace {

using drawing::CellPosition;
using drawing::Medium;
using drawing::OpenFlags;
using drawing::Placement;
using drawing_test::Primitive;
using drawing_test::RecordingDevice;

// A cell's window is found by name and then checked for being open. The name alone decides which
// window is meant, so another open window never stands in for a closed one.
TEST(WindowChoice, TheNamedWindowWhenItIsOpen) {
    struct Case {
        const char* aufrufendesFenster;
        OpenFlags open;
        std::optional<calc::Role> chosen;
    };
    // The open flags run Ist, Ist2, Soll, Soll2. The last row differs from the window's name only
    // in letter case and still matches, while an empty or unfamiliar name gives no window even
    // with all four open.
    const Case cases[] = {
        {"Orvik_Zenrech_350", {true, false, false, false}, calc::Role::Ist},
        {"Orvik_Zenrech_350Ist2", {false, true, false, false}, calc::Role::Ist2},
        {"Orvik_Zenrech_350Soll", {false, false, true, false}, calc::Role::Soll},
        {"Orvik_Zenrech_350Soll2", {false, false, false, true}, calc::Role::Soll2},
        {"Orvik_Zenrech_350", {false, true, true, true}, std::nullopt},       // named window closed
        {"Orvik_Zenrech_350Soll", {false, false, false, true}, std::nullopt},  // Soll2 open is not Soll
        {"", {true, true, true, true}, std::nullopt},
        {"Kundenkartei", {true, true, true, true}, std::nullopt},
        {"orvik_zenrech_350soll2", {false, false, false, true}, calc::Role::Soll2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawing::chooseWindow(QString::fromUtf8(c.aufrufendesFenster), c.open), c.chosen)
            << c.aufrufendesFenster;
    }
}

// The returned placement has a window even when both texts are empty. That differs from a default
// Placement, which has none: on a page the first puts (0, 0) at (288, 623), the second leaves it
// at (0, 0).
Placement withWidth(const char* breite, const char* höhe = "") {
    Placement p;
    p.window = drawing::OuterDimensions{QString::fromUtf8(breite), QString::fromUtf8(höhe)};
    return p;
}

TEST(Placement, ScreenCentresByTheOuterWidthOnlyInTheSetNamePicture) {
    struct Case {
        const char* breite;
        std::int64_t x;
    };
    // Caller position (0, 0); the 6.46 mm per pixel leaves the front a little off centre.
    const Case cases[] = {{"", 300}, {"773 mm", 240}, {"523 mm", 260}, {"3023 mm", 66}};
    for (const Case& c : cases) {
        Placement p = withWidth(c.breite);
        p.SetNameBildAktiv = true;
        p.ZeichenZusatzY = 10;
        // Half the outer width in pixels is taken off x 300: 773 / 6.46 is about 119.7, half of it
        // 59.8, and 300 − 59.8 comes to 240. An empty width takes nothing off. The y is just the
        // caller's 0 plus ZeichenZusatzY.
        EXPECT_EQ(drawing::placeOnScreen(0, 0, p), (CellPosition{c.x, 10})) << c.breite;
    }
}

// Without the set name picture the offset is (60, 150), so (5, 7) becomes (65, 157). Neither the
// window's width nor ZeichenZusatzY plays a part, although both are set here.
TEST(Placement, ScreenWithoutSetNamePictureUsesTheFixedOffset) {
    Placement p = withWidth("773 mm");
    p.ZeichenZusatzY = 10;
    EXPECT_EQ(drawing::placeOnScreen(5, 7, p), (CellPosition{65, 157}));

    // Set name picture, but no window chosen: only the extra y.
    Placement none;
    none.SetNameBildAktiv = true;
    none.ZeichenZusatzY = 10;
    EXPECT_EQ(drawing::placeOnScreen(5, 7, none), (CellPosition{5, 17}));
}

TEST(Placement, PageCentresByOuterWidthAndHeight) {
    struct Case {
        const char* breite;
        const char* höhe;
        CellPosition at;
    };
    // Each axis is shifted by its own measure and an empty text leaves that axis alone. Width 773
    // mm moves x from 288 to 228, height 390 mm moves y from 623 to 593, and the last row moves x
    // only.
    const Case cases[] = {
        {"", "", {288, 623}},
        {"773 mm", "390 mm", {228, 593}},
        {"523 mm", "290 mm", {247, 601}},
        {"3023 mm", "", {54, 623}},
    };
    for (const Case& c : cases) EXPECT_EQ(drawing::placeOnPage(0, 0, withWidth(c.breite, c.höhe)), c.at) << c.breite;

    // The caller's position is added to the placed corner: 228 + 120 = 348 and 593 + 56 = 649.
    // Without a window the position passes through unchanged.
    EXPECT_EQ(drawing::placeOnPage(120, 56, withWidth("773 mm", "390 mm")), (CellPosition{348, 649}));
    EXPECT_EQ(drawing::placeOnPage(120, 56, Placement{}), (CellPosition{120, 56}));
}

// The callback notes each role it is asked for, so the test sees which windows are read as well as
// where the cell lands.
TEST(Placement, OnlyTheChosenOpenWindowIsAsked) {
    std::vector<calc::Role> asked;
    const drawing::DimensionsOf dimensionsOf = [&](calc::Role role) {
        asked.push_back(role);
        return drawing::OuterDimensions{QStringLiteral("773 mm"), QStringLiteral("390 mm")};
    };
    const OpenFlags sollOpen{false, false, true, false};
    const QString soll = QStringLiteral("Orvik_Zenrech_350Soll");

    // No set name picture: the screen reads no window at all.
    Placement p = drawing::screenPlacement(soll, sollOpen, false, 10, dimensionsOf);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(drawing::placeOnScreen(0, 0, p), (CellPosition{60, 150}));

    p = drawing::screenPlacement(soll, sollOpen, true, 10, dimensionsOf);
    // Exactly one entry: the dimensions are fetched once, and only for the window that was chosen.
    // The 390 mm height it also returns has no effect on the screen's y, which stays 10.
    EXPECT_EQ(asked, (std::vector<calc::Role>{calc::Role::Soll}));
    EXPECT_EQ(drawing::placeOnScreen(0, 0, p), (CellPosition{240, 10}));

    // The list keeps growing across calls, so it is emptied before the page is tested. The later
    // check for a single Soll also relies on the closed Ist2 window having added nothing.
    asked.clear();
    p = drawing::pagePlacement(QStringLiteral("Orvik_Zenrech_350Ist2"), sollOpen, dimensionsOf);
    EXPECT_TRUE(asked.empty());  // Ist2 is closed
    EXPECT_EQ(drawing::placeOnPage(0, 0, p), (CellPosition{0, 0}));

    p = drawing::pagePlacement(soll, sollOpen, dimensionsOf);
    EXPECT_EQ(asked, (std::vector<calc::Role>{calc::Role::Soll}));
    EXPECT_EQ(drawing::placeOnPage(0, 0, p), (CellPosition{228, 593}));
}

// In print both measures shrink by 6.25: 750 / 6.25 = 120 and 350 / 6.25 = 56. Screen sizes count
// both edge lines, which is why neighbouring cells there advance by one pixel less than their
// size.
TEST(CellSize, FourSizesPerMediumAndNoOther) {
    using drawing::CellSize;
    EXPECT_EQ(drawing::cellSize(Medium::Screen, 750, 350), (CellSize{156, 73}));
    EXPECT_EQ(drawing::cellSize(Medium::Screen, 500, 350), (CellSize{104, 73}));
    EXPECT_EQ(drawing::cellSize(Medium::Screen, 750, 250), (CellSize{156, 52}));
    EXPECT_EQ(drawing::cellSize(Medium::Screen, 500, 250), (CellSize{104, 52}));
    EXPECT_EQ(drawing::cellSize(Medium::Print, 750, 350), (CellSize{120, 56}));
    EXPECT_EQ(drawing::cellSize(Medium::Print, 500, 350), (CellSize{80, 56}));
    EXPECT_EQ(drawing::cellSize(Medium::Print, 750, 250), (CellSize{120, 40}));
    EXPECT_EQ(drawing::cellSize(Medium::Print, 500, 250), (CellSize{80, 40}));
    EXPECT_FALSE(drawing::cellSize(Medium::Screen, 750, 300));
    // 350 is a valid height but not a valid width, so the two measures are not interchangeable.
    EXPECT_FALSE(drawing::cellSize(Medium::Print, 350, 350));
}

// The top edge line of the cell is the first primitive of every cell.
QLineF firstLine(const RecordingDevice& device) { return device.lines().at(0).line; }

// The painter comes in with a pen 3 wide, so the recorded width of 1 shows that the entry sets its
// own pen.
TEST(Entries, PrintEntryDrawsAtThePlacedCornerBoldWithAThinPen) {
    RecordingDevice device;
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, 3));
    drawing::RunningExtents extents;
    drawing::CellArgs cell;  // 750 x 350 "leer" at (0, 0)
    drawing::SchrankDrucken(painter, cell, withWidth("773 mm", "390 mm"), extents.ref());
    painter.end();

    // On paper the right edge lies a full cell width from the left one, 228 + 120 = 348. The
    // screen entry stops one short of that.
    EXPECT_EQ(firstLine(device), QLineF(228, 593, 348, 593));
    EXPECT_EQ(device.lines().at(0).penWidth, 1);
    const auto texts = device.texts();
    ASSERT_EQ(texts.size(), 1u);  // the row height; no feet in this row
    EXPECT_TRUE(texts[0].bold);
    // The running height grows by the full 56 in print, so the next row starts exactly one cell
    // height further down.
    EXPECT_EQ(extents, (drawing::RunningExtents{120, 56, 120, 56}));
}

TEST(Entries, ScreenEntryPlacesAndSizesTheCell) {
    RecordingDevice device;
    QPainter painter(&device);
    drawing::RunningExtents extents;
    drawing::CellArgs cell;
    cell.Breite = 500;
    cell.Höhe = 250;
    Placement p = withWidth("773 mm");
    p.SetNameBildAktiv = true;
    p.ZeichenZusatzY = 10;
    drawing::SchrankZeichnen(painter, cell, p, extents.ref());
    painter.end();

    // 104 x 52 at (240, 10): the top edge ends at the right edge x + 103.
    EXPECT_EQ(firstLine(device), QLineF(240, 10, 343, 10));
    // The running height grows by 52 − 1 = 51, which lets the next row start on this cell's bottom
    // line and share it. The last two values keep the full size, 104 x 52.
    EXPECT_EQ(extents, (drawing::RunningExtents{104, 51, 104, 52}));
}

TEST(Entries, AnUnknownSizeDrawsNothingAndKeepsTheExtents) {
    for (Medium medium : {Medium::Screen, Medium::Print}) {
        RecordingDevice device;
        QPainter painter(&device);
        // Four different non-zero values, so a reset, an addition or a swap of any field would
        // show.
        drawing::RunningExtents extents{7, 8, 9, 10};
        drawing::CellArgs cell;
        cell.Höhe = 300;
        if (medium == Medium::Screen)
            drawing::SchrankZeichnen(painter, cell, Placement{}, extents.ref());
        else
            drawing::SchrankDrucken(painter, cell, Placement{}, extents.ref());
        EXPECT_EQ(painter.pen().widthF(), 1);
        painter.end();
        EXPECT_TRUE(device.primitives().empty());
        EXPECT_EQ(extents, (drawing::RunningExtents{7, 8, 9, 10}));
    }
}

// A single cell leaves even the running position alone here. drawFront differs: with an inactive
// painter it still sets the position to zero.
TEST(Entries, AnInactivePainterDrawsNothingAndKeepsTheExtents) {
    QPainter painter;  // no device
    drawing::RunningExtents extents{7, 8, 9, 10};
    drawing::SchrankZeichnen(painter, drawing::CellArgs{}, Placement{}, extents.ref());
    drawing::SchrankDrucken(painter, drawing::CellArgs{}, Placement{}, extents.ref());
    EXPECT_EQ(extents, (drawing::RunningExtents{7, 8, 9, 10}));
}

TEST(CellArgs, EdgesSharedWithNeighboursComeFromTheirOwners) {
    using calc::FlagPart;
    drawing::CabinetFront front;
    front.Füsse = 3;
    // The grid is addressed by row, then column, but the flags and cellArgs by column, then row.
    // This is therefore the content of the cell that cellArgs looks up as (2, 3).
    front.grid.cell(3, 2) = QStringLiteral("Klapptüre $");
    // Must be a reference: the settings below have to reach front.flags, which cellArgs reads.
    auto& f = front.flags;
    f.set(2, 2, FlagPart::so, true);  // bottom edge of (2, 3)
    f.set(3, 3, FlagPart::sl, true);  // right edge of (2, 3)
    f.set(2, 3, FlagPart::i, true);
    f.set(2, 3, FlagPart::zt, true);
    f.set(2, 3, FlagPart::r, false);
    // Row 1 has no row beneath it to own its bottom edge, so here the cell's own su flag counts.
    // Higher up, the so flag of the row below is used.
    f.set(4, 1, FlagPart::su, true);  // bottom edge of (4, 1)
    f.set(5, 1, FlagPart::sl, true);  // right edge of the cabinet in row 1

    const drawing::CellArgs a = drawing::cellArgs(front, 2, 3, 500, 250);
    EXPECT_EQ(a.Breite, 500);
    EXPECT_EQ(a.Höhe, 250);
    EXPECT_EQ(a.FussArt, 0);
    EXPECT_TRUE(a.HöheAnzeigen);
    EXPECT_TRUE(a.BoxSU);
    EXPECT_TRUE(a.BoxSR);
    // The so flag set on (2, 2) shows up only as this cell's BoxSU. Its own top and left edges
    // were never set and stay off.
    EXPECT_FALSE(a.BoxSO);
    EXPECT_FALSE(a.BoxSL);
    EXPECT_TRUE(a.BoxI);
    EXPECT_TRUE(a.BoxZT);
    EXPECT_FALSE(a.BoxAT);
    EXPECT_FALSE(a.BoxR);
    // Panels that were not touched count as present, whereas the slotted edges, BoxI, BoxZT and
    // BoxAT are off until set.
    EXPECT_TRUE(a.BoxL && a.BoxU && a.BoxO && a.BoxM);
    EXPECT_EQ(a.Inhalt, "Klapptüre $");

    const drawing::CellArgs bottomRight = drawing::cellArgs(front, 4, 1, 750, 350);
    // Only the bottom row receives the cabinet's Füsse value; the cell in row 3 above got 0.
    EXPECT_EQ(bottomRight.FussArt, 3);
    EXPECT_TRUE(bottomRight.BoxSU);
    EXPECT_TRUE(bottomRight.BoxSR);
    EXPECT_EQ(bottomRight.Inhalt, " ");

    // Column 1 has no inner side panel flag.
    f.set(1, 2, FlagPart::sl, true);
    const drawing::CellArgs left = drawing::cellArgs(front, 1, 2, 750, 350);
    EXPECT_FALSE(left.BoxI);
    EXPECT_TRUE(left.BoxSL);
    EXPECT_FALSE(left.BoxSU);  // Box1_1_so, not Box1_1_su
}

}  // namespace
