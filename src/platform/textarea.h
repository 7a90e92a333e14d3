// The text of a multi-line field (QPlainTextEdit) in the form the program
// stores and compares names: lines separated by carriage returns.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform {

// The field's text with a carriage return between its lines.
QString textAreaText(const QPlainTextEdit& area);
// Puts the text into the field; CR LF, CR and LF each start a new line.
void setTextAreaText(QPlainTextEdit& area, const QString& text);

}  // namespace platform
