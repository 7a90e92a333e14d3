/*
 * Draws the front's lines, shapes and text with a QPainter's own pen, font and brush. Outlines and
 * fills both take their colour from the pen, so one setForeColor call serves them all. The outline
 * calls clear the brush before drawing and the filled oval and polygon clear it afterwards, so no
 * fill spills into a later shape.
 */
#include "drawing/graphics.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace drawing {

namespace {

// Square caps make a 1-wide line cover both of its end points.
QPen solidPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

QColor Graphics::foreColor() const { return painter_.pen().color(); }

void Graphics::setForeColor(const QColor& colour) {
    QPen pen = painter_.pen();
    // A painter without a pen would draw nothing in any colour, so it first gets a solid 1-wide
    // pen; other pens keep their width and style.
    if (pen.style() == Qt::NoPen) pen = solidPen(colour, 1);
    pen.setColor(colour);
    painter_.setPen(pen);
}

// Replaces the whole pen and carries over only its colour.
void Graphics::setPenWidth(double width) { painter_.setPen(solidPen(foreColor(), width)); }

void Graphics::setTextSize(int size) {
    QFont font = painter_.font();
    // QFont needs a pixel size above 0, so 0 or less becomes 1.
    font.setPixelSize(size > 0 ? size : 1);
    painter_.setFont(font);
}

void Graphics::setBold(bool bold) {
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(QLineF(x1, y1, x2, y2));
}

void Graphics::drawRect(double left, double top, double width, double height) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(left, top, width, height));
}

void Graphics::fillRectangle(double left, double top, double width, double height) {
    painter_.fillRect(QRectF(left, top, width, height), foreColor());
}

void Graphics::drawOval(double left, double top, double width, double height) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QRectF(left, top, width, height));
}

void Graphics::fillOval(double left, double top, double width, double height) {
    // The pen still strokes the outline, so the oval reaches half a pen width beyond its box,
    // unlike fillRectangle, which uses no pen.
    painter_.setBrush(foreColor());
    painter_.drawEllipse(QRectF(left, top, width, height));
    painter_.setBrush(Qt::NoBrush);
}

void Graphics::drawPolygon(const Triangle& corners) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(QPolygonF({corners[0], corners[1], corners[2]}));
}

void Graphics::fillPolygon(const Triangle& corners) {
    painter_.setBrush(foreColor());
    painter_.drawPolygon(QPolygonF({corners[0], corners[1], corners[2]}));
    painter_.setBrush(Qt::NoBrush);
}

void Graphics::drawString(const QString& text, double x, double y) { painter_.drawText(QPointF(x, y), text); }

}  // namespace drawing
