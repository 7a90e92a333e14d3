// What the article edit dialog computes without the window: the description
// as a right click in the articles list passes it on (cut after its commas
// into measured lines) and the customer of an article. The price, the
// amount display and the update of the row are the order edit dialog's too
// (business/orderedit.h, platform/displayformat.h).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "business/articles.h"

namespace db {
class Database;
}

namespace business {

// ---- The description --------------------------------------------------------------

// The width limit of a wrapped line and the most pieces a line holds.
inline constexpr double kEditWrapLimit = 372;
inline constexpr int kEditWrapPieces = 4;

struct WrappedDescription {
    QString text;
    // The last item when it alone is wider than the limit (the dialog shows
    // it in a message first); empty otherwise.
    QString overWideTail;
};

// A cabinet's description cut after its commas into pieces (each with the
// comma and the character after it), packed into lines narrower than
// `limit` of at most four pieces (a piece too wide stands alone), joined by
// line feeds. Line breaks inside the pieces are dropped. The last item (from
// the last comma) follows on the last line when it fits there, else the
// last line ends with the comma and the item begins the next; when the
// comma is followed by a blank, the item's blanks become no-break spaces
// while the last piece and the item fit together. Every other character
// stands once, in its order: the last comma and what follows it are never
// repeated. An item wider than the limit on its own ends with a carriage
// return.
WrappedDescription wrapDescription(const QString& description, const TextWidth& width,
                                   double limit = kEditWrapLimit);

// The description the dialog gets: the list's text unchanged for a free
// article (furniture number below 1) or a text without a comma, else wrapped.
WrappedDescription editedDescription(const QString& description, const QString& furnitureNumber,
                                     const TextWidth& width);

// ---- The customer -------------------------------------------------------------------

// The customer of an article: its ID, name and e-mail address from
// "Kundenkartei" (empty when that row is gone).
struct ArticleCustomer {
    std::int64_t id = 0;
    QString name;
    QString email;
};
// std::nullopt when the article is gone. Throws db::Error.
std::optional<ArticleCustomer> readArticleCustomer(db::Database& db, std::int64_t articleId);

}  // namespace business
