// The documents' file names, the quote e-mail's path, the date completion
// of the invoices' file names and the opening of a listed PDF.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "business/documentname.h"
#include "support/fakeui.h"

namespace {

using business::documentFileName;

// The prefix brings its own blank; name, date and number are then joined with one blank between
// them. Both "/" and "\" become "_", while umlauts, "&" and dots stay.
TEST(DocumentFileName, JoinsTheSafePartsWithOneBlankEach) {
    struct Case {
        const char* prefix;
        const char* name;
        const char* date;
        const char* number;
        const char* expected;
    };
    const Case cases[] = {
        {"Artikel von ", "Muster AG", "06.05.2024", "30000", "Artikel von Muster AG 06.05.2024 30000.pdf"},
        // only the first line of the name, whichever break ends it
        {"Artikel von ", "Muster AG\rBahnhofstrasse 1", "06.05.2024", "30000", "Artikel von Muster AG 06.05.2024 30000.pdf"},
        {"Artikel von ", "Muster AG\nBahnhofstrasse 1\r\n", "06.05.2024", "30000", "Artikel von Muster AG 06.05.2024 30000.pdf"},
        {"Artikel von ", "\rMuster AG", "06.05.2024", "30000", "Artikel von  06.05.2024 30000.pdf"},
        // empty parts keep their blanks
        {"Artikel von ", "Neuer Kunde", "", "", "Artikel von Neuer Kunde  .pdf"},
        {"Offerte von ", "Muster AG", "03.05.2021", "", "Offerte von Muster AG 03.05.2021 .pdf"},
        // no part can name another folder
        {"Artikel von ", "../../etc/AG", "01/02/2024", "3\\4", "Artikel von .._.._etc_AG 01_02_2024 3_4.pdf"},
        {"Artikel von ", "Müller & Söhne", "6.5.24", "20001", "Artikel von Müller & Söhne 6.5.24 20001.pdf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentFileName(QString::fromUtf8(c.prefix), QString::fromUtf8(c.name), QString::fromUtf8(c.date),
                                   QString::fromUtf8(c.number)),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
    // The folder is put in front as it is, so it has to end in a slash.
    EXPECT_EQ(business::documentPath("/Dok/", "Artikel von ", "A", "1.1.2024", "7"), "/Dok/Artikel von A 1.1.2024 7.pdf");
}

// A quote's path has no number. The blank between name and date is dropped when the name is empty
// or consists of blanks, but the name's own blanks stay: the one after "von" and the two of "  "
// make three.
TEST(QuoteMailPath, LeavesTheBlankOutForABlankName) {
    EXPECT_EQ(business::quoteMailPath("/Dok/", "Muster AG\rZeile 2", "03.05.2021"), "/Dok/Offerte von Muster AG 03.05.2021.pdf");
    EXPECT_EQ(business::quoteMailPath("/Dok/", "", "03.05.2021"), "/Dok/Offerte von 03.05.2021.pdf");
    EXPECT_EQ(business::quoteMailPath("/Dok/", "  ", "03.05.2021"), "/Dok/Offerte von   03.05.2021.pdf");
    EXPECT_EQ(business::quoteMailPath("/Dok/", "A/B", "03.05.2021"), "/Dok/Offerte von A_B 03.05.2021.pdf");
}

// A result is either a complete, existing date or the input unchanged. Month 13, 31 April, a
// trailing dot and the one-digit year of "1.1.1" all give the input back, while the three-digit
// year 202 comes out as 2002.
TEST(DatumErgaenzen, CompletesWhatItCanAndGivesTheRestBack) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"06.05.2024", "06.05.2024"}, {"6.5.2024", "06.05.2024"},   {"12.3.2024", "12.03.2024"},
        {"6.5.24", "06.05.2024"},     {"1.12.24", "01.12.2024"},    {"6.5.", "06.05.2031"},
        {"06.05.202", "06.05.2002"},  {"1.1.1", "1.1.1"},           {"45.5.2024", "45.5.2024"},
        {"06.05.2024.", "06.05.2024."}, {"", ""},                   {"6.13.24", "6.13.24"},
        {"31.04.2024", "31.04.2024"}, {"abc", "abc"},
    };
    for (const Case& c : cases) {
        // 2031 is the year "6.5." receives; being fixed, it does not depend on the clock.
        EXPECT_EQ(business::DatumErgänzen(QString::fromUtf8(c.stored), 2031), QString::fromUtf8(c.expected)) << c.stored;
    }
}

class OpenDocumentPdf : public ::testing::Test {
protected:
    // The documents folder lies one level below the temporary one, so a test can place a file
    // outside it that is still cleaned up.
    void SetUp() override {
        folder = dir.path() + "/Dokumente/";
        QDir().mkpath(folder);
    }
    // Returns the path for use in the same expression. The file is closed when `f` leaves scope,
    // so it is complete before it is opened as a document. EXPECT is used because ASSERT works in
    // void functions only.
    QString write(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        return path;
    }
    QTemporaryDir dir;
    QString folder;
    testing_support::FakeUi& ui = testing_support::fakeUi();
};

TEST_F(OpenDocumentPdf, LaunchesAFileInTheDocumentsFolder) {
    const QString path = write(folder + "Artikel von A 01.01.2024 1.pdf");
    EXPECT_TRUE(business::openDocumentPdf(nullptr, path, folder));
    // Stops the test before element 0 is read from an empty list.
    ASSERT_EQ(ui.launched.size(), 1u);
    EXPECT_EQ(ui.launched[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The third path begins with the documents folder but leaves it through "..", and it names the
// file that really exists outside. Comparing the start of the text alone would therefore let it
// pass.
TEST_F(OpenDocumentPdf, AMissingFileOrOneOutsideTheFolderIsNotLaunched) {
    const QString outside = write(dir.path() + "/Artikel von A 01.01.2024 1.pdf");
    const QString missing = folder + "Artikel von B 01.01.2024 2.pdf";
    for (const QString& path : {missing, outside, folder + "../Artikel von A 01.01.2024 1.pdf"}) {
        // Without this the message count of one would add up over the three paths.
        ui.clear();
        EXPECT_FALSE(business::openDocumentPdf(nullptr, path, folder)) << path.toStdString();
        EXPECT_TRUE(ui.launched.empty());
        ASSERT_EQ(ui.messages.size(), 1);
        // The message quotes the path as it was passed in, with its ".." unresolved.
        EXPECT_EQ(ui.messages[0], QString(" Fehler \r Das Dokument „%1“ kann nicht geöffnet werden. ").arg(path));
    }
}

}  // namespace
