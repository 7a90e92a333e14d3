// The order documents: their page on a recording page, the data they are
// made of, and the storing of a receipt's or invoice's number.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "business/orderdocument.h"
#include "business/pagetesting.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using business::DocumentData;
using business::DocumentRow;
using business::findDocumentKind;
using business::OrderDocumentMeasures;
using business::OrderDocumentSource;
using pagetesting::endOf;
using pagetesting::ruleYs;
using platform::RecordingPage;

// The line counter below recognises this text by equality, so any row that should take two lines
// has to use this very constant.
const QString kTwoLines = QStringLiteral("Orvik Möbel 4 hoch 3 breit mit 3 Hängeregister, 3 Klappen weiss");

// The description above takes two lines of the text area, every other one.
OrderDocumentMeasures measures() {
    // A fixed line count keeps the expected heights independent of real text layout. footerWidth
    // stays unset, so the footer measures its items itself unless a test supplies widths.
    OrderDocumentMeasures m;
    m.lineCount = [](const QString& text) { return text == kTwoLines ? 2 : 1; };
    return m;
}

shell::Globals company() {
    // Phone and mobile are both filled with different numbers, so the footer tests can tell which
    // of them was printed.
    shell::Globals g;
    g.FirmaName = "Möbel Muster AG";
    g.FirmaVorname = "Hans";
    g.FirmaNachname = "Muster";
    g.FirmaAdresse = "Werkstrasse 5";
    g.FirmaPostleitzahl = "8000";
    g.FirmaOrt = "Zürich";
    g.FirmaMwStNr = "CHE-123.456.789";
    g.FirmaIBAN = "CH93 0076 2011 6238 5295 7";
    g.FirmaEmail = "info@muster.ch";
    g.FirmaTelefon = "044 123 45 67";
    g.FirmaMobile = "079 765 43 21";
    g.FirmaWebSeite = "www.muster.ch";
    g.MwStProzent = "8.1";
    return g;
}

std::vector<DocumentRow> threeRows() {
    // Amounts are plain number texts, without grouping or fixed decimals, so the page has to
    // format them. The first row's date matters beyond its row: quotes and receipts take it as
    // their document date. The empty description still takes one line.
    return {{"03.05.2024", "Schrank", "1", "1240", "1240"},
            {"04.05.2024", kTwoLines, "1", "87.5", "87.5"},
            {"05.05.2024", "", "1", "12.25", "12.25"}};
}

// The result of findDocumentKind goes on as a pointer and isn't dereferenced, so a text that is no
// kind, such as "offen", can be drawn too. Today is 20.05.2024 while the first row says
// 03.05.2024, which shows where a printed date comes from. The number 20001 is passed for quotes
// as well.
DocumentData order(const char* kind, std::vector<DocumentRow> rows = threeRows(), const shell::Globals& g = company()) {
    OrderDocumentSource source;
    source.rows = std::move(rows);
    source.customer = {"Beispiel AG", "Bahnhofstrasse 1", "3000", "Bern"};
    return business::orderDocumentData(findDocumentKind(QString::fromUtf8(kind)), source, "20001",
                                       QDate(2024, 5, 20), g);
}

// A missing text gives -1, a height that no test expects, so the comparison fails without a null
// access.
double yOf(const RecordingPage& page, const QString& text) {
    const auto* item = page.findText(text);
    return item ? item->position.y() : -1;
}

std::vector<double> rowYs(const RecordingPage& page) {
    std::vector<double> ys;
    for (const auto& t : page.texts()) {
        // Row dates are told from the head's date by x: rows start at 37, the head's value at 120.
        // The leading 0 limits this to days 01 to 09, which the rows used here keep to.
        if (t.position.x() == 37 && t.text.startsWith(QStringLiteral("0")) && t.text.endsWith(QStringLiteral(".2024")))
            ys.push_back(t.position.y());
    }
    return ys;
}

// The rules below the table head's rule at 298 and above the footer's.
std::vector<double> bodyRules(const RecordingPage& page, int onPage = 1) {
    std::vector<double> body;
    for (double y : ruleYs(page, onPage)) {
        if (y > 298 && y != 800) body.push_back(y);
    }
    return body;
}

TEST(OrderDocumentPage, RowsAdvanceByTheirTextAreaLinesAndTheTotalsFollow) {
    RecordingPage page;
    // One-line rows advance by 10 and the two-line row by 11: 315, 325, 336, and then the rule
    // under the rows at 346. The return value is the number of pages.
    EXPECT_EQ(business::drawOrderDocument(page, order("Rechnung exkl. MwSt."), measures()), 1);
    EXPECT_EQ(rowYs(page), (std::vector<double>{315, 325, 336}));
    // the amounts as the lists show them, ending at their columns
    ASSERT_EQ(page.findTexts("1'240.00").size(), 2u);
    // With a quantity of 1 the unit price and the row's price are the same text; the first found
    // ends at 475 and the second at 528.
    EXPECT_NEAR(endOf(page.findTexts("1'240.00")[0]), 475, 1e-6);
    EXPECT_NEAR(endOf(page.findTexts("1'240.00")[1]), 528, 1e-6);
    EXPECT_EQ(page.findText(kTwoLines)->position, QPointF(95, 325));
    EXPECT_EQ(page.findText(kTwoLines)->font.pointSizeF(), 8);

    // The totals hang on the rule at 346: the rule above the total is 24 below it and the double
    // rule 41 and 44 below.
    EXPECT_EQ(bodyRules(page), (std::vector<double>{346, 370, 387, 390}));
    struct Line {
        const char* text;
        double y;
        double endsAt;  // 0: starts at 37
    };
    // The rows sum to 1240 + 87.5 + 12.25 = 1339.75; 8.1% of that is 108.52, which makes 1448.27.
    const Line lines[] = {
        {"Zwischensumme ", 358, 0}, {"1'339.75", 358, 528}, {"8.1% MwSt.  ", 367, 0},
        {"108.52", 367, 528},       {"Total CHF ", 382, 0}, {"1'448.27", 382, 528},
        {"Besten Dank für Ihren Auftrag.", 430, 0},
    };
    for (const Line& l : lines) {
        const auto* item = page.findText(QString::fromUtf8(l.text));
        ASSERT_NE(item, nullptr) << l.text;
        EXPECT_EQ(item->position.y(), l.y) << l.text;
        if (l.endsAt) EXPECT_NEAR(endOf(*item), l.endsAt, 1e-6) << l.text;
        else EXPECT_EQ(item->position.x(), 37) << l.text;
    }
    EXPECT_EQ(page.findText("Ort:"), nullptr);
}

TEST(OrderDocumentPage, AReceiptLeavesItsLinesForTheHand) {
    RecordingPage page;
    business::drawOrderDocument(page, order("Quittung inkl. MwSt."), measures());
    EXPECT_EQ(yOf(page, "1'339.75"), 358);
    // The VAT contained in the sum is 1339.75 * 8.1 / 108.1 = 100.39, and 1239.36 is left as net.
    EXPECT_EQ(page.findText("Total inkl. 8.1% MwSt.  CHF 100.39")->position, QPointF(37, 358));
    EXPECT_EQ(page.findText("    (Netto CHF 1'239.36)")->position, QPointF(173, 358));
    EXPECT_EQ(yOf(page, "Besten Dank für Ihren Auftrag."), 406);
    struct Label {
        const char* text;
        QPointF at;
        QLineF line;
    };
    // The labels sit 198 and 240 below the totals line at 358, and each writing line runs 2 below
    // its label.
    const Label labels[] = {
        {"Ort:", {37, 556}, {55, 558, 165, 558}},
        {"Datum:", {172, 556}, {210, 558, 300, 558}},
        {"Betrag dankend erhalten:", {37, 598}, {150, 600, 300, 600}},
    };
    std::vector<QLineF> lines;
    for (const auto& item : page.items()) {
        if (item.kind == RecordingPage::Kind::Line) lines.push_back(item.line);
    }
    for (const Label& l : labels) {
        const auto* item = page.findText(QString::fromUtf8(l.text));
        ASSERT_NE(item, nullptr) << l.text;
        EXPECT_EQ(item->position, l.at) << l.text;
        EXPECT_EQ(item->font.pointSizeF(), 9) << l.text;
        // The lines are searched for without regard to order, because the page's other rules are
        // recorded among them.
        EXPECT_NE(std::find(lines.begin(), lines.end(), l.line), lines.end()) << l.text;
    }
    // nothing written on the lines: no town, no second date, no signature
    EXPECT_EQ(page.findText("Bern"), nullptr);
    EXPECT_EQ(page.findTexts("03.05.2024").size(), 2u);  // the row and the head
    int images = 0;
    // Adds the comparison's result as 0 or 1, so this counts the images.
    for (const auto& item : page.items()) images += item.kind == RecordingPage::Kind::Image;
    EXPECT_EQ(images, 1);  // the letterhead
}

TEST(OrderDocumentPage, TotalsOfAQuoteAndOfNoRows) {
    {
        RecordingPage page;
        // 108.10 is chosen so that 8.1% included VAT comes out even: 8.10 VAT and 100.00 net. One
        // row puts the rule under the rows at 325 and the totals 12 below it.
        business::drawOrderDocument(page, order("Offerte", {{"03.05.2024", "Schrank", "1", "108.10", "108.10"}}),
                                    measures());
        EXPECT_EQ(yOf(page, "Total inkl. 8.1% MwSt.  CHF 8.10"), 337);
        EXPECT_EQ(yOf(page, "    (Netto CHF 100.00)"), 337);
        EXPECT_EQ(yOf(page, "Wir würden uns auf Ihren Auftrag freuen."), 385);
        EXPECT_EQ(page.findText("Besten Dank für Ihren Auftrag."), nullptr);
    }
    RecordingPage page;
    // Without rows the rule stands at 315, where the first row would have been, and the totals are
    // still printed, with zero amounts.
    business::drawOrderDocument(page, order("Rechnung inkl. MwSt.", {}), measures());
    EXPECT_EQ(bodyRules(page), (std::vector<double>{315, 332, 335}));
    EXPECT_EQ(yOf(page, "Total inkl. 8.1% MwSt.  CHF 0.00"), 327);
    EXPECT_EQ(yOf(page, "    (Netto CHF 0.00)"), 327);
    EXPECT_EQ(yOf(page, "0.00"), 327);
}

TEST(OrderDocumentPage, HeadOfEachKind) {
    using Line = pagetesting::TextAt;
    // Each case lists the texts it expects with x, y and point size, then texts that must not
    // appear. Head lines are 11 apart, so an invoice's due date and IBAN move its number from 186
    // down to 208. An invoice is dated today and due ten days later, while receipts and quotes
    // carry the first row's date. A quote shows no number although one is passed.
    const pagetesting::HeadCase cases[] = {
        {"Quittung exkl. MwSt.",
         {{"Quittung", 37, 260, 14}, {"03.05.2024", 120, 175, 9}, {"Quittungsnr.", 37, 186, 9}, {"20001", 120, 186, 9}},
         {"IBAN:", "Zahlbar bis ", "Rechnungsnr."}},
        {"Rechnung inkl. MwSt.",
         {{"Rechnung", 37, 260, 14},
          {"20.05.2024", 120, 175, 9},
          {"Zahlbar bis ", 37, 186, 9},
          {"30.05.2024", 120, 186, 9},
          {"IBAN:", 37, 197, 9},
          {"CH93 0076 2011 6238 5295 7", 120, 197, 9},
          {"Rechnungsnr.", 37, 208, 9},
          {"20001", 120, 208, 9}},
         {"Quittungsnr."}},
        {"Offerte", {{"Offerte", 37, 260, 14}, {"03.05.2024", 120, 175, 9}}, {"20001", "IBAN:", "Quittungsnr."}},
        // a kind text that is none of the five
        {"offen", {}, {"Quittung", "Rechnung", "Offerte", "20001", "20.05.2024", "Zahlbar bis ", "Quittungsnr."}},
    };
    // These appear for every kind, "offen" included. "Datum" is listed twice because it labels
    // both the head's date at 175 and the table's column at 295.
    const std::vector<Line> common = {
        {"Möbel Muster AG", 37, 109, 9}, {"Hans Muster", 37, 120, 9},  {"Werkstrasse 5", 37, 131, 9},
        {"8000 Zürich", 37, 142, 9},     {"MwSt.-Nr.", 37, 164, 9},    {"CHE-123.456.789", 120, 164, 9},
        {"Datum", 37, 175, 9},           {"Beispiel AG", 340, 140, 9}, {"Bahnhofstrasse 1", 340, 151, 9},
        {"3000 Bern", 340, 162, 9},      {"Datum", 37, 295, 9},        {"Bezeichnung", 95, 295, 9},
        {"Anzahl", 400, 295, 9},         {"à", 455, 295, 9},           {"Preis CHF", 488, 295, 9},
    };
    for (const pagetesting::HeadCase& c : cases) {
        RecordingPage page;
        business::drawOrderDocument(page, order(c.kind), measures());
        pagetesting::expectHead(page, c, common);
        const std::vector<double> rules = ruleYs(page);
        // Guards the begin() + 5 below, which would run past the end of a shorter list.
        ASSERT_GE(rules.size(), 5u);
        // Rules are compared in drawing order: the footer's rule at 800 is recorded before those
        // of the totals, whose heights depend on the rows.
        EXPECT_EQ(std::vector<double>(rules.begin(), rules.begin() + 5), (std::vector<double>{85, 240, 270, 298, 800}))
            << c.kind;
        ASSERT_EQ(page.items().front().kind, RecordingPage::Kind::Image);
        const QRectF letterhead = page.items().front().rect;
        EXPECT_EQ(letterhead.topLeft(), QPointF(92.5, 8));
        EXPECT_DOUBLE_EQ(letterhead.width(), 360);
        // The expected height is rounded to two decimals, hence a tolerance of half a unit in the
        // last place.
        EXPECT_NEAR(letterhead.height(), 71.32, 0.005);
    }
}

TEST(OrderDocumentPage, AKindTextThatIsNoneOfTheFiveGetsRowsAndRulesOnly) {
    RecordingPage page;
    business::drawOrderDocument(page, order("offen"), measures());
    EXPECT_EQ(rowYs(page), (std::vector<double>{315, 325, 336}));
    // The rules fall as for included VAT, 17 and 20 below the one under the rows, but no amounts
    // or sentences go with them.
    EXPECT_EQ(bodyRules(page), (std::vector<double>{346, 363, 366}));
    for (const char* text : {"1'339.75", "Zwischensumme ", "Besten Dank für Ihren Auftrag.", "Ort:"})
        EXPECT_EQ(page.findText(QString::fromUtf8(text)), nullptr) << text;
}

TEST(OrderDocumentPage, CustomerBlockForNamesOfOneOrTwoLines) {
    struct Case {
        const char* name;
        std::vector<double> nameYs;  // nothing: no block
        double address;
    };
    // The name starts at 140 and each line takes 11, so the address comes at 151 or 162. A
    // carriage return with a line feed counts as one break. An empty name, or one of three lines,
    // drops the whole block including the address.
    const Case cases[] = {
        {"Beispiel AG", {140}, 151},
        {"Beispiel AG\rz.H. Frau Meier", {140, 151}, 162},
        {"Beispiel AG\r\nz.H. Frau Meier", {140, 151}, 162},
        // a line feed breaks the line too, so the name never runs over the address
        {"Beispiel AG\nz.H. Frau Meier", {140, 151}, 162},
        {"Beispiel AG\rAbteilung\rz.H. Frau Meier", {}, 0},
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        DocumentData d = order("Rechnung exkl. MwSt.");
        d.customer.Kundenname = QString::fromUtf8(c.name);
        RecordingPage page;
        business::drawOrderDocument(page, d, measures());
        std::vector<double> ys;
        for (const auto& t : page.texts()) {
            // Name and address share the x of 340, so the address height separates them. Where no
            // block is expected, anything at 340 is collected and makes the comparison fail.
            if (t.position.x() == 340 && (c.address == 0 || t.position.y() < c.address)) ys.push_back(t.position.y());
        }
        EXPECT_EQ(ys, c.nameYs) << c.name;
        if (c.address == 0) {
            EXPECT_EQ(page.findText("Bahnhofstrasse 1"), nullptr) << c.name;
            EXPECT_EQ(page.findText("3000 Bern"), nullptr) << c.name;
            continue;
        }
        EXPECT_EQ(page.findText("Bahnhofstrasse 1")->position, QPointF(340, c.address)) << c.name;
        EXPECT_EQ(page.findText("3000 Bern")->position, QPointF(340, c.address + 11)) << c.name;
    }
}

TEST(OrderDocumentPage, FooterSpreadsItsItemsOver557) {
    struct Case {
        const char* phone;
        double webWidth;  // the widths of the others: 100, 150, 200
        double gap;
    };
    // The gap is a third of what 557 leaves over, cut to a whole number: 557 - 563 = -6 gives -2,
    // 557 - 555 = 2 gives 0, and 557 - 551 = 6 gives 2. A negative gap lets the items overlap
    // rather than pass the end.
    const Case cases[] = {
        {"044 123 45 67", 113, -2},  // 563 in all
        {"044 123 45 67", 105, 0},   // 555: two thirds cut toward zero
        {"044 123 45 67", 101, 2},   // 551: 2
        {" \t ", 105, 0},            // a blank phone: the mobile stands in
    };
    for (const Case& c : cases) {
        shell::Globals g = company();
        g.FirmaTelefon = QString::fromUtf8(c.phone);
        OrderDocumentMeasures m = measures();
        // Captures g and c by reference, which holds because the page is drawn within the same
        // pass of the loop. The last return covers the phone and the mobile alike, so the fallback
        // doesn't change the sum.
        m.footerWidth = [&](const QString& text) {
            if (text == g.FirmaName) return 100.0;
            if (text == g.FirmaEmail) return 150.0;
            if (text == g.FirmaWebSeite) return c.webWidth;
            return 200.0;
        };
        RecordingPage page;
        business::drawOrderDocument(page, order("Offerte", threeRows(), g), m);
        std::vector<RecordingPage::Item> footer;
        for (const auto& t : page.texts()) {
            // The footer's texts are picked by their height of 813; three rows fit on one page, so
            // there is a single footer.
            if (t.position.y() == 813) footer.push_back(t);
        }
        ASSERT_EQ(footer.size(), 4u) << c.phone;
        const QString phone = QString::fromUtf8(c.phone).trimmed().isEmpty() ? g.FirmaMobile : g.FirmaTelefon;
        EXPECT_EQ(footer[2].text, phone);
        const std::vector<double> xs = {footer[0].position.x(), footer[1].position.x(), footer[2].position.x(),
                                        footer[3].position.x()};
        // Each start is 37 plus the widths before it plus one gap for each item before it. In the
        // first case the last item starts at 487 - 6 = 481 and ends at 481 + 113 = 594.
        EXPECT_EQ(xs, (std::vector<double>{37, 137 + c.gap, 287 + 2 * c.gap, 487 + 3 * c.gap})) << c.phone;
        for (const auto& t : footer) EXPECT_EQ(t.font.pointSizeF(), 7);
    }
}

// Measured in the font they print in, the items end at 594 where the page
// is wide enough; on A4 in the printer dialog's PDF printer (575 wide) they
// end 12 before its edge instead.
TEST(OrderDocumentPage, UnmeasuredFooterItemsEndAt594WhereThePageAllows) {
    struct Case {
        QSizeF page;
        double lastEnd;
        double tolerance;  // the gaps are whole points
    };
    for (const Case& c : {Case{{620, 842}, 594, 3}, Case{{575, 822}, 563, 1e-6}}) {
        RecordingPage page(c.page);
        // measures() sets no footerWidth, so this run depends on the footer's own measuring.
        business::drawOrderDocument(page, order("Offerte"), measures());
        const RecordingPage::Item* web = page.findText("www.muster.ch");
        ASSERT_NE(web, nullptr);
        // Three gaps cut to whole points lose less than 3 together, so on the wide page the end
        // lies above 591 and at most at 594. On the narrow page it must be 575 - 12 = 563 almost
        // exactly.
        EXPECT_LE(endOf(*web), c.lastEnd + 1e-6) << c.page.width();
        EXPECT_GT(endOf(*web), c.lastEnd - c.tolerance) << c.page.width();
        EXPECT_EQ(page.findText("Möbel Muster AG")->position.x(), 37);
    }
}

TEST(OrderDocumentPage, LongOrdersGoOnFurtherPages) {
    std::vector<DocumentRow> rows;
    for (int i = 1; i <= 50; ++i) rows.push_back({"01.05.2024", QStringLiteral("Artikel %1").arg(i), "1", "1", "1"});
    RecordingPage page;
    // Row 48 stands at 315 + 47 * 10 = 785. Row 49 would come at 795, past the limit of 790, so it
    // opens the second page at 315 again.
    EXPECT_EQ(business::drawOrderDocument(page, order("Rechnung exkl. MwSt.", rows), measures()), 2);
    for (int i = 1; i <= 48; ++i) {
        const auto* row = page.findText(QStringLiteral("Artikel %1").arg(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->page, 1);
        EXPECT_EQ(row->position.y(), 315 + 10 * (i - 1));
    }
    EXPECT_EQ(page.findText("Artikel 48")->position.y(), 785);
    EXPECT_EQ(page.findText("Artikel 49")->page, 2);
    EXPECT_EQ(page.findText("Artikel 49")->position.y(), 315);
    EXPECT_EQ(page.findText("Artikel 50")->position.y(), 325);
    // the second page: footer, rule, table head and its rule; the totals after the rows
    EXPECT_EQ(ruleYs(page, 2), (std::vector<double>{800, 270, 298, 335, 359, 376, 379}));
    int heads = 0;
    for (const auto& t : page.texts()) heads += t.page == 2 && t.text == "Bezeichnung" && t.position.y() == 295;
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(page.findText("Total CHF ")->page, 2);
    // The title isn't repeated on the second page.
    EXPECT_EQ(page.findText("Rechnung")->page, 1);
}

TEST(OrderDocumentPage, TheClosingBlockMovesWholeToTheNextPage) {
    // a receipt's block reaches 254 below the rows' rule: past 790 from 545
    std::vector<DocumentRow> rows;
    // 23 rows are the fewest that move the block: their rule stands at 315 + 230 = 545, and 545 +
    // 254 = 799 passes 790, while 22 rows would end at 535 + 254 = 789 and still fit.
    for (int i = 0; i < 23; ++i) rows.push_back({"01.05.2024", QStringLiteral("A%1").arg(i), "1", "1", "1"});
    RecordingPage page;
    EXPECT_EQ(business::drawOrderDocument(page, order("Quittung inkl. MwSt.", rows), measures()), 2);
    // The last row stays on the first page; the rows don't move along with the closing block.
    EXPECT_EQ(page.findText("A22")->page, 1);
    for (const char* text : {"Total inkl. 8.1% MwSt.  CHF 1.72", "Besten Dank für Ihren Auftrag.", "Ort:",
                             "Betrag dankend erhalten:"})
        EXPECT_EQ(page.findText(QString::fromUtf8(text))->page, 2) << text;
    // Index 3 follows the second page's footer rule and its two table head rules, which are drawn
    // first.
    EXPECT_EQ(ruleYs(page, 2)[3], 315);  // the rule under the rows, where the rows would go on
    EXPECT_EQ(yOf(page, "Betrag dankend erhalten:"), 315 + 12 + 240);
}

TEST(OrderDocumentData, DatesNumbersAndTitleOfTheKinds) {
    struct Case {
        const char* kind;
        QDate today;
        const char* date;
        const char* dueDate;
        const char* number;
        const char* title;
    };
    // The dates make the ten days to payment cross a month's end (25.01. to 04.02.) and a year's
    // end (25.12. to 04.01.). A receipt and a quote ignore today and take the first row's date. A
    // null dueDate means that the due date isn't checked.
    const Case cases[] = {
        {"Rechnung inkl. MwSt.", {2024, 1, 25}, "25.01.2024", "04.02.2024", "20001", "Artikel von Beispiel AG"},
        {"Rechnung exkl. MwSt.", {2024, 12, 25}, "25.12.2024", "04.01.2025", "20001", "Artikel von Beispiel AG"},
        {"Quittung inkl. MwSt.", {2024, 1, 25}, "03.05.2024", nullptr, "20001", "Artikel von Beispiel AG"},
        {"Offerte", {2024, 1, 25}, "03.05.2024", nullptr, "", "Offerte von Beispiel AG"},
    };
    for (const Case& c : cases) {
        const business::DocumentKind* kind = findDocumentKind(QString::fromUtf8(c.kind));
        OrderDocumentSource source;
        source.rows = threeRows();
        // The name has two lines, and the expected titles show that just the first goes into the
        // title.
        source.customer = {"Beispiel AG\rz.H. Herr Meier", "Bahnhofstrasse 1", "3000", "Bern"};
        const DocumentData d = business::orderDocumentData(kind, source, "20001", c.today, company());
        EXPECT_EQ(d.date, c.date) << c.kind;
        if (c.dueDate) EXPECT_EQ(d.dueDate, c.dueDate) << c.kind;
        EXPECT_EQ(d.number, c.number) << c.kind;
        EXPECT_EQ(d.MwStProzent, "8.1");
        EXPECT_EQ(d.company.FirmaIBAN, company().FirmaIBAN);
        EXPECT_EQ(d.rows.size(), 3u);
        EXPECT_FALSE(d.letterhead.isNull());
        // Takes the kind by reference, so it must not be null here, unlike in orderDocumentData,
        // which gets the pointer.
        const business::DocumentTitle title = business::orderDocumentTitle(*kind, d);
        EXPECT_EQ(title.TitelKundenname, c.title) << c.kind;
        EXPECT_EQ(title.TitelDatum, c.date) << c.kind;
        EXPECT_EQ(title.TitelNummer, c.number) << c.kind;
    }
}

// The number's storing on a copy of the template database.
class OrderNumberStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Kundenkartei.sqlite");
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/KundenkarteiInstall.sqlite", path));
        // QFile::copy takes over the template's permissions, so a read-only template would give a
        // database that the inserts below can't write to.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::openExisting(path);
        // Two customers are needed to show that a document takes the customer of its own row.
        db.exec("INSERT INTO Kundenkartei (ID, Kundenname, Adresse, Postleitzahl, Ort) VALUES "
                "(7, 'Beispiel AG', 'Bahnhofstrasse 1', '3000', 'Bern'), (8, 'Andere GmbH', 'Gasse 2', '4000', 'Basel')");
        // two orders, their rows mixed; a row of order 5001 from another customer
        db.exec("INSERT INTO Artikel (ID, KundenkarteiID, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum) VALUES "
                "(11, 7, 5001, 'Schrank', 1, 1240, 1240, '03.05.2024'), "
                "(12, 8, 5002, 'Regal', 1, 99, 99, '01.05.2024'), "
                "(13, 7, 5001, 'Rollen', 4, 12.5, 50, '04.05.2024'), "
                "(14, 7, NULL, 'Einzeln', 1, 5, 5, '06.05.2024')");
        counter = dir.filePath("Rechnungsnummer");
        // Written with a line end, as a text file would have it; counterContent() trims it off
        // before comparing.
        writeCounter("20000\n");
    }

    void writeCounter(const QByteArray& content) {
        // The file closes when the function returns, so the content is on disk before the code
        // under test reads or replaces it.
        QFile file(counter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray counterContent() {
        QFile file(counter);
        // An unreadable or missing counter gives an empty array, which differs from any number the
        // tests expect.
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    // Returns a QVariant so that a number never stored, which is NULL, can be told from 0.
    QVariant number(std::int64_t id) {
        return db.scalar("SELECT Rechnungsnr FROM Artikel WHERE ID = ?", {QVariant::fromValue<qlonglong>(id)});
    }

    const business::DocumentKind& invoice = *findDocumentKind("Rechnung exkl. MwSt.");
    // Declared before db because members are destroyed in reverse order: the database goes before
    // the directory that holds its file is removed.
    QTemporaryDir dir;
    db::Database db;
    QString counter;
};

TEST_F(OrderNumberStore, TheOrdersRowsInIdOrderAndTheRowsCustomer) {
    // Row 13 is the selected one, yet row 11 comes first: both carry order number 5001, and the
    // result is sorted by ID, not by the selection. Row 12, of order 5002, lies between them and
    // is left out.
    const auto source = business::readOrderDocumentSource(db, 13);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->rows.size(), 2u);
    EXPECT_EQ(source->rows[0].Bezeichnung, "Schrank");
    EXPECT_EQ(source->rows[1].Bezeichnung, "Rollen");
    // Numbers arrive as plain texts without padding, "12.5" and not "12.50"; formatting is left to
    // the page.
    EXPECT_EQ(source->rows[1].à, "12.5");
    EXPECT_EQ(source->rows[1].Preis, "50");
    EXPECT_EQ(source->rows[1].Datum, "04.05.2024");
    EXPECT_EQ(source->customer.Kundenname, "Beispiel AG");
    EXPECT_EQ(source->customer.Ort, "Bern");

    // a row without an order number prints alone
    const auto single = business::readOrderDocumentSource(db, 14);
    ASSERT_TRUE(single);
    ASSERT_EQ(single->rows.size(), 1u);
    // Its missing order number is no group of its own: the customer's other rows don't come along.
    EXPECT_EQ(single->rows[0].Bezeichnung, "Einzeln");

    db.exec("DELETE FROM Kundenkartei WHERE ID = 8");
    // A row whose customer is gone still gives a source, with an empty customer, and such a
    // document prints without the address block. Just an unknown row ID, such as 99 below, gives
    // none.
    const auto orphan = business::readOrderDocumentSource(db, 12);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->customer.Kundenname, "");
    EXPECT_FALSE(business::readOrderDocumentSource(db, 99));
}

TEST_F(OrderNumberStore, TheSelectedRowAndTheCounterTakeTheNumber) {
    // An empty result means success. The arguments after the row are the new number, the counter's
    // file and the value the counter had before, which is needed to put it back.
    EXPECT_EQ(business::storeOrderDocumentNumber(db, invoice, 13, 20001, counter, 20000), "");
    EXPECT_EQ(number(13).toLongLong(), 20001);
    EXPECT_TRUE(number(11).isNull());  // only the selected row
    EXPECT_EQ(counterContent(), "20001");
}

TEST_F(OrderNumberStore, AFailingUpdateChangesNothing) {
    // The trigger aborts any update of the table, so the very first step of the storing fails.
    db.exec("CREATE TRIGGER Sperre BEFORE UPDATE ON Artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    try {
        // A plain try block is used instead of EXPECT_THROW because the message has to be checked
        // as well: it must be the trigger's own text.
        business::storeOrderDocumentNumber(db, invoice, 13, 20001, counter, 20000);
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "gesperrt");
    }
    EXPECT_TRUE(number(13).isNull());
    // The counter must not run ahead of the rows, or the number 20001 would be skipped.
    EXPECT_EQ(counterContent(), "20000");
}

TEST_F(OrderNumberStore, ACounterThatCannotBeWrittenRollsBack) {
    // The folder "fehlt" doesn't exist, so the file can't be created in it.
    const QString unwritable = dir.filePath("fehlt/Rechnungsnummer");
    // A counter failure is returned as a text naming the file, whereas database failures are
    // thrown; callers have to handle both. The row is NULL again afterwards, so the update isn't
    // committed before the counter is written.
    const QString error = business::storeOrderDocumentNumber(db, invoice, 13, 20001, unwritable, 20000);
    EXPECT_TRUE(error.contains(unwritable)) << error.toStdString();
    EXPECT_TRUE(number(13).isNull());
}

TEST_F(OrderNumberStore, AFailingCommitPutsTheCounterBack) {
    // a deferred foreign key that the update's trigger breaks: COMMIT fails
    db.exec("PRAGMA foreign_keys = ON");
    // A deferred key is checked at COMMIT and not at the insert. The trigger adds a child for the
    // missing parent 99, so the update itself succeeds and the failure comes after the counter has
    // been written.
    db.exec("CREATE TABLE Eltern (ID INTEGER PRIMARY KEY); "
            "CREATE TABLE Kinder (ElternID INTEGER REFERENCES Eltern(ID) DEFERRABLE INITIALLY DEFERRED); "
            "CREATE TRIGGER Bruch AFTER UPDATE ON Artikel BEGIN INSERT INTO Kinder VALUES (99); END");
    EXPECT_THROW(business::storeOrderDocumentNumber(db, invoice, 13, 20001, counter, 20000), db::Error);
    EXPECT_TRUE(number(13).isNull());
    // A rollback covers the database but not a file, so the counter has to be rewritten with the
    // old value 20000 that was passed in.
    EXPECT_EQ(counterContent(), "20000");
}

}  // namespace
