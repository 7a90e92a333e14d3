/*
 * Checks the article functions of the business layer against fixed inputs, from stored rows
 * through to the printed list. The ArticleQueries tests share a fixture that fills a customer
 * database before each test, so they read and write real rows. The remaining tests need no
 * database: they pass texts and numbers to functions for cell editing, adding, ordering and
 * printing and compare the results. The print tests draw onto a recording page and then look up
 * texts and lines by page and position. Most cases sit in tables, so a new rule usually needs just
 * another row.
 */
#include <gtest/gtest.h>

#include "business/articles.h"
#include "customerdb.h"
#include "db/database.h"
#include "platform/page.h"
#include "support/fakeui.h"

namespace {

namespace col = business::article_column;
using business::ChosenDateOrder;

// The no-break space looks like an ordinary blank in an editor. Expected texts are therefore
// written with "_" where one belongs, and the tests put this character in before comparing.
constexpr QChar kNoBreak(0x00A0);

// Keeps the order of the rows, so comparing the result with a list of ids checks the sorting as
// well as the selection.
std::vector<std::int64_t> idsOf(const std::vector<platform::ListRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const platform::ListRow& r : rows) ids.push_back(r.id);
    return ids;
}

// A customer database holding articles of two customers, with dates that
// sort differently by text and by year, an empty date and a missing one.
class ArticleQueries : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test that writes cells does not change
    // the fixture members another test sees.
    void SetUp() override {
        db = customers.open();
        // Article 3 belongs to customer 6 and must not turn up in the lists of customer 5.
        // Customer 5 has a name of two lines joined by char(13), customer 6 has neither name nor
        // address. Article 8 holds the text 'gratis' as its unit price, which a reader expecting
        // numbers there would lose.
        db.exec(R"(INSERT INTO Kundenkartei (ID, Kundenname, Email) VALUES (5, 'Muster AG' || char(13) || 'Hans Muster', 'hans@muster.ch'),
                                                                         (6, NULL, NULL);
                   INSERT INTO Artikel (ID, KundenkarteiID, Bezeichnung, Anzahl, à, Preis, Datum, Bestelldatum, Lieferdatum, Info)
                   VALUES (1, 5, 'Schrank', 3, 413.5, 1240.5, '17.12.2025', '01.02.2026', NULL, NULL),
                          (2, 5, 'Regal', 1, 12, 12, '05.03.2024', '', '09.09.2024', 'bar'),
                          (3, 6, 'fremd', 1, 1, 1, '01.01.2000', '01.01.2000', '01.01.2000', NULL),
                          (4, 5, 'Tisch', NULL, NULL, NULL, '', '30.12.2025', '01.01.2025', NULL),
                          (7, 5, 'Neuer Artikel ', NULL, NULL, NULL, NULL, NULL, '10.10.2030', NULL),
                          (8, 5, 'Stuhl', 2, 'gratis', 0, '01.01.2025', '02.01.2026', '', NULL);)");
    }
    // Declared before db because members are destroyed in reverse order: the database handle goes
    // first, then the object that opened it.
    customertest::CustomerDb customers;
    db::Database db;
};

// Without a chosen date order the rows come by rising id here. NULL columns arrive as empty
// strings, and numbers keep their plain form: 1240.5 is not turned into 1'240.50. An unknown
// customer such as 99 gives an empty list, not an error.
TEST_F(ArticleQueries, ListTheCustomersRowsInTheDatabasesOrderWithTheirCellsAsStored) {
    const std::vector<platform::ListRow> rows = business::readArticleRows(db, 5, std::nullopt);
    EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{1, 2, 4, 7, 8}));
    EXPECT_EQ(rows[0].cells, (QStringList{"", "Schrank", "3", "413.5", "1240.5", "17.12.2025", "", "", "", "01.02.2026",
                                          "", "", ""}));
    EXPECT_EQ(rows[4].cells[col::Stueckpreis], "gratis");
    EXPECT_TRUE(business::readArticleRows(db, 99, std::nullopt).empty());
}

// Sorting the stored text would put 01.01.2025 before 05.03.2024, while the expected order goes by
// year first. For Datum, ascending, that gives 7 (NULL), 4 (empty), 2 (2024), 8 (January 2025), 1
// (December 2025). NULL comes before the empty text, and the descending lists are the exact
// reverse.
TEST_F(ArticleQueries, DateHeadingsOrderByYearMonthAndDayWithEmptyDatesFirstAscending) {
    struct Case {
        const char* heading;
        std::int64_t direction;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {"Datum", 1, {7, 4, 2, 8, 1}},
        {"Datum", -1, {1, 8, 2, 4, 7}},
        {"Bestelldatum", 1, {7, 2, 4, 8, 1}},
        {"Bestelldatum", -1, {1, 8, 4, 2, 7}},
        {"Lieferdatum", 1, {1, 8, 2, 4, 7}},
        {"Lieferdatum", -1, {7, 4, 2, 8, 1}},
    };
    for (const Case& c : cases) {
        const int order = business::dateOrderOfHeading(QString::fromUtf8(c.heading));
        // Must stop the test on -1, because the next statement uses the number as an index after a
        // cast to std::size_t, where -1 would become a huge value.
        ASSERT_GE(order, 0) << c.heading;
        // Goes the way back from order to column to heading, so the tables of orders and columns
        // cannot drift apart unnoticed.
        EXPECT_EQ(business::articleListColumns()[std::size_t(business::dateOrders()[std::size_t(order)].column)].heading,
                  QString::fromUtf8(c.heading));
        const auto rows = business::readArticleRows(db, 5, ChosenDateOrder{order, c.direction});
        EXPECT_EQ(idsOf(rows), c.ids) << c.heading << " " << c.direction;
    }
    // The match is exact: "datum" in lower case fails, and so do real headings that hold no date,
    // such as " Anzahl" with its leading blank.
    for (const char* other : {"Bezeichnung", " Anzahl", "Status", "datum", ""})
        EXPECT_EQ(business::dateOrderOfHeading(QString::fromUtf8(other)), -1) << other;
}

// The stored name is cut at the carriage return, so "Muster AG\rHans Muster" yields "Muster AG".
TEST_F(ArticleQueries, TheHiddenCustomerFieldsTakeTheFirstNameLineAndTheAddress) {
    const business::CustomerFields muster = business::readCustomerFields(db, 5);
    EXPECT_EQ(muster.TextFieldKunde, "Muster AG");
    EXPECT_EQ(muster.TextFieldEmail, "hans@muster.ch");
    // Customer 6 exists with NULL fields and customer 99 does not exist; both must give empty
    // texts, so a caller cannot tell them apart by these fields.
    for (std::int64_t id : {6, 99}) {
        const business::CustomerFields none = business::readCustomerFields(db, id);
        EXPECT_EQ(none.TextFieldKunde, "");
        EXPECT_EQ(none.TextFieldEmail, "");
    }
}

// The column decides about the conversion: "1'240.50" becomes the number 1240.5 in Preis but stays
// text in Bezeichnung. The sum 1240.5 + 20.5 = 1261.00 only comes out if the apostrophe was
// removed before storing.
TEST_F(ArticleQueries, AmountCellsStoreNumbersThatAddUpAndOtherTextAsTyped) {
    business::writeArticleCell(db, col::Preis, 1, "1'240.50");
    business::writeArticleCell(db, col::Preis, 2, "20.50");
    business::writeArticleCell(db, col::Preis, 4, "offen");
    business::writeArticleCell(db, col::Bezeichnung, 8, "1'240.50");
    EXPECT_EQ(db.scalar("SELECT printf('%.2f', sum(Preis)) FROM Artikel WHERE ID IN (1, 2)").toString(), "1261.00");
    EXPECT_EQ(db.scalar("SELECT typeof(Preis) FROM Artikel WHERE ID = 1").toString(), "real");
    EXPECT_EQ(db.scalar("SELECT Preis FROM Artikel WHERE ID = 4").toString(), "offen");
    EXPECT_EQ(db.scalar("SELECT Bezeichnung FROM Artikel WHERE ID = 8").toString(), "1'240.50");
}

TEST_F(ArticleQueries, ACabinetRowTakesItsDateFromTheDayMonthAndYearItHolds) {
    struct Case {
        const char* date;
        QVariant stored;
    };
    const Case cases[] = {{"17.12.2025", QStringLiteral("17.12.2025")}, {"31.04.2025", QVariant()},
                          {"5.3.2025", QVariant()},                      {"", QVariant()}};
    for (const Case& c : cases) {
        business::CabinetRow row;
        row.customerId = 5;
        row.description = QStringLiteral("Orvik Möbel");
        row.calculationDate = QString::fromUtf8(c.date);
        row.count = 2.5;
        // Unit price first, then the total: the joined text below expects 420 in à and 1240 in
        // Preis.
        row.prices = {420, 1240};
        row.furnitureNumber = 57;
        const std::int64_t id = business::insertCabinet(db, row);
        EXPECT_EQ(db.scalar("SELECT Datum FROM Artikel WHERE ID = ?", {QVariant::fromValue<qlonglong>(id)}), c.stored)
            << c.date;
        // Joining with || gives NULL as soon as one part is NULL, so a single comparison also
        // catches a column that was left unset.
        EXPECT_EQ(db.scalar("SELECT Anzahl || '|' || à || '|' || Preis || '|' || Moebelnr || '|' || KundenkarteiID "
                            "FROM Artikel WHERE ID = ?",
                            {QVariant::fromValue<qlonglong>(id)})
                      .toString(),
                  "2.5|420|1240|57|5");
    }
}

// ---- Cell editing

TEST(ArticleCells, TabComputesTheUnitPriceAndTheLinePriceInTenths) {
    struct Case {
        int left;
        const char* count;
        const char* unitPrice;
        int column;  // -1: nothing computed
        const char* text;
    };
    const Case cases[] = {
        {col::Anzahl, "2", "12.5", col::Stueckpreis, "12.50"},
        {col::Anzahl, "", "1'234.5", col::Stueckpreis, "1'234.50"},
        {col::Stueckpreis, "2", "10.26", col::Preis, "20.50"},
        {col::Stueckpreis, "3", "0.99", col::Preis, "3.00"},
        {col::Stueckpreis, "3", "413.5", col::Preis, "1'240.50"},
        {col::Stueckpreis, "3", "1'234.50", col::Preis, "3'703.50"},
        {col::Stueckpreis, "1", "0.25", col::Preis, "0.30"},    // a tie goes away from zero
        {col::Stueckpreis, "-1", "0.25", col::Preis, "-0.30"},
        {col::Stueckpreis, "Stück", "5", col::Preis, "0.00"},
        {col::Auftragsnr, "2", "12.5", -1, ""},
        {col::Preis, "2", "12.5", -1, ""},
        {col::Info, "2", "12.5", -1, ""},
    };
    for (const Case& c : cases) {
        const auto change = business::tabComputation(c.left, QString::fromUtf8(c.count), QString::fromUtf8(c.unitPrice));
        if (c.column < 0) {
            EXPECT_FALSE(change.has_value()) << c.left;
            continue;
        }
        ASSERT_TRUE(change.has_value()) << c.left << " " << c.count << " × " << c.unitPrice;
        EXPECT_EQ(change->column, c.column);
        EXPECT_EQ(change->text, QString::fromUtf8(c.text)) << c.count << " × " << c.unitPrice;
    }
    EXPECT_EQ(business::nextTabColumn(col::Anzahl), col::Stueckpreis);
    // Tab does not stop at Info but goes on to Auftragsnr.
    EXPECT_EQ(business::nextTabColumn(col::Info), col::Auftragsnr);
}

// In the amount columns surrounding blanks are ignored and apostrophes may separate thousands, but
// not lead the number. A decimal point makes a double, even in "12.", while plain digits give a
// 64-bit integer. A comma, an exponent or a unit leaves the text as typed, and an empty cell stays
// an empty text. Moebelnr is not an amount column, so "57" stays text.
TEST(ArticleCells, OnlyAmountsInTheProgramsNumberFormBecomeNumbers) {
    struct Case {
        int column;
        const char* text;
        QVariant stored;
    };
    const Case cases[] = {
        {col::Preis, "1'240.50", 1240.5},
        {col::Preis, " 20.50 ", 20.5},
        {col::Anzahl, "3", QVariant::fromValue<qlonglong>(3)},
        {col::Stueckpreis, "-3.5", -3.5},
        {col::Stueckpreis, "12.", 12.0},
        {col::Stueckpreis, "1,5", QStringLiteral("1,5")},
        {col::Anzahl, "2 Stück", QStringLiteral("2 Stück")},
        {col::Anzahl, "", QStringLiteral("")},
        {col::Preis, "'12", QStringLiteral("'12")},
        {col::Preis, "1e3", QStringLiteral("1e3")},
        {col::Bezeichnung, "1'240.50", QStringLiteral("1'240.50")},
        {col::Moebelnr, "57", QStringLiteral("57")},
    };
    for (const Case& c : cases) {
        const QVariant stored = business::storedCellValue(c.column, QString::fromUtf8(c.text));
        EXPECT_EQ(stored, c.stored) << c.column << " \"" << c.text << "\"";
        // QVariant compares numbers of different types by value, so 3 and 3.0 would pass as equal.
        // Comparing the type ids as well pins down integer or double.
        EXPECT_EQ(stored.typeId(), c.stored.typeId()) << c.text;
    }
}

TEST(ArticleCells, EditsEndScrolledToTheRightEdgeOfTheirColumn) {
    EXPECT_EQ(business::scrollPositionAfterEdit(col::Auftragsnr), 80);
    EXPECT_EQ(business::scrollPositionAfterEdit(col::Moebelnr), 945);
    EXPECT_EQ(business::scrollPositionAfterEdit(col::Status), 1365);
    EXPECT_EQ(business::scrollPositionAfterEdit(col::Info), 1840);
    EXPECT_EQ(business::articleListColumns()[col::Anzahl].heading, " Anzahl");
    EXPECT_EQ(business::articleCells().columns[col::Stueckpreis], "à");
}

// ---- Adding

TEST(ArticleAdding, TheCabinetNeedsTheHandedOverCustomerAnUnrecordedPriceAndTheIstWindow) {
    struct Case {
        const char* name;
        const char* recorded;
        const char* percentPrice;
        const char* caller;
        bool istOpen;
        bool cabinet;
        bool records;
    };
    const char* muster = "Muster AG\rHans Muster";
    const Case cases[] = {
        {muster, "", "1'234.50", "Orvik_Zenrech_350", true, true, true},
        {"Muster AG", "", "1'234.50", "Orvik_Zenrech_350", true, false, true},
        {muster, "57", "1'234.50", "Orvik_Zenrech_350", true, false, true},
        {muster, "", "0.00", "Orvik_Zenrech_350", true, false, true},
        {muster, "", "", "Orvik_Zenrech_350", true, false, true},
        {muster, "", "1'234.50", "Orvik_Zenrech_350Soll", true, true, false},
        {muster, "", "1'234.50", "Orvik_Zenrech_350", false, true, false},
        {"Beispiel", "", "0.00", "", true, false, false},
    };
    for (const Case& c : cases) {
        // The fields are filled by position and five of them are texts, so swapping two would
        // still compile. The second one, the handed-over name, is the same in each case.
        const business::AddDecision d = business::decideAddition(
            {QString::fromUtf8(c.name), QString::fromUtf8(muster), QString::fromUtf8(c.recorded),
             QString::fromUtf8(c.percentPrice), QString::fromUtf8(c.caller), c.istOpen});
        EXPECT_EQ(d.cabinet, c.cabinet) << c.name << " " << c.recorded << " " << c.percentPrice << " " << c.caller;
        EXPECT_EQ(d.records, c.records) << c.name << " " << c.recorded << " " << c.percentPrice << " " << c.caller;
    }
}

// The total is rounded from the whole price, not from the unit price: 1234.5 / 3 = 411.5 gives 420
// each, but the total is 1240 and not 3 × 420 = 1260. An amount that is already a whole ten still
// moves up to the next one, so 1200 gives 1210 while 1199.99 gives 1200.
TEST(ArticleAdding, PricesAreWholeTensRoundedUp) {
    struct Case {
        double percentPrice;
        double count;
        std::int64_t unit;
        std::int64_t total;
    };
    const Case cases[] = {{1234.5, 3, 420, 1240}, {1200, 1, 1210, 1210}, {1199.99, 1, 1200, 1200},
                          {45, 2, 30, 50},        {1234.5, 2.5, 500, 1240}};
    for (const Case& c : cases) {
        const business::CabinetPrices p = business::cabinetPrices(c.percentPrice, c.count);
        EXPECT_EQ(p.unit, c.unit) << c.percentPrice << " / " << c.count;
        EXPECT_EQ(p.total, c.total) << c.percentPrice;
    }
}

// Both functions return no value for unusable text and ignore blanks around a usable one. The
// count may have decimals, the furniture number may not. The furniture number also refuses
// 9223372036854775807, the largest signed 64-bit value, although it would still fit, and longer
// digits that would overflow.
TEST(ArticleAdding, CountAndFurnitureNumberMustBeUsable) {
    for (const char* bad : {"0", "", "-1", "abc", "0.0"}) EXPECT_FALSE(business::cabinetCount(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(business::cabinetCount("3"), 3.0);
    EXPECT_EQ(business::cabinetCount(" 1.5 "), 1.5);
    for (const char* bad : {"0", "", "-3", "5a", "1.5", "9223372036854775807", "99999999999999999999"})
        EXPECT_FALSE(business::furnitureNumber(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(business::furnitureNumber(" 57 "), 57);
    EXPECT_EQ(business::cabinetCountNotValidText(), " Fehler \r Die Anzahl Möbel muss eine Zahl grösser als 0 sein. ");
}

// The last argument is appended as it is and brings its own comma, so passing just ", " leaves a
// comma and a blank at the end. The depth of 350mm is not passed in but belongs to the fixed text.
TEST(ArticleAdding, TheDescriptionJoinsCountsAndSizesWithoutBlanks) {
    EXPECT_EQ(business::cabinetDescription(3, "(750/750/500)", 2, "(350/250)", ", 2 Klapptüren"),
              "Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren");
    EXPECT_EQ(business::cabinetDescription(1, "(750)", 1, "(350)", ", "), "Orvik Möbel 1breit(750), 1hoch(350), 350mm tief, ");
}

// The blank right after a comma stays an ordinary one, so a line can still break there, while the
// blanks within the part that follows become no-break spaces. The text before the first comma
// keeps its blanks.
TEST(ArticleAdding, ThePasteTextKeepsEachShortPartAfterACommaOnOneLine) {
    const QString description = QStringLiteral("Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren");
    QString expected = QStringLiteral("Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm_tief, 2_Klapptüren");
    expected.replace(QLatin1Char('_'), kNoBreak);
    EXPECT_EQ(business::pasteText(description, business::descriptionTextWidth), expected);
}

TEST(ArticleAdding, PartsWiderThanTheLimitKeepTheirBlanks) {
    // ten points a character: a part of more than 44 characters is too wide
    const business::TextWidth tenEach = [](const QString& text) { return 10.0 * double(text.size()); };
    // With " y" this part has 47 characters, or 470 points, so it is too wide. The short parts
    // after it must still be joined. In the second case each part has 22 characters, but both with
    // the comma and blank between them make 22 + 2 + 22 = 46, over the 44 that fit.
    const QString longPart = QStringLiteral(", ") + QString(45, QLatin1Char('x')) + QStringLiteral(" y");
    struct Case {
        QString description;
        QString expected;  // "_" stands for a no-break space
    };
    const Case cases[] = {
        {QStringLiteral("A b") + longPart + QStringLiteral(", c d, e f"),
         QStringLiteral("A b") + longPart + QStringLiteral(", c_d, e_f")},
        // the last part fits alone but not with the part before it
        {QStringLiteral("A, ") + QString(20, QLatin1Char('x')) + QStringLiteral(" y, ") + QString(20, QLatin1Char('z')) + QStringLiteral(" w"),
         QStringLiteral("A, ") + QString(20, QLatin1Char('x')) + QStringLiteral("_y, ") + QString(20, QLatin1Char('z')) + QStringLiteral(" w")},
        // no comma: no width test, every no-break space becomes a blank
        {QStringLiteral("ohne") + kNoBreak + QStringLiteral("Komma") + QString(60, QLatin1Char('x')),
         QStringLiteral("ohne Komma") + QString(60, QLatin1Char('x'))},
        // after a comma without a blank the blanks stay
        {QStringLiteral("A,b c, d e"), QStringLiteral("A,b c, d_e")},
    };
    for (const Case& c : cases) {
        QString expected = c.expected;
        expected.replace(QLatin1Char('_'), kNoBreak);
        EXPECT_EQ(business::pasteText(c.description, tenEach), expected) << c.description.toStdString();
    }
}

// ---- Orders

TEST(ArticleOrders, SelectedIdsComeFromTheLastRowToTheFirst) {
    EXPECT_EQ(business::selectedIdList({4, 7, 9}), "9,7,4");
    EXPECT_EQ(business::selectedIdList({12}), "12");
    EXPECT_EQ(business::orderUpdateSql(10000, "9,7,4"),
              "Update Artikel Set Auftragsnr = 10000, Status = 'offen', Bestelldatum = strftime('%d.%m.%Y', 'now')  "
              "WHERE id IN (9,7,4)");
    EXPECT_EQ(business::deleteArticlesSql("12"), "DELETE FROM Artikel WHERE id IN (12)");
}

// ---- The printed list

std::vector<platform::RecordingPage::Item> linesOn(const platform::RecordingPage& page, int number) {
    std::vector<platform::RecordingPage::Item> found;
    for (const auto& item : page.items())
        if (item.page == number && item.kind == platform::RecordingPage::Kind::Line) found.push_back(item);
    return found;
}

// Each cell text names its own row and column, as in "r0c4", so a test can tell which column was
// drawn at a position. The leading "r" also marks row cells on the page.
std::vector<QStringList> listRows(int count) {
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList cells;
        for (int c = 0; c < col::Count; ++c) cells << QStringLiteral("r%1c%2").arg(i).arg(c);
        rows.push_back(cells);
    }
    return rows;
}

// Six cells stand under five headings because Status, at 430, is printed without one.
TEST(ArticleListPrintout, SixPositionsUnderFiveHeadings) {
    platform::RecordingPage page;
    shell::drawListPrintout(page, business::articleListLayout(QDate(2025, 12, 17)),
                          business::articleListPrintRows(listRows(1)));
    const auto* title = page.findText("Artikelliste  17.12.2025");
    // findText gives a null pointer if the text was not drawn, so the test has to end here before
    // the position is read.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->position, QPointF(180, 30));
    const std::pair<const char*, double> headings[] = {{"Bezeichnung", 10}, {"Anzahl", 180}, {"Preis", 240},
                                                       {"Datum", 290},      {"Notizen", 360}};
    for (const auto& [text, x] : headings) {
        const auto* heading = page.findText(QString::fromUtf8(text));
        ASSERT_NE(heading, nullptr) << text;
        EXPECT_EQ(heading->position, QPointF(x, 80)) << text;
    }
    const std::pair<int, double> cells[] = {{col::Bezeichnung, 10}, {col::Anzahl, 180}, {col::Preis, 240},
                                            {col::Datum, 290},      {col::Info, 360},   {col::Status, 430}};
    for (const auto& [column, x] : cells) {
        const auto* cell = page.findText(QStringLiteral("r0c%1").arg(column));
        ASSERT_NE(cell, nullptr) << column;
        EXPECT_EQ(cell->position, QPointF(x, 110)) << column;
    }
    // One title, five headings and six cells make 12 texts. An exact count also proves that the
    // other columns of the row are not printed.
    EXPECT_EQ(page.texts().size(), 1u + 5u + 6u);
}

// The title date has no leading zeros, 5.3.2025, unlike the dates stored in the database.
TEST(ArticleListPrintout, AnEmptyListPrintsOnePageAndAFullPageIsFollowedByAHead) {
    platform::RecordingPage empty;
    shell::drawListPrintout(empty, business::articleListLayout(QDate(2025, 3, 5)), {});
    EXPECT_EQ(empty.pageCount(), 1);
    ASSERT_NE(empty.findText("Artikelliste  5.3.2025"), nullptr);
    ASSERT_EQ(linesOn(empty, 1).size(), 1u);
    EXPECT_EQ(linesOn(empty, 1)[0].line, QLineF(10, 85, 530, 85));

    // The capacity is asked on a page of its own, so nothing done there can show up among the
    // items recorded for the full list.
    platform::RecordingPage measure;
    const int capacity = shell::listPageCapacity(measure);
    platform::RecordingPage full;
    shell::drawListPrintout(full, business::articleListLayout(QDate(2025, 3, 5)),
                          business::articleListPrintRows(listRows(capacity + 1)));
    ASSERT_EQ(full.pageCount(), 2);
    ASSERT_EQ(linesOn(full, 2).size(), 1u);
    // The line under the head sits elsewhere on the second page than on the first: at height 65
    // instead of 85, and shorter.
    EXPECT_EQ(linesOn(full, 2)[0].line, QLineF(30, 65, 460, 65));
    int headsOnPage2 = 0;
    for (const auto& item : full.findTexts("Notizen")) headsOnPage2 += item.page == 2 ? 1 : 0;
    EXPECT_EQ(headsOnPage2, 1);
    // With one row more than the capacity, the second page is expected to carry the head but no
    // row cell. The check relies on the "r" that listRows puts in front of each cell.
    for (const auto& item : full.texts()) EXPECT_FALSE(item.page == 2 && item.text.startsWith("r")) << item.text.toStdString();
}

}  // namespace
