// The documents of an order: a quote, an invoice or a receipt of all the
// articles of the order that a row of the order list belongs to, addressed
// to the customer of that row, printed by the order list's "Drucken".
//
// The page is the articles window's document page (documentpage.h), with
// its kinds, its totals and its amounts; what differs is its layout:
//   - the letterhead fitted whole into (92.5, 8), 360 wide, a rule at 85;
//   - the company block from y 109 ("MwSt.-Nr." at 164, "Datum" at 175),
//     the kind's lines at x 120 from 175, the title at (37, 260) in size 14;
//   - the customer block at x 340 from 140, for names of one or two lines
//     only (other names get no block);
//   - rules at 240 and 270, the table head at 295 and its rule at 298;
//   - the rows from 315, each L + 9 below the one before, L the number of
//     lines into which the description wraps in its column (the wrap that
//     is drawn, its lines 9 apart); a row of several lines keeps 10 below
//     its last line;
//   - under a receipt's closing sentence "Ort:", "Datum:" and "Betrag
//     dankend erhalten:" with lines left empty for the hand, no signature;
//   - the footer in size 7, its items spread over 557 from x 37 as far
//     as the printable width allows (companyfooter.h);
//   - a continued page repeats the rule at 270, the table head and its
//     rule, its rows going on at 315.
//
// Invoices and receipts take the next number of their counter. It is read
// when the print starts, so that the proposed PDF name holds it, and stored
// once the printer dialog was accepted, before the page is drawn: the
// selected article gets it and the counter file is written in one step.
#pragma once

#include <QDate>
#include <QFont>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "business/documentkinds.h"
#include "business/documentpage.h"
#include "business/documents.h"
#include "shell/globals.h"

namespace db {
class Database;
}

namespace platform {
class Page;
}

namespace business {

// ---- Measuring -------------------------------------------------------------------

// How an order document measures; tests put their own measures in.
struct OrderDocumentMeasures {
    // The lines of a description, L; unset: the lines of its wrap in its
    // column, as drawn.
    std::function<int(const QString& description)> lineCount;
    // The width of a footer item; unset: measured in the footer's font.
    std::function<double(const QString& text)> footerWidth;
};

// ---- The page ----------------------------------------------------------------------

// The layout of the order documents.
DocumentLayout orderDocumentLayout(const OrderDocumentMeasures& measures = {});

// Draws the order document on the page (and the pages after it); the
// number of pages. A document without a kind (a kind text that is none of
// the five) gets the head without title, date or number, the rows, the rule
// under them and the double rule, nothing more.
int drawOrderDocument(platform::Page& page, const DocumentData& document, const OrderDocumentMeasures& measures = {});

// ---- The data ----------------------------------------------------------------------

// What the order document of a row of the order list prints.
struct OrderDocumentSource {
    std::int64_t articleId = 0;     // the row's article
    std::vector<DocumentRow> rows;  // the articles of its Auftragsnr, by ID
    DocumentCustomer customer;      // the Kundenkartei row of its KundenkarteiID
};

// Reads the article's order and customer, every value bound; nothing when
// the article is no longer there. A customer row that is missing leaves
// the customer empty. Throws db::Error.
std::optional<OrderDocumentSource> readOrderDocumentSource(db::Database& db, std::int64_t articleId);

// The page's values: the kind's date (an invoice today, a receipt or quote
// the date of its first row), an invoice's due date ten days after today,
// the number (empty for a quote), the company data and VAT percent of the
// settings, the letterhead Logotest6.
DocumentData orderDocumentData(const DocumentKind* kind, const OrderDocumentSource& source, const QString& number,
                               const QDate& today, const shell::Globals& settings);

// The order list's TitelKundenname, TitelDatum and TitelNummer for the
// page: the kind's prefix ("Artikel von ", "Offerte von ") with the first
// line of the customer's name, the date the page shows, its number.
DocumentTitle orderDocumentTitle(const DocumentKind& kind, const DocumentData& document);

// Stores a receipt's or invoice's number: in one transaction the bound
// UPDATE of the article's column for the kind (Quittungsnr, Rechnungsnr)
// and, before COMMIT, the counter file written with the number. A counter
// that cannot be written rolls back and answers its reason (German, for
// " Fehler "); a COMMIT that fails rolls back, puts `previousCounter` back
// into the counter file and throws. Database failures throw db::Error with
// nothing changed. Empty when stored.
QString storeOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId,
                                 std::int64_t number, const QString& counterPath, std::int64_t previousCounter);

// What the article's column for the kind holds (NULL, a number or a text),
// read before a number is stored, so that it can be put back. Throws
// db::Error.
QVariant storedOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId);

// Puts back what storeOrderDocumentNumber() changed, after the document
// could not be printed: in one transaction the column set to `previous`
// and, before COMMIT, the counter file written with `previousCounter`; a
// COMMIT that fails puts `number` back into the counter file and throws.
// Otherwise the answers of storeOrderDocumentNumber().
QString restoreOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId,
                                   const QVariant& previous, const QString& counterPath, std::int64_t number,
                                   std::int64_t previousCounter);

}  // namespace business
