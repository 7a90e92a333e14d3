/*
 * Turns painter calls into a list of Primitive records instead of pixels. A QPainter opened on the
 * device gets the engine from paintEngine(), announces pen, brush and font changes through
 * updateState, and the line, rectangle, ellipse, polygon and text calls then each append their
 * geometry together with the style in force. The lookups read that same list in drawing order, so
 * a lower index means painted earlier. Beginning or ending a painting session leaves the list as
 * it is, so records of several sessions add up.
 */
#include "recordingdevice.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

namespace drawing_test {

class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass its calls on without emulating them. Transforms
    // are therefore left to the engine, which ignores them: the recorded coordinates are the ones
    // before any translate or scale.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<Primitive> items;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        // Only the parts flagged dirty are taken over; the others keep the value of an earlier
        // update.
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        if (state.state() & DirtyFont) font_ = state.font();
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            Primitive p = styled(Primitive::Kind::Line);
            p.line = lines[i];
            items.push_back(p);
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            Primitive p = styled(Primitive::Kind::Rect);
            p.rect = rects[i];
            items.push_back(p);
        }
    }
    void drawEllipse(const QRectF& rect) override {
        Primitive p = styled(Primitive::Kind::Ellipse);
        p.rect = rect;
        items.push_back(p);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        Primitive p = styled(Primitive::Kind::Polygon);
        for (int i = 0; i < count; ++i) p.polygon << points[i];
        items.push_back(p);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        Primitive p = styled(Primitive::Kind::Text);
        p.text = item.text();
        p.at = at;
        // The item's own font replaces the size set by styled(). pixelSize() is -1 for a font
        // sized in points.
        p.textSize = item.font().pixelSize();
        p.bold = item.font().bold();
        items.push_back(p);
    }
    void drawPath(const QPainterPath&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    Primitive styled(Primitive::Kind kind) const {
        // The values follow the field order of Primitive, so a new field there must be matched
        // here. The empty colours are invalid ones, which is how a missing pen or fill is told.
        Primitive p{kind, {}, {}, {}, {}, {}, {}, 0, {}, 0, false};
        if (pen_.style() != Qt::NoPen) {
            p.pen = pen_.color();
            p.penWidth = pen_.widthF();
        }
        if (brush_.style() != Qt::NoBrush) p.fill = brush_.color();
        p.textSize = font_.pixelSize();
        p.bold = font_.bold();
        return p;
    }

    QPen pen_;
    QBrush brush_;
    QFont font_;
};

RecordingDevice::RecordingDevice() : engine_(std::make_unique<RecordingEngine>()) {}
RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const { return engine_.get(); }

std::vector<Primitive>& RecordingDevice::primitives() const { return engine_->items; }

std::vector<Primitive> RecordingDevice::of(Primitive::Kind kind) const {
    std::vector<Primitive> found;
    for (const Primitive& p : engine_->items)
        if (p.kind == kind) found.push_back(p);
    return found;
}

int RecordingDevice::indexOfLine(QPointF a, QPointF b) const {
    for (size_t i = 0; i < engine_->items.size(); ++i) {
        const Primitive& p = engine_->items[i];
        if (p.kind != Primitive::Kind::Line) continue;
        // The first match wins when a line was drawn twice.
        if ((p.line.p1() == a && p.line.p2() == b) || (p.line.p1() == b && p.line.p2() == a)) return int(i);
    }
    return -1;
}

bool RecordingDevice::hasLine(QPointF a, QPointF b) const { return indexOfLine(a, b) >= 0; }

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        // 2000 pixels at 72 dpi are about 705 mm, which the 700 below rounds.
        return 2000;
    case PdmWidthMM:
    case PdmHeightMM:
        return 700;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // A ratio of 1 in scaled form is the scale factor itself.
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

}  // namespace drawing_test
