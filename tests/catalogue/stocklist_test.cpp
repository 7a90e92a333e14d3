// The stock list's rows on a copy of the template stock table: the colour
// filter, the search of the window's copy held against the query it stands
// for, and which rule an edited cell follows.
#include <gtest/gtest.h>

#include "catalogue/stockfixture.h"
#include "catalogue/stocklist.h"
#include "db/database.h"

using stock_testing::StockCopy;

namespace {

// Checks the functions behind the stock list without opening a window. The colour filter queries
// an open database directly, while the search works on a TableCopy that has to be loaded from the
// database first; the cell rule needs no database at all. Database tests work on a StockCopy of
// their own, so they may drop or rebuild the table freely. Rows are reduced to their IDs in list
// order, so that one comparison covers both which rows were found and their sequence.
std::vector<std::int64_t> idsOf(const std::vector<platform::ListRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows) ids.push_back(row.id);
    return ids;
}

TEST(StockColourFilter, ListsTheRowsOfExactlyOneColourName) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    db::Database database = stock.open();
    const auto green = catalogue::stockOfColour(database, "Grün");
    EXPECT_EQ(green.size(), 9u);
    for (const auto& row : green) {
        // The number's suffix and the colour column are checked separately, so a row whose two
        // colour marks disagree would show up.
        EXPECT_TRUE(row.cells[catalogue::ColArtikelnummer].endsWith(".28"));
        EXPECT_EQ(row.cells[catalogue::ColFarbe], "Grün");
    }
    // A text that is no colour name runs no query: no rows, and no error on
    // a database without the table either.
    database.exec("DROP TABLE LagerListe");
    // The texts include a beginning of a name, a name in small letters, one with a blank at the
    // end and a piece of SQL. With the table gone, a query run for one of them would throw and
    // fail the test.
    for (const char* text : {"", " ", "Grü", "grün", "Braun ", "' OR 1=1 --"})
        EXPECT_TRUE(catalogue::stockOfColour(database, QString::fromUtf8(text)).empty()) << text;
}

TEST(StockColourFilter, FindsTheColumnsByNameAndNamesAMissingOne) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // The columns stand in another order than in the list, with the extra column Notiz among them
    // and PreisMitMwSt ahead of PreisOhneMwSt. Reading by position would therefore put values into
    // the wrong cells.
    stock.exec("DROP TABLE LagerListe;"
               "CREATE TABLE LagerListe (Anzahl INTEGER, Farbe TEXT, Notiz TEXT, PreisMitMwSt NUMERIC,"
               " PreisOhneMwSt NUMERIC, Artikel TEXT, Artikelnummer TEXT, ID INTEGER PRIMARY KEY);"
               "INSERT INTO LagerListe VALUES (3, 'Beige', 'x', 2.5, 2, 'Kugel', '10751', 9);");
    db::Database database = stock.open();
    const auto rows = catalogue::stockOfColour(database, "Beige");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 9);
    // The cells come in the list's order whatever the table's: the 2 of PreisOhneMwSt stands
    // before the 2.5 of PreisMitMwSt, and Anzahl, first in the table, is last here.
    EXPECT_EQ(rows[0].cells, QStringList({"10751", "Kugel", "2", "2.5", "Beige", "3"}));

    // The column goes while the connection stays open, so the next call has to notice the changed
    // table.
    database.exec("ALTER TABLE LagerListe DROP COLUMN Anzahl");
    try {
        catalogue::stockOfColour(database, "Beige");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "no such column: Anzahl");
    }
}

class StockSearch : public ::testing::TestWithParam<const char*> {};

// The search of the copy lists the rows, in the order, of the query it
// stands for: a LIKE on the three columns, the text bound, no ORDER BY.
TEST_P(StockSearch, ListsWhatTheBoundLikeQueryLists) {
    const QString text = QString::fromUtf8(GetParam());
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // These rows hold the hard cases: a quote, an underscore and a percent sign as data, NULL in
    // the searched columns, and umlauts in small and capital letters.
    stock.exec("INSERT INTO Lagerliste (Artikelnummer, Artikel, Farbe, Anzahl) VALUES"
               " ('99999', 'Kunde''s Teil_1 100%', NULL, 1), (NULL, NULL, NULL, 1), ('00001', 'ärmel', 'GRÜN', 2);");
    db::Database database = stock.open();
    shell::TableCopy copy(catalogue::stockTableSource());
    copy.load(database);

    // ?1 stands three times but is one parameter, so a single bindText serves all three columns.
    db::Statement query = database.prepare(
        "SELECT ID FROM Lagerliste WHERE Artikelnummer LIKE ?1 OR Artikel LIKE ?1 OR Farbe LIKE ?1");
    // The text is not escaped, so % and _ typed by the user act as wildcards here, and the search
    // of the copy has to treat them alike.
    query.bindText(1, "%" + text + "%");
    std::vector<std::int64_t> expected;
    while (query.step()) expected.push_back(query.int64(0));

    EXPECT_EQ(idsOf(catalogue::searchStock(copy, text)), expected) << GetParam();
}

// SQLite's LIKE ignores case for ASCII letters only, so "rohr" finds "Rohr" but "GRÜN" does not
// find "Grün". "1_207.24" matches 11207.24 through the wildcard. The empty text matches any value
// except NULL, which leaves out the row whose three columns are all NULL.
INSTANTIATE_TEST_SUITE_P(Texts, StockSearch,
                         ::testing::Values("", "Grü", "Gr", "GRÜN", "grün", "rohr", "11207.2", "10742", "'", "e's T",
                                           "%", "_", "1_207.24", "0%", "Ärmel", "kein Teil"));

TEST(StockSearch, FindsTheRowsOfAColourNotThoseOfItsBeginning) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    db::Database database = stock.open();
    shell::TableCopy copy(catalogue::stockTableSource());
    copy.load(database);
    EXPECT_EQ(catalogue::searchStock(copy, "Grü").size(), 9u);
    // The shorter text finds further colours as well, such as Graphitschwarz, so one letter more
    // takes the list from 45 rows to 9.
    EXPECT_EQ(catalogue::searchStock(copy, "Gr").size(), 45u);
}

// A column of the list, the text typed into its cell and the text to be stored for it.
struct CellCase {
    int column;
    const char* typed;
    const char* stored;  // nullptr: refused
};

class StockCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(StockCell, PricesTakeANumberAnzahlAWholeNumberTheRestAnyText) {
    const CellCase c = GetParam();
    const std::optional<QString> stored = catalogue::stockCellText(c.column, QString::fromUtf8(c.typed));
    if (c.stored)
        EXPECT_EQ(stored, std::optional<QString>(QString::fromUtf8(c.stored))) << c.column << " " << c.typed;
    else
        EXPECT_FALSE(stored) << c.column << " " << c.typed;
}

// Columns 2 and 3 are the prices: a decimal comma becomes a point, and blanks and the apostrophe
// between thousands go. Column 5 is the count, which may be negative but not a fraction. The other
// columns keep the text as typed, blanks included. An empty price is accepted and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cells, StockCell,
    ::testing::Values(CellCase{2, "12,50", "12.50"}, CellCase{3, " 1'240.00 ", "1240.00"}, CellCase{3, "abc", nullptr},
                      CellCase{2, "", ""}, CellCase{5, "-3", "-3"}, CellCase{5, " 14 ", "14"},
                      CellCase{5, "2.5", nullptr}, CellCase{5, "abc", nullptr}, CellCase{4, " Grün ", " Grün "},
                      CellCase{0, "11207.24x", "11207.24x"}, CellCase{1, "", ""}));

}  // namespace
