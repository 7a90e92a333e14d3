// What the article edit dialog computes and stores, without the window: the
// description as a right click in the articles list passes it on (cut after
// its commas into measured lines), the customer of an article, the price
// computed from count and unit price, the amount display, and the update of
// the edited row.
#pragma once

#include <QString>
#include <QStringList>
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

// ---- Price and amounts ----------------------------------------------------------------

// TextFieldPreis after leaving TextFieldà: count × unit price, each read as
// CDbl reads it (no number: 0), as a plain number ("3", "12.5" -> "37.5").
QString editedPrice(const QString& count, const QString& unitPrice);

// What an amount field shows without the focus: "-####0.00" for a text in
// the program's number form ("12.5" -> "12.50", "-20" -> "-20.00"), any
// other text as it is.
QString amountDisplay(const QString& text);

// ---- OK ------------------------------------------------------------------------------

// "UPDATE Artikel SET Auftragsnr = ?1, Bezeichnung = ?2, ... Info = ?13
// WHERE ID = ?14": the thirteen columns in list order.
QString articleUpdateSql();

// Writes the thirteen texts (list column order) to the article: "Anzahl",
// "à" and "Preis" as plain numbers when they read as numbers, every other
// text as typed, all bound. Returns the number of rows changed: 0 when the
// article is gone. Throws db::Error.
int updateArticle(db::Database& db, std::int64_t id, const QStringList& values);

// " Fehler " / " Der Artikel ist nicht mehr vorhanden. "
QString articleGoneText();

}  // namespace business
