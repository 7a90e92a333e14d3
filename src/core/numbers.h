// Number reading and writing in the program's one fixed locale.
//
// Decimal sign ".", thousands separator "'" (ASCII apostrophe). The system
// locale is never consulted, so a file or label written on one machine reads
// the same on every other.
#pragma once

#include <QString>
#include <cstdint>

namespace core {

// The leading decimal number of the text: optional white space, an optional
// sign, digits with an optional "." and fraction; no exponent. Anything
// after it is ignored; 0 when the text starts with no number.
// "12abc" -> 12, " -3.5x" -> -3.5, "abc" -> 0, "1'000" -> 1, "1e2" -> 1.
double Val(const QString& text);

// Like Val, but thousands separators "'" inside the number are skipped:
// "1'234.50" -> 1234.5. White space around the number is ignored. 0 when the
// text holds no number.
double CDbl(const QString& text);

// Whether the whole text (white space around it allowed) is one number in the
// program locale; optional thousands separators. Fills *value when given.
bool isNumber(const QString& text, double* value = nullptr);

// Format with a pattern such as "###,##0.00", "-###,##0.00", "0", "0.0",
// "#,##0". "," anywhere before the decimal point groups the integer digits by
// three with "'"; the number of "0" and "#" after "." gives the decimals
// (rounded from the exact binary value, an exact half away from zero); the
// number of "0" before "." the minimum integer digits. A negative value is
// always shown with "-" in front (a leading "-" in the pattern only
// documents that). Negative zero, and any value that rounds to zero, prints
// without a sign.
QString Format(double value, const QString& pattern);

// "###,##0.00": the amount format of labels, lists and printouts.
QString formatAmount(double value);

// A count: plain decimal digits, no grouping, "-" when negative.
QString formatCount(std::int64_t value);

// A number written to a file or database: "." decimal sign, no grouping, no
// exponent, the shortest text that reads back to the same double ("2.5",
// "7", "0.1", "1000000"). Negative zero is "0".
QString formatPlain(double value);

// Rounds to the given number of decimals (0..9) from the exact binary value,
// an exact half away from zero. Returned as a scaled integer: 12.345 with 2
// decimals -> 1235 (12.345 is stored a little below, so 1234; 0.125 -> 13).
std::int64_t roundScaled(double value, int decimals);

// A number made a count: cut toward zero; NaN gives 0; anything beyond the
// range of a 64-bit count, infinities included, is held at the bound.
std::int64_t truncToCount(double value);

// count × factor, held at the bounds of a 64-bit count instead of
// overflowing (a count doubled or negated).
std::int64_t scaledCount(std::int64_t count, std::int64_t factor);

}  // namespace core
