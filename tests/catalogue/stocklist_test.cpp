// The stock list's rows on a copy of the template stock table: the load, the
// colour filter and the search.
#include <gtest/gtest.h>

#include <QSet>

#include "catalogue/stockfixture.h"
#include "catalogue/stocklist.h"
#include "db/database.h"

using stock_testing::StockCopy;

namespace {

QSet<QString> numbersOf(const std::vector<catalogue::StockRow>& rows) {
    QSet<QString> numbers;
    for (const auto& row : rows) numbers << row.cells.value(catalogue::ColArtikelnummer);
    return numbers;
}

TEST(StockLoad, ListsEveryRowByArtikelWithItsIdAndCellsAsText) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    stock.exec("UPDATE Lagerliste SET Anzahl = 12 WHERE ID = 57");
    db::Database database = stock.open();
    const auto rows = catalogue::loadStock(database);
    ASSERT_EQ(rows.size(), 133u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].cells[catalogue::ColArtikel], rows[i].cells[catalogue::ColArtikel]);
    const auto row57 = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.id == 57; });
    ASSERT_NE(row57, rows.end());
    EXPECT_EQ(row57->cells, QStringList({"11208.22", "Metallelement, 500x350 mm", "29.5", "31.89", "Braun", "12"}));
}

TEST(StockLoad, FindsTheColumnsByNameAndNamesAMissingOne) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    stock.exec("DROP TABLE LagerListe;"
               "CREATE TABLE LagerListe (Anzahl INTEGER, Farbe TEXT, Notiz TEXT, PreisMitMwSt NUMERIC,"
               " PreisOhneMwSt NUMERIC, Artikel TEXT, Artikelnummer TEXT, ID INTEGER PRIMARY KEY);"
               "INSERT INTO LagerListe VALUES (3, 'Beige', 'x', 2.5, 2, 'Kugel', '10751', 9);");
    db::Database database = stock.open();
    const auto rows = catalogue::loadStock(database);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 9);
    EXPECT_EQ(rows[0].cells, QStringList({"10751", "Kugel", "2", "2.5", "Beige", "3"}));

    database.exec("ALTER TABLE LagerListe DROP COLUMN Anzahl");
    try {
        catalogue::loadStock(database);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "no such column: Anzahl");
    }
}

TEST(StockColourFilter, ListsTheRowsOfExactlyOneColourName) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    db::Database database = stock.open();
    const auto green = catalogue::stockOfColour(database, "Grün");
    EXPECT_EQ(green.size(), 9u);
    for (const auto& row : green) {
        EXPECT_TRUE(row.cells[catalogue::ColArtikelnummer].endsWith(".28"));
        EXPECT_EQ(row.cells[catalogue::ColFarbe], "Grün");
    }
    // A text that is no colour name runs no query: no rows, and no error on
    // a database without the table either.
    database.exec("DROP TABLE LagerListe");
    for (const char* text : {"", " ", "Grü", "grün", "Braun ", "' OR 1=1 --"})
        EXPECT_TRUE(catalogue::stockOfColour(database, QString::fromUtf8(text)).empty()) << text;
}

struct SearchCase {
    const char* text;
    int rows;
};

class StockSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(StockSearch, MatchesArticleNumberArticleOrColourByLike) {
    const SearchCase c = GetParam();
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    stock.exec("INSERT INTO Lagerliste (Artikelnummer, Artikel, Farbe, Anzahl) VALUES ('99999', 'Kunde''s Teil', NULL, 1);"
               "INSERT INTO Lagerliste (Artikelnummer, Artikel, Farbe, Anzahl) VALUES (NULL, NULL, NULL, 1);");
    db::Database database = stock.open();
    EXPECT_EQ(static_cast<int>(catalogue::searchStock(database, QString::fromUtf8(c.text)).size()), c.rows) << c.text;
}

// 133 template rows, one more with an apostrophe and no colour, and one of
// nulls that nothing finds.
INSTANTIATE_TEST_SUITE_P(Texts, StockSearch,
                         ::testing::Values(SearchCase{"", 134}, SearchCase{"Grü", 9}, SearchCase{"Gr", 45},
                                           SearchCase{"GRÜN", 0}, SearchCase{"rohr", 4}, SearchCase{"11207.2", 8},
                                           SearchCase{"10742", 1}, SearchCase{"'", 1}, SearchCase{"e's T", 1},
                                           SearchCase{"%", 134}, SearchCase{"1_207.24", 1},
                                           SearchCase{"kein Teil", 0}));

TEST(StockSearch, KeepsTheDatabaseOrder) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    db::Database database = stock.open();
    const auto rows = catalogue::searchStock(database, "");
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id);
}

TEST(StockCellWrite, NamesTheColumnAsTheUpdateSpellsIt) {
    EXPECT_EQ(catalogue::stockUpdateText(3), "UPDATE Lagerliste SET PreismitMwSt = ? WHERE ID = ?;");
    EXPECT_EQ(catalogue::stockUpdateText(2), "UPDATE Lagerliste SET PreisohneMwSt = ? WHERE ID = ?;");
    EXPECT_EQ(catalogue::stockUpdateText(5), "UPDATE Lagerliste SET Anzahl = ? WHERE ID = ?;");
}

}  // namespace
