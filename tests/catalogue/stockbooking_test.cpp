// The stock booking on a copy of the template stock table: which rows each
// colour books, the arithmetic of a count, and that a failure books nothing.
#include <gtest/gtest.h>

#include <QHash>
#include <limits>
#include <map>
#include <vector>

#include "catalogue/stockbooking.h"
#include "catalogue/stockfixture.h"
#include "db/database.h"

using catalogue::BookingSign;
using catalogue::bookStock;
using stock_testing::StockCopy;

namespace {

// Count texts by control name; a control that is not listed shows "0".
catalogue::CountText countsOf(const QHash<QString, QString>& texts) {
    // The hash is captured by value, so the returned function stays usable after the argument is
    // gone. The fallback "0" makes an unlisted control add nothing, which lets a test name just
    // the counts it cares about.
    return [texts](const catalogue::BookingEntry& entry) { return texts.value(entry.control(), QStringLiteral("0")); };
}

// A distinct count per count control, so that every booked row shows which
// count it got.
const QHash<QString, QString> kDistinctCounts = {
    {"LabelAnzahl750er", "1"},       {"LabelAnzahl500er", "2"},       {"LabelAnzahl350er", "3"},
    {"LabelAnzahl250er", "4"},       {"LabelAnzahlKonnektoren", "5"}, {"LabelAnzahlKugeln", "6"},
    {"LabelAnzahlNivelierfüsse", "7"}, {"LabelAnzahl750_350", "8"},   {"LabelAnzahl750_350ver", "9"},
    {"LabelAnzahl750_250", "10"},    {"LabelAnzahl500_350", "11"},    {"LabelAnzahl500_250", "12"},
    {"LabelAnzahl350_350A", "13"},   {"LabelAnzahl350_350I", "14"},   {"LabelAnzahl350_250A", "15"},
    {"TextFieldAnzahlFronten750_350Ist", "16"},
};

// What each stock article is booked with, from the calculation's point of
// view: the plain frame parts in any colour, the panels and fronts only in
// the four colours that the booking knows.
const std::map<QString, int> kPlainParts = {{"10742", 1}, {"10738", 2}, {"10736", 3}, {"10734", 4},
                                            {"12451", 5}, {"10751", 6}, {"15167", 7}};
// The keys are the part of the article number before the dot; the part after it is the colour
// code. With Reinweiss, whose code is 24, the row "11207.24" gets 8 while "11207.30" stays as it
// was.
const std::map<QString, int> kColouredParts = {{"11207", 8},  {"11360", 9},  {"11213", 10},
                                               {"11208", 11}, {"11214", 12}, {"11211", 13},
                                               {"11212", 14}, {"11217", 15}, {"14263", 16}};

// One colour text as the booking receives it, with the article number suffix whose rows it is
// expected to change.
struct ColourCase {
    const char* colour;
    const char* code;  // nullptr: no coloured row books
};

class BookingColours : public ::testing::TestWithParam<ColourCase> {};

// The expected change is worked out afresh for each row of the table, so a row booked by mistake
// fails as surely as a row left out.
TEST_P(BookingColours, BooksThePlainPartsAndTheColouredPartsOfTheChosenColourOnly) {
    const ColourCase c = GetParam();
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // The same start value in all rows makes the count itself show the change: 100 means
    // untouched, 108 means booked with 8.
    stock.exec("UPDATE Lagerliste SET Anzahl = 100");

    db::Database database = stock.open();
    const auto written = bookStock(database, BookingSign::Gekauft, QString::fromUtf8(c.colour), countsOf(kDistinctCounts));

    int expectedWritten = 0;
    db::Statement rows = database.prepare("SELECT Artikelnummer, Anzahl FROM Lagerliste");
    while (rows.step()) {
        const QString number = rows.text(0);
        // "11207.24" splits into the base "11207" and the code "24". A number without a dot, such
        // as "10742", is its own base and has an empty code.
        const QString base = number.section('.', 0, 0);
        const QString code = number.section('.', 1);
        int delta = 0;
        if (code.isEmpty() && kPlainParts.count(number)) delta = kPlainParts.at(number);
        // The null test comes first and keeps a colour without a code out of the comparison, so
        // that such a case expects changes in the plain parts alone.
        if (c.code && code == c.code && kColouredParts.count(base)) delta = kColouredParts.at(base);
        // None of the distinct counts is 0, so a delta of 0 can only mean that the row is not to
        // be booked.
        if (delta) ++expectedWritten;
        EXPECT_EQ(rows.int64(1), 100 + delta) << number.toStdString();
    }
    // What bookStock returns must have one entry for each changed row; rows that keep their 100
    // are not in it.
    EXPECT_EQ(static_cast<int>(written.size()), expectedWritten);
}

// Four colours carry a code. Beige and Grün are colour names without one, and the blank and the
// empty text choose nothing. The last two show that the name is compared exactly: a small first
// letter or a blank at the end is enough to leave the coloured rows alone.
INSTANTIATE_TEST_SUITE_P(Colours, BookingColours,
                         ::testing::Values(ColourCase{"Reinweiss", "24"}, ColourCase{"Graphitschwarz", "30"},
                                           ColourCase{"Lichtgrau", "29"}, ColourCase{"Anthrazitgrau", "33"},
                                           ColourCase{"Beige", nullptr}, ColourCase{"Grün", nullptr},
                                           ColourCase{" ", nullptr}, ColourCase{"", nullptr},
                                           ColourCase{"reinweiss", nullptr}, ColourCase{"Reinweiss ", nullptr}));

// A stored count, the count text as a control would show it, the direction of the booking and the
// count expected in the table afterwards.
struct CountCase {
    std::int64_t stored;
    const char* countText;
    BookingSign sign;
    std::int64_t expected;
};

class BookingCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(BookingCounts, AddsOrSubtractsTheCountAndCutsTheSumTowardZero) {
    const CountCase c = GetParam();
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // Article 10736 takes its count from LabelAnzahl350er, the one control that the booking below
    // gives a text other than "0".
    stock.setCount("10736", c.stored);
    db::Database database = stock.open();
    bookStock(database, c.sign, "Beige", countsOf({{"LabelAnzahl350er", c.countText}}));
    // The count is read over another connection, so the booking has to be committed by the time
    // bookStock returns.
    EXPECT_EQ(stock.count("10736"), c.expected);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The cut comes after the sum, toward zero: 5 + 2.7 = 7.7 gives 7, and 1 - 2.5 = -1.5 gives -1,
// not -2. Stock may go below zero, as 3 - 5 = -2 shows. An empty text or "abc" counts as 0, "3
// Stück" counts its leading 3, and a sum too large for 64 bits stops at the largest value.
INSTANTIATE_TEST_SUITE_P(
    Counts, BookingCounts,
    ::testing::Values(CountCase{5, "2.7", BookingSign::Gekauft, 7}, CountCase{1, "-2.5", BookingSign::Gekauft, -1},
                      CountCase{3, "5", BookingSign::Verkauft, -2}, CountCase{10, "2.5", BookingSign::Verkauft, 7},
                      CountCase{1, "2.5", BookingSign::Verkauft, -1}, CountCase{4, "0", BookingSign::Gekauft, 4},
                      CountCase{4, "", BookingSign::Verkauft, 4}, CountCase{4, "abc", BookingSign::Gekauft, 4},
                      CountCase{4, "3 Stück", BookingSign::Gekauft, 7},
                      CountCase{0, "1000000000000000000000000000000", BookingSign::Gekauft, kMax}));

TEST(Booking, BooksEveryRowOfAnArticleNumber) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // A second row with a number the template already has; setCount then brings both rows to 7.
    stock.exec("INSERT INTO Lagerliste (Artikelnummer, Artikel, Farbe, Anzahl) VALUES ('10738', 'Rohr, 500 mm', '', 7)");
    stock.setCount("10738", 7);
    db::Database database = stock.open();
    bookStock(database, BookingSign::Verkauft, "Beige", countsOf({{"LabelAnzahl500er", "3"}}));
    db::Statement rows = database.prepare("SELECT Anzahl FROM Lagerliste WHERE Artikelnummer = '10738'");
    std::vector<std::int64_t> counts;
    while (rows.step()) counts.push_back(rows.int64(0));
    // Both rows go from 7 to 4. Comparing the whole vector also proves that there are exactly two
    // of them.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{4, 4}));
}

TEST(Booking, AFailingWriteBooksNothing) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    stock.setCount("10742", 10);
    stock.setCount("11207.24", 3);
    // RAISE(ABORT) undoes just the statement that fired the trigger. Rows updated earlier in the
    // same transaction keep their new counts until it is rolled back, and that rollback is what
    // this test is after.
    stock.exec("CREATE TRIGGER Gesperrt BEFORE UPDATE OF Anzahl ON Lagerliste "
               "WHEN OLD.Artikelnummer = '11211.24' BEGIN SELECT RAISE(ABORT, 'Zeile gesperrt'); END;");
    const auto before = stock.allCounts();

    // The connection is opened outside the try block because the second booking below must run on
    // the same one.
    db::Database database = stock.open();
    try {
        bookStock(database, BookingSign::Gekauft, "Reinweiss", countsOf(kDistinctCounts));
        FAIL() << "the booking went through";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "Zeile gesperrt");
    }
    EXPECT_EQ(stock.allCounts(), before);
    // The connection is usable afterwards: no transaction is left open.
    EXPECT_NO_THROW(bookStock(database, BookingSign::Gekauft, "Beige", countsOf({{"LabelAnzahl750er", "4"}})));
    // 10 + 4 = 14. Beige books no coloured row, so the trigger on 11211.24, which is still in
    // place, does not fire.
    EXPECT_EQ(stock.count("10742"), 14);
}

TEST(Booking, WithoutTheStockTableThrowsTheDatabaseMessage) {
    StockCopy stock;
    ASSERT_TRUE(stock.ok());
    // SQLite ignores case in table names, so this drops the table that the booking addresses as
    // Lagerliste.
    stock.exec("DROP TABLE LagerListe");
    db::Database database = stock.open();
    try {
        // Even with "0" for each count the missing table must raise an error and not pass as a
        // booking without changes.
        bookStock(database, BookingSign::Verkauft, "Reinweiss", countsOf({}));
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "no such table: Lagerliste");
    }
}

}  // namespace
