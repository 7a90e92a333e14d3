/*
 * Holds the rules and database statements of the price list and keeps the stock list in line with
 * it. A new article is checked, then becomes one stock row or one per colour, which
 * insertStockRows stores under IDs counted on from the highest one. The VAT pass reads both
 * tables, lets planVatPass work out the new prices without touching the database, and writes them
 * back in the same transaction. Deleting and the VAT pass share one rule: stock number "12345.07"
 * belongs to article "12345".
 */
#include "catalogue/pricelist.h"

#include <QDate>
#include <QHash>

#include "core/numbers.h"
#include "db/database.h"
#include "shell/colours.h"

namespace catalogue {

// The order of these columns is the meaning of the cell indexes 0 to 3 in tabTarget,
// checkNewArticle, checkColumn and stockRowOf; moving a column means changing those too.
const shell::CellTable& priceCells() {
    static const shell::CellTable cells{QStringLiteral("Preisliste"),
                                      {QStringLiteral("Artikelnummer"), QStringLiteral("Artikel"),
                                       QStringLiteral("PreisOhneMwSt"), QStringLiteral("PreisMitMwSt")}};
    return cells;
}

// Takes its columns from priceCells, so the copied table and the cells keep the same order.
shell::TableCopy::Source priceListSource() {
    return {QStringLiteral("SELECT * FROM PreisListe"), priceCells().columns, QStringLiteral("Artikel")};
}

const std::vector<int>& searchedColumns() {
    static const std::vector<int> columns{0, 1, 2, 3};
    return columns;
}

int tabTarget(int column) {
    // columns 0 and 2 count as 0; the next one modulo 3
    const int from = column == 2 ? 0 : column;
    // Column 0 leads to 1, 1 to 2, and 2 and 3 both back to 1. From these four columns Tab thus
    // stays between article and net price.
    return (from + 1) % 3;
}

// ---- A new article

NewArticleCheck checkNewArticle(const QStringList& cells) {
    // A cell beyond the end of the list reads as empty, so a short list fails a check instead of
    // being indexed out of range.
    const auto cell = [&cells](int c) { return c < cells.size() ? cells[c] : QString(); };
    // The checks run from left to right and the first failure is the result. The "0" that
    // insertPlaceholder writes is one character long and stops here.
    if (cell(0).size() != 5) return NewArticleCheck::ArtikelnummerFehlt;
    // The name insertPlaceholder writes still counts as not given, in any letter case.
    if (cell(1).compare(QLatin1String("Neuer Artikel"), Qt::CaseInsensitive) == 0) return NewArticleCheck::ArtikelFehlt;
    if (cell(2).isEmpty()) return NewArticleCheck::PreisFehlt;
    return NewArticleCheck::Bestanden;
}

QString checkMessage(NewArticleCheck check) {
    switch (check) {
    case NewArticleCheck::ArtikelnummerFehlt: return QStringLiteral("Artikelnummer muss 5-stellig sein");
    case NewArticleCheck::ArtikelFehlt: return QStringLiteral("Artikel muss angegeben werden");
    case NewArticleCheck::PreisFehlt: return QStringLiteral("Preis ohne MwSt muss angegeben werden");
    case NewArticleCheck::Bestanden: break;
    }
    return {};
}

// The cell a failed check is about, as an index into the columns of priceCells; -1 when the check
// passed.
int checkColumn(NewArticleCheck check) {
    switch (check) {
    case NewArticleCheck::ArtikelnummerFehlt: return 0;
    case NewArticleCheck::ArtikelFehlt: return 1;
    case NewArticleCheck::PreisFehlt: return 2;
    case NewArticleCheck::Bestanden: break;
    }
    return -1;
}

namespace {
StockRow stockRowOf(std::int64_t id, const QStringList& cells) {
    const auto cell = [&cells](int c) { return c < cells.size() ? cells[c] : QString(); };
    StockRow row;
    row.ID = id;
    row.Artikelnummer = cell(0);
    row.Artikel = cell(1);
    row.PreisOhneMwSt = cell(2);
    row.PreisMitMwSt = cell(3);
    return row;
}
}  // namespace

// One row per entry of Farbtabelle, with consecutive IDs: a highest ID of 120 gives 121, 122 and
// so on. The highest ID has to be that of LagerListe, since insertStockRows writes these IDs
// unchanged.
std::vector<StockRow> colourStockRows(std::int64_t highestId, const QStringList& cells) {
    std::vector<StockRow> rows;
    std::int64_t position = 0;
    for (const shell::Farbe& colour : shell::Farbtabelle) {
        StockRow row = stockRowOf(highestId + ++position, cells);
        row.Artikelnummer = shell::colouredArticleNumber(row.Artikelnummer, colour);
        row.Farbe = colour.name.toString();
        rows.push_back(row);
    }
    return rows;
}

// The uncoloured counterpart: a single row under the next ID, with the article number as entered.
StockRow plainStockRow(std::int64_t highestId, const QStringList& cells) { return stockRowOf(highestId + 1, cells); }

// ---- Stock rows of an article

namespace {
// Accepts just the ASCII digits, the same set as [0-9] in the GLOB pattern of deleteStockRowsOf.
// An empty text passes, so the callers check the length first.
bool allDigits(QStringView text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// For a stock number "NNNNN.dd": the five-digit article number it carries.
std::optional<QString> colouredArticleOf(const QString& stockNumber) {
    // Five digits, a point and two digits make eight characters; "12345.07" gives "12345", while
    // "12345.7" is no coloured number.
    if (stockNumber.size() != 8 || stockNumber[5] != u'.') return std::nullopt;
    const QStringView view(stockNumber);
    if (!allDigits(view.left(5)) || !allDigits(view.mid(6))) return std::nullopt;
    return stockNumber.left(5);
}
}  // namespace

bool isFiveDigitNumber(const QString& number) { return number.size() == 5 && allDigits(number); }

bool isStockRowOf(const QString& stockNumber, const QString& articleNumber) {
    if (stockNumber == articleNumber) return true;
    // An article number that is not five digits owns only the stock row of exactly the same
    // number. deleteStockRowsOf expresses this rule in SQL, so the two must change together.
    return isFiveDigitNumber(articleNumber) && colouredArticleOf(stockNumber) == articleNumber;
}

// ---- The VAT pass

double priceWithVat(double price, double vatPercent) {
    // A price of 19.90 at 8.1 percent gives 0.199 * 108.1 = 21.5119, which is rounded to 2151
    // hundredths and returned as 21.51.
    const double m = (price / 100) * (100 + vatPercent);
    return double(core::roundScaled(m, 2)) / 100;
}

VatPass planVatPass(const std::vector<PriceRowForVat>& priceRows, const std::vector<StockRowForVat>& stockRows,
                    const QString& vatPercent) {
    const double v = core::Val(vatPercent);
    // the last price row of each number, by position
    QHash<QString, std::size_t> last;
    // A later insert replaces an earlier one, so of several price rows with the same number the
    // last one read counts.
    for (std::size_t i = 0; i < priceRows.size(); ++i) last.insert(priceRows[i].Artikelnummer.value_or(QString()), i);
    const auto m2Of = [&](std::size_t i) { return priceWithVat(core::Val(priceRows[i].PreisOhneMwSt), v); };

    VatPass pass;
    for (const PriceRowForVat& row : priceRows) {
        if (!row.Artikelnummer) continue;
        // Rows sharing a number all receive the price of the last of them, not one from their own
        // net price.
        pass.prices.push_back({row.id, m2Of(last.value(*row.Artikelnummer))});
    }
    for (const StockRowForVat& row : stockRows) {
        if (!row.Artikelnummer) continue;
        // the stock row is reached by its own number and, as a coloured row,
        // by its article's; the price row passed last of these wins
        std::optional<std::size_t> winner;
        if (const auto it = last.constFind(*row.Artikelnummer); it != last.constEnd()) winner = *it;
        if (const auto article = colouredArticleOf(*row.Artikelnummer)) {
            // If "12345.07" stands at position 2 of the price rows and "12345" at position 5, the
            // stock row "12345.07" follows position 5.
            if (const auto it = last.constFind(*article); it != last.constEnd() && (!winner || *it > *winner)) winner = *it;
        }
        // A stock row that no price row reaches is left out of the pass and keeps its prices and
        // name.
        if (!winner) continue;
        const PriceRowForVat& source = priceRows[*winner];
        // The net price goes through Val and formatPlain, so the stock row gets the number written
        // plainly rather than the text as typed.
        pass.stock.push_back({row.id, core::formatPlain(core::Val(source.PreisOhneMwSt)), m2Of(*winner), source.Artikel});
    }
    return pass;
}

// ---- The printout

shell::ListPrintLayout priceListPrintout(const QDate& today) {
    // The date enters the title only; the positions are fixed, with the rule at 85 between the
    // headings at 80 and the first row at 110.
    shell::ListPrintLayout layout;
    layout.title = shell::listTitle(QStringLiteral("Preisliste"), today);
    layout.titleAt = QPointF(180, 30);
    layout.firstRule = QLineF(10, 85, 530, 85);
    layout.headingY = 80;
    layout.firstRowY = 110;
    const struct {
        const char* heading;
        double x;
    } columns[] = {{"Artikelnummer", 10},
                   {"Artikel", 76.47058823529412},
                   {"Preis ohne MwSt.", 341.1764705882353},
                   {"Preis mit MwSt.", 429.4117647058824}};
    for (const auto& c : columns) layout.columns.push_back({QString::fromUtf8(c.heading), c.x, c.x});
    return layout;
}

// ---- Statements

std::int64_t highestId(db::Database& db, const QString& table) {
    db::Statement query = db.prepare(QStringLiteral("SELECT MAX(ID) AS TempMax FROM %1").arg(table));
    // MAX over an empty table still yields a row, holding NULL; the result is then 0 and the first
    // ID given out is 1.
    if (!query.step() || query.isNull(0)) return 0;
    return std::int64_t(core::Val(query.text(0)));
}

void insertPlaceholder(db::Database& db, std::int64_t id) {
    db::Statement insert = db.prepare(QStringLiteral("INSERT INTO PreisListe (ID, Artikelnummer, Artikel) VALUES (?, ?, ?)"));
    insert.bindInt(1, id);
    insert.bindText(2, QStringLiteral("0"));
    insert.bindText(3, QStringLiteral("Neuer Artikel"));
    insert.run();
}

void insertStockRows(db::Database& db, const std::vector<StockRow>& rows) {
    // The commit comes after the last row, so the colours of an article are stored together or, if
    // an insert throws, never committed.
    db::Transaction transaction(db);
    db::Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const StockRow& row : rows) {
        insert.bindInt(1, row.ID);
        insert.bindText(2, row.Artikelnummer);
        insert.bindText(3, row.Artikel);
        insert.bindText(4, row.PreisOhneMwSt);
        insert.bindText(5, row.PreisMitMwSt);
        insert.bindText(6, row.Farbe);
        insert.bindText(7, row.Anzahl);
        insert.run();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        insert.reset();
    }
    transaction.commit();
}

void deletePriceRow(db::Database& db, std::int64_t id) {
    db::Statement remove = db.prepare(QStringLiteral("DELETE FROM PreisListe WHERE ID = ?"));
    remove.bindInt(1, id);
    remove.run();
}

void deleteStockRowsOf(db::Database& db, const QString& articleNumber) {
    if (isFiveDigitNumber(articleNumber)) {
        // five digits hold no wildcard of GLOB
        db::Statement remove = db.prepare(
            QStringLiteral("DELETE FROM LagerListe WHERE Artikelnummer = ?1 OR Artikelnummer GLOB ?1 || '.[0-9][0-9]'"));
        remove.bindText(1, articleNumber);
        remove.run();
        return;
    }
    // Other numbers are compared for equality only, because a * or ? in them would act as a
    // wildcard in GLOB.
    db::Statement remove = db.prepare(QStringLiteral("DELETE FROM LagerListe WHERE Artikelnummer = ?"));
    remove.bindText(1, articleNumber);
    remove.run();
}

void runVatPass(db::Database& db, const QString& vatPercent) {
    // Begun before the reading, so that the plan and the updates rest on the same state of both
    // tables.
    db::Transaction transaction(db);
    std::vector<PriceRowForVat> prices;
    {
        db::Statement query = db.prepare(QStringLiteral("SELECT ID, Artikelnummer, Artikel, PreisOhneMwSt FROM PreisListe"));
        while (query.step()) {
            PriceRowForVat row;
            row.id = query.int64(0);
            // NULL stays an empty optional, which planVatPass skips; an empty text is a number of
            // its own.
            if (!query.isNull(1)) row.Artikelnummer = query.text(1);
            row.Artikel = query.text(2);
            row.PreisOhneMwSt = query.text(3);
            prices.push_back(std::move(row));
        }
    }
    std::vector<StockRowForVat> stock;
    {
        db::Statement query = db.prepare(QStringLiteral("SELECT ID, Artikelnummer FROM LagerListe"));
        while (query.step()) {
            StockRowForVat row;
            row.id = query.int64(0);
            if (!query.isNull(1)) row.Artikelnummer = query.text(1);
            stock.push_back(std::move(row));
        }
    }
    const VatPass pass = planVatPass(prices, stock, vatPercent);

    // SQLite ignores letter case in table names, so this is the PreisListe read above.
    db::Statement price = db.prepare(QStringLiteral("UPDATE Preisliste SET PreisMitMwSt = ? WHERE ID = ?"));
    for (const VatPass::Price& p : pass.prices) {
        price.bindDouble(1, p.PreisMitMwSt);
        price.bindInt(2, p.id);
        price.run();
        price.reset();
    }
    db::Statement stockUpdate =
        db.prepare(QStringLiteral("UPDATE Lagerliste SET PreisOhneMwSt = ?, PreisMitMwSt = ?, Artikel = ? WHERE ID = ?"));
    for (const VatPass::Stock& s : pass.stock) {
        stockUpdate.bindText(1, s.PreisOhneMwSt);
        stockUpdate.bindDouble(2, s.PreisMitMwSt);
        stockUpdate.bindText(3, s.Artikel);
        stockUpdate.bindInt(4, s.id);
        stockUpdate.run();
        stockUpdate.reset();
    }
    // Reached once both tables are updated, so price list and stock list change over to the new
    // VAT rate together.
    transaction.commit();
}

}  // namespace catalogue
