// The invoice and receipt e-mail of the edit dialogs: which numbers start
// it, the date looked up, the PDF path, subject and body, and what a failure
// leaves alone.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "business/documentmail.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using business::DocumentMailRequest;
using business::MailDocument;

// The value comes back with all percent-encoding undone, so the expected strings below can be
// written as plain text. A key that is not in the link gives an empty string.
QString decoded(const QUrl& link, const char* key) {
    return QUrlQuery(link).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// The cases follow text order against "0", not numeric value: "00" starts the mail because it is
// longer than "0", while " 20001" and "-5" do not, since a blank and a minus sort before the
// digit. A number with letters, such as "R-7", starts it too.
TEST(DocumentMail, OnlyANumberAfterZeroStartsIt) {
    struct Case {
        const char* number;
        bool starts;
    };
    const Case cases[] = {{"", false},      {"0", false},  {" 20001", false}, {"-5", false},
                          {"00", true},     {"1", true},   {"20001", true},   {"R-7", true}};
    for (const Case& c : cases) EXPECT_EQ(business::startsDocumentMail(QString::fromUtf8(c.number)), c.starts) << c.number;
}

// An invoice date gets two-digit day and month and a four-digit year, as in "1.5.2023" to
// "01.05.2023". A date that does not exist (day 45, or 31 April) comes back as it was stored. For
// a receipt the same inputs pass through untouched.
TEST(DocumentMail, AnInvoiceDateIsCompletedAReceiptDateKeptAsStored) {
    struct Case {
        MailDocument document;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {MailDocument::Rechnung, "1.5.2023", "01.05.2023"}, {MailDocument::Rechnung, "15.3.2023", "15.03.2023"},
        {MailDocument::Rechnung, "01.05.23", "01.05.2023"}, {MailDocument::Rechnung, "1.5.", "01.05.2025"},
        {MailDocument::Rechnung, "45.5.2023", "45.5.2023"}, {MailDocument::Rechnung, "31.04.2023", "31.04.2023"},
        {MailDocument::Quittung, "1.5.2023", "1.5.2023"},   {MailDocument::Quittung, "01.05.23", "01.05.23"},
    };
    // 2025 is the year for a stored date that has none, so "1.5." becomes "01.05.2025". Passing it
    // in keeps the result independent of the day the test runs.
    for (const Case& c : cases)
        EXPECT_EQ(business::documentMailDate(c.document, QString::fromUtf8(c.stored), 2025), c.shown) << c.stored;
}

TEST(DocumentMail, PathSubjectAndBody) {
    DocumentMailRequest request{MailDocument::Rechnung, "20001", "Muster AG\r\nBern", "info@muster.ch",
                                "Lieferung & Montage\nim Mai"};
    // The date is printed as given here; completing it is the job of documentMailDate, which has
    // to run before.
    const business::DocumentMail mail = business::documentMail(request, "01.05.2023", "/docs/");
    EXPECT_EQ(mail.pdfPath, "/docs/Artikel von Muster AG 01.05.2023 20001.pdf");
    EXPECT_EQ(mail.subject, "Rechnung vom 01.05.2023");
    EXPECT_EQ(mail.link.scheme(), "mailto");
    EXPECT_EQ(mail.link.path(QUrl::FullyDecoded), "info@muster.ch");
    EXPECT_EQ(decoded(mail.link, "subject"), "Rechnung vom 01.05.2023");
    // The name is cut at its first line break, so "Bern" appears neither here nor in the path. The
    // single "\n" of the info becomes "\r\n" like the other breaks of the body, and the path of
    // the PDF stands last.
    EXPECT_EQ(decoded(mail.link, "body"),
              "Guten Tag Herr Muster AG \r\n\r\nLieferung & Montage\r\nim Mai \r\n\r\n\r\n"
              "/docs/Artikel von Muster AG 01.05.2023 20001.pdf\r\n\r\n");
    // the "&" of the info adds no field
    EXPECT_EQ(QUrlQuery(mail.link).queryItems().size(), 2);

    request.document = MailDocument::Quittung;
    // Slashes in the number must not lead to another folder: "30001/../x" turns into "30001_.._x"
    // within the file name.
    request.number = "30001/../x";
    request.customerName = QString();
    const business::DocumentMail receipt = business::documentMail(request, "1.5.2023", "/docs/");
    EXPECT_EQ(receipt.subject, "Quittung vom 1.5.2023");
    EXPECT_EQ(receipt.pdfPath, "/docs/Artikel von  1.5.2023 30001_.._x.pdf");
    // An empty name leaves the blanks on both its sides standing, here and in the path above.
    EXPECT_TRUE(decoded(receipt.link, "body").startsWith("Guten Tag Herr  \r\n"));
}

// ---- The whole action, on a copy of the template database

class DocumentMailAction : public ::testing::Test {
protected:
    // Builds the state the action reads: the two paths in the globals, a filled database and a
    // known clipboard. If an ASSERT fails here, gtest skips the test body but still runs TearDown.
    void SetUp() override {
        shell::resetGlobals();
        testing_support::fakeUi().clear();
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), path));
        // QFile::copy takes the permissions of its source along, so a copy of a write-protected
        // template could not take the INSERTs below.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().KundenDatenbankPfad = path;
        // The trailing slash is needed because file names are appended to this path directly.
        shell::globals().DokumentePfad = dir.path() + QStringLiteral("/");
        db = db::Database::openExisting(path);
        // Two invoices share the number 20001 and differ in date, which shows which row is taken.
        // The number 30001 exists among the receipts alone, so each table can be asked for a
        // number that just the other one has.
        db.exec("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, Status) VALUES ('1.5.2023', 'Muster AG', 20001, 'offen');"
                "INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, Status) VALUES ('2.6.2023', 'Muster AG', 20001, 'offen');"
                "INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr) VALUES ('1.5.2023', 'Muster AG', 30001);");
        // The clipboard outlives a single test, so it gets a known text each time; finding
        // "vorher" later proves that nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }
    // The paths point into the temporary folder, which goes away with the fixture, so they must
    // not stay in the globals.
    void TearDown() override { shell::resetGlobals(); }

    // Gives the date used in the mail, or an empty optional when no mail was started.
    std::optional<QString> start(MailDocument document, const QString& number) {
        const DocumentMailRequest request{document, number, "Muster AG\rBern", "info@muster.ch", "Info"};
        return business::startDocumentMail(nullptr, connection, request);
    }

    void expectNothingCopiedOrLaunched() {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
        EXPECT_TRUE(testing_support::fakeUi().launched.empty());
    }

    // Members are destroyed in reverse order, so both database objects are gone before the folder
    // is removed.
    QTemporaryDir dir;
    db::Database db;
    // Handed to the action without having been opened; `db` serves to fill the tables.
    db::Database connection;
};

// Of the invoices dated 1.5.2023 and 2.6.2023 the first one wins, and its completed date appears
// in the return value, the path and the subject alike.
TEST_F(DocumentMailAction, TheFirstDocumentOfTheNumberGoesOnTheClipboardAndIntoTheMail) {
    EXPECT_EQ(start(MailDocument::Rechnung, "20001"), QString("01.05.2023"));
    const QString path = shell::globals().DokumentePfad + "Artikel von Muster AG 01.05.2023 20001.pdf";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path);
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    const QUrl link = testing_support::fakeUi().launched[0];
    EXPECT_EQ(decoded(link, "subject"), "Rechnung vom 01.05.2023");
    EXPECT_TRUE(decoded(link, "body").endsWith(path + "\r\n\r\n"));
    // The action opened the connection it was given and leaves it open for the caller.
    EXPECT_TRUE(connection.isOpen());
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());

    // The second call runs on the connection that is already open. The receipt's date stays
    // "1.5.2023", in the file name as well.
    EXPECT_EQ(start(MailDocument::Quittung, "30001"), QString("1.5.2023"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shell::globals().DokumentePfad + "Artikel von Muster AG 1.5.2023 30001.pdf");
}

TEST_F(DocumentMailAction, FailuresSayWhyAndLeaveClipboardAndMailAlone) {
    struct Case {
        const char* what;
        MailDocument document;
        const char* number;
        bool databaseThere;
        const char* message;  // "" none; "Datenbankfehler: …" by its start
    };
    // "1 OR 1=1" would match all rows if it were pasted into the SQL text; the message shows it
    // was looked up as one value. The last case joins the number 0 with a missing file: no message
    // means the number is turned down before the database matters.
    const Case cases[] = {
        {"an invoice number without a row", MailDocument::Rechnung, "20002", true,
         " Fehler \r Keine Rechnung mit der Nummer 20002 gefunden. "},
        {"a receipt number without a row", MailDocument::Quittung, "20001", true,
         " Fehler \r Keine Quittung mit der Nummer 20001 gefunden. "},
        {"a number that reads the table whole", MailDocument::Rechnung, "1 OR 1=1", true,
         " Fehler \r Keine Rechnung mit der Nummer 1 OR 1=1 gefunden. "},
        {"no database file", MailDocument::Rechnung, "20001", false, "Datenbankfehler: "},
        {"an empty number", MailDocument::Rechnung, "", true, ""},
        {"the number 0", MailDocument::Quittung, "0", false, ""},
    };
    // Kept aside because the loop overwrites the global in each round.
    const QString database = shell::globals().KundenDatenbankPfad;
    for (const Case& c : cases) {
        testing_support::fakeUi().clear();
        shell::globals().KundenDatenbankPfad = c.databaseThere ? database : dir.filePath("fehlt.sqlite");
        EXPECT_FALSE(start(c.document, QString::fromUtf8(c.number))) << c.what;
        expectNothingCopiedOrLaunched();
        const QStringList& messages = testing_support::fakeUi().messages;
        // A number that starts nothing is passed over in silence, so there is no message to
        // compare.
        if (!*c.message) {
            EXPECT_TRUE(messages.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(messages.size(), 1) << c.what;
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(c.message))) << c.what << ": " << messages[0].toStdString();
    }
    // SQLite by default creates a file that it is asked to open, so the failed attempt has to be
    // shown to leave none behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("fehlt.sqlite")));
}

}  // namespace
