// The value of the Rest and Fehlt columns, from plain texts and a price list
// in memory, and the lookups against the template price database.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "db/pricing.h"
#include "difference/valuation.h"
#include "support/fakeui.h"

namespace {

using diff::Column;

// Stands in for the price database, so the sums can be tested without a file.
class MapPrices : public db::PriceLookup {
public:
    QHash<int, double> prices;
    std::optional<double> piecePrice(int article) override {
        const auto it = prices.constFind(article);
        // No value means that the article is missing, which is different from an article priced at
        // 0.
        if (it == prices.constEnd()) return std::nullopt;
        return *it;
    }
};

diff::ValuationTexts texts(QHash<QString, QString> fields, const char* percentRest = "100",
                           const char* percentFehlt = "100", const char* vat = "8") {
    // The fields are copied into the reader, which outlives this call. A name not given reads as
    // an empty text and so counts nothing.
    return {[fields](const QString& name) { return fields.value(name); }, QString::fromUtf8(percentRest),
            QString::fromUtf8(percentFehlt), QString::fromUtf8(vat)};
}

struct CaptionCase {
    const char* count;
    const char* percent;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.count << " at " << c.percent << "%"; }

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, TubesOf750AtTwentyFiveFrancsAndEightPercentVat) {
    const CaptionCase& c = GetParam();
    MapPrices prices;
    prices.prices.insert(10741, 25);
    // Only the Rest percentage varies; the one for Fehlt stays at its default of 100.
    const auto captions = diff::valuate(texts({{"TextFieldAnzahl750erRest", c.count}}, c.percent), prices);
    EXPECT_EQ(captions.rest, QString::fromUtf8(c.caption));
    // No Fehlt count is given, so this total stays at zero in every case.
    EXPECT_EQ(captions.fehlt, "0.00 CHF");
}

// 4 x 25 = 100, plus 8 percent is 108.00. At 50 percent that is 54.00 and at 200 percent 216.00,
// so the percentage is not held at 100. An empty percentage or one without a number counts as 0
// and not as 100. Thousands are set apart with an apostrophe.
INSTANTIATE_TEST_SUITE_P(Valuation, CaptionTest,
                         ::testing::Values(CaptionCase{"4", "100", "108.00 CHF"}, CaptionCase{"4", "50", "54.00 CHF"},
                                           CaptionCase{"4", "200", "216.00 CHF"}, CaptionCase{"4", "0", "0.00 CHF"},
                                           CaptionCase{"4", "", "0.00 CHF"}, CaptionCase{"4", "abc", "0.00 CHF"},
                                           CaptionCase{"", "100", "0.00 CHF"}, CaptionCase{"x", "100", "0.00 CHF"},
                                           CaptionCase{"400", "100", "10'800.00 CHF"}));

TEST(Valuation, PairsAddBothPricesAndGuideProfilesComeTwicePerPair) {
    MapPrices prices;
    // Article 14108 has a part in none of the sums expected below; its high price would show at
    // once if a lookup used it by mistake.
    prices.prices = {{18453, 10}, {18454, 5}, {14999, 3}, {14998, 4}, {14108, 100}};
    // Without VAT and at 100 percent the total is the plain sum of the prices, here 10 + 5.
    const auto in = texts({{"TextFieldAnzahlTeleskopauszugspaar350Rest", "1"}}, "100", "100", "0");
    EXPECT_DOUBLE_EQ(diff::columnTotal(Column::Rest, in, prices), 15);
    const auto guides = texts({{"TextFieldAnzahlEinschubtürFührungsprofilFehlt", "1"}}, "100", "100", "0");
    // Each of the two articles counts twice for one pair: 2 x 3 + 2 x 4 = 14.
    EXPECT_DOUBLE_EQ(diff::columnTotal(Column::Fehlt, guides, prices), 14);
    // The first article of a pair prices no row of its own.
    EXPECT_DOUBLE_EQ(diff::columnTotal(Column::Rest, texts({}, "100", "100", "0"), prices), 0);
}

TEST(Valuation, EachColumnReadsOnlyItsOwnCountsAndPercent) {
    MapPrices prices;
    // The price follows from the article number, so different articles have different prices and
    // none is 0.
    for (const diff::PriceLookupRow& l : diff::priceLookups()) prices.prices.insert(l.article, l.article / 1000.0);
    QHash<QString, QString> both;
    for (const diff::Row& row : diff::rowTable()) {
        both.insert(diff::fieldName(row, Column::Rest), QStringLiteral("3"));
        both.insert(diff::fieldName(row, Column::Fehlt), QStringLiteral("3"));
    }
    const auto same = diff::valuate(texts(both), prices);
    // Same counts and same percentage must give the same caption, so both columns use the same
    // articles and factors.
    EXPECT_EQ(same.rest, same.fehlt);
    EXPECT_NE(same.rest, "0.00 CHF");
    const auto halfFehlt = diff::valuate(texts(both, "100", "50"), prices);
    // Halving the Fehlt percentage must leave the Rest total alone.
    EXPECT_EQ(halfFehlt.rest, same.rest);
    EXPECT_NE(halfFehlt.fehlt, same.fehlt);
}

TEST(Valuation, AnArticleThePriceListLacksCountsNothing) {
    MapPrices prices;
    prices.prices.insert(10738, 10);
    const auto in = texts({{"TextFieldAnzahl750erRest", "4"}, {"TextFieldAnzahl500erRest", "1"}}, "100", "100", "0");
    // 4 pieces without a price and 1 x 10 give 10; the missing article does not spoil the rest of
    // the sum.
    EXPECT_DOUBLE_EQ(diff::columnTotal(Column::Rest, in, prices), 10);
}

TEST(Valuation, EveryRowIsPricedByExactlyOneLookup) {
    QSet<QString> stems;
    int pairs = 0;
    for (const diff::PriceLookupRow& l : diff::priceLookups()) {
        // This entry only adds its price to that of another article, so it is counted apart and
        // its stem is not collected.
        if (l.kind == diff::LookupKind::PairFirst) {
            ++pairs;
            continue;
        }
        ASSERT_NE(diff::findRow(QString::fromUtf8(l.stem)), nullptr) << l.stem;
        stems.insert(QString::fromUtf8(l.stem));
    }
    EXPECT_EQ(pairs, 3);
    // The stems form a set, so it takes 59 different ones to reach this number, and a row without
    // a lookup would leave it short.
    EXPECT_EQ(stems.size(), diff::kRowCount);
}

TEST(Valuation, TheTemplatePriceListHoldsEveryArticleItLooksUp) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lagerliste.sqlite"));
    // The test works on a copy and leaves the template itself alone.
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), path));
    db::PriceList prices(path);
    ASSERT_TRUE(prices.usable()) << prices.errorReport().toStdString();
    // This asks whether there is a price at all; a price of 0 passes too.
    for (const diff::PriceLookupRow& l : diff::priceLookups()) EXPECT_TRUE(prices.piecePrice(l.article)) << l.article;
    // Checked after the loop, as the lookups there are what could have added to it.
    EXPECT_TRUE(prices.missingArticles().empty());
    EXPECT_TRUE(prices.errorReport().isEmpty()) << prices.errorReport().toStdString();
}

}  // namespace
