#include "core/likematch.h"

namespace core {

namespace {

inline char16_t fold(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// Units of the character that starts at i: 2 for a surrogate pair.
inline qsizetype charLength(QStringView s, qsizetype i) {
    return i + 1 < s.size() && QChar::isHighSurrogate(s[i].unicode()) && QChar::isLowSurrogate(s[i + 1].unicode()) ? 2 : 1;
}

}  // namespace

QString foldLikeCase(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (QChar c : text) *out++ = fold(c.unicode());
    return folded;
}

bool sqlLike(QStringView pattern, QStringView text) {
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype starP = -1;  // the pattern just after the last "%"
    qsizetype starT = -1;  // where that "%" began to match in the text
    const qsizetype m = pattern.size();
    const qsizetype n = text.size();
    while (t < n) {
        if (p < m && pattern[p] == u'%') {
            while (p < m && pattern[p] == u'%') ++p;
            if (p == m) return true;
            starP = p;
            starT = t;
            continue;
        }
        if (p < m && pattern[p] == u'_') {
            ++p;
            t += charLength(text, t);
            continue;
        }
        if (p < m && fold(pattern[p].unicode()) == fold(text[t].unicode())) {
            ++p;
            ++t;
            continue;
        }
        if (starP < 0) return false;
        // let the last "%" take one more character
        starT += charLength(text, starT);
        t = starT;
        p = starP;
    }
    while (p < m && pattern[p] == u'%') ++p;
    return p == m;
}

namespace {

// The byte after the UTF-8 character that starts at i.
inline std::size_t nextUtf8(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

bool sqlLikeUtf8(std::string_view pattern, std::string_view text) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starP = none;  // the pattern just after the last "%"
    std::size_t starT = 0;     // where that "%" began to match in the text
    const std::size_t m = pattern.size();
    const std::size_t n = text.size();
    while (t < n) {
        if (p < m && pattern[p] == '%') {
            while (p < m && pattern[p] == '%') ++p;
            if (p == m) return true;
            starP = p;
            starT = t;
            continue;
        }
        if (p < m && pattern[p] == '_') {
            ++p;
            t = nextUtf8(text, t);
            continue;
        }
        if (p < m && foldAsciiLetter(pattern[p]) == foldAsciiLetter(text[t])) {
            ++p;
            ++t;
            continue;
        }
        if (starP == none) return false;
        // let the last "%" take one more character
        starT = nextUtf8(text, starT);
        t = starT;
        p = starP;
    }
    while (p < m && pattern[p] == '%') ++p;
    return p == m;
}

LikePattern::LikePattern(const QString& pattern) : pattern_(pattern) {
    if (pattern.size() >= 2 && pattern.front() == u'%' && pattern.back() == u'%') {
        const QStringView inner = QStringView(pattern).mid(1, pattern.size() - 2);
        if (!inner.contains(u'%') && !inner.contains(u'_')) {
            plainContains_ = true;
            needle_ = foldLikeCase(inner);
        }
    }
}

LikePattern LikePattern::contains(const QString& text) {
    return LikePattern(QStringLiteral("%") + text + QStringLiteral("%"));
}

bool LikePattern::matches(QStringView text) const {
    if (!plainContains_) return sqlLike(pattern_, text);
    const qsizetype k = needle_.size();
    if (k == 0) return true;
    const qsizetype last = text.size() - k;
    const char16_t* hay = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* needle = reinterpret_cast<const char16_t*>(needle_.constData());
    // a letter a to z also matches its capital: c | 0x20 is the letter for
    // exactly those two units
    const char16_t first = needle[0];
    const char16_t mask = first >= u'a' && first <= u'z' ? 0x20 : 0;
    for (qsizetype i = 0; i <= last; ++i) {
        if (char16_t(hay[i] | mask) != first) continue;
        qsizetype j = 1;
        while (j < k && fold(hay[i + j]) == needle[j]) ++j;
        if (j == k) return true;
    }
    return false;
}

}  // namespace core
