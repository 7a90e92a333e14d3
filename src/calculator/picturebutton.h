// A button drawn from pictures: one for its normal state, one while the mouse
// is over it, one while it is pressed and one while pressed with the mouse
// over it. Without pictures it draws a plain raised square.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace calc {

class PictureButton : public QAbstractButton {
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QImage* normal, const QImage* mouseOver, const QImage* pressed,
                     const QImage* pressedMouseOver);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage normal_;
    QImage mouseOver_;
    QImage pressed_;
    QImage pressedMouseOver_;
    bool hovered_ = false;
};

}  // namespace calc
