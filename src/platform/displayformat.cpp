#include "platform/displayformat.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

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

        // the text where the field puts its own: inside the contents, its
        // margins and the field's small inner margin (2 across, 1 down)
        QRect area = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
        area = area.marginsRemoved(field.textMargins()).adjusted(2, 1, -2, -1);
        const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setPen(field.palette().color(group, QPalette::Text));
        painter.setFont(field.font());
        const Qt::Alignment align = QStyle::visualAlignment(field.layoutDirection(), field.alignment());
        painter.drawText(area, int(align) | Qt::TextSingleLine, shown);
    }

    QString pattern_;
};

}  // namespace

void setDisplayFormat(QLineEdit* field, const QString& pattern) {
    DisplayFormatPainter* painter = nullptr;
    for (QObject* child : field->children()) {
        if (auto* p = dynamic_cast<DisplayFormatPainter*>(child)) painter = p;
    }
    if (!painter) {
        painter = new DisplayFormatPainter(field, pattern);
        field->installEventFilter(painter);
    }
    painter->setPattern(pattern);
    field->update();
}

}  // namespace platform
