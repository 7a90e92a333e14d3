/*
 * Tests the order list and the editing, deletion and calendar texts around it. The store tests
 * insert twelve articles, load an OrderRows for one state and compare its lists with what
 * queryOrderRows reads for the same OrderQuery, so the store's filtering and sorting must follow
 * SQLite's text comparison and LIKE. Some answers are also spelled out by article ID, which ties
 * them to the insertion order in SetUp. The other tests call free functions of the business
 * namespace with literal inputs; those that need a database or files take the plain OrdersTest
 * fixture.
 */
#include <QFileInfo>
#include <optional>

#include "business/orders.h"
#include "business/ordersfixture.h"

namespace {

namespace col = business::order_column;
using business::DateField;
using business::OrderQuery;
using business::OrderRows;
using ordertest::OrdersTest;

// Orders of three customers whose rows alternate, so that the order in
// which the join reads them is not the customers' order; equal, absent,
// empty and incomplete dates; values that only some queries find.
class OrderStoreTest : public OrdersTest {
protected:
    void SetUp() override {
        // Must come first, because the base opens db. A failed ASSERT in there returns from the
        // base method alone, not from this one.
        OrdersTest::SetUp();
        const std::int64_t zuerich = addCustomer(QStringLiteral("Holz Zürich AG"), QStringLiteral("Zürich"),
                                                 QStringLiteral("info@holz.ch"), QStringLiteral("Seestrasse 5"));
        const std::int64_t beispiel = addCustomer(QStringLiteral("Beispiel AG\rEinkauf"), QStringLiteral("Bern"));
        const std::int64_t leer = addCustomer(QString());
        // Makes the three columns NULL for certain, whatever the insert stored for a null QString,
        // so that the join also yields rows with an absent customer name.
        db.exec("UPDATE Kundenkartei SET Kundenname = NULL, Ort = NULL, Email = NULL WHERE ID = " + QString::number(leer));
        const QString columns = QStringLiteral("Auftragsnr, Bezeichnung, Anzahl, à, Datum, Moebelnr, Bestelldatum, Lieferdatum, Status, Info");
        // Each string holds SQL literals in the order of columns, hence the doubled quote in
        // 'O''Brien'. The articles get the IDs 1 to 12 in this order and the expected lists below
        // rely on it, so a row put in the middle would shift them. Customer 999 does not exist, so
        // the inner join drops article 6 although its state is 'offen'.
        const struct {
            std::int64_t customer;
            const char* values;
        } rows[] = {
            {zuerich, "10000, 'Schrank, weiss', 1, 12.50, '05.03.2024', 17, '05.03.2024', '24.12.2025', 'offen', 'O''Brien'"},
            {beispiel, "10001, 'Regal', 2, 10, '05.03.2024', NULL, NULL, '1.1.25', 'offen', NULL"},
            {leer, "10002, NULL, NULL, NULL, NULL, NULL, '', NULL, 'offen', NULL"},
            {zuerich, "10000, 'Tür 20_4', 3, 1234.5, '17.12.2025', 'M-17', '05.03.2024', '05.11.2024', 'offen', '100%'"},
            {beispiel, "10003, 'ZÜRICH Filiale', 1, 5, '1.1.25', 18, '5.3.2024', '', 'offen', 'Lager'"},
            {999, "10004, 'ohne Kunde', 1, 1, '01.01.2024', 19, '01.01.2024', '', 'offen', ''"},
            {zuerich, "10005, 'Bett', 1, 1, '01.02.2024', 20, '01.02.2025', '', 'pendent', ''"},
            {beispiel, "10006, 'Tisch', 1, 1, '01.02.2024', 21, '28.02.2024', '', 'pendent', 'Zürich'"},
            {zuerich, "10007, 'Stuhl', 1, 1, '02.02.2024', 22, '01.02.2025', '', 'erledigt', ''"},
            {leer, "10008, 'Kommode', 1, 1, '02.02.2024', 23, '01.02.2025', '', 'Offen', ''"},
            {beispiel, "10009, 'Sofa', 1, 1, '05.03.2024', 24, '05.03.2024', '01.01.2024', 'offen', ''"},
            // ties the dates of rows 1, 4 and 11: the rows come as read, not by customer
            {zuerich, "10010, 'Vitrine', 1, 1, '05.03.2024', 25, '05.03.2024', '', 'offen', ''"},
        };
        for (const auto& row : rows) addArticle(row.customer, columns, QString::fromUtf8(row.values));
    }

    // Reduces rows to their IDs in list order, so that comparing two results checks order as well
    // as membership.
    static std::vector<std::int64_t> ids(const std::vector<platform::ListRow>& rows) {
        std::vector<std::int64_t> result;
        for (const platform::ListRow& r : rows) result.push_back(r.id);
        return result;
    }

    // The store lists the rows the query gives, in its order, with its texts.
    void expectAsTheQuery(OrderRows& store, const OrderQuery& query) {
        const std::vector<platform::ListRow> expected = business::queryOrderRows(db, query);
        const std::vector<platform::ListRow> listed = store.listRows(query);
        // One test runs many queries, so a failure has to name the SQL and its bound values.
        const std::string what = business::orderQuerySql(query).toStdString() + " with "
                                 + business::orderQueryParameters(query).join(" | ").toStdString();
        // ASSERT rather than EXPECT: the loop below indexes expected by the length of listed, so
        // unequal lists must stop here. It ends this helper alone; the caller goes on with its
        // next query.
        ASSERT_EQ(ids(listed), ids(expected)) << what;
        for (std::size_t r = 0; r < listed.size(); ++r) {
            // The store gives out a cell by the row's stored place, while a row from the query
            // carries its cells itself.
            for (int c = 0; c < col::Count; ++c) EXPECT_EQ(store.cell(listed[r].stored, c), expected[r].cells[c]) << what;
        }
    }

    // Builds 25 queries for a state: the plain one, six date orders (three fields in two
    // directions) and 18 searches.
    static std::vector<OrderQuery> queriesOf(const QString& state) {
        std::vector<OrderQuery> queries = {OrderQuery::ofState(state)};
        for (DateField field : {DateField::Datum, DateField::Bestelldatum, DateField::Lieferdatum}) {
            for (bool descending : {true, false}) queries.push_back(OrderQuery::dateOrder(state, field, descending));
        }
        // The texts probe the rules of LIKE: a typed % or _ acts as a wildcard, case is folded for
        // ASCII letters alone, so "ag" matches "AG" but "Ä" does not match "ä", and a quote has to
        // arrive as an ordinary character.
        for (const char* text : {"", "zü", "ZÜ", "zürich", "ag", "'", "O'B", "%", "_", "20_4", "2024", "100%",
                                 "Einkauf", "10000", "@holz", "12.5", "m-1", "Ä"})
            queries.push_back(OrderQuery::search(state, QString::fromUtf8(text)));
        return queries;
    }
};

TEST_F(OrderStoreTest, ListsWhatEachQueryGivesInItsOrder) {
    // "Offen" differs from "offen" by its capital and has article 10 to itself. The lone quote is
    // the state of no article; it would break a statement that had the state pasted into its text.
    for (const char* state : {"offen", "pendent", "erledigt", "Offen", "'"}) {
        OrderRows store;
        store.load(db, QString::fromUtf8(state));
        for (const OrderQuery& query : queriesOf(QString::fromUtf8(state))) expectAsTheQuery(store, query);
    }
}

TEST_F(OrderStoreTest, TheQueriesFindWhatTheirRulesSay) {
    // a few answers spelled out, so that store and query cannot agree on a
    // wrong rule
    OrderRows store;
    store.load(db, QStringLiteral("offen"));
    const auto listed = [&](const OrderQuery& q) { return ids(store.listRows(q)); };
    // absent and empty dates first, then by the year, month and day pieces
    // as text ("5.3.2024" cuts to "24", ".2", "5."); equal dates as read
    const std::vector<std::int64_t> byOrderDate = {2, 3, 1, 4, 11, 12, 5};
    EXPECT_EQ(listed(OrderQuery::ofState("offen")), byOrderDate);
    // Article 4 is the one from 2025. The date "1.1.25" of article 5 has six characters, so its
    // year piece, cut from the seventh on, is empty: below "2024" but above the NULL of article 3.
    // Articles 1, 2, 11 and 12 tie and keep their reading order in both directions; descending
    // does not reverse them.
    EXPECT_EQ(listed(OrderQuery::dateOrder("offen", DateField::Datum, true)), (std::vector<std::int64_t>{4, 1, 2, 11, 12, 5, 3}));
    EXPECT_EQ(listed(OrderQuery::dateOrder("offen", DateField::Datum, false)), (std::vector<std::int64_t>{3, 5, 1, 2, 11, 12, 4}));
    // "zü" finds the customer "Holz Zürich AG" of articles 1, 4 and 12 but not 'ZÜRICH Filiale' of
    // article 5, because Ü and ü count as different letters. "ZÜ" finds just that article, for the
    // same reason.
    EXPECT_EQ(listed(OrderQuery::search("offen", "zü")), (std::vector<std::int64_t>{1, 4, 12}));
    EXPECT_EQ(listed(OrderQuery::search("offen", "ZÜ")), (std::vector<std::int64_t>{5}));
    EXPECT_EQ(listed(OrderQuery::search("offen", "'")), (std::vector<std::int64_t>{1}));  // "O'Brien", bound
    EXPECT_EQ(listed(OrderQuery::search("offen", "")), byOrderDate);
    // The pattern matches "2024" in a date as well as 'Tür 20_4'. Article 3 is missing because it
    // has no date at all, and article 2 leads because its order date is NULL.
    EXPECT_EQ(listed(OrderQuery::search("offen", "20_4")), (std::vector<std::int64_t>{2, 1, 4, 11, 12, 5}));  // "_": any character
}

TEST_F(OrderStoreTest, FollowsTheWindowsOwnWritesRowByRow) {
    OrderRows store;
    store.load(db, QStringLiteral("offen"));
    // The database is written first and the store then rereads that row; the other way round it
    // would keep the old cell. Article 2 moves from the front to between 12 and 5, because "2030"
    // sorts above "2024" but below "24", the year piece of "5.3.2024".
    business::writeOrderCell(db, col::Bestelldatum, 2, QStringLiteral("01.01.2030"));
    store.reloadRow(db, 2);
    business::writeOrderCell(db, col::Status, 4, QStringLiteral("erledigt"));
    store.reloadRow(db, 4);
    // Puts ü where Ü was, so the search "ZÜ" loses article 5 and "zü" gains it. A reload that
    // refreshed the cells but not what the search reads would show here.
    business::writeOrderCell(db, col::Bezeichnung, 5, QStringLiteral("Vitrine Zürich"));
    store.reloadRow(db, 5);
    for (const OrderQuery& query : queriesOf(QStringLiteral("offen"))) expectAsTheQuery(store, query);
    EXPECT_EQ(store.size(), 7);  // the places stay; row 4 is no longer listed
    // The writes above went through db itself, so they do not count as made elsewhere.
    EXPECT_FALSE(store.changedElsewhere(db));

    // A second connection to the same file stands for another program. Its write has to be noticed
    // through db without a reload.
    db::Database other = db::Database::openExisting(databasePath);
    other.exec(QStringLiteral("UPDATE Artikel SET Info = 'neu' WHERE ID = 1"));
    EXPECT_TRUE(store.changedElsewhere(db));
}

TEST(OrderQueries, TheStateQueriesNameTheirStateAndOrderByTheOrderDate) {
    // The order clause cuts a dd.mm.yyyy date by position: "05.03.2024" gives "2024", "03" and
    // "05", compared in that order.
    EXPECT_EQ(business::orderQuerySql(OrderQuery::ofState("offen")),
              "Select Artikel.ID As 'ArtikelID', * From Artikel INNER JOIN Kundenkartei where Kundenkartei.ID = "
              "Artikel.KundenkarteiID And Status = 'offen' order by substr(Bestelldatum,7,4) asc, "
              "substr(Bestelldatum,4,2) asc, substr(Bestelldatum,1,2) asc");
    // These states stand in the SQL as literals, which is why the plain query for "pendent" has
    // nothing to bind.
    EXPECT_TRUE(business::orderQuerySql(OrderQuery::ofState("erledigt")).contains("Status = 'erledigt' order by"));
    EXPECT_TRUE(business::orderQueryParameters(OrderQuery::ofState("pendent")).isEmpty());
    // anything else is bound, never put into the text
    const OrderQuery typed = OrderQuery::ofState("x' OR '1'='1");
    EXPECT_FALSE(business::orderQuerySql(typed).contains("x'"));
    EXPECT_EQ(business::orderQueryParameters(typed), QStringList{"x' OR '1'='1"});
    // A search binds its state too, even a known one: first the state, then the text between two %
    // signs.
    EXPECT_EQ(business::orderQueryParameters(OrderQuery::search("offen", "Zü")), (QStringList{"offen", "%Zü%"}));
}

TEST(OrderCellEditing, TabGoesPastTheCustomerAndRoundTheRow) {
    std::vector<int> visited = {0};
    // Thirteen steps make one full round: 0 to 6, leaving out 1 to 5, then one by one to 17 and
    // back to 0.
    for (int i = 0; i < 13; ++i) visited.push_back(business::nextOrderTabColumn(visited.back()));
    EXPECT_EQ(visited, (std::vector<int>{0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0}));
}

TEST(OrderCellEditing, TabShowsTheUnitPriceAndComputesTheLinePrice) {
    // next is the column that Tab enters. For Stueckpreis the unit price is formatted; for Preis
    // count and unit are multiplied, so 3 and "1'234.50" give 3'703.50. Text without a leading
    // number, such as "zwölf" or an empty count, counts as zero, while "2 Stück" counts as 2. The
    // unit is not rounded before the product: 2 × 0.125 is 0.25. Anzahl and Auftragsnr yield no
    // change.
    const struct {
        int next;
        const char* count;
        const char* unit;
        std::optional<const char*> shown;
    } cases[] = {
        {col::Stueckpreis, "3", "12.5", "12.50"},
        {col::Stueckpreis, "3", "1234.5", "1'234.50"},
        {col::Stueckpreis, "3", "zwölf", "0.00"},
        {col::Preis, "3", "12.50", "37.50"},
        {col::Preis, "-2", "10", "-20.00"},
        {col::Preis, "", "12.50", "0.00"},
        {col::Preis, "3", "1'234.50", "3'703.50"},
        {col::Preis, "2 Stück", "0.125", "0.25"},
        {col::Anzahl, "3", "12.5", std::nullopt},
        {col::Auftragsnr, "3", "12.5", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto change = business::orderTabComputation(c.next, QString::fromUtf8(c.count), QString::fromUtf8(c.unit));
        // Has to stop the test on a mismatch, because past the continue both change and c.shown
        // are dereferenced.
        ASSERT_EQ(change.has_value(), c.shown.has_value()) << c.next << " " << c.count << " " << c.unit;
        if (!change) continue;
        EXPECT_EQ(change->column, c.next);
        EXPECT_EQ(change->text, QString::fromUtf8(*c.shown)) << c.count << " × " << c.unit;
    }
}

TEST_F(OrdersTest, AmountsAreStoredPlainAndOtherCellsAsTyped) {
    const std::int64_t customer = addCustomer(QStringLiteral("Muster"));
    const std::int64_t id = addArticle(customer, QStringLiteral("Status"), QStringLiteral("'offen'"));
    // The cases write different cells of the same article; field is the database column behind the
    // list column. An amount loses its thousands mark and becomes a number, 1'234.50 being stored
    // as 1234.5, but an amount that is no number, "zwei", stays text. Quote, semicolon and comma
    // must come through unchanged.
    const struct {
        int column;
        const char* typed;
        const char* field;
        QVariant stored;
    } cases[] = {
        {col::Stueckpreis, "1'234.50", "à", 1234.5},
        {col::Anzahl, "3", "Anzahl", QVariant::fromValue<qlonglong>(3)},
        {col::Preis, "zwei", "Preis", QStringLiteral("zwei")},
        {col::Bezeichnung, "O'Brien; Holz, Glas", "Bezeichnung", QStringLiteral("O'Brien; Holz, Glas")},
        {col::Auftragsnr, "10000", "Auftragsnr", QVariant::fromValue<qlonglong>(10000)},
    };
    for (const auto& c : cases) {
        business::writeOrderCell(db, c.column, id, QString::fromUtf8(c.typed));
        EXPECT_EQ(field(id, QString::fromUtf8(c.field)), c.stored) << c.typed;
    }
    // The name belongs to the customer table, so writing this column for an article must not reach
    // it.
    business::writeOrderCell(db, col::Kundenname, id, QStringLiteral("nicht hier"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kundenkartei WHERE Kundenname = 'nicht hier'").toInt(), 0);
}

TEST(OrderDeletion, ANumberNamesADocumentWhenItComparesAboveNaughtAsText) {
    // The comparison with "0" goes character by character: "-" sorts before "0", so "-5" is below;
    // "0" itself is equal, not above; "00017" begins alike but is longer, so it is above; "A"
    // comes after the digits.
    const struct {
        const char* number;
        bool names;
    } cases[] = {{"", false}, {"0", false}, {"-5", false}, {"00017", true}, {"17", true}, {"A1", true}};
    for (const auto& c : cases) EXPECT_EQ(business::namesDocument(QString::fromUtf8(c.number)), c.names) << c.number;
}

TEST_F(OrdersTest, DeletingAnOrderNamesTheDocumentsAsTheirPrintingDoes) {
    const std::int64_t customer = addCustomer(QStringLiteral("Beispiel AG\rEinkauf"));
    addArticle(customer, "Auftragsnr, Rechnungsnr, Quittungsnr, Moebelnr", "10000, 20001, 30001, 17");
    addArticle(customer, "Auftragsnr, Rechnungsnr", "10000, 20002");
    const std::int64_t other = addArticle(customer, "Auftragsnr, Rechnungsnr", "10001, 20001");
    // Two invoices share the number 20001. They yield one file name, with the date of the first,
    // yet both are deleted.
    db.exec("INSERT INTO Rechnungen (Datum, Rechnungsnr) VALUES ('5.3.24', 20001), ('06.03.2024', 20001), "
            "('07.03.2024', 20002)");
    db.exec("INSERT INTO Quittungen (Datum, Quittungsnr) VALUES ('5.3.24', 30001)");

    const QStringList files = business::deleteOrder(
        db, business::orderDeletionOfRow({"10000", "Beispiel AG\rEinkauf", "", "", "", "", "", "", "", "", "", "17", "30001", "20001"}),
        documents);
    // The customer's name ends at the \r. The invoice date 5.3.24 is filled out to 05.03.2024,
    // while the receipt date stays as stored. No such file was written in this test, so the names
    // come from the data and not from the folder.
    EXPECT_EQ(files, (QStringList{documents + "Artikel von Beispiel AG 05.03.2024 20001.pdf",
                                  documents + "Artikel von Beispiel AG 5.3.24 30001.pdf", documents + "Beispiel AG 17.pdf"}));
    EXPECT_EQ(count("Rechnungen"), 1);  // 20002 is named by another row only
    EXPECT_EQ(count("Quittungen"), 0);
    // Both articles of order 10000 go, although the row passed in stood for one of them.
    EXPECT_EQ(count("Artikel"), 1);
    EXPECT_EQ(field(other, "Rechnungsnr").toInt(), 20001);  // another order keeps its number

    // an order without a number deletes no row
    EXPECT_TRUE(business::deleteOrder(db, business::OrderDeletion{}, documents).isEmpty());
    EXPECT_EQ(count("Artikel"), 1);
}

TEST_F(OrdersTest, OnlyDocumentsThatAreThereInsideTheFolderAreRemoved) {
    const QString inside = document(QStringLiteral("Beispiel AG 17.pdf"));
    const QString outside = dir.filePath(QStringLiteral("Beispiel AG 17.pdf"));
    // Puts a real file of the same name one level up, where both the ".." path and the plain
    // outside path lead. Without it they would be left out merely for not existing. The copy has
    // to be made before the removal takes its source.
    QFile(inside).copy(outside);
    const QStringList removed = business::removeDocuments(
        {inside, documents + "fehlt.pdf", documents + "../Beispiel AG 17.pdf", outside}, documents);
    EXPECT_EQ(removed, QStringList{inside});
    EXPECT_FALSE(QFileInfo::exists(inside));
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST(OrderCalendarTexts, TitleAndDescriptionReplaceTheirFirstLineBreaks) {
    // U+2028 is Unicode's line separator, which the two functions treat differently from \n.
    const QChar separator(0x2028);
    // In a title a separator turns into " : " and the first \n into "@"; a second \n and a \r stay
    // as they are.
    const struct {
        QString name;
        QString title;
    } titles[] = {
        {"Beispiel AG" + QString(separator) + "Einkauf", "Beispiel AG : Einkauf"},
        {"Beispiel AG\nEinkauf\nLager", "Beispiel AG@Einkauf\nLager"},
        {"Beispiel AG\rEinkauf", "Beispiel AG\rEinkauf"},
    };
    for (const auto& c : titles) EXPECT_EQ(business::orderCalendarTitle(c.name), c.title);
    EXPECT_EQ(business::orderCalendarDescription("Schrank\nTür\nRegal"), "Schrank@Tür@Regal");
    // A description replaces two \n and leaves the third. Of the separators it replaces just the
    // first, by a space.
    EXPECT_EQ(business::orderCalendarDescription("a\nb\nc\nd"), "a@b@c\nd");
    EXPECT_EQ(business::orderCalendarDescription("a" + QString(separator) + "b" + QString(separator) + "c"),
              "a b" + QString(separator) + "c");
}

}  // namespace
