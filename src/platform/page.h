// Printed pages, drawn in points.
//
// Every printout draws through Page: coordinates are points (1/72 inch) from
// the top-left corner of the printable area, x to the right and y downwards;
// a text is placed by the left end of its baseline; font sizes are points.
// PainterPage draws on a real device (QPrinter, QPdfWriter, QImage) through a
// QPainter scaled by the device's resolution / 72; RecordingPage keeps every
// call so that tests can read texts, positions and fonts back.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/paintextent.h"

class QPaintDevice;

namespace platform {

class Page {
public:
    virtual ~Page() = default;

    // The printable area in points.
    virtual QSizeF size() const = 0;

    // The font of the texts that follow; its pointSizeF() is the size in
    // points. Measuring uses the same font.
    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;
    // Colour of texts, lines and rectangles.
    virtual void setColor(const QColor& color) = 0;
    virtual QColor color() const = 0;
    // Width of lines and outlines in points (1 at the start).
    virtual void setPenWidth(double points) = 0;

    // Draws the text with the left end of its baseline at (x, y). A carriage
    // return, a line feed or both start a further line, one textHeight()
    // lower.
    void drawText(double x, double y, const QString& text);
    // Draws the text so that it ends at x.
    void drawTextRightAligned(double x, double y, const QString& text);
    // Width of the text in the current font, in points (its widest line).
    double textWidth(const QString& text) const;
    // Width of the text in the given font, the font it will print in.
    double textWidth(const QString& text, const QFont& font) const;
    // Line height of the current font in points.
    virtual double textHeight() const = 0;

    // The text broken into lines no wider than `width` points in the current
    // (or the given) font, by wrapLines(): what drawWrappedText() prints.
    QStringList wrapText(const QString& text, double width) const;
    QStringList wrapText(const QString& text, double width, const QFont& font) const;
    // Draws the wrap of the text into `width` from (x, y), its lines `pitch`
    // apart; returns the number of lines (at least 1).
    int drawWrappedText(double x, double y, const QString& text, double width, double pitch);
    // The right edge that no text passes: the printable width less 12 points.
    double textLimit() const { return size().width() - 12; }
    // Where a value placed at x after a label drawn at labelX starts: at x,
    // or 4 points after the label's end in the current font, whichever is
    // further right.
    double valueX(double labelX, const QString& label, double x) const;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(const QRectF& rect) = 0;  // outline
    virtual void fillRect(const QRectF& rect) = 0;  // in the current colour
    // Draws the part `source` of the picture scaled into `target`; an empty
    // source means the whole picture.
    virtual void drawImage(const QRectF& target, const QImage& image, const QRectF& source = QRectF()) = 0;

    // Free drawing on a QPainter whose coordinates are this page's points,
    // for drawings that are shared with the screen. The painter's state is
    // restored afterwards. Fonts for it come from painterFont().
    virtual void paint(const std::function<void(QPainter&)>& drawing) = 0;
    // The font to set on the painter of paint() for a text of the given
    // size in points.
    virtual QFont painterFont(const QFont& font) const = 0;
    // The rectangle, in points, that the drawing would cover if it were
    // passed to paint(); found without drawing anything on the page. Null
    // when it paints nothing.
    QRectF paintBounds(const std::function<void(QPainter&)>& drawing) const;

    // Ends the current page and starts the next one; false when the device
    // has no further pages.
    virtual bool newPage() = 0;
    // Number of the current page, from 1.
    virtual int pageNumber() const = 0;

protected:
    virtual void drawTextLine(double x, double y, const QString& line) = 0;
    // The advance width of one line in the font.
    virtual double lineWidth(const QString& line, const QFont& font) const = 0;
};

// Splits a text at carriage returns and line feeds ("\r\n" counts once).
QStringList pageTextLines(const QString& text);

// Breaks a text into lines no wider than `width` as `measure` gives widths:
// every line break of the text starts a line; a line that is too wide
// breaks at the blanks between words or after a hyphen inside a word, and a
// word wider than the room on its own breaks inside, between two
// characters. The blanks at a break are dropped, those that start the text
// kept. A line that fits is kept as it is; an empty text is one empty line.
QStringList wrapLines(const QString& text, double width, const std::function<double(const QString&)>& measure);

// A page on a real paint device. Painting begins in the constructor and ends
// with finish() or the destructor; a printer hands its job on at that end.
class PainterPage final : public Page {
public:
    explicit PainterPage(QPaintDevice* device);
    ~PainterPage() override;
    PainterPage(const PainterPage&) = delete;
    PainterPage& operator=(const PainterPage&) = delete;

    // Whether painting could begin (a PDF path that cannot be written fails).
    bool isActive() const;
    // Ends painting; true when the device took everything: painting began,
    // every new page could be started, and the device (a printer's state)
    // reports no error. Later calls give the same answer.
    bool finish();

    QSizeF size() const override;
    void setFont(const QFont& font) override;
    QFont font() const override { return font_; }
    void setColor(const QColor& color) override;
    QColor color() const override { return color_; }
    void setPenWidth(double points) override;
    double textHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(const QRectF& rect) override;
    void fillRect(const QRectF& rect) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source = QRectF()) override;
    void paint(const std::function<void(QPainter&)>& drawing) override;
    QFont painterFont(const QFont& font) const override;
    bool newPage() override;
    int pageNumber() const override { return page_; }

protected:
    void drawTextLine(double x, double y, const QString& line) override;
    double lineWidth(const QString& line, const QFont& font) const override;

private:
    void applyPen();

    QPaintDevice* device_;
    QPainter painter_;
    double scale_ = 1;  // device pixels per point
    QFont font_;
    QFont deviceFont_;  // font_ sized for the device's resolution
    QColor color_ = Qt::black;
    double penWidth_ = 1;
    int page_ = 1;
    bool finished_ = false;
    bool finishedWhole_ = false;
    bool deviceFailed_ = false;
};

// A page that keeps every call, for tests. Texts are measured like on a
// PainterPage, in the same fonts.
class RecordingPage final : public Page {
public:
    enum class Kind { Text, Line, Rect, FilledRect, Image, Painting };

    struct Item {
        Kind kind = Kind::Text;
        int page = 1;
        QString text;      // Text: one line
        QPointF position;  // Text: left end of the baseline
        double width = 0;  // Text: measured width
        QRectF box;        // Text: its ink up and down, its advance across (textBox())
        QFont font;
        QColor color;
        QLineF line;                        // Line
        QRectF rect;                        // Rect, FilledRect, Image: target; Painting: bounds
        QRectF source;                      // Image
        QImage image;                       // Image: the picture drawn (shared, not copied)
        std::shared_ptr<QPicture> picture;  // Painting: what was drawn
        std::vector<PaintedText> painted;   // Painting: the texts it wrote, in page points
    };

    // A text on a page, wherever it came from.
    struct TextBox {
        int page = 1;
        QString text;
        QRectF box;
        QFont font;
    };

    // An A4 page without margins unless told otherwise.
    explicit RecordingPage(QSizeF size = QSizeF(595, 842));

    const std::vector<Item>& items() const { return items_; }
    // Every text item, in drawing order.
    std::vector<Item> texts() const;
    // The first text item that reads exactly so, or nullptr.
    const Item* findText(const QString& text) const;
    // Every text item that reads exactly so.
    std::vector<Item> findTexts(const QString& text) const;
    // The box of every text on the pages, the texts of free drawings
    // included, in drawing order.
    std::vector<TextBox> textBoxes() const;
    int pageCount() const { return page_; }

    QSizeF size() const override { return size_; }
    void setFont(const QFont& font) override { font_ = font; }
    QFont font() const override { return font_; }
    void setColor(const QColor& color) override { color_ = color; }
    QColor color() const override { return color_; }
    void setPenWidth(double points) override { penWidth_ = points; }
    double textHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(const QRectF& rect) override;
    void fillRect(const QRectF& rect) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source = QRectF()) override;
    void paint(const std::function<void(QPainter&)>& drawing) override;
    QFont painterFont(const QFont& font) const override;
    bool newPage() override;
    int pageNumber() const override { return page_; }

protected:
    void drawTextLine(double x, double y, const QString& line) override;
    double lineWidth(const QString& line, const QFont& font) const override;

private:
    Item base(Kind kind) const;

    QSizeF size_;
    QFont font_;
    QColor color_ = Qt::black;
    double penWidth_ = 1;
    int page_ = 1;
    std::vector<Item> items_;
};

}  // namespace platform
