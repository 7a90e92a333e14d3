/*
 * Keeps a running number in a text file and hands out the next one. Drawing goes through
 * peekNextNumber, which reads and checks the file, and then writes the result back; a number is
 * returned only once it has been stored. With 41 in the file, a draw stores and returns 42, and a
 * peek then gives 43. Failures come back as an empty or false result, with the message in *error
 * if the caller passed one; on success *error is left as it was.
 */
#include "core/counterfile.h"

#include <QFileInfo>

#include "core/textfile.h"

namespace core {

namespace {

QString notANumberText(const QString& path) {
    return QStringLiteral("Die Zählerdatei \"%1\" enthält keine gültige Nummer.").arg(path);
}

}  // namespace

bool isCounterValue(std::int64_t value) { return value >= 0 && value < kLastCounterNumber; }

std::optional<std::int64_t> counterValue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Checked by hand because toLongLong would also accept a sign, such as "+5". Leading zeros
    // pass: "007" reads as 7.
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // ok is false for digits too long for 64 bits; the range check refuses the smaller numbers
    // that are still too large.
    if (!ok || !isCounterValue(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> numberAfter(std::int64_t value) {
    if (!isCounterValue(value)) return std::nullopt;
    return value + 1;
}

std::optional<std::int64_t> readCounterFile(const QString& path, QString* error) {
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        if (error) *error = QStringLiteral("Die Zählerdatei \"%1\" kann nicht gelesen werden.").arg(path);
        return std::nullopt;
    }
    const QStringList lines = splitLines(decodeText(*bytes));
    // Lines after the first are ignored. An empty file reads as an empty text and is reported as
    // holding no valid number, not as unreadable.
    const std::optional<std::int64_t> value = counterValue(lines.isEmpty() ? QString() : lines.first());
    if (!value && error) *error = notANumberText(path);
    return value;
}

bool writeCounterFile(const QString& path, std::int64_t value, QString* error) {
    // Allows one more than isCounterValue does, so that the last number can still be stored: 999
    // 999 998 draws 999 999 999, and the next read then refuses the file, which ends the counter.
    if (value < 0 || value > kLastCounterNumber) {
        if (error) *error = QStringLiteral("Die Nummer %1 passt nicht in die Zählerdatei \"%2\".").arg(value).arg(path);
        return false;
    }
    if (!writeLinesAtomically(path, {QString::number(value)})) {
        if (error) *error = QStringLiteral("Die Zählerdatei \"%1\" kann nicht geschrieben werden.").arg(path);
        return false;
    }
    return true;
}

bool createCounterFileIfMissing(const QString& path, std::int64_t startValue, QString* error) {
    // Only existence is tested; the content of an existing file is first checked when it is read.
    if (QFileInfo::exists(path)) return true;
    return writeCounterFile(path, startValue, error);
}

std::optional<std::int64_t> peekNextNumber(const QString& path, QString* error) {
    const std::optional<std::int64_t> current = readCounterFile(path, error);
    return current ? numberAfter(*current) : std::nullopt;
}

std::optional<std::int64_t> drawNextNumber(const QString& path, QString* error) {
    const std::optional<std::int64_t> next = peekNextNumber(path, error);
    if (!next || !writeCounterFile(path, *next, error)) return std::nullopt;
    return next;
}

}  // namespace core
