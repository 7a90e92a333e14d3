// Draws the program's built-in pictures (backdrops, splash picture, letterhead
// and signature placeholders, button images and menu icons) and writes them
// as PNG files into the folder given on the command line:
//
//     draw-pictures resources/pictures
//
// Everything is drawn here with QPainter; the output is committed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each role uses one colour for both its menu icon and its backdrop, so a change here reaches
// both. The blue also fills the cabinets of the splash picture and the program icon. The backdrop
// tint takes just the hue, so a grey would leave it untinted.
const QColor kIstColour(0x2F, 0x6D, 0xB5);    // blue
const QColor kSollColour(0x2E, 0x8B, 0x57);   // green
const QColor kIst2Colour(0xD9, 0x83, 0x1E);   // amber
const QColor kSoll2Colour(0x7B, 0x4F, 0xA8);  // purple

// QImage allocates its pixels without clearing them, so the fill gives each one a defined value
// before painting starts. The format has an alpha channel, which the PNG files keep.
QImage blank(int w, int h, const QColor& fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The size is in pixels, not points, so the text does not depend on the screen's resolution. If
// the font is not installed Qt substitutes another, and the committed pictures would come out
// different.
QFont sans(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Render hints belong to one painter, so they must be set again on every new one. The two plain
// grey backdrops do without them because they only fill rectangles on whole pixels.
void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A cabinet front of tubes and connector balls: cols × rows cells, some of
// them closed by coloured panels.
void drawCabinet(QPainter& p, QRectF area, int cols, int rows, const QColor& panel, qreal tube) {
    // The cell size is fractional: the splash picture's 300 × 270 area with 3 × 4 cells gives 100
    // × 67.5. Both counts must be at least 1, and a cell must be larger than two tube widths or
    // its panel has no area left.
    const qreal cw = area.width() / cols;
    const qreal rh = area.height() / rows;
    p.setPen(Qt::NoPen);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Open cells run along diagonals. With 3 × 4 cells they are those whose column and row
            // add up to 1 or 4, four of the twelve, and whatever was painted before shows through
            // them.
            if ((c + r) % 3 == 1) continue;  // an open shelf
            QColor fill = panel;
            // This holds exactly when column plus row is a multiple of 4. In the cabinets drawn
            // here that sum is 0 or 4, and 4 is already an open shelf, so just the top left panel
            // is lighter.
            if ((c * 7 + r * 3) % 4 == 0) fill = panel.lighter(125);
            p.setBrush(fill);
            // The panel keeps a full tube width from the cell's edge, while a tube centred on that
            // edge reaches in by half of it. At width 7 this leaves a 3.5 pixel gap in which the
            // background shows.
            p.drawRect(QRectF(area.left() + c * cw + tube, area.top() + r * rh + tube, cw - 2 * tube, rh - 2 * tube));
        }
    }
    QLinearGradient chrome(area.topLeft(), area.topLeft() + QPointF(0, tube * 2));
    chrome.setSpread(QGradient::ReflectSpread);
    chrome.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
    chrome.setColorAt(1, QColor(0x9A, 0xA4, 0xAE));
    QPen tubePen(QColor(0xC9, 0xCF, 0xD6), tube);
    tubePen.setCapStyle(Qt::FlatCap);
    p.setPen(tubePen);
    // One more tube than there are cells, so that both outer edges get one. The pen is centred on
    // the edge, so the outer tubes stick out of the area by half their width.
    for (int c = 0; c <= cols; ++c) p.drawLine(QPointF(area.left() + c * cw, area.top()), QPointF(area.left() + c * cw, area.bottom()));
    for (int r = 0; r <= rows; ++r) p.drawLine(QPointF(area.left(), area.top() + r * rh), QPointF(area.right(), area.top() + r * rh));
    p.setPen(Qt::NoPen);
    // The balls come after the tubes to cover the crossings and the tube ends. Their radius of
    // 1.25 tubes reaches beyond the area, by 8.75 pixels at width 7, and callers must leave room
    // for that.
    for (int c = 0; c <= cols; ++c) {
        for (int r = 0; r <= rows; ++r) {
            const QPointF centre(area.left() + c * cw, area.top() + r * rh);
            // The gradient's centre lies up and to the left of the ball's, which puts the
            // highlight there. The far rim lies outside the gradient's radius and simply keeps the
            // darker end colour.
            QRadialGradient ball(centre - QPointF(tube * 0.5, tube * 0.5), tube * 1.6);
            ball.setColorAt(0, Qt::white);
            ball.setColorAt(1, QColor(0x8C, 0x96, 0xA0));
            p.setBrush(ball);
            p.drawEllipse(centre, tube * 1.25, tube * 1.25);
        }
    }
}

// ---- backdrops -------------------------------------------------------------

// The windows' labels stand on these backdrops: they stay light
// enough for black text and for the coloured totals (green, blue, red) to
// read at 4.5 : 1 or more. The role's colour shows in the narrow bands at
// the top and bottom edges, in the tint and in the faint name.
QImage roleBackdrop(const QColor& colour, const QString& role) {
    QImage image = blank(1000, 700, Qt::white);
    QPainter p(&image);
    smooth(p);
    QLinearGradient g(0, 0, 0, 700);
    // At full value and a saturation of 20, the darkest channel is still about 235 of 255, and
    // about 249 at the bottom. So the ground stays light for any hue.
    g.setColorAt(0, QColor::fromHsv(colour.hsvHue(), 20, 255));
    g.setColorAt(1, QColor::fromHsv(colour.hsvHue(), 6, 255));
    p.fillRect(image.rect(), g);
    // a faint grid, like squared paper
    p.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off for the grid because a one-pixel line on whole coordinates would
    // otherwise smear over two pixel rows. An alpha of 45 out of 255 lets the gradient show
    // through.
    p.setPen(QPen(QColor::fromHsv(colour.hsvHue(), 30, 240, 45), 1));
    for (int x = 0; x < 1000; x += 25) p.drawLine(x, 0, x, 700);
    for (int y = 0; y < 700; y += 25) p.drawLine(0, y, 1000, y);
    p.setRenderHint(QPainter::Antialiasing);
    // Both bands are painted after the grid so that no grid line crosses them. The lower one
    // starts at 694 and ends with the picture at 700.
    p.fillRect(QRect(0, 0, 1000, 6), colour);
    p.fillRect(QRect(0, 694, 1000, 6), colour);
    QColor mark = colour;
    // An alpha of 22 is about 9 percent, which keeps the big name faint enough for labels to stand
    // on it.
    mark.setAlpha(22);
    p.setPen(mark);
    p.setFont(sans(120, true));
    // The text box ends at x = 985 and y = 690, so the name keeps 15 pixels from the right edge
    // and stays clear of the band that starts at 694.
    p.drawText(QRect(0, 520, 985, 170), Qt::AlignRight | Qt::AlignBottom, role.toUpper());
    return image;
}

// Light grey at the top fading into white: the labels of the windows that
// carry it (the difference list's header among them) stay readable, and the
// difference list's printout, a picture of the window, spends no toner on a
// band.
QImage blackToWhite() {
    QImage image = blank(1300, 900, Qt::white);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 230);
    g.setColorAt(0, QColor(0xDC, 0xDC, 0xDC));
    g.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    // Only the top 230 rows are painted. The gradient ends in the same white as the ground, so no
    // seam shows where it stops; changing one white means changing the other.
    p.fillRect(QRect(0, 0, 1300, 230), g);
    return image;
}

// A pale grey that darkens slightly towards the bottom, under a dark strip 4 pixels high. The
// strip must follow the gradient, which covers the whole picture.
QImage editDialogBackdrop() {
    QImage image = blank(900, 700, Qt::white);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 700);
    g.setColorAt(0, QColor(0xF3, 0xF5, 0xF8));
    g.setColorAt(1, QColor(0xDF, 0xE4, 0xEA));
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(0, 0, 900, 4), QColor(0x56, 0x65, 0x75));
    return image;
}

// ---- splash ----------------------------------------------------------------

QImage startUp() {
    QImage image = blank(972, 608, Qt::black);
    QPainter p(&image);
    smooth(p);
    QLinearGradient g(0, 0, 0, 608);
    g.setColorAt(0, QColor(0x1B, 0x26, 0x33));
    g.setColorAt(1, QColor(0x35, 0x4A, 0x60));
    p.fillRect(image.rect(), g);

    // With their overhang the balls reach from x = 601.25 to 918.75, so the texts on the left must
    // end before 601.
    drawCabinet(p, QRectF(610, 60, 300, 270), 3, 4, kIstColour, 7);

    p.setPen(Qt::white);
    p.setFont(sans(46, true));
    // Given a point, drawText puts the left end of the baseline there, so the letters stand above
    // y = 150. Given a rectangle, as in the last two texts, it aligns within it.
    p.drawText(QPoint(60, 150), QStringLiteral("Orvik Zenrech"));
    p.setFont(sans(46));
    p.drawText(QPoint(60, 210), QStringLiteral("350 leicht"));
    p.setPen(QColor(0xB8, 0xC4, 0xD0));
    p.setFont(sans(19));
    p.drawText(QPoint(62, 258), QStringLiteral("Planen und Berechnen von"));
    p.drawText(QPoint(62, 284), QStringLiteral("Orvik-Tamsel-Stahlmöbeln"));

    p.setPen(QPen(QColor(0x5C, 0x72, 0x88), 1));
    p.drawLine(60, 530, 912, 530);
    p.setPen(QColor(0xB8, 0xC4, 0xD0));
    p.setFont(sans(15));
    // The version is plain text in the picture: a new one shows only after this line is changed
    // and the tool is run again. The two boxes start at 60 and end at 912, flush with the ends of
    // the line above them.
    p.drawText(QRect(60, 540, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 7.1.1"));
    p.drawText(QRect(512, 540, 400, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pelmora"));
    return image;
}

// The program's icon for the desktop's application menu and the windows'
// title bars: a cabinet front on a dark tile, the splash picture's colours.
QImage programIcon() {
    // Without a fill colour the ground is transparent, so the corners outside the rounded tile
    // stay see-through in a menu or title bar.
    QImage image = blank(256, 256);
    QPainter p(&image);
    smooth(p);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, QColor(0x2A, 0x3A, 0x4C));
    g.setColorAt(1, QColor(0x1B, 0x26, 0x33));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    // Here the balls have a radius of 11.25 and reach from 34.75 to 221.25, well inside the tile,
    // which runs from 8 to 248.
    drawCabinet(p, QRectF(46, 46, 164, 164), 3, 3, kIstColour, 9);
    return image;
}

// ---- letterhead and signature ------------------------------------------------

QImage letterhead() {
    QImage image = blank(2120, 420, Qt::white);
    QPainter p(&image);
    smooth(p);
    // The parts lists show the top-left 640 × 250, scaled into a box whose
    // lower part lies behind the list head: keep the logo in the upper 150.
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC0), 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(24, 16, 592, 134), 18, 18);
    // The balls add 5 pixels on each side, so the cabinet takes y = 25 to 141 and fits into the
    // dashed frame, which ends at 150.
    drawCabinet(p, QRectF(52, 30, 80, 106), 2, 3, QColor(0x9A, 0xA8, 0xB6), 4);
    p.setPen(QColor(0x7A, 0x86, 0x92));
    p.setFont(sans(40, true));
    p.drawText(QPoint(170, 76), QStringLiteral("Ihr Logo"));
    p.setFont(sans(22));
    p.drawText(QPoint(172, 120), QStringLiteral("Briefkopf in den Einstellungen wählen"));
    p.setPen(QPen(QColor(0xC8, 0xCE, 0xD4), 3));
    // This rule spans the full width at y = 404, below the 250 rows that the parts lists show, so
    // it appears only where the whole letterhead is used.
    p.drawLine(24, 404, 2096, 404);
    return image;
}

// Has the same 640 × 250 pixels as the empty signature picture in the table in main, so the two
// can stand in for each other without a change of scale. The caption sits below the line and
// leaves the space above it free.
QImage signature() {
    QImage image = blank(640, 250, Qt::white);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), 2));
    p.drawLine(30, 190, 610, 190);
    p.setPen(QColor(0x8A, 0x94, 0x9E));
    p.setFont(sans(22));
    p.drawText(QRect(30, 198, 580, 40), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Unterschrift"));
    return image;
}

// ---- icons -----------------------------------------------------------------

using Draw = std::function<void(QPainter&)>;

// The callback gets a painter that is already smoothed, with pixel coordinates from the top left
// corner. It runs before this function returns, so lambdas may capture the caller's parameters by
// reference.
QImage icon(int size, const Draw& draw, const QColor& background = Qt::transparent) {
    QImage image = blank(size, size, background);
    QPainter p(&image);
    smooth(p);
    draw(p);
    return image;
}

// A pen is centred on its path, which is why so many icon coordinates end in .5: a line of width 1
// at x = 1.5 covers exactly the pixel column from 1 to 2, while one at x = 1 would blur over two
// columns.
QPen outline(const QColor& c, qreal w = 1.0) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Leaves its pen and brush set on the painter, so whatever is drawn next must choose its own.
void page(QPainter& p, QRectF r, const QColor& fill = Qt::white) {
    p.setPen(outline(QColor(0x55, 0x60, 0x6B)));
    p.setBrush(fill);
    p.drawRect(r);
}

// Uses only the top, left and right of the rectangle. The height is not checked, so the caller
// must choose a line count that fits.
void textLines(QPainter& p, QRectF r, int lines, const QColor& c = QColor(0x7A, 0x86, 0x92)) {
    p.setPen(outline(c));
    for (int i = 0; i < lines; ++i) {
        // The lines are 2.5 pixels apart. From a top of 5.5, as in the copy icon, three of them
        // lie at 8, 10.5 and 13, on a sheet that ends at 14.5.
        const qreal y = r.top() + 2.5 + i * 2.5;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

QImage roleIcon(const QColor& colour, const QString& letters) {
    return icon(16, [&](QPainter& p) {
        p.setPen(outline(colour.darker(140)));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        p.setPen(Qt::white);
        // Two characters such as "I2" need the smaller font to fit between the borders of the 16
        // pixel tile.
        p.setFont(sans(letters.size() > 1 ? 8 : 10, true));
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, letters);
    });
}

// Pure white inside the folder would vanish along with the ground, so both of its yellows must
// stay off white.
QImage folderIcon() {
    // drawn on white: the program draws the folder icon's white pixels transparent
    return icon(
        16,
        [](QPainter& p) {
            p.setPen(outline(QColor(0xA8, 0x7A, 0x12)));
            p.setBrush(QColor(0xF2, 0xC2, 0x4B));
            QPainterPath back;
            back.moveTo(1.5, 3.5);
            back.lineTo(6, 3.5);
            back.lineTo(7.5, 5);
            back.lineTo(14.5, 5);
            back.lineTo(14.5, 13.5);
            back.lineTo(1.5, 13.5);
            back.closeSubpath();
            p.drawPath(back);
            p.setBrush(QColor(0xF8, 0xD7, 0x74));
            // The front covers the back from y = 7 down and shares its bottom edge at 13.5, so
            // only the tab and the upper strip of the back remain visible.
            p.drawRect(QRectF(1.5, 7, 13, 6.5));
        },
        Qt::white);
}

QImage saveIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x1F, 0x3F, 0x6B)));
        p.setBrush(QColor(0x3C, 0x6E, 0xB4));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The upper inset starts on the body's top edge at 1.5 and the lower one ends on its
        // bottom edge at 14.5. The borders coincide there instead of doubling.
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(0xD8, 0xDE, 0xE6));
        p.drawRect(QRectF(4, 9.5, 8, 5));
    });
}

QImage exitIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x55, 0x60, 0x6B)));
        p.setBrush(QColor(0xC8, 0xA0, 0x78));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(outline(QColor(0xC0, 0x30, 0x30), 1.8));
        // The arrow starts at x = 7, inside the door that ends at 9.5, and is drawn after it so
        // that it appears to lead out.
        p.drawLine(QPointF(7, 8), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
    });
}

QImage undoIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x2F, 0x6D, 0xB5), 1.8));
        // With a brush set, QPainter would fill the open path as if it were closed. The brush
        // therefore comes only after the arc, for the arrow head, which also hides the arc's start
        // at (4, 6).
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(4, 6);
        arc.cubicTo(9, 2, 15, 5, 13, 11);
        arc.lineTo(10, 14);
        p.drawPath(arc);
        p.setBrush(QColor(0x2F, 0x6D, 0xB5));
        QPolygonF head;
        head << QPointF(1.5, 6) << QPointF(6.5, 2.5) << QPointF(6.5, 9);
        p.drawPolygon(head);
    });
}

QImage cutIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x44, 0x4C, 0x55), 1.4));
        // The blades mirror each other about x = 8. Their lower ends lie about 2.2 from the
        // centres of the rings, within the stroke of the 2.5 radius, so blades and handles join.
        p.drawLine(QPointF(4, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(12, 1.5), QPointF(5.5, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(outline(QColor(0xC0, 0x30, 0x30), 1.4));
        p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
    });
}

QImage copyIcon() {
    return icon(16, [](QPainter& p) {
        page(p, QRectF(1.5, 1.5, 9, 10));
        // The second sheet's white fill hides the part of the first that lies beneath it, so the
        // order decides which one is in front.
        page(p, QRectF(5.5, 4.5, 9, 10));
        textLines(p, QRectF(5.5, 5.5, 9, 8), 3);
    });
}

QImage pasteIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x6B, 0x4A, 0x22)));
        p.setBrush(QColor(0xC8, 0x96, 0x5A));
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1.5, 1.5);
        p.setBrush(QColor(0x9A, 0xA4, 0xAE));
        p.drawRect(QRectF(5.5, 1, 5, 3));
        // The sheet goes on last, over the board. Its lines are counted from y = 6 and so fall at
        // 8.5 and 11, above its lower edge at 13.5.
        page(p, QRectF(4.5, 5.5, 7, 8));
        textLines(p, QRectF(4.5, 6, 7, 7), 2);
    });
}

QImage deleteIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0xC8, 0x28, 0x28), 2.6));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QImage selectAllIcon() {
    return icon(16, [](QPainter& p) {
        p.setBrush(QColor(0x9C, 0xC2, 0xEE));
        // Qt measures dashes in pen widths, so a wider pen would also stretch the dashes and gaps.
        QPen dash(QColor(0x2F, 0x6D, 0xB5), 1, Qt::DashLine);
        p.setPen(dash);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        textLines(p, QRectF(2, 3.5, 12, 9), 3, QColor(0x1F, 0x3F, 0x6B));
    });
}

// The dot and stem scale with the size, because the same drawing serves at 16 and 32 pixels: the
// dot's radius is 1.28 or 2.56. The border stays one pixel wide, and the inset of 0.5 keeps it
// inside the picture.
QImage infoIcon(int size, const QColor& colour) {
    return icon(size, [&](QPainter& p) {
        const qreal s = size;
        p.setPen(outline(colour.darker(130)));
        p.setBrush(colour);
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s / 2, s * 0.28), s * 0.08, s * 0.08);
        p.drawRoundedRect(QRectF(s * 0.42, s * 0.42, s * 0.16, s * 0.38), s * 0.04, s * 0.04);
    });
}

QImage settingsIcon() {
    return icon(16, [](QPainter& p) {
        // With the origin in the middle, each tooth is the same rectangle at the top, turned by
        // the rotation so far. Eight steps of 45 degrees make the full circle.
        p.translate(8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5A, 0x66, 0x72));
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-1.5, -7.5, 3, 4));
            p.rotate(45);
        }
        // The disc follows the teeth to cover their inner ends, which reach in to a radius of 3.5.
        // The hole is painted white, not cut out, so it stays white on a coloured menu.
        p.drawEllipse(QPointF(0, 0), 5, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 2, 2);
    });
}

QImage customerIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x2E, 0x5C, 0x8A)));
        p.setBrush(QColor(0x6A, 0x9C, 0xD2));
        p.drawEllipse(QPointF(8, 5), 3, 3);
        QPainterPath body;
        body.moveTo(2, 15);
        // The curve only approaches its control points at y = 9 and peaks at 10.5, which leaves a
        // gap below the head, whose circle ends at 8.
        body.cubicTo(2, 9, 14, 9, 14, 15);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QImage stockIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x7A, 0x55, 0x22)));
        p.setBrush(QColor(0xD9, 0xA8, 0x62));
        p.drawRect(QRectF(1.5, 8.5, 6, 6));
        p.drawRect(QRectF(8.5, 8.5, 6, 6));
        p.drawRect(QRectF(5, 2, 6, 6));
    });
}

QImage tutorialsIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x1E, 0x7A, 0x45)));
        p.setBrush(QColor(0x3C, 0xA8, 0x68));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF play;
        // The corners average to x = 8, so the triangle looks centred on the disc although its box
        // runs from 6 to 12.
        play << QPointF(6, 4) << QPointF(12, 8) << QPointF(6, 12);
        p.drawPolygon(play);
    });
}

QImage orderIcon() {
    return icon(16, [](QPainter& p) {
        page(p, QRectF(2.5, 1.5, 11, 13));
        p.setPen(outline(QColor(0x2E, 0x8B, 0x57), 1.8));
        // The two strokes share the point (7.2, 10.5), where the round caps close the corner.
        p.drawLine(QPointF(5, 8), QPointF(7.2, 10.5));
        p.drawLine(QPointF(7.2, 10.5), QPointF(11.5, 4.5));
    });
}

QImage priceListIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x9A, 0x6A, 0x10)));
        p.setBrush(QColor(0xF2, 0xC2, 0x4B));
        QPolygonF tag;
        tag << QPointF(1.5, 7.5) << QPointF(7.5, 1.5) << QPointF(14.5, 1.5) << QPointF(14.5, 8.5) << QPointF(8.5, 14.5);
        p.drawPolygon(tag);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11.5, 4.5), 1.4, 1.4);
    });
}

QImage differenceIcon() {
    return icon(16, [](QPainter& p) {
        page(p, QRectF(1.5, 1.5, 13, 13));
        // The plus and the minus stand at y = 5 and 11, the heights of the two grey lines, so each
        // sign reads as belonging to its row.
        p.setPen(outline(QColor(0x2E, 0x8B, 0x57), 1.6));
        p.drawLine(QPointF(3.5, 5), QPointF(7.5, 5));
        p.drawLine(QPointF(5.5, 3), QPointF(5.5, 7));
        p.setPen(outline(QColor(0xC8, 0x28, 0x28), 1.6));
        p.drawLine(QPointF(3.5, 11), QPointF(7.5, 11));
        p.setPen(outline(QColor(0x7A, 0x86, 0x92)));
        p.drawLine(QPointF(9.5, 5), QPointF(12.5, 5));
        p.drawLine(QPointF(9.5, 11), QPointF(12.5, 11));
    });
}

QImage invoiceIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x55, 0x60, 0x6B)));
        p.setBrush(Qt::white);
        QPolygonF sheet;
        sheet << QPointF(2.5, 1.5) << QPointF(10, 1.5) << QPointF(13.5, 5) << QPointF(13.5, 14.5) << QPointF(2.5, 14.5);
        p.drawPolygon(sheet);
        // The three lines fall at 7.5, 10 and 12.5. The blue stroke below lies on the third and
        // covers it from x = 8 on, so it has to be drawn afterwards.
        textLines(p, QRectF(2.5, 5, 11, 6), 3);
        p.setPen(outline(QColor(0x2F, 0x6D, 0xB5), 1.4));
        p.drawLine(QPointF(8, 12.5), QPointF(12, 12.5));
    });
}

QImage receiptIcon() {
    return icon(16, [](QPainter& p) {
        p.setPen(outline(QColor(0x55, 0x60, 0x6B)));
        p.setBrush(QColor(0xFF, 0xFB, 0xEA));
        QPolygonF slip;
        // From here the lower edge runs back to the left, switching between y = 13 and 14.5 every
        // 1.5 pixels to give the torn edge.
        slip << QPointF(3.5, 1.5) << QPointF(12.5, 1.5) << QPointF(12.5, 13) << QPointF(11, 14.5) << QPointF(9.5, 13)
             << QPointF(8, 14.5) << QPointF(6.5, 13) << QPointF(5, 14.5) << QPointF(3.5, 13);
        p.drawPolygon(slip);
        textLines(p, QRectF(3.5, 2.5, 9, 8), 3);
    });
}

QImage searchIcon() {
    return icon(20, [](QPainter& p) {
        p.setPen(outline(QColor(0x3A, 0x44, 0x4E), 2));
        p.setBrush(QColor(0xDD, 0xEB, 0xF8));
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setPen(outline(QColor(0x3A, 0x44, 0x4E), 3));
        // The handle starts about 6.1 from the lens's centre, within the ring's stroke, which
        // spans 4.5 to 6.5. So no gap shows between them.
        p.drawLine(QPointF(12.3, 12.3), QPointF(17.5, 17.5));
    });
}

QImage exportIcon(bool pressed) {
    return icon(22, [pressed](QPainter& p) {
        const QColor green = pressed ? QColor(0x1E, 0x6A, 0x3E) : QColor(0x2E, 0x9B, 0x5F);
        // The pressed state moves the whole drawing one pixel right and down and darkens it. The
        // arrow's tip then reaches x = 21.5, just inside the 22 pixels, so a larger shift would
        // cut it off.
        const qreal d = pressed ? 1 : 0;
        p.setPen(outline(QColor(0x55, 0x60, 0x6B)));
        p.setBrush(pressed ? QColor(0xD6, 0xDC, 0xE2) : Qt::white);
        p.drawRect(QRectF(2.5 + d, 7.5 + d, 12, 12));
        p.setPen(outline(green, 2.4));
        p.drawLine(QPointF(8 + d, 14 + d), QPointF(18 + d, 4 + d));
        p.setBrush(green);
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(20.5 + d, 1.5 + d) << QPointF(19.5 + d, 9 + d) << QPointF(13 + d, 2.5 + d);
        p.drawPolygon(head);
    });
}

QImage showIcon() {
    return icon(22, [](QPainter& p) {
        page(p, QRectF(2.5, 1.5, 13, 17));
        textLines(p, QRectF(2.5, 3, 13, 8), 3);
        p.setPen(outline(QColor(0x2F, 0x6D, 0xB5), 1.8));
        p.setBrush(QColor(0xDD, 0xEB, 0xF8));
        // The lens is filled, so it hides the corner of the sheet and the end of the last text
        // line beneath it.
        p.drawEllipse(QPointF(13.5, 13.5), 4, 4);
        p.setPen(outline(QColor(0x2F, 0x6D, 0xB5), 2.6));
        p.drawLine(QPointF(16.5, 16.5), QPointF(20.5, 20.5));
    });
}

// One output file and the function that draws it. The std::function lets plain functions and
// lambdas with fixed arguments share one table.
struct Picture {
    const char* fileName;
    std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which loads the platform plugin as it is
    // constructed. It lets the tool run without a display, while a value already set by the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication has taken its own options, such as -platform, out of argc and
    // argv, so those do not count as arguments here.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too, and an existing folder is fine. If it fails, the saves
    // below fail and are reported one by one.
    QDir().mkpath(folder);

    // The names must be unique, since a later entry would overwrite the file of an earlier one.
    const std::vector<Picture> pictures = {
        {"Bildschirmfoto 2015-05-05 um 22.28.18.png", editDialogBackdrop},
        {"folder-icon.png", folderIcon},
        {"suchen.png", searchIcon},
        {"Export-Icon.png", [] { return exportIcon(false); }},
        {"Export-Icon-gedrueckt.png", [] { return exportIcon(true); }},
        {"InfoIconGedrueckt.png", [] { return infoIcon(32, QColor(0x1F, 0x4F, 0x8A)); }},
        {"InfoIcon.png", [] { return infoIcon(32, QColor(0x3C, 0x7E, 0xC8)); }},
        {"Logotest6.png", letterhead},
        {"Logotest61.png", [] { return blank(2120, 420, Qt::white); }},
        {"TolvanUnterschrift.png", signature},
        {"TolvanUnterschrift1.png", [] { return blank(640, 250, Qt::white); }},
        // The stand-by letterhead and signature that the installation puts
        // into the documents folder: wholly transparent.
        {"Briefkopf Transparent.png", [] { return blank(2120, 420); }},
        {"StartUp.png", startUp},
        {"orvik-zenrech-350.png", programIcon},
        {"SaveIcon.png", saveIcon},
        {"ExitIcon.png", exitIcon},
        {"UndoIcon.png", undoIcon},
        {"CutIcon.png", cutIcon},
        {"CopyIcon.png", copyIcon},
        {"PasteIcon.png", pasteIcon},
        {"DeleteIcon.png", deleteIcon},
        {"SelectAllIcon.png", selectAllIcon},
        {"InfoIconmenu.png", [] { return infoIcon(16, QColor(0x3C, 0x7E, 0xC8)); }},
        {"SettingsIcon.png", settingsIcon},
        {"ZenrechIstIcon.png", [] { return roleIcon(kIstColour, QStringLiteral("I")); }},
        {"ZenrechIst2Icon.png", [] { return roleIcon(kIst2Colour, QStringLiteral("I2")); }},
        {"ZenrechSollIcon.png", [] { return roleIcon(kSollColour, QStringLiteral("S")); }},
        {"ZenrechSoll2Icon.png", [] { return roleIcon(kSoll2Colour, QStringLiteral("S2")); }},
        {"KundenIcon.png", customerIcon},
        {"LagerIcon.png", stockIcon},
        {"TutorialsIcon.png", tutorialsIcon},
        {"AuftragIcon.png", orderIcon},
        {"PreislisteIcon.png", priceListIcon},
        {"DifferenzlisteIcon.png", differenceIcon},
        {"RechnungenIcon.png", invoiceIcon},
        {"QuittungenIcon.png", receiptIcon},
        {"ShowIcon.png", showIcon},
        {"Backdrop_Ist.png", [] { return roleBackdrop(kIstColour, QStringLiteral("Ist")); }},
        {"Backdrop_Ist2.png", [] { return roleBackdrop(kIst2Colour, QStringLiteral("Ist2")); }},
        {"Backdrop_Soll.png", [] { return roleBackdrop(kSollColour, QStringLiteral("Soll")); }},
        {"Backdrop_Soll2.png", [] { return roleBackdrop(kSoll2Colour, QStringLiteral("Soll2")); }},
        {"Backdrop_Black2White.png", blackToWhite},
    };

    int failures = 0;
    for (const Picture& picture : pictures) {
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(picture.fileName);
        // A failed save is reported and counted but does not stop the loop, so one run names every
        // file that could not be written.
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    // The cast turns the unsigned size into the int that %d expects. The exit code is 0 if every
    // file was written, 1 if one or more failed and 2 for a wrong call.
    std::printf("%d pictures written to %s\n", int(pictures.size()) - failures, qPrintable(folder));
    return failures == 0 ? 0 : 1;
}
