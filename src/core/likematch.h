// Text matching as SQLite's LIKE does it (without ESCAPE), so that a list
// window can search its own copy of a table and list exactly the rows that
// the query "... WHERE Spalte LIKE ?" would give:
//   - "%" stands for any run of characters, the empty one included;
//   - "_" stands for exactly one character (a character outside the basic
//     plane counts once);
//   - the letters A to Z match regardless of letter case; every other
//     character, umlauts included, only exactly;
//   - there is no escape character.
// A NULL value matches no pattern; callers keep that apart (a null QString
// is not told from an empty one here).
#pragma once

#include <QString>
#include <QStringView>

namespace core {

// The letter case LIKE ignores: A-Z to a-z; every other character stays.
inline char16_t likeFold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// Whether the text matches the pattern.
bool sqlLike(QStringView pattern, QStringView text);

// A pattern prepared for matching many texts: the common search pattern
// "%" + text + "%" without further wildcards runs as a substring search.
class LikePattern {
public:
    explicit LikePattern(const QString& pattern);
    bool matches(QStringView text) const;

    // "%" + text + "%", the pattern of the list searches.
    static LikePattern contains(const QString& text);

    // True when the pattern is "%" + text + "%" with no "%" or "_" in the
    // text: a match is then the folded text found anywhere in the value
    // folded by likeFold().
    bool isPlainContains() const { return plainContains_; }
    // The text of a plain "contains" pattern, A-Z folded to a-z.
    const QString& foldedNeedle() const { return needle_; }

private:
    QString pattern_;
    bool plainContains_ = false;
    QString needle_;  // for plainContains_: the text between the "%", A-Z folded to a-z
};

}  // namespace core
