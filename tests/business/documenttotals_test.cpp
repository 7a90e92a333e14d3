// The totals block under the article rows of quotes, invoices and receipts.
#include <gtest/gtest.h>

#include "business/documenttotals.h"
#include "business/pagetesting.h"
#include "platform/fonts.h"

namespace {

using business::findDocumentKind;
using platform::RecordingPage;

struct Expected {
    const char* text;
    double x;  // start, or end when `ends`
    double y;
    bool ends;
};

// The count is compared first, so a text that is added or dropped fails even when the listed ones
// are in place. Heights must match exactly, while x gets a tolerance because the end of a text
// depends on its measured width.
void expectTexts(const RecordingPage& page, std::initializer_list<Expected> expected) {
    ASSERT_EQ(page.texts().size(), expected.size());
    for (const Expected& e : expected) {
        const auto* item = page.findText(QString::fromUtf8(e.text));
        ASSERT_NE(item, nullptr) << e.text;
        EXPECT_EQ(item->position.y(), e.y) << e.text;
        EXPECT_NEAR(e.ends ? pagetesting::endOf(*item) : item->position.x(), e.x, 1e-6) << e.text;
    }
}

// The tests draw the totals without the rest of the document, so the font is set here; measured
// widths depend on it.
RecordingPage pageWithFont() {
    RecordingPage page;
    QFont font(platform::kDefaultFontName);
    font.setPointSizeF(8);
    page.setFont(font);
    return page;
}

TEST(DocumentTotals, VatIncludedIsWorkedOutOfTheSum) {
    RecordingPage page = pageWithFont();
    // Included VAT is sum * 8.1 / 108.1: 150.50 gives 11.28 and leaves 139.22 net. Heights hang on
    // the 391 passed in: texts 12 below, the double rule 17 and 20 below, the closing sentence 60
    // below, which is also the returned height.
    const double closing =
        business::drawTotalsAndClosing(page, 391, *findDocumentKind("Quittung inkl. MwSt."), 100.00 + 50.50, "8.1");
    EXPECT_EQ(closing, 451);
    expectTexts(page, {{"150.50", 528, 403, true},
                       {"Total inkl. 8.1% MwSt.  CHF 11.28", 37, 403, false},
                       {"    (Netto CHF 139.22)", 173, 403, false},
                       {"Besten Dank für Ihren Auftrag.", 37, 451, false}});
    EXPECT_EQ(pagetesting::ruleYs(page), (std::vector<double>{391, 408, 411}));
}

TEST(DocumentTotals, VatAddedComesUnderASubtotal) {
    RecordingPage page = pageWithFont();
    // Added VAT is 150.50 * 0.081 = 12.19, which makes 162.69. The two extra lines put the total
    // 36 below the start and the closing sentence 84 below, against 12 and 60 for included VAT.
    const double closing =
        business::drawTotalsAndClosing(page, 391, *findDocumentKind("Rechnung exkl. MwSt."), 100.00 + 50.50, "8.1");
    EXPECT_EQ(closing, 475);
    expectTexts(page, {{"Zwischensumme ", 37, 403, false},
                       {"150.50", 528, 403, true},
                       {"8.1% MwSt.  ", 37, 412, false},
                       {"12.19", 528, 412, true},
                       {"Total CHF ", 37, 427, false},
                       {"162.69", 528, 427, true},
                       {"Besten Dank für Ihren Auftrag.", 37, 475, false}});
    EXPECT_EQ(pagetesting::ruleYs(page), (std::vector<double>{391, 415, 432, 435}));
}

TEST(DocumentTotals, AmountsAreGroupedAndAQuoteClosesWithItsSentence) {
    RecordingPage page = pageWithFont();
    // A rate of 0 still prints the VAT line, and the net then equals the sum.
    business::drawTotalsAndClosing(page, 355, *findDocumentKind("Offerte"), 1234.5, "0");
    expectTexts(page, {{"1'234.50", 528, 367, true},
                       {"Total inkl. 0% MwSt.  CHF 0.00", 37, 367, false},
                       {"    (Netto CHF 1'234.50)", 173, 367, false},
                       {"Wir würden uns auf Ihren Auftrag freuen.", 37, 415, false}});
}

TEST(DocumentTotals, ALongVatLinePushesTheNetNoteBehindIt) {
    RecordingPage page = pageWithFont();
    business::drawTotalsAndClosing(page, 355, *findDocumentKind("Offerte"), 81'234'567.89, "8.1");
    const auto* vat = page.findText("Total inkl. 8.1% MwSt.  CHF 6'086'956.52");
    const auto* net = page.findText("    (Netto CHF 75'147'611.37)");
    ASSERT_TRUE(vat && net);
    // Makes sure that the amount is long enough for this case: at its usual 173 the net note would
    // start less than 4 behind the VAT line.
    EXPECT_GT(pagetesting::endOf(*vat) + 4, 173);
    EXPECT_NEAR(net->position.x(), pagetesting::endOf(*vat) + 4, 1e-6);
    EXPECT_EQ(net->position.y(), vat->position.y());
}

}  // namespace
