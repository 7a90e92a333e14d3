#include "platform/controltext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/textarea.h"

namespace platform {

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
        edit->setText(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        keepAreaText(*area, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int row = combo->findText(text, Qt::MatchExactly);
        if (row >= 0) combo->setCurrentIndex(row);
        if (combo->isEditable()) combo->setEditText(text);
    }
}

}  // namespace platform
