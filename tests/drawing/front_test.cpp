// A whole cabinet front: where the walk puts every cell on screen and on a
// page, the running extents after it (also when it ends early), and the same
// drawing on every kind of paint device.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>

#include "drawing/cabinetdrawing.h"
#include "support/fakeui.h"
#include "testimage.h"

namespace {

using calc::FlagPart;
using drawing::CabinetFront;
using drawing::CellPosition;
using drawing::CellVisit;
using drawing::Medium;
using drawing::Placement;
using drawing::RunningExtents;
using namespace drawing_test;

// A front of the given column widths and row heights (row 1 first), every
// cell "leer".
CabinetFront frontOf(std::initializer_list<const char*> widths, std::initializer_list<const char*> heights) {
    CabinetFront f;
    int c = 1;
    for (const char* w : widths) f.grid.columnWidth(c++) = QString::fromUtf8(w);
    int r = 1;
    for (const char* h : heights) f.grid.rowHeight(r++) = QString::fromUtf8(h);
    for (int row = 1; row <= calc::kRows; ++row)
        for (int col = 1; col <= calc::kColumns; ++col)
            if (f.grid.columnWidth(col) != calc::kBlank && f.grid.rowHeight(row) != calc::kBlank)
                f.grid.cell(row, col) = QStringLiteral("leer");
    return f;
}

struct Drawn {
    int column, row;
    CellPosition at;  // before placement
};

// Draws the front on a scratch image and returns the cells in drawing order.
std::vector<Drawn> walk(Medium medium, const CabinetFront& front, std::int64_t columnTop, RunningExtents& extents,
                        const Placement& placement = {}) {
    QImage image = whiteImage(800, 900);
    QPainter painter(&image);
    std::vector<Drawn> drawn;
    drawing::drawFront(painter, medium, front, placement, columnTop, extents.ref(),
                       [&](const CellVisit& v, const RunningExtents&) {
                           drawn.push_back({v.column, v.row, {v.PosX, v.PosY}});
                       });
    return drawn;
}

std::vector<std::int64_t> columnXs(const std::vector<Drawn>& drawn) {
    std::vector<std::int64_t> xs;
    for (const Drawn& d : drawn)
        if (xs.empty() || xs.back() != d.at.x) xs.push_back(d.at.x);
    return xs;
}

std::vector<std::int64_t> rowYs(const std::vector<Drawn>& drawn, int column) {
    std::vector<std::int64_t> ys;
    for (const Drawn& d : drawn)
        if (d.column == column) ys.push_back(d.at.y);
    return ys;
}

std::int64_t screenTop(const CabinetFront& f) { return 336 - drawing::frontHeight(f.grid, Medium::Screen); }

TEST(ScreenFront, ColumnsAndRowsShareTheirEdgeLines) {
    struct Case {
        std::initializer_list<const char*> widths;
        std::vector<std::int64_t> canvasXs;
    };
    const Case cases[] = {
        {{"750er", "750er", "500er"}, {60, 215, 370}},
        {{"500er", "500er", "500er", "500er"}, {60, 163, 266, 369}},
        {{"750er", "500er", "750er", "750er"}, {60, 215, 318, 473}},
    };
    const auto six350 = {"350er", "350er", "350er", "350er", "350er", "350er"};
    for (const Case& c : cases) {
        const CabinetFront f = frontOf(c.widths, six350);
        RunningExtents extents;
        const auto drawn = walk(Medium::Screen, f, screenTop(f), extents);
        std::vector<std::int64_t> xs;
        for (std::int64_t x : columnXs(drawn)) xs.push_back(x + 60);
        EXPECT_EQ(xs, c.canvasXs);
        std::vector<std::int64_t> ys;
        for (std::int64_t y : rowYs(drawn, 1)) ys.push_back(y + 150);
        EXPECT_EQ(ys, (std::vector<std::int64_t>{48, 120, 192, 264, 336, 408}));
        EXPECT_EQ(extents.SummeBreite, 0);
        EXPECT_EQ(extents.SummeHöhe, 0);
    }
}

TEST(ScreenFront, MixedRowHeightsEndAtTheSameBottom) {
    const CabinetFront f = frontOf({"750er"}, {"350er", "250er", "350er", "250er"});
    EXPECT_EQ(screenTop(f), 86);
    RunningExtents extents;
    const auto drawn = walk(Medium::Screen, f, screenTop(f), extents);
    std::vector<std::int64_t> ys;
    for (std::int64_t y : rowYs(drawn, 1)) ys.push_back(y + 150);
    EXPECT_EQ(ys, (std::vector<std::int64_t>{236, 287, 359, 410}));
    EXPECT_EQ(extents, (RunningExtents{0, 0, 156, 73}));
}

TEST(ScreenFront, GapsKeepTheirPlace) {
    CabinetFront f = frontOf({"750er", "750er", "750er"}, {"350er", "350er", "350er"});
    f.grid.cell(1, 1) = calc::kBlank;  // bottom cell of column 1: no shared edge with column 2
    for (int row = 1; row <= 3; ++row) f.grid.cell(row, 2) = calc::kBlank;  // column 2 all gaps
    RunningExtents extents;
    const auto drawn = walk(Medium::Screen, f, screenTop(f), extents);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(columnXs(drawn), (std::vector<std::int64_t>{0, 312}));  // 0 + 156, then + 156 more
    EXPECT_EQ(rowYs(drawn, 3), (std::vector<std::int64_t>{117, 189, 261}));
}

TEST(ScreenFront, TheCallbackSeesTheExtentsTheCellLeft) {
    const CabinetFront f = frontOf({"500er"}, {"250er", "350er"});
    RunningExtents extents;
    QImage image = whiteImage(400, 500);
    QPainter painter(&image);
    std::vector<RunningExtents> seen;
    drawing::drawFront(painter, Medium::Screen, f, Placement{}, screenTop(f), extents.ref(),
                       [&](const CellVisit&, const RunningExtents& e) { seen.push_back(e); });
    // Top 336 − 125 = 211: row 2 (73 high) at 211, row 1 (52 high) at 283.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (RunningExtents{104, 283, 104, 73}));
    EXPECT_EQ(seen[1], (RunningExtents{104, 334, 104, 52}));
}

// The printed sketch: sketch top trunc(L − H / 2 + 75), here with L = 96.
std::int64_t sketchTop(const CabinetFront& f) {
    return static_cast<std::int64_t>(96 - drawing::frontHeight(f.grid, Medium::Print) / 2.0 + 75);
}

TEST(PrintFront, OneCell) {
    const CabinetFront f = frontOf({"750er"}, {"350er"});
    RunningExtents extents;
    const auto drawn = walk(Medium::Print, f, sketchTop(f), extents);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].at, (CellPosition{0, 143}));
    EXPECT_EQ(extents, (RunningExtents{0, 0, 120, 56}));
}

TEST(PrintFront, ColumnsFollowByTheFullWidth) {
    CabinetFront f = frontOf({"500er", "750er", "750er"}, {"350er", "250er", "350er"});
    f.grid.cell(3, 2) = calc::kBlank;  // a gap above drawn cells
    RunningExtents extents;
    const std::int64_t top = sketchTop(f);  // H = 152
    EXPECT_EQ(top, 95);
    const auto drawn = walk(Medium::Print, f, top, extents);
    EXPECT_EQ(columnXs(drawn), (std::vector<std::int64_t>{0, 80, 200}));
    EXPECT_EQ(rowYs(drawn, 1), (std::vector<std::int64_t>{95, 151, 191}));
    EXPECT_EQ(rowYs(drawn, 2), (std::vector<std::int64_t>{151, 191}));
    EXPECT_EQ(extents, (RunningExtents{0, 0, 120, 56}));
}

TEST(PrintFront, ARowWithoutAHeightTakesNoRoom) {
    CabinetFront f = frontOf({"750er"}, {"350er", "350er", "350er"});
    f.grid.rowHeight(2) = QStringLiteral("300er");
    EXPECT_EQ(drawing::frontHeight(f.grid, Medium::Print), 112);
    RunningExtents extents;
    const auto drawn = walk(Medium::Print, f, 0, extents);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].row, 3);
    EXPECT_EQ(drawn[1].row, 1);
    EXPECT_EQ(drawn[1].at.y, 56);
}

TEST(PrintFront, CellsArePlacedOnThePageByTheChosenWindow) {
    const CabinetFront f = frontOf({"750er"}, {"350er"});
    Placement p;
    p.window = drawing::OuterDimensions{QStringLiteral("773 mm"), QStringLiteral("390 mm")};
    QImage image = whiteImage(500, 900);
    QPainter painter(&image);
    painter.setPen(kBlack);
    RunningExtents extents;
    drawing::drawFront(painter, Medium::Print, f, p, 0, extents.ref());
    painter.end();
    // Placed at (228, 593), 120 x 56.
    EXPECT_TRUE(straightLine(image, 232, 593, 344, 593, kBlack));
    EXPECT_TRUE(straightLine(image, 348, 597, 348, 645, kBlack));
    EXPECT_TRUE(blank(image, QRect(0, 0, 500, 500)));
}

TEST(FrontExtents, AnyEndLeavesThePositionAtZero) {
    const CabinetFront f = frontOf({"750er", "500er"}, {"350er", "350er"});
    QImage image = whiteImage(600, 600);
    QPainter painter(&image);
    const QColor grey(128, 128, 128);
    painter.setPen(grey);

    // A walk that stops with an exception after its third cell.
    RunningExtents extents;
    int cells = 0;
    auto failing = [&](const CellVisit&, const RunningExtents&) {
        if (++cells == 3) throw std::runtime_error("Checkbox fehlt");
    };
    EXPECT_THROW(drawing::drawFront(painter, Medium::Screen, f, Placement{}, 0, extents.ref(), failing),
                 std::runtime_error);
    EXPECT_EQ(extents, (RunningExtents{0, 0, 104, 73}));
    EXPECT_EQ(painter.pen().color(), grey);

    // The next drawing starts where it should, even from a stale position.
    extents.SummeBreite = 77;
    extents.SummeHöhe = 33;
    std::vector<CellPosition> at;
    drawing::drawFront(painter, Medium::Screen, f, Placement{}, 0, extents.ref(),
                       [&](const CellVisit& v, const RunningExtents&) { at.push_back({v.PosX, v.PosY}); });
    EXPECT_EQ(at.front(), (CellPosition{0, 0}));
    EXPECT_EQ(extents, (RunningExtents{0, 0, 104, 73}));

    // A painter that cannot draw changes nothing but the position.
    QPainter inactive;
    extents = RunningExtents{5, 6, 7, 8};
    drawing::drawFront(inactive, Medium::Print, f, Placement{}, 0, extents.ref());
    EXPECT_EQ(extents, (RunningExtents{0, 0, 7, 8}));
}

TEST(FrontExtents, AWalkOfItsOwnIsResetByAFrontScope) {
    RunningExtents extents;
    QImage image = whiteImage(300, 300);
    QPainter painter(&image);
    try {
        const drawing::FrontScope scope(extents.ref());
        drawing::CellArgs cell;
        drawing::SchrankZeichnen(painter, cell, Placement{}, extents.ref());
        EXPECT_EQ(extents, (RunningExtents{156, 72, 156, 73}));
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(extents, (RunningExtents{0, 0, 156, 73}));
}

// Laying a front out without drawing it meets the same cells with the same
// extents as drawing it, on screen and on a page, gaps and a blank column
// included, and ends the same way.
TEST(FrontExtents, AWalkWithoutDrawingMeetsTheCellsAsTheDrawingDoes) {
    CabinetFront f = frontOf({"750er", " ", "500er", "750er"}, {"350er", "250er", "350er"});
    f.grid.cell(1, 1) = calc::kBlank;
    f.grid.cell(3, 4) = calc::kBlank;
    struct Seen {
        int column, row;
        std::int64_t x, y;
        RunningExtents after;
        bool operator==(const Seen&) const = default;
    };
    for (const Medium medium : {Medium::Screen, Medium::Print}) {
        const auto record = [](std::vector<Seen>& seen) {
            return [&seen](const CellVisit& v, const RunningExtents& e) {
                seen.push_back({v.column, v.row, v.PosX, v.PosY, e});
            };
        };
        std::vector<Seen> drawn, walked;
        RunningExtents drawnEnd{0, 0, 9, 9}, walkedEnd{0, 0, 9, 9};
        QImage image = whiteImage(800, 900);
        QPainter painter(&image);
        drawing::drawFront(painter, medium, f, Placement{}, 40, drawnEnd.ref(), record(drawn));
        drawing::walkFront(medium, f, 40, walkedEnd.ref(), record(walked));
        EXPECT_EQ(walked.size(), 7u);
        EXPECT_TRUE(walked == drawn);
        EXPECT_EQ(walkedEnd, drawnEnd);
    }
}

// --- devices ---------------------------------------------------------------

// A mixed 6 x 4 cabinet: every content, both widths and heights, castors,
// slotted tubes, shelves and a few panels taken out.
CabinetFront mixedCabinet() {
    CabinetFront f = frontOf({"750er", "500er", "750er", "500er"},
                             {"350er", "250er", "350er", "350er", "250er", "350er"});
    const char* contents[6][4] = {
        {"Ausziehtüre", "Hängeregister", "Einlegerahmen $", "Klapptüre"},  // row 1
        {"Einschubtüre $", "leer", "Ausziehtüre $", "Einschubtüre"},
        {"Hängeregister $", "Klapptüre $", "leer", "Einlegerahmen"},
        {"Klapptüre", "Ausziehtüre", "Hängeregister", " "},
        {"leer", "Einschubtüre", "Klapptüre $", "leer"},
        {"Einlegerahmen", "leer", "Einschubtüre $", "Hängeregister $"},  // row 6
    };
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) f.grid.cell(r, c) = QString::fromUtf8(contents[r - 1][c - 1]);
    f.Füsse = 2;
    f.flags.set(1, 6, FlagPart::so, true);
    f.flags.set(1, 3, FlagPart::sl, true);
    f.flags.set(5, 2, FlagPart::sl, true);
    f.flags.set(3, 1, FlagPart::su, true);
    f.flags.set(2, 5, FlagPart::zt, true);
    f.flags.set(3, 3, FlagPart::at, true);
    f.flags.set(3, 3, FlagPart::zt, true);
    f.flags.set(1, 5, FlagPart::at, true);
    f.flags.set(3, 2, FlagPart::i, true);
    f.flags.set(2, 3, FlagPart::m, false);
    f.flags.set(4, 4, FlagPart::o, false);
    return f;
}

void paintMixed(QPainter& painter, Medium medium) {
    const CabinetFront f = mixedCabinet();
    RunningExtents extents;
    const std::int64_t top = medium == Medium::Screen ? screenTop(f) : 0;
    painter.fillRect(QRect(0, 0, 739, 546), Qt::white);
    painter.setPen(Qt::black);
    drawing::drawFront(painter, medium, f, Placement{}, top, extents.ref());
}

class FrontWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintMixed(painter, Medium::Screen);
    }
};

TEST(Devices, ImagePixmapAndWidgetShowTheSameFront) {
    QImage image = whiteImage(739, 546);
    {
        QPainter painter(&image);
        paintMixed(painter, Medium::Screen);
    }
    QPixmap pixmap(739, 546);
    {
        QPainter painter(&pixmap);
        paintMixed(painter, Medium::Screen);
    }
    FrontWidget widget;
    widget.resize(739, 546);
    const QImage grabbed = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(grabbed, image);
}

TEST(Devices, AScaledPainterScalesTheWholeCell) {
    // A printed page's painter is scaled from points to device pixels; here 3 pixels per point.
    QImage image = whiteImage(600, 300);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.translate(30, 30);
    painter.scale(3, 3);
    RunningExtents extents;
    drawing::CellArgs cell;  // print 120 x 56 at (0, 10), no window: as passed
    cell.PosY = 10;
    cell.HöheAnzeigen = false;
    drawing::SchrankDrucken(painter, cell, Placement{}, extents.ref());
    painter.end();
    // The top edge at page y 10 is 3 pixels thick around y 60.
    EXPECT_TRUE(straightLine(image, 210, 59, 210, 61, kBlack));
    EXPECT_EQ(pixel(image, 210, 57), kWhite);
    EXPECT_EQ(pixel(image, 210, 63), kWhite);
    // The right edge at page x 120.
    EXPECT_TRUE(straightLine(image, 389, 120, 391, 120, kBlack));
}

TEST(Devices, APrintedPageInPoints) {
    const QString path = testing_support::tempHome() + QStringLiteral("/front.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter painter(&writer);
        ASSERT_TRUE(painter.isActive());
        painter.scale(600.0 / 72, 600.0 / 72);
        RunningExtents extents;
        std::vector<CellPosition> at;
        drawing::drawFront(painter, Medium::Print, mixedCabinet(), Placement{}, 100, extents.ref(),
                           [&](const CellVisit& v, const RunningExtents&) { at.push_back({v.PosX, v.PosY}); });
        EXPECT_EQ(at.size(), 23u);
        EXPECT_EQ(extents.SummeBreite, 0);
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST(Devices, AFullCabinetFront) {
    // Rendered for a look: set ZENRECH_DRAWING_PICTURES to a folder to keep the pictures.
    const QString folder = qEnvironmentVariable("ZENRECH_DRAWING_PICTURES");
    QImage screen = whiteImage(739, 546);
    {
        QPainter painter(&screen);
        paintMixed(painter, Medium::Screen);
    }
    QImage page = whiteImage(600, 420);
    {
        QPainter painter(&page);
        painter.translate(60, 0);
        paintMixed(painter, Medium::Print);
    }
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        screen.save(folder + QStringLiteral("/front-screen.png"));
        page.save(folder + QStringLiteral("/front-print.png"));
    }

    // Screen: columns at 60, 215, 318, 473; the front's right edge is the last
    // 500 column's, x 473 + 103. Rows 6 to 1 start at y 90, 162, 213, 285, 357,
    // 408 and end at 480; cell (4, 4) is missing, row 2 has a slotted edge.
    for (auto [from, to] : {std::pair{95, 157}, {167, 208}, {290, 352}, {413, 475}})
        EXPECT_TRUE(straightLine(screen, 576, from, 576, to, kBlack)) << from;
    EXPECT_TRUE(blank(screen, QRect(576, 218, 1, 62)));
    EXPECT_TRUE(blank(screen, QRect(583, 80, 100, 420)));
    // The slotted left edge of row 3, column 1 and the slotted right edge of row 2.
    EXPECT_EQ(pixel(screen, 60, 300), kGreen);
    EXPECT_EQ(pixel(screen, 576, 400), kGreen);
    // Soft castors: filled wheels under the bottom corners at y 480 + 7.
    EXPECT_EQ(pixel(screen, 60, 487), kBlack);
    // The missing cell (4, 4) is white inside.
    EXPECT_TRUE(blank(screen, QRect(480, 225, 90, 50)));

    // Print: 120 + 80 + 120 + 80 points wide, rows follow by their full height.
    EXPECT_TRUE(straightLine(page, 60 + 400, 10, 60 + 400, 50, kBlack));
    EXPECT_TRUE(blank(page, QRect(60 + 405, 0, 60, 300)));
}

}  // namespace
