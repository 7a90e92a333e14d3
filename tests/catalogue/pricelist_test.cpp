/*
 * Pins down the rules behind the price list without opening a window: tab order, the check on a
 * new article, the stock rows made from it, rounding of prices with VAT and the printout's
 * columns. These rules are called with plain values, so a failure points at the rule itself. The
 * PriceDatabase tests then run the SQL side on a private copy of the template database, where each
 * test inserts its own rows, calls one function and reads the tables back. Two of them provoke an
 * error halfway to show that a write is kept whole or not at all.
 */
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "catalogue/pricelist.h"
#include "db/database.h"
#include "support/fakeui.h"

namespace {

using namespace catalogue;

// Columns 0 and 3 both lead to the name in column 1. From there Tab alternates between 1 and 2, so
// it never lands on the number or the price with VAT.
TEST(PriceListRules, TabCyclesBetweenNameAndNetPrice) {
    EXPECT_EQ(tabTarget(0), 1);
    EXPECT_EQ(tabTarget(1), 2);
    EXPECT_EQ(tabTarget(2), 1);
    EXPECT_EQ(tabTarget(3), 1);
}

// The first failing rule decides the result, in the order number, name, price. The untouched
// placeholder breaks all three and so reports only the number.
TEST(PriceListRules, ANewArticleNeedsNumberNameAndNetPrice) {
    struct Case {
        QStringList cells;
        NewArticleCheck result;
    };
    // The name is compared without regard to case and as a whole, so "Neuer Artikel 2" counts as a
    // real name. The last case has only two cells: a missing price cell counts as an empty one.
    const Case cases[] = {
        {{"0", "Neuer Artikel", "", ""}, NewArticleCheck::ArtikelnummerFehlt},
        {{"1234", "Tisch", "1", ""}, NewArticleCheck::ArtikelnummerFehlt},
        {{"123456", "Tisch", "1", ""}, NewArticleCheck::ArtikelnummerFehlt},
        {{"ABCDE", "Neuer Artikel", "1", ""}, NewArticleCheck::ArtikelFehlt},  // any five characters pass
        {{"12345", "neuer artikel", "1", ""}, NewArticleCheck::ArtikelFehlt},
        {{"12345", "NEUER ARTIKEL", "1", ""}, NewArticleCheck::ArtikelFehlt},
        {{"12345", "Neuer Artikel 2", "", ""}, NewArticleCheck::PreisFehlt},
        {{"12345", "", "", ""}, NewArticleCheck::PreisFehlt},  // an empty name passes
        {{"12345", "Tisch", "12.50", ""}, NewArticleCheck::Bestanden},
        {{"12345", "Tisch"}, NewArticleCheck::PreisFehlt},
    };
    for (const Case& c : cases) EXPECT_EQ(checkNewArticle(c.cells), c.result) << c.cells.join('|').toStdString();
    EXPECT_EQ(checkMessage(NewArticleCheck::ArtikelnummerFehlt), "Artikelnummer muss 5-stellig sein");
    EXPECT_EQ(checkMessage(NewArticleCheck::ArtikelFehlt), "Artikel muss angegeben werden");
    EXPECT_EQ(checkMessage(NewArticleCheck::PreisFehlt), "Preis ohne MwSt muss angegeben werden");
    // This is the column that has to be opened for correction, here the net price.
    EXPECT_EQ(checkColumn(NewArticleCheck::PreisFehlt), 2);
}

// IDs continue after the highest one passed in: 500 gives 501 to 514 for the 14 colours. The order
// follows the table and not the suffix, since .24 comes first and .22 eighth. The apostrophe in
// the name must come through unchanged.
TEST(PriceListRules, StockRowsComeInTheOrderOfTheColourTable) {
    const QStringList cells{"12345", "Tisch O'Neil", "12.50", ""};
    const std::vector<StockRow> rows = colourStockRows(500, cells);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front(), (StockRow{501, "12345.24", "Tisch O'Neil", "12.50", "", "Reinweiss", "0"}));
    EXPECT_EQ(rows[7], (StockRow{508, "12345.22", "Tisch O'Neil", "12.50", "", "Braun", "0"}));
    EXPECT_EQ(rows.back(), (StockRow{514, "12345.26", "Tisch O'Neil", "12.50", "", "Reinorange", "0"}));
    EXPECT_EQ(plainStockRow(0, cells), (StockRow{1, "12345", "Tisch O'Neil", "12.50", "", "", "0"}));
}

// A stock row belongs if its number equals the article's, or if the article has five digits and
// the stock number adds a dot and exactly two digits. Letters or "0" therefore match only
// themselves, and the underscore in "12_45" must not act as a wildcard.
TEST(PriceListRules, StockRowsOfAnArticleAreItsNumberAndItsColours) {
    struct Case {
        const char* stock;
        const char* article;
        bool belongs;
    };
    const Case cases[] = {
        {"12345", "12345", true},      {"12345.22", "12345", true},  {"12345.35", "12345", true},
        {"12346.22", "12345", false},  {"112345", "12345", false},   {"12345.2", "12345", false},
        {"12345.223", "12345", false}, {"12345.2a", "12345", false}, {"0", "0", true},
        {"0.22", "0", false},          {"10741", "0", false},        {"10.22", "0", false},
        {"", "", true},                {"12345", "", false},         {"ABCDE.22", "ABCDE", false},
        {"ABCDE", "ABCDE", true},      {"1234.22", "1234", false},   {"12_45.22", "12_45", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isStockRowOf(c.stock, c.article), c.belongs) << c.stock << " of " << c.article;
}

TEST(PriceListRules, PriceWithVatIsRoundedToCents) {
    EXPECT_EQ(priceWithVat(59, 8.1), 63.78);  // 63.779
    EXPECT_EQ(priceWithVat(1250, 8.1), 1351.25);
    EXPECT_EQ(priceWithVat(0, 8.1), 0);
    EXPECT_EQ(priceWithVat(12.5, 0), 12.5);
    // 14.9 * 1.081 is 16.1069, which rounds up to 16.11.
    EXPECT_EQ(priceWithVat(14.9, 8.1), 16.11);
}

// Price rows are applied in order, and a later row with the same number overrides an earlier one.
// IDs 1 and 3 share 12345, so both get 200 plus 10 percent, 220, and stock row 10 also takes the
// later name.
TEST(PriceListRules, TheVatPassLetsTheLastRowOfANumberWin) {
    const std::vector<PriceRowForVat> prices = {
        {1, QString("12345"), "Tisch", "100"},
        {2, QString("0"), "Neuer Artikel", ""},
        {3, QString("12345"), "Tisch neu", "200"},
        {4, std::nullopt, "ohne Nummer", "5"},
        {5, QString("12345.22"), "eigener Preis", "10"},
        {6, QString("54321"), "Stuhl", "abc"},
    };
    const std::vector<StockRowForVat> stock = {
        {10, QString("12345.24")}, {11, QString("12345.22")}, {12, QString("0")},
        {13, QString("10741")},    {14, std::nullopt},        {15, QString("54321")},
    };
    // Price row 4 has no number and gets no entry in the result. Stock rows 13 and 14 are left out
    // too, because no price row reaches them. "abc" and an empty price count as 0.
    const VatPass pass = planVatPass(prices, stock, "10");

    std::map<std::int64_t, double> priceOf;
    for (const auto& p : pass.prices) priceOf[p.id] = p.PreisMitMwSt;
    EXPECT_EQ(priceOf, (std::map<std::int64_t, double>{{1, 220}, {2, 0}, {3, 220}, {5, 11}, {6, 0}}));

    std::map<std::int64_t, QString> stockOf;
    for (const auto& s : pass.stock)
        stockOf[s.id] = s.PreisOhneMwSt + "|" + QString::number(s.PreisMitMwSt) + "|" + s.Artikel;
    EXPECT_EQ(stockOf, (std::map<std::int64_t, QString>{
                           {10, "200|220|Tisch neu"},
                           {11, "10|11|eigener Preis"},  // its own number came after 12345's last row
                           {12, "0|0|Neuer Artikel"},    // "0" reaches only "0"
                           {15, "0|0|Stuhl"},
                       }));
}

TEST(PriceListRules, NoVatPercentCountsZero) {
    const VatPass pass = planVatPass({{1, QString("12345"), "Tisch", "12.5"}}, {}, "");
    ASSERT_EQ(pass.prices.size(), 1u);
    EXPECT_EQ(pass.prices[0].PreisMitMwSt, 12.5);
}

TEST(PriceListRules, ThePrintoutHasTheListsColumns) {
    const shell::ListPrintLayout layout = priceListPrintout(QDate(2024, 3, 5));
    EXPECT_EQ(layout.title, "Preisliste  5.3.2024");
    EXPECT_EQ(layout.titleAt, QPointF(180, 30));
    ASSERT_EQ(layout.columns.size(), 4u);
    EXPECT_EQ(layout.columns[1].heading, "Artikel");
    // The positions are compared exactly, so a change in how they are calculated shows up here
    // even if it is tiny.
    EXPECT_EQ(layout.columns[1].cellX, 76.47058823529412);
    EXPECT_EQ(layout.columns[3].heading, "Preis mit MwSt.");
    EXPECT_EQ(layout.columns[3].headingX, 429.4117647058824);
}

// ---- Statements on a copy of the template

class PriceDatabase : public ::testing::Test {
protected:
    // Works on a copy so that the template stays as it is. QFile::copy also copies the
    // permissions, so write access is set explicitly in case the template is read-only.
    void SetUp() override {
        path = dir.filePath("Lagerliste.sqlite");
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::openExisting(path);
        db.exec("DELETE FROM PreisListe; DELETE FROM LagerListe;");
    }
    QStringList stockNumbers() {
        QStringList numbers;
        db::Statement q = db.prepare("SELECT Artikelnummer FROM LagerListe ORDER BY ID");
        while (q.step()) numbers << q.text(0);
        return numbers;
    }
    // Members are destroyed in reverse order, so db goes before dir removes the folder with the
    // file in it.
    QTemporaryDir dir;
    QString path;
    db::Database db;
};

TEST_F(PriceDatabase, HighestIdOfAnEmptyTableIsZero) {
    // With 0 for an empty table, the first row added gets ID 1. The spelling "Preisliste" works
    // because SQLite ignores case in table names.
    EXPECT_EQ(highestId(db, "Preisliste"), 0);
    db.exec("INSERT INTO LagerListe (ID, Artikelnummer) VALUES (500, '1')");
    EXPECT_EQ(highestId(db, "LagerListe"), 500);
}

TEST_F(PriceDatabase, DeletingStockRowsReachesOnlyTheArticlesOwn) {
    db.exec(R"(INSERT INTO LagerListe (ID, Artikelnummer) VALUES
                 (1, '12345'), (2, '12345.22'), (3, '12345.35'), (4, '12346.22'), (5, '112345'),
                 (6, '0'), (7, '10741'), (8, '12345.2'), (9, '12345x22'))");
    deleteStockRowsOf(db, "0");
    EXPECT_EQ(stockNumbers(), (QStringList{"12345", "12345.22", "12345.35", "12346.22", "112345", "10741", "12345.2",
                                           "12345x22"}));
    // Takes 12345 and its two colour rows. "12345x22" stays because the separator must be a real
    // dot, and "12345.2" because the suffix needs two digits.
    deleteStockRowsOf(db, "12345");
    EXPECT_EQ(stockNumbers(), (QStringList{"12346.22", "112345", "10741", "12345.2", "12345x22"}));
    deleteStockRowsOf(db, "");
    EXPECT_EQ(stockNumbers().size(), 5);
}

// Net prices arrive as text, number or NULL and must end up as numbers: '59.00' reads back as 59
// in the stock row, NULL as 0. Stock row 4 has no matching price row and keeps its values.
TEST_F(PriceDatabase, TheVatPassWritesNumbersToPricesAndStockRows) {
    db.exec(R"(INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES
                 (1, '12345', 'Tisch', '59.00'), (2, '23456', 'Schrank', 1250), (3, '34567', 'ohne Preis', NULL),
                 (4, '0', 'Neuer Artikel', NULL);
               INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) VALUES
                 (1, '12345.24', 'alt', 1, 1), (2, '23456', 'alt', 1, 1), (3, '34567.30', 'alt', 1, 1),
                 (4, '10741', 'Rohr', 14.9, 16.11);)");
    runVatPass(db, "8.1");
    const auto text = [&](const char* sql) { return db.scalar(sql).toString(); };
    EXPECT_EQ(text("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 1"), "63.78");
    EXPECT_EQ(text("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 2"), "1351.25");
    EXPECT_EQ(text("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 3"), "0");
    EXPECT_EQ(text("SELECT PreisOhneMwSt || '|' || PreisMitMwSt || '|' || Artikel FROM LagerListe WHERE ID = 1"),
              "59|63.78|Tisch");
    EXPECT_EQ(text("SELECT PreisOhneMwSt || '|' || PreisMitMwSt FROM LagerListe WHERE ID = 2"), "1250|1351.25");
    EXPECT_EQ(text("SELECT PreisOhneMwSt || '|' || PreisMitMwSt FROM LagerListe WHERE ID = 3"), "0|0");
    EXPECT_EQ(text("SELECT PreisOhneMwSt || '|' || PreisMitMwSt || '|' || Artikel FROM LagerListe WHERE ID = 4"),
              "14.9|16.11|Rohr");
}

// The trigger blocks only updates of LagerListe. The price row must still read 1 afterwards and
// not 63.78, so both tables change together or not at all.
TEST_F(PriceDatabase, AFailingVatPassChangesNothing) {
    db.exec(R"(INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) VALUES
                 (1, '12345', 'Tisch', 59, 1);
               INSERT INTO LagerListe (ID, Artikelnummer, PreisMitMwSt) VALUES (1, '12345', 1);
               CREATE TRIGGER Gesperrt BEFORE UPDATE ON LagerListe BEGIN SELECT RAISE(ABORT, 'Lagerliste gesperrt'); END;)");
    try {
        runVatPass(db, "8.1");
        FAIL() << "the trigger let the pass through";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "Lagerliste gesperrt");
    }
    EXPECT_EQ(db.scalar("SELECT PreisMitMwSt FROM PreisListe WHERE ID = 1").toString(), "1");
}

TEST_F(PriceDatabase, StockRowsGoInWholeOrNotAtAll) {
    db.exec("INSERT INTO LagerListe (ID, Artikelnummer) VALUES (508, 'besetzt')");
    // Starting at 500, the eighth row needs ID 508, which is taken. The seven rows before it must
    // disappear again.
    EXPECT_THROW(insertStockRows(db, colourStockRows(500, {"12345", "Tisch", "1", ""})), db::Error);
    EXPECT_EQ(stockNumbers(), QStringList{"besetzt"});
    // Starting at 508 gives 509 to 522, so 14 new rows join the one already there.
    insertStockRows(db, colourStockRows(508, {"12345", "Tisch", "1", ""}));
    EXPECT_EQ(stockNumbers().size(), 15);
}

}  // namespace
