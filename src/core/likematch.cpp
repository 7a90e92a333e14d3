#include "core/likematch.h"

namespace core {

namespace {

// Units of the character that starts at i: 2 for a surrogate pair.
inline qsizetype charLength(QStringView s, qsizetype i) {
    return i + 1 < s.size() && QChar::isHighSurrogate(s[i].unicode()) && QChar::isLowSurrogate(s[i + 1].unicode()) ? 2 : 1;
}

}  // namespace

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
        if (p < m && likeFold(pattern[p].unicode()) == likeFold(text[t].unicode())) {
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

LikePattern::LikePattern(const QString& pattern) : pattern_(pattern) {
    if (pattern.size() >= 2 && pattern.front() == u'%' && pattern.back() == u'%') {
        const QStringView inner = QStringView(pattern).mid(1, pattern.size() - 2);
        if (!inner.contains(u'%') && !inner.contains(u'_')) {
            plainContains_ = true;
            needle_.reserve(inner.size());
            for (QChar c : inner) needle_.append(QChar(likeFold(c.unicode())));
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
    const char16_t first = needle_[0].unicode();
    const char16_t* hay = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* needle = reinterpret_cast<const char16_t*>(needle_.constData());
    for (qsizetype i = 0; i <= last; ++i) {
        if (likeFold(hay[i]) != first) continue;
        qsizetype j = 1;
        while (j < k && likeFold(hay[i + j]) == needle[j]) ++j;
        if (j == k) return true;
    }
    return false;
}

}  // namespace core
