#include "core/counterfile.h"

#include <QFileInfo>

#include "core/textfile.h"

namespace core {

std::optional<std::int64_t> readCounterFile(const QString& path, QString* error) {
    QString readError;
    const auto bytes = readWholeFile(path, &readError);
    if (!bytes) {
        if (error) *error = QStringLiteral("Die Zählerdatei \"%1\" kann nicht gelesen werden.").arg(path);
        return std::nullopt;
    }
    const QStringList lines = splitLines(decodeText(*bytes));
    const QString first = lines.isEmpty() ? QString() : lines.first().trimmed();
    bool ok = false;
    const qlonglong value = first.toLongLong(&ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("Die Zählerdatei \"%1\" enthält keine gültige Nummer.").arg(path);
        return std::nullopt;
    }
    return value;
}

bool writeCounterFile(const QString& path, std::int64_t value, QString* error) {
    QString writeError;
    if (!writeLinesAtomically(path, {QString::number(value)}, &writeError)) {
        if (error) *error = QStringLiteral("Die Zählerdatei \"%1\" kann nicht geschrieben werden.").arg(path);
        return false;
    }
    return true;
}

bool createCounterFileIfMissing(const QString& path, std::int64_t startValue, QString* error) {
    if (QFileInfo::exists(path)) return true;
    return writeCounterFile(path, startValue, error);
}

std::optional<std::int64_t> drawNextNumber(const QString& path, QString* error) {
    const auto current = readCounterFile(path, error);
    if (!current) return std::nullopt;
    const std::int64_t next = *current + 1;
    if (!writeCounterFile(path, next, error)) return std::nullopt;
    return next;
}

}  // namespace core
