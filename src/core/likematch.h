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
#include <string_view>

namespace core {

// Whether the text matches the pattern.
bool sqlLike(QStringView pattern, QStringView text);

// The same on UTF-8 bytes as SQLite keeps them, without decoding: "_" takes
// one whole character, A to Z fold byte by byte (no byte of a longer UTF-8
// character is ever an ASCII letter).
bool sqlLikeUtf8(std::string_view pattern, std::string_view text);

// A to Z of UTF-8 bytes folded to a to z, as the matching above folds them.
inline char foldAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

// The text with A to Z turned into a to z, as LIKE compares letters.
QString foldLikeCase(QStringView text);

// A pattern prepared for matching many texts: the common search pattern
// "%" + text + "%" without further wildcards runs as a substring search.
class LikePattern {
public:
    explicit LikePattern(const QString& pattern);
    bool matches(QStringView text) const;

    // "%" + text + "%", the pattern of the list searches.
    static LikePattern contains(const QString& text);

    // For a pattern "%" + text + "%" without further wildcards: the text,
    // folded by foldLikeCase (a folded value contains it exactly when the
    // value matches). nullptr for other patterns.
    const QString* plainFoldedText() const { return plainContains_ ? &needle_ : nullptr; }

private:
    QString pattern_;
    bool plainContains_ = false;
    QString needle_;  // for plainContains_: the text between the "%", A-Z folded to a-z
};

}  // namespace core
