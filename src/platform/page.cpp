#include "platform/page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>

namespace platform {

namespace {

// A font whose pixel size on a device of the given resolution equals its
// size in points: on a painter scaled by resolution / 72 it then comes out
// at its size in points. Hinting is off so that widths scale linearly and
// measure the same at every resolution.
QFont fontForResolution(const QFont& font, int dpi) {
    QFont f = font;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    f.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The device that RecordingPage measures on: 72 dots per inch, so that one
// pixel is one point.
QPaintDevice* measuringDevice() {
    static QImage image = [] {
        QImage img(4, 4, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(72.0 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return &image;
}

// The font of a fresh page: the application's font at 12 points.
QFont startFont() {
    QFont f;
    f.setPointSizeF(12);
    return f;
}

}  // namespace

QStringList pageTextLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

void Page::drawText(double x, double y, const QString& text) {
    const QStringList lines = pageTextLines(text);
    const double step = lines.size() > 1 ? textHeight() : 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) drawTextLine(x, y + i * step, lines[i]);
    }
}

void Page::drawTextRightAligned(double x, double y, const QString& text) { drawText(x - textWidth(text), y, text); }

double Page::textWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : pageTextLines(text)) widest = std::max(widest, lineWidth(line));
    return widest;
}

// --- PainterPage -----------------------------------------------------------

PainterPage::PainterPage(QPaintDevice* device) : device_(device) {
    if (!device_ || !painter_.begin(device_)) return;
    scale_ = device_->logicalDpiX() / 72.0;
    painter_.scale(scale_, device_->logicalDpiY() / 72.0);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    setFont(startFont());
    applyPen();
}

PainterPage::~PainterPage() { finish(); }

bool PainterPage::isActive() const { return painter_.isActive(); }

bool PainterPage::finish() {
    if (finished_) return true;
    finished_ = true;
    if (!painter_.isActive()) return false;
    return painter_.end();
}

QSizeF PainterPage::size() const {
    if (!device_) return {};
    return QSizeF(device_->width() * 72.0 / device_->logicalDpiX(), device_->height() * 72.0 / device_->logicalDpiY());
}

void PainterPage::setFont(const QFont& font) {
    font_ = font;
    deviceFont_ = painterFont(font);
    if (painter_.isActive()) painter_.setFont(deviceFont_);
}

QFont PainterPage::painterFont(const QFont& font) const {
    return fontForResolution(font, device_ ? device_->logicalDpiY() : 72);
}

void PainterPage::setColor(const QColor& color) {
    color_ = color;
    applyPen();
}

void PainterPage::setPenWidth(double points) {
    penWidth_ = points;
    applyPen();
}

void PainterPage::applyPen() {
    if (!painter_.isActive()) return;
    QPen pen(color_);
    pen.setWidthF(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

double PainterPage::textHeight() const {
    if (!device_) return 0;
    return QFontMetricsF(deviceFont_, device_).height();
}

double PainterPage::lineWidth(const QString& line) const {
    if (!device_) return 0;
    return QFontMetricsF(deviceFont_, device_).horizontalAdvance(line);
}

void PainterPage::drawTextLine(double x, double y, const QString& line) {
    if (!painter_.isActive()) return;
    painter_.drawText(QPointF(x, y), line);
}

void PainterPage::drawLine(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) return;
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPage::drawRect(const QRectF& rect) {
    if (!painter_.isActive()) return;
    painter_.drawRect(rect);
}

void PainterPage::fillRect(const QRectF& rect) {
    if (!painter_.isActive()) return;
    painter_.fillRect(rect, color_);
}

void PainterPage::drawImage(const QRectF& target, const QImage& image, const QRectF& source) {
    if (!painter_.isActive() || image.isNull()) return;
    painter_.drawImage(target, image, source.isEmpty() ? QRectF(image.rect()) : source);
}

void PainterPage::paint(const std::function<void(QPainter&)>& drawing) {
    if (!painter_.isActive() || !drawing) return;
    painter_.save();
    drawing(painter_);
    painter_.restore();
    // the drawing may have changed what our own calls rely on
    painter_.setFont(deviceFont_);
    applyPen();
}

bool PainterPage::newPage() {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
    if (!painter_.isActive() || !paged || !paged->newPage()) return false;
    ++page_;
    return true;
}

// --- RecordingPage ---------------------------------------------------------

RecordingPage::RecordingPage(QSizeF size) : size_(size), font_(startFont()) {}

RecordingPage::Item RecordingPage::base(Kind kind) const {
    Item item;
    item.kind = kind;
    item.page = page_;
    item.font = font_;
    item.color = color_;
    return item;
}

double RecordingPage::textHeight() const {
    return QFontMetricsF(fontForResolution(font_, 72), measuringDevice()).height();
}

double RecordingPage::lineWidth(const QString& line) const {
    return QFontMetricsF(fontForResolution(font_, 72), measuringDevice()).horizontalAdvance(line);
}

void RecordingPage::drawTextLine(double x, double y, const QString& line) {
    Item item = base(Kind::Text);
    item.text = line;
    item.position = QPointF(x, y);
    item.width = lineWidth(line);
    items_.push_back(item);
}

void RecordingPage::drawLine(double x1, double y1, double x2, double y2) {
    Item item = base(Kind::Line);
    item.line = QLineF(x1, y1, x2, y2);
    items_.push_back(item);
}

void RecordingPage::drawRect(const QRectF& rect) {
    Item item = base(Kind::Rect);
    item.rect = rect;
    items_.push_back(item);
}

void RecordingPage::fillRect(const QRectF& rect) {
    Item item = base(Kind::FilledRect);
    item.rect = rect;
    items_.push_back(item);
}

void RecordingPage::drawImage(const QRectF& target, const QImage& image, const QRectF& source) {
    Item item = base(Kind::Image);
    item.rect = target;
    item.source = source.isEmpty() ? QRectF(image.rect()) : source;
    item.image = image;
    items_.push_back(item);
}

QFont RecordingPage::painterFont(const QFont& font) const {
    // QPicture records at the default resolution
    QPicture probe;
    return fontForResolution(font, probe.logicalDpiY());
}

void RecordingPage::paint(const std::function<void(QPainter&)>& drawing) {
    if (!drawing) return;
    auto picture = std::make_shared<QPicture>();
    {
        QPainter painter(picture.get());
        QPen pen(color_);
        pen.setWidthF(penWidth_);
        painter.setPen(pen);
        painter.setFont(painterFont(font_));
        drawing(painter);
    }
    Item item = base(Kind::Painting);
    item.rect = picture->boundingRect();
    item.picture = picture;
    items_.push_back(item);
}

bool RecordingPage::newPage() {
    ++page_;
    return true;
}

std::vector<RecordingPage::Item> RecordingPage::texts() const {
    std::vector<Item> out;
    for (const Item& item : items_) {
        if (item.kind == Kind::Text) out.push_back(item);
    }
    return out;
}

const RecordingPage::Item* RecordingPage::findText(const QString& text) const {
    for (const Item& item : items_) {
        if (item.kind == Kind::Text && item.text == text) return &item;
    }
    return nullptr;
}

std::vector<RecordingPage::Item> RecordingPage::findTexts(const QString& text) const {
    std::vector<Item> out;
    for (const Item& item : items_) {
        if (item.kind == Kind::Text && item.text == text) out.push_back(item);
    }
    return out;
}

}  // namespace platform
