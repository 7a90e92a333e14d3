/*
 * Checks the printed parts list from three sides: as recorded texts and positions, as text runs
 * read back from a PDF, and as pixels of an image. A test fills a PartsListInput with the captions
 * and fields of the calculator window, has it drawn with a price lookup, and compares rows, heads,
 * totals, customer block, footer or sketch with places and amounts worked out by hand. The sketch
 * leaves values behind in the shell's globals, so the fixture resets them before each test.
 * Positions are in points from the top-left corner of the page.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/partslist.h"
#include "core/numbers.h"
#include "db/database.h"
#include "drawing/cabinetdrawing.h"
#include "partslistfixture.h"
#include "pdftext.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "shell/pictures.h"
#include "support/fakeui.h"

namespace {

using partslist_fixture::calculatedCabinet;
using partslist_fixture::freshWindow;
using partslist_fixture::lookupOf;
using partslist_fixture::PrintedRow;
using partslist_fixture::rowsOf;
using partslist_fixture::samplePrices;
using platform::RecordingPage;

// Colours tell apart the texts that share a line. The tests find an amount by its line and colour:
// light blue for row prices and the new price totals, green for the percent totals, grey for
// counts and for the names of the totals.
const QColor kGrey(128, 128, 128);
const QColor kDarkBlue(0, 0, 168);
const QColor kLightBlue(140, 140, 255);
const QColor kGreen(2, 162, 15);

class PartsList : public ::testing::Test {
protected:
    void SetUp() override { shell::resetGlobals(); }

    // Draws on a fresh page and leaves the outcome in result, so a second call overwrites that of
    // the first. When asked is given, it collects the article numbers that are looked up, in the
    // order of the lookups.
    RecordingPage print(const calc::PartsListInput& in, std::vector<int>* asked = nullptr) {
        RecordingPage page;
        result = calc::drawPartsList(page, in, lookupOf(samplePrices(), asked));
        return page;
    }

    calc::PartsListResult result;
};

struct ExpectedRow {
    const char* name;
    const char* count;
    const char* price;
};

// The calculated cabinet of the fixture, in print order, priced with VAT 8.1:
// label rows print their price caption, fixed and price-list rows
// ((n × net) / 100) × 108.1.
const std::vector<ExpectedRow> kCabinetRows = {
    {"Rohr 750", "8", "160.02"},
    {"Rohr 500", "8", "121.07"},
    {"Rohr 350", "24", "1'037.76"},
    {"Rohr 250", "6", "58.37"},
    {"Kugeln", "24", "181.62"},
    {"Nivelierfüsse", "6", "32.43"},
    {"750x350", "3", "142.70"},
    {"750x250", "2", "81.52"},
    {"500x350", "3", "111.89"},
    {"500x250", "1", "31.13"},
    {"350x350A", "4", "103.77"},
    {"350x250A", "2", "43.24"},
    {"Schlitzrohr 750", "2", "64.86"},
    {"Fronten 750x350", "2", "160.98"},       // 2 × 74.46
    {"Fronten 750x250", "1", "80.49"},        // 74.46
    {"Fronten 500x250", "1", "73.50"},        // 67.99
    {"Griffset", "3", "78.77"},               // 3 × 24.29
    {"Schlossgriffset", "1", "47.65"},        // 44.08
    {"Schloss für Türen, 2 Schlüssel", "1", "10.81"},  // article 14262 at 10
    {"Scheren", "2", "35.09"},                // 2 × 16.23
    {"Dämpferpaket zu Scheren", "2", "5.06"}, // 2 × 2.34
    {"Bef. Set. Klapptüren", "1", "26.26"},   // 24.29
    {"Ausziehtablar 750x350", "2", "150.48"}, // 2 × 69.6
    {"Ausziehtablar 500x350", "1", "50.77"},  // 46.97
    {"Teleskopauszüge Paar 350", "3", "179.14"},  // 3 × 27.62 × 2
    {"Tablarwinkel Paar 350", "3", "28.60"},      // 3 × 4.41 × 2
    {"Bef. Set. Ausziehtablar 350", "3", "62.36"},  // 3 × 19.23
    {"Bef. Set. Ausziehtüre", "3", "105.27"},       // 3 × 32.46
    {"Zwischentablar 750x350", "1", "45.30"},
    {"Zwischentablarträgerset", "1", "9.19"},        // 11140 at 8.5
    {"Seiten-/Zwischenwand 350x250", "2", "54.05"},  // 2 × 16786 at 25
    {"Stirn-/Rückwand 500x250", "2", "129.72"},      // 2 × 16795 at 60
    {"Einschubtür ohne Beschläge 500x350", "1", "108.10"},
    {"Tablar zu Einschubtür 500x350", "1", "37.83"},  // 37.835 lies below the half
    {"Einschubtür-Heber 500", "2", "23.78"},
    {"Führungsprofil Einschubtür Paar", "1", "17.30"},  // 14998 at 9 + 14999 at 7
    {"Griffset zu Einschubtür", "1", "16.21"},        // 16.215 likewise
    {"Zubehörset für Einschubtür", "1", "21.62"},
};

TEST_F(PartsList, PrintsEveryArticleOfTheCabinetWithCountAndPrice) {
    const RecordingPage page = print(calculatedCabinet());
    // With 38 rows the last one stands at 120 + 9 × 37 = 453. They all fit into the left column
    // here, and the tests of the totals and of the column break build on these places.
    const auto rows = rowsOf(page);
    ASSERT_EQ(rows.size(), kCabinetRows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kCabinetRows[i].name);
        EXPECT_EQ(rows[i].name, kCabinetRows[i].name);
        EXPECT_EQ(rows[i].count, kCabinetRows[i].count);
        EXPECT_EQ(rows[i].price, kCabinetRows[i].price);
        // one after the other, 9 points apart, in the left column at size 8
        EXPECT_EQ(rows[i].y, 120 + 9 * int(i));
        EXPECT_EQ(rows[i].nameX, 30);
        EXPECT_EQ(rows[i].size, 8);
    }
    EXPECT_TRUE(result.unpricedArticles.isEmpty());
    EXPECT_EQ(result.pages, 1);
}

TEST_F(PartsList, PriceModes) {
    struct Case {
        QString mode;
        bool rowPrices;
        bool percentTotals;
        bool newPriceTotals;
    };
    const Case cases[] = {
        {calc::kMitPreisen, true, true, true},
        {calc::kNurProzentpreise, false, true, false},
        {calc::kOhnePreise, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        calc::PartsListInput in = calculatedCabinet();
        in.PopupMenuPreise = c.mode;
        in.texts["LabelAnzahlHöhe"] = "2000 mm";  // with the right column and its heads
        std::vector<int> asked;
        const RecordingPage page = print(in, &asked);
        const auto rows = rowsOf(page);
        ASSERT_EQ(rows.size(), kCabinetRows.size());
        for (const PrintedRow& row : rows) EXPECT_EQ(row.price.isEmpty(), !c.rowPrices) << row.name.toStdString();
        // the price list is asked only when prices are printed
        EXPECT_EQ(asked.empty(), !c.rowPrices);
        // At 2000 mm the rows break into the right column, so there are two sets of heads. Anzahl
        // appears in both whatever the mode, while Preis goes with the row prices.
        EXPECT_EQ(page.findTexts("Preis").size(), c.rowPrices ? 2u : 0u);
        EXPECT_EQ(page.findTexts("Anzahl").size(), 2u);
        EXPECT_EQ(page.findText("Prozentpreis") != nullptr, c.percentTotals);
        EXPECT_EQ(page.findText("MwSt. Prozentpreis") != nullptr, c.percentTotals);
        EXPECT_EQ(page.findText("Neupreis") != nullptr, c.newPriceTotals);
        EXPECT_EQ(page.findText("MwSt. Neupreis") != nullptr, c.newPriceTotals);
    }
}

TEST_F(PartsList, TotalsShowTheWindowsLabelsAndTheVatTheyContain) {
    const RecordingPage page = print(calculatedCabinet());
    const double lastRow = 120 + 9 * double(kCabinetRows.size() - 1);
    struct Line {
        const char* name;
        const char* figure;
        double dy;
        QColor colour;
    };
    const Line lines[] = {
        {"Prozentpreis", "1'728.35", 18, kGreen},             // caption unchanged
        {"MwSt. Prozentpreis", "129.51", 26, kGreen},         // 1728.35 × 8.1 / 108.1
        {"Neupreis", "3'456.70", 42, kLightBlue},
        {"MwSt. Neupreis", "259.01", 50, kLightBlue},         // 3456.70 × 8.1 / 108.1
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        const auto* name = page.findText(l.name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->position, QPointF(30, lastRow + l.dy));
        EXPECT_EQ(name->color, kGrey);
        const auto* figure = page.findText(l.figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->position.y(), lastRow + l.dy);
        // Amounts are right-aligned. Their left edge depends on the width of the text, so the test
        // checks the right edge, which lies 185 to the right of where the name starts: 30 + 185 =
        // 215.
        EXPECT_NEAR(figure->position.x() + figure->width, 215, 1e-6);
        EXPECT_EQ(figure->color, l.colour);
    }
}

TEST_F(PartsList, VatLinesGiveTheVatContainedInTheAmount) {
    struct Case {
        const char* total;
        const char* percent;
        const char* vat;
        const char* expected;
    };
    // The apostrophe in 1'081.00 is a group separator, so the line shows 1081 × 8.1 / 108.1 =
    // 81.00. An empty total counts as 0 and still prints its VAT line.
    const Case cases[] = {
        {"200.00", "8.1", "MwSt. Neupreis", "14.99"},
        {"1'081.00", "8.1", "MwSt. Neupreis", "81.00"},
        {"0.00", "8.1", "MwSt. Neupreis", "0.00"},
        {"", "8.1", "MwSt. Neupreis", "0.00"},
        {"107.70", "7.7", "MwSt. Neupreis", "7.70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        calc::PartsListInput in = freshWindow();
        in.texts["LabelPreisTotal"] = c.total;
        in.MwStProzent = c.percent;
        const RecordingPage page = print(in);
        const auto* name = page.findText(c.vat);
        ASSERT_NE(name, nullptr);
        bool found = false;
        // The amount is what is being checked, so it is found by its line and its light blue
        // colour; the name on the same line is grey. found keeps the test from passing when there
        // is no such text.
        for (const auto& t : page.texts()) {
            if (t.position.y() == name->position.y() && t.color == kLightBlue) {
                EXPECT_EQ(t.text, c.expected);
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
    // The total already includes the VAT, so the share is 200 × 8.1 / 108.1 = 14.986 and not 200 ×
    // 8.1 / 100 = 16.20. Rounding to 14.99 is left to the printing.
    EXPECT_NEAR(calc::containedVat(200, 8.1), 14.986, 0.001);
}

TEST_F(PartsList, RowsBreakIntoTheRightColumnOnce) {
    calc::PartsListInput in = calculatedCabinet();
    in.texts["LabelAnzahlHöhe"] = "2000 mm";  // row limit 437
    const RecordingPage page = print(in);
    const auto rows = rowsOf(page);
    ASSERT_EQ(rows.size(), kCabinetRows.size());
    // rows 120 ... 444 on the left: the one at 444 is the first at or below 437
    const std::size_t left = 37;
    // Counted from 0, row 36 stands at 120 + 9 × 36 = 444. It is already past 437 but still
    // printed on the left; the break takes effect after it, which leaves row 37 for the right
    // column.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        EXPECT_EQ(rows[i].name, kCabinetRows[i].name);
        if (i < left) {
            EXPECT_EQ(rows[i].y, 120 + 9 * int(i));
            EXPECT_EQ(rows[i].nameX, 30);
            EXPECT_NEAR(rows[i].countEnd, 175, 1e-6);
            EXPECT_NEAR(rows[i].priceEnd, 215, 1e-6);
            EXPECT_EQ(rows[i].size, 8);
        } else {
            // below the right column's heads at 209 (one-line customer name)
            EXPECT_EQ(rows[i].y, 221 + 9 * int(i - left));
            // The right column is the left one moved by 310: names from 30 to 340, counts from 175
            // to 485, prices from 215 to 525. The type size drops from 8 to 7.
            EXPECT_EQ(rows[i].nameX, 340);
            EXPECT_NEAR(rows[i].countEnd, 485, 1e-6);
            EXPECT_NEAR(rows[i].priceEnd, 525, 1e-6);
            EXPECT_EQ(rows[i].size, 7);
        }
    }
    const auto heads = page.findTexts("Bezeichnung");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[1].position, QPointF(340, 209));
    EXPECT_EQ(heads[1].color, kDarkBlue);
    EXPECT_TRUE(heads[1].font.bold());
    EXPECT_EQ(page.findTexts("Anzahl")[1].position, QPointF(460, 209));
    EXPECT_EQ(page.findTexts("Preis")[1].position, QPointF(508, 209));
    // the totals follow in the right column
    const auto* percent = page.findText("Prozentpreis");
    ASSERT_NE(percent, nullptr);
    // The distance of 18 from the last row is the same as on the left, so here the totals begin at
    // 221 + 18 = 239.
    EXPECT_EQ(percent->position, QPointF(340, rows.back().y + 18));
}

TEST_F(PartsList, RowLimitFollowsTheFurnitureHeight) {
    // The taller the cabinet, the higher up its sketch begins and the earlier the rows must stop.
    // The figures agree with int((813 − H / 6.46) / 2 + 186): for 1060 mm that is int(324.46 +
    // 186) = 510. An empty or worded caption counts as height 0 and gives 592. For −5000 mm the
    // formula would give 979, which is cut off at 782.
    const std::pair<const char*, int> cases[] = {
        {"1060 mm", 510}, {"2000 mm", 437}, {"", 592}, {"keine", 592},
        {"-5000 mm", 782},  // never below the footer
    };
    for (const auto& [caption, limit] : cases) EXPECT_EQ(calc::rowLimitForHeight(caption), limit) << caption;
}

TEST_F(PartsList, TotalsMoveRightWhenTheyDoNotFitBelowTheRows) {
    // the 38 rows end at 453, just above the limit of 454: no column break,
    // but the four total lines do not fit below them on the left
    calc::PartsListInput in = calculatedCabinet();
    in.texts["LabelAnzahlHöhe"] = "1780 mm";  // limit 454
    const RecordingPage page = print(in);
    const auto rows = rowsOf(page);
    ASSERT_FALSE(rows.empty());
    // every row fits on the left: the last one, at 453, is above 454
    EXPECT_EQ(rows.back().y, 453);
    EXPECT_EQ(rows.back().nameX, 30);
    const auto* percent = page.findText("Prozentpreis");
    ASSERT_NE(percent, nullptr);
    // In the right column the totals start 36 above the last row instead of 18 below it, at 417,
    // and their last line is 32 further down at 449. On the left that line would have stood at 453
    // + 50 = 503, well past the limit of 454.
    EXPECT_EQ(percent->position, QPointF(340, 453 - 36));
    const auto* vat = page.findText("MwSt. Neupreis");
    ASSERT_NE(vat, nullptr);
    EXPECT_EQ(vat->position, QPointF(340, 453 - 36 + 32));
}

TEST_F(PartsList, BeforeAnyCalculationNoRowsAndNoSketch) {
    std::vector<int> asked;
    const RecordingPage page = print(freshWindow(), &asked);
    EXPECT_TRUE(rowsOf(page).empty());
    EXPECT_TRUE(asked.empty());
    for (const auto& item : page.items()) EXPECT_NE(item.kind, RecordingPage::Kind::Painting);
    // the rows hand over 111: the totals start at 129
    const auto* percent = page.findText("Prozentpreis");
    ASSERT_NE(percent, nullptr);
    // 111 is one row step of 9 above the place of the first row at 120, and the totals follow at
    // their usual distance: 111 + 18 = 129.
    EXPECT_EQ(percent->position, QPointF(30, 129));
    EXPECT_NE(page.findText("Bezeichnung"), nullptr);
    EXPECT_NE(page.findText("Anzahl Möbel"), nullptr);
}

// Counts as the Parts' examples give them: (inputs) -> every printed row.
TEST_F(PartsList, CountsOfComputedRows) {
    struct Case {
        const char* what;
        QMap<QString, QString> texts;
        std::vector<std::pair<QString, QString>> rows;
    };
    // A flap door takes two Scheren, and two Dämpferpakete at height 350 but one at 250, so one
    // door 500x350 and two doors 500x250 give two separate rows of 2 with the same name. A flap
    // door with Schlossgriff gets a Schlossgriffset and a lock instead of a Griffset. Slotted
    // tubes and extra shelves are typed for one cabinet and multiplied by TextFieldAnzahlMöbel, as
    // in 3 × 2 = 6, while the castors stay at the typed 4.
    const std::vector<Case> cases = {
        {"slotted tubes for two cabinets, castors as typed",
         {{"TextFieldAnzahlSchlitzrohr750", "3"}, {"TextFieldAnzahlMöbel", "2"}, {"TextFieldAnzahlLenkrolleHart", "4"}},
         {{"Lenkrolle hart", "4"}, {"Schlitzrohr 750", "6"}}},
        {"slotted tubes without cabinets still print",
         {{"TextFieldAnzahlSchlitzrohr500", "3"}, {"TextFieldAnzahlMöbel", "0"}},
         {{"Schlitzrohr 500", "0"}}},
        {"three flap doors 750x350",
         {{"LabelAnzahlKlapptüren750_350", "3"}},
         {{"Fronten 750x350", "3"}, {"Griffset", "3"}, {"Scheren", "6"}, {"Dämpferpaket zu Scheren", "6"},
          {"Bef. Set. Klapptüren", "3"}}},
        {"one lockable flap door 750x250",
         {{"LabelAnzahlKlapptüren750_250Schlossgriff", "1"}},
         {{"Fronten 750x250", "1"}, {"Schlossgriffset", "1"}, {"Schloss für Türen, 2 Schlüssel", "1"}, {"Scheren", "2"},
          {"Dämpferpaket zu Scheren", "1"}, {"Bef. Set. Klapptüren", "1"}}},
        {"damper packs of both heights",
         {{"LabelAnzahlKlapptüren500_350", "1"}, {"LabelAnzahlKlapptüren500_250", "2"}},
         {{"Fronten 500x350", "1"}, {"Fronten 500x250", "2"}, {"Griffset", "3"}, {"Scheren", "6"},
          {"Dämpferpaket zu Scheren", "2"}, {"Dämpferpaket zu Scheren", "2"}, {"Bef. Set. Klapptüren", "3"}}},
        {"two pull-out doors 750x350",
         {{"LabelAnzahlAusziehtüren750_350", "2"}},
         {{"Fronten 750x350", "2"}, {"Griffset", "2"}, {"Ausziehtablar 750x350", "2"}, {"Teleskopauszüge Paar 350", "2"},
          {"Tablarwinkel Paar 350", "2"}, {"Bef. Set. Ausziehtablar 350", "2"}, {"Bef. Set. Ausziehtüre", "2"}}},
        {"an extra pull-out shelf on three cabinets",
         {{"TextFieldAnzahlAusziehtablar500_350", "1"}, {"TextFieldAnzahlMöbel", "3"}},
         {{"Ausziehtablar 500x350", "3"}, {"Teleskopauszüge Paar 350", "3"}, {"Tablarwinkel Paar 350", "3"},
          {"Bef. Set. Ausziehtablar 350", "3"}}},
        {"intermediate shelves on two cabinets",
         {{"TextFieldAnzahlZwischentablar750_350", "2"}, {"TextFieldAnzahlZwischentablar500_350", "1"},
          {"TextFieldAnzahlMöbel", "2"}},
         {{"Zwischentablar 750x350", "4"}, {"Zwischentablar 500x350", "2"}, {"Zwischentablarträgerset", "6"}}},
        {"hanging files as the caption says",
         {{"LabelAnzahlHängeregister", "2"}, {"LabelPreisHängeregister", "120.50"}},
         {{"Hängeregister", "2"}}},
        {"inlay frames",
         {{"LabelAnzahlEinlegerahmen750_350", "1"}, {"LabelAnzahlEinlegerahmen500_350", "2"}},
         {{"Seiten-/Zwischenwand 350x350", "6"}, {"Stirn-/Rückwand 750x350", "2"}, {"Stirn-/Rückwand 500x350", "4"}}},
        {"one lockable sliding door 750x350",
         {{"LabelAnzahlEinschubtüren750_350Schlossgriff", "1"}},
         {{"Schloss für Türen, 2 Schlüssel", "1"}, {"Einschubtür ohne Beschläge 750x350", "1"},
          {"Tablar zu Einschubtür 750x350", "1"}, {"Einschubtür-Heber 750", "2"},
          {"Führungsprofil Einschubtür Paar", "1"}, {"Griffset zu Einschubtür", "1"},
          {"Zubehörset für Einschubtür", "1"}}},
        {"zero, empty, negative and text counts print nothing",
         {{"LabelAnzahl750er", "0"}, {"LabelAnzahl500er", ""}, {"LabelAnzahl350er", "-2"}, {"LabelAnzahl250er", "viele"},
          {"TextFieldAnzahlSchlitzrohr350", "x"}},
         {}},
    };
    // Some rows add up several sizes: 2 × 2 + 1 × 2 = 6 shelves need 6 Zwischentablarträgersets,
    // and 1 + 2 inlay frames need 3 × 2 = 6 side walls of 350x350. Stirn-/Rückwand keeps a row for
    // each width, with two pieces to a frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc::PartsListInput in = freshWindow();
        // A fresh window prints no rows by itself, so whatever appears on the page comes from the
        // fields the case sets.
        for (auto it = c.texts.begin(); it != c.texts.end(); ++it) in.texts[it.key()] = it.value();
        // Whether a slotted tube row is printed depends on the typed count and not on the product:
        // 3 tubes for 0 cabinets still give a row with the count 0.
        const auto rows = rowsOf(print(in));
        std::vector<std::pair<QString, QString>> printed;
        for (const PrintedRow& r : rows) printed.emplace_back(r.name, r.count);
        // The whole lists are compared, so an additional row or a different order fails as well as
        // a wrong count.
        EXPECT_EQ(printed, c.rows);
        // printed rows stand 9 apart whatever was left out between them
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].y, 120 + 9 * int(i));
    }
}

TEST_F(PartsList, PricesFromFixedAmountsAndThePriceList) {
    struct Case {
        QMap<QString, QString> texts;
        QString row;
        QString price;
    };
    // The amount is rounded once, after count and VAT: 4 × 67.99 × 1.081 = 293.98876 gives 293.99,
    // whereas rounding a single front to 73.50 first would give 294.00. Three flap doors need 6
    // Scheren, so 6 × 16.23 × 1.081 = 105.27. Rails are counted in pairs but priced by the piece:
    // 1 × 27.62 × 2 × 1.081 = 59.71. The lock comes from the price list: 2 × 10 × 1.081 = 21.62.
    const std::vector<Case> cases = {
        {{{"LabelAnzahlKlapptüren750_350", "2"}}, "Fronten 750x350", "160.98"},
        {{{"LabelAnzahlKlapptüren750_250", "2"}}, "Fronten 750x250", "160.98"},
        {{{"LabelAnzahlAusziehtüren500_350", "4"}}, "Fronten 500x350", "293.99"},
        {{{"LabelAnzahlKlapptüren500_250", "3"}}, "Scheren", "105.27"},
        {{{"LabelAnzahlAusziehtüren750_350", "2"}}, "Ausziehtablar 750x350", "150.48"},
        {{{"LabelAnzahlAusziehtüren500_350", "1"}}, "Teleskopauszüge Paar 350", "59.71"},
        {{{"LabelAnzahlAusziehtüren500_350", "3"}}, "Tablarwinkel Paar 350", "28.60"},
        {{{"LabelAnzahlAusziehtüren500_250", "1"}}, "Bef. Set. Ausziehtüre", "35.09"},
        {{{"LabelAnzahlAusziehtüren500_250Schlossgriff", "2"}}, "Schloss für Türen, 2 Schlüssel", "21.62"},
        {{{"LabelAnzahlEinlegerahmen750_350", "1"}}, "Stirn-/Rückwand 750x350", "216.20"},
        // two articles for the same count: (3 × 9 + 3 × 7) × 1.081
        {{{"LabelAnzahlEinschubtüren750_350", "1"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff", "2"}},
         "Führungsprofil Einschubtür Paar", "51.89"},
        // a price caption is read with its group separators and written again
        {{{"LabelAnzahl750er", "80"}, {"LabelPreis750er", "1'600.20"}}, "Rohr 750", "1'600.20"},
        {{{"LabelAnzahl750er", "80"}, {"LabelPreis750er", "1600.2"}}, "Rohr 750", "1'600.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        calc::PartsListInput in = freshWindow();
        for (auto it = c.texts.begin(); it != c.texts.end(); ++it) in.texts[it.key()] = it.value();
        bool found = false;
        for (const PrintedRow& r : rowsOf(print(in))) {
            // A door brings several rows with it, and those the case does not name are skipped.
            // found makes sure that the wanted one was printed at all.
            if (r.name != c.row) continue;
            EXPECT_EQ(r.price, c.price);
            found = true;
        }
        EXPECT_TRUE(found);
    }
    // Exact to nine places, so amountWithVat must not round: 2 × 74.46 × 1.081 = 160.98252.
    EXPECT_NEAR(calc::amountWithVat(2, 74.46, 8.1), 160.98252, 1e-9);
}

TEST_F(PartsList, PriceListIsAskedOnlyForPrintedRowsAndMissingPricesAreReported) {
    calc::PartsListInput in = freshWindow();
    in.texts["LabelAnzahlEinschubtüren750_350"] = "1";
    std::vector<int> asked;
    QMap<int, double> prices = samplePrices();
    // With this article gone the lookup has no price for it, while the other articles of the same
    // door keep theirs.
    prices.remove(15019);
    RecordingPage page;
    const auto res = calc::drawPartsList(page, in, lookupOf(prices, &asked));
    // Seven lookups serve six rows, because the Führungsprofil pair adds up two articles, 14998
    // and 14999. The parentheses keep the commas of the braced list from being read as further
    // macro arguments.
    EXPECT_EQ(asked, (std::vector<int>{15020, 11366, 15019, 14998, 14999, 15024, 15234}));
    EXPECT_EQ(res.unpricedArticles, QList<int>{15019});
    for (const PrintedRow& r : rowsOf(page)) {
        // A missing price does not drop the row. It is printed with 0.00, and the article number
        // is handed back in unpricedArticles.
        if (r.name == "Einschubtür-Heber 750") EXPECT_EQ(r.price, "0.00");
    }

    // a failing price list is reported once, the list still prints
    const db::NetPriceLookup failing = [](int) -> std::optional<double> { throw db::Error("no such table: Preisliste"); };
    RecordingPage page2;
    // drawPartsList has to catch the db::Error itself. The caller gets its text in databaseError,
    // and the six rows are printed nevertheless.
    const auto res2 = calc::drawPartsList(page2, in, failing);
    EXPECT_EQ(res2.databaseError, "no such table: Preisliste");
    EXPECT_EQ(rowsOf(page2).size(), 6u);
}

TEST_F(PartsList, PriceListLookupReadsTheNetPrice) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lagerliste.sqlite");
    {
        // The block ends this Database before the same file is opened again below.
        db::Database d = db::Database::createNew(path);
        d.exec("CREATE TABLE Preisliste (ID INTEGER PRIMARY KEY AUTOINCREMENT, Artikelnummer TEXT, Artikel TEXT, "
               "PreisOhneMwSt TEXT)");
        d.exec("INSERT INTO Preisliste (Artikelnummer, Artikel, PreisOhneMwSt) VALUES "
               "('14262', 'Schloss', '10.50'), ('11140', 'Trägerset', NULL), ('15024', 'Griffset', '')");
    }
    db::Database d = db::Database::openExisting(path);
    const auto lookup = db::priceListLookup(d);
    // The price column holds text: '10.50' reads as 10.5. NULL, an empty text and an article that
    // is not listed give no value instead of 0, so a caller can tell a missing price from a price
    // of zero.
    EXPECT_EQ(lookup(14262), 10.5);
    EXPECT_EQ(lookup(11140), std::nullopt);
    EXPECT_EQ(lookup(15024), std::nullopt);
    EXPECT_EQ(lookup(99999), std::nullopt);
    d.exec("DROP TABLE Preisliste");
    // The lookup was made while the table still existed. It queries at the time of the call, so it
    // now throws instead of answering from earlier results or reporting no price.
    EXPECT_THROW(lookup(14262), db::Error);
}

TEST_F(PartsList, FixedPricesAreOneTable) {
    const auto& table = calc::fixedPrices();
    EXPECT_EQ(table.size(), 13);
    EXPECT_EQ(calc::fixedNetPrice(calc::FixedPrice::Fronten750), 74.46);
    EXPECT_EQ(calc::fixedNetPrice(calc::FixedPrice::BefSetAusziehtüre), 32.46);
}

TEST_F(PartsList, HeadAndCustomerBlock) {
    struct Case {
        QString name;
        // A y of -1 leaves the exact place open. The order of the lines and a distance of at least
        // 8 between them are checked all the same.
        std::vector<std::pair<QString, double>> lines;  // texts at x 340 and their y
        bool delivery;
        double secondHead;
    };
    // A one-line name puts the address at 163, 174 and 185 with the heads at 209. A two-line name
    // starts it at 171 and moves on by 9, with the heads at 217. A wrapped address adds a line and
    // shifts the heads by one step: 209 + 11 = 220, or 217 + 9 = 226. When the first line of the
    // name is empty, the heading Lieferadresse is left out but the address is still printed.
    const std::vector<Case> cases = {
        {"Müller Möbel AG",
         {{"Müller Möbel AG", 152}, {"Bahnhofstrasse 12", 163}, {"8001 Zürich", 174}, {"+41 (0)44 123 45 67", 185}},
         true, 209},
        {"Beispiel AG\rEinkauf",
         {{"Beispiel AG", 152}, {"Bahnhofstrasse 12", 171}, {"8001 Zürich", 180}, {"+41 (0)44 123 45 67", 189}},
         true, 217},
        {"\rEinkauf", {{"Einkauf", -1}, {"Bahnhofstrasse 12", 171}}, false, 217},
        {"", {{"Bahnhofstrasse 12", 163}, {"8001 Zürich", 174}}, false, 209},
        // a third line pushes the address down instead of dropping the block
        {"Beispiel AG\rEinkauf\rz. H. Frau Meier",
         {{"Beispiel AG", 152}, {"z. H. Frau Meier", -1}, {"Bahnhofstrasse 12", -1}, {"+41 (0)44 123 45 67", -1}},
         true, -1},
        // an address too long for the page wraps and pushes the lines below, and the right column, down
        {"Müller Möbel AG",
         {{"Müller Möbel AG", 152}, {"Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links,", 163}, {"Eingang Hofseite", 174},
          {"8001 Zürich", 185}, {"+41 (0)44 123 45 67", 196}},
         true, 220},
        {"Beispiel AG\rEinkauf",
         {{"Beispiel AG", 152}, {"Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links,", 171}, {"Eingang Hofseite", 180},
          {"8001 Zürich", 189}, {"+41 (0)44 123 45 67", 198}},
         true, 226},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        calc::PartsListInput in = calculatedCabinet();
        in.TextFieldKundenname = c.name;
        // The cases with the long address are recognised by their third expected line. The check
        // of the size comes first because one list has just two lines and must not be read past
        // its end.
        if (c.lines.size() > 2 && c.lines[2].first == "Eingang Hofseite")
            in.TextFieldAdresse = "Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links, Eingang Hofseite";
        // At this height the rows run over into the right column, so that it gets heads whose
        // place depends on the customer block above them.
        in.texts["LabelAnzahlHöhe"] = "2000 mm";
        const RecordingPage page = print(in);
        const auto* delivery = page.findText("Lieferadresse");
        EXPECT_EQ(delivery != nullptr, c.delivery);
        if (delivery) {
            EXPECT_EQ(delivery->position, QPointF(340, 132));
            EXPECT_EQ(delivery->font.pointSizeF(), 9);
        }
        // Starts far above the page so that the first line passes the distance check.
        double lastY = -100;
        for (const auto& [text, y] : c.lines) {
            const auto* t = page.findText(text);
            ASSERT_NE(t, nullptr) << text.toStdString();
            EXPECT_EQ(t->position.x(), 340);
            EXPECT_EQ(t->color, kGrey);
            if (y > 0) EXPECT_EQ(t->position.y(), y);
            EXPECT_GE(t->position.y(), lastY + 8);  // in this order, none on another
            EXPECT_LE(t->position.x() + t->width, page.textLimit());
            lastY = t->position.y();
        }
        const auto rows = rowsOf(page);
        const auto heads = page.findTexts("Bezeichnung");
        ASSERT_EQ(heads.size(), 2u);
        if (c.secondHead > 0) EXPECT_EQ(heads[1].position.y(), c.secondHead);
        EXPECT_GT(heads[1].position.y(), lastY);
        // Row 37 is the first one of the right column and stands 12 below the heads, wherever the
        // customer block has pushed them.
        EXPECT_EQ(rows[37].y, heads[1].position.y() + 12);
    }
}

TEST_F(PartsList, PageHeadCarriesDateNumberColourAndPieces) {
    const RecordingPage page = print(calculatedCabinet());
    const std::pair<const char*, QPointF> texts[] = {
        {"Bezeichnung", {30, 105}}, {"Anzahl", {150, 105}},       {"Preis", {198, 105}},
        {"19.12.2026", {340, 105}}, {"Möbelnr.  42", {470, 105}}, {"Enzianblau", {470, 129}},
        {"Anzahl Möbel", {470, 117}},
    };
    for (const auto& [text, at] : texts) {
        const auto* t = page.findText(text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->position, at) << text;
        EXPECT_TRUE(t->font.bold()) << text;
    }
    // the number of pieces at 520, or 4 after its label where that reaches further
    const auto* label = page.findText("Anzahl Möbel");
    // Several rows print a count of 1 as well, so this check relies on findText giving the number
    // that belongs to the page head.
    const auto* pieces = page.findText("1");
    ASSERT_TRUE(label && pieces);
    EXPECT_EQ(pieces->position, QPointF(std::max(520.0, label->position.x() + label->width + 4), 117));
    EXPECT_TRUE(pieces->font.bold());
    bool logo = false;
    for (const auto& item : page.items()) {
        if (item.kind == RecordingPage::Kind::Image) {
            EXPECT_EQ(item.rect, QRectF(92.5, 8, 360, 140));
            EXPECT_EQ(item.source, QRectF(0, 0, 640, 250));
            logo = true;
        }
    }
    // the letterhead is drawn when the picture is delivered
    EXPECT_EQ(logo, shell::pictures::Logotest6() != nullptr);
}

TEST_F(PartsList, FooterSpreadsTheCompanyData) {
    struct Case {
        QString phone;
        QString expectedThird;
    };
    // A phone number made up of blanks counts as missing, and the third place of the footer then
    // shows the other number.
    const Case cases[] = {{"+41 (0)44 000 00 00", "+41 (0)44 000 00 00"}, {"  ", "+41 (0)79 000 00 00"}};
    for (const Case& c : cases) {
        calc::PartsListInput in = calculatedCabinet();
        in.FirmenTelefon = c.phone;
        const RecordingPage page = print(in);
        std::vector<RecordingPage::Item> footer;
        for (const auto& t : page.texts()) {
            // The line alone identifies the footer: 813 lies below the rule at 800, and rows and
            // totals end above it.
            if (t.position.y() == 813) footer.push_back(t);
        }
        ASSERT_EQ(footer.size(), 4u);
        EXPECT_EQ(footer[0].text, "Orvik Möbel GmbH");
        EXPECT_EQ(footer[0].position.x(), 37);
        EXPECT_EQ(footer[1].text, "info@orvik.ch");
        EXPECT_EQ(footer[2].text, c.expectedThird);
        EXPECT_EQ(footer[3].text, "www.orvik.ch");
        // The gaps depend on how wide the texts are, so the test asks for no more than that they
        // stand side by side without touching and that the last one ends by 582.
        for (std::size_t i = 1; i < footer.size(); ++i) {
            EXPECT_GT(footer[i].position.x(), footer[i - 1].position.x() + footer[i - 1].width);
        }
        EXPECT_LE(footer[3].position.x() + footer[3].width, 582);
        bool line = false;
        for (const auto& item : page.items()) {
            if (item.kind == RecordingPage::Kind::Line && item.line == QLineF(37, 800, 527, 800)) line = true;
        }
        EXPECT_TRUE(line);
    }
}

TEST_F(PartsList, LongListsContinueOnANewPageAndLoseNothing) {
    // every article, a customer name of many lines and a tall cabinet: the
    // right column runs past the footer
    calc::PartsListInput in = freshWindow();
    for (const QString& name : calc::partsListTextNames()) {
        if (name.startsWith("LabelAnzahl") || name.startsWith("TextFieldAnzahl")) in.texts[name] = "1";
    }
    // LabelAnzahlHöhe begins with the prefix used in the loop above, so its real value has to be
    // set after the loop, or a 1 could replace it. At 5000 mm the left column ends early and many
    // rows have to go to the right.
    in.texts["LabelAnzahlHöhe"] = "5000 mm";
    in.texts["LabelPreisTotal"] = "9'999.00";
    // Twenty lines of name push the heads of the right column far down the page, and the space
    // left below them is too short for the remaining rows.
    in.TextFieldKundenname = "A\rB\rC\rD\rE\rF\rG\rH\rI\rJ\rK\rL\rM\rN\rO\rP\rQ\rR\rS\rT";
    in.FirmenName = "Orvik Möbel GmbH";
    const RecordingPage page = print(in);
    const auto rows = rowsOf(page);
    EXPECT_EQ(rows.size(), 60u);
    EXPECT_EQ(result.pages, 2);
    EXPECT_EQ(page.pageCount(), 2);
    int onSecond = 0;
    for (const PrintedRow& r : rows) {
        // No row may stand lower than 790, which keeps the list clear of the footer's rule at 800.
        EXPECT_LE(r.y, 790) << r.name.toStdString();
        if (r.page == 2) {
            ++onSecond;
            // The new page begins in the left column again, and the rows left over here do not
            // fill it.
            EXPECT_EQ(r.nameX, 30);
        }
    }
    EXPECT_GT(onSecond, 0);
    // heads and footer again on the new page, the totals at its end
    int heads2 = 0;
    int footer2 = 0;
    for (const auto& t : page.texts()) {
        if (t.page == 2 && t.text == "Bezeichnung") ++heads2;
        if (t.page == 2 && t.text == "Orvik Möbel GmbH" && t.position.y() == 813) ++footer2;
    }
    EXPECT_EQ(heads2, 1);
    EXPECT_EQ(footer2, 1);
    const auto* vat = page.findText("MwSt. Neupreis");
    ASSERT_NE(vat, nullptr);
    EXPECT_EQ(vat->page, 2);
    EXPECT_GT(vat->position.y(), rows.back().y);
}

// --- the sketch ---------------------------------------------------------------

calc::PartsListInput oneCell() {
    calc::PartsListInput in = freshWindow();
    // A total above zero is needed, or the sketch would not be drawn at all.
    in.texts["LabelPreisTotal"] = "100.00";
    in.texts["LabelAnzahlBreite"] = "773 mm";
    in.texts["LabelAnzahlHöhe"] = "460 mm";
    in.grid = calc::GridTexts();  // column 1 "750er", row 1 "350er"
    in.grid.cell(1, 1) = "leer";
    // With castors there is a width label below the cell, which makes the sketch reach too near
    // the footer and shrink. Tests that want it at full size set this to 0.
    in.Füsse = 2;
    return in;
}

// Draws the sketch alone and collects the cells in the order in which they are visited. The 82 is
// the L of the position formulas, a number of text lines that shifts the sketch down. The factor
// handed back through scale is 1 unless the sketch had to shrink.
std::vector<drawing::CellVisit> sketchOf(const calc::PartsListInput& in, RecordingPage& page, double* scale = nullptr) {
    std::vector<drawing::CellVisit> visits;
    const double factor =
        calc::drawCabinetSketch(page, in, 82, [&visits](const drawing::CellVisit& v, const drawing::RunningExtents&) {
            visits.push_back(v);
        });
    if (scale) *scale = factor;
    return visits;
}

TEST_F(PartsList, SketchOfOneCell) {
    RecordingPage page;
    double scale = 0;
    const auto visits = sketchOf(oneCell(), page, &scale);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].PosX, 0);
    // Cells are drawn at 0.16 of their size in mm, so 750 × 350 becomes 120 × 56. H is the drawn
    // height of the cabinet, here 56, and the result is 82 − 28 + 75 = 129.
    EXPECT_EQ(visits[0].PosY, 82 - 28 + 75);  // L − H / 2 + 75
    EXPECT_EQ(visits[0].Breite, 750);
    EXPECT_EQ(visits[0].Höhe, 350);
    EXPECT_EQ(visits[0].Inhalt, "leer");
    const auto& g = shell::globals();
    // The running sums are back at 0 when the sketch is done, whereas the size of the last cell
    // stays behind in the globals.
    EXPECT_EQ(g.SummeBreite, 0);
    EXPECT_EQ(g.SummeHöhe, 0);
    EXPECT_EQ(g.LetzteZellenBreite, 120);
    EXPECT_EQ(g.LetzteZellenHöhe, 56);

    // placed on the page by the outer dimensions: the cell's corner at
    // x (576 − 773 / 6.46) / 2 = 228, y (813 − 460 / 6.46) / 2 + 129 + 217 =
    // 716; the connector balls on its corners stand out a little. The
    // castors' width label under it would end less than 6 above the
    // footer's rule: the sketch is scaled down about that corner until it
    // ends 6 above it.
    ASSERT_EQ(page.items().size(), 1u);
    // The whole sketch is a single item on the page. The labels inside it are not items of their
    // own and are reached through textBoxes.
    const QRectF drawn = page.items()[0].rect;
    EXPECT_LT(scale, 1);
    EXPECT_GT(scale, 0.8);
    // The corner at 228 stays put while the sketch shrinks, so the centre moves towards it: half
    // of the width 120 × scale lies to its right.
    EXPECT_NEAR(drawn.center().x(), 228 + 60 * scale, 1);
    EXPECT_NEAR(drawn.top(), 716, 5);
    EXPECT_GE(drawn.width(), 120 * scale);
    EXPECT_GE(drawn.height(), 56 * scale);
    double lowest = 0;
    for (const auto& t : page.textBoxes()) lowest = std::max(lowest, t.box.bottom());
    // 794 is the footer's rule at 800 less the gap of 6, measured at the lowest label and not at
    // the cell.
    EXPECT_NEAR(lowest, 794, 0.5);
}

TEST_F(PartsList, ASketchThatEndsAboveTheFooterKeepsItsPlaceAndSize) {
    calc::PartsListInput in = oneCell();
    in.Füsse = 0;  // no castors, no width label under the cell
    RecordingPage page;
    double scale = 0;
    sketchOf(in, page, &scale);
    // The cell ends at about 716 + 56 = 772, above 794, so the factor must be exactly 1 and not
    // merely close to it.
    EXPECT_EQ(scale, 1);
    ASSERT_EQ(page.items().size(), 1u);
    const QRectF drawn = page.items()[0].rect;
    EXPECT_NEAR(drawn.center().x(), 228 + 60, 1);
    EXPECT_NEAR(drawn.top(), 716, 5);
    EXPECT_GE(drawn.width(), 120);
    EXPECT_LE(drawn.bottom(), 794);
}

// A cabinet of six rows reaches down to the footer: its sketch, labels and
// all, is scaled down about its top-left corner to end 6 above the rule.
TEST_F(PartsList, ATallCabinetsSketchIsScaledToEndAboveTheFooter) {
    calc::PartsListInput in = oneCell();
    for (int r = 1; r <= calc::kRows; ++r) {
        // Six rows of 56 make 336 points and four columns of 120 make 480; these are the figures
        // used for the expected place and width below.
        in.grid.rowHeight(r) = "350er";
        for (int c = 1; c <= 4; ++c) in.grid.cell(r, c) = "leer";
    }
    for (int c = 1; c <= 4; ++c) in.grid.columnWidth(c) = "750er";
    in.texts["LabelAnzahlBreite"] = "3040 mm";
    in.texts["LabelAnzahlHöhe"] = "2160 mm";
    in.Füsse = 1;
    RecordingPage page;
    double scale = 0;
    const auto visits = sketchOf(in, page, &scale);
    EXPECT_EQ(visits.size(), 24u);
    EXPECT_LT(scale, 1);
    // the cabinet's corner stays where it was placed
    const int left = int((576 - 3040 / 6.46) / 2);
    // The parts are cut to whole numbers one by one: 239 + (82 − 168 + 75) + 217 = 239 − 11 + 217
    // = 445. At full size the cells would end at 445 + 336 = 781, still above 794, so it is what
    // hangs below them that calls for the scaling.
    const int top = int((813 - 2160 / 6.46) / 2) + int(82 - 336 / 2.0 + 75) + 217;
    const QRectF drawn = page.items()[0].rect;
    EXPECT_NEAR(drawn.left(), left, 5);
    EXPECT_NEAR(drawn.top(), top, 5);
    EXPECT_NEAR(drawn.width(), 480 * scale, 10);
    // its labels: the row heights left of it, the column widths under it, the lowest ending at 794
    int widths = 0;
    double lowest = 0;
    for (const auto& t : page.textBoxes()) {
        lowest = std::max(lowest, t.box.bottom());
        widths += t.text == "750";
    }
    EXPECT_EQ(widths, 4);
    EXPECT_NEAR(lowest, 794, 0.5);
}

TEST_F(PartsList, NoSketchWithoutATotal) {
    // A total that is zero, negative, empty or not a number means there is nothing to show: no
    // cell is visited, nothing is put on the page and the running sums stay at 0.
    for (const char* total : {"0.00", "", "-12.00", "keiner"}) {
        calc::PartsListInput in = oneCell();
        in.texts["LabelPreisTotal"] = total;
        RecordingPage page;
        EXPECT_TRUE(sketchOf(in, page).empty()) << total;
        EXPECT_TRUE(page.items().empty()) << total;
        EXPECT_EQ(shell::globals().SummeBreite, 0);
        EXPECT_EQ(shell::globals().SummeHöhe, 0);
    }
}

// --- the real page ------------------------------------------------------------

QString outputFolder() {
    // Setting the variable to a folder keeps the PDF and the picture there for viewing. The folder
    // must exist already, since neither QPdfWriter nor QImage creates one.
    const QString keep = qEnvironmentVariable("ZENRECH_PRINT_OUTPUT");
    return keep.isEmpty() ? testing_support::tempHome() : keep;
}

// The rows that print one count label or count field as it stands.
const std::vector<std::pair<QString, QString>> kOneLabelRows = {
    {"LabelAnzahl750er", "Rohr 750"},
    {"LabelAnzahl500er", "Rohr 500"},
    {"LabelAnzahl350er", "Rohr 350"},
    {"LabelAnzahl250er", "Rohr 250"},
    {"LabelAnzahlKonnektoren", "Konnektoren"},
    {"LabelAnzahlKugeln", "Kugeln"},
    {"LabelAnzahlNivelierfüsse", "Nivelierfüsse"},
    {"LabelAnzahl750_350", "750x350"},
    {"LabelAnzahl750_250", "750x250"},
    {"LabelAnzahl500_350", "500x350"},
    {"LabelAnzahl500_250", "500x250"},
    {"LabelAnzahl350_350A", "350x350A"},
    {"LabelAnzahl350_350I", "350x350I"},
    {"LabelAnzahl350_250A", "350x250A"},
    {"LabelAnzahl350_250I", "350x250I"},
    {"LabelAnzahl750_350ver", "750x350 verk."},
    {"LabelAnzahl500_350ver", "500x350 verk."},
    {"TextFieldAnzahlLenkrolleWeich", "Lenkrolle weich"},
    {"TextFieldAnzahlLenkrolleHart", "Lenkrolle hart"},
    {"TextFieldAnzahlLenkrolleWeichArr", "Lenkrolle weich arr."},
    {"TextFieldAnzahlLenkrolleHartArr", "Lenkrolle hart arr."},
    {"LabelAnzahlHängeregister", "Hängeregister"},
};

QString priceLabelOf(const QString& countSource) {
    // LabelAnzahl750er becomes LabelPreis750er, and TextFieldAnzahlLenkrolleHart becomes
    // LabelPreisLenkrolleHart: the price caption has the prefix LabelPreis whether the count is a
    // label or a field.
    QString name = countSource;
    name.replace("TextFieldAnzahl", "LabelPreis");
    name.replace("LabelAnzahl", "LabelPreis");
    return name;
}

// The fixture's cabinet as the calculate button leaves the window: the
// label texts come from the calculation itself, priced from the template
// price list.
calc::PartsListInput calculatedByTheCalculation(const QString& priceList) {
    calc::PartsListInput in = calculatedCabinet();
    // The counts written by hand in the fixture are cleared first. Otherwise a count that the
    // calculation failed to set would still be there and hide the gap.
    in.texts = freshWindow().texts;
    for (const auto& [name, text] : partslist_fixture::calculatedTexts(priceList)) in.texts[name] = text;
    return in;
}

TEST_F(PartsList, CalculatedCabinetPrintsIntoAPdfWithEveryArticleAndTheWindowsTotals) {
    QTemporaryDir dir;
    const QString priceList = dir.filePath("Lagerliste.sqlite");
    // The test works on a copy, so the template price list stays as it is.
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", priceList));
    const calc::PartsListInput in = calculatedByTheCalculation(priceList);
    // Spot checks that the calculation did fill the window. With empty captions the comparisons
    // below would have little left to compare, and without a total there would be no sketch.
    ASSERT_EQ(in.text("LabelAnzahlKlapptüren750_350"), "1");
    ASSERT_NE(in.text("LabelPreisTotal"), "0.00");

    const QString path = outputFolder() + "/Stueckliste.pdf";
    {
        db::Database prices = db::Database::openExisting(priceList);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the origin is the corner of the paper, so places read from the PDF can
        // be compared directly with page coordinates.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        platform::PainterPage page(&writer);
        ASSERT_TRUE(page.isActive());
        const auto res = calc::drawPartsList(page, in, db::priceListLookup(prices));
        EXPECT_TRUE(res.unpricedArticles.isEmpty());
        ASSERT_TRUE(page.finish());
    }
    QString error;
    // The block above had to end first: the PDF is complete once the page is finished and the
    // writer is gone.
    const auto runs = pdftext::readRuns(path, &error);
    ASSERT_FALSE(runs.empty()) << error.toStdString();

    const auto find = [&runs](const QString& text) -> const pdftext::Run* {
        for (const auto& r : runs) {
            if (r.text == text) return &r;
        }
        return nullptr;
    };
    // the text that ends at x on the line y, in the colour
    const auto onLine = [&runs](double y, double endX, const QColor& colour) -> QString {
        // Counts and prices are right-aligned, so they are found by their right edge. The
        // tolerance of 0.05 allows for the rounding of numbers in the PDF. An empty text comes
        // back when nothing matches, which fails the comparison with a count or amount.
        for (const auto& r : runs) {
            if (std::abs(r.position.y() - y) < 0.05 && std::abs(r.endX - endX) < 0.05 && r.color == colour)
                return r.text;
        }
        return QString();
    };

    // every article row of the PDF, in order: black names at x 30
    std::vector<const pdftext::Run*> names;
    for (const auto& r : runs) {
        // The range of lines leaves out the heads at 105 and the footer at 813, and the colour
        // leaves out the grey names of the totals.
        if (r.color == QColor(0, 0, 0) && std::abs(r.position.x() - 30) < 0.05 && r.position.y() >= 115 &&
            r.position.y() < 795)
            names.push_back(&r);
    }
    // what must be there: every count the calculation put above zero with
    // the window's count and price, then the rows counted from the doors,
    // shelves and inlay frames
    struct Wanted {
        QString name;
        QString count;
        QString price;  // empty: any amount above 0
    };
    std::vector<Wanted> wanted;
    for (const auto& [source, name] : kOneLabelRows) {
        // The lists are compared place by place later on, so kOneLabelRows has to follow the print
        // order. Rows with a count of zero are left out because the page does not print them
        // either.
        if (core::Val(in.text(source)) > 0) wanted.push_back({name, in.text(source), in.text(priceLabelOf(source))});
    }
    wanted.push_back({"Schlitzrohr 750", "2", in.text("LabelPreisSchlitzrohr750")});
    // From the first door row on, the fixture's table supplies names and counts but not prices,
    // since the template price list need not agree with the sample prices. Zwischentablar 750x350
    // is the exception, as the window has a price caption for it.
    const auto firstDoorRow = std::find_if(kCabinetRows.begin(), kCabinetRows.end(),
                                           [](const ExpectedRow& r) { return QString(r.name) == "Fronten 750x350"; });
    for (auto it = firstDoorRow; it != kCabinetRows.end(); ++it) {
        const bool fromLabel = QString(it->name) == "Zwischentablar 750x350";
        wanted.push_back({it->name, it->count, fromLabel ? in.text("LabelPreisZwischentablar750_350") : QString()});
    }
    // If the calculation left its counts at zero, the expected and the printed rows would shrink
    // together unnoticed. The table gives 25 rows from the doors on and the slotted tube one more,
    // so at least four must come from the labels.
    ASSERT_GE(wanted.size(), 30u);
    ASSERT_EQ(names.size(), wanted.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(wanted[i].name.toStdString());
        const double y = names[i]->position.y();
        EXPECT_EQ(names[i]->text, wanted[i].name);
        EXPECT_NEAR(y, 120 + 9 * double(i), 0.05);
        EXPECT_EQ(onLine(y, 175, kGrey), wanted[i].count);
        const QString price = onLine(y, 215, kLightBlue);
        if (!wanted[i].price.isEmpty()) EXPECT_EQ(price, wanted[i].price);
        // One to three digits, then groups of three after an apostrophe, then two decimals, as in
        // 1'037.76. This also covers the rows whose amount is not fixed in advance.
        EXPECT_TRUE(QRegularExpression("^\\d{1,3}('\\d{3})*\\.\\d\\d$").match(price).hasMatch()) << price.toStdString();
        EXPECT_GT(core::CDbl(price), 0);
    }

    // the totals as the window's labels show them, the VAT they contain
    const double vatPercent = 8.1;
    const pdftext::Run* percent = find("Prozentpreis");
    const pdftext::Run* total = find("Neupreis");
    const pdftext::Run* totalVat = find("MwSt. Neupreis");
    ASSERT_TRUE(percent && total && totalVat);
    // (figures end 185 right of their names, in whichever column they stand)
    const double figures = percent->position.x() + 185;
    EXPECT_EQ(onLine(percent->position.y(), figures, kGreen), in.text("LabelProzentAnzeige"));
    EXPECT_EQ(onLine(total->position.y(), figures, kLightBlue), in.text("LabelPreisTotal"));
    EXPECT_EQ(onLine(totalVat->position.y(), figures, kLightBlue),
              core::formatAmount(core::CDbl(in.text("LabelPreisTotal")) * vatPercent / (100 + vatPercent)));

    // customer block and footer
    for (const char* text : {"Lieferadresse", "Müller Möbel AG", "Bahnhofstrasse 12", "8001 Zürich",
                             "+41 (0)44 123 45 67"}) {
        ASSERT_NE(find(text), nullptr) << text;
        EXPECT_NEAR(find(text)->position.x(), 340, 0.05) << text;
    }
    for (const char* text : {"Orvik Möbel GmbH", "info@orvik.ch", "+41 (0)44 000 00 00", "www.orvik.ch"}) {
        ASSERT_NE(find(text), nullptr) << text;
        EXPECT_NEAR(find(text)->position.y(), 813, 0.05) << text;
    }
    ASSERT_NE(find("Möbelnr.  42"), nullptr);
    EXPECT_NEAR(find("Möbelnr.  42")->position.x(), 470, 0.05);
    // the sketch's row heights stand left of it
    for (const char* height : {"250", "350"}) {
        ASSERT_NE(find(height), nullptr) << height;
        // The sketch is centred about 288, the middle of the 576 points used for placing it, and
        // half of its 200 points is 100. A label to its left therefore starts before 188.
        EXPECT_LT(find(height)->position.x(), 288 - 100) << height;
        EXPECT_GT(find(height)->position.y(), 600) << height;
    }
}

// The PDF holds what the page was asked to draw, where it was asked.
TEST_F(PartsList, PdfTextsStandWhereTheRecordingPageHasThem) {
    const QString path = testing_support::tempHome() + "/Vergleich.pdf";
    const calc::PartsListInput in = calculatedCabinet();
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        platform::PainterPage page(&writer);
        calc::drawPartsList(page, in, lookupOf(samplePrices()));
    }
    const auto runs = pdftext::readRuns(path);
    const RecordingPage recorded = print(in);
    const auto texts = recorded.texts();
    std::size_t matched = 0;
    for (const auto& t : texts) {
        for (const auto& r : runs) {
            // Text, start, line, right edge, size and colour must all agree. The right edge
            // matters because a different font in the PDF would give the same text another width.
            if (r.text == t.text && std::abs(r.position.x() - t.position.x()) < 0.05 &&
                std::abs(r.position.y() - t.position.y()) < 0.05 && std::abs(r.endX - (t.position.x() + t.width)) < 0.05 &&
                std::abs(r.fontSize - t.font.pointSizeF()) < 0.01 && r.color == t.color) {
                ++matched;
                // Leaving the loop counts a recorded text once, even if several runs match it, so
                // matched cannot exceed the number of texts.
                break;
            }
        }
    }
    EXPECT_EQ(matched, texts.size());
}

TEST_F(PartsList, PictureOfThePageShowsTheSketchInPlace) {
    const int dpi = 144;
    // 144 dpi is twice 72, so a point is two pixels wide: 595 × 842 points make 1190 × 1684
    // pixels, and positions are doubled further down. QImage takes its resolution per metre, and
    // 144 / 0.0254 rounds to 5669.
    QImage image(qRound(595.0 * dpi / 72), qRound(842.0 * dpi / 72), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The pixels of a new QImage are undefined, and the last check needs white beside the sketch.
    image.fill(Qt::white);
    double scale = 0;
    {
        // The block ends the painting before the image is saved and its pixels are read.
        platform::PainterPage page(&image);
        scale = calc::drawPartsList(page, calculatedCabinet(), lookupOf(samplePrices())).sketchScale;
    }
    EXPECT_TRUE(image.save(outputFolder() + "/Stueckliste.png"));

    // the sketch: columns 750 and 500 (120 + 80 points), rows 40 + 56 + 56
    // high, centred by the outer dimensions; L = 672 / text height at 7 pt.
    // The feet's width labels would reach the footer's rule: it is scaled
    // down about its top-left corner.
    RecordingPage probe;
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(7);
    probe.setFont(f);
    const int lineCount = int(672 / probe.textHeight());
    const int left = int((576 - 1290 / 6.46) / 2);
    // Cut to whole numbers in the same parts as the placement: 324 from the centring, then L − 76
    // + 75 = L − 1, then 217, which makes 540 + L.
    const int top = int((813 - 1060 / 6.46) / 2) + int(lineCount - 152 / 2.0 + 75) + 217;
    EXPECT_LT(scale, 1);
    EXPECT_GT(scale, 0.8);
    const QRect sketch(left * 2, top * 2, qRound(200 * scale * 2), qRound(152 * scale * 2));
    // dark lines along the sketch's outline, white well outside it
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int outline = 0;
    for (int x = sketch.left() + 4; x < sketch.right() - 4; x += 8) {
        // After rounding, a line can fall on a pixel next to the computed edge, so the neighbours
        // count as well. A sample adds 1 at most, however many of its pixels are dark.
        outline += dark(x, sketch.top()) || dark(x, sketch.top() + 1) ? 1 : 0;
        outline += dark(x, sketch.bottom()) || dark(x, sketch.bottom() - 1) || dark(x, sketch.bottom() + 1) ? 1 : 0;
    }
    // There are two samples for every 8 pixels of width, and more than three quarters of them must
    // be dark. That allows for a few gaps, but a missing top or bottom line would cost half of the
    // samples and fail.
    EXPECT_GT(outline, 2 * (sketch.width() / 8) * 3 / 4);
    // 120 pixels are 60 points beyond the right edge. The limit keeps the place inside the image,
    // as a pixel outside it cannot be read.
    const int farRight = std::min(image.width() - 1, sketch.right() + 120);
    EXPECT_FALSE(dark(farRight, sketch.center().y()));
}

}  // namespace
