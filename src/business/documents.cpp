/*
 * Carries a document from the selected article IDs to its printed page and on to its record in the
 * database. readArticleSelection loads the rows and the customer once; documentTitle and then
 * documentData build the page's values from that result without another query. recordDocument
 * writes the printed number back and leaves the last step to commitWithCounter, which ties the
 * counter file to the commit. The ID lists go to the database through forIdChunks, so their length
 * is not bound by one statement.
 */
#include "business/documents.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

#include "business/documentname.h"
#include "core/counterfile.h"
#include "core/dates.h"
#include "core/fieldrules.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/mailto.h"
#include "shell/pictures.h"

namespace business {

namespace {

// IDs go in as bound values, at most this many to a statement.
constexpr std::size_t kIdsPerStatement = 500;

// Gives "?,?,?" for a count of 3, to be put between the brackets of an IN list. The count has to
// equal the number of IDs bound afterwards.
QString placeholders(std::size_t count) {
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// Hands out consecutive slices as copies, in the order of the list: 1201 IDs give calls with 500,
// 500 and 201. An empty list gives no call at all, so no statement is ever built with an empty IN
// list.
template <class Each>
void forIdChunks(const std::vector<std::int64_t>& ids, Each each) {
    for (std::size_t start = 0; start < ids.size(); start += kIdsPerStatement) {
        const std::size_t end = std::min(ids.size(), start + kIdsPerStatement);
        each(std::vector<std::int64_t>(ids.begin() + std::ptrdiff_t(start), ids.begin() + std::ptrdiff_t(end)));
    }
}

// `first` is the parameter number of the first ID, counted from 1; it is 2 where another value
// stands before the IN list.
void bindIds(db::Statement& statement, int first, const std::vector<std::int64_t>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) statement.bindInt(first + int(i), ids[i]);
}

}  // namespace

ArticleSelection readArticleSelection(db::Database& db, const std::vector<std::int64_t>& ids) {
    struct Found {
        DocumentRow row;
        std::int64_t customerId;
        DocumentCustomer customer;
        QString email;
    };
    // An IN query promises no order of its rows, and the chunks arrive separately, so the rows are
    // gathered by ID first and put in order afterwards.
    QHash<std::int64_t, Found> found;
    forIdChunks(ids, [&](const std::vector<std::int64_t>& chunk) {
        db::Statement query = db.prepare(
            QStringLiteral("SELECT Artikel.ID, Artikel.Datum, Artikel.Bezeichnung, Artikel.Anzahl, Artikel.à, Artikel.Preis, "
                           "Artikel.KundenkarteiID, Kundenkartei.Kundenname, Kundenkartei.Adresse, "
                           "Kundenkartei.Postleitzahl, Kundenkartei.Ort, Kundenkartei.Email "
                           "FROM Artikel INNER JOIN Kundenkartei ON Kundenkartei.ID = Artikel.KundenkarteiID "
                           "WHERE Artikel.ID IN (%1)")
                .arg(placeholders(chunk.size())));
        bindIds(query, 1, chunk);
        while (query.step()) {
            Found f{{query.text(1), query.text(2), query.text(3), query.text(4), query.text(5)},
                    query.int64(6),
                    {query.text(7), query.text(8), query.text(9), query.text(10)},
                    query.text(11)};
            found.insert(query.int64(0), f);
        }
    });

    ArticleSelection selection;
    // This pass restores the caller's order. An ID without a row is skipped, which can leave fewer
    // entries than asked for; an ID given twice appears twice. ids and rows grow together, so one
    // index fits both.
    for (std::int64_t id : ids) {
        const auto it = found.constFind(id);
        if (it == found.constEnd()) continue;
        // empty() looks at ids, so this has to stand before the push_back below. The customer is
        // that of the first article found, even when later articles belong to others.
        if (selection.empty()) {
            selection.customerId = it->customerId;
            selection.customer = it->customer;
            selection.Email = it->email;
        }
        selection.ids.push_back(id);
        selection.rows.push_back(it->row);
    }
    return selection;
}

DocumentTitle documentTitle(const DocumentKind& kind, const ArticleSelection& selection,
                            std::optional<std::int64_t> number, const QDate& today) {
    DocumentTitle title;
    title.TitelKundenname = kind.fileNamePrefix + core::firstLine(selection.customer.Kundenname);
    const bool receipt = kind.document == DocumentClass::Quittung;
    // A receipt with no rows falls back to today, as front() must not be called on an empty
    // vector.
    title.TitelDatum = receipt && !selection.rows.empty() ? selection.rows.front().Datum : core::shortDate(today);
    if (kind.numbered() && number) title.TitelNummer = QString::number(*number);
    return title;
}

DocumentData documentData(const DocumentKind& kind, const ArticleSelection& selection, const DocumentTitle& title,
                          const QDate& today, const shell::Globals& settings) {
    DocumentData d;
    // Only the address is kept, so the kind has to outlive the returned data.
    d.kind = &kind;
    const QString topDate = selection.rows.empty() ? QString() : selection.rows.front().Datum;
    d.date = pageDate(kind, topDate, today);
    // Filled for every kind and counted from today: printed on 25 January, it gives 4 February.
    d.dueDate = core::shortDate(dueDate(today));
    // Taken from the title, so documentTitle has to run first with the number already chosen.
    d.number = title.TitelNummer;
    d.company = DocumentCompany::from(settings);
    d.customer = selection.customer;
    d.rows = selection.rows;
    d.MwStProzent = settings.MwStProzent;
    // Without a picture the pointer is null and the image stays a null QImage.
    if (const QImage* letterhead = shell::pictures::Logotest6()) d.letterhead = *letterhead;
    if (const QImage* signature = shell::pictures::TolvanUnterschrift()) d.signature = *signature;
    return d;
}

bool anyArticleNumbered(db::Database& db, const DocumentKind& kind, const std::vector<std::int64_t>& ids) {
    bool numbered = false;
    forIdChunks(ids, [&](const std::vector<std::int64_t>& chunk) {
        // This return leaves only the lambda. It spares the later queries and keeps a later chunk
        // without numbers from overwriting a true already found.
        if (numbered) return;
        // NULL and the empty text count as no number, while a stored 0 becomes '0' and does count.
        // The column name is put into the text because SQL cannot bind identifiers.
        db::Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM Artikel WHERE ID IN (%1) AND "
                                                        "coalesce(CAST(%2 AS TEXT), '') <> ''")
                                             .arg(placeholders(chunk.size()), kind.articleColumn));
        bindIds(query, 1, chunk);
        numbered = query.step() && query.int64(0) > 0;
    });
    return numbered;
}

QString renumberQuestion(const DocumentKind& kind) {
    return QStringLiteral("Mindestens einer der ausgewählten Artikel hat bereits eine %1. Trotzdem neu nummerieren?")
        .arg(kind.numberName);
}

QString numberTakenText(std::int64_t number) {
    return platform::fehler(
        QStringLiteral("Die Nummer %1 ist nicht mehr frei. Bitte das Dokument neu drucken.").arg(number));
}

// printed.kind must be set, and must be a receipt or an invoice: whatever is not an invoice goes
// into Quittungen.
QString recordDocument(db::Database& db, const PrintedDocument& printed, const QString& counterPath,
                       std::int64_t previousCounter, std::int64_t articleId) {
    const DocumentKind& kind = *printed.kind;
    db::Transaction transaction(db);
    forIdChunks(printed.articleIds, [&](const std::vector<std::int64_t>& chunk) {
        db::Statement update = db.prepare(
            QStringLiteral("UPDATE Artikel SET %1 = ? WHERE ID IN (%2)").arg(kind.articleColumn, placeholders(chunk.size())));
        // The number takes parameter 1, so the IDs start at 2.
        update.bindInt(1, printed.number);
        bindIds(update, 2, chunk);
        update.run();
    });
    const bool invoice = kind.document == DocumentClass::Rechnung;
    db::Statement insert = db.prepare(
        invoice ? QStringLiteral("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, ArtikelID, Status) "
                                 "VALUES (?, ?, ?, ?, ?)")
                : QStringLiteral("INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr, ArtikelID) VALUES (?, ?, ?, ?)"));
    insert.bindText(1, printed.date);
    insert.bindText(2, printed.Kundenname);
    insert.bindInt(3, printed.number);
    insert.bindInt(4, articleId);
    // Only the Rechnungen statement has a fifth parameter.
    if (invoice) insert.bindText(5, QStringLiteral("offen"));
    insert.run();

    return commitWithCounter(transaction, counterPath, printed.number, previousCounter);
}

platform::PrintJob documentPrintJob(QWidget* window, const QString& path, shell::Globals& settings) {
    platform::PrintJob job;
    job.window = window;
    job.title = path;
    job.pdfPath = path;
    job.documentsFolder = settings.DokumentePfad;
    // Points into the settings, which therefore have to outlive the job.
    job.folderConfirmed = &settings.DokumentenOrdnerBestätigt;
    return job;
}

QString commitWithCounter(db::Transaction& transaction, const QString& counterPath, std::int64_t number,
                          std::int64_t previousCounter) {
    // the counter counts the number as used before the rows are kept
    QString error;
    // Committing first could leave a number stored that the counter still counts as free. In this
    // order a failed write returns while nothing is committed.
    if (!core::writeCounterFile(counterPath, number, &error)) return error;
    try {
        transaction.commit();
    } catch (const db::Error&) {
        // With number 42 and previousCounter 41, a failed commit writes 41 back before the same
        // exception goes on to the caller.
        core::writeCounterFile(counterPath, previousCounter);
        throw;
    }
    return {};
}

QUrl quoteMailLink(const QString& documentsFolder, const QString& customerName, const QString& email,
                   const QString& date, const QString& info) {
    const QString cr(QLatin1Char('\r'));
    // The greeting takes only the first line of the name, while quoteMailPath gets the whole name.
    const QString body = QStringLiteral("Guten Tag Herr ") + core::firstLine(customerName) + QLatin1Char(' ') + cr + cr
                         + info + cr + cr + cr + quoteMailPath(documentsFolder, customerName, date) + cr + cr;
    return platform::mailtoLink(email, QStringLiteral("Offerte vom ") + date, body);
}

}  // namespace business
