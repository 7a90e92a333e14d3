/*
 * Passes screen paints and drawInto() calls to one stored handler, and draws nothing without one.
 */
#include "platform/canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::drawInto(QPainter& painter, QPoint origin) {
    if (!paint_) return;
    painter.save();
    painter.translate(origin);
    // Hands over the full area, while a screen paint passes just the part to be redrawn. The save
    // and restore around it keep the shift and the handler's settings from the caller's painter.
    paint_(painter, rect());
    painter.restore();
}

void Canvas::paintEvent(QPaintEvent* event) {
    if (!paint_) return;
    QPainter painter(this);
    paint_(painter, event->rect());
}

}  // namespace platform
