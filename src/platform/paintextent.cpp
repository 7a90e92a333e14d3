/*
 * Measures a drawing by running it on a paint device whose engine adds up rectangles instead of
 * colouring pixels. The engine widens outlines by the pen, maps each shape through the painter's
 * current transform and unites it into one bounding rectangle, with a separate record for each
 * text. A callback or a recorded picture drives the painter, and the extent is copied out once
 * that painter has ended.
 */
#include "platform/paintextent.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPicture>
#include <QTextItem>

namespace platform {

namespace {

class ExtentEngine final : public QPaintEngine {
public:
    // With every feature claimed, QPainter leaves the transform to the engine and passes shapes
    // untransformed, so they have to be mapped here.
    ExtentEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    PaintExtent extent;
    QPaintDevice* device = nullptr;

    bool begin(QPaintDevice* d) override {
        device = d;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only what changed is flagged, so the copies of transform and pen must last for the
    // primitives that follow.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) stroked(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) stroked(rects[i].normalized());
    }
    void drawEllipse(const QRectF& rect) override { stroked(rect.normalized()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        stroked(polygon.boundingRect());
    }
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i) stroked(QRectF(points[i], QSizeF(0, 0)));
    }
    void drawPath(const QPainterPath& path) override { stroked(path.boundingRect()); }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { covered(target); }
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        covered(target);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap&, const QPointF&) override { covered(target); }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QFont font = item.font();
        const QRectF mapped = transform_.mapRect(textBox(item.text(), at, font, device));
        // A text of blanks alone is still listed, but its empty box leaves the bounds as they are.
        extent.texts.push_back({item.text(), transform_.map(at), mapped, font});
        if (!mapped.isEmpty()) unite(mapped);
    }

private:
    void stroked(const QRectF& rect) {
        // Half the pen lies outside the outline, and a pen thinner than 1 counts as 1. A pen 3
        // wide turns a line from (10, 10) to (50, 10) into the rectangle from (8.5, 8.5) to (51.5,
        // 11.5), before the transform.
        const double half = pen_.style() == Qt::NoPen ? 0 : std::max(pen_.widthF(), 1.0) / 2;
        covered(rect.adjusted(-half, -half, half, half));
    }
    void covered(const QRectF& rect) { unite(transform_.mapRect(rect)); }
    void unite(const QRectF& rect) {
        if (extent.bounds.isNull()) extent.bounds = rect;
        else extent.bounds = extent.bounds.united(rect);
    }

    QTransform transform_;
    QPen pen_;
};

class ExtentDevice final : public QPaintDevice {
public:
    explicit ExtentDevice(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    PaintExtent& extent() { return engine_.extent; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmWidthMM:
        case PdmHeightMM: return int(100000 * 25.4 / dpi_);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    int dpi_;
    // Mutable because the const paintEngine() must hand out an engine that can be written to.
    mutable ExtentEngine engine_;
};

}  // namespace

// Blanks are trimmed by index: "  Ab " keeps characters 2 and 3, and the box starts the advance of
// two blanks to the right of the position. Blanks alone give a box of zero size at the position.
QRectF textBox(const QString& text, QPointF position, const QFont& font, const QPaintDevice* device) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace()) ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1).isSpace()) --end;
    if (end == start) return QRectF(position, QSizeF(0, 0));
    const QString inked = text.mid(start, end - start);
    const QFontMetricsF metrics(font, device);
    const double left = start > 0 ? metrics.horizontalAdvance(text.left(start)) : 0;
    // the ink comes in whole pixels: taken from the font 16 times as large
    constexpr double kFine = 16;
    QFont fine = font;
    // A font sized in points reports a pixel size of -1, so the size is multiplied in the unit
    // that is set.
    if (font.pixelSize() > 0) fine.setPixelSize(qRound(font.pixelSize() * kFine));
    else fine.setPointSizeF(font.pointSizeF() * kFine);
    // The ink is relative to the baseline, negative upwards: a top of -116 in the large font puts
    // the box 7.25 above the baseline.
    const QRectF ink = QFontMetricsF(fine, device).tightBoundingRect(inked);
    return QRectF(position.x() + left, position.y() + ink.top() / kFine, metrics.horizontalAdvance(inked),
                  ink.height() / kFine);
}

PaintExtent measurePainting(const std::function<void(QPainter&)>& drawing, const QFont& font, int dpi) {
    ExtentDevice device(dpi);
    if (drawing) {
        // The painter must end before its device is destroyed, hence the inner scope; an empty
        // function leaves the bounds null.
        QPainter painter(&device);
        QPen pen(Qt::black);
        pen.setWidthF(1);
        painter.setPen(pen);
        painter.setFont(font);
        drawing(painter);
    }
    return device.extent();
}

PaintExtent measurePicture(const QPicture& picture) {
    ExtentDevice device(picture.logicalDpiY());
    {
        QPainter painter(&device);
        QPicture copy(picture);  // playing is not const, the copy shares the data
        copy.play(&painter);
    }
    return device.extent();
}

}  // namespace platform
