// "Drucken" of the order list through the real window: the kind chosen,
// the printer dialog printing to a PDF, the number taken and stored.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>

#include "business/documentkinds.h"
#include "business/orderlistwindow.h"
#include "business/ordersfixture.h"
#include "core/dates.h"
#include "support/badcounters.h"
#include "support/fulldisk.h"
#include "support/pdftext.h"

namespace {

using business::Auftragsverwaltung;
namespace col = business::order_column;

// Fixture for printing from the order list. SetUp builds one order of two rows, a foreign order
// and two counter files. A test then calls opened(), prints through the real button, and compares
// the PDF, the counter files, the database fields and the list cells. opened() has to come first,
// because print(), drucken() and the dialog hook all use the window pointer it sets.
class OrderDocumentWindowTest : public ordertest::OrdersTest {
protected:
    void SetUp() override {
        // A window left from an earlier test must go before the base class prepares the new data,
        // since existing() would otherwise hand it to this test.
        closeWindows();
        OrdersTest::SetUp();
        shell::Globals& g = shell::globals();
        g.RechnungsnummerPfad = dir.filePath("Rechnungsnummer");
        g.QuittungsnummerPfad = dir.filePath("Quittungsnummer");
        // A counter file holds the last number given out, so the first invoice of a test gets
        // 20001 and the first receipt 30001.
        writeCounter(g.RechnungsnummerPfad, "20000\n");
        writeCounter(g.QuittungsnummerPfad, "30000\n");
        // The tax rate behind the totals: 8.1 % of 1290.00 is 104.49, which makes 1394.49 on an
        // invoice without tax included.
        g.MwStProzent = "8.1";
        g.FirmaName = "Möbel Muster AG";
        g.FirmaEmail = "info@muster.ch";
        g.FirmaIBAN = "CH93 0076 2011 6238 5295 7";
        g.DokumentenOrdnerBestätigt = true;
        customer = addCustomer("Beispiel AG", "Bern", "", "Bahnhofstrasse 1", "3000");
        const std::int64_t other = addCustomer("Andere GmbH", "Basel");
        // The rows first and second share customer and order number 10001, so printing either one
        // must bring both onto the page. The foreign order 10002 has the earliest date of all, so
        // taking it in by mistake would show in the text and also in the date of a receipt's file
        // name.
        first = addOrderRow(customer, 10001, "Schrank 3 hoch 2 breit", "1240", "03.05.2024");
        addOrderRow(other, 10002, "Regal", "99", "01.05.2024");
        second = addOrderRow(customer, 10001, "Rollen weich", "50", "04.05.2024");
        // Runs in place of the printer dialog and records what the window shows at that moment;
        // the title is back to normal once the job is over, so it can't be checked afterwards. The
        // return value is the user's answer: true prints, false cancels.
        ui().onPrintDialog = [this](QPrinter* printer) {
            titleDuringDialog = window->windowTitle();
            clipboardDuringDialog = QGuiApplication::clipboard()->text();
            outputDuringDialog = printer->outputFileName();
            return printerAnswer;
        };
    }
    void TearDown() override {
        closeWindows();
        OrdersTest::TearDown();
    }

    // Closing alone may leave the object waiting for a deferred delete. No event loop runs between
    // tests, so the pending deletes are delivered by hand here.
    static void closeWindows() {
        if (Auftragsverwaltung* w = Auftragsverwaltung::existing()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static testing_support::FakeUi& ui() { return testing_support::fakeUi(); }

    // Has to return void because ASSERT_TRUE leaves the function with a plain return. A failed
    // open therefore ends this helper but not its caller. The content reaches the disk when file
    // is destroyed at the end.
    static void writeCounter(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Trims the line end, so "20000\n" compares equal to "20000". Tests that need the file
    // unchanged byte for byte use readFile directly.
    static QByteArray counter(const QString& path) { return readFile(path).trimmed(); }

    // Adds an open row with a quantity of 1, which is why the same price fills both the unit price
    // and the total. The first arg() replaces %1 with the order number; the second fills %2 to %4
    // in one pass. The texts go into the SQL unescaped, so a description must not contain a single
    // quote.
    std::int64_t addOrderRow(std::int64_t who, int order, const char* description, const char* price, const char* date) {
        return addArticle(who, "Status, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum",
                          QStringLiteral("'offen', %1, '%2', 1, %3, %3, '%4'").arg(order).arg(description, price, date));
    }

    // Refreshes the window pointer, which is stale once the window has been closed, and lets
    // pending events run before the test looks at any control.
    Auftragsverwaltung* opened() {
        Auftragsverwaltung::showAndOpen();
        window = Auftragsverwaltung::existing();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        return window;
    }

    QPushButton* drucken() const { return window->control<QPushButton>("PushButtonDrucken"); }

    // Selects the article's row and prints the kind.
    void print(std::int64_t article, const char* kind) {
        // Selecting exactly one row is what enables the button; click() on a disabled button does
        // nothing.
        window->ListboxArtikel()->setSelectedRow(window->ListboxArtikel()->rowOfId(article));
        // The answer must be queued before the click, because the click runs the whole job, choice
        // and printer dialog included, before it returns.
        ui().choiceAnswers.push_back(QString::fromUtf8(kind));
        drucken()->click();
    }

    // The expected file name for invoices and receipts. Quotes start with another word and have no
    // number, so their tests spell the name out.
    QString pdf(const QString& date, const QString& number) const {
        return documents + "Artikel von Beispiel AG " + date + " " + number + ".pdf";
    }

    // Returns the text runs of the PDF one by one. contains() on this list matches a whole run,
    // not a part of one, so expected texts need their exact trailing spaces, as in "Total CHF ". A
    // read error fails the test but still returns what was read.
    QStringList pdfTexts(const QString& path) const {
        QString error;
        QStringList texts;
        for (const pdftext::Run& run : pdftext::readRuns(path, &error)) texts << run.text;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return texts;
    }

    std::int64_t customer = 0;
    // IDs of the two rows of order 10001: first is dated 03.05.2024 and second 04.05.2024.
    std::int64_t first = 0;
    std::int64_t second = 0;
    Auftragsverwaltung* window = nullptr;
    // A test sets this to false to cancel the printer dialog.
    bool printerAnswer = true;
    QString titleDuringDialog;
    QString clipboardDuringDialog;
    QString outputDuringDialog;
};

TEST_F(OrderDocumentWindowTest, DruckenNeedsExactlyOneSelectedRow) {
    opened();
    platform::EditableList* list = window->ListboxArtikel();
    EXPECT_EQ(drucken()->text(), "Drucken");
    EXPECT_EQ(drucken()->geometry(), QRect(239, 694, 80, 20));
    // after the calendar export in the keyboard's order, before the search
    EXPECT_EQ(window->control("PushButtonKalenderExport")->nextInFocusChain(), drucken());
    EXPECT_EQ(drucken()->nextInFocusChain(), window->control("TextFieldSuchen"));
    EXPECT_FALSE(drucken()->isEnabled());
    list->setSelectedRow(list->rowOfId(second));
    EXPECT_TRUE(drucken()->isEnabled());
    // Both rows belong to the same order, yet two selected rows still disable the button: it
    // counts rows, not orders.
    list->addSelectedRow(list->rowOfId(first));
    EXPECT_FALSE(drucken()->isEnabled());
    list->clearSelectedRows();
    EXPECT_FALSE(drucken()->isEnabled());
}

TEST_F(OrderDocumentWindowTest, AnInvoiceTakesTheNextNumberAndPrintsTheWholeOrder) {
    opened();
    const QString today = core::todayShortDate();
    print(second, "Rechnung exkl. MwSt.");

    ASSERT_EQ(ui().choices.size(), 1u);
    QStringList kinds;
    for (const business::DocumentKind& kind : business::documentKinds()) kinds << kind.text;
    // The choice must offer every document kind in the order of documentKinds().
    EXPECT_EQ(ui().choices[0].items, kinds);
    const QString path = pdf(today, "20001");
    // The path is already in the title, the clipboard and the printer's output name while the
    // dialog is open, so the next number is worked out before the user confirms.
    EXPECT_EQ(titleDuringDialog, path);
    EXPECT_EQ(clipboardDuringDialog, path);
    EXPECT_EQ(outputDuringDialog, path);
    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join(" | ").toStdString();

    const QStringList texts = pdfTexts(path);
    for (const char* expected : {"Rechnung", "Rechnungsnr.", "20001", "Zahlbar bis ", "Beispiel AG", "Bahnhofstrasse 1",
                                 "3000 Bern", "Schrank 3 hoch 2 breit", "Rollen weich", "Zwischensumme ", "1'290.00",
                                 "Total CHF ", "1'394.49", "Besten Dank für Ihren Auftrag."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(texts.contains("Regal"));  // another order

    EXPECT_EQ(counter(shell::globals().RechnungsnummerPfad), "20001");
    EXPECT_EQ(field(second, "Rechnungsnr").toLongLong(), 20001);
    // Both rows are on the invoice, but the number is stored in the selected row alone.
    EXPECT_TRUE(field(first, "Rechnungsnr").isNull());
    platform::EditableList* list = window->ListboxArtikel();
    EXPECT_EQ(list->cell(list->rowOfId(second), col::Rechnungsnr), "20001");  // reloaded
    EXPECT_EQ(window->windowTitle(), "Auftragsverwaltung");
    EXPECT_EQ(window->control<QComboBox>("ComboBox1")->currentText(), "offen");

    // Printing the same order again from its other row takes a fresh number, 20002, instead of
    // reusing 20001.
    print(first, "Rechnung inkl. MwSt.");
    EXPECT_TRUE(QFile::exists(pdf(today, "20002")));
    EXPECT_EQ(counter(shell::globals().RechnungsnummerPfad), "20002");
    EXPECT_EQ(field(first, "Rechnungsnr").toLongLong(), 20002);
}

TEST_F(OrderDocumentWindowTest, AReceiptAndAQuoteAreDatedByTheirFirstRow) {
    opened();
    print(second, "Quittung inkl. MwSt.");
    // The selected row is dated 04.05.2024, but the file carries 03.05.2024, the date of the
    // order's first row. An invoice uses today's date instead.
    const QString receipt = pdf("03.05.2024", "30001");
    ASSERT_TRUE(QFile::exists(receipt)) << receipt.toStdString();
    EXPECT_TRUE(pdfTexts(receipt).contains("Quittungsnr."));
    EXPECT_TRUE(pdfTexts(receipt).contains("Betrag dankend erhalten:"));
    EXPECT_EQ(counter(shell::globals().QuittungsnummerPfad), "30001");
    EXPECT_EQ(field(second, "Quittungsnr").toLongLong(), 30001);

    print(second, "Offerte");
    // With no number to fill in, the name keeps the space before ".pdf".
    const QString quote = documents + "Offerte von Beispiel AG 03.05.2024 .pdf";
    ASSERT_TRUE(QFile::exists(quote));
    EXPECT_TRUE(pdfTexts(quote).contains("Wir würden uns auf Ihren Auftrag freuen."));
    // Still the value the receipt left behind; the quote moved neither counter.
    EXPECT_EQ(counter(shell::globals().QuittungsnummerPfad), "30001");
    EXPECT_EQ(counter(shell::globals().RechnungsnummerPfad), "20000");
}

// A quote has no number: it prints whatever the counter settings hold, and
// reads and writes no counter and no number column.
TEST_F(OrderDocumentWindowTest, AQuoteUsesNoCounter) {
    shell::Globals& g = shell::globals();
    // The paths are kept apart from the settings because the last case empties the settings, while
    // the files must still be written and compared.
    const QString invoices = g.RechnungsnummerPfad;
    const QString receipts = g.QuittungsnummerPfad;
    const struct {
        const char* name;
        QString invoiceSetting;
        QString receiptSetting;
        QByteArray content;  // of both counter files
    } cases[] = {
        {"valid counters", invoices, receipts, "20000\n"},
        {"counters that are no number", invoices, receipts, "abc\n"},
        {"no counter settings", QString(), QString(), "20000\n"},
    };
    const QString quote = documents + "Offerte von Beispiel AG 03.05.2024 .pdf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case prints to the same name, so a PDF left by the case before would make the
        // exists check pass without a print.
        QFile::remove(quote);
        writeCounter(invoices, c.content);
        writeCounter(receipts, c.content);
        g.RechnungsnummerPfad = c.invoiceSetting;
        g.QuittungsnummerPfad = c.receiptSetting;
        opened();
        ui().clear();
        // A plain accepting hook is enough here, as this test looks at neither the title nor the
        // clipboard during the dialog.
        ui().onPrintDialog = [](QPrinter*) { return true; };
        print(second, "Offerte");
        EXPECT_EQ(ui().printDialogs, 1);
        EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join(" | ").toStdString();
        ASSERT_TRUE(QFile::exists(quote));
        EXPECT_TRUE(pdfTexts(quote).contains("Offerte"));
        EXPECT_FALSE(pdfTexts(quote).contains("Rechnungsnr."));
        // Compared untrimmed, so even a rewrite of the same number without its line end would be
        // noticed.
        EXPECT_EQ(readFile(invoices), c.content);
        EXPECT_EQ(readFile(receipts), c.content);
        EXPECT_TRUE(field(second, "Rechnungsnr").isNull());
        EXPECT_TRUE(field(second, "Quittungsnr").isNull());
        EXPECT_EQ(window->windowTitle(), "Auftragsverwaltung");
    }
}

TEST_F(OrderDocumentWindowTest, CancellingTheChoiceOrThePrinterDialogChangesNothing) {
    struct Case {
        const char* name;
        bool choose;  // else the choice is cancelled
        // How often the printer dialog must appear: cancelling the choice ends the job before it,
        // so 0; cancelling the dialog itself needs it shown once.
        int printDialogs;
    };
    const Case cases[] = {{"choice cancelled", false, 0}, {"printer dialog cancelled", true, 1}};
    for (const Case& c : cases) {
        opened();
        ui().printDialogs = 0;
        printerAnswer = false;
        window->ListboxArtikel()->setSelectedRow(window->ListboxArtikel()->rowOfId(second));
        // With no answer queued, the choice counts as cancelled.
        if (c.choose) ui().choiceAnswers.push_back(QStringLiteral("Rechnung exkl. MwSt."));
        drucken()->click();
        EXPECT_EQ(ui().printDialogs, c.printDialogs) << c.name;
        EXPECT_EQ(counter(shell::globals().RechnungsnummerPfad), "20000") << c.name;
        EXPECT_TRUE(field(second, "Rechnungsnr").isNull()) << c.name;
        EXPECT_FALSE(QFile::exists(pdf(core::todayShortDate(), "20001"))) << c.name;
        EXPECT_TRUE(ui().messages.isEmpty()) << c.name;
        EXPECT_EQ(window->windowTitle(), "Auftragsverwaltung") << c.name;
    }
}

TEST_F(OrderDocumentWindowTest, AnUnreadableCounterStopsBeforeTheDialog) {
    const QString path = shell::globals().RechnungsnummerPfad;
    opened();
    for (const char* content : testing_support::kBadCounterContents) {
        SCOPED_TRACE(content);
        writeCounter(path, content);
        // Emptied for each content, so the comparison below proves exactly one message per
        // attempt.
        ui().messages.clear();
        ui().printDialogs = 0;
        print(second, "Rechnung inkl. MwSt.");
        EXPECT_EQ(ui().printDialogs, 0);
        EXPECT_EQ(ui().messages, QStringList{" Fehler \r Die Zählerdatei \"" + path + "\" enthält keine gültige Nummer. "});
        // The bad content must stay as it is, not be replaced by a new start value.
        EXPECT_EQ(readFile(path), QByteArray(content));
        EXPECT_TRUE(field(second, "Rechnungsnr").isNull());
    }
}

TEST_F(OrderDocumentWindowTest, AFailingUpdateIsReportedAndPrintsNoPage) {
    // The trigger fires on updates that set Rechnungsnr and aborts them with the text "gesperrt",
    // which must reach the user as the database error.
    db.exec("CREATE TRIGGER Sperre BEFORE UPDATE OF Rechnungsnr ON Artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    opened();
    print(second, "Rechnung exkl. MwSt.");
    // The dialog still appears once, because the number is stored after the user has accepted it.
    // The failure must then leave the counter at 20000 and no PDF.
    EXPECT_EQ(ui().printDialogs, 1);
    EXPECT_EQ(ui().messages, QStringList{"Datenbankfehler: gesperrt"});
    EXPECT_EQ(counter(shell::globals().RechnungsnummerPfad), "20000");
    EXPECT_TRUE(field(second, "Rechnungsnr").isNull());
    EXPECT_FALSE(QFile::exists(pdf(core::todayShortDate(), "20001")));
    EXPECT_EQ(window->windowTitle(), "Auftragsverwaltung");
}

// A job that cannot write its PDF (a full disk) gives no number out: the
// number stored at the printer dialog and the counter are put back, and the
// old PDF of that name stays as it was.
TEST_F(OrderDocumentWindowTest, AJobThatCannotWriteItsPdfPutsTheNumberBack) {
    const QByteArray old = "%PDF-1.4\n% das alte Dokument\n%%EOF\n";
    const struct {
        const char* kind;
        const char* column;
        QString counterPath;
        // Empty for the invoice and 29990 for the receipt, so the second case shows that the row
        // gets its earlier number back and is not just emptied.
        QVariant before;  // the row's number before
        QString pdf;
        QString counterBefore;
    } cases[] = {
        {"Rechnung inkl. MwSt.", "Rechnungsnr", shell::globals().RechnungsnummerPfad, QVariant(),
         pdf(core::todayShortDate(), "20001"), "20000"},
        {"Quittung exkl. MwSt.", "Quittungsnr", shell::globals().QuittungsnummerPfad, QVariant(qlonglong(29990)),
         pdf("03.05.2024", "30001"), "30000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A column name can't be bound as a parameter, so it is put into the text, while the value
        // and the ID are bound.
        db.scalar(QStringLiteral("UPDATE Artikel SET %1 = ? WHERE ID = ?").arg(QString::fromUtf8(c.column)),
                  {c.before, QVariant::fromValue<qlonglong>(second)});
        {
            // The inner block closes the file, so the old content is on disk before the job
            // starts.
            QFile file(c.pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        opened();
        ui().clear();
        ui().onPrintDialog = [](QPrinter*) { return true; };
        {
            // The disk limit lasts as long as this object. The block ends it right after the job,
            // so the checks and the second print run with normal space.
            const testing_support::FullDisk disk(4096);
            print(second, c.kind);
        }
        ASSERT_EQ(ui().messages.size(), 1);
        EXPECT_TRUE(ui().messages[0].startsWith(" Fehler \r Die Datei „" + c.pdf + "“ kann nicht geschrieben werden."))
            << ui().messages[0].toStdString();
        EXPECT_EQ(readFile(c.pdf), old);
        EXPECT_EQ(counter(c.counterPath), c.counterBefore);
        EXPECT_EQ(field(second, QString::fromUtf8(c.column)), c.before);
        platform::EditableList* list = window->ListboxArtikel();
        const int column = QString::fromUtf8(c.column) == "Rechnungsnr" ? col::Rechnungsnr : col::Quittungsnr;
        // The list must show the restored value too: a blank cell for the invoice and "29990" for
        // the receipt.
        EXPECT_EQ(list->cell(list->rowOfId(second), column), c.before.toString());

        // the next job that succeeds takes the same number
        ui().clear();
        ui().onPrintDialog = [](QPrinter*) { return true; };
        print(second, c.kind);
        EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join(" | ").toStdString();
        EXPECT_NE(readFile(c.pdf), old);
        // The failed job used up no number: 20000 + 1 gives 20001 and 30000 + 1 gives 30001, the
        // numbers already in the file names above, so the new PDF replaces the old one.
        EXPECT_EQ(field(second, QString::fromUtf8(c.column)).toLongLong(), c.counterBefore.toLongLong() + 1);
    }
}

}  // namespace
