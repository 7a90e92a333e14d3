/*
 * Draws a button from up to four pictures and follows the pointer to choose between them. The
 * pointer handlers keep one hover flag, which together with the base class's down state gives the
 * current state. Painting asks for that state's picture afresh, so the setters and handlers just
 * store their value and request a repaint.
 */
#include "platform/imagebutton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    // Without tracking, move events arrive only while a mouse button is held, and mouseMoved()
    // would stay silent during plain hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void ImageButton::setImageNormal(const QImage& image) {
    images_[int(State::Normal)] = image;
    update();
}
void ImageButton::setImageMouseOver(const QImage& image) {
    images_[int(State::MouseOver)] = image;
    update();
}
void ImageButton::setImagePressed(const QImage& image) {
    images_[int(State::Pressed)] = image;
    update();
}
void ImageButton::setImagePressedMouseOver(const QImage& image) {
    images_[int(State::PressedMouseOver)] = image;
    update();
}
void ImageButton::setImages(const QImage& image) {
    for (QImage& i : images_) i = image;
    update();
}

ImageButton::State ImageButton::state() const {
    if (isDown()) return mouseOver_ ? State::PressedMouseOver : State::Pressed;
    return mouseOver_ ? State::MouseOver : State::Normal;
}

QImage ImageButton::currentImage() const {
    const State s = state();
    if (!images_[int(s)].isNull()) return images_[int(s)];
    if (s == State::PressedMouseOver && !images_[int(State::Pressed)].isNull()) return images_[int(State::Pressed)];
    return images_[int(State::Normal)];
}

QSize ImageButton::sizeHint() const {
    const QImage& normal = images_[int(State::Normal)];
    return normal.isNull() ? QSize(20, 20) : normal.size();
}

void ImageButton::paintEvent(QPaintEvent*) {
    const QImage image = currentImage();
    if (image.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = image.size();
    // A 40 by 20 picture on a 20 by 20 button shrinks to 20 by 10 and is drawn at (0, 5).
    if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (!isEnabled()) painter.setOpacity(0.4);
    painter.drawImage(target, image);
}

void ImageButton::enterEvent(QEnterEvent* event) {
    mouseOver_ = true;
    update();
    Q_EMIT mouseEntered();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    mouseOver_ = false;
    update();
    Q_EMIT mouseExited();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    // While a mouse button is held the pointer can cross the edge without an enter or leave event,
    // so the position corrects the flag here. This path repaints but emits neither mouseEntered()
    // nor mouseExited().
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != mouseOver_) {
        mouseOver_ = inside;
        update();
    }
    Q_EMIT mouseMoved(event->position().toPoint());
    QAbstractButton::mouseMoveEvent(event);
}

}  // namespace platform
