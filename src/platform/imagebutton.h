// A push button drawn from pictures: one for the normal state, one while the
// mouse is over it, one while it is pressed and one while it is pressed with
// the mouse over it. A state without a picture falls back to the normal
// picture (pressed with mouse over falls back to pressed first). A picture
// larger than the button is scaled down to fit; a smaller one is drawn at its
// own size, centred. A disabled button draws its picture faded.
//
// clicked() is the button's action. mouseEntered(), mouseExited() and
// mouseMoved() report the pointer for buttons that change a hint or a cursor.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace platform {

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Normal, MouseOver, Pressed, PressedMouseOver };

    explicit ImageButton(QWidget* parent = nullptr);

    // The pictures are copied (QImage shares its data implicitly). A null
    // picture clears that state.
    void setImageNormal(const QImage& image);
    void setImageMouseOver(const QImage& image);
    void setImagePressed(const QImage& image);
    void setImagePressedMouseOver(const QImage& image);
    // The same picture for all four states.
    void setImages(const QImage& image);

    State state() const;
    // The picture drawn in the current state (null when none is set).
    QImage currentImage() const;
    bool isMouseOver() const { return mouseOver_; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void mouseEntered();
    void mouseExited();
    void mouseMoved(const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage images_[4];
    bool mouseOver_ = false;
};

}  // namespace platform
