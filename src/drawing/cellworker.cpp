// The two cell workers: one cell of the front in three stages, frame (edges
// with their slotted-tube marks, shelves, labels), content (doors, inlay
// frames, hanging files) and closing (connector balls, feet, panel marks),
// then the running extents. Screen and print share every stage; where they
// differ, Cell says so.
#include <QPainter>

#include "drawing/cabinetdrawing.h"
#include "drawing/graphics.h"

namespace drawing {

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// A cell's corner and size as passed, and the lines that depend on the medium:
// on screen the right and bottom edges lie one pixel inside the cell, so that
// neighbours drawn one pixel less apart share them.
struct Cell {
    bool screen;
    std::int64_t X, Y, W, H;

    std::int64_t right() const { return screen ? X + W - 1 : X + W; }
    std::int64_t bottom() const { return screen ? Y + H - 1 : Y + H; }
    double shelfLine() const { return screen ? Y + (H - 1) / 2.0 : Y + H / 2.0; }
    double midX() const { return X + W / 2.0; }
    double midY() const { return Y + H / 2.0; }
};

// --- frame stage -----------------------------------------------------------

void horizontalSlotMarks(Graphics& g, const Cell& c, std::int64_t p) {
    const std::int64_t x = c.X, R = c.right();
    g.drawLine(x + 5, p + 2, x + 10, p + 2);
    g.drawLine(x + 5, p - 2, x + 10, p - 2);
    g.drawLine(R - 5, p + 2, R - 10, p + 2);
    g.drawLine(R - 5, p - 2, R - 10, p - 2);
}

void verticalSlotMarks(Graphics& g, const Cell& c, std::int64_t p) {
    const std::int64_t y = c.Y, B = c.bottom();
    g.drawLine(p - 2, y + 5, p - 2, y + 10);
    g.drawLine(p + 2, y + 5, p + 2, y + 10);
    g.drawLine(p - 2, B - 5, p - 2, B - 10);
    g.drawLine(p + 2, B - 5, p + 2, B - 10);
}

void edges(Graphics& g, const Cell& c, const CellArgs& a) {
    const std::int64_t x = c.X, y = c.Y, R = c.right(), B = c.bottom();
    struct Edge {
        bool slotted;
        std::int64_t x1, y1, x2, y2;
        bool horizontal;
        std::int64_t p;
    };
    const Edge order[] = {
        {a.BoxSO, x, y, R, y, true, y},
        {a.BoxSU, x, B, R, B, true, B},
        {a.BoxSL, x, y, x, B, false, x},
        {a.BoxSR, R, y, R, B, false, R},
    };
    for (const Edge& e : order) {
        if (c.screen) g.setForeColor(e.slotted ? kGreen : kBlack);
        g.drawLine(e.x1, e.y1, e.x2, e.y2);
        if (!e.slotted) continue;
        if (e.horizontal)
            horizontalSlotMarks(g, c, e.p);
        else
            verticalSlotMarks(g, c, e.p);
    }
}

// An intermediate shelf is a line across the middle (blue on screen), a
// pull-out shelf a tray with its rims up (red); with both, the line sits 5
// below the tray.
void shelves(Graphics& g, const Cell& c, const CellArgs& a) {
    const double M = c.shelfLine();
    const double left = c.X + 10, right = c.right() - 10;
    if (a.BoxZT) {
        if (c.screen) g.setForeColor(kBlue);
        const double y = a.BoxAT ? M + 5 : M;
        g.drawLine(left, y, right, y);
    }
    if (a.BoxAT) {
        if (c.screen) g.setForeColor(kRed);
        g.drawLine(left, M, right, M);
        g.drawLine(left, M, left, M - 5);
        g.drawLine(right, M, right, M - 5);
    }
}

// Feet (1) are two small triangles under the bottom corners, castors wheels
// with a stroke along their top, filled for soft (2), open for hard (3).
void feet(Graphics& g, const Cell& c, std::int64_t FussArt) {
    const std::int64_t X = c.X, W = c.W, base = c.Y + c.H;
    if (FussArt == 1) {
        g.drawLine(X - 4, base + 6, X + 4, base + 6);
        g.drawLine(X - 4, base + 6, X, base + 2);
        g.drawLine(X, base + 2, X + 4, base + 6);
        g.drawLine(X + W - 5, base + 6, X + W + 3, base + 6);
        g.drawLine(X + W - 5, base + 6, X + W - 1, base + 2);
        g.drawLine(X + W - 1, base + 2, X + W + 3, base + 6);
        return;
    }
    if (FussArt != 2 && FussArt != 3) return;
    const bool soft = FussArt == 2;
    g.setForeColor(kBlack);
    g.drawOval(X - 4, base + 2, 8, 8);
    if (soft) g.fillOval(X - 4, base + 2, 8, 8);
    g.drawLine(X, base + 2, X + 4, base + 2);
    g.drawOval(X + W - 4, base + 2, 8, 8);
    if (soft) g.fillOval(X + W - 4, base + 2, 8, 8);
    g.setForeColor(kBlack);
    g.drawLine(X + W, base + 2, X + W + 4, base + 2);
}

bool hasFeet(std::int64_t FussArt) { return FussArt >= 1 && FussArt <= 3; }

void frameStage(Graphics& g, const Cell& c, const CellArgs& a, std::int64_t SummeBreite) {
    if (!c.screen) g.setBold(true);
    edges(g, c, a);
    if (c.screen) {
        shelves(g, c, a);
        g.setForeColor(kBlack);
    }
    // The column width under the bottom row's cells.
    if (hasFeet(a.FussArt)) {
        g.setTextSize(10);
        g.drawString(QString::number(a.Breite), c.X + c.W / 2.0 - 9, c.Y + c.H + 24);
    }
    if (!c.screen) feet(g, c, a.FussArt);
    // The row height 34 left of the front's left edge, whatever the column.
    if (a.HöheAnzeigen) {
        g.setTextSize(10);
        g.drawString(QString::number(a.Höhe), c.X - SummeBreite - 34, c.Y + c.H / 2.0 + 3);
    }
    g.setTextSize(5);
}

// --- content stage ---------------------------------------------------------

enum class Kind { Leer, Klapptüre, Einschubtüre, Ausziehtüre, Einlegerahmen, Hängeregister, Other };

struct Content {
    Kind kind;
    bool lockable;  // " $": the corner mark is an outline instead of filled
};

Content contentOf(const QString& Inhalt) {
    struct Entry {
        const char* text;
        Kind kind;
    };
    static const Entry kinds[] = {
        {"leer", Kind::Leer},
        {"Klapptüre", Kind::Klapptüre},
        {"Einschubtüre", Kind::Einschubtüre},
        {"Ausziehtüre", Kind::Ausziehtüre},
        {"Einlegerahmen", Kind::Einlegerahmen},
        {"Hängeregister", Kind::Hängeregister},
    };
    for (const Entry& e : kinds) {
        const QString plain = QString::fromUtf8(e.text);
        if (Inhalt.compare(plain, Qt::CaseInsensitive) == 0) return {e.kind, false};
        if (e.kind != Kind::Leer && Inhalt.compare(plain + QStringLiteral(" $"), Qt::CaseInsensitive) == 0)
            return {e.kind, true};
    }
    return {Kind::Other, false};
}

// The small triangle at the left end of the bottom line, right angle down left.
Triangle bottomTriangle(const Cell& c) {
    const double x = c.X, y = c.Y, h = c.H;
    return {QPointF(x + 8, y + h - 13), QPointF(x + 8, y + h - 8), QPointF(x + 13, y + h - 8)};
}

void triangle(Graphics& g, const Triangle& t, bool filled) {
    if (filled)
        g.fillPolygon(t);
    else
        g.drawPolygon(t);
}

// The short thick bar at the middle of the bottom edge, reaching below it.
void centreBar(Graphics& g, const Cell& c) {
    const double mid = c.midX();
    const std::int64_t y = c.Y, h = c.H;
    g.setPenWidth(2);
    g.drawLine(mid - 1, y + h - 4, mid - 1, y + h + 1);
    g.drawLine(mid, y + h - 3, mid, y + h);
    g.setPenWidth(1);
}

void flapDoor(Graphics& g, const Cell& c, bool filled) {
    const std::int64_t x = c.X, y = c.Y;
    if (filled) {
        g.fillPolygon({QPointF(x + 5, y + 5), QPointF(x + 15, y + 5), QPointF(x + 5, y + 15)});
        return;
    }
    g.drawLine(x + 5, y + 5, x + 15, y + 5);
    g.drawLine(x + 5, y + 5, x + 5, y + 15);
    g.drawLine(x + 5, y + 15, x + 15, y + 5);
}

void slidingDoor(Graphics& g, const Cell& c, bool filled) {
    const std::int64_t x = c.X, y = c.Y;
    if (filled) {
        g.fillRectangle(x + 5, y + 5, 10, 10);
        return;
    }
    g.drawLine(x + 5, y + 5, x + 5, y + 15);
    g.drawLine(x + 5, y + 5, x + 15, y + 5);
    g.drawLine(x + 15, y + 15, x + 5, y + 15);
    g.drawLine(x + 15, y + 15, x + 15, y + 5);
}

void pullOut(Graphics& g, const Cell& c, bool filled) {
    const std::int64_t x = c.X, y = c.Y, w = c.W, h = c.H;
    triangle(g, bottomTriangle(c), filled);
    g.drawLine(x + 8, y + h - 8, x + w - 8, y + h - 8);
    g.drawLine(x + 8, y + h - 8, x + 8, y + h - 12);
    g.drawLine(x + w - 8, y + h - 8, x + w - 8, y + h - 13);
    centreBar(g, c);
}

bool standardSize(const CellArgs& a) {
    return (a.Breite == 750 || a.Breite == 500) && (a.Höhe == 350 || a.Höhe == 250);
}

void inlayFrame(Graphics& g, const Cell& c, const CellArgs& a, bool filled) {
    if (standardSize(a)) g.drawRect(c.X + 10, c.Y + 15, c.W - 19, c.H - 22);
    pullOut(g, c, filled);
}

// Two frames side by side in a 750 column, one in a 500 column, each with a
// middle line, only in 350 rows; then the bottom line with its ticks.
void hangingFiles(Graphics& g, const Cell& c, const CellArgs& a, bool filled) {
    if (a.Breite != 750 && a.Breite != 500) return;
    const std::int64_t x = c.X, y = c.Y, w = c.W, h = c.H;
    const double halfW = w / 2.0, midY = y + h / 2.0;
    triangle(g, bottomTriangle(c), filled);
    if (a.Höhe == 350) {
        if (a.Breite == 750) {
            g.drawRect(x + 10, y + 10, halfW - 15, h - 20);
            g.drawRect(x + halfW + 5, y + 10, halfW - 15, h - 20);
            g.drawLine(x + 10, midY, x + halfW - 5, midY);
            g.drawLine(x + halfW + 5, midY, x + w - 10, midY);
        } else {
            const std::int64_t lineEnd = c.screen ? 83 : 58;
            g.drawRect(x + 20, y + 10, w - 40, h - 20);
            g.drawLine(x + 20, midY, x + lineEnd, midY);
        }
    }
    g.drawLine(x + 8, y + h - 8, x + w - 8, y + h - 8);
    g.drawLine(x + 8, y + h - 8, x + 8, y + h - 10);
    g.drawLine(x + w - 8, y + h - 8, x + w - 8, y + h - 10);
    centreBar(g, c);
}

void contentStage(Graphics& g, const Cell& c, const CellArgs& a) {
    const Content content = contentOf(a.Inhalt);
    const bool filled = !content.lockable;
    switch (content.kind) {
    case Kind::Leer:
    case Kind::Other:
        return;
    case Kind::Klapptüre:
        return flapDoor(g, c, filled);
    case Kind::Einschubtüre:
        return slidingDoor(g, c, filled);
    case Kind::Ausziehtüre:
        return pullOut(g, c, filled);
    case Kind::Einlegerahmen:
        return inlayFrame(g, c, a, filled);
    case Kind::Hängeregister:
        return hangingFiles(g, c, a, filled);
    }
}

// --- closing stage ---------------------------------------------------------

void connectorBalls(Graphics& g, const Cell& c) {
    const std::int64_t left = c.X - 2;
    const std::int64_t right = c.screen ? c.X + c.W - 3 : c.X + c.W - 2;
    const std::int64_t top = c.Y - 2, bottom = c.Y + c.H - 3;
    const std::pair<std::int64_t, std::int64_t> boxes[] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    g.setForeColor(kWhite);
    for (const auto& [x, y] : boxes) {
        g.drawOval(x, y, 5, 5);
        g.fillOval(x, y, 5, 5);
    }
    g.setForeColor(kBlack);
    for (const auto& [x, y] : boxes) g.drawOval(x, y, 5, 5);
}

void panelMarks(Graphics& g, const Cell& c, const CellArgs& a) {
    const double cx = c.midX(), cy = c.midY();
    const std::int64_t X = c.X, Y = c.Y, W = c.W, H = c.H;
    auto markU = [&] { if (a.BoxU) g.drawOval(cx - 4, Y + H - 4, 7, 7); };
    auto markO = [&] { if (a.BoxO) g.drawOval(cx - 4, Y - 3, 7, 7); };
    auto markI = [&] { if (a.BoxI) g.drawLine(X - 3, cy - 1, X + 3, cy - 1); };
    auto markR = [&] { if (a.BoxR) g.drawOval(X + W - 4, cy - 4, 7, 7); };
    auto markL = [&] { if (a.BoxL) g.drawOval(X - 3, cy - 4, 7, 7); };
    auto markM = [&] {
        if (!a.BoxM) return;
        g.drawLine(cx - 4, cy - 4, cx + 4, cy + 4);
        g.drawLine(cx + 4, cy - 4, cx - 4, cy + 4);
    };
    markU();
    markO();
    markI();
    if (c.screen) {
        markR();
        markL();
    } else {
        markL();
        markR();
    }
    markM();
}

void closingStage(Graphics& g, const Cell& c, const CellArgs& a) {
    connectorBalls(g, c);
    if (c.screen) feet(g, c, a.FussArt);
    panelMarks(g, c, a);
    if (!c.screen) shelves(g, c, a);
}

void drawCell(QPainter& painter, Medium medium, const CellArgs& a, CellSize size, ExtentsRef extents) {
    if (!painter.isActive()) return;
    Graphics g(painter);
    const Cell c{medium == Medium::Screen, a.PosX, a.PosY, size.ZellenBreite, size.ZellenHöhe};
    frameStage(g, c, a, extents.SummeBreite);
    contentStage(g, c, a);
    closingStage(g, c, a);

    // Only a cell drawn to its end moves the running position on.
    advanceExtents(medium, size, extents);
}

}  // namespace

void SchrankZeichnenRaster(QPainter& painter, const CellArgs& cell, CellSize size, ExtentsRef extents) {
    drawCell(painter, Medium::Screen, cell, size, extents);
}

void SchrankDruckenRaster(QPainter& painter, const CellArgs& cell, CellSize size, ExtentsRef extents) {
    drawCell(painter, Medium::Print, cell, size, extents);
}

}  // namespace drawing
