// Where a free drawing on a QPainter lands, found without putting it on a
// page: the rectangle that its lines, shapes, pictures and texts cover and
// the box of every text it writes, in the painter's starting coordinates.
// The page interface measures a drawing with it before placing it (a drawing
// that would reach the footer is scaled to fit), and the recording page
// reads the texts of its free drawings with it.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPaintDevice;
class QPicture;

namespace platform {

struct PaintedText {
    QString text;
    QPointF position;  // left end of the baseline
    QRectF box;        // textBox()
    QFont font;
};

struct PaintExtent {
    QRectF bounds;  // null when nothing was painted
    std::vector<PaintedText> texts;
};

// Runs the drawing on a device of the given resolution that paints nothing;
// the painter starts with the font and a black pen 1 wide.
PaintExtent measurePainting(const std::function<void(QPainter&)>& drawing, const QFont& font, int dpi = 72);

// What a recorded picture paints when it is played back at its own resolution.
PaintExtent measurePicture(const QPicture& picture);

// The box of a text whose baseline starts at `position`, measured in the
// font on the device: across, its advance with the blanks at either end
// left out; up and down, the ink of its glyphs.
QRectF textBox(const QString& text, QPointF position, const QFont& font, const QPaintDevice* device);

}  // namespace platform
