// The text of a control as the edit dialogs read and set it, whatever its
// kind: a label's caption, a field's text, a text area's kept text
// (textarea.h), a combo box's text.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Empty for a control of another kind (or none).
QString controlText(const QWidget* control);

// A combo box shows the text and selects the row of exactly that text, when
// it has one. A control of another kind stays as it is.
void setControlText(QWidget* control, const QString& text);

}  // namespace platform
