// The logic of the articles window's documents: reading the selected
// articles with their customer, the title values and the page of a print,
// the number a receipt or invoice gets, recording it, and the quote's mail.
// The window's handlers (articleswindow_documents.cpp) read their controls,
// call these and write the results back.
//
// A recorded document is the printed one: the print keeps its kind, its
// articles, number, date and customer (PrintedDocument), and "Speichern"
// records exactly those, or, for a quote, mails the article printed first.
#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>
#include <vector>

#include "business/documentkinds.h"
#include "business/documentpage.h"
#include "platform/printflow.h"
#include "shell/globals.h"

class QWidget;

namespace db {
class Database;
class Transaction;
}

namespace business {

// The selected articles and their customer, as a print reads them.
struct ArticleSelection {
    std::vector<std::int64_t> ids;   // the articles found, in the order asked for
    std::vector<DocumentRow> rows;   // the same order
    std::int64_t customerId = 0;     // the top article's KundenkarteiID
    DocumentCustomer customer;       // that Kundenkartei row
    QString Email;

    bool empty() const { return ids.empty(); }
};

// Artikel inner join Kundenkartei on the articles' KundenkarteiID, the IDs
// bound; rows in the order of `ids` (top to bottom of the list). Articles
// without a customer row are not found. Throws db::Error.
ArticleSelection readArticleSelection(db::Database& db, const std::vector<std::int64_t>& ids);

// The title values of a print.
struct DocumentTitle {
    QString TitelKundenname;  // "Artikel von " / "Offerte von " + the name's first line
    QString TitelDatum;       // a receipt: the top article's Datum; otherwise today
    QString TitelNummer;      // the number; empty for a quote
};

DocumentTitle documentTitle(const DocumentKind& kind, const ArticleSelection& selection,
                            std::optional<std::int64_t> number, const QDate& today);

// The page of a print, with the company data and pictures of the program.
DocumentData documentData(const DocumentKind& kind, const ArticleSelection& selection, const DocumentTitle& title,
                          const QDate& today, const shell::Globals& settings);

// What a print keeps for "Speichern".
struct PrintedDocument {
    const DocumentKind* kind = nullptr;
    std::vector<std::int64_t> articleIds;  // top to bottom
    std::int64_t number = 0;               // receipts and invoices
    QString date;                          // TitelDatum
    QString path;                          // the proposed PDF
    std::int64_t customerId = 0;
    QString Kundenname;                    // as stored
    QString Email;
};

// Whether one of the articles carries a number, any text but the empty
// one, in the kind's column (Quittungsnr, Rechnungsnr). Throws db::Error.
bool anyArticleNumbered(db::Database& db, const DocumentKind& kind, const std::vector<std::int64_t>& ids);

// "Mindestens einer der ausgewählten Artikel hat bereits eine
// Quittungsnummer. Trotzdem neu nummerieren?" (Rechnungsnummer).
QString renumberQuestion(const DocumentKind& kind);

// " Fehler " / " Die Nummer <n> ist nicht mehr frei. Bitte das Dokument neu drucken. "
QString numberTakenText(std::int64_t number);

// The print job of a document's PDF at `path`: the path as the window's
// title and on the clipboard and as the printer's file in the documents
// folder, the folder question while DokumentenOrdnerBestätigt is false.
// The caller adds the drawing.
platform::PrintJob documentPrintJob(QWidget* window, const QString& path, shell::Globals& settings);

// The last step of a document's numbering: the counter file written with
// the number, then COMMIT. A counter that cannot be written leaves the
// transaction to roll back and answers its reason (German, for " Fehler ");
// a COMMIT that fails puts `previousCounter` back into the counter file and
// throws. Empty when committed.
QString commitWithCounter(db::Transaction& transaction, const QString& counterPath, std::int64_t number,
                          std::int64_t previousCounter);

// Records the printed receipt or invoice in one transaction: the articles
// get the number in the kind's column, the document table one row (date,
// customer name, number, `articleId`; an invoice "offen"), all bound. After
// both statements and before COMMIT the counter file is written with the
// number; a write that fails rolls back and answers its reason (German, for
// " Fehler "); a COMMIT that fails rolls back, puts `previousCounter` back
// and throws. Database failures throw db::Error with nothing changed.
// Empty when recorded.
QString recordDocument(db::Database& db, const PrintedDocument& printed, const QString& counterPath,
                       std::int64_t previousCounter, std::int64_t articleId);

// The quote's mail: to `email`, subject "Offerte vom " + date, body
// "Guten Tag Herr " + the name's first line + " ", two line breaks, the
// article's Info, three line breaks, the quote's path (quoteMailPath) and
// two line breaks; each line break goes as CR LF.
QUrl quoteMailLink(const QString& documentsFolder, const QString& customerName, const QString& email,
                   const QString& date, const QString& info);

}  // namespace business
