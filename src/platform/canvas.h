// A drawing surface: a control with no look of its own whose paint runs a
// handler on a painter. The same handler draws on the screen and, through
// drawInto(), into a picture or onto a page.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

class Canvas : public QWidget {
public:
    // The painter, and the area to draw in the canvas's own coordinates.
    using PaintHandler = std::function<void(QPainter& painter, const QRect& area)>;

    explicit Canvas(QWidget* parent = nullptr);

    void setPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }
    bool hasPaintHandler() const { return bool(paint_); }

    // Runs the paint handler on the painter, with the canvas's top-left
    // corner at `origin` (what a paint on the screen would draw, without
    // the children).
    void drawInto(QPainter& painter, QPoint origin = QPoint(0, 0));

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler paint_;
};

}  // namespace platform
