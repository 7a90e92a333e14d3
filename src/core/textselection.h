// The text and selection of a one-line field, and the keys as the field
// handlers see them: the plain value that field rules take and return.
#pragma once

#include <QChar>
#include <QString>

namespace core {

struct TextSelection {
    QString text;
    int start = 0;   // characters before the caret or the selection
    int length = 0;  // characters selected

    // The selection never reaches past the end of the text; a start below 0
    // counts as 0. Setting the start keeps the length as far as it fits.
    void setStart(int value);
    void setLength(int value);
    QString selected() const { return text.mid(start, length); }
    bool operator==(const TextSelection&) const = default;
};

// Keys as the field handlers see them: one character; the special keys by
// their character code.
namespace key {
inline const QString Home = QString(QChar(1));
inline const QString End = QString(QChar(4));
inline const QString Backspace = QString(QChar(8));
inline const QString Tab = QString(QChar(9));
inline const QString Return = QString(QChar(13));
inline const QString Escape = QString(QChar(27));
inline const QString Left = QString(QChar(28));
inline const QString Right = QString(QChar(29));
inline const QString Up = QString(QChar(30));
inline const QString Down = QString(QChar(31));
inline const QString Space = QString(QChar(32));
inline const QString Delete = QString(QChar(127));
}  // namespace key

}  // namespace core
