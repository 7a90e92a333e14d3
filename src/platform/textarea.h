// The text of a multi-line field as the program set it. A QPlainTextEdit
// turns every carriage return, line feed and line separator into a line of
// its own and gives each back as a line feed; the program's texts keep
// carriage returns and line feeds apart (a customer's name lines, a
// description's breaks). A text area set through setAreaText() gives back
// exactly that text until the user changes what it shows.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform {

void setAreaText(QPlainTextEdit* area, const QString& text);

// The text set last while the area still shows it unchanged; after an edit
// the area's own text (line breaks as line feeds).
QString areaText(const QPlainTextEdit* area);

}  // namespace platform
