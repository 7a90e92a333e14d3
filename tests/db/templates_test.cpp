// The two template databases that start-up installs: every statement the
// program runs on their tables works on a fresh copy and gives what the
// windows expect, the price list holds every article that is looked up, and
// the stock list holds the coloured rows that the booking books.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>

#include "core/numbers.h"
#include "db/database.h"
#include "shell/colours.h"
#include "support/fakeui.h"

// Readable failure output for the values read back.
static void PrintTo(const QVariant& v, std::ostream* os) {
    *os << (v.isValid() ? QString("%1(%2)").arg(v.typeName(), v.toString()) : QString("NULL")).toStdString();
}

namespace {

// ---------------------------------------------------------------------------
// What the program looks up in the price list.

struct Part {
    // The number is spliced into the price query without quotes. The list stores article numbers
    // as text, and SQLite turns the bare number into text for the comparison, so 10741 finds
    // '10741'.
    int article;
    int factor;  // 2: twice per piece; -1: subtracted
};

// One calculation line. The price of a piece is the sum of factor times price over its parts, so
// the 750x350 line with factors 2 and 2 costs twice article 16785 plus twice article 16791. An
// article may occur in many lines, which is why the tests collect the numbers in a set.
struct PricedLine {
    const char* priceLabel;
    std::vector<Part> parts;
};

// The calculation's line prices: the price label of each line and the article
// numbers whose prices make up one piece, in the order of the queries.
const std::vector<PricedLine> kCalculatorLines = {
    {"LabelPreis750er", {{10741, 1}}},
    {"LabelPreis500er", {{10738, 1}}},
    {"LabelPreis350er", {{10736, 1}}},
    {"LabelPreis250er", {{10734, 1}}},
    {"LabelPreisKonnektoren", {{12451, 1}}},
    {"LabelPreisKugeln", {{10751, 1}}},
    {"LabelPreisNivelierfüsse", {{15167, 1}}},
    {"LabelPreisLenkrolleWeich", {{10762, 1}}},
    {"LabelPreisLenkrolleHart", {{10761, 1}}},
    {"LabelPreisLenkrolleWeichArr", {{12067, 1}}},
    {"LabelPreisLenkrolleHartArr", {{12066, 1}}},
    {"LabelPreis750_350", {{11207, 1}}},
    {"LabelPreis750_350ver", {{11360, 1}}},
    {"LabelPreis750_250", {{11213, 1}}},
    {"LabelPreis500_350", {{11208, 1}}},
    {"LabelPreis500_350ver", {{13607, 1}}},
    {"LabelPreis500_250", {{11214, 1}}},
    {"LabelPreis350_350A", {{11211, 1}}},
    {"LabelPreis350_350I", {{11212, 1}}},
    {"LabelPreis350_250A", {{11217, 1}}},
    {"LabelPreis350_250I", {{11218, 1}}},
    {"LabelPreisKlapptüren750_350", {{14263, 1}, {14131, 1}, {18444, 2}, {18450, 2}, {18472, 1}}},
    {"LabelPreisKlapptüren750_350Schlossgriff",
     {{14263, 1}, {14262, 1}, {18444, 2}, {18450, 2}, {18472, 1}, {15355, 1}}},
    {"LabelPreisEinschubtüren750_350",
     {{15020, 1}, {15019, 2}, {14998, 1}, {14999, 1}, {15024, 1}, {11366, 1}, {15234, 1}}},
    {"LabelPreisEinschubtüren750_350Schlossgriff",
     {{15020, 1}, {15019, 2}, {14998, 1}, {14999, 1}, {11366, 1}, {15234, 1}, {15024, 1}, {14190, -1}, {14262, 1}}},
    {"LabelPreisEinschubtüren500_350",
     {{15426, 1}, {15427, 2}, {14998, 1}, {14999, 1}, {15024, 1}, {15430, 1}, {15234, 1}}},
    {"LabelPreisEinschubtüren500_350Schlossgriff",
     {{15426, 1}, {15427, 2}, {14998, 1}, {14999, 1}, {15430, 1}, {15234, 1}, {15024, 1}, {14190, -1}, {14262, 1}}},
    {"LabelPreisKlapptüren750_250", {{14264, 1}, {14131, 1}, {18444, 2}, {18450, 2}, {18472, 1}}},
    {"LabelPreisKlapptüren750_250Schlossgriff",
     {{14264, 1}, {14262, 1}, {18444, 2}, {18450, 2}, {18472, 1}, {15355, 1}}},
    {"LabelPreisKlapptüren500_350", {{14266, 1}, {14131, 1}, {18444, 2}, {18450, 2}, {18472, 1}}},
    {"LabelPreisKlapptüren500_350Schlossgriff",
     {{14266, 1}, {14262, 1}, {18444, 2}, {18450, 2}, {18472, 1}, {15355, 1}}},
    {"LabelPreisKlapptüren500_250", {{16655, 1}, {14131, 1}, {18444, 2}, {18450, 2}, {18472, 1}}},
    {"LabelPreisKlapptüren500_250Schlossgriff",
     {{16655, 1}, {14262, 1}, {18444, 2}, {18450, 2}, {18472, 1}, {15355, 1}}},
    {"LabelPreisAusziehtüren750_350",
     {{14263, 1}, {14131, 1}, {11103, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}, {18475, 1}}},
    {"LabelPreisAusziehtüren750_350Schlossgriff",
     {{14263, 1},
      {14262, 1},
      {11103, 1},
      {18453, 1},
      {18454, 1},
      {14108, 1},
      {14109, 1},
      {18477, 1},
      {18475, 1},
      {15355, 1}}},
    {"LabelPreisAusziehtüren750_250",
     {{14264, 1}, {14131, 1}, {11103, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}, {18475, 1}}},
    {"LabelPreisAusziehtüren750_250Schlossgriff",
     {{14264, 1},
      {14262, 1},
      {11103, 1},
      {18453, 1},
      {18454, 1},
      {14108, 1},
      {14109, 1},
      {18477, 1},
      {18475, 1},
      {15355, 1}}},
    {"LabelPreisAusziehtüren500_350",
     {{14266, 1}, {14131, 1}, {13518, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}, {18475, 1}}},
    {"LabelPreisAusziehtüren500_350Schlossgriff",
     {{14266, 1},
      {14262, 1},
      {13518, 1},
      {18453, 1},
      {18454, 1},
      {14108, 1},
      {14109, 1},
      {18477, 1},
      {18475, 1},
      {15355, 1}}},
    {"LabelPreisAusziehtüren500_250",
     {{16655, 1}, {14131, 1}, {13518, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}, {18475, 1}}},
    {"LabelPreisAusziehtüren500_250Schlossgriff",
     {{16655, 1},
      {14262, 1},
      {13518, 1},
      {18453, 1},
      {18454, 1},
      {14108, 1},
      {14109, 1},
      {18477, 1},
      {18475, 1},
      {15355, 1}}},
    {"LabelPreisHängeregister", {{10853, 1}}},
    {"LabelPreisEinlegerahmen750_350", {{16785, 2}, {16791, 2}}},
    {"LabelPreisEinlegerahmen750_250", {{16786, 2}, {16792, 2}}},
    {"LabelPreisEinlegerahmen500_350", {{16785, 2}, {16794, 2}}},
    {"LabelPreisEinlegerahmen500_250", {{16786, 2}, {16795, 2}}},
    {"LabelPreisZwischentablar750_350", {{11139, 1}, {11140, 1}}},
    {"LabelPreisZwischentablar500_350", {{16651, 1}, {11140, 1}}},
    {"LabelPreisAusziehtablar750_350", {{11103, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}}},
    {"LabelPreisAusziehtablar500_350", {{13518, 1}, {18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}}},
    {"LabelPreisSchlitzrohr750", {{12488, 1}}},
    {"LabelPreisSchlitzrohr500", {{12487, 1}}},
    {"LabelPreisSchlitzrohr350", {{12485, 1}}},
};

// The printed parts list rows priced from the price list rather than a label.
const std::vector<std::pair<int, const char*>> kPartsListLookups = {
    {14262, "Schloss für Türen, 2 Schlüssel"},
    {11140, "Zwischentablarträgerset"},
    {16785, "Seiten-/Zwischenwand 350x350"},
    {16786, "Seiten-/Zwischenwand 350x250"},
    {16791, "Stirn-/Rückwand 750x350"},
    {16792, "Stirn-/Rückwand 750x250"},
    {16794, "Stirn-/Rückwand 500x350"},
    {16795, "Stirn-/Rückwand 500x250"},
    {15020, "Einschubtür ohne Beschläge 750x350"},
    {11366, "Tablar zu Einschubtür 750x350"},
    {15019, "Einschubtür-Heber 750"},
    {15426, "Einschubtür ohne Beschläge 500x350"},
    {15430, "Tablar zu Einschubtür 500x350"},
    {15427, "Einschubtür-Heber 500"},
    {14998, "Führungsprofil Einschubtür Paar"},
    {14999, "Führungsprofil Einschubtür Paar"},
    {15024, "Griffset zu Einschubtür"},
    {15234, "Zubehörset für Einschubtür"},
};

// The difference list's valuation, in the order of its lookups.
const std::vector<int> kDifferenceListLookups = {
    10741, 10738, 10736, 10734, 12451, 10751, 15167, 10762, 10761, 12067, 12066, 11207, 11360, 11213, 11208, 13607,
    11214, 11211, 11212, 11217, 11218, 14263, 14264, 14266, 16655, 14131, 14262, 15355, 16791, 16794, 16795, 16792,
    16785, 16786, 11140, 18444, 18472, 18450, 11103, 13518, 18453, 18454, 14108, 14109, 18477, 18475, 10853, 11139,
    16651, 12488, 12487, 12485, 15020, 15426, 11366, 15430, 15019, 15427, 14999, 14998, 15024, 15234,
};

// What the stock booking books: plain frame parts, and parts in colour. The
// 750 mm tubes are booked under their stock number 10742 and priced as 10741.
struct PlainStockArticle {
    // The two numbers are kept apart because the stock row is found by one and its name and prices
    // are compared with the price row found by the other. For six of the seven entries they are
    // equal.
    const char* stockNumber;
    const char* priceNumber;
};
const std::vector<PlainStockArticle> kPlainStockArticles = {
    {"10742", "10741"}, {"10738", "10738"}, {"10736", "10736"}, {"10734", "10734"},
    {"12451", "12451"}, {"10751", "10751"}, {"15167", "15167"},
};
// Base numbers without the colour code. Each stands for one stock row per colour, so nine articles
// in fourteen colours give 126 rows, and with the seven plain parts the stock list holds 133.
const std::vector<QString> kColouredStockArticles = {"11207", "11360", "11213", "11208", "11214",
                                                     "11211", "11212", "11217", "14263"};
// The booking has entries for these four colours only.
const std::vector<QString> kBookedColourCodes = {"24", "30", "29", "33"};

// ---------------------------------------------------------------------------
// Running statements.

using Row = QMap<QString, QVariant>;  // by column name; the first of two equal names wins

// Runs one query to its end and returns the rows as a vector. Because the result is complete
// before it is returned, callers can update the same table while looping over it without
// disturbing an open query. No match gives an empty vector, so a caller must check the size before
// it indexes.
std::vector<Row> select(db::Database& d, const QString& sql, const QVariantList& values = {}) {
    db::Statement st = d.prepare(sql);
    st.bindAll(values);
    std::vector<Row> rows;
    while (st.step()) {
        Row row;
        for (int c = 0; c < st.columnCount(); ++c) {
            // QMap::insert would replace an existing entry, so the check is what keeps the first
            // of two equal column names. In the join of articles and customers both tables have an
            // ID, and the article's comes first.
            if (!row.contains(st.columnName(c))) row.insert(st.columnName(c), st.value(c));
        }
        rows.push_back(row);
    }
    return rows;
}

// Prepares, binds and runs in a single expression, so the temporary statement is gone before the
// next one starts. The values belong to the question marks from left to right.
void run(db::Database& d, const QString& sql, const QVariantList& values = {}) {
    d.prepare(sql).bindAll(values).run();
}

// Reads the names from the prepared statement without stepping it, so it also works on a table
// that has no rows. The order is that of the result columns, which lets a test pin the column
// order a window relies on.
QStringList columnNames(db::Database& d, const QString& sql) {
    db::Statement st = d.prepare(sql);
    QStringList names;
    for (int c = 0; c < st.columnCount(); ++c) names << st.columnName(c);
    return names;
}

// Collects one column in row order, so that a test can compare contents and sorting in one go. A
// column name that the row lacks gives an empty string rather than a failure.
QStringList texts(const std::vector<Row>& rows, const QString& column) {
    QStringList out;
    for (const Row& r : rows) out << r.value(column).toString();
    return out;
}

// The cell-edit statement of the list windows, with a column from their own
// fixed list.
QString cellEdit(const QString& table, const QString& column) {
    // SQL cannot bind a table or column name, so both are put into the text and only the value and
    // the ID stay as parameters. The arg call touches numbered markers only and leaves %Spalte%
    // for the replace after it: "Artikel" and "Anzahl" give UPDATE Artikel SET Anzahl = ? WHERE ID
    // = ?;
    return QStringLiteral("UPDATE %1 SET %Spalte% = ? WHERE ID = ?;").arg(table).replace("%Spalte%", column);
}

QString priceQuery(int article) {
    // No quotes around the number, as the opposite of the stock query. This form only works while
    // the column has text affinity, which makes SQLite compare the literal as text.
    return QStringLiteral("SELECT PreisOhneMwSt FROM Preisliste WHERE Artikelnummer = ") + QString::number(article);
}

QString bookingQuery(const QString& stockNumber) {
    // The quotes matter for coloured numbers. Unquoted, 11207.30 would be read as the number
    // 11207.3 and would no longer equal the stored text '11207.30'.
    return QStringLiteral("SELECT * FROM Lagerliste Where Artikelnummer = '") + stockNumber + QStringLiteral("' ");
}

// The database layer hands out SQLite integers as qlonglong. The type is tested rather than the
// value, because toLongLong would also accept a count that is stored as text or as a fraction.
bool isIntegerValue(const QVariant& v) {
    return v.typeId() == QMetaType::LongLong;
}
// Accepts whole and fractional numbers, since a price such as 59.00 is stored as the integer 59
// and one such as 12.50 as a real. Text and NULL are refused.
bool isNumberValue(const QVariant& v) {
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

// Two decimals as the VAT pass rounds them, compared as whole cents.
std::int64_t cents(double amount) {
    // Returns a whole number, so 41.4645 becomes 4146. Comparing integers keeps tiny differences
    // of binary fractions out of the price tests; dividing by 100 turns the result back into an
    // amount.
    return core::roundScaled(amount, 2);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own copies of
// both databases. Tests may therefore insert, change and delete freely, and fixed IDs and row
// counts hold whatever order they run in.
class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs on databases that were not opened.
        ASSERT_TRUE(dir_.isValid());
        for (const char* name : {"KundenkarteiInstall.sqlite", "LagerlisteInstall.sqlite"}) {
            const QString from = testing_support::templateDir() + "/" + name;
            const QString to = dir_.filePath(name);
            ASSERT_TRUE(QFile::exists(from)) << from.toStdString();
            ASSERT_TRUE(QFile::copy(from, to));
            // A copied file takes over the permissions of its source. If the templates lie in a
            // read-only source tree, the copies would be read-only too and every writing statement
            // would fail without this line.
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Opened only after the loop has put both files in place, since the call is for a file
        // that already exists.
        kunden_ = db::Database::openExisting(dir_.filePath("KundenkarteiInstall.sqlite"));
        lager_ = db::Database::openExisting(dir_.filePath("LagerlisteInstall.sqlite"));
    }

    // Looks up one price row by its number, bound as text. The result is empty both when nothing
    // matches and when several rows do, so an empty row tells a caller that the number is not
    // unique or not there.
    Row priceRow(const QString& number) {
        const auto rows = select(lager_, "SELECT * FROM PreisListe WHERE Artikelnummer = ?", {number});
        return rows.size() == 1 ? rows.front() : Row();
    }

    // Adds a customer whose other five fields are the same for each call, so that tests tell
    // customers apart by name alone. A search for the shared address data finds them all.
    qlonglong addCustomer(const QString& name) {
        run(kunden_,
            "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {name, "Bahnhofstrasse 1", "8001", "Zürich", "+41 (0)44 123 45 67", "info@example.ch"});
        // The row id belongs to the latest insert on this connection, so it has to be read before
        // anything else is inserted.
        return kunden_.lastInsertRowId();
    }

    // Declared before the databases on purpose to keep this order: members are destroyed in
    // reverse, so both connections close before the directory and its files are removed.
    QTemporaryDir dir_;
    db::Database kunden_;
    db::Database lager_;
};

// ---------------------------------------------------------------------------
// Contents of the price and stock database.

TEST_F(Templates, PriceListHoldsEveryArticleThatIsLookedUpExactlyOnce) {
    // Collects the distinct numbers over all lines, since parts such as 14131 or 18444 occur again
    // and again. The set is used twice below: for its size and as the reference for the other two
    // lookup lists.
    std::set<int> calculatorArticles;
    for (const PricedLine& line : kCalculatorLines) {
        SCOPED_TRACE(line.priceLabel);
        double piece = 0;
        for (const Part& part : line.parts) {
            calculatorArticles.insert(part.article);
            const auto rows = select(lager_, priceQuery(part.article));
            // Both zero and two rows are failures: a window that reads the first row would show no
            // price or an arbitrary one. The ASSERT also protects the access to the front row
            // below.
            ASSERT_EQ(rows.size(), 1u) << part.article;
            // The price takes the way through its text and core::Val, so the test covers the
            // conversion as well as the stored value.
            const double price = core::Val(rows.front().value("PreisOhneMwSt").toString());
            EXPECT_GT(price, 0) << part.article;
            // The factor carries the sign. The lockable sliding doors add 14262 and take off 14190
            // with factor -1, and so the sum needs its own check: positive parts alone do not make
            // it positive.
            piece += part.factor * price;
        }
        // Also the lockable sliding doors, which subtract one part.
        EXPECT_GT(piece, 0);
    }
    // With 63 distinct numbers, exactly one row for each, and 63 rows in the table as checked at
    // the end, the list and the lookups match in both directions. A new article therefore needs a
    // price row, a line entry and new counts here.
    EXPECT_EQ(calculatorArticles.size(), 63u);  // the calculation reads 63 distinct articles

    // The parts list and the difference list must stay within the calculation's articles. The
    // reverse does not hold: 14190, the part that is subtracted, occurs in neither of them.
    std::vector<int> others;
    for (const auto& [article, row] : kPartsListLookups) others.push_back(article);
    others.insert(others.end(), kDifferenceListLookups.begin(), kDifferenceListLookups.end());
    for (int article : others) {
        EXPECT_TRUE(calculatorArticles.count(article)) << article;
        EXPECT_EQ(select(lager_, priceQuery(article)).size(), 1u) << article;
    }

    // Nothing in the price list that no window looks up.
    EXPECT_EQ(lager_.scalar("SELECT count(*) FROM PreisListe").toInt(), 63);
}

TEST_F(Templates, PricesAreNumbersWithTheirVatAtTheDefaultRate) {
    const auto rows = select(lager_, "SELECT * FROM PreisListe ORDER BY Artikel");
    ASSERT_EQ(rows.size(), 63u);
    // Five digits for each number also means that no number can be contained in another one, which
    // the "contains" patterns of the stock updates depend on.
    const QRegularExpression fiveDigits("^\\d{5}$");
    std::set<QString> names;
    for (const Row& r : rows) {
        const QString number = r.value("Artikelnummer").toString();
        SCOPED_TRACE(number.toStdString());
        EXPECT_TRUE(fiveDigits.match(number).hasMatch());
        // The number must be stored as text, because the windows search it with LIKE and build
        // coloured numbers from it by appending a dot and a code.
        EXPECT_EQ(r.value("Artikelnummer").typeId(), QMetaType::QString);
        const QString name = r.value("Artikel").toString();
        EXPECT_FALSE(name.trimmed().isEmpty());
        // A set's insert reports false when the value is already there, so the second of two equal
        // names fails and is printed.
        EXPECT_TRUE(names.insert(name).second) << "two articles named " << name.toStdString();
        // Plain numbers, never formatted text.
        ASSERT_TRUE(isNumberValue(r.value("PreisOhneMwSt")));
        // NULL fails here as well, because an empty value has neither of the two number types. The
        // ASSERT comes before the conversion below, where text or NULL could otherwise pass for a
        // number.
        ASSERT_TRUE(isNumberValue(r.value("PreisMitMwSt")));
        // A VAT pass at the default rate of 8.1 % changes nothing.
        const double net = r.value("PreisOhneMwSt").toDouble();
        // The formula is the one of the VAT pass. For a net price of 38.50 it gives 38.5 / 100 *
        // 108.1 = 41.6185, so the stored gross price has to be 41.62.
        EXPECT_EQ(cents(r.value("PreisMitMwSt").toDouble()), cents(net / 100 * (100 + 8.1)));
        EXPECT_EQ(r.value("ID").typeId(), QMetaType::LongLong);
    }
}

TEST_F(Templates, StockListHoldsTheRowsThatTheBookingBooks) {
    for (const PlainStockArticle& a : kPlainStockArticles) {
        SCOPED_TRACE(a.stockNumber);
        const auto rows = select(lager_, bookingQuery(a.stockNumber));
        ASSERT_EQ(rows.size(), 1u);
        // Read through the price number, not the stock number. For the 750 mm tubes the stock row
        // 10742 is compared with the price row 10741; for the other six both numbers are the same.
        const Row price = priceRow(a.priceNumber);
        EXPECT_EQ(rows[0].value("Farbe").toString(), QString());
        EXPECT_EQ(rows[0].value("Artikel"), price.value("Artikel"));
        EXPECT_EQ(rows[0].value("PreisOhneMwSt"), price.value("PreisOhneMwSt"));
        EXPECT_EQ(rows[0].value("PreisMitMwSt"), price.value("PreisMitMwSt"));
        EXPECT_TRUE(isIntegerValue(rows[0].value("Anzahl")));
    }

    // Every coloured article in all fourteen colours, as the price list
    // window generates them: colour-table order, consecutive IDs.
    for (const QString& number : kColouredStockArticles) {
        SCOPED_TRACE(number.toStdString());
        const Row price = priceRow(number);
        // Stops before the colours are compared, since an empty price row would make each of the
        // fourteen comparisons fail with a misleading message.
        ASSERT_FALSE(price.isEmpty());
        qlonglong firstId = 0;
        // Counts by index because the position in the colour table is also the expected distance
        // from the article's first ID.
        for (std::size_t i = 0; i < shell::Farbtabelle.size(); ++i) {
            const shell::Farbe& farbe = shell::Farbtabelle[i];
            // Builds the number from the article and the colour's code, such as 11207.24. The
            // stock row must be found under exactly this text, or the booking would miss it.
            const QString stockNumber = shell::colouredArticleNumber(number, farbe);
            SCOPED_TRACE(stockNumber.toStdString());
            const auto rows = select(lager_, bookingQuery(stockNumber));
            ASSERT_EQ(rows.size(), 1u);
            const Row& r = rows[0];
            EXPECT_EQ(r.value("Farbe").toString(), farbe.name.toString());
            EXPECT_EQ(r.value("Artikel"), price.value("Artikel"));
            EXPECT_EQ(r.value("PreisOhneMwSt"), price.value("PreisOhneMwSt"));
            EXPECT_EQ(r.value("PreisMitMwSt"), price.value("PreisMitMwSt"));
            // The booking reads the count as a whole number and adds to it, so a count stored as
            // text or as a fraction is refused before its value is looked at.
            ASSERT_TRUE(isIntegerValue(r.value("Anzahl")));
            EXPECT_GE(r.value("Anzahl").toLongLong(), 0);
            // The first colour sets the start of the block and the others must follow without a
            // gap: if colour 0 has ID n, colour 13 has ID n + 13. The start itself is not fixed,
            // so blocks may move.
            if (i == 0) firstId = r.value("ID").toLongLong();
            EXPECT_EQ(r.value("ID").toLongLong(), firstId + qlonglong(i));
        }
    }

    // Each of the booking's 43 queries finds its row.
    std::vector<QString> booked;
    for (const PlainStockArticle& a : kPlainStockArticles) booked.push_back(a.stockNumber);
    for (const QString& number : kColouredStockArticles)
        for (const QString& code : kBookedColourCodes) booked.push_back(number + "." + code);
    // Seven plain numbers and nine articles in four colours: 7 + 9 * 4 = 43. The count guards the
    // loop below against a list that was shortened by accident and would then test too little.
    ASSERT_EQ(booked.size(), 43u);
    for (const QString& number : booked)
        EXPECT_EQ(select(lager_, bookingQuery(number)).size(), 1u) << number.toStdString();

    // The colour filter's fixed queries: each colour lists the nine articles.
    for (const shell::Farbe& farbe : shell::Farbtabelle) {
        // The colour name stands in the text as a literal here, as in the filter's own queries, so
        // the stored spelling has to agree with the colour table letter for letter.
        const QString sql = "SELECT * FROM Lagerliste Where Farbe = '" + farbe.name.toString() + "'";
        const auto rows = select(lager_, sql);
        EXPECT_EQ(rows.size(), kColouredStockArticles.size()) << sql.toStdString();
        for (const Row& r : rows)
            EXPECT_TRUE(r.value("Artikelnummer").toString().endsWith("." + farbe.codeText())) << sql.toStdString();
    }

    // 7 + 9 * 14 = 133. Since each of these rows was found above, the equal total shows that the
    // stock list has no others.
    EXPECT_EQ(lager_.scalar("SELECT count(*) FROM Lagerliste").toInt(),
              int(kPlainStockArticles.size() + kColouredStockArticles.size() * shell::Farbtabelle.size()));
}

TEST_F(Templates, StockRowsReachedFromAPriceRowAreOnlyItsOwn) {
    // The VAT pass and the deletion of a price row reach its stock rows by
    // "contains the article number"; with the delivered numbers that never
    // reaches another article's rows.
    for (const Row& price : select(lager_, "SELECT * FROM PreisListe")) {
        const QString number = price.value("Artikelnummer").toString();
        // The pattern is open on both sides: '%11207%' reaches 11207.24 but would reach 112075 as
        // well. A price number without stock rows simply gives an empty loop.
        const auto rows = select(lager_, "SELECT * FROM Lagerliste WHERE Artikelnummer LIKE ?", {"%" + number + "%"});
        for (const Row& r : rows) {
            const QString stock = r.value("Artikelnummer").toString();
            // The dot is part of the check. A plain prefix test would accept a longer number such
            // as 112075 as a row of 11207.
            EXPECT_TRUE(stock == number || stock.startsWith(number + "."))
                << number.toStdString() << " reaches " << stock.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// The price list window's statements.

TEST_F(Templates, PriceListLoadAddAndEdit) {
    // Checks names and order of the columns on the query that fills the window, so inserting or
    // renaming a column in the template shows up here.
    EXPECT_EQ(columnNames(lager_, "SELECT * FROM PreisListe ORDER BY Artikel"),
              QStringList({"ID", "Artikelnummer", "Artikel", "PreisOhneMwSt", "PreisMitMwSt"}));

    // Adding: highest ID plus one, written as text; the new row comes last in
    // the stored order and has no prices.
    const QString max = lager_.scalar("SELECT MAX(ID) AS TempMax FROM Preisliste").toString();
    EXPECT_EQ(max, "63");
    // MAX(ID) comes back as text, is turned into a number, raised by one and turned into text
    // again: "63" becomes "64". Without the number step there would be nothing to add to.
    const QString newId = QString::number(qlonglong(core::Val(max)) + 1);
    run(lager_, "INSERT INTO PreisListe (ID, Artikelnummer, Artikel) VALUES (?, ?, ?)", {newId, "0", "Neuer Artikel"});
    const auto stored = select(lager_, "SELECT * FROM PreisListe");
    ASSERT_EQ(stored.size(), 64u);
    // The ID was bound as the text "64" and is read back as a whole number, because the column
    // converts it on insert. The back of the list is used since the query has no ORDER BY and the
    // new row has the highest ID.
    EXPECT_EQ(stored.back().value("ID"), QVariant(qlonglong(64)));
    EXPECT_EQ(stored.back().value("Artikelnummer"), QVariant("0"));
    // The insert leaves both price columns out, so they are NULL, which arrives as an invalid
    // QVariant. That differs from a price of zero or an empty text.
    EXPECT_FALSE(stored.back().value("PreisOhneMwSt").isValid());
    EXPECT_FALSE(stored.back().value("PreisMitMwSt").isValid());

    // Cell edits: the cell text bound as text, the row tag as a whole number.
    struct Edit {
        const char* column;
        QString text;
        // Holds value and type together, because the same bound text can come back as text, real
        // or integer depending on the column and on what was typed.
        QVariant stored;  // what a reload reads back
    };
    // All edits go to the same row one after the other, so the net price passes through 12.5, then
    // the text "12,50", then 59. The comma text stays text because SQLite does not read it as a
    // number.
    const std::vector<Edit> edits = {
        {"Artikelnummer", "12345", QString("12345")},  // stays text
        {"Artikel", "Regal 'Spezial' \"B\"", QString("Regal 'Spezial' \"B\"")},
        {"PreisOhneMwSt", "12.50", 12.5},              // a plain number is stored as one
        {"PreisOhneMwSt", "12,50", QString("12,50")},  // anything else exactly as typed
        {"PreisOhneMwSt", "59.00", qlonglong(59)},
        {"PreisMitMwSt", "63.78", 63.78},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.column);
        // The order of the values follows the statement: first the new content, then the row's ID.
        run(lager_, cellEdit("Preisliste", e.column), {e.text, qlonglong(64)});
        const QVariant v = lager_.scalar(QString("SELECT %1 FROM PreisListe WHERE ID = 64").arg(e.column));
        EXPECT_EQ(v, e.stored) << e.text.toStdString();
    }
    // The lookup form of the calculation finds an edited article number.
    EXPECT_EQ(select(lager_, priceQuery(12345)).size(), 1u);
}

TEST_F(Templates, PriceListGeneratesColourRowsAndDeletesThem) {
    // The stock list has its own run of IDs, so new rows continue from its highest value, 133, and
    // not from that of the price list.
    const auto base = qlonglong(core::Val(lager_.scalar("SELECT MAX(ID) AS TempMax FROM LagerListe").toString()));
    EXPECT_EQ(base, 133);
    const QString insert =
        "INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, "
        "Anzahl) VALUES (?, ?, ?, ?, ?, ?, ?)";
    // "Ja": all seven values as text, one row per colour.
    for (std::size_t i = 0; i < shell::Farbtabelle.size(); ++i) {
        const shell::Farbe& f = shell::Farbtabelle[i];
        // The IDs run from 134 to 147 in the order of the colour table. The numeric columns
        // receive text such as "59.00" and "0" and convert it themselves.
        run(lager_, insert,
            {QString::number(base + 1 + qlonglong(i)), shell::colouredArticleNumber("12345", f), "Beistelltisch",
             "59.00", "", f.name.toString(), "0"});
    }
    // "Nein" for another article: one row without colour.
    run(lager_, insert, {QString::number(base + 15), "12346", "Ablage", "20", "21.62", "", "0"});

    // Sorted by ID so that position in the result equals position in the colour table. The row for
    // 12346 does not contain 12345 and stays out, which leaves fourteen.
    const auto rows = select(lager_, "SELECT * FROM Lagerliste WHERE Artikelnummer LIKE ? ORDER BY ID", {"%12345%"});
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front().value("ID"), QVariant(base + 1));
    EXPECT_EQ(rows.front().value("Artikelnummer"), QVariant("12345.24"));
    EXPECT_EQ(rows[7].value("Artikelnummer"), QVariant("12345.22"));  // "Braun", position 8
    EXPECT_EQ(rows.back().value("ID"), QVariant(base + 14));
    EXPECT_EQ(rows.back().value("Farbe"), QVariant("Reinorange"));
    for (const Row& r : rows) {
        // The count has to be a whole number even though it was bound as text, since the booking
        // will add to it later.
        EXPECT_EQ(r.value("Anzahl"), QVariant(qlonglong(0)));     // "0" is stored as a count
        EXPECT_EQ(r.value("PreisMitMwSt"), QVariant(QString()));  // empty price text stays empty
    }

    // Deleting the price row by its ID, then its stock rows by its number.
    run(lager_,
        "INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt) VALUES (64, '12345', 'Beistelltisch', 59)");
    run(lager_, "DELETE FROM PreisListe WHERE ID = ?", {qlonglong(64)});
    EXPECT_EQ(lager_.scalar("SELECT count(*) FROM PreisListe").toInt(), 63);
    // The pattern is the same as in the VAT pass, so it removes the article in all its colours
    // with one statement. Deleting the price row alone leaves them in place; no statement here
    // ties the two tables together.
    run(lager_, "DELETE FROM LagerListe WHERE Artikelnummer LIKE ?", {"%12345%"});
    // 133 delivered rows plus 15 generated ones less the 14 deleted make 134. The one left over is
    // the uncoloured row of the other article, checked next.
    EXPECT_EQ(lager_.scalar("SELECT count(*) FROM Lagerliste").toInt(), 134);
    EXPECT_EQ(select(lager_, bookingQuery("12346")).size(), 1u);
}

TEST_F(Templates, PriceListSearch) {
    // One text is looked for in four columns. LIKE compares a number by its text form, so typing
    // 74.46 finds prices although they are not stored as text.
    const QString search =
        "SELECT * FROM PreisListe WHERE Artikelnummer LIKE ? OR Artikel LIKE ? OR "
        "PreisOhneMwSt LIKE ? OR PreisMitMwSt LIKE ? ORDER BY Artikel";
    struct Case {
        QString text;
        std::size_t hits;
    };
    // The hit counts belong to the delivered price list and have to be adapted when its articles
    // or prices change. The last entry contains an apostrophe, which needs no doubling because the
    // pattern is bound.
    const std::vector<Case> cases = {
        {"", 63},          // the whole list
        {"rohr, 750", 2},  // letter case ignored: the tube and the slotted tube
        {"1121", 6},       // by article number: 11211, 11212, 11213, 11214, 11217, 11218
        {"74.46", 2},      // by the stored price text: the two 750 fronts
        {"Schlüssel", 1}, {"O'Brien", 0},
    };
    for (const Case& c : cases) {
        // An empty text gives the pattern "%%", which matches any value that is not NULL. Since
        // each row has an article number, the whole list comes back.
        const QString pattern = "%" + c.text + "%";
        EXPECT_EQ(select(lager_, search, {pattern, pattern, pattern, pattern}).size(), c.hits) << c.text.toStdString();
    }
}

TEST_F(Templates, VatPassCarriesPricesIntoTheStockRows) {
    // Differs from the 8.1 % of the template, so the assertions can only succeed if the pass has
    // really rewritten the gross prices.
    const double vat = 7.7;
    for (const Row& r : select(lager_, "SELECT * FROM PreisListe")) {
        const QString number = r.value("Artikelnummer").toString();
        const double net = core::Val(r.value("PreisOhneMwSt").toString());
        // Rounds to cents first and then divides by 100, so the stored value is a plain amount
        // with two decimals and not the full product.
        const double gross = double(cents(net / 100 * (100 + vat))) / 100;
        const QString pattern = "%" + number + "%";
        // The price row is addressed by its exact number, the stock rows below by the pattern,
        // because one price row stands for all colours of an article.
        run(lager_, "UPDATE Preisliste SET PreisMitMwSt = ? WHERE Artikelnummer = ?", {gross, number});
        // The net price is written as text and the gross price as a number. Both have to end up as
        // numbers in the stock row, which the checks after the loop compare.
        run(lager_, "UPDATE Lagerliste SET PreisOhneMwSt = ? WHERE Artikelnummer LIKE ?",
            {core::formatPlain(net), pattern});
        run(lager_, "UPDATE Lagerliste SET PreisMitMwSt = ? WHERE Artikelnummer LIKE ?", {gross, pattern});
        run(lager_, "UPDATE Lagerliste SET Artikel = ? WHERE Artikelnummer LIKE ?",
            {r.value("Artikel").toString(), pattern});
    }
    // 38.50 / 100 * 107.7 = 41.4645
    EXPECT_EQ(priceRow("11207").value("PreisMitMwSt"), QVariant(41.46));
    // With the dot in the pattern only coloured rows are read. All fourteen must have changed, not
    // just the first one found.
    const auto stock = select(lager_, "SELECT * FROM Lagerliste WHERE Artikelnummer LIKE '11207.%'");
    ASSERT_EQ(stock.size(), 14u);
    for (const Row& r : stock) {
        EXPECT_EQ(r.value("PreisMitMwSt"), QVariant(41.46));
        EXPECT_EQ(r.value("PreisOhneMwSt"), QVariant(38.5));  // the plain number text is stored as a number
    }
}

// ---------------------------------------------------------------------------
// The stock list window and the booking.

TEST_F(Templates, StockListLoadSearchAndEdit) {
    const auto all = select(lager_, "SELECT * FROM Lagerliste ORDER BY Artikel");
    ASSERT_EQ(all.size(), 133u);
    EXPECT_EQ(columnNames(lager_, "SELECT * FROM Lagerliste ORDER BY Artikel"),
              QStringList({"ID", "Artikelnummer", "Artikel", "PreisOhneMwSt", "PreisMitMwSt", "Farbe", "Anzahl"}));

    // Unlike the search of the price list, this one covers the colour and leaves the prices out.
    const QString search = "SELECT * FROM Lagerliste WHERE Artikelnummer LIKE ? OR Artikel LIKE ? OR Farbe LIKE ?";
    struct Case {
        QString text;
        std::size_t hits;
    };
    // The counts follow from the colour codes and names: 11207.2 meets the eight codes 22 to 29.
    // SQLite's LIKE folds the case of ASCII letters only, so "grün" matches while "GRÜN" with its
    // capital umlaut finds nothing.
    const std::vector<Case> cases = {
        {"11207.2", 8},  // codes 22 to 29
        {"grün", 9},     // ASCII letters ignore case, the umlaut matches as it is
        {"GRÜN", 0},    {"Metallelement", 8 * 14}, {"'", 0},
    };
    for (const Case& c : cases) {
        const QString p = "%" + c.text + "%";
        EXPECT_EQ(select(lager_, search, {p, p, p}).size(), c.hits) << c.text.toStdString();
    }

    // Cell edits with the stock list's own column spellings; both values are
    // bound as text, the row tag as the decimal text of the ID.
    const qlonglong id = lager_.scalar("SELECT ID FROM Lagerliste WHERE Artikelnummer = '11208.31'").toLongLong();
    // The ID is passed as text here, unlike in the price list. It still finds its row because
    // SQLite converts the text to a number when it compares it with an integer column.
    const QString tag = QString::number(id);
    // The two names differ in letter case only, such as PreisohneMwSt and PreisOhneMwSt. SQLite
    // ignores case in column names, so the edit written with one spelling must be readable through
    // the other.
    struct Edit {
        const char* spalte;
        const char* column;
        QString text;
        QVariant stored;
    };
    const std::vector<Edit> edits = {
        {"Artikelnummer", "Artikelnummer", "11208.31", QString("11208.31")},
        {"Artikel", "Artikel", "Metallelement, 500x350 mm (B-Ware)", QString("Metallelement, 500x350 mm (B-Ware)")},
        {"PreisohneMwSt", "PreisOhneMwSt", "12.50", 12.5},
        {"PreismitMwSt", "PreisMitMwSt", "13.51", 13.51},
        {"Farbe", "Farbe", "Beige", QString("Beige")},
        {"Anzahl", "Anzahl", "5", qlonglong(5)},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.spalte);
        run(lager_, cellEdit("Lagerliste", e.spalte), {e.text, tag});
        // Reads back with the ID as a number after writing with the ID as text, so both ways of
        // addressing the row have to lead to the same one.
        EXPECT_EQ(lager_.scalar(QString("SELECT %1 FROM LagerListe WHERE ID = ?").arg(e.column), {id}), e.stored);
    }
}

// Works on a single coloured row, 11207.24, and lets the count run on from step to step. The
// closing sum over all colours is 1, the last expected count of this row, so the other thirteen
// rows must hold zero.
TEST_F(Templates, BookingAddsAndSubtractsWholeCounts) {
    // Stock 3, then purchases and sales as the booking computes them: the
    // stored count plus or minus the count, cut toward zero.
    run(lager_, "UPDATE Lagerliste SET Anzahl = 3 WHERE Artikelnummer = '11207.24'");
    struct Step {
        double change;
        qlonglong expected;
    };
    // From 3 the count goes 3 + 4 = 7, 7 - 5 = 2, 2 - 4 = -2, then -2 + 0.7 = -1.3 cut to -1, and
    // -1 + 2.7 = 1.7 cut to 1. Negative stock is allowed, and the order of the steps matters.
    const std::vector<Step> steps = {{4, 7}, {-5, 2}, {-4, -2}, {0.7, -1}, {2.7, 1}};
    for (const Step& s : steps) {
        for (const Row& r : select(lager_, bookingQuery("11207.24"))) {
            const double sum = double(r.value("Anzahl").toLongLong()) + s.change;
            // The cast to qlonglong does the cutting toward zero, so -1.3 becomes -1 and not -2.
            // Binding the sum as it is would store a fraction in the count column.
            run(lager_, "UPDATE Lagerliste SET Anzahl = ? WHERE ID = ?", {qlonglong(sum), r.value("ID")});
        }
        const QVariant stored = select(lager_, bookingQuery("11207.24")).front().value("Anzahl");
        // The type is checked after each step, since a single fraction in the column would change
        // all later results.
        ASSERT_TRUE(isIntegerValue(stored));
        EXPECT_EQ(stored.toLongLong(), s.expected) << s.change;
    }
    // The other colours of the article keep their counts.
    EXPECT_EQ(lager_.scalar("SELECT sum(Anzahl) FROM Lagerliste WHERE Artikelnummer LIKE '11207.%'").toLongLong(), 1);
}

// ---------------------------------------------------------------------------
// The customer database.

TEST_F(Templates, CustomerDatabaseComesEmpty) {
    // The tables must exist as well as be empty, because the count query would fail on an unknown
    // table. Tests further down rely on this when they expect the first row to get ID 1.
    for (const char* table : {"Kundenkartei", "Artikel", "Quittungen", "Rechnungen", "Fonts"})
        EXPECT_EQ(kunden_.scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0) << table;
}

TEST_F(Templates, CustomerFileStatements) {
    EXPECT_EQ(columnNames(kunden_, "SELECT * FROM Kundenkartei ORDER BY Kundenname"),
              QStringList({"ID", "Kundenname", "Adresse", "Postleitzahl", "Ort", "Telefon", "Email"}));

    // A blank customer, found again by the row id of the insert.
    run(kunden_, "INSERT INTO Kundenkartei (Kundenname) VALUES ('Neuer Kunde')");
    const qlonglong blank = kunden_.lastInsertRowId();
    EXPECT_EQ(blank, 1);
    // The at call throws if the row is not found, so the test fails here instead of reading from
    // an empty vector.
    const Row r = select(kunden_, "SELECT * FROM Kundenkartei Where ID = " + QString::number(blank)).at(0);
    EXPECT_EQ(r.value("Kundenname"), QVariant("Neuer Kunde"));
    // Fields that the insert does not name stay NULL, so a window has to cope with them until the
    // customer is filled in.
    EXPECT_FALSE(r.value("Email").isValid());

    // Every column of the list can be edited in place.
    const std::vector<std::pair<const char*, QString>> edits = {
        {"Kundenname", "Schreinerei Müller AG\rEinkauf"},
        {"Adresse", "Seestrasse 12"},
        {"Postleitzahl", "8703"},
        {"Ort", "Erlenbach ZH"},
        {"Telefon", "+41 (0)44 910 11 12"},
        {"Email", "einkauf@mueller.ch"},
    };
    for (const auto& [column, value] : edits) {
        // The column name comes from the fixed list above and goes into the statement text; the
        // value is bound, so quotes and carriage returns in it arrive unchanged.
        run(kunden_, cellEdit("Kundenkartei", column), {value, blank});
        EXPECT_EQ(kunden_.scalar(QString("SELECT %1 FROM Kundenkartei WHERE ID = ?").arg(column), {blank}),
                  QVariant(value))
            << column;
    }
    // The digits of a postcode must not turn into a number: as a number, a code with a leading
    // zero would lose it.
    EXPECT_EQ(kunden_.scalar("SELECT typeof(Postleitzahl) FROM Kundenkartei WHERE ID = 1").toString(), "text");

    // A customer copied from the calculator window, all six values bound.
    const qlonglong copied = addCustomer("O'Brien & Söhne");
    EXPECT_EQ(copied, 2);

    // The search: name, address, place or phone contains the text.
    const QString search =
        "SELECT * FROM Kundenkartei WHERE Kundenname LIKE ? OR Adresse LIKE ? OR Ort LIKE ? OR "
        "Telefon LIKE ?";
    struct Case {
        QString text;
        // The expected names stand in the order of insertion, as the search has no ORDER BY of its
        // own.
        QStringList names;
    };
    const std::vector<Case> cases = {
        {"", {"Schreinerei Müller AG\rEinkauf", "O'Brien & Söhne"}},
        {"o'brien", {"O'Brien & Söhne"}},
        {"Erlenbach", {"Schreinerei Müller AG\rEinkauf"}},
        {"910 11", {"Schreinerei Müller AG\rEinkauf"}},
        {"8703", {}},     // the postcode is not searched
        {"example", {}},  // nor is the e-mail
    };
    for (const Case& c : cases) {
        // The same pattern is bound four times, once for each searched column. The postcode and
        // e-mail columns have no question mark, which is why 8703 and "example" find nothing.
        const QString p = "%" + c.text + "%";
        EXPECT_EQ(texts(select(kunden_, search, {p, p, p, p}), "Kundenname"), c.names) << c.text.toStdString();
    }
    // Sorted by name the later customer comes first, the reverse of the stored order, so the
    // result cannot be right by chance.
    EXPECT_EQ(texts(select(kunden_, "SELECT * FROM Kundenkartei ORDER BY Kundenname"), "Kundenname"),
              QStringList({"O'Brien & Söhne", "Schreinerei Müller AG\rEinkauf"}));

    // Adjusting overwrites the six text columns of one row.
    run(kunden_,
        "UPDATE Kundenkartei SET Kundenname = ?, Adresse = ?, Postleitzahl = ?, Ort = ?, Telefon = ?, "
        "Email = ? WHERE ID = ?",
        {"Beispiel AG", "Hauptgasse 3", "3011", "Bern", "+41 (0)31 000 00 00", "info@beispiel.ch", copied});
    EXPECT_EQ(select(kunden_, "SELECT * FROM Kundenkartei Where ID = 2").at(0).value("Ort"), QVariant("Bern"));

    // Line breaks of other kinds become carriage returns.
    run(kunden_, cellEdit("Kundenkartei", "Kundenname"),
        {QString("Eins\nZwei") + QChar(11) + "Drei" + QChar(0x2028) + "Vier", copied});
    // One statement for each kind of break: 10 is the line feed, 11 the vertical tab and 8232 is
    // 0x2028, the line separator. They have no WHERE and so run over all customers; a name that
    // holds none of these characters stays as it is.
    for (const char* sql : {"UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(10),CHAR(13));",
                            "UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(11),CHAR(13));",
                            "UPDATE Kundenkartei SET Kundenname = REPLACE(Kundenname,CHAR(8232),CHAR(13));"})
        run(kunden_, sql);
    EXPECT_EQ(kunden_.scalar("SELECT Kundenname FROM Kundenkartei WHERE ID = 2"), QVariant("Eins\rZwei\rDrei\rVier"));

    run(kunden_, "DELETE FROM Kundenkartei WHERE ID = ?", {copied});
    EXPECT_EQ(kunden_.scalar("SELECT count(*) FROM Kundenkartei").toInt(), 1);
}

// SQLite normally gives a new row the highest existing ID plus one, which would hand out a deleted
// last ID again. Articles refer to their customer by ID, so a reused one would connect old
// articles with a new customer.
TEST_F(Templates, DeletedRowsNeverGiveTheirIdAgain) {
    const std::vector<std::pair<const char*, const char*>> tables = {
        {"Kundenkartei", "INSERT INTO Kundenkartei (Kundenname) VALUES ('Neuer Kunde')"},
        {"Artikel",
         "INSERT INTO Artikel (Bezeichnung,KundenkarteiID,Datum) VALUES ('Neuer Artikel ', "
         "1,strftime('%d.%m.%Y','now'))"},
        {"Quittungen", "INSERT INTO Quittungen (Kundenname,ArtikelID) VALUES ('Neuer Kunde', 0)"},
        {"Rechnungen", "INSERT INTO Rechnungen (Kundenname,ArtikelID) VALUES ('Neuer Kunde', 0)"},
    };
    for (const auto& [table, insert] : tables) {
        SCOPED_TRACE(table);
        run(kunden_, insert);
        run(kunden_, insert);
        // Relies on the empty template: the two inserts get 1 and 2. Customer 1, named in the
        // article insert, exists by then because the customer table comes first in the list.
        EXPECT_EQ(kunden_.lastInsertRowId(), 2);
        run(kunden_, QString("DELETE FROM %1 WHERE ID = 2").arg(table));
        run(kunden_, insert);
        // Row 2, the highest, was just deleted, so plain counting would give 2 again. Only a table
        // that remembers its highest ID ever used answers 3.
        EXPECT_EQ(kunden_.lastInsertRowId(), 3);
    }
}

TEST_F(Templates, ArticleStatements) {
    const qlonglong kunde = addCustomer("Beispiel AG");
    // Some of the statements carry the customer's ID inside their text, so it is needed as a
    // string besides the number that is bound elsewhere.
    const QString kundeText = QString::number(kunde);

    // A free line, dated by the database.
    run(kunden_, "INSERT INTO Artikel (Bezeichnung,KundenkarteiID,Datum) VALUES ('Neuer Artikel ', " + kundeText +
                     ",strftime('%d.%m.%Y','now'))");
    const qlonglong free = kunden_.lastInsertRowId();
    // SQLite's 'now' is in UTC, so the expected date is taken in UTC as well. The local date would
    // differ for part of the day in any other time zone.
    EXPECT_EQ(kunden_.scalar("SELECT Datum FROM Artikel WHERE ID = ?", {free}).toString(),
              QDateTime::currentDateTimeUtc().date().toString("dd.MM.yyyy"));

    // A recorded cabinet: count and furniture number as the texts of their
    // fields, the prices as plain numbers.
    const QString cabinet =
        "INSERT INTO Artikel (Bezeichnung, Datum, Anzahl, à, Preis, Moebelnr, KundenkarteiID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)";
    // The count "2" and the furniture number "17" are bound as text and the prices as numbers. The
    // total is count times single price, 2 * 1240 = 2480, and is computed by the caller, not by
    // the database.
    run(kunden_, cabinet,
        {"Orvik Möbel 2breit(750/500), 2hoch(350/350), 350mm tief, 2 Klapptüren", "05.03.2024", "2", 1240.0, 2480.0,
         "17", kunde});
    const qlonglong schrank = kunden_.lastInsertRowId();
    run(kunden_, cabinet,
        {"Orvik Möbel 1breit(750), 1hoch(350), 350mm tief", "28.12.2023", "1", 310.0, 310.0, "18", kunde});
    const qlonglong klein = kunden_.lastInsertRowId();

    // The customer's list, in the database's order and by date.
    const QString list = "SELECT * FROM Artikel Where KundenkarteiID = '" + kundeText + "'";
    // The column à is not ASCII, so its name has to match in the template, the statements and this
    // source file. The edits below cover all columns but ID and KundenkarteiID.
    EXPECT_EQ(columnNames(kunden_, list),
              QStringList({"ID", "KundenkarteiID", "Auftragsnr", "Bezeichnung", "Anzahl", "à", "Preis", "Datum",
                           "Moebelnr", "Quittungsnr", "Rechnungsnr", "Bestelldatum", "Lieferdatum", "Status", "Info"}));
    EXPECT_EQ(select(kunden_, list).size(), 3u);
    EXPECT_EQ(select(kunden_, "SELECT * FROM Artikel Where KundenkarteiID = '99'").size(), 0u);
    // Dates are stored as day.month.year, so sorting the text itself would put 05.03.2024 before
    // 28.12.2023. Characters 7 to 10 are the year, 4 and 5 the month, 1 and 2 the day, and sorting
    // by them in this order gives calendar order.
    const auto byDate =
        select(kunden_, list + "  ORDER BY substr(Datum,7,4) asc, substr(Datum,4,2) asc, substr(Datum,1,2) asc");
    ASSERT_EQ(byDate.size(), 3u);
    // The expected order, small cabinet, large cabinet, free line, differs from the order of
    // insertion, where the free line came first. It carries today's date and so sorts last.
    EXPECT_EQ(byDate[0].value("ID").toLongLong(), klein);
    EXPECT_EQ(byDate[1].value("ID").toLongLong(), schrank);
    EXPECT_EQ(byDate[2].value("ID").toLongLong(), free);

    const Row stored = select(kunden_, "Select * From Artikel Where ID = " + QString::number(schrank)).at(0);
    EXPECT_EQ(stored.value("Moebelnr").toString(), "17");
    EXPECT_EQ(stored.value("Anzahl"), QVariant(qlonglong(2)));
    EXPECT_TRUE(isNumberValue(stored.value("à")));

    // Cell edits write every column with the text of the cell.
    const std::vector<std::pair<const char*, QString>> edits = {
        {"Auftragsnr", "10005"},
        {"Bezeichnung", "Ablage\nmit Tür"},
        {"Anzahl", "3"},
        {"à", "99.5"},
        {"Preis", "298.5"},
        {"Datum", "06.03.2024"},
        {"Moebelnr", "21"},
        {"Quittungsnr", "30004"},
        {"Rechnungsnr", "20007"},
        {"Bestelldatum", "07.03.2024"},
        {"Lieferdatum", "02.04.2024"},
        {"Status", "pendent"},
        {"Info", "Lieferung ab Rampe"},
    };
    for (const auto& [column, value] : edits) {
        run(kunden_, cellEdit("Artikel", column), {value, free});
        // Compared as text because some columns turn the typed digits into numbers, so the types
        // would differ although the window shows the same content.
        EXPECT_EQ(kunden_.scalar(QString("SELECT %1 FROM Artikel WHERE ID = ?").arg(column), {free}).toString(), value)
            << column;
    }
    // Numbers typed into the list compare equal with plain numbers.
    EXPECT_EQ(kunden_
                  .scalar("SELECT count(*) FROM Artikel WHERE Auftragsnr = 10005 AND Quittungsnr = 30004 AND "
                          "Rechnungsnr = 20007 AND Moebelnr = 21")
                  .toInt(),
              1);

    // Creating an order from two articles, and its total.
    run(kunden_,
        "Update Artikel Set Auftragsnr = 10000, Status = 'offen', Bestelldatum = strftime('%d.%m.%Y', 'now')  "
        "WHERE id IN (" +
            QString::number(klein) + "," + QString::number(schrank) + ")");
    // The order holds the two cabinets, 2480 + 310 = 2790. The free line was edited to order 10005
    // above and must not count. The printf in the query fixes two decimals, and the statement's
    // lower-case names work because SQLite ignores case in them.
    EXPECT_EQ(kunden_.scalar("select printf('%.2f',sum(preis)) As TotalPreis from artikel where auftragsnr = 10000")
                  .toString(),
              "2790.00");
    // Bound as text like any cell. It still adds up as a number: 2400.5 + 310 = 2710.5, printed as
    // 2710.50.
    run(kunden_, cellEdit("Artikel", "Preis"), {"2400.5", schrank});  // an edited price still adds up
    EXPECT_EQ(kunden_
                  .scalar("select printf('%.2f',sum(preis)) As TotalPreis from artikel where auftragsnr = ?",
                          {qlonglong(10000)})
                  .toString(),
              "2710.50");

    // A receipt numbers all selected articles.
    run(kunden_, "UPDATE Artikel SET Quittungsnr = ? WHERE ID IN (?, ?)", {qlonglong(30001), klein, schrank});
    // Counts the two cabinets only, since the free line has receipt 30004. The number was written
    // as an integer and is looked for here as quoted text, which has to match as well.
    EXPECT_EQ(kunden_.scalar("SELECT count(*) FROM Artikel WHERE Quittungsnr = '30001'").toInt(), 2);

    run(kunden_, "DELETE FROM Artikel WHERE id IN (" + QString::number(free) + ")");
    EXPECT_EQ(select(kunden_, list).size(), 2u);
}

TEST_F(Templates, OrderListStatements) {
    const qlonglong kunde = addCustomer("Beispiel AG");
    const qlonglong other = addCustomer("Zimmerei Huber");
    const QString insert =
        "INSERT INTO Artikel (KundenkarteiID, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum, "
        "Moebelnr, Rechnungsnr, Bestelldatum, Lieferdatum, Status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)";
    // The fields that matter to the list. The insert fills the remaining columns with the same
    // values for each row, and uses the order date as the article's own date too.
    struct Line {
        qlonglong kunde;
        qlonglong auftrag;
        const char* bezeichnung;
        const char* bestelldatum;
        const char* lieferdatum;
        const char* status;
    };
    // Two lines of one order, one of another, one finished and one whose customer 99 does not
    // exist. The last has the earliest date among the open ones, so it would head the list if the
    // join let it through.
    const std::vector<Line> lines = {
        {kunde, 10001, "Sideboard", "14.02.2024", "01.03.2024", "offen"},
        {kunde, 10001, "Aufsatz", "14.02.2024", "01.03.2024", "offen"},
        {other, 10002, "Werkbankschrank", "03.01.2024", "20.02.2024", "offen"},
        {other, 10003, "Regal", "05.12.2023", "15.01.2024", "erledigt"},
        {99, 10004, "ohne Kunde", "01.01.2024", "", "offen"},  // names no customer: not listed
    };
    for (const Line& l : lines)
        run(kunden_, insert,
            {l.kunde, l.auftrag, l.bezeichnung, 1, 100.0, 100.0, l.bestelldatum, "1", 20001, l.bestelldatum,
             l.lieferdatum, l.status});

    // Ends with "Status = " so that callers can append a literal or a parameter. Both tables have
    // a column ID, so the article's gets a name of its own; without it a reader could not tell the
    // two apart by name.
    const QString head =
        "Select Artikel.ID As 'ArtikelID', * From Artikel INNER JOIN Kundenkartei where Kundenkartei.ID = "
        "Artikel.KundenkarteiID And Status = ";
    const QString byOrderDate =
        " order by substr(Bestelldatum,7,4) asc, substr(Bestelldatum,4,2) asc, substr(Bestelldatum,1,2) asc";
    const auto open = select(kunden_, head + "'offen'" + byOrderDate);
    // 03.01.2024 comes before 14.02.2024. The two lines of order 10001 share their date, and the
    // query names no second sort key for them; the test expects them as inserted.
    EXPECT_EQ(texts(open, "Bezeichnung"), QStringList({"Werkbankschrank", "Sideboard", "Aufsatz"}));
    // Stops the test before the first row is accessed, since the comparison above only records a
    // failure and goes on.
    ASSERT_FALSE(open.empty());
    EXPECT_TRUE(isIntegerValue(open[0].value("ArtikelID")));
    EXPECT_EQ(open[0].value("Kundenname"), QVariant("Zimmerei Huber"));
    EXPECT_EQ(open[0].value("Email"), QVariant("info@example.ch"));
    EXPECT_EQ(texts(select(kunden_, head + "'erledigt'" + byOrderDate), "Bezeichnung"), QStringList({"Regal"}));
    EXPECT_TRUE(select(kunden_, head + "'pendent'" + byOrderDate).empty());

    // Date sort and search with the state bound.
    const auto byDelivery = select(kunden_,
                                   head +
                                       "? order by substr(Lieferdatum,7,4) desc, substr(Lieferdatum,4,2) desc, "
                                       "substr(Lieferdatum,1,2) desc",
                                   {"offen"});
    ASSERT_EQ(byDelivery.size(), 3u);
    // Newest delivery first: 01.03.2024 twice, then 20.02.2024. The same article headed the list
    // by order date, so the two sort orders cannot be confused.
    EXPECT_EQ(byDelivery.back().value("Bezeichnung"), QVariant("Werkbankschrank"));
    // The names stand without a table in front. That works because ID is the only name that both
    // tables share; adding it here would make the statement ambiguous.
    const QStringList searched = {"Auftragsnr",  "Kundenname",  "Adresse",      "Postleitzahl", "Ort",
                                  "Telefon",     "Email",       "Bezeichnung",  "Datum",        "Moebelnr",
                                  "Quittungsnr", "Rechnungsnr", "Bestelldatum", "Lieferdatum",  "Info"};
    QStringList conditions;
    // Each condition uses the numbered parameter ?2, so the pattern is bound once and serves all
    // fifteen columns.
    for (const QString& c : searched) conditions << c + " LIKE ?2";
    // The parentheses are needed because AND binds tighter than OR. Without them the state and the
    // join condition would apply to the first column only, and "Regal" would turn up although that
    // order is finished.
    const QString search = head + "?1 And (" + conditions.join(" OR ") + ")" + byOrderDate;
    struct Case {
        QString text;
        std::size_t hits;
    };
    // "huber" is found through the joined customer's name, "2024" through the dates of all three
    // open lines. "Regal" exists but has the state "erledigt", hence no hit.
    for (const Case& c : std::vector<Case>{{"", 3}, {"10001", 2}, {"huber", 1}, {"2024", 3}, {"Regal", 0}}) {
        // Prepared by hand because the parameters are bound by their number, 1 for the state and 2
        // for the pattern, and only the number of rows is of interest.
        db::Statement st = kunden_.prepare(search);
        st.bindText(1, "offen");
        st.bindText(2, "%" + c.text + "%");
        std::size_t n = 0;
        while (st.step()) ++n;
        EXPECT_EQ(n, c.hits) << c.text.toStdString();
    }

    // Deleting an order: its invoice by number, then its articles by the
    // order number, both as the cell texts.
    run(kunden_, "INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, ArtikelID, Status) VALUES (?, ?, ?, ?, ?)",
        {"05.03.2024", "Beispiel AG", qlonglong(20001), qlonglong(0), "offen"});
    // The invoice number was stored as an integer and is looked up with the text of a cell. The
    // column's affinity converts the text, so the lookup and both deletions find their rows.
    EXPECT_EQ(kunden_.scalar("SELECT Datum AS Rechnungsdatum FROM Rechnungen WHERE Rechnungsnr = ?", {"20001"}),
              QVariant("05.03.2024"));
    run(kunden_, "DELETE FROM Rechnungen WHERE Rechnungsnr = ?", {"20001"});
    run(kunden_, "DELETE FROM Artikel WHERE Auftragsnr = ?", {"10001"});
    EXPECT_EQ(kunden_.scalar("SELECT count(*) FROM Rechnungen").toInt(), 0);
    // Five lines less the two of order 10001 leave three. The line without a customer is still in
    // the table; the list only does not show it.
    EXPECT_EQ(kunden_.scalar("SELECT count(*) FROM Artikel").toInt(), 3);
}

TEST_F(Templates, ReceiptAndInvoiceStatements) {
    const QString receipt = "INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr, ArtikelID) VALUES (?, ?, ?, ?)";
    run(kunden_, receipt, {"05.03.2024", "Beispiel AG", qlonglong(30001), qlonglong(0)});
    run(kunden_, receipt, {"28.12.2023", "O'Brien & Söhne", qlonglong(30002), qlonglong(0)});
    run(kunden_, receipt, {"05.03.2024", "Zimmerei Huber", qlonglong(30003), qlonglong(0)});

    // The date is taken apart into year, month and day as in the article list. The receipt number
    // decides between equal dates, so the order is fully determined.
    const QString newest =
        "select * from Quittungen order by substr(Datum,7,4) desc, substr(Datum,4,2) desc, "
        "substr(Datum,1,2) desc, Quittungsnr desc";
    const QString oldest =
        "select * from Quittungen order by substr(Datum,7,4) asc, substr(Datum,4,2) asc, "
        "substr(Datum,1,2) asc, Quittungsnr asc";
    // 30003 and 30001 share 05.03.2024 and are ordered by number, falling. 30002 comes last
    // because of its date in 2023 even though its number lies between them.
    EXPECT_EQ(texts(select(kunden_, newest), "Quittungsnr"), QStringList({"30003", "30001", "30002"}));
    EXPECT_EQ(texts(select(kunden_, oldest), "Quittungsnr"), QStringList({"30002", "30001", "30003"}));

    // Adding a row by hand, then editing its cells.
    run(kunden_, "INSERT INTO Quittungen (Kundenname,ArtikelID) VALUES ('Neuer Kunde', 0)");
    const qlonglong added = kunden_.lastInsertRowId();
    for (const auto& [column, value] : std::vector<std::pair<const char*, QString>>{
             {"Datum", "06.03.2024"}, {"Kundenname", "Neu AG"}, {"Quittungsnr", "30004"}}) {
        // The row starts with a name only, so the date and the number are first set here. Each
        // edit is read back through the row's ID before the next one.
        run(kunden_, cellEdit("Quittungen", column), {value, added});
        EXPECT_EQ(select(kunden_, "SELECT * FROM Quittungen Where ID = " + QString::number(added))
                      .at(0)
                      .value(column)
                      .toString(),
                  value)
            << column;
    }
    const QString receiptSearch =
        "select * from Quittungen where Kundenname LIKE ? OR Quittungsnr LIKE ? OR Datum LIKE ? "
        "order by substr(Datum,7,4) desc, substr(Datum,4,2) desc, substr(Datum,1,2) desc, "
        "Quittungsnr desc";
    // The counts include the row added by hand, now numbered 30004, so "3000" meets all four.
    // ".2023" matches inside the date and finds the one receipt of that year.
    for (const auto& [text, hits] : std::vector<std::pair<QString, std::size_t>>{
             {"", 4}, {"3000", 4}, {"30002", 1}, {".2023", 1}, {"o'brien", 1}}) {
        const QString p = "%" + text + "%";
        EXPECT_EQ(select(kunden_, receiptSearch, {p, p, p}).size(), hits) << text.toStdString();
    }
    // Takes the added row out again, which brings the table back to the three receipts inserted at
    // the start.
    run(kunden_, "DELETE FROM Quittungen WHERE id IN (" + QString::number(added) + ")");
    EXPECT_EQ(kunden_.scalar("SELECT count(*) FROM Quittungen").toInt(), 3);

    // Invoices, listed by state.
    const QString invoice =
        "INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, ArtikelID, Status) VALUES (?, ?, ?, ?, ?)";
    run(kunden_, invoice, {"05.03.2024", "Beispiel AG", qlonglong(20001), qlonglong(0), "offen"});
    run(kunden_, invoice, {"12.01.2024", "Zimmerei Huber", qlonglong(20002), qlonglong(0), "offen"});
    run(kunden_, "INSERT INTO Rechnungen (Kundenname,ArtikelID) VALUES ('Neuer Kunde', 0)");
    // The invoice is added without number, date or state. Until the loop below sets the state it
    // would appear in neither of the two lists by state.
    const qlonglong manual = kunden_.lastInsertRowId();
    for (const auto& [column, value] : std::vector<std::pair<const char*, QString>>{
             {"Datum", "01.02.2024"}, {"Kundenname", "Neu AG"}, {"Rechnungsnr", "20003"}, {"Status", "bezahlt"}}) {
        run(kunden_, cellEdit("Rechnungen", column), {value, manual});
        EXPECT_EQ(select(kunden_, "SELECT * FROM Rechnungen Where ID = " + QString::number(manual))
                      .at(0)
                      .value(column)
                      .toString(),
                  value)
            << column;
    }
    // Kept as a separate piece because it is appended to the plain list, to the lists by state and
    // to the search alike.
    const QString order =
        " order by substr(Datum,7,4) desc, substr(Datum,4,2) desc, substr(Datum,1,2) desc, Rechnungsnr desc";
    // The state is selected twice, once under the name status1 and once through the star, so that
    // it can be read under the alias.
    const auto offen = select(kunden_, "select status as status1, * from Rechnungen Where Status = 'offen'" + order);
    EXPECT_EQ(texts(offen, "Rechnungsnr"), QStringList({"20001", "20002"}));
    EXPECT_EQ(texts(offen, "status1"), QStringList({"offen", "offen"}));
    EXPECT_EQ(texts(select(kunden_, "select status as status1, * from Rechnungen Where Status = 'bezahlt'" + order),
                    "Rechnungsnr"),
              QStringList({"20003"}));
    // Without a state all three invoices come in one run by date: 05.03., 01.02. and 12.01.2024.
    // The paid one, 20003, therefore stands between the two open ones.
    EXPECT_EQ(texts(select(kunden_, "select status as status1, * from Rechnungen" + order), "Rechnungsnr"),
              QStringList({"20001", "20003", "20002"}));
    // The state is repeated in each OR branch, so no branch can let an invoice of another state
    // through. With ?1 and ?2 two values are enough for six places.
    const QString invoiceSearch =
        "select status as status1, * from Rechnungen where (Status = ?1 AND Kundenname LIKE ?2) "
        "OR (Status = ?1 AND Rechnungsnr LIKE ?2) OR (Status = ?1 AND Datum LIKE ?2)" +
        order;
    EXPECT_EQ(texts(select(kunden_, invoiceSearch, {"offen", "%huber%"}), "Rechnungsnr"), QStringList({"20002"}));
    // The pattern fits the numbers of all three invoices, so only the state limits the result to
    // 20003. The next check is the reverse: the name fits, but that invoice is open.
    EXPECT_EQ(texts(select(kunden_, invoiceSearch, {"bezahlt", "%2000%"}), "Rechnungsnr"), QStringList({"20003"}));
    EXPECT_EQ(select(kunden_, invoiceSearch, {"bezahlt", "%huber%"}).size(), 0u);

    // The edit dialogs find a document's date by its number, typed or stored.
    for (const QVariant& number : {QVariant("20002"), QVariant(qlonglong(20002))})
        EXPECT_EQ(kunden_.scalar("SELECT Datum AS Rechnungsdatum FROM Rechnungen WHERE Rechnungsnr = ?", {number}),
                  QVariant("12.01.2024"));
    EXPECT_EQ(kunden_.scalar("SELECT Datum AS Quittungsdatum FROM Quittungen WHERE Quittungsnr = ?", {"30002"}),
              QVariant("28.12.2023"));
}

TEST_F(Templates, FontsTableCanBeRebuiltAndRead) {
    EXPECT_TRUE(select(kunden_, "SELECT * FROM Fonts").empty());  // so the first start fills it
    // The order is fixed: the template already has the table, so it must be dropped before CREATE,
    // and the columns can only be added afterwards. The id is an integer primary key that SQLite
    // fills in itself, so the inserts leave it out.
    for (const char* sql : {"DROP TABLE IF EXISTS Fonts", "CREATE TABLE Fonts ('id' INTEGER, PRIMARY KEY ('id')) ;",
                            "ALTER TABLE Fonts ADD COLUMN 'pos' TEXT;", "ALTER TABLE Fonts ADD COLUMN 'name' TEXT;"})
        run(kunden_, sql);
    // Chosen for the queries below: one name in lower case, one with an apostrophe, and one that
    // occurs twice.
    const QStringList installed = {"Liberation Sans", "DejaVu Serif", "arial", "Tom's Hand", "DejaVu Serif"};
    for (int p = 0; p < installed.size(); ++p)
        run(kunden_, "INSERT INTO Fonts (pos, name) VALUES (?, ?)", {QString::number(p), installed[p]});
    const auto all = select(kunden_, "SELECT * FROM Fonts");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front().value("id"), QVariant(qlonglong(1)));
    // Positions count from 0, so the fifth font has "4". The column is declared as TEXT and gives
    // the position back as text, unlike the id, which counts from 1.
    EXPECT_EQ(all.back().value("pos"), QVariant("4"));
    // Sorting by lower(name) puts "arial" first. By the plain name it would come last, because
    // lower-case letters follow the capitals.
    EXPECT_EQ(texts(select(kunden_, "SELECT name FROM Fonts ORDER BY lower(name) asc;"), "name"),
              QStringList({"arial", "DejaVu Serif", "DejaVu Serif", "Liberation Sans", "Tom's Hand"}));
    // DISTINCT compares the names themselves, so the doubled entry is shown once while the table
    // keeps both rows.
    EXPECT_EQ(texts(select(kunden_, "SELECT DISTINCT(name) FROM Fonts ORDER BY lower(name) asc;"), "name"),
              QStringList({"arial", "DejaVu Serif", "Liberation Sans", "Tom's Hand"}));
    // The pattern in capitals finds the mixed-case name, and both of its rows come back because
    // this query has no DISTINCT.
    EXPECT_EQ(texts(select(kunden_, "SELECT name FROM Fonts WHERE name LIKE ? ORDER BY lower(name) asc;", {"%SERIF%"}),
                    "name"),
              QStringList({"DejaVu Serif", "DejaVu Serif"}));
}

}  // namespace
