// Small helpers for looking at the pixels of a drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace drawing_test {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGreen(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);

inline QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Whether any pixel of the rectangle has exactly this colour.
inline bool anyPixel(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// Whether every pixel of the rectangle is white.
inline bool blank(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kWhite) return false;
    return true;
}

// Whether every pixel from (x1, y1) to (x2, y2) (a row or a column) has the colour.
inline bool straightLine(const QImage& image, int x1, int y1, int x2, int y2, const QColor& colour) {
    const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    for (int x = x1, y = y1;; x += dx, y += dy) {
        if (image.pixelColor(x, y) != colour) return false;
        if (x == x2 && y == y2) return true;
    }
}

}  // namespace drawing_test
