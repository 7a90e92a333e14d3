// The printed quote, invoice and receipt on a recording page.
#include <QImage>
#include <gtest/gtest.h>

#include "business/documentpage.h"
#include "business/pagetesting.h"

namespace {

using business::DocumentData;
using business::DocumentRow;
using business::findDocumentKind;
using platform::RecordingPage;
using pagetesting::ruleYs;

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
    d.letterhead = QImage(2120, 420, QImage::Format_RGB32);
    d.signature = QImage(640, 250, QImage::Format_RGB32);
    return d;
}

std::vector<DocumentRow> twoRows() {
    return {{"01.05.2021", "Schrank 3x2", "1", "100.00", "100.00"}, {"02.05.2021", "Rolle", "2", "25.25", "50.50"}};
}

// The baseline of the text, -1 when it is not on the page.
double yOf(const RecordingPage& page, const QString& text) {
    const auto* item = page.findText(text);
    return item ? item->position.y() : -1;
}

const RecordingPage::Item* imageAt(const RecordingPage& page, double width) {
    for (const auto& item : page.items()) {
        if (item.kind == RecordingPage::Kind::Image && qAbs(item.rect.width() - width) < 1e-6) return &item;
    }
    return nullptr;
}

TEST(DocumentPage, ReceiptBodyOfTwoRowsStandsWhereItBelongs) {
    struct Case {
        const char* kind;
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
        EXPECT_EQ(yOf(page, "Total CHF ") == -1 ? yOf(page, "    (Netto CHF 139.22)") : yOf(page, "Total CHF "), c.totals);
        EXPECT_EQ(yOf(page, "Besten Dank für Ihren Auftrag."), c.closing);
        EXPECT_EQ(yOf(page, "Ort:"), c.place);
        EXPECT_EQ(yOf(page, "Bern"), c.place);
        EXPECT_EQ(page.findText("Bern")->position.x(), 60);
        EXPECT_EQ(yOf(page, "Datum:"), c.place);
        ASSERT_NE(page.findTexts("03.05.2021").size(), 0u);
        EXPECT_EQ(page.findTexts("03.05.2021").back().position, QPointF(210, c.place));
        EXPECT_EQ(yOf(page, "Betrag dankend erhalten:"), c.received);
        const auto* signature = imageAt(page, 120);
        ASSERT_NE(signature, nullptr);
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

TEST(DocumentPage, HeadOfEachKind) {
    using Line = pagetesting::TextAt;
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
        EXPECT_TRUE(letterhead->source.isNull() || letterhead->source == QRectF(0, 0, 2120, 420));
    }
}

TEST(DocumentPage, LetterheadOfOtherProportionsIsFittedWhole) {
    EXPECT_EQ(business::letterheadRect(QSize(1000, 1000)), QRectF(37, 30, 490.0 * 420 / 2120, 490.0 * 420 / 2120));
    EXPECT_EQ(business::letterheadRect(QSize(4240, 420)), QRectF(37, 30, 490, 490.0 * 420 / 4240));
}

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
        for (const auto& t : page.texts()) {
            if (t.position.x() == 340 && t.position.y() < c.address) ys.push_back(t.position.y());
        }
        EXPECT_EQ(ys, c.nameYs) << c.name;
        EXPECT_EQ(yOf(page, "Bahnhofstrasse 1"), c.address) << c.name;
        EXPECT_EQ(yOf(page, "3000 Bern"), c.address + 11) << c.name;
    }
}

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
    EXPECT_NEAR(pagetesting::endOf(prices[0]), 475, 1e-6);
    EXPECT_NEAR(pagetesting::endOf(prices[1]), 528, 1e-6);
    EXPECT_NE(page.findText("abc"), nullptr);
    EXPECT_NE(page.findText("-3.00"), nullptr);
    EXPECT_NE(page.findText("1'000.00"), nullptr);
    EXPECT_NE(page.findText("2'231.50"), nullptr);  // 1234.5 - 3 + 1000 added up
}

TEST(DocumentPage, DatesOfTheKinds) {
    const QDate today(2024, 1, 25);
    EXPECT_EQ(business::pageDate(*findDocumentKind("Rechnung inkl. MwSt."), "03.05.2021", today), "25.01.2024");
    EXPECT_EQ(business::pageDate(*findDocumentKind("Quittung inkl. MwSt."), "03._5.2021", today), "03._5.2021");
    EXPECT_EQ(business::pageDate(*findDocumentKind("Offerte"), "03._5.2021_", today), "03.5.2021");
    EXPECT_EQ(business::dueDate(QDate(2024, 1, 25)), QDate(2024, 2, 4));
    EXPECT_EQ(business::dueDate(QDate(2024, 12, 25)), QDate(2025, 1, 4));
    EXPECT_EQ(business::dueDate(QDate(2024, 2, 25)), QDate(2024, 3, 6));  // a leap year
}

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
        ASSERT_EQ(found.size(), 1u) << i;
        const auto& row = found[0];
        EXPECT_LE(row.position.y(), 790);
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
            if (t.position.y() > 790) EXPECT_EQ(t.position.y(), 813) << t.text.toStdString();
        }
        EXPECT_EQ(heads, 1) << "page " << p;
        EXPECT_EQ(footers, 1) << "page " << p;
    }
    // the totals, the closing and the receipt block come last, on one page
    const auto* total = page.findText("600.00");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->page, pages);
    EXPECT_TRUE(total->page > lastPage || total->position.y() > lastY);
    ASSERT_NE(page.findText("Betrag dankend erhalten:"), nullptr);
    EXPECT_EQ(page.findText("Betrag dankend erhalten:")->page, pages);
    EXPECT_EQ(page.findText("Ort:")->page, pages);
    EXPECT_EQ(page.findText("Quittung")->page, 1);  // the page head only once
}

TEST(DocumentPage, TheClosingBlockMovesWholeToTheNextPage) {
    // rows up to y 517: the receipt block would reach past 790
    std::vector<DocumentRow> rows;
    for (int i = 0; i < 10; ++i) rows.push_back({"01.05.2021", QStringLiteral("A%1").arg(i), "1", "1", "1"});
    RecordingPage page;
    EXPECT_EQ(business::drawDocument(page, document("Quittung exkl. MwSt.", rows)), 2);
    EXPECT_EQ(page.findText("A9")->page, 1);
    for (const char* text : {"Zwischensumme ", "Total CHF ", "Besten Dank für Ihren Auftrag.", "Ort:", "Betrag dankend erhalten:"})
        EXPECT_EQ(page.findText(QString::fromUtf8(text))->page, 2) << text;
    EXPECT_EQ(yOf(page, "Zwischensumme "), 82);  // 12 under the rule at the first row's place, 70
    std::vector<double> second = ruleYs(page, 2);
    EXPECT_EQ(second.front(), 800);  // the footer
    EXPECT_EQ(second[1], 53);        // the table head's rule
    EXPECT_EQ(second[2], 70);        // the rule under the rows
}

}  // namespace
