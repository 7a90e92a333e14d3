// The text of a multi-line field (QPlainTextEdit) in the form the program
// stores and compares names: lines separated by carriage returns.
//
// A QPlainTextEdit turns every carriage return, line feed and line separator
// into a line of its own and gives each back as a line feed. Where a field
// must give back exactly what it was given (a description's line feeds and
// carriage returns kept apart), it is set with keepAreaText().
#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform {

// The field's text with a carriage return between its lines.
QString textAreaText(const QPlainTextEdit& area);
// Puts the text into the field; CR LF, CR and LF each start a new line.
void setTextAreaText(QPlainTextEdit& area, const QString& text);

// Puts the text into the field and remembers it as it was given.
void keepAreaText(QPlainTextEdit& area, const QString& text);
// The text given last to keepAreaText() while the field still shows it
// unchanged; after an edit, textAreaText().
QString keptAreaText(const QPlainTextEdit& area);

}  // namespace platform
