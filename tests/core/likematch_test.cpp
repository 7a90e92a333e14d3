/*
 * Holds core's own LIKE matching against SQLite's, so that a list filtered in memory and one
 * filtered by a query can agree. SqlLike puts each pattern and text to a real database, and the
 * answer is compared with core::sqlLike and with core::LikePattern, which is built from the
 * pattern first and then asked about the text. One test runs chosen cases with known results, the
 * other runs generated ones for which SQLite alone gives the expected answer.
 */
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/likematch.h"
#include "db/database.h"

namespace {

// SQLite's own answer.
class SqlLike {
public:
    // The parameters are numbered so that the pattern can be bound first although it stands to the
    // right of LIKE.
    SqlLike() : db_(db::Database::createNew(dir_.filePath(QStringLiteral("like.sqlite")))), query_(db_.prepare("SELECT ?2 LIKE ?1")) {}
    bool operator()(const QString& pattern, const QString& text) {
        // SQLite refuses new values for a statement that has been stepped and not reset.
        query_.reset();
        query_.bindText(1, pattern);
        query_.bindText(2, text);
        // A SELECT without a table gives exactly one row, so the result of the step needs no
        // check.
        query_.step();
        return query_.int64(0) != 0;
    }

private:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the statement goes before its database and the database before the folder with
    // its file.
    QTemporaryDir dir_;
    db::Database db_;
    db::Statement query_;
};

TEST(LikeMatch, AgreesWithSqliteOnTheSearchesOfTheLists) {
    SqlLike sql;
    struct Case {
        const char16_t* pattern;
        const char16_t* text;
        bool matches;
    };
    // "%aab%" on "aaab" needs a second try: from the first "a" the match breaks at the third
    // letter, and only a restart one letter later finds "aab".
    const Case cases[] = {
        {u"%rohr%", u"Rohr, 750 mm", true},       // A-Z ignore case
        {u"%tür%", u"Klapptüre 750x350", true},
        {u"%TÜR%", u"Klapptüre 750x350", false},  // an umlaut only matches itself
        {u"%Ü%", u"ü", false},
        {u"%%", u"", true},                       // the empty search lists every value
        {u"%", u"", true},
        {u"", u"", true},
        {u"", u"a", false},
        {u"%14.9%", u"14.9", true},
        {u"%.%", u"12", false},
        {u"%'%", u"O'Neil", true},
        {u"%_%", u"", false},
        {u"_", u"ä", true},
        {u"_", u"\U0001F600", true},               // one character beyond the basic plane
        {u"__", u"\U0001F600", false},
        {u"a_c", u"abc", true},
        {u"a%c", u"abxyzc", true},
        {u"a%c", u"abxyzcd", false},
        {u"%a%b%", u"xxAxxBxx", true},
        {u"%aab%", u"aaab", true},
        {u"%[a]%", u"[a]", true},                  // no character classes
        {u"%\\%", u"a\\", true},                   // no escape
        {u"12345.__", u"12345.22", true},
        {u"12345.__", u"12345.2", false},
    };
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        const QString text = QString::fromUtf16(c.text);
        // SQLite is asked first, so a wrong expectation in the table is reported as such and not
        // blamed on core.
        EXPECT_EQ(sql(pattern, text), c.matches) << "SQLite itself: " << pattern.toStdString() << " / " << text.toStdString();
        EXPECT_EQ(core::sqlLike(pattern, text), c.matches) << pattern.toStdString() << " / " << text.toStdString();
        EXPECT_EQ(core::LikePattern(pattern).matches(text), c.matches) << pattern.toStdString() << " / " << text.toStdString();
    }
}

TEST(LikeMatch, AgreesWithSqliteOnRandomPatterns) {
    SqlLike sql;
    // A small set makes real matches likely. The pairs a/A and ä/Ä test that only ASCII letters
    // ignore case, and the emoji takes two UTF-16 units but must count as one character for "_".
    const QStringList pieces{"a", "A", "b", "%", "_", "ä", "Ä", "\U0001F600", ".", "1"};
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    QRandomGenerator random(20240305);
    const auto make = [&](int maxLength, bool wildcards) {
        QString s;
        // bounded() excludes its upper limit; the + 1 allows the full length, and 0 gives an empty
        // pattern or text.
        const int length = int(random.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            QString piece = pieces[int(random.bounded(qsizetype(pieces.size())))];
            if (!wildcards && (piece == "%" || piece == "_")) piece = "b";
            s += piece;
        }
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        const QString pattern = make(6, true);
        const QString text = make(8, false);
        ASSERT_EQ(core::sqlLike(pattern, text), sql(pattern, text)) << pattern.toStdString() << " / " << text.toStdString();
        ASSERT_EQ(core::LikePattern(pattern).matches(text), sql(pattern, text)) << pattern.toStdString() << " / " << text.toStdString();
    }
}

}  // namespace
