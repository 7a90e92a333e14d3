/*
 * Checks how a list is laid out on printed pages and what happens between the print command and
 * the printer. The layout tests draw into a RecordingPage and compare the recorded texts and lines
 * with exact page points. Expected page breaks are derived from capacity(), so they follow the
 * line height of the font in use. The command tests go through printList with the fake dialogs and
 * share the program's globals, which the fixture resets around each test.
 */
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/listprintout.h"
#include "platform/page.h"
#include "support/fakeui.h"
#include "support/pdftext.h"

namespace {

using app::ListPrintLayout;
using platform::RecordingPage;

// A layout whose later pages differ from the first, as the customer list's do.
ListPrintLayout twoColumnLayout() {
    ListPrintLayout layout;
    layout.title = QStringLiteral("Testliste  5.3.2024");
    layout.laterRule = QLineF(30, 65, 460, 65);
    // The two numbers are the x of the heading and the x of the cells: "PLZ" stands at 150, its
    // values at 160. The optional last text replaces the heading from page 2 on; "Name" has none
    // and is repeated unchanged.
    layout.columns = {{QStringLiteral("Name"), 10, 10}, {QStringLiteral("PLZ"), 150, 160, QStringLiteral("Postleitzahl")}};
    return layout;
}

// Both cells carry the row's index, so a text found on a page identifies its row: row 1 is "Zeile
// 1" and "8001".
std::vector<QStringList> rows(int count) {
    std::vector<QStringList> result;
    for (int i = 0; i < count; ++i) result.push_back({QStringLiteral("Zeile %1").arg(i), QString::number(8000 + i)});
    return result;
}

// Page numbers start at 1, as in pageCount().
std::vector<RecordingPage::Item> itemsOnPage(const RecordingPage& page, int number, RecordingPage::Kind kind) {
    std::vector<RecordingPage::Item> found;
    for (const auto& item : page.items())
        if (item.page == number && item.kind == kind) found.push_back(item);
    return found;
}

// Measured on a fresh page, so no font left over from a drawing can influence the result.
int capacity() {
    RecordingPage page;
    return app::listPageCapacity(page);
}

TEST(ListPrintout, DatesHaveNoLeadingZeros) {
    EXPECT_EQ(app::listPrintDate(QDate(2024, 3, 5)), "5.3.2024");
    EXPECT_EQ(app::listPrintDate(QDate(2025, 12, 17)), "17.12.2025");
    EXPECT_EQ(app::listTitle(QStringLiteral("Preisliste"), QDate(2024, 3, 5)), "Preisliste  5.3.2024");
}

TEST(ListPrintout, FirstPageHasTitleRuleHeadingsAndBoldRows) {
    RecordingPage page;
    app::drawListPrintout(page, twoColumnLayout(), rows(2));

    const auto* title = page.findText("Testliste  5.3.2024");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->position, QPointF(180, 30));
    EXPECT_EQ(title->font.pointSizeF(), 16);
    EXPECT_TRUE(title->font.bold());
    EXPECT_EQ(title->font.family(), "Frutiger LT 45 Light");

    const auto rules = itemsOnPage(page, 1, RecordingPage::Kind::Line);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].line, QLineF(10, 85, 530, 85));

    const auto* heading = page.findText("PLZ");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->position, QPointF(150, 80));
    EXPECT_EQ(heading->font.pointSizeF(), 8.5);
    EXPECT_TRUE(heading->font.bold());

    const auto* first = page.findText("Zeile 0");
    const auto* second = page.findText("8001");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->position, QPointF(10, 110));
    EXPECT_EQ(first->font.pointSizeF(), 8);
    EXPECT_TRUE(first->font.bold());
    // Rows advance by the height of the bold font they are drawn in, so the expected step is
    // measured with that font on a separate page.
    RecordingPage measure;
    QFont bold8 = first->font;
    measure.setFont(bold8);
    EXPECT_DOUBLE_EQ(second->position.y(), 110 + measure.textHeight());
    EXPECT_EQ(second->position.x(), 160);
    for (const auto& item : page.texts()) EXPECT_EQ(item.color, QColor(Qt::black));
    EXPECT_EQ(page.pageCount(), 1);
}

TEST(ListPrintout, CapacityComesFromTheRegularLineHeight) {
    RecordingPage page;
    // The font is set before measuring because textHeight() depends on it. This one is regular,
    // although the rows print bold.
    page.setFont([] {
        QFont f(QStringLiteral("Frutiger LT 45 Light"));
        f.setPointSizeF(8);
        return f;
    }());
    // 672 is the room between the first row at 110 and the limit at 782. The quotient is cut, not
    // rounded: a line height of 10 would give 67.
    EXPECT_EQ(capacity(), int(672 / page.textHeight()));
    EXPECT_GT(capacity(), 40);
    EXPECT_LE(110 + capacity() * page.textHeight(), 782 + 1e-9);
}

// A page takes n + 1 rows, one more than the capacity, and the break follows that row at once,
// even when no row is left. With n = 50, 51 rows therefore give a second page with headings only,
// and 102 rows give three pages. An empty list still prints one page.
TEST(ListPrintout, PagesBreakAfterNPlusOneRows) {
    const int n = capacity();
    struct Case {
        int rows;
        int pages;
        int rowsOnLastPage;
    };
    for (const Case c : {Case{0, 1, 0}, Case{n, 1, n}, Case{n + 1, 2, 0}, Case{n + 2, 2, 1}, Case{2 * (n + 1), 3, 0}}) {
        RecordingPage page;
        app::drawListPrintout(page, twoColumnLayout(), rows(c.rows));
        ASSERT_EQ(page.pageCount(), c.pages) << c.rows << " rows";
        int onLast = 0;
        // Only the first cell of a row begins with "Zeile", so each row counts once and headings
        // not at all.
        for (const auto& item : itemsOnPage(page, c.pages, RecordingPage::Kind::Text))
            if (item.text.startsWith("Zeile")) ++onLast;
        EXPECT_EQ(onLast, c.rowsOnLastPage) << c.rows << " rows";
    }
}

TEST(ListPrintout, LaterPagesCarryTheirOwnHeadAndNoTitle) {
    const int n = capacity();
    RecordingPage page;
    app::drawListPrintout(page, twoColumnLayout(), rows(n + 2));

    std::vector<QString> texts;
    for (const auto& item : itemsOnPage(page, 2, RecordingPage::Kind::Text)) texts.push_back(item.text);
    // Page 1 used the indexes 0 to n, so the first row here has index n + 1.
    EXPECT_EQ(texts, (std::vector<QString>{"Name", "Postleitzahl", QStringLiteral("Zeile %1").arg(n + 1),
                                           QString::number(8000 + n + 1)}));
    const auto rules = itemsOnPage(page, 2, RecordingPage::Kind::Line);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].line, QLineF(30, 65, 460, 65));
    // Rows start at 110 on later pages too, although the rule above them sits higher than on page
    // 1.
    EXPECT_EQ(page.findTexts(QStringLiteral("Zeile %1").arg(n + 1)).front().position.y(), 110);
}

TEST(ListPrintout, LongAndBrokenTextsPrintWholeOnOneLine) {
    RecordingPage page;
    const QString longName(300, QLatin1Char('W'));
    // The line break inside the cell becomes a single space. The long name is neither cut nor
    // wrapped and runs on past the next column.
    app::drawListPrintout(page, twoColumnLayout(), {{longName, QStringLiteral("Muster\r\nAG")}});
    ASSERT_NE(page.findText(longName), nullptr);
    EXPECT_GT(page.findText(longName)->width, 150);
    EXPECT_NE(page.findText("Muster AG"), nullptr);
}

class ListPrintCommand : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetGlobals();
        app::globals().DokumentePfad = folder.path() + QStringLiteral("/");
    }
    // The globals outlive the test, so the temporary folder's path must not stay in them.
    void TearDown() override { app::resetGlobals(); }
    QTemporaryDir folder;
};

TEST_F(ListPrintCommand, AsksForTheFolderFirstWhileItIsNotConfirmed) {
    auto& ui = testing_support::fakeUi();
    for (bool confirmed : {false, true}) {
        ui.clear();
        app::globals().DokumentenOrdnerBestätigt = confirmed;
        // An answer is queued in both rounds; whether it is still there afterwards shows if the
        // folder question was asked.
        ui.folderAnswers.push_back(folder.path());
        bool confirmedAtPrinterDialog = false;
        // Reading the flag inside the print dialog proves the order: the folder is confirmed
        // before the dialog opens. Returning false cancels the printing, yet the confirmation is
        // kept.
        ui.onPrintDialog = [&](QPrinter*) {
            confirmedAtPrinterDialog = app::globals().DokumentenOrdnerBestätigt;
            return false;
        };
        EXPECT_FALSE(app::printList(nullptr, twoColumnLayout(), rows(1)));
        EXPECT_EQ(ui.printDialogs, 1);
        EXPECT_TRUE(confirmedAtPrinterDialog);
        // the question consumed its answer only when it was asked
        EXPECT_EQ(ui.folderAnswers.empty(), !confirmed);
        EXPECT_TRUE(app::globals().DokumentenOrdnerBestätigt);
        // The answer was given without a closing slash, but the stored path ends in one.
        EXPECT_EQ(app::globals().DokumentePfad, folder.path() + QStringLiteral("/"));
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(ListPrintCommand, PrintsThePagesToThePrinterChosen) {
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    testing_support::fakeUi().onPrintDialog = [&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));  // page points are then PDF points
        return true;
    };
    // One row more than the capacity fills page 1 and leaves page 2 with its head alone, which is
    // why the last text read back is a heading.
    ASSERT_TRUE(app::printList(nullptr, twoColumnLayout(), rows(capacity() + 1)));
    const auto runs = pdftext::readRuns(pdf);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, "Testliste  5.3.2024");
    EXPECT_NEAR(runs.front().position.x(), 180, 0.5);
    EXPECT_NEAR(runs.front().position.y(), 30, 0.5);
    EXPECT_EQ(runs.back().page, 2);
    EXPECT_EQ(runs.back().text, "Postleitzahl");
}

}  // namespace
