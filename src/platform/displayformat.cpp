#include "platform/displayformat.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace platform {

namespace {

// Paints an unfocused field with the shown text in place of its own.
class PatternPainter final : public QObject {
public:
    PatternPainter(QLineEdit* field, DisplayPattern pattern) : QObject(field), pattern_(std::move(pattern)) {
        field->installEventFilter(this);
    }

    QString shown(const QLineEdit* field) const {
        if (field->hasFocus() || !pattern_) return field->text();
        return pattern_(field->text());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field || event->type() != QEvent::Paint) return false;
        const QString text = shown(field);
        if (text == field->text()) return false;
        paint(*field, text);
        return true;
    }

private:
    // The frame and background as the style draws a line edit, then the text
    // in the field's font, colour and alignment.
    static void paint(QLineEdit& field, const QString& text) {
        QPainter painter(&field);
        QStyle* style = field.style();
        QStyleOptionFrame option;
        option.initFrom(&field);
        option.rect = field.rect();
        option.lineWidth = field.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);

        // placed as QLineEdit places its text: 2 pixels inside left and right,
        // centred on the font's height, the alignment applied the way it
        // scrolls a text that fits
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                                   .marginsRemoved(field.textMargins());
        const QFontMetrics metrics = field.fontMetrics();
        const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
        const Qt::Alignment align = QStyle::visualAlignment(field.layoutDirection(), field.alignment());
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (align & Qt::AlignTop) top = contents.y() + 1;
        if (align & Qt::AlignBottom) top = contents.y() + contents.height() - height - 1;
        const QRect line(contents.x() + 2, top, contents.width() - 4, height);
        const int used = qRound(QFontMetricsF(field.font()).horizontalAdvance(text)) + 1;
        int scroll = 0;
        if (used <= line.width()) {
            if (align & Qt::AlignRight) scroll = used - line.width() + 1;
            else if (align & Qt::AlignHCenter) scroll = (used - line.width()) / 2;
        }
        painter.setClipRect(contents);
        painter.setFont(field.font());
        painter.setPen(field.palette().color(field.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(QPoint(line.x() - scroll, top + metrics.ascent()), text);
    }

    DisplayPattern pattern_;
};

PatternPainter* painterOf(const QLineEdit* field) {
    if (!field) return nullptr;
    for (QObject* child : field->children()) {
        if (auto* painter = dynamic_cast<PatternPainter*>(child)) return painter;
    }
    return nullptr;
}

}  // namespace

void setDisplayPattern(QLineEdit* field, DisplayPattern pattern) {
    if (!field) return;
    delete painterOf(field);
    new PatternPainter(field, std::move(pattern));
    field->update();
}

QString displayedText(const QLineEdit* field) {
    if (!field) return QString();
    const PatternPainter* painter = painterOf(field);
    return painter ? painter->shown(field) : field->text();
}

}  // namespace platform
