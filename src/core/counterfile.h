// The one-line number counter files ("Möbelnummer", "Rechnungsnummer",
// "Quittungsnummer", "Auftragsnummer").
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace core {

// Reads the number on the first line. std::nullopt and a German *error when
// the file is missing, unreadable, or its first line is not a whole number.
std::optional<std::int64_t> readCounterFile(const QString& path, QString* error = nullptr);

// Writes the number as the file's only line, atomically.
bool writeCounterFile(const QString& path, std::int64_t value, QString* error = nullptr);

// Creates the file with the start value when it does not exist; an existing
// file is left untouched. False and *error when it cannot be created.
bool createCounterFileIfMissing(const QString& path, std::int64_t startValue, QString* error = nullptr);

// Reads the number, adds one, writes it back and returns the new number.
// Nothing is written when the file cannot be read as a number.
std::optional<std::int64_t> drawNextNumber(const QString& path, QString* error = nullptr);

}  // namespace core
