// The printed page of a quote, invoice or receipt: a pure layout over a
// DocumentData value, drawn through platform::Page in points (text on its
// baseline, the font "Frutiger LT 45 Light").
//
// First page, from the top: the letterhead picture in (37, 30), 490 wide,
// its proportions kept; the company block at x 37 from y 149 (size 9); the
// rule at 280; the title at (37, 300) in size 14 and the kind's lines at
// x 120: the date at 215, a receipt's number at 226, an invoice's due date
// at 226, IBAN at 237 and number at 248; the customer block at x 340 from
// y 180, 11 points a line (the address under the name's last line); the
// rule at 310; the table head at 335 and its rule at 338; the footer.
//
// Body: one row per article from y 355 (size 8): date at 37, description
// at 95, count ending at 420, unit price at 475, line price at 528; the
// next row 9 × the description's lines + 9 lower. The description wraps
// into its column, up to 6 before the count's heading at 400 (its line
// breaks start lines too), its lines 9 apart. The amounts print as
// "-###,##0.00" when they read as numbers, other texts as stored; the sum
// adds the stored numbers. Under the rows the totals and the closing
// sentence (documenttotals.h); then, size 9, 150 lower, a receipt's block:
// "Ort:" with the customer's town, "Datum:" with the date, 40 lower
// "Betrag dankend erhalten:" with the signature.
//
// The company block (x 37) wraps short of the customer block, the
// customer block (x 340) inside the printable width less 12; a wrapped
// line pushes the lines below it down by 11. A value after a label starts
// 4 after a label that reaches past its place. The footer fits the
// printable width (companyfooter.h).
//
// A row whose lines would pass y 790 goes on a new page, which gets the
// table head (at 50, rule at 53, rows from 70) and the footer; the totals,
// the closing sentence and the receipt block stay together, on a new page
// when they do not fit under the last row. No row is ever lost.
//
// These are the places of the default DocumentLayout; the order documents
// draw the same page in a layout of their own (orderdocument.h).
#pragma once

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "business/documentkinds.h"
#include "shell/globals.h"

namespace platform {
class Page;
}

namespace business {

// One printed article, its texts as stored.
struct DocumentRow {
    QString Datum;
    QString Bezeichnung;
    QString Anzahl;
    QString à;
    QString Preis;
};

// The customer's address block.
struct DocumentCustomer {
    QString Kundenname;  // may hold several lines
    QString Adresse;
    QString Postleitzahl;
    QString Ort;
};

struct DocumentCompany {
    QString FirmaName;
    QString FirmaVorname;
    QString FirmaNachname;
    QString FirmaAdresse;
    QString FirmaPostleitzahl;
    QString FirmaOrt;
    QString FirmaMwStNr;
    QString FirmaIBAN;
    QString FirmaEmail;
    QString FirmaTelefon;
    QString FirmaMobile;
    QString FirmaWebSeite;

    static DocumentCompany from(const shell::Globals& settings);
};

struct DocumentData {
    const DocumentKind* kind = nullptr;
    // At (120, 215): a receipt's or quote's date (a quote's without "_"),
    // an invoice's day of printing.
    QString date;
    QString dueDate;  // invoices: ten days later
    QString number;   // receipts and invoices
    DocumentCompany company;
    DocumentCustomer customer;
    std::vector<DocumentRow> rows;  // in the order of the article list
    QString MwStProzent;
    QImage letterhead;  // Logotest6
    QImage signature;   // TolvanUnterschrift
};

// Which customer names get the address block: any name, its lines one
// under the other; or only a name of one or two lines (no block for an
// empty name or one of more lines).
enum class CustomerLines { Any, OneOrTwo };

// A receipt's block under the closing sentence: "Ort:" with the customer's
// town, "Datum:" with the date, 40 lower "Betrag dankend erhalten:" with
// the signature; or, for the hand, the three labels each with a line 2
// below its baseline (place 55 to 165, date 210 to 300, 42 lower the
// acknowledgement 150 to 300), nothing written on them.
enum class ReceiptBlock { Filled, ForTheHand };

// Where the parts of the page stand and how its rows advance; the defaults
// are the articles window's documents.
struct DocumentLayout {
    QRectF letterheadBox{37, 30, 490, 490.0 * 420.0 / 2120.0};  // the picture fitted whole into it
    std::optional<double> topRule;  // a rule above the company block
    // The company block's first line; its lines 11 apart, "MwSt.-Nr." 55
    // lower, "Datum" and the kind's lines from 66 lower.
    double companyTop = 149;
    double titleRule = 280;
    double titleY = 300;
    double customerTop = 180;
    CustomerLines customerLines = CustomerLines::Any;
    double tableRule = 310;
    double tableHead = 335;  // its rule 3 lower, the rows from 20 lower
    // A continued page: an optional rule, the table head, the rows 20 below.
    std::optional<double> continuationRule;
    double continuationHead = 50;
    // A row is pitchPerLine × its lines + 9 above the next; the lines come
    // from lineCount, unset: from the description's wrap. The wrap's lines
    // are descriptionPitch apart, and the next row keeps at least
    // pitchPerLine + 9 below the last of them.
    double pitchPerLine = 9;
    std::function<int(const QString& description)> lineCount;
    double descriptionPitch = 9;
    ReceiptBlock receiptBlock = ReceiptBlock::Filled;
    // The footer's size and span; its widths measured in that size unless
    // footerWidth is set.
    double footerSize = 8;
    double footerSpan = 545;
    std::function<double(const QString& item)> footerWidth;
};

// The date an invoice is due: ten calendar days after the day it is dated.
QDate dueDate(const QDate& invoiceDate);

// The date a page shows for the kind: an invoice's day of printing, else
// the top article's date (a quote's with every "_" removed).
QString pageDate(const DocumentKind& kind, const QString& topArticleDate, const QDate& today);

// The letterhead's place: the picture fitted whole into the box with its
// proportions, from the box's top-left corner (by default (37, 30),
// 490 × 490 · 420 / 2120).
QRectF letterheadRect(const QSize& picture, const QRectF& box = DocumentLayout().letterheadBox);

// Draws the whole document; returns the number of pages. A document
// without a kind gets neither title nor the kind's lines, totals, closing
// or receipt block.
int drawDocument(platform::Page& page, const DocumentData& document, const DocumentLayout& layout = {});

}  // namespace business
