// Messages of more than one line: the lines of a message box's text are
// separated by carriage returns.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

inline QString joinMessageLines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

}  // namespace core
