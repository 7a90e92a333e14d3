// Whole-file reading and atomic writing of the program's own files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// Writes the bytes as the whole new content of the file, atomically: the old
// file stays untouched until the new one is complete on disk. Returns false
// and fills *error (German, for the user) when that is not possible.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// Joins the lines with "\n" after every line (the program's line end) and
// writes them as UTF-8, atomically.
bool writeLinesAtomically(const QString& path, const QStringList& lines, QString* error = nullptr);

// Reads the whole file. std::nullopt and *error when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);

// Reads at most maxBytes from the start of the file; *longer tells whether
// the file holds more. std::nullopt and *error when it cannot be read.
std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes, bool* longer, QString* error = nullptr);

// Copies the file's whole content to the target, written atomically (a new
// file is writable for its owner, whatever the source's mode). False and
// *error (German) when the source cannot be read or the target not written.
bool copyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

// Splits text into lines, accepting "\r\n", "\n" and a lone "\r". A line end
// after the last line does not start another (empty) line.
QStringList splitLines(const QString& text);

// Decodes file bytes as UTF-8 (a byte-order mark is dropped); falls back to
// Latin-1 when the bytes are not valid UTF-8.
QString decodeText(const QByteArray& bytes);

// Whether the bytes look like text: no NUL byte and not mostly control
// characters.
bool looksLikeText(const QByteArray& bytes);

}  // namespace core
