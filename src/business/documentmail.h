// The e-mail about a recorded invoice or receipt that the edit dialogs start
// when the mouse is held on its number: the document's date looked up, the
// PDF's path on the clipboard, and a "mailto:" link with
//
//   subject  "Rechnung vom <date>" ("Quittung vom <date>")
//   body     "Guten Tag Herr <first line of the name> " CR CR <info> " " CR CR CR
//            <documents folder + document file name> CR CR
//
// (each CR goes as CR LF in the link, platform::mailtoLink). The PDF is the
// one the document printing names: "Artikel von <name> <date> <number>.pdf".
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace db {
class Database;
}

namespace business {

enum class MailDocument { Rechnung, Quittung };

// What the e-mail is made of, as the dialog holds it.
struct DocumentMailRequest {
    MailDocument document = MailDocument::Rechnung;
    QString number;        // the number field's text as typed
    QString customerName;  // the customer's stored name; its first line is used
    QString email;         // the recipient
    QString info;          // the info text quoted in the body
};

// Whether a number text starts the e-mail: it sorts after "0" as a text, so
// "", "0" and a text beginning with a blank or "-" do not.
bool startsDocumentMail(const QString& number);

// The stored date of the first document with that number (bound); std::nullopt
// when there is none. Throws db::Error.
std::optional<QString> storedDocumentDate(db::Database& db, MailDocument document, const QString& number);

// The date the dialog's label shows and the file name carries: an invoice's
// completed by DatumErgänzen, a receipt's as stored.
QString documentMailDate(MailDocument document, const QString& stored, int currentYear);

struct DocumentMail {
    QString pdfPath;  // what goes on the clipboard
    QString subject;
    QString body;  // with the CRs as built
    QUrl link;
};
DocumentMail documentMail(const DocumentMailRequest& request, const QString& date, const QString& documentsFolder);

// " Fehler " / " Keine Rechnung mit der Nummer <n> gefunden. " (" Keine Quittung … ")
QString documentNotFoundText(MailDocument document, const QString& number);

// The whole action of a dialog's timer, once the button was held: for a
// number that starts an e-mail it puts a fresh connection to
// KundenDatenbankPfad into `connection`, looks the date up, puts the PDF's
// path (in DokumentePfad) on the clipboard and launches the link. Returns
// the date for the dialog's label. A connection or query that fails shows
// "Datenbankfehler: " + message, a number without a document
// documentNotFoundText(); then nothing is copied or launched and it returns
// std::nullopt, as it does for a number that starts no e-mail.
std::optional<QString> startDocumentMail(QWidget* parent, db::Database& connection, const DocumentMailRequest& request);

}  // namespace business
