// Turning a stored "True"/"False" line back into a Boolean.
#pragma once

#include <QString>

namespace calc {

// False when the text is "False" in any letter case ("false", "FALSE"), True
// for every other text: "True", the empty text, blanks, and "False" with a
// blank before or after it (nothing is trimmed). Never fails.
bool toBoolean(const QString& text);

}  // namespace calc
