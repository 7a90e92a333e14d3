// The colour swatch beside the colour box: a filled rectangle with a one-pixel
// border, lighter on the top and left edges, darker on the bottom and right.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

class ColourSwatch : public QWidget {
public:
    explicit ColourSwatch(QWidget* parent = nullptr) : QWidget(parent) {}

    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor& colour);
    QColor topLeftColour() const { return topLeft_; }
    void setTopLeftColour(const QColor& colour);
    QColor bottomRightColour() const { return bottomRight_; }
    void setBottomRightColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = QColor(0xB6, 0xC5, 0xC3);
    QColor topLeft_ = QColor(0xB6, 0xC5, 0xC7);
    QColor bottomRight_ = QColor(0, 0, 0);
};

}  // namespace platform
