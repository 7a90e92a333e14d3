// Quotes, invoices and receipts printed, recorded and mailed from the real
// articles window.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QUrlQuery>

#include "business/articlesfixture.h"
#include "business/documentlists.h"
#include "core/counterfile.h"
#include "core/dates.h"
#include "support/badcounters.h"
#include "support/fulldisk.h"
#include "support/pdftext.h"

namespace {

using articletest::ArticlesWindowTest;
using articletest::kMuster;
using business::Artikel;


// Prints, records and mails documents through the same widgets a user would click, then checks the
// PDF, the database, the counter files and the stubbed dialogs. A test inserts articles, calls
// open(), then chooseKind(), select() and print(), and where recording matters save(). The print
// dialog hook set in SetUp notes the file name that runs() later reads, so runs() needs a print
// that got as far as that dialog. The helpers work on the window that open() stores, which is why
// it has to come first. Many tests turn on one rule: printing only proposes a number, and
// recording is what writes it to the counter file.
class DocumentsTest : public ArticlesWindowTest {
protected:
    // The base goes first because it resets the globals, which would wipe the paths set here, and
    // because addCustomer() needs its database copy. The counter files hold the last number used:
    // 30000 makes the next receipt 30001, and 20000 makes the next invoice 20001.
    void SetUp() override {
        ArticlesWindowTest::SetUp();
        shell::Globals& g = shell::globals();
        g.QuittungsnummerPfad = dir.filePath("Quittungsnummer");
        g.RechnungsnummerPfad = dir.filePath("Rechnungsnummer");
        g.MwStProzent = "8.1";
        g.FirmaName = "Möbel Muster AG";
        writeFile(g.QuittungsnummerPfad, "30000\n");
        writeFile(g.RechnungsnummerPfad, "20000\n");
        customer = addCustomer(kMuster, "hans@muster.ch");
        db.exec(QStringLiteral("UPDATE Kundenkartei SET Adresse = 'Bahnhofstrasse 1', Postleitzahl = '3000', Ort = 'Bern' "
                               "WHERE ID = %1").arg(customer));
        // Stands in for the user in the printer dialog, and returning true accepts the job. Window
        // title and clipboard are noted here because the title carries the file name only while
        // the job runs and is back to "Artikel" afterwards.
        ui.onPrintDialog = [this](QPrinter* printer) {
            titleDuringDialog = window ? window->windowTitle() : QString();
            clipboardDuringDialog = QGuiApplication::clipboard()->text();
            outputFile = printer->outputFileName();
            // With zero margins the printable area begins at the corner of the paper, so positions
            // read back from the PDF carry no margin offset.
            printer->setPageMargins(QMarginsF(0, 0, 0, 0));
            return true;
        };
    }
    // The two list windows are closed here because the base's closeWindows() knows only the
    // articles and calculator windows. They go before the base teardown, which resets the globals
    // and then has nothing of them left open.
    void TearDown() override {
        if (business::Quittungen* w = business::Quittungen::existing()) w->close();
        if (business::Rechnungen* w = business::Rechnungen::existing()) w->close();
        ArticlesWindowTest::TearDown();
    }

    // With Anzahl fixed at 1, preis serves as both à and Preis, so the expected totals are plain
    // sums of the prices passed in. The texts are pasted into SQL literals, so an apostrophe in
    // them would end the literal early.
    std::int64_t article(int id, const char* datum, const char* bezeichnung, const char* preis) {
        return addArticle(customer, "ID, Datum, Bezeichnung, Anzahl, à, Preis",
                          QStringLiteral("%1, '%2', '%3', 1, %4, %4").arg(id).arg(datum, bezeichnung, preis));
    }

    Artikel* open() {
        window = handOver(customer, kMuster);
        return window;
    }
    // Replaces the whole selection. IDs are turned into rows through rowOfId(), so a test does not
    // depend on where the list has sorted an article.
    void select(std::initializer_list<std::int64_t> ids) {
        platform::EditableList* list = window->ListboxArtikel();
        list->clearSelectedRows();
        for (std::int64_t id : ids) list->addSelectedRow(list->rowOfId(id));
    }
    // The text must match an entry exactly: findText() gives -1 for an unknown one, and
    // setCurrentIndex(-1) leaves no kind chosen at all.
    void chooseKind(const QString& kind) {
        QComboBox* box = window->control<QComboBox>("ComboBox1");
        box->setCurrentIndex(box->findText(kind));
    }
    QPushButton* button(const char* name) const { return window->control<QPushButton>(QString::fromUtf8(name)); }
    void print() { button("PushButtonQuittung")->click(); }
    // Qt ignores click() on a disabled button, so without the assertion a save that never happened
    // would pass unnoticed. A failed ASSERT leaves only this helper, and the calling test carries
    // on.
    void save() {
        // "Speichern" is pressed only while it is enabled
        ASSERT_TRUE(button("PushButtonSpeichern")->isEnabled());
        button("PushButtonSpeichern")->click();
    }
    // Reads the PDF named by the latest print dialog hook that stored outputFile. It uses EXPECT
    // because an ASSERT is not allowed in a function that returns a value.
    std::vector<pdftext::Run> runs() const {
        QString error;
        auto r = pdftext::readRuns(outputFile, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return r;
    }
    // Returns the first run whose whole text is equal, or nullptr. The pointer points into the
    // caller's vector, so keep that vector in a variable if the result is used beyond the same
    // expression.
    static const pdftext::Run* find(const std::vector<pdftext::Run>& runs, const QString& text) {
        for (const auto& r : runs)
            if (r.text == text) return &r;
        return nullptr;
    }

    testing_support::FakeUi& ui = testing_support::fakeUi();
    std::int64_t customer = 0;
    // Null until open() or a test's own handOver() sets it. The helpers dereference it unchecked.
    Artikel* window = nullptr;
    QString titleDuringDialog;
    QString clipboardDuringDialog;
    QString outputFile;
};

// Follows one receipt all the way: question, file name, page content, a second print, then
// recording. Three articles share one number and lead to a single row in Quittungen.
TEST_F(DocumentsTest, AReceiptIsPrintedUnderTheNextNumberAndRecordedUnderIt) {
    article(3, "01.05.2021", "Schrank", "100.00");
    article(7, "02.05.2021", "Rolle", "50.50");
    article(12, "04.05.2021", "Tablar", "10");
    open();
    chooseKind("Quittung exkl. MwSt.");
    EXPECT_EQ(button("PushButtonQuittung")->text(), "Quittung");
    EXPECT_EQ(button("PushButtonSpeichern")->text(), "Speichern");
    // Selected in reverse on purpose, so that the row order checked on the page can only come from
    // the list.
    select({12, 7, 3});
    print();

    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].message, "Möchten Sie die ausgewählten Artikel als Quittung drucken?");
    EXPECT_EQ(ui.dialogs[0].actionCaption, "Ja");
    EXPECT_EQ(ui.dialogs[0].cancelCaption, "Abbrechen");
    // The name is built from the first line of the customer name, the date of article 3 and the
    // proposed number. Article 3 supplies the date although 12 was selected first.
    const QString expected = documents + "Artikel von Muster AG 01.05.2021 30001.pdf";
    EXPECT_EQ(titleDuringDialog, expected);
    EXPECT_EQ(clipboardDuringDialog, expected);
    EXPECT_EQ(outputFile, expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(window->windowTitle(), "Artikel");
    EXPECT_EQ(window->TitelNummer, "30001");
    ASSERT_TRUE(QFile::exists(expected));
    {
        const auto page = runs();
        const auto* number = find(page, "30001");
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->position.x(), 120, 0.5);
        EXPECT_NEAR(number->position.y(), 226, 0.5);
        // the rows in the order of the list, the total of all three
        EXPECT_LT(find(page, "Schrank")->position.y(), find(page, "Rolle")->position.y());
        EXPECT_LT(find(page, "Rolle")->position.y(), find(page, "Tablar")->position.y());
        // 100.00 + 50.50 + 10 = 160.50, the sum before tax is added.
        EXPECT_NE(find(page, "160.50"), nullptr);
        EXPECT_NE(find(page, "Bern"), nullptr);
    }
    // Printing must leave the counter alone, otherwise a receipt that is printed but never
    // recorded would use up a number. This is also why the second print below gets 30001 again.
    EXPECT_EQ(readFile(shell::globals().QuittungsnummerPfad), "30000\n");
    EXPECT_TRUE(button("PushButtonSpeichern")->isEnabled());

    print();  // again before recording: the same number
    EXPECT_EQ(window->TitelNummer, "30001");
    EXPECT_NE(find(runs(), "30001"), nullptr);

    save();
    for (std::int64_t id : {3, 7, 12}) EXPECT_EQ(field(id, "Quittungsnr").toString(), "30001") << id;
    EXPECT_EQ(core::readCounterFile(shell::globals().QuittungsnummerPfad), 30001);
    EXPECT_EQ(count("Quittungen"), 1);
    // In SQL, || yields NULL as soon as one operand is NULL, so the single comparison also proves
    // that none of the four columns was left empty.
    EXPECT_EQ(db.scalar("SELECT Datum || '|' || Kundenname || '|' || Quittungsnr || '|' || ArtikelID FROM Quittungen").toString(),
              "01.05.2021|" + kMuster + "|30001|0");
    // The test never opens this window itself: recording brings it up, already showing the new
    // row.
    business::Quittungen* list = business::Quittungen::existing();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->listbox()->rowCount(), 1);
    EXPECT_EQ(list->listbox()->cell(0, 2), "30001");
    // After recording, the button is off and the selection is gone, so a second click cannot
    // record the same receipt again. The visible list shows the new number without being reopened.
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(window->ListboxArtikel()->selectedRow(), -1);
    EXPECT_EQ(window->ListboxArtikel()->cell(window->ListboxArtikel()->rowOfId(7), business::article_column::Quittungsnr), "30001");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("|").toStdString();
}

// Unlike the receipt, which takes its date from an article, the invoice carries today's date in
// its file name and its row, although the article is from 2021.
TEST_F(DocumentsTest, AnInvoiceIsDatedTodayDueInTenDaysAndRecordedOpen) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    chooseKind("Rechnung inkl. MwSt.");
    select({3});
    print();
    const QString today = core::shortDate(QDate::currentDate());
    EXPECT_EQ(outputFile, documents + "Artikel von Muster AG " + today + " 20001.pdf");
    const auto page = runs();
    EXPECT_NE(find(page, core::shortDate(QDate::currentDate().addDays(10))), nullptr);
    // The price already contains the tax, so the share is taken out of it: 100 * 8.1 / 108.1 =
    // 7.493, printed as 7.49. Adding tax on top would have shown 8.10.
    EXPECT_NE(find(page, "Total inkl. 8.1% MwSt.  CHF 7.49"), nullptr);
    save();
    EXPECT_EQ(db.scalar("SELECT Datum || '|' || Rechnungsnr || '|' || Status FROM Rechnungen").toString(),
              today + "|20001|offen");
    EXPECT_EQ(field(3, "Rechnungsnr").toString(), "20001");
    EXPECT_EQ(core::readCounterFile(shell::globals().RechnungsnummerPfad), 20001);
    ASSERT_NE(business::Rechnungen::existing(), nullptr);
    EXPECT_EQ(business::Rechnungen::existing()->listbox()->rowCount(), 1);
}

// Guards the page break: a row must be neither lost nor repeated where one page ends and the next
// begins, and the order must hold across pages.
TEST_F(DocumentsTest, SixtyRowsGoOnSeveralPagesEachOnce) {
    for (int i = 1; i <= 60; ++i) article(i, "01.05.2021", QStringLiteral("Artikel %1").arg(i).toUtf8().constData(), "10");
    open();
    chooseKind("Rechnung exkl. MwSt.");
    platform::EditableList* list = window->ListboxArtikel();
    for (int r = 0; r < list->rowCount(); ++r) list->addSelectedRow(r);
    print();
    const auto page = runs();
    int lastPage = 1;
    for (int i = 1; i <= 60; ++i) {
        int seen = 0;
        for (const auto& r : page) {
            if (r.text != QStringLiteral("Artikel %1").arg(i)) continue;
            ++seen;
            // lastPage carries over from one article to the next, so an article printed on an
            // earlier page than its predecessor is caught.
            EXPECT_GE(r.page, lastPage);
            lastPage = r.page;
        }
        EXPECT_EQ(seen, 1) << i;
    }
    int heads = 0;
    int pages = 0;
    for (const auto& r : page) {
        if (r.text == "Bezeichnung") ++heads;
        pages = std::max(pages, r.page);
    }
    EXPECT_GE(pages, 2);
    // The column heading has to appear once for each page. Equal counts show that the pages after
    // the first get it too.
    EXPECT_EQ(heads, pages);
    // 60 * 10 = 600, plus 8.1% tax of 48.60, gives 648.60. It belongs on the last page, after the
    // final row.
    const auto* total = find(page, "648.60");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->page, pages);
}

// The counter is read before the user is asked anything, so a bad file ends the job with one
// message. Both counters are tried, as receipts and invoices use separate files.
TEST_F(DocumentsTest, ACounterThatIsNoNumberStopsBeforeAnyDialog) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    for (const char* kind : {"Quittung inkl. MwSt.", "Rechnung exkl. MwSt."}) {
        const QString path = QString::fromUtf8(kind).startsWith("Quittung") ? shell::globals().QuittungsnummerPfad
                                                                              : shell::globals().RechnungsnummerPfad;
        for (const char* content : testing_support::kBadCounterContents) {
            SCOPED_TRACE(std::string(kind) + " / " + content);
            writeFile(path, content);
            // Clears what the previous round recorded, since the message list is compared as a
            // whole and must hold exactly one entry.
            ui.clear();
            chooseKind(QString::fromUtf8(kind));
            select({3});
            print();
            EXPECT_EQ(ui.messages, QStringList{" Fehler \r Die Zählerdatei \"" + path + "\" enthält keine gültige Nummer. "});
            EXPECT_TRUE(ui.dialogs.empty());
            EXPECT_EQ(ui.printDialogs, 0);
            EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
            // The bad content has to survive byte for byte: the program may not repair or
            // overwrite a counter it cannot read.
            EXPECT_EQ(readFile(path), QByteArray(content));
            EXPECT_TRUE(field(3, "Quittungsnr").isNull());
            EXPECT_TRUE(field(3, "Rechnungsnr").isNull());
        }
    }
}

// A counter that went bad between printing and recording records nothing.
TEST_F(DocumentsTest, ACounterThatWentBadAfterPrintingRecordsNothing) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    chooseKind("Rechnung inkl. MwSt.");
    const QString path = shell::globals().RechnungsnummerPfad;
    for (const char* content : testing_support::kBadCounterContents) {
        SCOPED_TRACE(content);
        // Each round needs a readable counter first, because only a successful print enables the
        // button that save() presses. The file is spoiled afterwards, so the error can come only
        // from the second reading during recording.
        writeFile(path, "20000\n");
        select({3});
        print();
        writeFile(path, content);
        ui.messages.clear();
        save();
        EXPECT_EQ(ui.messages, QStringList{" Fehler \r Die Zählerdatei \"" + path + "\" enthält keine gültige Nummer. "});
        EXPECT_EQ(readFile(path), QByteArray(content));
        EXPECT_TRUE(field(3, "Rechnungsnr").isNull());
        EXPECT_EQ(count("Rechnungen"), 0);
    }
}

// A job that cannot write its PDF (a full disk) keeps the old one and offers
// nothing to record.
TEST_F(DocumentsTest, AReceiptThatCannotBeWrittenKeepsTheOldPdfAndRecordsNothing) {
    article(3, "01.05.2021", "Schrank", "100");
    // The old file sits under exactly the name the new receipt will get, since the counter at
    // 30000 proposes 30001.
    const QString pdf = documents + "Artikel von Muster AG 01.05.2021 30001.pdf";
    const QByteArray old = "%PDF-1.4\n% die alte Quittung\n%%EOF\n";
    writeFile(pdf, old);
    open();
    chooseKind("Quittung exkl. MwSt.");
    select({3});
    {
        // The inner block limits the disk object to the print call, so the checks that follow run
        // without it.
        const testing_support::FullDisk disk(4096);
        print();
    }
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r Die Datei „" + pdf + "“ kann nicht geschrieben werden."))
        << ui.messages[0].toStdString();
    EXPECT_EQ(readFile(pdf), old);
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(readFile(shell::globals().QuittungsnummerPfad), "30000\n");
    EXPECT_EQ(count("Quittungen"), 0);
}

TEST_F(DocumentsTest, AFailingInsertRecordsNothing) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    chooseKind("Quittung inkl. MwSt.");
    select({3});
    print();
    // The trigger is added after printing, so the failure strikes the recording alone.
    // RAISE(ABORT) makes SQLite reject the insert with the text "kaputt", which the message then
    // has to show.
    db.exec("CREATE TRIGGER kaputt BEFORE INSERT ON Quittungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END;");
    save();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Datenbankfehler: kaputt");
    // Article, counter and table must all be as before: a half-done recording would leave an
    // article with a number that has no receipt.
    EXPECT_TRUE(field(3, "Quittungsnr").isNull());
    EXPECT_EQ(readFile(shell::globals().QuittungsnummerPfad), "30000\n");
    EXPECT_EQ(count("Quittungen"), 0);
    // The button stays on after a database error, so the same printed receipt can be recorded once
    // the cause is gone.
    EXPECT_TRUE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(business::Quittungen::existing(), nullptr);
}

// What is recorded must match what was printed. A new selection and a new kind are tried
// separately, with a fresh print in between to enable the button again.
TEST_F(DocumentsTest, AChangeAfterPrintingDisablesSpeichern) {
    article(3, "01.05.2021", "Schrank", "100");
    article(7, "02.05.2021", "Rolle", "50");
    open();
    chooseKind("Quittung inkl. MwSt.");
    select({3});
    print();
    EXPECT_TRUE(button("PushButtonSpeichern")->isEnabled());
    select({3, 7});
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());

    print();
    EXPECT_TRUE(button("PushButtonSpeichern")->isEnabled());
    chooseKind("Quittung exkl. MwSt.");
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(count("Quittungen"), 0);
}

TEST_F(DocumentsTest, ARenumberingIsAskedFirstAndCancelChangesNothing) {
    article(3, "01.05.2021", "Schrank", "100");
    article(7, "02.05.2021", "Rolle", "50");
    // Gives article 7 an earlier invoice number while article 3 has none. One such article in the
    // selection is enough to bring up the question.
    db.exec("UPDATE Artikel SET Rechnungsnr = 19000 WHERE ID = 7");
    open();
    chooseKind("Rechnung exkl. MwSt.");
    select({3, 7});
    print();
    // Drops the question already asked by print(), so that the size check counts only the one from
    // save().
    ui.dialogs.clear();
    ui.dialogAnswers = {platform::Button::Cancel};
    save();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].message,
              "Mindestens einer der ausgewählten Artikel hat bereits eine Rechnungsnummer. Trotzdem neu nummerieren?");
    EXPECT_EQ(ui.dialogs[0].icon, platform::Icon::Caution);
    EXPECT_EQ(field(7, "Rechnungsnr").toString(), "19000");
    EXPECT_EQ(readFile(shell::globals().RechnungsnummerPfad), "20000\n");
    EXPECT_EQ(count("Rechnungen"), 0);
    // Cancelling keeps the print valid, so the same document can still be recorded by the second
    // save() below, which overwrites 19000 with 20001.
    EXPECT_TRUE(button("PushButtonSpeichern")->isEnabled());

    save();  // "Ja"
    EXPECT_EQ(field(7, "Rechnungsnr").toString(), "20001");
    EXPECT_EQ(field(3, "Rechnungsnr").toString(), "20001");
}

TEST_F(DocumentsTest, ANumberTakenMeanwhileIsNotRecordedTwice) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    chooseKind("Quittung inkl. MwSt.");
    select({3});
    print();
    // The counter now equals the number on the printed page. Recording anyway would give 30001 to
    // two receipts, so save() has to compare the file again instead of relying on what print()
    // read.
    writeFile(shell::globals().QuittungsnummerPfad, "30001\n");  // recorded elsewhere meanwhile
    save();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], " Fehler \r Die Nummer 30001 ist nicht mehr frei. Bitte das Dokument neu drucken. ");
    EXPECT_TRUE(field(3, "Quittungsnr").isNull());
    EXPECT_EQ(count("Quittungen"), 0);
    // Here the button goes off, unlike after a database error: the paper carries a number that is
    // taken, so only a new print can help.
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
}

// Customer 999 has an article but no row in the customer table, so there is no address to print.
// The window is handed over directly because open() would use the fixture's own customer.
TEST_F(DocumentsTest, ArticlesWithoutTheirCustomerRowPrintNothing) {
    const std::int64_t lost = addArticle(999, "Datum, Bezeichnung", "'01.05.2021', 'Verwaist'");
    window = handOver(999, "Niemand");
    chooseKind("Quittung inkl. MwSt.");
    select({lost});
    print();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r"));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(ui.printDialogs, 0);
}

// Covers the two places where a user can back out, first the question and then the printer dialog.
// Neither may leave a document that can be recorded.
TEST_F(DocumentsTest, CancelledQuestionOrPrinterDialogLeavesSpeichernOff) {
    article(3, "01.05.2021", "Schrank", "100");
    open();
    chooseKind("Quittung inkl. MwSt.");
    select({3});
    ui.dialogAnswers = {platform::Button::Cancel};
    print();
    EXPECT_EQ(ui.printDialogs, 0);
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_EQ(window->TitelNummer, "30001");  // the title values are set before the question

    // Returning false cancels the printer dialog. The title is still noted, to show that it was
    // set before the dialog and put back after the cancel, while the clipboard keeps the file
    // name.
    ui.onPrintDialog = [this](QPrinter*) {
        titleDuringDialog = window->windowTitle();
        return false;
    };
    print();
    EXPECT_EQ(ui.printDialogs, 1);
    EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    EXPECT_FALSE(window->isAbbruch);
    EXPECT_EQ(window->windowTitle(), "Artikel");
    EXPECT_EQ(titleDuringDialog, documents + "Artikel von Muster AG 01.05.2021 30001.pdf");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), titleDuringDialog);
    EXPECT_FALSE(QFile::exists(titleDuringDialog));
}

// The Info text goes into a mailto link, where line breaks and separators have a meaning of their
// own. The cases check that it comes back out as plain body text.
TEST_F(DocumentsTest, AQuoteIsMailedWithALinkThatDecodesToItsTexts) {
    struct Case {
        const char* info;
        const char* decodedInfo;
    };
    // A bare \n has to arrive as \r\n, the line ending of mail. In the last case an unescaped &
    // would end the body after "x" and turn the rest into a cc header.
    const Case cases[] = {{"Lieferung im Juni", "Lieferung im Juni"},
                          {"Zeile 1\nZeile 2", "Zeile 1\r\nZeile 2"},
                          {"x&cc=a@b.ch", "x&cc=a@b.ch"}};
    for (const Case& c : cases) {
        // Leaves one article per round, so nothing from the previous case can slip into the mail.
        db.exec("DELETE FROM Artikel");
        const std::int64_t id = addArticle(customer, "Datum, Bezeichnung, Preis, Info",
                                           QStringLiteral("'03.05.2021', 'Schrank', 100, '%1'").arg(QString::fromUtf8(c.info)));
        open();
        chooseKind("Offerte");
        select({id});
        print();
        EXPECT_EQ(button("PushButtonSpeichern")->text(), "Senden");
        EXPECT_EQ(outputFile, documents + "Offerte von Muster AG " + core::shortDate(QDate::currentDate()) + " .pdf");
        // A quote takes no number, so the title value stays empty and the file name has only a
        // blank before ".pdf".
        EXPECT_EQ(window->TitelNummer, "");
        ui.launched.clear();
        save();
        ASSERT_EQ(ui.launched.size(), 1u);
        const QUrl link = ui.launched[0];
        EXPECT_EQ(link.scheme(), "mailto");
        EXPECT_EQ(link.path(QUrl::FullyDecoded), "hans@muster.ch");
        const QUrlQuery query(link);
        QStringList keys;
        for (const auto& item : query.queryItems()) keys << item.first;
        // Comparing the complete key list, not just looking for the two wanted ones, is what
        // exposes an extra header: the last case would otherwise give subject, body and cc.
        EXPECT_EQ(keys, QStringList({"subject", "body"})) << c.info;  // nothing the Info says adds a header
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Offerte vom 03.05.2021");
        const QString path = QFileInfo(documents + "Offerte von Muster AG 03.05.2021.pdf").absoluteFilePath();
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
                  "Guten Tag Herr Muster AG \r\n\r\n" + QString::fromUtf8(c.decodedInfo) + "\r\n\r\n\r\n" + path + "\r\n\r\n");
        // After sending, the caption falls back to "Speichern" although the kind is still
        // "Offerte". Each round's print() has to bring "Senden" back.
        EXPECT_EQ(button("PushButtonSpeichern")->text(), "Speichern");
        EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
        EXPECT_EQ(window->control<QComboBox>("ComboBox1")->currentText(), "Offerte");
    }
    // Mailing quotes must use up no number and add no row to either document table.
    EXPECT_EQ(readFile(shell::globals().QuittungsnummerPfad), "30000\n");
    EXPECT_EQ(readFile(shell::globals().RechnungsnummerPfad), "20000\n");
    EXPECT_EQ(count("Quittungen") + count("Rechnungen"), 0);
}

TEST_F(DocumentsTest, TheKindNamesTheButtons) {
    open();
    struct Case {
        const char* kind;
        const char* print;
        const char* save;
    };
    // Neighbouring cases differ in their print caption, so a caption left over from the previous
    // choice is noticed.
    const Case cases[] = {{"Rechnung exkl. MwSt.", "Rechnung", "Speichern"},
                          {"Offerte", "Offerte", "Senden"},
                          {"Quittung inkl. MwSt.", "Quittung", "Speichern"},
                          {"Rechnung inkl. MwSt.", "Rechnung", "Speichern"},
                          {"Quittung exkl. MwSt.", "Quittung", "Speichern"}};
    for (const Case& c : cases) {
        chooseKind(QString::fromUtf8(c.kind));
        EXPECT_EQ(button("PushButtonQuittung")->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(button("PushButtonSpeichern")->text(), QString::fromUtf8(c.save));
        EXPECT_FALSE(button("PushButtonSpeichern")->isEnabled());
    }
    // a typed text that is no kind changes no caption
    window->control<QComboBox>("ComboBox1")->setEditText("Rechnung");
    // The last case left "Quittung" on the button. Typing "Rechnung" is only the start of a valid
    // kind, so it must not be taken for one.
    EXPECT_EQ(button("PushButtonQuittung")->text(), "Quittung");
}

}  // namespace
