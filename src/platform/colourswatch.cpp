/*
 * Paints a filled rectangle and a one-pixel border in two colours over it. Each setter stores its
 * colour and requests a repaint.
 */
#include "platform/colourswatch.h"

#include <QPainter>

namespace platform {

void ColourSwatch::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

void ColourSwatch::setTopLeftColour(const QColor& colour) {
    topLeft_ = colour;
    update();
}

void ColourSwatch::setBottomRightColour(const QColor& colour) {
    bottomRight_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, fill_);
    painter.setPen(topLeft_);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the bottom right colour wins the two corners that both pairs of lines
    // share, top right and bottom left.
    painter.setPen(bottomRight_);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace platform
