/*
 * Reads numbers from text, rounds them exactly and writes them back, independent of the system
 * locale. The three readers share scanNumber and differ in whether they skip "'" grouping and
 * whether they accept text after the number. In the other direction Format gets a scaled whole
 * number from roundScaled and does the rest in integers, so no second rounding can creep in.
 * Results too large for 64 bits go to the nearest limit instead of overflowing.
 */
#include "core/numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace core {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the leading number at text[pos...]: an optional sign, digits and an
// optional "." with digits, nothing more. When skipGrouping is set, "'"
// between digits of the integer part is skipped. Returns the characters used
// (0 when there is no number) and the number in *out.
int scanNumber(const QString& text, int pos, bool skipGrouping, double* out) {
    std::string buf;
    const int n = text.size();
    int i = pos;
    // A "+" is passed over but not stored, since from_chars accepts only a minus sign.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) buf.push_back('-');
        ++i;
    }
    int digits = 0;
    // A "'" needs a digit on both sides: "1'234" is 1234, while "1'" stops after the 1, so
    // isNumber refuses it.
    while (i < n && (isDigit(text[i]) || (skipGrouping && digits > 0 && text[i] == QLatin1Char('\'')
                                          && i + 1 < n && isDigit(text[i + 1])))) {
        if (text[i] != QLatin1Char('\'')) {
            buf.push_back(char(text[i].unicode()));
            ++digits;
        }
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        int j = i + 1;
        int frac = 0;
        std::string fbuf = ".";
        while (j < n && isDigit(text[j])) {
            fbuf.push_back(char(text[j].unicode()));
            ++frac;
            ++j;
        }
        // "5." and ".5" both count as numbers; a lone "." is not consumed and leaves no digits.
        if (digits > 0 || frac > 0) {
            buf += fbuf;
            digits += frac;
            i = j;
        }
    }
    if (digits == 0) {
        *out = 0;
        return 0;
    }
    // no exponent: "1e2" is 1. from_chars reads "." whatever the C locale
    // says (Qt sets it from the system: a German one has ",").
    const auto [end, error] = std::from_chars(buf.data(), buf.data() + buf.size(), *out);
    if (error == std::errc::result_out_of_range) {
        // too large for a double is infinite, too small is zero, as strtod has it
        const bool negative = buf.front() == '-';
        // A digit other than zero before the point means the number was too large; otherwise it
        // was too small.
        const bool large = buf.find_first_of("123456789") < buf.find('.');
        *out = large ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) *out = -*out;
    }
    return i - pos;
}

int skipSpace(const QString& text, int pos) {
    while (pos < text.size() && text[pos].isSpace()) ++pos;
    return pos;
}

}  // namespace

// Ignores what follows the number, so "12 mm" is 12; grouping ends it too, so "1'234" is 1 here
// and 1234 in CDbl.
double Val(const QString& text) {
    double v = 0;
    scanNumber(text, skipSpace(text, 0), false, &v);
    return v;
}

double CDbl(const QString& text) {
    double v = 0;
    scanNumber(text, skipSpace(text, 0), true, &v);
    return v;
}

bool isNumber(const QString& text, double* value) {
    double v = 0;
    const int start = skipSpace(text, 0);
    const int used = scanNumber(text, start, true, &v);
    if (used == 0) return false;
    // Only white space may follow the number, so "12 mm" is refused; *value is then left
    // untouched.
    if (skipSpace(text, start + used) != text.size()) return false;
    if (value) *value = v;
    return true;
}

// Rounds the exact binary value of the double. 1.005 is stored slightly below 1.005 and gives 100
// for two decimals, while 0.125 is exact and gives 13. NaN and infinity give 0.
std::int64_t roundScaled(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return 0;
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const bool negative = value < 0;
    int exp = 0;
    const double frac = std::frexp(std::fabs(value), &exp);  // |value| = frac * 2^exp
    // mantissa as a 53-bit integer: |value| = m * 2^(exp - 53)
    const auto m = static_cast<unsigned __int128>(std::ldexp(frac, 53));
    const int shift = exp - 53;
    // At most 53 bits times 30 bits, so the product is exact in 128 bits.
    unsigned __int128 scaled = m * static_cast<unsigned __int128>(scale);
    unsigned __int128 q = 0;
    if (shift >= 0) {
        if (shift > 60) return negative ? INT64_MIN : INT64_MAX;
        q = scaled << shift;
    } else {
        const int s = -shift;
        if (s >= 127) {
            q = 0;  // far below half a unit
        } else {
            const unsigned __int128 one = static_cast<unsigned __int128>(1) << s;
            q = scaled >> s;
            const unsigned __int128 rest = scaled & (one - 1);
            // For 0.125 and two decimals, 100 * 2^52 is shifted by 55: q is 12, the rest is
            // exactly half, and q becomes 13.
            if (rest * 2 >= one) ++q;  // an exact half goes away from zero
        }
    }
    if (q > static_cast<unsigned __int128>(INT64_MAX)) return negative ? INT64_MIN : INT64_MAX;
    const auto r = static_cast<std::int64_t>(q);
    return negative ? -r : r;
}

// 1234.5 with "###,##0.00" is scaled to 123450, split into 1234 and 50, and written as "1'234.50".
// Patterns must have at most nine decimals, because roundScaled scales no further.
QString Format(double value, const QString& pattern) {
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    int decimals = 0;
    for (QChar c : fracPart) {
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++decimals;
    }
    int minInt = 0;
    for (QChar c : intPart) {
        if (c == QLatin1Char('0')) ++minInt;
    }
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const std::int64_t scaled = roundScaled(value, decimals);
    // The sign comes from the rounded number, so -0.001 with two decimals gives "0.00" without a
    // minus.
    const bool negative = scaled < 0;
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart.
    const std::uint64_t absScaled = negative ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    const std::uint64_t whole = absScaled / std::uint64_t(scale);
    const std::uint64_t fraction = absScaled % std::uint64_t(scale);

    // A whole part of zero starts empty, so "#.##" writes 0.5 as ".5"; each "0" in the pattern
    // forces a digit.
    QString digits = whole == 0 ? QString() : QString::number(whole);
    while (digits.size() < minInt) digits.prepend(QLatin1Char('0'));
    if (grouping) {
        for (int pos = digits.size() - 3; pos > 0; pos -= 3) digits.insert(pos, QLatin1Char('\''));
    }
    QString out = digits;
    if (decimals > 0) {
        // 1.05 leaves the fraction 5, which needs its leading zero back to read "05".
        QString f = QString::number(fraction);
        while (f.size() < decimals) f.prepend(QLatin1Char('0'));
        // "#" decimals are optional: drop trailing zeros that only "#" asks for
        int required = 0;
        for (QChar c : fracPart) {
            if (c == QLatin1Char('0')) ++required;
        }
        while (f.size() > required && f.endsWith(QLatin1Char('0'))) f.chop(1);
        if (!f.isEmpty()) out += QLatin1Char('.') + f;
    }
    // Zero with only "#" places has lost every digit by now.
    if (out.isEmpty()) out = QStringLiteral("0");
    if (negative) out.prepend(QLatin1Char('-'));
    return out;
}

QString formatAmount(double value) { return Format(value, QStringLiteral("###,##0.00")); }

QString formatCount(std::int64_t value) { return QString::number(value); }

QString formatPlain(double value) {
    // Also catches negative zero, which would otherwise be written with a minus.
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // Fixed notation: a file reader expects digits, never an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::int64_t truncToCount(double value) {
    if (std::isnan(value)) return 0;
    // Slightly below 2^63, so that the cast at the end stays within range.
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t scaledCount(std::int64_t count, std::int64_t factor) {
    // The product of two 64-bit numbers fits in 128 bits, so the limits can be tested afterwards.
    const __int128 n = static_cast<__int128>(count) * factor;
    if (n > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (n < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(n);
}

}  // namespace core
