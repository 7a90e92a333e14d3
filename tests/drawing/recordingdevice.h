// A paint device that records what is drawn on it, with the exact
// coordinates handed to the painter (half pixels included) and the pen, fill
// and font in force, so that tests can check the values the drawing passes
// where the pixels of an image would only show their rounding.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace drawing_test {

struct Primitive {
    enum class Kind { Line, Rect, Ellipse, Polygon, Text };
    Kind kind;
    QLineF line;        // Line
    QRectF rect;        // Rect, Ellipse
    QPolygonF polygon;  // Polygon
    QString text;       // Text
    QPointF at;         // Text: start of the baseline
    QColor pen;         // invalid when drawn without a pen
    double penWidth = 0;
    QColor fill;  // invalid when not filled
    int textSize = 0;
    bool bold = false;

    bool filled() const { return fill.isValid(); }
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice();
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    std::vector<Primitive>& primitives() const;

    std::vector<Primitive> lines() const { return of(Primitive::Kind::Line); }
    std::vector<Primitive> rects() const { return of(Primitive::Kind::Rect); }
    std::vector<Primitive> ellipses() const { return of(Primitive::Kind::Ellipse); }
    std::vector<Primitive> polygons() const { return of(Primitive::Kind::Polygon); }
    std::vector<Primitive> texts() const { return of(Primitive::Kind::Text); }
    std::vector<Primitive> of(Primitive::Kind kind) const;

    // Whether a line from a to b (either direction) was drawn.
    bool hasLine(QPointF a, QPointF b) const;
    // Index of that line among all primitives, -1 when there is none.
    int indexOfLine(QPointF a, QPointF b) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<class RecordingEngine> engine_;
};

}  // namespace drawing_test
