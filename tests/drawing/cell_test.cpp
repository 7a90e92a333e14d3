// One cell of the front: its frame with slotted-tube marks, shelves and
// labels, its content, and its closing marks (connector balls, feet, panel
// marks), checked on the pixels of an image and, where the values are half
// pixels, on the recorded coordinates.
#include <gtest/gtest.h>

#include <QPainter>
#include <initializer_list>

#include "drawing/cabinetdrawing.h"
#include "recordingdevice.h"
#include "testimage.h"

namespace {

using drawing::CellArgs;
using drawing::Medium;
using drawing::Placement;
using drawing::RunningExtents;
using namespace drawing_test;

// With the set name picture on and no window chosen, both entries draw the
// cell exactly where it is passed.
Placement asPassed() {
    Placement p;
    p.SetNameBildAktiv = true;
    return p;
}

void drawCell(QPainter& painter, Medium medium, const CellArgs& cell, RunningExtents& extents) {
    if (medium == Medium::Screen)
        drawing::SchrankZeichnen(painter, cell, asPassed(), extents.ref());
    else
        drawing::SchrankDrucken(painter, cell, asPassed(), extents.ref());
}

// A cell at (20, 20) without labels, unless the test asks for them.
CellArgs cellAt20(std::int64_t breite = 750, std::int64_t höhe = 350) {
    CellArgs a;
    a.PosX = 20;
    a.PosY = 20;
    a.Breite = breite;
    a.Höhe = höhe;
    a.HöheAnzeigen = false;
    return a;
}

QImage cellImage(Medium medium, const CellArgs& cell, const QColor& pageColour = kBlack) {
    QImage image = whiteImage(240, 160);
    QPainter painter(&image);
    painter.setPen(pageColour);
    RunningExtents extents;
    drawCell(painter, medium, cell, extents);
    return image;
}

// --- frame -----------------------------------------------------------------

TEST(Frame, ScreenEdgesLieOnePixelInsideTheRightAndBottom) {
    const QImage img = cellImage(Medium::Screen, cellAt20());  // 156 x 73: R = 175, B = 92
    EXPECT_TRUE(straightLine(img, 24, 20, 170, 20, kBlack));
    EXPECT_TRUE(straightLine(img, 24, 92, 170, 92, kBlack));
    EXPECT_TRUE(straightLine(img, 20, 24, 20, 88, kBlack));
    EXPECT_TRUE(straightLine(img, 175, 24, 175, 88, kBlack));
    EXPECT_TRUE(blank(img, QRect(176, 24, 10, 65)));
    EXPECT_TRUE(blank(img, QRect(24, 93, 147, 1)));
    EXPECT_TRUE(blank(img, QRect(24, 24, 148, 65)));  // "leer", no flags: nothing inside
}

TEST(Frame, PrintEdgesRunToTheFullSizeInThePagesColour) {
    const QColor grey(128, 128, 128);
    const QImage img = cellImage(Medium::Print, cellAt20(), grey);  // 120 x 56: R = 140, B = 76
    EXPECT_TRUE(straightLine(img, 24, 20, 136, 20, grey));
    EXPECT_TRUE(straightLine(img, 24, 76, 136, 76, grey));
    EXPECT_TRUE(straightLine(img, 20, 24, 20, 72, grey));
    EXPECT_TRUE(straightLine(img, 140, 24, 140, 72, grey));
    EXPECT_TRUE(blank(img, QRect(24, 24, 113, 46)));
}

struct Line {
    int x1, y1, x2, y2;
};

struct SlotCase {
    const char* edge;
    bool CellArgs::*flag;
    Line line;
    Line marks[4];
};

// Screen cell 156 x 73 at (20, 20): x 20, y 20, R 175, B 92. Each mark is
// 5 long, 2 to either side of the edge, starting 5 in from an end.
const SlotCase kSlotCases[] = {
    {"top", &CellArgs::BoxSO, {24, 20, 170, 20}, {{25, 22, 30, 22}, {25, 18, 30, 18}, {170, 22, 165, 22}, {170, 18, 165, 18}}},
    {"bottom", &CellArgs::BoxSU, {24, 92, 170, 92}, {{25, 94, 30, 94}, {25, 90, 30, 90}, {170, 94, 165, 94}, {170, 90, 165, 90}}},
    {"left", &CellArgs::BoxSL, {20, 24, 20, 88}, {{18, 25, 18, 30}, {22, 25, 22, 30}, {18, 87, 18, 82}, {22, 87, 22, 82}}},
    {"right", &CellArgs::BoxSR, {175, 24, 175, 88}, {{173, 25, 173, 30}, {177, 25, 177, 30}, {173, 87, 173, 82}, {177, 87, 177, 82}}},
};

TEST(Frame, ASlottedEdgeIsGreenWithFourMarks) {
    for (const SlotCase& c : kSlotCases) {
        CellArgs a = cellAt20();
        a.*c.flag = true;
        const QImage img = cellImage(Medium::Screen, a);
        EXPECT_TRUE(straightLine(img, c.line.x1, c.line.y1, c.line.x2, c.line.y2, kGreen)) << c.edge;
        for (const Line& m : c.marks) EXPECT_TRUE(straightLine(img, m.x1, m.y1, m.x2, m.y2, kGreen)) << c.edge;

        // The other edges stay plain black; without the flag no mark.
        const QImage plain = cellImage(Medium::Screen, cellAt20());
        EXPECT_TRUE(straightLine(plain, c.line.x1, c.line.y1, c.line.x2, c.line.y2, kBlack)) << c.edge;
        for (const Line& m : c.marks) EXPECT_TRUE(blank(plain, QRect(QPoint(m.x1, m.y1), QPoint(m.x2, m.y2)).normalized())) << c.edge;
    }
}

TEST(Frame, PrintedSlotMarksHaveThePagesColour) {
    const QColor grey(128, 128, 128);
    CellArgs a = cellAt20();
    a.BoxSO = true;
    const QImage img = cellImage(Medium::Print, a, grey);
    EXPECT_TRUE(straightLine(img, 25, 22, 30, 22, grey));
    EXPECT_TRUE(straightLine(img, 25, 18, 30, 18, grey));
    EXPECT_TRUE(straightLine(img, 135, 22, 130, 22, grey));  // R − 5 = 135 on print
    EXPECT_FALSE(anyPixel(img, img.rect(), kGreen));
}

TEST(Frame, ShelvesOnScreen) {
    // 73 high: the shelf line M is y + 36 = 56; from x + 10 = 30 to R − 10 = 165.
    struct Case {
        bool zt, at;
        int blueRow;  // 0: no blue
        bool redTray;
    };
    const Case cases[] = {{true, false, 56, false}, {false, true, 0, true}, {true, true, 61, true}};
    for (const Case& c : cases) {
        CellArgs a = cellAt20();
        a.BoxZT = c.zt;
        a.BoxAT = c.at;
        const QImage img = cellImage(Medium::Screen, a);
        if (c.blueRow)
            EXPECT_TRUE(straightLine(img, 30, c.blueRow, 165, c.blueRow, kBlue)) << c.zt << c.at;
        else
            EXPECT_FALSE(anyPixel(img, img.rect(), kBlue));
        if (c.redTray) {
            EXPECT_TRUE(straightLine(img, 30, 56, 165, 56, kRed));
            EXPECT_TRUE(straightLine(img, 30, 51, 30, 56, kRed));  // rims up
            EXPECT_TRUE(straightLine(img, 165, 51, 165, 56, kRed));
            EXPECT_TRUE(blank(img, QRect(30, 57, 1, 4)));
        } else {
            EXPECT_FALSE(anyPixel(img, img.rect(), kRed));
        }
    }
}

TEST(Frame, ShelvesOfAShallowScreenCellLieOnHalfPixels) {
    RecordingDevice device;
    QPainter painter(&device);
    RunningExtents extents;
    CellArgs a;  // 750 x 250 at (0, 0): 156 x 52
    a.Höhe = 250;
    a.BoxZT = a.BoxAT = true;
    drawCell(painter, Medium::Screen, a, extents);
    painter.end();
    const auto& all = device.primitives();
    const int tray = device.indexOfLine({10, 25.5}, {145, 25.5});
    const int shelf = device.indexOfLine({10, 30.5}, {145, 30.5});
    ASSERT_GE(tray, 0);
    ASSERT_GE(shelf, 0);
    EXPECT_EQ(all[tray].pen, kRed);
    EXPECT_EQ(all[shelf].pen, kBlue);
    EXPECT_TRUE(device.hasLine({10, 25.5}, {10, 20.5}));
    EXPECT_TRUE(device.hasLine({145, 25.5}, {145, 20.5}));
}

TEST(Frame, PrintedShelvesComeAfterThePanelMarks) {
    RecordingDevice device;
    QPainter painter(&device);
    RunningExtents extents;
    CellArgs a;  // print 120 x 56 at (0, 0): M = 28, from 10 to R − 10 = 110
    a.BoxZT = a.BoxM = true;
    drawCell(painter, Medium::Print, a, extents);
    painter.end();
    const int shelf = device.indexOfLine({10, 28}, {110, 28});
    const int cross = device.indexOfLine({56, 24}, {64, 32});
    ASSERT_GE(shelf, 0);
    ASSERT_GE(cross, 0);
    EXPECT_GT(shelf, cross);
    EXPECT_EQ(device.primitives()[shelf].pen, kBlack);
}

// --- labels ----------------------------------------------------------------

TEST(Labels, RowHeightStandsLeftOfTheFrontAndColumnWidthUnderTheBottomRow) {
    RecordingDevice device;
    QPainter painter(&device);
    RunningExtents extents;
    extents.SummeBreite = 40;  // the cell is the second of its row
    CellArgs a;
    a.PosX = 100;
    a.PosY = 10;
    drawCell(painter, Medium::Screen, a, extents);
    EXPECT_EQ(painter.font().pixelSize(), 5);
    painter.end();
    auto texts = device.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "350");
    EXPECT_EQ(texts[0].at, QPointF(26, 49.5));
    EXPECT_EQ(texts[0].textSize, 10);

    struct Case {
        std::int64_t fussArt;
        bool widthLabel;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        RecordingDevice d;
        QPainter p(&d);
        RunningExtents e;
        CellArgs b;
        b.Breite = 500;
        b.HöheAnzeigen = false;
        b.FussArt = c.fussArt;
        drawCell(p, Medium::Screen, b, e);
        p.end();
        texts = d.texts();
        ASSERT_EQ(texts.size(), c.widthLabel ? 1u : 0u) << c.fussArt;
        if (!c.widthLabel) continue;
        EXPECT_EQ(texts[0].text, "500");
        EXPECT_EQ(texts[0].at, QPointF(43, 97));
        EXPECT_EQ(texts[0].textSize, 10);
    }
}

TEST(Labels, PrintedLabelsAreBold) {
    RecordingDevice device;
    QPainter painter(&device);
    RunningExtents extents;
    CellArgs a;  // 120 x 56 at (0, 0)
    a.FussArt = 1;
    drawCell(painter, Medium::Print, a, extents);
    EXPECT_EQ(painter.font().pixelSize(), 5);
    EXPECT_TRUE(painter.font().bold());
    painter.end();
    const auto texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "750");
    EXPECT_EQ(texts[0].at, QPointF(51, 80));
    EXPECT_EQ(texts[1].text, "350");
    EXPECT_EQ(texts[1].at, QPointF(-34, 31));
    for (const auto& t : texts) EXPECT_TRUE(t.bold);
}

TEST(Labels, TextIsVisibleWhereItIsWritten) {
    CellArgs a = cellAt20();
    a.PosX = 60;
    a.HöheAnzeigen = true;
    a.FussArt = 1;
    const QImage img = cellImage(Medium::Screen, a);
    // "350" from x 26 on the baseline 59.5; "750" from x 129 on the baseline 117.
    EXPECT_FALSE(blank(img, QRect(26, 50, 20, 10)));
    EXPECT_FALSE(blank(img, QRect(129, 108, 20, 10)));
    EXPECT_TRUE(blank(img, QRect(0, 0, 25, 160)));
}

// --- content ---------------------------------------------------------------

// Probe pixels of a 156 x 73 screen cell at (20, 20).
enum Probe : unsigned {
    CornerInside = 1 << 0,    // (27, 27) inside the top-left triangle
    CornerEdge = 1 << 1,      // (30, 25) top of the triangle or square
    SquareInside = 1 << 2,    // (33, 33) inside the square, outside the triangle
    SquareRight = 1 << 3,     // (35, 33) right side of the outlined square
    BottomLine = 1 << 4,      // (100, 85) the bottom line at y + 65
    HighRightTick = 1 << 5,   // (168, 81) a right tick up to y + 60
    TriangleInside = 1 << 6,  // (29, 83) inside the bottom-left triangle
    CentreBar = 1 << 7,       // (97, 90) the thick bar at mid-width
    InlayTop = 1 << 8,        // (100, 35) top of the inlay rectangle
    FrameLeft = 1 << 9,       // (30, 50) left side of the inlay or left file frame
    FrameRight = 1 << 10,     // (103, 50) left side of the right file frame
};

struct ProbePoint {
    Probe probe;
    int x, y;
};
const ProbePoint kProbes[] = {
    {CornerInside, 27, 27}, {CornerEdge, 30, 25}, {SquareInside, 33, 33}, {SquareRight, 35, 33},
    {BottomLine, 100, 85},  {HighRightTick, 168, 81}, {TriangleInside, 29, 83}, {CentreBar, 97, 90},
    {InlayTop, 100, 35},    {FrameLeft, 30, 50},      {FrameRight, 103, 50},
};

constexpr unsigned kPullOut = BottomLine | HighRightTick | CentreBar;
constexpr unsigned kHangingFiles = BottomLine | CentreBar | FrameLeft | FrameRight;

struct ContentCase {
    const char* inhalt;
    unsigned black;  // every other probe is white
};
const ContentCase kContents[] = {
    {"leer", 0},
    {"Klapptüre", CornerInside | CornerEdge},
    {"Klapptüre $", CornerEdge},
    {"Einschubtüre", CornerInside | CornerEdge | SquareInside},
    {"Einschubtüre $", CornerEdge | SquareRight},
    {"Ausziehtüre", kPullOut | TriangleInside},
    {"Ausziehtüre $", kPullOut},
    {"Einlegerahmen", kPullOut | TriangleInside | InlayTop | FrameLeft},
    {"Einlegerahmen $", kPullOut | InlayTop | FrameLeft},
    {"Hängeregister", kHangingFiles | TriangleInside},
    {"Hängeregister $", kHangingFiles},
    {"klapptüre", CornerInside | CornerEdge},  // the texts compare without case
    {" ", 0},
    {"Schublade", 0},
    {"", 0},
};

TEST(Content, EachKindDrawsItsMarksAndNoOther) {
    for (const ContentCase& c : kContents) {
        CellArgs a = cellAt20();
        a.Inhalt = QString::fromUtf8(c.inhalt);
        QImage img = whiteImage(240, 160);
        QPainter painter(&img);
        RunningExtents extents;
        drawCell(painter, Medium::Screen, a, extents);

        for (const ProbePoint& p : kProbes) {
            const QColor expected = (c.black & p.probe) ? kBlack : kWhite;
            EXPECT_EQ(pixel(img, p.x, p.y), expected) << c.inhalt << " at " << p.x << "," << p.y;
        }
        // Every content ends the same way: extents advanced, black, pen 1, text size 5.
        EXPECT_EQ(extents, (RunningExtents{156, 72, 156, 73})) << c.inhalt;
        EXPECT_EQ(painter.pen().color(), kBlack) << c.inhalt;
        EXPECT_EQ(painter.pen().widthF(), 1) << c.inhalt;
        EXPECT_EQ(painter.font().pixelSize(), 5) << c.inhalt;
    }
}

// Recorded primitives of one cell at (x, y) = (100, 20).
RecordingDevice* recordCell(RecordingDevice& device, Medium medium, std::int64_t breite, std::int64_t höhe,
                            const char* inhalt) {
    QPainter painter(&device);
    RunningExtents extents;
    CellArgs a;
    a.PosX = 100;
    a.PosY = 20;
    a.Breite = breite;
    a.Höhe = höhe;
    a.HöheAnzeigen = false;
    a.Inhalt = QString::fromUtf8(inhalt);
    drawCell(painter, medium, a, extents);
    return &device;
}

const Primitive* polygonWith(const RecordingDevice& d, QPointF a, QPointF b, QPointF c) {
    for (const Primitive& p : d.primitives())
        if (p.kind == Primitive::Kind::Polygon && p.polygon == QPolygonF({a, b, c})) return &p;
    return nullptr;
}

TEST(Content, PullOutDoorOnScreen) {
    RecordingDevice d;
    recordCell(d, Medium::Screen, 750, 350, "Ausziehtüre");  // 156 x 73
    const Primitive* t = polygonWith(d, {108, 80}, {108, 85}, {113, 85});
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->filled());
    EXPECT_TRUE(d.hasLine({108, 85}, {248, 85}));
    EXPECT_TRUE(d.hasLine({108, 85}, {108, 81}));
    EXPECT_TRUE(d.hasLine({248, 85}, {248, 80}));
    const int first = d.indexOfLine({177, 89}, {177, 94});
    const int second = d.indexOfLine({178, 90}, {178, 93});
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(d.primitives()[first].penWidth, 2);
    EXPECT_EQ(d.primitives()[second].penWidth, 2);
    EXPECT_TRUE(d.rects().empty());
}

TEST(Content, LockableInlayFrameOnPrint) {
    RecordingDevice d;
    recordCell(d, Medium::Print, 500, 250, "Einlegerahmen $");  // 80 x 40
    const auto rects = d.rects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, QRectF(110, 35, 61, 18));
    EXPECT_FALSE(rects[0].filled());
    const Primitive* t = polygonWith(d, {108, 47}, {108, 52}, {113, 52});
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->filled());
    EXPECT_TRUE(d.hasLine({108, 52}, {172, 52}));
    EXPECT_TRUE(d.hasLine({108, 52}, {108, 48}));
    EXPECT_TRUE(d.hasLine({172, 52}, {172, 47}));
    EXPECT_TRUE(d.hasLine({139, 56}, {139, 61}));
    EXPECT_TRUE(d.hasLine({140, 57}, {140, 60}));
}

TEST(Content, HangingFilesInEveryColumnAndRow) {
    struct FrameCase {
        Medium medium;
        std::int64_t breite, höhe;
        std::vector<QRectF> frames;
        std::vector<QLineF> middleLines;
        double bottom;  // y of the bottom line
        double lineEnd;
    };
    const FrameCase cases[] = {
        {Medium::Screen, 750, 350, {{110, 30, 63, 53}, {183, 30, 63, 53}}, {{110, 56.5, 173, 56.5}, {183, 56.5, 246, 56.5}}, 85, 248},
        {Medium::Screen, 500, 350, {{120, 30, 64, 53}}, {{120, 56.5, 183, 56.5}}, 85, 196},
        {Medium::Print, 500, 350, {{120, 30, 40, 36}}, {{120, 48, 158, 48}}, 68, 172},
        {Medium::Screen, 750, 250, {}, {}, 64, 248},
        {Medium::Print, 500, 250, {}, {}, 52, 172},
    };
    for (const FrameCase& c : cases) {
        RecordingDevice d;
        recordCell(d, c.medium, c.breite, c.höhe, "Hängeregister $");
        std::vector<QRectF> frames;
        for (const auto& r : d.rects()) frames.push_back(r.rect);
        EXPECT_EQ(frames, c.frames) << c.breite << "x" << c.höhe;
        for (const QLineF& l : c.middleLines) EXPECT_TRUE(d.hasLine(l.p1(), l.p2())) << c.breite << "x" << c.höhe;
        EXPECT_TRUE(d.hasLine({108, c.bottom}, {c.lineEnd, c.bottom}));
        EXPECT_TRUE(d.hasLine({108, c.bottom}, {108, c.bottom - 2}));  // both ticks 2 high
        EXPECT_TRUE(d.hasLine({c.lineEnd, c.bottom}, {c.lineEnd, c.bottom - 2}));
        const Primitive* t = polygonWith(d, {108, c.bottom - 5}, {108, c.bottom}, {113, c.bottom});
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->filled());
    }
}

// --- closing marks ---------------------------------------------------------

TEST(ClosingMarks, ConnectorBallsSitOnTheCornersWhiteWithABlackRing) {
    struct Case {
        Medium medium;
        int right, bottom;  // corner pixels of the cell at (20, 20)
        int lowerRingTop;   // top row of the bottom balls' rings: y + h − 3
    };
    for (const Case& c : {Case{Medium::Screen, 175, 92, 90}, Case{Medium::Print, 140, 76, 73}}) {
        const QImage img = cellImage(c.medium, cellAt20());
        for (int x : {20, c.right}) {
            EXPECT_EQ(pixel(img, x, 20), kWhite) << x;
            EXPECT_EQ(pixel(img, x, c.bottom), kWhite) << x;
            EXPECT_EQ(pixel(img, x, 18), kBlack) << x;  // top of the ring, 2 above
            EXPECT_EQ(pixel(img, x, c.lowerRingTop), kBlack) << x;
        }
    }

    RecordingDevice d;
    recordCell(d, Medium::Print, 750, 350, "leer");  // 120 x 56 at (100, 20)
    std::vector<QRectF> rings;
    for (const auto& e : d.ellipses())
        if (!e.filled() && e.pen == kBlack) rings.push_back(e.rect);
    const std::vector<QRectF> corners = {{98, 18, 5, 5}, {98, 73, 5, 5}, {218, 18, 5, 5}, {218, 73, 5, 5}};
    EXPECT_EQ(rings, corners);
}

TEST(ClosingMarks, FeetAndCastorsUnderTheBottomCorners) {
    // Screen cell 156 x 73 at (20, 20): the cell's lower edge y + h is 93.
    struct Case {
        std::int64_t fussArt;
        bool feet, soft, hard;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                          {3, false, false, true},  {4, false, false, false}};
    for (const Case& c : cases) {
        CellArgs a = cellAt20();
        a.FussArt = c.fussArt;
        const QImage img = cellImage(Medium::Screen, a);
        for (int x : {20, 176}) {  // left foot at X, right castor at X + W − 4 + 4
            const QRect under(x - 5, 96, 11, 9);  // below the corner balls
            if (!c.feet && !c.soft && !c.hard) {
                EXPECT_TRUE(blank(img, under)) << c.fussArt;
                continue;
            }
            if (c.feet) {
                const int left = x == 20 ? 16 : 171;
                EXPECT_TRUE(straightLine(img, left, 99, left + 8, 99, kBlack)) << c.fussArt;
                EXPECT_EQ(pixel(img, x == 20 ? 20 : 175, 95), kBlack);  // apex
                EXPECT_EQ(pixel(img, x, 101), kWhite);
            } else {
                EXPECT_EQ(pixel(img, x, 101), c.soft ? kBlack : kWhite) << c.fussArt;
                EXPECT_TRUE(anyPixel(img, QRect(x - 4, 98, 2, 3), kBlack)) << c.fussArt;  // rim
                EXPECT_TRUE(straightLine(img, x, 95, x + 4, 95, kBlack)) << c.fussArt;    // stroke
            }
        }
        // The width label goes with the feet.
        EXPECT_EQ(blank(img, QRect(85, 105, 30, 14)), !(c.feet || c.soft || c.hard)) << c.fussArt;
    }
}

struct FlagCase {
    const char* name;
    bool CellArgs::*flag;
    QPoint on;
};

// Screen cell 156 x 52 at (20, 20): centre (98, 46).
const FlagCase kFlagCases[] = {
    {"u", &CellArgs::BoxU, {98, 68}},   // top of the ring in the middle of the bottom edge
    {"o", &CellArgs::BoxO, {98, 24}},   // bottom of the ring in the middle of the top edge
    {"i", &CellArgs::BoxI, {22, 45}},   // the dash across the left edge
    {"l", &CellArgs::BoxL, {24, 45}},   // right side of the ring on the left edge
    {"r", &CellArgs::BoxR, {172, 45}},  // left side of the ring on the right edge
    {"m", &CellArgs::BoxM, {95, 43}},   // the cross in the centre
};

TEST(ClosingMarks, EachPanelFlagHasItsOwnMark) {
    for (const FlagCase& c : kFlagCases) {
        CellArgs a = cellAt20(750, 250);
        a.*c.flag = true;
        const QImage img = cellImage(Medium::Screen, a);
        for (const FlagCase& other : kFlagCases) {
            const QColor expected = other.flag == c.flag ? kBlack : kWhite;
            EXPECT_EQ(pixel(img, other.on.x(), other.on.y()), expected) << c.name << " probed at " << other.name;
        }
    }
}

TEST(ClosingMarks, PanelMarkGeometry) {
    RecordingDevice d;
    {
        QPainter painter(&d);
        RunningExtents extents;
        CellArgs a;  // screen 104 x 52 at (100, 200)
        a.PosX = 100;
        a.PosY = 200;
        a.Breite = 500;
        a.Höhe = 250;
        a.BoxL = a.BoxI = true;
        drawCell(painter, Medium::Screen, a, extents);
    }
    auto has = [&](const QRectF& box) {
        for (const auto& e : d.ellipses())
            if (e.rect == box) return true;
        return false;
    };
    EXPECT_TRUE(has({201, 249, 5, 5}));  // bottom-right ball
    EXPECT_TRUE(has({97, 222, 7, 7}));   // l ring
    EXPECT_TRUE(d.hasLine({97, 225}, {103, 225}));

    RecordingDevice e;
    {
        QPainter painter(&e);
        RunningExtents extents;
        CellArgs a;  // screen 156 x 73 at (0, 0): centre (78, 36.5)
        a.BoxR = a.BoxM = true;
        drawCell(painter, Medium::Screen, a, extents);
    }
    bool ring = false;
    for (const auto& el : e.ellipses()) ring = ring || el.rect == QRectF(152, 32.5, 7, 7);
    EXPECT_TRUE(ring);
    EXPECT_TRUE(e.hasLine({74, 32.5}, {82, 40.5}));
    EXPECT_TRUE(e.hasLine({82, 32.5}, {74, 40.5}));
}

TEST(ClosingMarks, RightAndLeftRingsSwapPlacesInTheDrawingOrderOnPrint) {
    for (Medium medium : {Medium::Screen, Medium::Print}) {
        RecordingDevice d;
        {
            QPainter painter(&d);
            RunningExtents extents;
            CellArgs a;
            a.BoxL = a.BoxR = true;
            drawCell(painter, medium, a, extents);
        }
        std::vector<double> lefts;  // the 7 x 7 rings, in drawing order
        for (const auto& e : d.ellipses())
            if (e.rect.width() == 7) lefts.push_back(e.rect.left());
        const double right = medium == Medium::Screen ? 152 : 116;
        const std::vector<double> expected =
            medium == Medium::Screen ? std::vector<double>{right, -3} : std::vector<double>{-3, right};
        EXPECT_EQ(lefts, expected);
    }
}

}  // namespace
