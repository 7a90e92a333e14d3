/*
 * Turns a recorded invoice or receipt into a ready "mailto:" link. startDocumentMail drives the
 * other functions in order: number check, fresh connection, date lookup, date completion, text
 * assembly, then clipboard and launch. Both kinds share one path, and the differences in table,
 * columns and wording come from tableOf.
 */
#include "business/documentmail.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

#include "business/documentname.h"
#include "core/fieldrules.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/mailto.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace business {

namespace {

struct DocumentTable {
    const char* table;
    const char* numberColumn;
    const char* dateName;
    const char* word;
};

// These names go into the SQL text, because identifiers cannot be bound as parameters, so they
// stay fixed literals here.
DocumentTable tableOf(MailDocument document) {
    if (document == MailDocument::Quittung) return {"Quittungen", "Quittungsnr", "Quittungsdatum", "Quittung"};
    return {"Rechnungen", "Rechnungsnr", "Rechnungsdatum", "Rechnung"};
}

}  // namespace

// Compares character codes, not values: "12" and "00" pass, and so does a text of letters.
bool startsDocumentMail(const QString& number) { return QString::compare(number, QStringLiteral("0")) > 0; }

// When a number occurs twice, the row with the lowest ID wins. The result column is read by
// position, so the alias has no effect on it.
std::optional<QString> storedDocumentDate(db::Database& db, MailDocument document, const QString& number) {
    const DocumentTable t = tableOf(document);
    db::Statement query = db.prepare(QStringLiteral("SELECT Datum AS %1 FROM %2 WHERE %3 = ? ORDER BY ID LIMIT 1")
                                         .arg(QLatin1String(t.dateName), QLatin1String(t.table),
                                              QLatin1String(t.numberColumn)));
    query.bindText(1, number);
    if (!query.step()) return std::nullopt;
    return query.text(0);
}

QString documentMailDate(MailDocument document, const QString& stored, int currentYear) {
    return document == MailDocument::Rechnung ? DatumErgänzen(stored, currentYear) : stored;
}

// The date must already have passed through documentMailDate, since the subject and the file name
// both use it as given.
DocumentMail documentMail(const DocumentMailRequest& request, const QString& date, const QString& documentsFolder) {
    const QChar cr(QLatin1Char('\r'));
    DocumentMail mail;
    mail.pdfPath = documentPath(documentsFolder, kArtikelVon, request.customerName, date, request.number);
    mail.subject = QLatin1String(tableOf(request.document).word) + QStringLiteral(" vom ") + date;
    mail.body = QStringLiteral("Guten Tag Herr ") + core::firstLine(request.customerName) + QStringLiteral(" ")
                + QString(2, cr) + request.info + QStringLiteral(" ") + QString(3, cr) + mail.pdfPath + QString(2, cr);
    mail.link = platform::mailtoLink(request.email, mail.subject, mail.body);
    return mail;
}

QString documentNotFoundText(MailDocument document, const QString& number) {
    return platform::fehler(QStringLiteral("Keine %1 mit der Nummer %2 gefunden.")
                                .arg(QLatin1String(tableOf(document).word), number));
}

std::optional<QString> startDocumentMail(QWidget* parent, db::Database& connection, const DocumentMailRequest& request) {
    if (!startsDocumentMail(request.number)) return std::nullopt;
    const shell::Globals& g = shell::globals();
    std::optional<QString> stored;
    try {
        // The caller's own connection is replaced, so it stays on the new one afterwards; if
        // opening throws, it is left closed.
        connection.close();
        connection = db::Database::openExisting(g.KundenDatenbankPfad);
        stored = storedDocumentDate(connection, request.document, request.number);
    } catch (const db::Error& e) {
        platform::messageBox(parent, db::errorReportText(e.message()));
        return std::nullopt;
    }
    // Only a missing row ends here; a row with an empty date goes on.
    if (!stored) {
        platform::messageBox(parent, documentNotFoundText(request.document, request.number));
        return std::nullopt;
    }
    const QString date = documentMailDate(request.document, *stored, QDate::currentDate().year());
    const DocumentMail mail = documentMail(request, date, g.DokumentePfad);
    // The path is copied before the launch, so it can already be pasted when the mail program
    // comes up.
    QGuiApplication::clipboard()->setText(mail.pdfPath);
    platform::ui().launch(mail.link);
    return date;
}

}  // namespace business
