/*
 * Paints a bevel in the current style and an icon over it. The setters only store their value and
 * ask for a repaint; paintEvent() works out size and position afresh each time.
 */
#include "platform/bevelbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform {

BevelButton::BevelButton(QWidget* parent) : QAbstractButton(parent) {}

void BevelButton::setIconImage(const QImage& image) {
    image_ = image;
    update();
}

void BevelButton::setIconOffset(QPoint offset) {
    offset_ = offset;
    update();
}

void BevelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    if (isDown()) option.state |= QStyle::State_Sunken;
    else option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    if (image_.isNull()) return;
    QSize size = image_.size();
    // Only an icon too large for the button is scaled, keeping its proportions: 40 × 20 on a 20 ×
    // 20 button becomes 20 × 10 and, without an offset, is drawn at (0, 5).
    if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
    const QPoint at((width() - size.width()) / 2 + offset_.x(), (height() - size.height()) / 2 + offset_.y());
    painter.drawImage(QRect(at, size), image_);
}

}  // namespace platform
