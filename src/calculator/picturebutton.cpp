/*
 * Paints a button from up to four pictures and falls back to the style's own bevel when it has
 * none to draw. The button keeps its own images, the enter and leave events keep the hover flag,
 * and paintEvent picks a picture from that flag and isDown.
 */
#include "calculator/picturebutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace calc {

namespace {
// A null pointer becomes a null image, which paintEvent takes as a missing picture.
QImage copyOf(const QImage* image) { return image ? *image : QImage(); }
}  // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {}

void PictureButton::setPictures(const QImage* normal, const QImage* mouseOver, const QImage* pressed,
                                const QImage* pressedMouseOver) {
    normal_ = copyOf(normal);
    mouseOver_ = copyOf(mouseOver);
    pressed_ = copyOf(pressed);
    pressedMouseOver_ = copyOf(pressedMouseOver);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage* image = &normal_;
    if (isDown()) {
        // A missing picture for pressed with the mouse over gives way to the pressed one, and a
        // missing pressed one to the normal one below.
        image = hovered_ && !pressedMouseOver_.isNull() ? &pressedMouseOver_ : &pressed_;
    } else if (hovered_ && !mouseOver_.isNull()) {
        image = &mouseOver_;
    }
    if (image->isNull()) image = &normal_;
    if (!image->isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), *image);
    } else {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    }
    // Half-transparent white over whatever was drawn makes a disabled button look pale without
    // pictures of its own.
    if (!isEnabled()) painter.fillRect(rect(), QColor(255, 255, 255, 120));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace calc
