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
// next row 9 × the description's lines + 9 lower. The amounts print as
// "-###,##0.00" when they read as numbers, other texts as stored; the sum
// adds the stored numbers. Under the rows the totals and the closing
// sentence (documenttotals.h); then, size 9, 150 lower, a receipt's block:
// "Ort:" with the customer's town, "Datum:" with the date, 40 lower
// "Betrag dankend erhalten:" with the signature.
//
// A row whose lines would pass y 790 goes on a new page, which gets the
// table head (at 50, rule at 53, rows from 70) and the footer; the totals,
// the closing sentence and the receipt block stay together, on a new page
// when they do not fit under the last row. No row is ever lost.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <vector>

#include "app/globals.h"
#include "business/documentkinds.h"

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

    static DocumentCompany from(const app::Globals& settings);
};

struct DocumentData {
    const DocumentKind* kind = nullptr;  // required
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

// The date an invoice is due: ten calendar days after the day it is dated.
QDate dueDate(const QDate& invoiceDate);

// The date a page shows for the kind: an invoice's day of printing, else
// the top article's date (a quote's with every "_" removed).
QString pageDate(const DocumentKind& kind, const QString& topArticleDate, const QDate& today);

// The letterhead's place: (37, 30), 490 × 490 · 420 / 2120, the picture
// fitted into it whole with its proportions.
QRectF letterheadRect(const QSize& picture);

// Draws the whole document; returns the number of pages.
int drawDocument(platform::Page& page, const DocumentData& document);

}  // namespace business
