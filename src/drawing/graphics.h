// The few drawing calls the cabinet front needs, on any QPainter.
//
// The cell drawing thinks in one "fore colour" for lines and fills, a pen
// width, a text size and a bold switch, the way the front was first drawn.
// Graphics keeps all of that in the painter itself (its pen and font), so
// the state a cell leaves behind is what the next cell, or the caller, finds.
//
// Coordinates are the painter's own: pixels on a screen or picture, points on
// a page whose painter the caller has scaled. Lines include both end points;
// rectangle and ellipse outlines run along the box's edges (left to
// left + width); a filled rectangle covers left to left + width − 1.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <array>

class QPainter;

namespace drawing {

using Triangle = std::array<QPointF, 3>;

class Graphics {
public:
    explicit Graphics(QPainter& painter) : painter_(painter) {}

    QPainter& painter() const { return painter_; }

    QColor foreColor() const;
    void setForeColor(const QColor& colour);
    // A solid pen of this width in the current colour.
    void setPenWidth(double width);
    // Text size in the painter's units (pixels, or points on a scaled page).
    void setTextSize(int size);
    void setBold(bool bold);

    void drawLine(double x1, double y1, double x2, double y2);
    void drawRect(double left, double top, double width, double height);
    void fillRectangle(double left, double top, double width, double height);
    void drawOval(double left, double top, double width, double height);
    void fillOval(double left, double top, double width, double height);
    void drawPolygon(const Triangle& corners);
    void fillPolygon(const Triangle& corners);
    // Text starting at x with its baseline at y.
    void drawString(const QString& text, double x, double y);

private:
    QPainter& painter_;
};

}  // namespace drawing
