/*
 * Moves whole files between disk and memory, and turns their bytes into text and lines. The line
 * writer and the copier both end in writeFileAtomically, where QSaveFile collects the bytes in a
 * temporary file and puts it in the target's place at the commit. The readers hand back raw bytes,
 * which looksLikeText, decodeText and splitLines can then judge, decode and divide. Failures come
 * back as the return value, with a German message if the caller gave a place for it.
 */
#include "core/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/filenames.h"

namespace core {

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(shownPath(path), file.errorString());
        return false;
    }
    // The write goes into a buffer; only the flush tells whether the disk took
    // it all (the commit does not check that).
    if (file.write(data) != data.size() || !file.flush()) {
        if (error) *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(shownPath(path), file.errorString());
        // Gives up the temporary file, so the old target stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(shownPath(path), file.errorString());
        return false;
    }
    return true;
}

bool writeLinesAtomically(const QString& path, const QStringList& lines, QString* error) {
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    return writeFileAtomically(path, data, error);
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile file(path);
    // isFile() turns away folders and missing paths before an open is tried.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(shownPath(path));
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes, bool* longer, QString* error) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(shownPath(path));
        return std::nullopt;
    }
    // One byte more than wanted is read to learn whether the file goes on: with maxBytes 4, a
    // 5-byte file yields 5 bytes, sets *longer and is cut back to 4.
    QByteArray data = file.read(maxBytes + 1);
    if (longer) *longer = data.size() > maxBytes;
    data.truncate(maxBytes);
    return data;
}

bool copyFileAtomically(const QString& source, const QString& target, QString* error) {
    const std::optional<QByteArray> bytes = readWholeFile(source, error);
    return bytes && writeFileAtomically(target, *bytes, error);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            lines << current;
            current.clear();
            // Steps over the "\n" of a "\r\n" pair, which would otherwise add an empty line.
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // "a\n" gives one line, "a\n\n" gives "a" and an empty one, empty text gives none.
    if (!current.isEmpty()) lines << current;
    return lines;
}

QString decodeText(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(data);
}

bool looksLikeText(const QByteArray& bytes) {
    if (bytes.contains('\0')) return false;
    qsizetype control = 0;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 && c != '\n' && c != '\r' && c != '\t') ++control;
    }
    // At most one byte in ten may be a control character: 2 in 20 pass, 3 in 20 do not. Empty
    // input passes.
    return control * 10 <= bytes.size();
}

}  // namespace core
