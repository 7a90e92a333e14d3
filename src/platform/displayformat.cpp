/*
 * Shows a number through a pattern by taking over the paint event of an unfocused field, so the
 * stored text stays untouched. setDisplayFormat hangs one event filter on the field; at each paint
 * the filter asks displayFormatted for the text to show and draws it only when it differs from the
 * field's own. Otherwise the field paints itself.
 */
#include "platform/displayformat.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "core/numbers.h"

namespace platform {

QString displayFormatted(const QString& text, const QString& pattern) {
    double value = 0;
    if (pattern.isEmpty() || !core::isNumber(text, &value)) return text;
    return core::Format(value, pattern);
}

namespace {

// Paints an unfocused field with its formatted text in place of the field's
// own painting; the focused field paints itself (caret, selection).
class DisplayFormatPainter : public QObject {
public:
    // The field is the parent, so the filter is deleted with it and setDisplayFormat finds it
    // among the children.
    DisplayFormatPainter(QLineEdit* field, QString pattern) : QObject(field), pattern_(std::move(pattern)) {}

    void setPattern(const QString& pattern) { pattern_ = pattern; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* field = static_cast<QLineEdit*>(watched);
        if (field->hasFocus()) return false;
        const QString shown = displayFormatted(field->text(), pattern_);
        if (shown == field->text()) return false;
        paint(*field, shown);
        // Returning true stops the field's own painting, which would otherwise draw the raw text
        // over this one.
        return true;
    }

private:
    static void paint(QLineEdit& field, const QString& shown) {
        QPainter painter(&field);
        QStyleOptionFrame option;
        option.initFrom(&field);
        option.rect = field.rect();
        option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);

        // placed as QLineEdit places its own text: 2 pixels inside left and
        // right, centred on the font's height, and for a text that fits, the
        // alignment applied the way the field scrolls it
        const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                                   .marginsRemoved(field.textMargins());
        const QFontMetrics metrics = field.fontMetrics();
        const int height = std::max(metrics.boundingRect(shown).height(), metrics.height());
        const Qt::Alignment align = QStyle::visualAlignment(field.layoutDirection(), field.alignment());
        // The added 1 puts an odd spare pixel above the text: contents 20 high and a text 15 high
        // give (20 - 15 + 1) / 2 = 3 above and 2 below.
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (align & Qt::AlignTop) top = contents.y() + 1;
        if (align & Qt::AlignBottom) top = contents.y() + contents.height() - height - 1;
        const QRect line(contents.x() + 2, top, contents.width() - 4, height);
        const int used = qRound(QFontMetricsF(field.font()).horizontalAdvance(shown)) + 1;
        int scroll = 0;
        if (used <= line.width()) {
            if (align & Qt::AlignRight) scroll = used - line.width() + 1;
            else if (align & Qt::AlignHCenter) scroll = (used - line.width()) / 2;
        }
        const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setClipRect(contents);
        painter.setPen(field.palette().color(group, QPalette::Text));
        painter.setFont(field.font());
        painter.drawText(QPoint(line.x() - scroll, top + metrics.ascent()), shown);
    }

    QString pattern_;
};

}  // namespace

void setDisplayFormat(QLineEdit* field, const QString& pattern) {
    DisplayFormatPainter* painter = nullptr;
    for (QObject* child : field->children()) {
        // The painter class has no Q_OBJECT macro, so qobject_cast could not identify it.
        if (auto* p = dynamic_cast<DisplayFormatPainter*>(child)) painter = p;
    }
    if (!painter) {
        painter = new DisplayFormatPainter(field, pattern);
        field->installEventFilter(painter);
    }
    // A second call changes the pattern of the existing filter instead of stacking another one. An
    // empty pattern leaves the filter installed, but displayFormatted then returns the text
    // unchanged.
    painter->setPattern(pattern);
    field->update();
}

}  // namespace platform
