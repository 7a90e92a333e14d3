// The display format of a one-line field: while the field does not have the
// focus it shows its number through a pattern ("-####0.00"), while it has
// the focus it shows its text as typed. The field's text itself never
// changes: whoever reads it gets what was typed or set.
#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// What a field showing `text` through the pattern shows while unfocused: a
// text that is one number (blanks around it and "'" grouping allowed) in
// the pattern's form (core::Format), any other text as it is.
QString displayFormatted(const QString& text, const QString& pattern);

// Gives the field that display format (an empty pattern: none).
void setDisplayFormat(QLineEdit* field, const QString& pattern);

}  // namespace platform
