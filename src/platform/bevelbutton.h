// A small button that shows only an icon on a bevelled face (the path
// choosers): the icon centred, moved by an offset. It takes the focus when
// clicked; its font is none of the settings' business.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace platform {

class BevelButton : public QAbstractButton {
public:
    explicit BevelButton(QWidget* parent = nullptr);

    void setIconImage(const QImage& image);
    QImage iconImage() const { return image_; }
    void setIconOffset(QPoint offset);
    QPoint iconOffset() const { return offset_; }

    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QPoint offset_;
};

}  // namespace platform
