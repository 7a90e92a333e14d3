/*
 * Lays out and draws text, lines and pictures in points of 1/72 inch, either on a paint device or
 * into a list of items that can be searched afterwards. Shared helpers split text into lines and
 * wrap it by a width function, while each kind of page supplies the measuring and drawing of a
 * single line. The painting page scales its painter once, at construction, and shrinks fonts by
 * the inverse factor to match. Measuring uses the same converted fonts, so wrapping and drawn text
 * agree.
 */
#include "platform/page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPen>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {

// A font whose pixel size on a device of the given resolution equals its
// size in points: on a painter scaled by resolution / 72 it then comes out
// at its size in points. Hinting is off so that widths scale linearly and
// measure the same at every resolution.
QFont fontForResolution(const QFont& font, int dpi) {
    QFont f = font;
    // A font sized in pixels reports -1 points; 12 is used for it.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    // At 600 dpi a 12 point font becomes 1.44 points, which that device renders 12 pixels high.
    f.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The device that RecordingPage measures on: 72 dots per inch, so that one
// pixel is one point.
QPaintDevice* measuringDevice() {
    static QImage image = [] {
        QImage img(4, 4, QImage::Format_ARGB32);
        // 72 / 0.0254 is 2834.6, rounded to 2835 dots per metre, which reads back as 72 dpi.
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
    // CR LF has to go first: replacing the lone CR before it would turn one break into two. Empty
    // text comes back as one empty line, not as an empty list.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

void Page::drawText(double x, double y, const QString& text) {
    const QStringList lines = pageTextLines(text);
    const double step = lines.size() > 1 ? textHeight() : 0;
    for (int i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes up its step, because y is computed from the
        // index.
        if (!lines[i].isEmpty()) drawTextLine(x, y + i * step, lines[i]);
    }
}

// The widest line ends at x. All lines share one left edge, so shorter ones end before it.
void Page::drawTextRightAligned(double x, double y, const QString& text) { drawText(x - textWidth(text), y, text); }

double Page::textWidth(const QString& text) const { return textWidth(text, font()); }

double Page::textWidth(const QString& text, const QFont& font) const {
    double widest = 0;
    for (const QString& line : pageTextLines(text)) widest = std::max(widest, lineWidth(line, font));
    return widest;
}

QStringList Page::wrapText(const QString& text, double width) const { return wrapText(text, width, font()); }

QStringList Page::wrapText(const QString& text, double width, const QFont& font) const {
    return wrapLines(text, width, [this, &font](const QString& line) { return lineWidth(line, font); });
}

int Page::drawWrappedText(double x, double y, const QString& text, double width, double pitch) {
    const QStringList lines = wrapText(text, width);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) drawTextLine(x, y + i * pitch, lines[i]);
    }
    // Empty lines are counted too, so a caller can move on by the result times `pitch`.
    return int(lines.size());
}

// Keeps a value clear of its label: with the label at 10 and 50 wide, an x of 40 becomes 64, while
// an x of 100 stays.
double Page::valueX(double labelX, const QString& label, double x) const {
    return std::max(x, labelX + textWidth(label) + 4);
}

QRectF Page::paintBounds(const std::function<void(QPainter&)>& drawing) const {
    return measurePainting(drawing, fontForResolution(font(), 72), 72).bounds;
}

// --- Wrapping --------------------------------------------------------------

namespace {

using Measure = std::function<double(const QString&)>;

// The places between two characters of the text at which it may break:
// user-perceived characters, so that no accent is parted from its letter.
std::vector<qsizetype> characterEnds(const QString& text) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at 0 and returns -1 after the last boundary, so the list ends with the
    // text's size and is empty for empty text.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) ends.push_back(at);
    return ends;
}

// Breaks a word that is too wide on its own into pieces that fit (at
// least one character each); the last piece is returned, the others are
// appended to `out`.
QString breakWord(QString word, double width, const Measure& measure, QStringList& out) {
    // With 10 units per character and a width of 30, "abcdefg" puts "abc" and "def" into `out` and
    // returns "g".
    while (measure(word) > width) {
        const std::vector<qsizetype> ends = characterEnds(word);
        // A single character cannot be divided, so it is returned even when it is too wide;
        // otherwise the loop would not end.
        if (ends.size() < 2) break;
        // Starting from the first character's end guarantees progress even when not one character
        // fits.
        qsizetype cut = ends.front();
        for (qsizetype end : ends) {
            if (end >= word.size() || measure(word.left(end)) > width) break;
            cut = end;
        }
        out << word.left(cut);
        word = word.mid(cut);
    }
    return word;
}

// The pieces a line may break between: each holds the blanks before it and
// a word, up to the next blank or up to and including a hyphen inside it.
QStringList breakPieces(const QString& paragraph) {
    QStringList pieces;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = paragraph.size();
    while (i < n) {
        while (i < n && paragraph.at(i).isSpace()) ++i;
        const qsizetype wordStart = i;
        while (i < n && !paragraph.at(i).isSpace()) {
            // A hyphen at the start or end of a word is no break: "a well-known -5" gives "a", "
            // well-", "known" and " -5". Joined together, the pieces are the paragraph again,
            // blanks included.
            const bool hyphen = paragraph.at(i) == QLatin1Char('-') && i > wordStart && i + 1 < n
                                && !paragraph.at(i + 1).isSpace();
            ++i;
            if (hyphen) break;
        }
        pieces << paragraph.mid(start, i - start);
        start = i;
    }
    return pieces;
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    return text.mid(i);
}

void wrapParagraph(const QString& paragraph, double width, const Measure& measure, QStringList& out) {
    // A paragraph that fits goes out untouched, trailing blanks included; the trimming below
    // applies to wrapped ones.
    if (measure(paragraph) <= width) {
        out << paragraph;
        return;
    }
    QString line;
    bool first = true;  // the paragraph's first line keeps its leading blanks
    for (const QString& piece : breakPieces(paragraph)) {
        const QString candidate = line + piece;
        // With 10 units per character and a width of 60, "aaa bbb cc" becomes "aaa" and "bbb cc":
        // "aaa bbb" needs 70, "bbb cc" exactly 60.
        if (measure(candidate) <= width) {
            line = candidate;
            continue;
        }
        // A line of nothing but blanks is not put out; it stays in `line` as the indent of the
        // first word.
        if (!line.trimmed().isEmpty()) {
            out << line;
            first = false;
            line.clear();
        }
        QString word = first ? line + piece : withoutLeadingBlanks(piece);
        if (measure(word) > width) {
            // The last fragment becomes the current line, so the following words can still join
            // it.
            word = breakWord(withoutLeadingBlanks(word), width, measure, out);
            first = false;
        }
        line = word;
        if (!line.trimmed().isEmpty()) first = false;
    }
    while (line.size() > 0 && line.back().isSpace()) line.chop(1);
    if (!line.isEmpty()) out << line;
}

}  // namespace

QStringList wrapLines(const QString& text, double width, const Measure& measure) {
    QStringList out;
    for (const QString& paragraph : pageTextLines(text)) {
        const qsizetype before = out.size();
        wrapParagraph(paragraph, width, measure, out);
        // A paragraph of blanks wider than the line leaves nothing behind; the empty line keeps
        // its place in the text.
        if (out.size() == before) out << QString();
    }
    return out;
}

// --- PainterPage -----------------------------------------------------------

PainterPage::PainterPage(QPaintDevice* device) : device_(device) {
    // When the painter cannot start, the page stays inactive: the drawing calls return without
    // effect and finish() reports false.
    if (!device_ || !painter_.begin(device_)) return;
    scale_ = device_->logicalDpiX() / 72.0;
    painter_.scale(scale_, device_->logicalDpiY() / 72.0);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    setFont(startFont());
    applyPen();
}

// Ends a page nobody finished. The device is used again in that case, so it must still exist here.
PainterPage::~PainterPage() { finish(); }

bool PainterPage::isActive() const { return painter_.isActive(); }

bool PainterPage::finish() {
    // Later calls, the destructor's included, get the first result; the painter is ended once.
    if (finished_) return finishedWhole_;
    finished_ = true;
    // end() stands before the deviceFailed_ test so that the painter is ended even after a page
    // has failed.
    finishedWhole_ = painter_.isActive() && painter_.end() && !deviceFailed_;
    // a printer tells a job it could not take only by its state
    if (device_ && device_->devType() == QInternal::Printer) {
        const QPrinter::PrinterState state = static_cast<QPrinter*>(device_)->printerState();
        if (state == QPrinter::Error || state == QPrinter::Aborted) finishedWhole_ = false;
    }
    return finishedWhole_;
}

QSizeF PainterPage::size() const {
    if (!device_) return {};
    // A width of 4960 dots at 600 dpi gives 595.2 points.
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
    // Flat caps end a line exactly at its given points; the default square cap would lengthen it
    // by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

double PainterPage::textHeight() const {
    if (!device_) return 0;
    // The metrics count device pixels, and the converted font makes one pixel stand for one point,
    // so no scaling follows.
    return QFontMetricsF(deviceFont_, device_).height();
}

double PainterPage::lineWidth(const QString& line, const QFont& font) const {
    if (!device_) return 0;
    // The current font's converted form is kept ready; another font is converted on every call.
    return QFontMetricsF(font == font_ ? deviceFont_ : painterFont(font), device_).horizontalAdvance(line);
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
    // The drawing gets the scaled painter and so works in points; its own transformations and
    // clipping end with restore().
    painter_.save();
    drawing(painter_);
    painter_.restore();
    // the drawing may have changed what our own calls rely on
    painter_.setFont(deviceFont_);
    applyPen();
}

bool PainterPage::newPage() {
    // A device without pages is refused here without setting deviceFailed_, so finish() can still
    // report success.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
    if (!painter_.isActive() || !paged) return false;
    if (!paged->newPage()) {
        deviceFailed_ = true;  // the rest of the document has no page
        return false;
    }
    ++page_;
    return true;
}

// --- RecordingPage ---------------------------------------------------------

RecordingPage::RecordingPage(QSizeF size) : size_(size), font_(startFont()) {}

// Copies the page number, font and color as they are now, so later changes do not alter items
// already recorded.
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

double RecordingPage::lineWidth(const QString& line, const QFont& font) const {
    return QFontMetricsF(fontForResolution(font, 72), measuringDevice()).horizontalAdvance(line);
}

void RecordingPage::drawTextLine(double x, double y, const QString& line) {
    Item item = base(Kind::Text);
    item.text = line;
    item.position = QPointF(x, y);
    item.width = lineWidth(line, font_);
    item.box = textBox(line, item.position, fontForResolution(font_, 72), measuringDevice());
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
    // As in PainterPage, an empty source means the whole picture. A null image is recorded here,
    // though, where PainterPage skips it.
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
        // The inner block ends the painter, and with it the recording, before the picture's bounds
        // and texts are read.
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
    // Keeps the texts found inside the painting, so that textBoxes() can list them beside those
    // drawn directly.
    item.painted = measurePicture(*picture).texts;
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

// drawText() records a text line by line, so a text with line breaks is not found as a whole. The
// pointer leads into the recorded items; do not hold it while more are recorded.
const RecordingPage::Item* RecordingPage::findText(const QString& text) const {
    for (const Item& item : items_) {
        if (item.kind == Kind::Text && item.text == text) return &item;
    }
    return nullptr;
}

// Unlike texts() and the find methods, this also covers text drawn inside paint(), in the order of
// recording.
std::vector<RecordingPage::TextBox> RecordingPage::textBoxes() const {
    std::vector<TextBox> out;
    for (const Item& item : items_) {
        if (item.kind == Kind::Text) out.push_back({item.page, item.text, item.box, item.font});
        if (item.kind != Kind::Painting) continue;
        for (const PaintedText& t : item.painted) out.push_back({item.page, t.text, t.box, t.font});
    }
    return out;
}

std::vector<RecordingPage::Item> RecordingPage::findTexts(const QString& text) const {
    std::vector<Item> out;
    for (const Item& item : items_) {
        if (item.kind == Kind::Text && item.text == text) out.push_back(item);
    }
    return out;
}

}  // namespace platform
