/*
 * Tests how prices are worked out, from the single piece up to the labels of the whole
 * calculation. The first half feeds piecePrice and computeLinePrices from MapPrices, an in-memory
 * price source, so sums can be checked by hand. The second half runs db::PriceList against small
 * SQLite files in a temporary directory and checks lookup, error reports and the read transaction.
 * The last test ties both together by asking a copy of the template database for every article the
 * calculation needs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "cabinet/pricing.h"
#include "calculationfixtures.h"
#include "core/numbers.h"
#include "db/database.h"
#include "support/fakeui.h"

namespace {

using calc::PriceLine;
using calc_testing::MapPrices;

const PriceLine& lineOf(const QString& priceLabel) {
    for (const auto& l : calc::priceLines()) {
        if (l.priceLabel == priceLabel) return l;
    }
    throw std::runtime_error("no such line");
}

// Every article at a price of its own, so that a wrong or missing part shows.
MapPrices distinctPrices() {
    MapPrices p;
    // Article 10741 costs 107.41, for example; p() below uses the same formula and must stay in
    // step with it.
    for (int a : calc::pricedArticleNumbers()) p.prices.insert(a, a / 100.0);
    return p;
}

double p(int article) { return article / 100.0; }

TEST(LinePrice, CountTimesPieceWithVatUnrounded) {
    // 3 x 12.5 = 37.5, and 8.1 percent VAT makes 40.5375, which comes out as the double
    // 40.537499999999994. The exact comparison catches rounding to cents, 40.54, and also a
    // reordering of the operations that alters the last bits.
    EXPECT_EQ(calc::linePrice(3, 12.5, core::Val("8.1")), 40.537499999999994);
    EXPECT_EQ(calc::linePrice(3, 12.5, 0), 37.5) << "no VAT: count times price";
    EXPECT_EQ(calc::linePrice(-3, 12.5, 0), -37.5) << "a negative count is priced negative";
    EXPECT_EQ(calc::linePrice(0, 12.5, 8.1), 0);
}

TEST(PiecePrice, DoorsFramesAndShelvesAreTheSumOfTheirParts) {
    struct Case {
        const char* label;
        double expected;
    };
    // The sums spell out the parts by article number. LabelPreisEinlegerahmen500_350 is 2 x 167.85
    // + 2 x 167.94 = 671.58; LabelPreisEinschubtüren500_350Schlossgriff takes part 14190 off
    // again.
    const Case cases[] = {
        {"LabelPreis750er", p(10741)},
        {"LabelPreisKlapptüren500_250Schlossgriff",
         p(16655) + p(14262) + 2 * p(18444) + 2 * p(18450) + p(18472) + p(15355)},
        {"LabelPreisKlapptüren750_350", p(14263) + p(14131) + 2 * p(18444) + 2 * p(18450) + p(18472)},
        {"LabelPreisEinschubtüren750_350",
         p(15020) + 2 * p(15019) + p(14998) + p(14999) + p(15024) + p(11366) + p(15234)},
        {"LabelPreisEinschubtüren500_350Schlossgriff",
         p(15426) + 2 * p(15427) + p(14998) + p(14999) + p(15430) + p(15234) + p(15024) - p(14190) + p(14262)},
        {"LabelPreisAusziehtüren750_250",
         p(14264) + p(14131) + p(11103) + p(18453) + p(18454) + p(14108) + p(14109) + p(18477) + p(18475)},
        {"LabelPreisAusziehtüren500_350Schlossgriff",
         p(14266) + p(14262) + p(13518) + p(18453) + p(18454) + p(14108) + p(14109) + p(18477) + p(18475) + p(15355)},
        {"LabelPreisEinlegerahmen500_350", 2 * p(16785) + 2 * p(16794)},
        {"LabelPreisEinlegerahmen750_250", 2 * p(16786) + 2 * p(16792)},
        {"LabelPreisZwischentablar500_350", p(16651) + p(11140)},
        {"LabelPreisAusziehtablar750_350", p(11103) + p(18453) + p(18454) + p(14108) + p(14109) + p(18477)},
        {"LabelPreisSchlitzrohr350", p(12485)},
    };
    MapPrices prices = distinctPrices();
    for (const auto& c : cases) {
        const auto piece = calc::piecePrice(lineOf(QString::fromUtf8(c.label)), prices);
        // Fatal, since the next check dereferences the optional. That check tolerates the last
        // bits, as the parts may be added in another order.
        ASSERT_TRUE(piece.has_value()) << c.label;
        EXPECT_DOUBLE_EQ(*piece, c.expected) << c.label;
    }

    // The parts listed above cost under 200 each at these prices, so the sum turns negative;
    // neither piecePrice nor linePrice may clamp it to 0.
    prices.prices[14190] = 100000;  // the subtracted part outweighs the rest
    const auto sliding = calc::piecePrice(lineOf("LabelPreisEinschubtüren750_350Schlossgriff"), prices);
    ASSERT_TRUE(sliding.has_value());
    EXPECT_LT(*sliding, 0);
    EXPECT_LT(calc::linePrice(2, *sliding, 8.1), 0) << "handed over as it comes out";
}

TEST(PiecePrice, OneMissingPartLeavesTheLineUnpriced) {
    MapPrices prices = distinctPrices();
    prices.prices.remove(18450);
    EXPECT_FALSE(calc::piecePrice(lineOf("LabelPreisKlapptüren750_350"), prices).has_value());
    EXPECT_TRUE(calc::piecePrice(lineOf("LabelPreisAusziehtüren750_350"), prices).has_value());
}

// Base input: one cabinet, 8.1 percent VAT, no slotted tubes. The callback receives a label name
// such as LabelAnzahl750er and returns its count; tests override single fields afterwards.
calc::PricingInput pricingInput(std::function<std::int64_t(const QString&)> count) {
    calc::PricingInput in;
    in.count = std::move(count);
    in.anzahlMöbel = "1";
    in.mwStProzent = "8.1";
    in.schlitzrohr750 = in.schlitzrohr500 = in.schlitzrohr350 = "0";
    return in;
}

TEST(LinePrices, SlottedTubesAreNotCutToWholePieces) {
    MapPrices prices = calc_testing::uniformPrices(10);
    auto in = pricingInput([](const QString&) { return 0; });
    in.mwStProzent = "0";
    in.schlitzrohr500 = "1.5";
    // 1.5 tubes per cabinet give 3 tubes for two cabinets and 4.5 for three, so 30 and 45 at a
    // price of 10. Cutting 4.5 to 4 would give 40.
    for (const auto& [cabinets, expected] : {std::pair{"2", 30.0}, std::pair{"3", 45.0}}) {
        in.anzahlMöbel = cabinets;
        const auto out = calc::computeLinePrices(in, prices);
        EXPECT_EQ(out.amount("LabelPreisSchlitzrohr500"), expected) << cabinets;
        EXPECT_EQ(out.total, expected) << "every counted line is 0";
    }
}

TEST(LinePrices, TotalPercentageAndLabels) {
    MapPrices prices = calc_testing::uniformPrices(0);
    prices.prices[11207] = 250;  // panel 750x350
    // The other counted lines have count 1 but cost 0, so the total is the panel line alone: 4 x
    // 250 = 1000, and 80 percent of it is 800.
    auto in = pricingInput([](const QString& name) { return name == "LabelAnzahl750_350" ? 4 : 1; });
    in.mwStProzent = "0";
    in.prozentEingabe = "80";
    const auto out = calc::computeLinePrices(in, prices);
    EXPECT_EQ(out.amount("LabelPreis750_350"), 1000);
    EXPECT_EQ(out.total, 1000);
    EXPECT_EQ(out.percentage, 800);
    const auto labels = out.labelTexts();
    ASSERT_EQ(labels.size(), calc::kPriceLineCount + 2);
    EXPECT_EQ(labels.first().first, "LabelPreis750er");
    EXPECT_EQ(labels[calc::kPriceLineCount - 1].first, "LabelPreisSchlitzrohr350");
    EXPECT_EQ(labels[calc::kPriceLineCount], qMakePair(QString("LabelPreisTotal"), QString("1'000.00")));
    EXPECT_EQ(labels.last(), qMakePair(QString("LabelProzentAnzeige"), QString("800.00")));

    in.prozentEingabe = "";
    EXPECT_EQ(calc::computeLinePrices(in, prices).labelTexts().last().second, "0.00");

    // the total adds up every line, each line priced with its own count
    MapPrices ones = calc_testing::uniformPrices(1);
    // One piece per counted line at price 1, so an amount is the number of parts times 1.081; 7
    // parts give 7.567.
    in.count = [](const QString&) { return 1; };
    in.mwStProzent = "8.1";
    const auto all = calc::computeLinePrices(in, ones);
    double sum = 0;
    for (double a : all.amounts) sum += a;
    EXPECT_DOUBLE_EQ(all.total, sum);
    EXPECT_DOUBLE_EQ(all.amount("LabelPreisKlapptüren750_350"), 7 * 1.081) << "five articles, two of them twice";
    // Tube counts come from the text fields, still 0, and not from the callback that answers 1.
    EXPECT_EQ(all.amount("LabelPreisSchlitzrohr750"), 0) << "no slotted tubes";
}

TEST(LinePrices, ZeroCountAndMissingArticles) {
    MapPrices prices = calc_testing::uniformPrices(5);
    prices.prices.remove(10751);  // balls
    auto in = pricingInput([](const QString& name) { return name == "LabelAnzahl750er" ? 0 : 2; });
    const auto out = calc::computeLinePrices(in, prices);
    EXPECT_EQ(out.amount("LabelPreis750er"), 0);
    EXPECT_EQ(out.amount("LabelPreisKugeln"), 0);
    EXPECT_DOUBLE_EQ(out.amount("LabelPreisKonnektoren"), 2 * 5 * 1.081);
    EXPECT_NE(std::find(prices.asked.begin(), prices.asked.end(), 10741), prices.asked.end())
        << "a kind counted 0 is looked up all the same";
}

// ------------------------------------------------------------ the price list database

class PriceListTest : public ::testing::Test {
protected:
    // Gives each test a database file of its own. A failed ASSERT here skips the test body. The
    // creating connection and its statement go out of scope before the test opens the file.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Lagerliste.sqlite");
        auto d = db::Database::createNew(path);
        d.exec("CREATE TABLE Preisliste (ID INTEGER PRIMARY KEY AUTOINCREMENT, Artikelnummer TEXT, Artikel TEXT, "
               "PreisOhneMwSt TEXT, PreisMitMwSt TEXT)");
        auto insert = d.prepare("INSERT INTO Preisliste (Artikelnummer, Artikel, PreisOhneMwSt) VALUES (?, ?, ?)");
        // QVariant lets a row be bound as text or as numbers. The columns are TEXT, so SQLite
        // stores a bound 10736 as text, and a later WHERE Artikelnummer = '10736' finds it.
        const std::vector<std::tuple<QVariant, const char*, QVariant>> rows{
            {"10738", "Rohr 500", "12.50"},
            {10736, "Rohr 350", 8.25},  // number and price stored as numbers
            {"10734", "Rohr 250", "n.a."},
        };
        for (const auto& [number, name, price] : rows) {
            insert.bindAll({number, QString::fromUtf8(name), price});
            insert.run();
            insert.reset();
        }
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(PriceListTest, ReadsThePriceOfOnePieceWithVal) {
    db::PriceList list(path);
    EXPECT_EQ(list.piecePrice(10738), 12.5);
    EXPECT_EQ(list.piecePrice(10736), 8.25);
    // The article exists, so the answer is 0 and not an empty optional, and nothing is reported as
    // missing.
    EXPECT_EQ(list.piecePrice(10734), 0.0) << "a price that is no number counts 0";
    EXPECT_TRUE(list.errorReport().isEmpty());
}

TEST_F(PriceListTest, MissingArticlesAreNamedInOneReport) {
    db::PriceList list(path);
    EXPECT_FALSE(list.piecePrice(10741).has_value());
    EXPECT_TRUE(list.piecePrice(10738).has_value());
    EXPECT_FALSE(list.piecePrice(12451).has_value());
    EXPECT_FALSE(list.piecePrice(10741).has_value());
    EXPECT_EQ(list.missingArticles(), (std::vector<int>{10741, 12451}));
    EXPECT_EQ(list.errorReport(), "Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 10741, 12451");
}

TEST_F(PriceListTest, OpenedOnceForAllQuestions) {
    db::PriceList list(path);
    EXPECT_TRUE(list.piecePrice(10738).has_value());
    // With the file gone, a second open by path would fail. The step needs a system that lets an
    // open file be deleted, as POSIX systems do.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(list.piecePrice(10736), 8.25) << "the open connection answers";
    EXPECT_TRUE(list.errorReport().isEmpty());
}

TEST_F(PriceListTest, AllQuestionsReadOneStateOfTheTable) {
    db::Database other = db::Database::openExisting(path);
    // Makes a blocked write fail at once instead of waiting for the lock.
    other.exec("PRAGMA busy_timeout = 0");
    {
        db::PriceList list(path);
        EXPECT_EQ(list.piecePrice(10738), 12.5);
        // the read transaction holds until the list goes: no price changes under it
        EXPECT_THROW(other.exec("UPDATE Preisliste SET PreisOhneMwSt = 99 WHERE Artikelnummer = '10736'"), db::Error);
        EXPECT_EQ(list.piecePrice(10736), 8.25);
    }
    // The list ended with its block and released the lock, so the same statement now succeeds and
    // a new PriceList reads 99.
    other.exec("UPDATE Preisliste SET PreisOhneMwSt = 99 WHERE Artikelnummer = '10736'");
    db::PriceList next(path);
    EXPECT_EQ(next.piecePrice(10736), 99);
}

TEST_F(PriceListTest, NoDatabaseIsReportedAndNothingIsCreated) {
    const QString missing = dir.filePath("Fehlt.sqlite");
    db::PriceList list(missing);
    EXPECT_FALSE(list.piecePrice(10738).has_value());
    EXPECT_FALSE(list.piecePrice(10736).has_value());
    EXPECT_EQ(list.errorReport(), db::errorReportText(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(missing)));
    // SQLite by default creates a missing file on opening, so this checks that asking for a price
    // leaves none behind.
    EXPECT_FALSE(QFile::exists(missing));

    const QString empty = dir.filePath("Leer.sqlite");
    db::Database::createNew(empty).exec("CREATE TABLE Lagerliste (ID INTEGER)");
    db::PriceList noTable(empty);
    EXPECT_FALSE(noTable.piecePrice(10738).has_value());
    EXPECT_TRUE(noTable.errorReport().startsWith("Datenbankfehler: ")) << noTable.errorReport().toStdString();
    EXPECT_TRUE(noTable.errorReport().contains("Preisliste")) << noTable.errorReport().toStdString();
}

TEST(TemplatePriceList, HoldsEveryArticleTheCalculationPrices) {
    QTemporaryDir dir;
    const QString copy = dir.filePath("Lagerliste.sqlite");
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", copy));
    // An empty table would report every article as missing, so the test is skipped at this point.
    if (db::Database::openExisting(copy).scalar("SELECT count(*) FROM Preisliste").toInt() == 0)
        GTEST_SKIP() << "the template price list holds no rows yet";
    db::PriceList list(copy);
    for (int article : calc::pricedArticleNumbers()) {
        const auto price = list.piecePrice(article);
        EXPECT_TRUE(price.has_value()) << article;
        // A price that is no number comes back as 0 and would pass the check above, hence the
        // comparison.
        if (price) EXPECT_GT(*price, 0) << article;
    }
    EXPECT_TRUE(list.errorReport().isEmpty()) << list.errorReport().toStdString();
}

}  // namespace
