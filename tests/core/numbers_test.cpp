/*
 * Checks how numbers are read from text, rounded, written by a pattern or in plain form, and held
 * within the range of a 64-bit count. Reading and pattern formatting run as parameterised tests,
 * one per row of their tables, while the other tests list their cases in place. One test changes
 * the C locale and the LOCPATH variable of the whole process and puts both back before it checks
 * anything, because the tests after it share them.
 */
#include <gtest/gtest.h>

#include "core/numbers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// One text with the results of both readers, `val` for core::Val and `cdbl` for core::CDbl.
struct ParseCase {
    const char* text;
    double val;
    double cdbl;
};

// googletest finds this overload by the argument's type and shows the text in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ValAndCDbl) {
    const ParseCase& c = GetParam();
    EXPECT_DOUBLE_EQ(core::Val(QString::fromUtf8(c.text)), c.val) << c.text;
    EXPECT_DOUBLE_EQ(core::CDbl(QString::fromUtf8(c.text)), c.cdbl) << c.text;
}

// Both readers take the number at the start of the text and stop at the first character that does
// not fit, giving 0 when there is none. They differ at the apostrophe: in "1'234.50" Val stops
// after 1, while CDbl skips it and gets 1234.5. A leading one, as in "'12", yields 0 in both. A
// comma ends the number, so "1,5" is 1.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseTest,
                         ::testing::Values(ParseCase{"", 0, 0}, ParseCase{"abc", 0, 0}, ParseCase{"12", 12, 12},
                                           ParseCase{"12abc", 12, 12}, ParseCase{" -3.5x", -3.5, -3.5},
                                           ParseCase{"+4", 4, 4}, ParseCase{".5", 0.5, 0.5},
                                           ParseCase{"5.", 5, 5}, ParseCase{"1'234.50", 1, 1234.5},
                                           ParseCase{"-1'234'567.25", -1, -1234567.25},
                                           ParseCase{"1,5", 1, 1}, ParseCase{"2.5e2", 2.5, 2.5},
                                           ParseCase{"3e", 3, 3}, ParseCase{"-", 0, 0}, ParseCase{"'12", 0, 0},
                                           ParseCase{"0.1", 0.1, 0.1}, ParseCase{" 7 ", 7, 7},
                                           // no exponent: the number at the text's start
                                           ParseCase{"1e2", 1, 1}, ParseCase{"5e1", 5, 5}, ParseCase{" 70", 70, 70},
                                           ParseCase{"-0.5x", -0.5, -0.5}, ParseCase{"1E-3", 1, 1},
                                           ParseCase{"1'0e3", 1, 10}));

TEST(Numbers, DigitsBeyondADoubleAreInfiniteOrZero) {
    // A double ends near 1.8e308, so a 1 with 400 zeros is out of range; `tiny` is 1e-401, below
    // the smallest double above zero.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");
    EXPECT_EQ(core::Val(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(core::CDbl(QStringLiteral("-") + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(core::Val(tiny), 0.0);
}

// A locale whose decimal sign is ",": an installed one, or one compiled from
// the system's locale sources into `folder` (LOCPATH). Empty when neither.
std::string commaLocale(const QString& folder) {
    // setlocale returns null for a locale that is not installed and otherwise switches to it at
    // once, so the caller gets back the name of a locale already in force.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_CH.UTF-8", "de_AT.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return name;
    // execute() returns a negative value when the program cannot be started, so a system without
    // localedef ends here too.
    if (QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                                        QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                                        folder + QStringLiteral("/de_DE.UTF-8")}) != 0)
        return {};
    // The C library has to know the folder before setlocale looks for the new locale in it.
    qputenv("LOCPATH", folder.toLocal8Bit());
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ? "de_DE.UTF-8" : "";
}

// Qt takes the C library's locale from the system, and a German one writes
// numbers with ",": the program's numbers read "." all the same.
TEST(Numbers, ReadTheSameUnderALocaleWithADecimalComma) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const QByteArray locpath = qgetenv("LOCPATH");
    QTemporaryDir folder;
    const std::string comma = commaLocale(folder.path());
    // The results are only collected while the locale is in force. A failed ASSERT or a skip
    // leaves the function at once and would otherwise hand the changed locale to the following
    // tests.
    const double val = core::Val(QStringLiteral("8.1"));
    const double cdbl = core::CDbl(QStringLiteral("1'234.50"));
    // Proof that the switch had an effect: with "." as decimal sign strtod stops at the comma and
    // returns 0.
    const bool commaReadsComma = std::strtod("0,5", nullptr) == 0.5;
    std::setlocale(LC_NUMERIC, before.c_str());
    // A null value means the variable was not set at all, which differs from one set to an empty
    // text.
    if (locpath.isNull()) qunsetenv("LOCPATH");
    else qputenv("LOCPATH", locpath);
    if (comma.empty()) GTEST_SKIP() << "no locale with a decimal comma is installed or can be made";
    ASSERT_TRUE(commaReadsComma) << comma << " has no decimal comma";
    EXPECT_DOUBLE_EQ(val, 8.1) << comma;
    EXPECT_DOUBLE_EQ(cdbl, 1234.5) << comma;
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " as " << c.pattern; }

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Pattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(core::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
        << c.value << " " << c.pattern;
}

// Ties go away from zero, but it is the stored value that counts: 0.125 is exact and gives 0.13,
// while 2.675 is stored slightly lower and gives 2.67. A result that rounds to zero loses its
// minus, as -0.004 does. "0" in a pattern forces a digit and "#" does not, hence "05" for 5 but
// ".5" for 0.5. A minus in the pattern does not double the sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatTest,
    ::testing::Values(FormatCase{0, "###,##0.00", "0.00"}, FormatCase{-0.0, "###,##0.00", "0.00"},
                      FormatCase{-0.004, "###,##0.00", "0.00"}, FormatCase{1234.5, "###,##0.00", "1'234.50"},
                      FormatCase{-1234.5, "-###,##0.00", "-1'234.50"}, FormatCase{-1234.5, "###,##0.00", "-1'234.50"},
                      FormatCase{1234567.891, "###,##0.00", "1'234'567.89"}, FormatCase{999.995, "###,##0.00", "1'000.00"},
                      FormatCase{0.125, "###,##0.00", "0.13"}, FormatCase{-0.125, "###,##0.00", "-0.13"},
                      FormatCase{2.675, "###,##0.00", "2.67"},  // stored below the half
                      FormatCase{1.005, "###,##0.00", "1.00"}, FormatCase{14.985, "###,##0.00", "14.98"},
                      FormatCase{100, "###,##0.00", "100.00"}, FormatCase{123456, "###,##0.00", "123'456.00"},
                      FormatCase{7, "0", "7"}, FormatCase{2.5, "0", "3"}, FormatCase{3.14159, "0.0", "3.1"},
                      FormatCase{1234, "#,##0", "1'234"}, FormatCase{5, "00", "05"}, FormatCase{0.5, "#.##", ".5"}));

TEST(Numbers, RoundScaledTiesAwayFromZero) {
    EXPECT_EQ(core::roundScaled(0.5, 0), 1);
    EXPECT_EQ(core::roundScaled(-0.5, 0), -1);
    EXPECT_EQ(core::roundScaled(1.5, 0), 2);
    EXPECT_EQ(core::roundScaled(2.5, 0), 3);
    // The second argument is the number of decimals kept in the whole result: 0.375 with 2 is 37.5
    // hundredths, a tie that goes to 38.
    EXPECT_EQ(core::roundScaled(0.375, 2), 38);
    EXPECT_EQ(core::roundScaled(1e-300, 2), 0);
    EXPECT_EQ(core::roundScaled(0, 2), 0);
}

TEST(Numbers, CountsAndPlainNumbers) {
    EXPECT_EQ(core::formatCount(0), "0");
    EXPECT_EQ(core::formatCount(-3), "-3");
    EXPECT_EQ(core::formatCount(12345), "12345");
    EXPECT_EQ(core::formatPlain(2.5), "2.5");
    EXPECT_EQ(core::formatPlain(7), "7");
    EXPECT_EQ(core::formatPlain(0.1), "0.1");
    EXPECT_EQ(core::formatPlain(-0.0), "0");
    EXPECT_EQ(core::formatPlain(1240), "1240");
}

// The text has as many digits as are needed to tell the double from its neighbours: 0.1 stays
// "0.1", but 0.30000000000000004 needs all 17. The product with -1.0 is a negative zero, which
// must come out without a sign.
TEST(Numbers, PlainNumbersNeverTakeAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {1000000, "1000000"},       {-2500000, "-2500000"},   {1e21, "1000000000000000000000"},
        {0.0000001, "0.0000001"},   {-27.5, "-27.5"},         {123456789.125, "123456789.125"},
        {-1.0 * (100 - 100), "0"},  {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(core::formatPlain(value), text) << text;
}

// Unlike Val and CDbl, isNumber wants the whole text to be a number, so "12a" fails where those
// would return 12. Blanks at the ends and apostrophes between digits are accepted, and the pointer
// for the value may be left out.
TEST(Numbers, WholeTextIsNumber) {
    double v = 0;
    EXPECT_TRUE(core::isNumber(" 1'240.00 ", &v));
    EXPECT_DOUBLE_EQ(v, 1240);
    EXPECT_FALSE(core::isNumber("12a"));
    EXPECT_FALSE(core::isNumber(""));
    EXPECT_TRUE(core::isNumber("-0.5"));
    EXPECT_FALSE(core::isNumber("1e3"));  // no exponent
}

// Casting a double outside the 64-bit range, or a NaN, to an integer is undefined in C++, so these
// cases need fixed answers: the nearer bound, and 0 for NaN.
TEST(Numbers, CountsAreCutTowardZeroAndHeldAtTheBounds) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        double value;
        std::int64_t count;
    } cases[] = {
        {2.9, 2}, {-2.9, -2}, {-0.5, 0}, {0, 0}, {1e30, kMax}, {-1e30, kMin},
        {std::numeric_limits<double>::infinity(), kMax}, {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(core::truncToCount(c.value), c.count) << c.value;
    EXPECT_EQ(core::scaledCount(21, 2), 42);
    EXPECT_EQ(core::scaledCount(kMax, 2), kMax);
    // The exact product is one more than kMax, because the negative range reaches one further than
    // the positive one.
    EXPECT_EQ(core::scaledCount(kMin, -1), kMax);
    EXPECT_EQ(core::scaledCount(kMax, -2), kMin);
}

}  // namespace
