// The printed quote, invoice and receipt on a recording page.
#include <QImage>
#include <gtest/gtest.h>

#include "business/documentpage.h"
#include "business/orderdocument.h"
#include "business/pagetesting.h"

namespace {

using business::DocumentData;
using business::DocumentRow;
using business::findDocumentKind;
using platform::RecordingPage;
using pagetesting::ruleYs;

// One set of data for all kinds: it also holds values that a given kind must not print, such as
// the due date on a receipt. Tests change single fields afterwards.
DocumentData document(const char* kind, std::vector<DocumentRow> rows = {}) {
    DocumentData d;
    d.kind = findDocumentKind(QString::fromUtf8(kind));
    d.date = "03.05.2021";
    d.dueDate = "13.05.2021";
    d.number = "30001";
    d.company.FirmaName = "Möbel Muster AG";
    d.company.FirmaVorname = "Hans";
    d.company.FirmaNachname = "Muster";
    d.company.FirmaAdresse = "Werkstrasse 5";
    d.company.FirmaPostleitzahl = "8000";
    d.company.FirmaOrt = "Zürich";
    d.company.FirmaMwStNr = "CHE-123.456.789";
    d.company.FirmaIBAN = "CH93 0076 2011 6238 5295 7";
    d.company.FirmaEmail = "info@muster.ch";
    d.company.FirmaTelefon = "044 123 45 67";
    d.company.FirmaWebSeite = "www.muster.ch";
    d.customer = {"Kunde AG", "Bahnhofstrasse 1", "3000", "Bern"};
    d.rows = std::move(rows);
    d.MwStProzent = "8.1";
    // The pixels are never set, as the tests look at sizes alone. 2120 by 420 drawn 490 wide is
    // 97.08 high.
    d.letterhead = QImage(2120, 420, QImage::Format_RGB32);
    d.signature = QImage(640, 250, QImage::Format_RGB32);
    return d;
}

// The line prices add up to 150.50. With 8.1 % VAT included, the net amount is 150.50 / 1.081 =
// 139.22.
std::vector<DocumentRow> twoRows() {
    return {{"01.05.2021", "Schrank 3x2", "1", "100.00", "100.00"}, {"02.05.2021", "Rolle", "2", "25.25", "50.50"}};
}

// The baseline of the text, -1 when it is not on the page.
double yOf(const RecordingPage& page, const QString& text) {
    const auto* item = page.findText(text);
    return item ? item->position.y() : -1;
}

// Images have no text to search for, so they are told apart by their drawn width: 490 for the
// letterhead, 120 for the signature.
const RecordingPage::Item* imageAt(const RecordingPage& page, double width) {
    for (const auto& item : page.items()) {
        if (item.kind == RecordingPage::Kind::Image && qAbs(item.rect.width() - width) < 1e-6) return &item;
    }
    return nullptr;
}

// The rule under the rows is at 391, two rows of 18 below 355. The total stands 12 under the last
// rule before it, the closing 48 under the total, the place 150 further and the receipt line
// another 40. Without VAT included, the extra lines and their rule at 415 push all of this down by
// 24.
TEST(DocumentPage, ReceiptBodyOfTwoRowsStandsWhereItBelongs) {
    struct Case {
        const char* kind;
        // Baselines of the total, the closing sentence, the line with place and date, and the line
        // of the signature.
        double totals, closing, place, received;
        std::vector<double> rulesAfterHead;
    };
    const Case cases[] = {
        {"Quittung inkl. MwSt.", 403, 451, 601, 641, {391, 408, 411}},
        {"Quittung exkl. MwSt.", 427, 475, 625, 665, {391, 415, 432, 435}},
    };
    for (const Case& c : cases) {
        RecordingPage page;
        business::drawDocument(page, document(c.kind, twoRows()));
        EXPECT_EQ(yOf(page, "Schrank 3x2"), 355) << c.kind;
        EXPECT_EQ(yOf(page, "Rolle"), 373);
        // The label "Total CHF " appears on the "exkl." page. On the "inkl." page yOf gives -1 for
        // it, and the net amount, which shares the total's baseline, is taken instead.
        EXPECT_EQ(yOf(page, "Total CHF ") == -1 ? yOf(page, "    (Netto CHF 139.22)") : yOf(page, "Total CHF "), c.totals);
        EXPECT_EQ(yOf(page, "Besten Dank für Ihren Auftrag."), c.closing);
        EXPECT_EQ(yOf(page, "Ort:"), c.place);
        EXPECT_EQ(yOf(page, "Bern"), c.place);
        // The head prints "3000 Bern" as one text, so "Bern" by itself belongs to the receipt
        // block.
        EXPECT_EQ(page.findText("Bern")->position.x(), 60);
        EXPECT_EQ(yOf(page, "Datum:"), c.place);
        ASSERT_NE(page.findTexts("03.05.2021").size(), 0u);
        // The date is printed in the head as well; the one drawn last is the receipt's.
        EXPECT_EQ(page.findTexts("03.05.2021").back().position, QPointF(210, c.place));
        EXPECT_EQ(yOf(page, "Betrag dankend erhalten:"), c.received);
        const auto* signature = imageAt(page, 120);
        ASSERT_NE(signature, nullptr);
        // The signature starts 23 above the baseline, so for 641 it reaches from 618 to 665. Its
        // height keeps the proportions of the image: 250 * 120 / 640 = 46.875, rounded to 47.
        EXPECT_EQ(signature->rect, QRectF(170, c.received - 23, 120, 47));
        EXPECT_EQ(signature->source, QRectF(0, 0, 640, 250));
        std::vector<double> rules = ruleYs(page);
        // head rules 280, 310, 338 and the footer's 800 come first
        ASSERT_GE(rules.size(), 4u);
        EXPECT_EQ(std::vector<double>(rules.begin(), rules.begin() + 4), (std::vector<double>{280, 310, 338, 800}));
        EXPECT_EQ(std::vector<double>(rules.begin() + 4, rules.end()), c.rulesAfterHead);
        EXPECT_EQ(page.findText("Betrag dankend erhalten:")->font.pointSizeF(), 9);
        EXPECT_EQ(page.findText("Rolle")->font.pointSizeF(), 8);
    }
}

// With no rows the rule moves up to 355, where the first row would have stood, and the usual
// distances follow: total at 367, double rule at 372 and 375, closing at 415. The place line
// belongs to receipts and must be missing.
TEST(DocumentPage, AnEmptyInvoiceStillGetsItsTotalsAndClosing) {
    RecordingPage page;
    business::drawDocument(page, document("Rechnung inkl. MwSt."));
    std::vector<double> rules = ruleYs(page);
    EXPECT_EQ(std::vector<double>(rules.begin() + 4, rules.end()), (std::vector<double>{355, 372, 375}));
    EXPECT_EQ(yOf(page, "0.00"), 367);
    EXPECT_EQ(yOf(page, "Total inkl. 8.1% MwSt.  CHF 0.00"), 367);
    EXPECT_EQ(yOf(page, "    (Netto CHF 0.00)"), 367);
    EXPECT_EQ(yOf(page, "Besten Dank für Ihren Auftrag."), 415);
    EXPECT_EQ(page.findText("Besten Dank für Ihren Auftrag.")->font.pointSizeF(), 8);
    EXPECT_EQ(page.findText("Ort:"), nullptr);
}

// The lines of the left block are 11 apart. An invoice puts the due date and the IBAN at 226 and
// 237, which moves its number to 248; a receipt has its number at 226 already, and a quote has
// none.
TEST(DocumentPage, HeadOfEachKind) {
    using Line = pagetesting::TextAt;
    // The numbers of a line are x, baseline and font size. The last list of a case names texts
    // that belong to other kinds; the quote's data does hold the number 30001, yet it must not
    // show up.
    const pagetesting::HeadCase cases[] = {
        {"Quittung exkl. MwSt.",
         {{"Quittung", 37, 300, 14}, {"03.05.2021", 120, 215, 9}, {"Quittungsnr.", 37, 226, 9}, {"30001", 120, 226, 9}},
         {"IBAN:", "Zahlbar bis ", "Rechnungsnr."}},
        {"Rechnung inkl. MwSt.",
         {{"Rechnung", 37, 300, 14},
          {"03.05.2021", 120, 215, 9},
          {"Zahlbar bis ", 37, 226, 9},
          {"13.05.2021", 120, 226, 9},
          {"IBAN:", 37, 237, 9},
          {"CH93 0076 2011 6238 5295 7", 120, 237, 9},
          {"Rechnungsnr.", 37, 248, 9},
          {"30001", 120, 248, 9}},
         {"Quittungsnr."}},
        {"Offerte", {{"Offerte", 37, 300, 14}, {"03.05.2021", 120, 215, 9}}, {"30001", "IBAN:", "Quittungsnr."}},
    };
    // These stand at the same place for all three kinds, because the lines that differ come below
    // "Datum".
    const std::vector<Line> common = {
        {"Möbel Muster AG", 37, 149, 9},   {"Hans Muster", 37, 160, 9},  {"Werkstrasse 5", 37, 171, 9},
        {"8000 Zürich", 37, 182, 9},       {"MwSt.-Nr.", 37, 204, 9},    {"CHE-123.456.789", 120, 204, 9},
        {"Datum", 37, 215, 9},             {"Kunde AG", 340, 180, 9},    {"Bahnhofstrasse 1", 340, 191, 9},
        {"3000 Bern", 340, 202, 9},        {"Bezeichnung", 95, 335, 9},  {"Anzahl", 400, 335, 9},
        {"à", 455, 335, 9},                {"Preis CHF", 488, 335, 9},
    };
    for (const pagetesting::HeadCase& c : cases) {
        RecordingPage page;
        business::drawDocument(page, document(c.kind));
        pagetesting::expectHead(page, c, common);
        const auto* letterhead = imageAt(page, 490);
        ASSERT_NE(letterhead, nullptr);
        EXPECT_EQ(letterhead->rect.topLeft(), QPointF(37, 30));
        EXPECT_NEAR(letterhead->rect.height(), 97.0755, 1e-3);
        // A null source and the full rectangle both mean that the whole image is drawn.
        EXPECT_TRUE(letterhead->source.isNull() || letterhead->source == QRectF(0, 0, 2120, 420));
    }
}

// The image is scaled into a box of 490 by 97.08 at (37, 30) without distortion. A square one is
// limited by the height and becomes 97.08 wide; one twice as wide as usual is limited by the width
// and becomes 48.54 high.
TEST(DocumentPage, LetterheadOfOtherProportionsIsFittedWhole) {
    EXPECT_EQ(business::letterheadRect(QSize(1000, 1000)), QRectF(37, 30, 490.0 * 420 / 2120, 490.0 * 420 / 2120));
    EXPECT_EQ(business::letterheadRect(QSize(4240, 420)), QRectF(37, 30, 490, 490.0 * 420 / 4240));
}

// "\r", "\n" and "\r\n" each count as one break, and a further name line moves the address down by
// 11. An empty name prints nothing but keeps its line, so the address stays at 191.
TEST(DocumentPage, NameLinesPushTheAddressDown) {
    struct Case {
        const char* name;
        std::vector<double> nameYs;
        double address;
    };
    const Case cases[] = {
        {"Kunde AG", {180}, 191},
        {"Kunde AG\rz.H. Frau Meier", {180, 191}, 202},
        {"Kunde AG\r\nz.H. Frau Meier", {180, 191}, 202},
        {"Kunde AG\nAbteilung\rz.H. Frau Meier", {180, 191, 202}, 213},
        {"", {}, 191},
    };
    for (const Case& c : cases) {
        DocumentData d = document("Rechnung exkl. MwSt.");
        d.customer.Kundenname = QString::fromUtf8(c.name);
        RecordingPage page;
        business::drawDocument(page, d);
        std::vector<double> ys;
        // x 340 is the left edge of the customer block; stopping above the address leaves the name
        // lines.
        for (const auto& t : page.texts()) {
            if (t.position.x() == 340 && t.position.y() < c.address) ys.push_back(t.position.y());
        }
        EXPECT_EQ(ys, c.nameYs) << c.name;
        EXPECT_EQ(yOf(page, "Bahnhofstrasse 1"), c.address) << c.name;
        EXPECT_EQ(yOf(page, "3000 Bern"), c.address + 11) << c.name;
    }
}

// A row takes 9 for each description line plus 9. The two-line rows move from 355 to 382 and 409,
// and the empty description still counts as one line, which gives 427.
TEST(DocumentPage, RowsAdvanceByTheirLinesAndPrintAmountsAsTheListShowsThem) {
    DocumentData d = document("Rechnung exkl. MwSt.",
                              {{"01.05.2021", "Schrank\nmit Türen", "1", "1234.5", "1234.5"},
                               {"01.05.2021", "Schrank\r\nmit Türen", "1", "abc", "-3"},
                               {"01.05.2021", "", "1", "", "1'000"},
                               {"01.05.2021", "Ende", "1", "", ""}});
    RecordingPage page;
    business::drawDocument(page, d);
    std::vector<double> dates;
    for (const auto& t : page.findTexts("01.05.2021")) dates.push_back(t.position.y());
    EXPECT_EQ(dates, (std::vector<double>{355, 382, 409, 427}));
    const auto prices = page.findTexts("1'234.50");
    ASSERT_EQ(prices.size(), 2u);  // unit and line price of the first row
    // Amounts are aligned on the right, so their ends are compared: 475 for the unit price, 528
    // for the line price. The tolerance absorbs rounding in the measured text width.
    EXPECT_NEAR(pagetesting::endOf(prices[0]), 475, 1e-6);
    EXPECT_NEAR(pagetesting::endOf(prices[1]), 528, 1e-6);
    // Text that is no number is printed as stored and adds nothing to the total. "1'000" is read
    // with its thousands mark, and a negative amount is subtracted.
    EXPECT_NE(page.findText("abc"), nullptr);
    EXPECT_NE(page.findText("-3.00"), nullptr);
    EXPECT_NE(page.findText("1'000.00"), nullptr);
    EXPECT_NE(page.findText("2'231.50"), nullptr);  // 1234.5 - 3 + 1000 added up
}

// An invoice carries today's date whatever is stored. A receipt keeps the stored text, underscores
// included, while a quote loses them: "03._5.2021_" becomes "03.5.2021".
TEST(DocumentPage, DatesOfTheKinds) {
    const QDate today(2024, 1, 25);
    EXPECT_EQ(business::pageDate(*findDocumentKind("Rechnung inkl. MwSt."), "03.05.2021", today), "25.01.2024");
    EXPECT_EQ(business::pageDate(*findDocumentKind("Quittung inkl. MwSt."), "03._5.2021", today), "03._5.2021");
    EXPECT_EQ(business::pageDate(*findDocumentKind("Offerte"), "03._5.2021_", today), "03.5.2021");
    // Payment is due ten days later, counted over the ends of month and year.
    EXPECT_EQ(business::dueDate(QDate(2024, 1, 25)), QDate(2024, 2, 4));
    EXPECT_EQ(business::dueDate(QDate(2024, 12, 25)), QDate(2025, 1, 4));
    EXPECT_EQ(business::dueDate(QDate(2024, 2, 25)), QDate(2024, 3, 6));  // a leap year
}

// Sixty rows of 18 need 1080, far more than the 435 between the first row at 355 and the limit at
// 790. The receipt line stands another 250 below the rule under the rows, so the end needs a good
// deal of room as well.
TEST(DocumentPage, LongListsGoOnFurtherPagesAndLoseNoRow) {
    std::vector<DocumentRow> rows;
    for (int i = 1; i <= 60; ++i) rows.push_back({"01.05.2021", QStringLiteral("Artikel %1").arg(i), "1", "10", "10"});
    RecordingPage page;
    const int pages = business::drawDocument(page, document("Quittung inkl. MwSt.", rows));
    EXPECT_GE(pages, 3);
    EXPECT_EQ(page.pageCount(), pages);

    int lastPage = 1;
    double lastY = 0;
    for (int i = 1; i <= 60; ++i) {
        const auto found = page.findTexts(QStringLiteral("Artikel %1").arg(i));
        // Exactly one hit means the row was neither lost nor repeated at a page break. The search
        // compares whole texts, otherwise "Artikel 1" would also find "Artikel 10".
        ASSERT_EQ(found.size(), 1u) << i;
        const auto& row = found[0];
        EXPECT_LE(row.position.y(), 790);
        // A row is either on a later page or lower on the same one. Starting from page 1 and y 0
        // lets the first row pass.
        EXPECT_TRUE(row.page > lastPage || row.position.y() > lastY) << i;  // in order
        lastPage = row.page;
        lastY = row.position.y();
    }
    for (int p = 1; p <= pages; ++p) {
        int heads = 0;
        int footers = 0;
        for (const auto& t : page.texts()) {
            if (t.page != p) continue;
            if (t.text == "Bezeichnung") ++heads;
            if (t.text == "www.muster.ch") ++footers;
            EXPECT_LE(t.position.y(), 813) << t.text.toStdString();
            // Below 790 the footer's baseline at 813 is the one place where text may stand.
            if (t.position.y() > 790) EXPECT_EQ(t.position.y(), 813) << t.text.toStdString();
        }
        EXPECT_EQ(heads, 1) << "page " << p;
        EXPECT_EQ(footers, 1) << "page " << p;
    }
    // the totals, the closing and the receipt block come last, on one page
    const auto* total = page.findText("600.00");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->page, pages);
    // lastPage and lastY still hold the place of row 60 here, so the total of 60 times 10 must
    // come after it.
    EXPECT_TRUE(total->page > lastPage || total->position.y() > lastY);
    ASSERT_NE(page.findText("Betrag dankend erhalten:"), nullptr);
    EXPECT_EQ(page.findText("Betrag dankend erhalten:")->page, pages);
    EXPECT_EQ(page.findText("Ort:")->page, pages);
    EXPECT_EQ(page.findText("Quittung")->page, 1);  // the page head only once
}

// Ten rows end at 355 + 9 * 18 = 517 and the rule follows at 535. On an "exkl." receipt the
// signature line comes 274 below that rule, at 809, which is too low for the first page.
TEST(DocumentPage, TheClosingBlockMovesWholeToTheNextPage) {
    // rows up to y 517: the receipt block would reach past 790
    std::vector<DocumentRow> rows;
    for (int i = 0; i < 10; ++i) rows.push_back({"01.05.2021", QStringLiteral("A%1").arg(i), "1", "1", "1"});
    RecordingPage page;
    EXPECT_EQ(business::drawDocument(page, document("Quittung exkl. MwSt.", rows)), 2);
    EXPECT_EQ(page.findText("A9")->page, 1);
    // The subtotal alone would still have fitted on page 1 at 547; finding it on page 2 shows that
    // the block is not split.
    for (const char* text : {"Zwischensumme ", "Total CHF ", "Besten Dank für Ihren Auftrag.", "Ort:", "Betrag dankend erhalten:"})
        EXPECT_EQ(page.findText(QString::fromUtf8(text))->page, 2) << text;
    EXPECT_EQ(yOf(page, "Zwischensumme "), 82);  // 12 under the rule at the first row's place, 70
    // The rules come in the order they were drawn: a further page gets its footer first, then the
    // table head, then its content.
    std::vector<double> second = ruleYs(page, 2);
    EXPECT_EQ(second.front(), 800);  // the footer
    EXPECT_EQ(second[1], 53);        // the table head's rule
    EXPECT_EQ(second[2], 70);        // the rule under the rows
}

// ---- Long texts ---------------------------------------------------------------

const QString kCabinet = QStringLiteral(
    "Orvik Möbel 4breit(750/750/750/750), 6hoch(350/350/350/350/350/350), 350mm tief, 6 Klapptüren, "
    "2 Klapptüren abschliessbar, 1 Einschubtüre, 1 Einschubtüre abschliessbar, 3 Ausziehtüren, "
    "1 Hängeregister, 1 Einlegerahmen, 4 Zwischentablare 750x350");

// The articles window's page and the order list's: where the rows start
// and how far a row of n description lines moves the next one down.
struct Layout {
    const char* name;
    // Both layouts are drawn through the same signature, so one test body can check them in turn.
    // The result is the number of pages.
    std::function<int(platform::Page&, const DocumentData&)> draw;
    double firstRow;
    // Measured from the first baseline of a row to the first baseline of the next.
    std::function<double(int lines)> advance;
};

// One line moves the next row down by 18 in the articles window and by 10 in the order list, two
// lines by 27 and 19.
std::vector<Layout> layouts() {
    return {
        {"articles window", [](platform::Page& p, const DocumentData& d) { return business::drawDocument(p, d); }, 355,
         [](int n) { return 9.0 * n + 9; }},
        {"order list", [](platform::Page& p, const DocumentData& d) { return business::drawOrderDocument(p, d); }, 315,
         [](int n) { return 9.0 * (n - 1) + 10; }},
    };
}

// The description's lines of a row: the texts at x 95 from its baseline on,
// up to the next row.
std::vector<RecordingPage::Item> descriptionLines(const RecordingPage& page, int onPage, double from, double to) {
    std::vector<RecordingPage::Item> lines;
    for (const auto& t : page.texts()) {
        // The lower bound is included and the upper one is not, so passing the next row's baseline
        // as `to` keeps that row out. The column title "Bezeichnung" also starts at x 95, but it
        // lies above the first row.
        if (t.page == onPage && t.position.x() == 95 && t.position.y() >= from && t.position.y() < to) lines.push_back(t);
    }
    return lines;
}

TEST(DocumentPage, DescriptionsWrapInTheirColumnAndTheRowGrows) {
    for (const Layout& layout : layouts()) {
        RecordingPage page(QSizeF(575, 822));
        layout.draw(page, document("Rechnung inkl. MwSt.", {{"12.05.2025", kCabinet, "2", "2480.5", "4961"},
                                                            {"13.05.2025", "Lieferung", "1", "180", "180"}}));
        const double first = layout.firstRow;
        // The second row is found by its date, which differs from the document's own dates in
        // 2021.
        const auto* next = page.findText("13.05.2025");
        ASSERT_NE(next, nullptr) << layout.name;
        const auto lines = descriptionLines(page, 1, first, next->position.y());
        ASSERT_GE(lines.size(), 3u) << layout.name;
        QString words;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].position.y(), first + 9 * double(i)) << layout.name << " line " << i;
            // The count column's title begins at 400; a description line has to end at least 6
            // before it.
            EXPECT_LE(pagetesting::endOf(lines[i]), 400 - 6) << layout.name << " line " << i;
            EXPECT_EQ(lines[i].font.pointSizeF(), 8);
            words += lines[i].text + QLatin1Char(' ');
        }
        // Joining the lines with blanks must give the original text again. A lost word, or one cut
        // in the middle, would make the two differ.
        EXPECT_EQ(words.simplified(), kCabinet) << layout.name;
        // With three lines the next row is at 355 + 36 = 391 in the articles window and at 315 +
        // 28 = 343 in the order list.
        EXPECT_EQ(next->position.y(), first + layout.advance(int(lines.size()))) << layout.name;
        // count and prices on the row's first line, in their columns
        const std::pair<const char*, double> columns[] = {{"2", 420}, {"2'480.50", 475}, {"4'961.00", 528}};
        for (const auto& [text, end] : columns) {
            const auto* item = page.findText(text);
            ASSERT_NE(item, nullptr) << layout.name << " " << text;
            EXPECT_EQ(item->position.y(), first) << layout.name << " " << text;
            // Count and prices end at the right edge of their columns, however many lines the
            // description takes.
            EXPECT_NEAR(pagetesting::endOf(*item), end, 1e-6) << layout.name << " " << text;
        }
    }
}

// The customer block may reach to 12 before the page width of 575, the company block to 6 before
// the customer's left edge at 340. A text that is too long wraps, and what stands under it moves
// down.
TEST(DocumentPage, LongBlocksOfTheHeadWrapAndPushTheirLinesDown) {
    DocumentData d = document("Rechnung inkl. MwSt.");
    d.customer = {"Schreinerei Müller-Lüdenscheidt & Söhne AG\rz.H. Frau Annemarie Brönnimann-Oberholzer",
                  "Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links", "8640", "Rapperswil-Jona"};
    d.company.FirmaAdresse = "Industriestrasse 7, Gewerbezentrum Nord, Halle 3, Eingang Süd, Tore 4 bis 6";
    RecordingPage page(QSizeF(575, 822));
    business::drawDocument(page, d);
    // the customer block inside the printable width, the address on two lines pushing the town down
    std::vector<RecordingPage::Item> customer;
    for (const auto& t : page.texts()) {
        // 280 is the first rule of the head, so the title at 300 and the table stay out.
        if (t.position.x() == 340 && t.position.y() < 280) customer.push_back(t);
    }
    // Two lines of the name, two of the wrapped address and one of the town.
    ASSERT_EQ(customer.size(), 5u);
    for (std::size_t i = 0; i < customer.size(); ++i) {
        EXPECT_EQ(customer[i].position.y(), 180 + 11 * double(i)) << customer[i].text.toStdString();
        EXPECT_LE(pagetesting::endOf(customer[i]), 575 - 12) << customer[i].text.toStdString();
    }
    EXPECT_EQ(customer[2].text + " " + customer[3].text, d.customer.Adresse);
    EXPECT_EQ(customer[4].text, "8640 Rapperswil-Jona");
    // the company's address wraps short of the customer block; what follows it moves down a line
    QString address;
    for (const auto& t : page.texts()) {
        // The company's address starts at 171 as usual; its second line takes 182, where the town
        // would otherwise stand.
        if (t.position.x() == 37 && (t.position.y() == 171 || t.position.y() == 182)) address += t.text + " ";
    }
    EXPECT_EQ(address.trimmed(), d.company.FirmaAdresse);
    // One line of 11 is added to the usual places: the town goes from 182 to 193, the VAT number
    // from 204 to 215, the date from 215 to 226 and the invoice number from 248 to 259.
    for (const auto& [text, y] : std::vector<std::pair<const char*, double>>{
             {"8000 Zürich", 193}, {"MwSt.-Nr.", 215}, {"Datum", 226}, {"Rechnungsnr.", 259}}) {
        EXPECT_EQ(yOf(page, QString::fromUtf8(text)), y) << text;
    }
    for (const auto& t : page.texts()) {
        if (t.position.x() < 340 && t.position.y() < 280) EXPECT_LE(pagetesting::endOf(t), 340 - 6) << t.text.toStdString();
    }
}

// Sixty articles of two description lines: the page breaks between whole
// rows, every page has the table head and the footer, the totals come once,
// after the last row on the last page.
TEST(DocumentPage, SixtyArticlesOfTwoLinesContinueOnFurtherPages) {
    std::vector<DocumentRow> rows;
    for (int i = 1; i <= 60; ++i)
        rows.push_back({"12.05.2025", QStringLiteral("Artikel %1: Orvik Möbel 4breit(750/750/750/750), 6hoch(350/350/350/"
                                                      "350/350/350), 350mm tief, 6 Klapptüren")
                                          .arg(i),
                        "1", "10", "10"});
    for (const Layout& layout : layouts()) {
        RecordingPage page(QSizeF(575, 822));
        const int pages = layout.draw(page, document("Quittung exkl. MwSt.", rows));
        EXPECT_GE(pages, 2) << layout.name;
        EXPECT_EQ(page.pageCount(), pages);
        int lastPage = 1;
        double lastY = 0;
        for (int i = 1; i <= 60; ++i) {
            // The colon keeps "Artikel 1:" from also matching "Artikel 10:".
            const QString start = QStringLiteral("Artikel %1:").arg(i);
            // Held in one variable because the iterators below must all belong to the same list.
            const auto texts = page.texts();
            const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text.startsWith(start + " "); });
            ASSERT_NE(at, texts.end()) << layout.name << " " << i;
            // its second line right under it, on the same page, above the footer
            const auto second = std::find_if(at + 1, texts.end(), [&](const auto& t) { return t.position.x() == 95; });
            // The search for x 95 passes over the row's count and prices, which stand in other
            // columns, and stops at the next description text.
            ASSERT_NE(second, texts.end()) << layout.name << " " << i;
            EXPECT_EQ(second->page, at->page) << layout.name << " " << i;
            EXPECT_EQ(second->position.y(), at->position.y() + 9) << layout.name << " " << i;
            EXPECT_LE(second->position.y(), 790) << layout.name << " " << i;
            // The window of 10 takes in the baselines at 0 and 9. The following row is at least 19
            // further down, even in the order list, so it cannot be counted by mistake.
            EXPECT_EQ(descriptionLines(page, at->page, at->position.y(), at->position.y() + 10).size(), 2u)
                << layout.name << " " << i;
            EXPECT_TRUE(at->page > lastPage || at->position.y() > lastY) << layout.name << " " << i;
            lastPage = at->page;
            lastY = at->position.y();
        }
        for (int p = 1; p <= pages; ++p) {
            int heads = 0;
            int footers = 0;
            for (const auto& t : page.texts()) {
                // A comparison that holds adds 1, any other text adds 0.
                heads += t.page == p && t.text == "Bezeichnung";
                footers += t.page == p && t.text == "www.muster.ch";
            }
            EXPECT_EQ(heads, 1) << layout.name << " page " << p;
            EXPECT_EQ(footers, 1) << layout.name << " page " << p;
        }
        // The totals must not be repeated on the pages before the last.
        ASSERT_EQ(page.findTexts("Total CHF ").size(), 1u) << layout.name;
        const auto* total = page.findText("Total CHF ");
        EXPECT_EQ(total->page, pages) << layout.name;
        EXPECT_TRUE(total->page > lastPage || total->position.y() > lastY) << layout.name;
        EXPECT_EQ(page.findText("648.60")->page, pages) << layout.name;  // 600 and 8.1 % VAT
    }
}

}  // namespace
