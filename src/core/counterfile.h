// The one-line number counter files ("Möbelnummer", "Rechnungsnummer",
// "Quittungsnummer", "Auftragsnummer").
//
// A counter gives out the numbers 1 to 999 999 999. Its file holds a whole
// number from 0 to 999 999 998, so that the number after it is always one
// it may give out and no sum can overflow; a file holding anything else
// stops the action that reads it. Every use of a counter goes through this
// module: no caller adds to a number it has not had checked here.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace core {

// The largest number a counter gives out.
inline constexpr std::int64_t kLastCounterNumber = 999'999'999;

// Whether a counter file may hold the value (0 to 999 999 998).
bool isCounterValue(std::int64_t value);

// The counter value the text reads as: digits only, blanks at either end
// allowed, within 0 to 999 999 998. std::nullopt for anything else ("-5",
// "abc", "", "1e3", "999999999").
std::optional<std::int64_t> counterValue(const QString& text);

// The number after a counter value (value + 1); std::nullopt when the value
// is no counter value.
std::optional<std::int64_t> numberAfter(std::int64_t value);

// Reads the counter value on the first line. std::nullopt and a German
// *error when the file is missing or unreadable ("Die Zählerdatei "<path>"
// kann nicht gelesen werden.") or its first line is no counter value ("Die
// Zählerdatei "<path>" enthält keine gültige Nummer.").
std::optional<std::int64_t> readCounterFile(const QString& path, QString* error = nullptr);

// Writes the number as the file's only line, atomically. A number outside 0
// to 999 999 999 is not written ("Die Nummer <n> passt nicht in die
// Zählerdatei "<path>".").
bool writeCounterFile(const QString& path, std::int64_t value, QString* error = nullptr);

// Creates the file with the start value when it does not exist; an existing
// file is left untouched. False and *error when it cannot be created.
bool createCounterFileIfMissing(const QString& path, std::int64_t startValue, QString* error = nullptr);

// The number the counter gives out next (its value + 1), without writing.
std::optional<std::int64_t> peekNextNumber(const QString& path, QString* error = nullptr);

// Reads the number, adds one, writes it back and returns the new number.
// Nothing is written when the file cannot be read as a counter value.
std::optional<std::int64_t> drawNextNumber(const QString& path, QString* error = nullptr);

}  // namespace core
