// A text field's display pattern: while the field has no focus it shows its
// text through a pattern ("-####0.00": "12.5" shows as "12.50"); its text
// stays as typed, so whoever reads the field gets the typed text. With the
// focus it shows the typed text for editing.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace platform {

// What the field shows for a text; the text itself where it returns it unchanged.
using DisplayPattern = std::function<QString(const QString& text)>;

void setDisplayPattern(QLineEdit* field, DisplayPattern pattern);

// What the field shows now: its text through the pattern while it has no
// focus, else its text.
QString displayedText(const QLineEdit* field);

}  // namespace platform
