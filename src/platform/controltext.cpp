#include "platform/controltext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/textarea.h"

namespace platform {

namespace {

// The text setFieldText() gave the field, as a property of the field.
constexpr const char* kGivenText = "zenrechGivenText";

// When the keyboard (Tab, a shortcut, the first focus of a window) brings
// the focus into a field, Qt selects its whole text with the caret at the
// end, which scrolls a long text to its end. While a field still holds the
// text the program gave it, the selection is made from the end back to the
// start instead: the same text is selected, and its start is in view.
class StartInView final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field || field->hasSelectedText() || !field->inputMask().isEmpty() || field->text().isEmpty()) return false;
        const QVariant given = field->property(kGivenText);
        if (!given.isValid() || given.toString() != field->text()) return false;
        const int length = int(field->text().size());
        field->setSelection(length, -length);
        return false;
    }
};

void keepStartInViewOnFocus() {
    static QObject* filter = nullptr;
    if (filter || !QCoreApplication::instance()) return;
    filter = new StartInView(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace

void setFieldText(QLineEdit& field, const QString& text) {
    keepStartInViewOnFocus();
    field.setText(text);
    field.setCursorPosition(0);
    field.setProperty(kGivenText, field.text());
}

QString controlText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(control)) return keptAreaText(*area);
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return {};
}

void setControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        setFieldText(*edit, text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        keepAreaText(*area, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int row = combo->findText(text, Qt::MatchExactly);
        if (row >= 0) combo->setCurrentIndex(row);
        if (combo->isEditable()) combo->setEditText(text);
    }
}

}  // namespace platform
