#include "business/articleedit.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"
#include "db/database.h"

namespace business {

// ---- The description --------------------------------------------------------------

namespace {

constexpr QChar kNoBreak(0x00A0);
constexpr QChar kComma(QLatin1Char(','));
constexpr QChar kBlank(QLatin1Char(' '));
constexpr QChar kLineFeed(QLatin1Char('\n'));
constexpr QChar kReturn(QLatin1Char('\r'));

bool isLineBreak(QChar c) { return c == kLineFeed || c == kReturn; }

// A piece of the description: its characters [from, to).
struct Piece {
    qsizetype from = 0;
    qsizetype to = 0;
};

// A character of the joined lines and where it stands in the description
// (-1: a line feed between two lines).
struct Placed {
    QChar c;
    qsizetype origin;
};

// The piece's text with no-break spaces as blanks.
QString pieceText(const QString& description, const Piece& piece) {
    QString text = description.mid(piece.from, piece.to - piece.from);
    text.replace(kNoBreak, kBlank);
    return text;
}

// Pieces from..to-1 joined for a line: no-break spaces as blanks, no line breaks.
QString lineText(const QString& description, const std::vector<Piece>& pieces, std::size_t from, std::size_t to) {
    QString text;
    for (std::size_t p = from; p < to; ++p) text += pieceText(description, pieces[p]);
    text.remove(kLineFeed);
    text.remove(kReturn);
    return text;
}

}  // namespace

WrappedDescription wrapDescription(const QString& description, const TextWidth& width, double limit) {
    std::vector<qsizetype> commas;
    for (qsizetype i = 0; i < description.size(); ++i) {
        if (description[i] == kComma) commas.push_back(i);
    }
    if (commas.empty()) return {description, {}};

    // Each piece runs through the character after its comma; together they
    // hold the text up to that character after the last comma.
    const qsizetype size = description.size();
    std::vector<Piece> pieces;
    qsizetype from = 0;
    for (qsizetype comma : commas) {
        const qsizetype to = std::min(comma + 2, size);
        pieces.push_back({from, std::max(from, to)});
        from = std::max(from, to);
    }
    const qsizetype lastComma = commas.back();

    // The last item, from the last comma on: after a comma and a blank its
    // blanks are no-break spaces, so it is not broken apart.
    QString tail = description.mid(lastComma);
    const bool blankAfterComma = tail.size() >= 2 && (tail[1] == kBlank || tail[1] == kNoBreak);
    if (blankAfterComma) {
        tail[1] = kBlank;
        for (qsizetype i = 2; i < tail.size(); ++i) {
            if (tail[i] == kBlank) tail[i] = kNoBreak;
        }
    } else {
        tail.replace(kNoBreak, kBlank);
    }
    if (width(pieceText(description, pieces.back()) + tail) > limit) tail.replace(kNoBreak, kBlank);
    WrappedDescription result;
    if (width(tail) > limit) {
        result.overWideTail = tail;
        tail += kReturn;
    }

    // Lines of up to four pieces, each narrower than the limit; a piece too
    // wide stands alone.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t take = 1;
        for (std::size_t k = 1; k <= std::size_t(kEditWrapPieces) && first + k <= pieces.size(); ++k) {
            if (width(lineText(description, pieces, first, first + k)) < limit) take = k;
        }
        lines.emplace_back(first, first + take);
        first += take;
    }
    const QString lastLine = lineText(description, pieces, lines.back().first, lines.back().second);
    const bool tailOnLastLine = width(lastLine + tail) < limit;

    // The lines up to the last comma; the tail brings that comma itself.
    std::vector<Placed> joined;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) joined.push_back({kLineFeed, -1});
        for (std::size_t p = lines[l].first; p < lines[l].second; ++p) {
            for (qsizetype i = pieces[p].from; i < pieces[p].to; ++i) {
                const QChar c = description[i];
                if (isLineBreak(c)) continue;
                joined.push_back({c == kNoBreak ? kBlank : c, i});
            }
        }
    }
    const auto cut = std::find_if(joined.begin(), joined.end(), [lastComma](const Placed& p) { return p.origin >= lastComma; });
    joined.erase(cut, joined.end());
    while (!joined.empty() && joined.back().origin < 0) joined.pop_back();
    QString text;
    text.reserve(description.size() + qsizetype(lines.size()) + 2);
    for (const Placed& p : joined) text += p.c;

    if (tailOnLastLine || tail.size() < 2 || isLineBreak(tail[1])) {
        text += tail;
    } else {
        // the comma ends the last line, the item begins the next one
        text += kComma;
        text += kLineFeed;
        text += tail.mid(tail[1] == kBlank ? 2 : 1);
    }
    result.text = text;
    return result;
}

WrappedDescription editedDescription(const QString& description, const QString& furnitureNumber,
                                     const TextWidth& width) {
    if (core::Val(furnitureNumber) < 1 || !description.contains(kComma)) return {description, {}};
    return wrapDescription(description, width);
}

// ---- The customer -------------------------------------------------------------------

std::optional<ArticleCustomer> readArticleCustomer(db::Database& db, std::int64_t articleId) {
    db::Statement query = db.prepare(
        QStringLiteral("SELECT a.KundenkarteiID, k.Kundenname, k.Email FROM Artikel a "
                       "LEFT JOIN Kundenkartei k ON k.ID = a.KundenkarteiID WHERE a.ID = ?"));
    query.bindInt(1, articleId);
    if (!query.step()) return std::nullopt;
    ArticleCustomer customer;
    customer.id = query.int64(0);
    customer.name = query.text(1);
    customer.email = query.text(2);
    return customer;
}

}  // namespace business
