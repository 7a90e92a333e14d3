/*
 * Checks text files, counter files, short dates and file names by what ends up on disk or comes
 * back from the call. The file tests work in a QTemporaryDir of their own, put exact bytes there
 * with writeRaw, call the core function and read the bytes back with contentOf. Going round the
 * core reader and writer on that way keeps a fault shared by both from hiding itself. The German
 * error texts are compared too, so rewording them in core breaks these tests.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "core/counterfile.h"
#include "core/dates.h"
#include "core/filenames.h"
#include "core/textfile.h"
#include "support/filecontent.h"

namespace {

using testing_support::writeRaw;

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty one. Without
// QIODevice::Text no line end is translated, so "\r\n" would show up in a comparison.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

TEST(TextFile, AtomicWriteReplacesWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(core::writeLinesAtomically(path, {"eins", "zwei"}));
    EXPECT_EQ(contentOf(path), "eins\nzwei\n");
    ASSERT_TRUE(core::writeLinesAtomically(path, {"drei"}));
    EXPECT_EQ(contentOf(path), "drei\n");
}

// The write bit is taken from the folder, not from the file. On a POSIX system a writer that needs
// a second file beside the target then fails, while one that opened a.txt in place would still get
// through.
TEST(TextFile, FailedWriteKeepsOldFile) {
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    QDir().mkpath(sub);
    const QString path = sub + "/a.txt";
    writeRaw(path, "alt\n");
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool ok = core::writeLinesAtomically(path, {"neu"}, &error);
    // The right to write comes back before any check, because a skip or a failed check could
    // otherwise leave a folder that QTemporaryDir cannot empty.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account such as root ignores the permission bits. The write then succeeds and there is no
    // failure to look at.
    if (ok) GTEST_SKIP() << "running with rights to write anywhere";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(path), "alt\n");
}

TEST(TextFile, SplitLinesAcceptsEveryLineEnd) {
    // "\r\n" is one line end: counted as two it would put an empty line between "a" and "b".
    EXPECT_EQ(core::splitLines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    // A line end closes a line and does not open another, so the last "\n" adds no empty entry. By
    // the same rule "\n" is one empty line and "" is none.
    EXPECT_EQ(core::splitLines("a\n\nb\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(core::splitLines(""), QStringList());
    EXPECT_EQ(core::splitLines("\n"), QStringList({""}));
}

TEST(TextFile, DecodeFallsBackToLatin1) {
    // The literal is split because a hex escape takes in all hex digits that follow it, and "b"
    // and "e" are such digits.
    EXPECT_EQ(core::decodeText(QByteArray("M\xC3\xB6" "bel")), QString::fromUtf8("Möbel"));
    // The byte F6 followed by "b" is not valid UTF-8, so the whole text is read as Latin-1, where
    // F6 is "ö".
    EXPECT_EQ(core::decodeText(QByteArray("M\xF6" "bel")), QString::fromUtf8("Möbel"));
    EXPECT_EQ(core::decodeText(QByteArray("\xEF\xBB\xBFok")), "ok");
    // The length is given because a QByteArray made from a plain literal ends at the first zero
    // byte and would hold just "ab".
    EXPECT_FALSE(core::looksLikeText(QByteArray("ab\0cd", 5)));
    EXPECT_TRUE(core::looksLikeText("Zeile\r\nZeile\n"));
}

// `value` is compared only when `readable` is true; in the other rows its 0 is a filler.
struct CounterCase {
    QByteArray content;
    bool readable;
    qint64 value;
};

// A counter file holds 0 to 999 999 998, so that the number after it is one
// a counter gives out and no sum can overflow.
TEST(CounterFile, ReadsFirstLineAsACounterValue) {
    // Blanks around the number, leading zeros and everything after the first line are ignored: "
    // 42  \nxx" reads as 42. "\n17\n" fails because its first line is empty, and a sign is refused
    // even in "+5".
    const std::vector<CounterCase> cases = {
        {"1\n", true, 1},
        {"20000\r\n", true, 20000},
        {"  42  \nxx", true, 42},
        {"9999", true, 9999},
        {"0\n", true, 0},
        {"999999998\n", true, 999999998},
        {"0020000\n", true, 20000},
        {"", false, 0},
        {"abc\n", false, 0},
        {"12.5\n", false, 0},
        {"\n17\n", false, 0},
        {"-4\n", false, 0},
        {"-5", false, 0},
        {"+5", false, 0},
        {"1e3", false, 0},
        {"999999999", false, 0},
        {"9223372036854775807", false, 0},
        {"99999999999999999999", false, 0},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("Zaehler");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.constData());
        writeRaw(path, c.content);
        QString error;
        const auto v = core::readCounterFile(path, &error);
        EXPECT_EQ(v.has_value(), c.readable);
        if (v) {
            EXPECT_EQ(*v, c.value);
            // The file holds the last number given out, so the next one is one higher: "20000\r\n"
            // leads to 20001.
            EXPECT_EQ(core::peekNextNumber(path), c.value + 1);
        } else {
            EXPECT_EQ(error, "Die Zählerdatei \"" + path + "\" enthält keine gültige Nummer.");
            EXPECT_EQ(core::peekNextNumber(path), std::nullopt);
            EXPECT_EQ(core::drawNextNumber(path), std::nullopt);
            EXPECT_EQ(contentOf(path), c.content);  // nothing drawn, nothing written
        }
    }
    // A file that cannot be read has a message of its own, different from the one for a file
    // without a valid number.
    QString error;
    EXPECT_FALSE(core::readCounterFile(dir.filePath("fehlt"), &error).has_value());
    EXPECT_EQ(error, "Die Zählerdatei \"" + dir.filePath("fehlt") + "\" kann nicht gelesen werden.");
}

// The write limit lies one above the read limit. From 999999998 the number 999999999 can still be
// given out and stored, but a file holding it no longer reads as valid, so the count ends there.
TEST(CounterFile, NoNumberPastTheLastIsWrittenOrGivenOut) {
    const struct {
        std::int64_t value;
        std::optional<std::int64_t> after;
        bool writable;
    } cases[] = {
        {0, 1, true},
        {999999998, 999999999, true},
        {999999999, std::nullopt, true},  // the last number given out
        {-1, std::nullopt, false},
        {1000000000, std::nullopt, false},
        {std::numeric_limits<std::int64_t>::max(), std::nullopt, false},
        {std::numeric_limits<std::int64_t>::min(), std::nullopt, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("Zaehler");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(core::numberAfter(c.value), c.after);
        // Each case starts from a known 7, so a refused write shows by the 7 still being there.
        writeRaw(path, "7\n");
        QString error;
        EXPECT_EQ(core::writeCounterFile(path, c.value, &error), c.writable);
        EXPECT_EQ(contentOf(path), c.writable ? QByteArray::number(qlonglong(c.value)) + "\n" : QByteArray("7\n"));
        if (!c.writable) EXPECT_TRUE(error.startsWith("Die Nummer ")) << error.toStdString();
    }
}

TEST(CounterFile, CreateOnlyWhenMissingAndDrawNext) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Möbelnummer"));
    // The start value counts as already given out: after creation with 1, the next number would be
    // 2.
    ASSERT_TRUE(core::createCounterFileIfMissing(path, 1));
    EXPECT_EQ(contentOf(path), "1\n");
    writeRaw(path, "");
    ASSERT_TRUE(core::createCounterFileIfMissing(path, 1));
    EXPECT_EQ(contentOf(path), "");  // an existing file stays as it is
    EXPECT_FALSE(core::drawNextNumber(path).has_value());
    EXPECT_EQ(contentOf(path), "");  // nothing drawn, nothing written
    writeRaw(path, "20000\n");
    // value_or(-1) turns a failed draw into a plain mismatch instead of reading an empty optional.
    EXPECT_EQ(core::drawNextNumber(path).value_or(-1), 20001);
    EXPECT_EQ(contentOf(path), "20001\n");
}

// Parsing is as strict as the output: day and month need two digits, so "1.2.2025" is refused, and
// the day must exist, so 29 February passes for 2024 but not for 2025. An invalid date is written
// as an empty text.
TEST(Dates, ShortDateIsTenCharacters) {
    EXPECT_EQ(core::shortDate(QDate(2025, 2, 1)), "01.02.2025");
    EXPECT_EQ(core::shortDate(QDate(2099, 12, 31)), "31.12.2099");
    EXPECT_EQ(core::shortDate(QDate()), "");
    EXPECT_EQ(core::parseShortDate("29.02.2024"), QDate(2024, 2, 29));
    EXPECT_FALSE(core::parseShortDate("29.02.2025").isValid());
    EXPECT_FALSE(core::parseShortDate("1.2.2025").isValid());
    EXPECT_EQ(core::todayShortDate().size(), 10);
}

TEST(FileNames, NamePartsNeverLeaveTheFolder) {
    EXPECT_EQ(core::safeNamePart("Müller Möbel AG"), QString::fromUtf8("Müller Möbel AG"));
    // Each character is replaced by itself, so "\r\n" becomes two underscores.
    EXPECT_EQ(core::safeNamePart("a/b\\c\r\nd"), "a_b_c__d");
    EXPECT_EQ(core::safeNamePart(".."), "__");
    // An empty part is dropped together with its separator; otherwise the name would begin with a
    // blank.
    EXPECT_EQ(core::joinNameParts({"", "42"}, " "), "42");
    EXPECT_EQ(core::joinNameParts({"../x", "42"}, " "), ".._x 42");
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    EXPECT_TRUE(core::isInsideFolder(folder + "a.pdf", folder));
    // The slashes turn into underscores before the path is put together, which leaves
    // ".._.._etc_passwd.pdf", a single name in the folder.
    EXPECT_TRUE(core::isInsideFolder(folder + core::joinNameParts({"../../etc/passwd"}, " ") + ".pdf", folder));
    EXPECT_FALSE(core::isInsideFolder(folder + "../a.pdf", folder));
    // The folder does not count as inside itself, so a path with an empty file name is refused.
    EXPECT_FALSE(core::isInsideFolder(folder, folder));
    EXPECT_FALSE(core::isInsideFolder("/etc/passwd", folder));
}

}  // namespace
