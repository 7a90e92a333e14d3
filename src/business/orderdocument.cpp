/*
 * Supplies what the shared document page needs to print an order: the layout, the rows and
 * customer from the database, and the number stored along with its counter. Data passes from
 * readOrderDocumentSource() through orderDocumentData() into drawOrderDocument(), which leaves the
 * drawing to drawDocument(). The number takes a path of its own: storedOrderDocumentNumber() has
 * to run before storeOrderDocumentNumber() overwrites the column, since its answer is what
 * restoreOrderDocumentNumber() puts back. Storing and restoring share one helper and differ only
 * in the values they hand it.
 */
#include "business/orderdocument.h"


#include "core/counterfile.h"
#include "core/dates.h"
#include "core/fieldrules.h"
#include "db/database.h"
#include "platform/page.h"
#include "shell/pictures.h"

namespace business {

// ---- The page ----------------------------------------------------------------------

DocumentLayout orderDocumentLayout(const OrderDocumentMeasures& measures) {
    DocumentLayout layout;
    // The height follows from the width by the ratio 420 : 2120, about 71.3, so the box ends near
    // y 79.3 and stays above the rule at 85.
    layout.letterheadBox = QRectF(92.5, 8, 360, 360.0 * 420.0 / 2120.0);
    layout.topRule = 85;
    layout.companyTop = 109;
    layout.titleRule = 240;
    layout.titleY = 260;
    layout.customerTop = 140;
    layout.customerLines = CustomerLines::OneOrTwo;
    layout.tableRule = 270;
    layout.tableHead = 295;
    layout.continuationRule = 270;
    layout.continuationHead = 295;
    layout.pitchPerLine = 1;
    layout.lineCount = measures.lineCount;
    layout.receiptBlock = ReceiptBlock::ForTheHand;
    layout.footerSize = 7;
    layout.footerSpan = 557;
    layout.footerWidth = measures.footerWidth;
    return layout;
}

int drawOrderDocument(platform::Page& page, const DocumentData& document, const OrderDocumentMeasures& measures) {
    return drawDocument(page, document, orderDocumentLayout(measures));
}

// ---- The data ----------------------------------------------------------------------

std::optional<OrderDocumentSource> readOrderDocumentSource(db::Database& db, std::int64_t articleId) {
    db::Statement article = db.prepare(QStringLiteral("SELECT KundenkarteiID, Auftragsnr FROM Artikel WHERE ID = ?"));
    article.bindInt(1, articleId);
    if (!article.step()) return std::nullopt;
    OrderDocumentSource source;
    source.articleId = articleId;
    const QVariant customerId = article.value(0);
    const QVariant orderNumber = article.value(1);

    // the order's articles; the row's own article belongs to them even
    // when it carries no order number
    db::Statement rows = db.prepare(QStringLiteral("SELECT Datum, Bezeichnung, Anzahl, à, Preis FROM Artikel "
                                                   "WHERE Auftragsnr = ? OR ID = ? ORDER BY ID"));
    // In SQL a comparison with NULL is never true, so for an article whose order number is NULL
    // only the ID half of the OR finds a row: the article itself.
    rows.bind(1, orderNumber);
    rows.bindInt(2, articleId);
    while (rows.step()) source.rows.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)});

    db::Statement customer =
        db.prepare(QStringLiteral("SELECT Kundenname, Adresse, Postleitzahl, Ort FROM Kundenkartei WHERE ID = ?"));
    customer.bind(1, customerId);
    if (customer.step()) source.customer = {customer.text(0), customer.text(1), customer.text(2), customer.text(3)};
    return source;
}

DocumentData orderDocumentData(const DocumentKind* kind, const OrderDocumentSource& source, const QString& number,
                               const QDate& today, const shell::Globals& settings) {
    DocumentData d;
    d.kind = kind;
    // The rows come sorted by ID, so this is the date of the order's lowest ID, which need not be
    // the selected article's. Without a kind, the date and the number below stay as DocumentData
    // creates them.
    const QString firstDate = source.rows.empty() ? QString() : source.rows.front().Datum;
    if (kind) d.date = pageDate(*kind, firstDate, today);
    d.dueDate = core::shortDate(dueDate(today));
    if (kind && kind->numbered()) d.number = number;
    d.company = DocumentCompany::from(settings);
    d.customer = source.customer;
    d.rows = source.rows;
    d.MwStProzent = settings.MwStProzent;
    if (const QImage* letterhead = shell::pictures::Logotest6()) d.letterhead = *letterhead;
    return d;
}

DocumentTitle orderDocumentTitle(const DocumentKind& kind, const DocumentData& document) {
    return {kind.fileNamePrefix + core::firstLine(document.customer.Kundenname), document.date, document.number};
}

namespace {

// The article's column for the kind set to the value, and the counter to
// `counter` before COMMIT (`counterOnFailure` back when COMMIT fails).
QString setOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId, const QVariant& value,
                               const QString& counterPath, std::int64_t counter, std::int64_t counterOnFailure) {
    db::Transaction transaction(db);
    // A column name cannot be a bound parameter, so it goes into the text from the kind; value and
    // ID are bound.
    db::Statement update = db.prepare(QStringLiteral("UPDATE Artikel SET %1 = ? WHERE ID = ?").arg(kind.articleColumn));
    update.bind(1, value);
    update.bindInt(2, articleId);
    update.run();
    // The UPDATE has to run before this call, which ends the transaction together with the counter
    // file.
    return commitWithCounter(transaction, counterPath, counter, counterOnFailure);
}

}  // namespace

QString storeOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId,
                                 std::int64_t number, const QString& counterPath, std::int64_t previousCounter) {
    // std::int64_t is long on some platforms and long long on others; the cast gives the variant
    // the same type on both.
    return setOrderDocumentNumber(db, kind, articleId, QVariant::fromValue(qlonglong(number)), counterPath, number,
                                  previousCounter);
}

QVariant storedOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId) {
    db::Statement query = db.prepare(QStringLiteral("SELECT %1 FROM Artikel WHERE ID = ?").arg(kind.articleColumn));
    query.bindInt(1, articleId);
    // A missing article answers an invalid QVariant.
    return query.step() ? query.value(0) : QVariant();
}

QString restoreOrderDocumentNumber(db::Database& db, const DocumentKind& kind, std::int64_t articleId,
                                   const QVariant& previous, const QString& counterPath, std::int64_t number,
                                   std::int64_t previousCounter) {
    // The two counters change places against storing: if 42 was stored after 41, storing passes 42
    // with 41 as the fallback, and this passes 41 with 42 as the fallback.
    return setOrderDocumentNumber(db, kind, articleId, previous, counterPath, previousCounter, number);
}

}  // namespace business
