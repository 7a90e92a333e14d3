// The text of a control as the edit dialogs read and set it, whatever its
// kind: a label's caption, a field's text, a text area's kept text
// (textarea.h), a combo box's text.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace platform {

// Puts text the program gives into a single-line field with the caret at its
// start, so that a text longer than the field shows its first characters
// (QLineEdit::setText leaves the caret, and so the view, at the end). While
// the field holds that text, the keyboard's focus selects it whole with the
// caret at the start, so that its start stays in view. Typing in a field does
// not go through here.
void setFieldText(QLineEdit& field, const QString& text);

// Empty for a control of another kind (or none).
QString controlText(const QWidget* control);

// A field gets the text through setFieldText(). A combo box shows the text
// and selects the row of exactly that text, when it has one. A control of
// another kind stays as it is.
void setControlText(QWidget* control, const QString& text);

}  // namespace platform
