#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/page.h"
#include "shell/globals.h"
#include "shell/listprintout.h"
#include "support/fakeui.h"
#include "support/pdftext.h"

namespace {

using shell::ListPrintLayout;
using platform::RecordingPage;

// A layout whose later pages differ from the first, as the customer list's do.
ListPrintLayout twoColumnLayout() {
    ListPrintLayout layout;
    layout.title = QStringLiteral("Testliste  5.3.2024");
    layout.laterRule = QLineF(30, 65, 460, 65);
    // For each column: the heading, the x of the heading, the x of its cells and, if later pages
    // differ, the heading used there. "Name" has none and is repeated as it is.
    layout.columns = {{QStringLiteral("Name"), 10, 10}, {QStringLiteral("PLZ"), 150, 160, QStringLiteral("Postleitzahl")}};
    return layout;
}

// Row i reads "Zeile i" and 8000 + i, so a row can be found by either cell: "8001" is the second
// row.
std::vector<QStringList> rows(int count) {
    std::vector<QStringList> result;
    for (int i = 0; i < count; ++i) result.push_back({QStringLiteral("Zeile %1").arg(i), QString::number(8000 + i)});
    return result;
}

// Page numbers start at 1. The items stay in the order they were drawn, which the tests rely on
// when they compare whole lists of texts.
std::vector<RecordingPage::Item> itemsOnPage(const RecordingPage& page, int number, RecordingPage::Kind kind) {
    std::vector<RecordingPage::Item> found;
    for (const auto& item : page.items())
        if (item.page == number && item.kind == kind) found.push_back(item);
    return found;
}

// Asked from the code under test, so the row counts in the tests fit whatever line height the font
// has.
int capacity() {
    RecordingPage page;
    return shell::listPageCapacity(page);
}

// The height of a row's line: the list font at 8 points, bold.
double rowLineHeight() {
    RecordingPage measure;
    QFont bold8(QStringLiteral("Frutiger LT 45 Light"));
    bold8.setPointSizeF(8);
    bold8.setBold(true);
    // The font must be set before measuring, as textHeight() goes by the page's current font.
    measure.setFont(bold8);
    return measure.textHeight();
}

TEST(ListPrintout, DatesHaveNoLeadingZeros) {
    EXPECT_EQ(shell::listPrintDate(QDate(2024, 3, 5)), "5.3.2024");
    EXPECT_EQ(shell::listPrintDate(QDate(2025, 12, 17)), "17.12.2025");
    EXPECT_EQ(shell::listTitle(QStringLiteral("Preisliste"), QDate(2024, 3, 5)), "Preisliste  5.3.2024");
}

TEST(ListPrintout, FirstPageHasTitleRuleHeadingsAndBoldRows) {
    RecordingPage page;
    shell::drawListPrintout(page, twoColumnLayout(), rows(2));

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
    // A separate page measures the row's own font, so the expected distance between two rows
    // matches the font they were printed in.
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
    page.setFont([] {
        QFont f(QStringLiteral("Frutiger LT 45 Light"));
        f.setPointSizeF(8);
        return f;
    }());
    // Rows start at 110 and may reach 782, which leaves 672. The division is cut to a whole
    // number: a line height of 10 would give 67.
    EXPECT_EQ(capacity(), int(672 / page.textHeight()));
    EXPECT_GT(capacity(), 40);
    EXPECT_LE(110 + capacity() * page.textHeight(), 782 + 1e-9);
}

// With capacity n a page takes n + 1 rows, as the first one sits at 110 and the last at 110 plus n
// line heights. The break comes straight after row n + 1, whether or not another row follows.
TEST(ListPrintout, PagesBreakAfterNPlusOneRows) {
    const int n = capacity();
    struct Case {
        int rows;
        int pages;
        int rowsOnLastPage;
    };
    // No rows still give one page. Exactly n + 1 rows give a second page with a head and no rows,
    // and 2 * (n + 1) rows give a third in the same way.
    for (const Case c : {Case{0, 1, 0}, Case{n, 1, n}, Case{n + 1, 2, 0}, Case{n + 2, 2, 1}, Case{2 * (n + 1), 3, 0}}) {
        RecordingPage page;
        shell::drawListPrintout(page, twoColumnLayout(), rows(c.rows));
        ASSERT_EQ(page.pageCount(), c.pages) << c.rows << " rows";
        int onLast = 0;
        for (const auto& item : itemsOnPage(page, c.pages, RecordingPage::Kind::Text))
            if (item.text.startsWith("Zeile")) ++onLast;
        EXPECT_EQ(onLast, c.rowsOnLastPage) << c.rows << " rows";
    }
}

TEST(ListPrintout, LaterPagesCarryTheirOwnHeadAndNoTitle) {
    const int n = capacity();
    RecordingPage page;
    // Rows 0 to n fill the first page, which leaves the single row n + 1 for the second.
    shell::drawListPrintout(page, twoColumnLayout(), rows(n + 2));

    std::vector<QString> texts;
    for (const auto& item : itemsOnPage(page, 2, RecordingPage::Kind::Text)) texts.push_back(item.text);
    // Comparing the page's whole list of texts also proves that the title is not repeated.
    EXPECT_EQ(texts, (std::vector<QString>{"Name", "Postleitzahl", QStringLiteral("Zeile %1").arg(n + 1),
                                           QString::number(8000 + n + 1)}));
    const auto rules = itemsOnPage(page, 2, RecordingPage::Kind::Line);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].line, QLineF(30, 65, 460, 65));
    EXPECT_EQ(page.findTexts(QStringLiteral("Zeile %1").arg(n + 1)).front().position.y(), 110);
}

// A cell wraps inside its column, the row takes the lines of its tallest
// cell, and a line break inside a cell prints as a blank.
TEST(ListPrintout, LongTextsWrapInTheirColumnAndTheRowGrows) {
    // On a page 575 wide the last column may run to 563, 12 short of the edge. The first column
    // must end 4 before the second one's cells, at 156.
    RecordingPage page(QSizeF(575, 822));
    const QString longName = QStringLiteral("Schreinerei Müller-Lüdenscheidt & Söhne AG, Abteilung Einkauf");
    const QString longWord(60, QLatin1Char('W'));
    shell::drawListPrintout(page, twoColumnLayout(),
                          {{longName, QStringLiteral("Muster\r\nAG")}, {QStringLiteral("Zeile 1"), longWord},
                           {QStringLiteral("Zeile 2"), QStringLiteral("8002")}});
    const double h = rowLineHeight();

    struct Cell {
        double x;
        double right;  // no line of the cell passes it
    };
    const Cell name{10, 160 - 4};
    const Cell plz{160, 575 - 12};  // the last column, up to the printable edge
    std::vector<double> nameLines;
    QString joined;
    for (const auto& t : page.texts()) {
        // The title is at 30 and the headings at 80, while rows begin at 110, so 100 separates the
        // two.
        if (t.position.y() < 100) continue;  // title and head
        const Cell& cell = t.position.x() == name.x ? name : plz;
        EXPECT_EQ(t.position.x(), cell.x) << t.text.toStdString();
        EXPECT_LE(t.position.x() + t.width, cell.right + 1e-9) << t.text.toStdString();
        if (t.position.x() == name.x) {
            nameLines.push_back(t.position.y());
            joined += t.text + QLatin1Char(' ');
        }
    }
    // the name's lines one line height apart, its words all there in order
    ASSERT_GE(nameLines.size(), 4u);  // three for the name, one for each row after it
    // The last two entries belong to the one-line names of the second and third rows; what remains
    // are the lines of the long name.
    const std::size_t ofName = nameLines.size() - 2;
    EXPECT_GE(ofName, 2u);
    for (std::size_t i = 0; i < ofName; ++i) EXPECT_NEAR(nameLines[i], 110 + i * h, 1e-9);
    // simplified() removes the blank added after the last piece. Equality shows that no word was
    // lost, doubled or moved.
    EXPECT_EQ(joined.simplified(), longName + QStringLiteral(" Zeile 1 Zeile 2"));
    EXPECT_NE(page.findText("Muster AG"), nullptr);

    // a word too long for its column breaks inside; the rows below move down by the lines
    QString word;
    std::vector<double> wordLines;
    for (const auto& t : page.texts()) {
        if (t.text.startsWith("WW")) {
            word += t.text;
            wordLines.push_back(t.position.y());
        }
    }
    // The pieces are joined without blanks, since the break falls inside the word and must neither
    // add nor drop a character.
    EXPECT_EQ(word, longWord);
    ASSERT_GE(wordLines.size(), 2u);
    EXPECT_NEAR(page.findText("Zeile 1")->position.y(), 110 + ofName * h, 1e-9);
    // The third row lies below all lines of the name and all lines of the long word, so each row
    // pushes down the ones after it by its tallest cell.
    EXPECT_NEAR(page.findText("Zeile 2")->position.y(), 110 + (ofName + wordLines.size()) * h, 1e-9);
}

// A heading keeps its own x while the one before it leaves room. Otherwise it moves to 4 after
// that heading's end. No rows are passed, as the headings are drawn for an empty list too.
TEST(ListPrintout, AHeadingThatTheOneBeforeReachesStartsAfterIt) {
    ListPrintLayout layout = twoColumnLayout();
    layout.columns[1].laterHeading = QString();
    struct Case {
        const char* first;
        double secondAt;  // 0: its own x, 150
    };
    const Case cases[] = {{"Name", 0}, {"Name des Kunden mit Firmenbezeichnung", -1}};
    for (const Case& c : cases) {
        layout.columns[0].heading = QString::fromUtf8(c.first);
        RecordingPage page;
        shell::drawListPrintout(page, layout, {});
        const auto* first = page.findText(layout.columns[0].heading);
        const auto* second = page.findText("PLZ");
        ASSERT_TRUE(first && second) << c.first;
        if (c.secondAt == 0) EXPECT_EQ(second->position.x(), 150) << c.first;
        else EXPECT_NEAR(second->position.x(), first->position.x() + first->width + 4, 1e-9) << c.first;
    }
}

// A value that follows the cell before it starts 4 after a text that
// reaches past its place, and that cell keeps the room it needs on the line.
TEST(ListPrintout, AValueAfterItsLabelStartsBehindALongLabel) {
    ListPrintLayout layout = twoColumnLayout();
    layout.columns[1].afterPrevious = true;
    RecordingPage page(QSizeF(575, 822));
    shell::drawListPrintout(page, layout, {{"Grau", "10"}, {"Graphitschwarz-Metallic-Seidenmatt-Struktur", "7"}});
    // "Grau" ends well before 160, so the value stays at its column's place.
    EXPECT_EQ(page.findText("10")->position.x(), 160);
    const auto* colour = page.findText("Graphitschwarz-Metallic-Seidenmatt-Struktur");
    ASSERT_NE(colour, nullptr);  // on one line, not wrapped at the neighbour's x
    EXPECT_GT(colour->position.x() + colour->width, 160);
    // The long label runs past 160, so the value follows 4 behind its end and, as checked next, on
    // the same line.
    EXPECT_NEAR(page.findText("7")->position.x(), colour->position.x() + colour->width + 4, 1e-9);
    EXPECT_EQ(page.findText("7")->position.y(), colour->position.y());
}

// A row that does not fit as a whole must go to the next page; its lines may not be split between
// two pages.
TEST(ListPrintout, GrownRowsBreakThePageWhole) {
    // every row takes two lines, its two words too wide for one line together
    const int n = capacity();
    std::vector<QStringList> rows;
    // The underscores leave the one blank as the only place to wrap, and the number makes each
    // first line unique for the search below.
    for (int i = 0; i < n; ++i) rows.push_back({QStringLiteral("Zeile_%1_erste_Zeilenhälfte Zweite_Zeilenhälfte").arg(i), "1"});
    RecordingPage page(QSizeF(575, 822));
    shell::drawListPrintout(page, twoColumnLayout(), rows);
    const double h = rowLineHeight();

    const auto texts = page.texts();
    int lastPage = 0;
    double lastY = 0;
    for (int i = 0; i < n; ++i) {
        const QString first = QStringLiteral("Zeile_%1_erste_Zeilenhälfte").arg(i);
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == first; });
        ASSERT_NE(at, texts.end()) << i;
        ASSERT_NE(at + 1, texts.end()) << i;
        // its second line right below it, on the same page
        EXPECT_EQ((at + 1)->text, "Zweite_Zeilenhälfte") << i;
        EXPECT_EQ((at + 1)->page, at->page) << i;
        EXPECT_NEAR((at + 1)->position.y(), at->position.y() + h, 1e-9) << i;
        // The second line may sit no lower than row n + 1 of a page with one-line rows, at 110
        // plus n line heights.
        EXPECT_LE((at + 1)->position.y(), 110 + n * h + 1e-9) << i;
        EXPECT_TRUE(at->page > lastPage || at->position.y() > lastY) << i;
        // lastPage starts at 0, so the very first row also counts as the first on its page and
        // must be at 110.
        if (at->page > lastPage) EXPECT_EQ(at->position.y(), 110) << i;
        lastPage = at->page;
        lastY = at->position.y();
    }
    // The n rows need 2n lines and a page holds n + 1, so one page is too few and two are enough.
    EXPECT_EQ(page.pageCount(), 2);
}

class ListPrintCommand : public ::testing::Test {
protected:
    // The documents path points into a temporary folder and ends in a slash, the form the command
    // is expected to keep. The globals are reset before and after each test, so no confirmed
    // folder or path carries over.
    void SetUp() override {
        shell::resetGlobals();
        shell::globals().DokumentePfad = folder.path() + QStringLiteral("/");
    }
    void TearDown() override { shell::resetGlobals(); }
    QTemporaryDir folder;
};

// The flag is read inside the printer dialog's callback, which shows that the folder is confirmed
// before that dialog opens. The callback then returns false, a cancelled print, so printList gives
// false, yet the confirmed folder stays.
TEST_F(ListPrintCommand, AsksForTheFolderFirstWhileItIsNotConfirmed) {
    auto& ui = testing_support::fakeUi();
    for (bool confirmed : {false, true}) {
        ui.clear();
        shell::globals().DokumentenOrdnerBestätigt = confirmed;
        // Queued in both rounds: it must be used up in the first and left over in the second,
        // where the folder is already confirmed.
        ui.folderAnswers.push_back(folder.path());
        bool confirmedAtPrinterDialog = false;
        ui.onPrintDialog = [&](QPrinter*) {
            confirmedAtPrinterDialog = shell::globals().DokumentenOrdnerBestätigt;
            return false;
        };
        EXPECT_FALSE(shell::printList(nullptr, twoColumnLayout(), rows(1)));
        EXPECT_EQ(ui.printDialogs, 1);
        EXPECT_TRUE(confirmedAtPrinterDialog);
        // the question consumed its answer only when it was asked
        EXPECT_EQ(ui.folderAnswers.empty(), !confirmed);
        EXPECT_TRUE(shell::globals().DokumentenOrdnerBestätigt);
        EXPECT_EQ(shell::globals().DokumentePfad, folder.path() + QStringLiteral("/"));
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(ListPrintCommand, PrintsThePagesToThePrinterChosen) {
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    testing_support::fakeUi().onPrintDialog = [&](QPrinter* printer) {
        // The callback plays the user's choice in the dialog: it sends the output to a PDF file
        // and returns true to go ahead.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));  // page points are then PDF points
        return true;
    };
    // One row more than the capacity fills the first page, so the second has only its head. That
    // is why the last text in the file is the heading "Postleitzahl".
    ASSERT_TRUE(shell::printList(nullptr, twoColumnLayout(), rows(capacity() + 1)));
    const auto runs = pdftext::readRuns(pdf);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, "Testliste  5.3.2024");
    // Half a point of tolerance allows for rounding on the way through the PDF.
    EXPECT_NEAR(runs.front().position.x(), 180, 0.5);
    EXPECT_NEAR(runs.front().position.y(), 30, 0.5);
    EXPECT_EQ(runs.back().page, 2);
    EXPECT_EQ(runs.back().text, "Postleitzahl");
}

}  // namespace
