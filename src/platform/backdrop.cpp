/*
 * Makes the picture a texture brush for the area's Window role and turns on automatic filling,
 * without which a plain child widget would not paint it.
 */
#include "platform/backdrop.h"

#include <QBrush>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace platform {

void setBackdrop(QWidget* area, const QImage* picture) {
    if (!picture) return;
    QPalette palette = area->palette();
    palette.setBrush(QPalette::Window, QBrush(*picture));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
}

}  // namespace platform
