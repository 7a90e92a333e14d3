// The price list's rules and statements, apart from its window: the checks
// of a new article, its stock rows in the colours of the colour table, which
// stock rows belong to an article, the VAT pass, and the statements that the
// window runs on its connection to the price and stock database.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/listprintout.h"
#include "shell/listwindow.h"

class QDate;

namespace db {
class Database;
}

namespace catalogue {

// List column -> column of table PreisListe, and the table's name in the
// cell update ("UPDATE Preisliste SET %Spalte% = ? WHERE ID = ?;").
const shell::CellTable& priceCells();
// The copy of the price list the window keeps and searches.
shell::TableCopy::Source priceListSource();
// The list columns the search looks in: all four.
const std::vector<int>& searchedColumns();

// The column that Tab opens from a column (outside the new-article check):
// 0 -> 1, 1 -> 2, 2 -> 1, 3 -> 1.
int tabTarget(int column);

// ---- A new article

enum class NewArticleCheck { ArtikelnummerFehlt, ArtikelFehlt, PreisFehlt, Bestanden };

// The first check the cells (as the list shows them) fail:
//   Artikelnummer not exactly five characters;
//   Artikel "Neuer Artikel" in any letter case;
//   PreisOhneMwSt the empty text.
NewArticleCheck checkNewArticle(const QStringList& cells);
// "Artikelnummer muss 5-stellig sein", ... ; empty for Bestanden.
QString checkMessage(NewArticleCheck check);
// The list column of the failed check's cell.
int checkColumn(NewArticleCheck check);

// One row of table LagerListe, every value as text.
struct StockRow {
    std::int64_t ID = 0;
    QString Artikelnummer;
    QString Artikel;
    QString PreisOhneMwSt;
    QString PreisMitMwSt;
    QString Farbe;
    QString Anzahl = QStringLiteral("0");

    bool operator==(const StockRow&) const = default;
};

// The 14 coloured stock rows of the article in the cells (list columns 0 to
// 3), in the order of the colour table: IDs highestId + 1 ... + 14, number
// "<Artikelnummer>.<code>", the colour's name in Farbe.
std::vector<StockRow> colourStockRows(std::int64_t highestId, const QStringList& cells);
// The one stock row without colour: ID highestId + 1, the number itself,
// empty Farbe.
StockRow plainStockRow(std::int64_t highestId, const QStringList& cells);

// ---- Stock rows of an article

// Whether the article number is five digits.
bool isFiveDigitNumber(const QString& number);
// Whether the stock row numbered `stockNumber` belongs to price-list
// article `articleNumber`: the same number, or, for a five-digit article
// number, that number + "." + two digits. Nothing else: a placeholder "0",
// an empty or an odd number reaches only rows of exactly that number.
bool isStockRowOf(const QString& stockNumber, const QString& articleNumber);

// ---- The VAT pass

// round2((price / 100) × (100 + vatPercent)), the division first, rounded
// as amounts are (an exact half cent away from zero).
double priceWithVat(double price, double vatPercent);

struct PriceRowForVat {
    std::int64_t id = 0;
    std::optional<QString> Artikelnummer;  // nullopt: NULL
    QString Artikel;
    QString PreisOhneMwSt;
};
struct StockRowForVat {
    std::int64_t id = 0;
    std::optional<QString> Artikelnummer;
};

struct VatPass {
    struct Price {
        std::int64_t id;
        double PreisMitMwSt;
    };
    struct Stock {
        std::int64_t id;
        QString PreisOhneMwSt;  // plain number text
        double PreisMitMwSt;
        QString Artikel;
    };
    std::vector<Price> prices;
    std::vector<Stock> stock;
};

// What passing over the price rows (in the table's order) one by one
// writes: each row sets the price with VAT of every price row of its
// number, and price without VAT, price with VAT and name of that number's
// stock rows (isStockRowOf); the row of a number that comes last wins. A
// price without VAT or a VAT percent that is no number counts 0. Rows whose
// number is NULL are reached by none.
VatPass planVatPass(const std::vector<PriceRowForVat>& priceRows, const std::vector<StockRowForVat>& stockRows,
                    const QString& vatPercent);

// ---- The printout

// Title "Preisliste  <date>" at (180, 30), the rule from 10 to 530 at y 85,
// the four headings at y 80, rows from y 110, the columns at x 10,
// 76.47058823529412, 341.1764705882353 and 429.4117647058824.
shell::ListPrintLayout priceListPrintout(const QDate& today);

// ---- Statements on the price and stock database (throw db::Error)

// "SELECT MAX(ID) AS TempMax FROM <table>", 0 for an empty table.
std::int64_t highestId(db::Database& db, const QString& table);
// The placeholder article: ID, "0", "Neuer Artikel".
void insertPlaceholder(db::Database& db, std::int64_t id);
// The stock rows, in one transaction.
void insertStockRows(db::Database& db, const std::vector<StockRow>& rows);
// "DELETE FROM PreisListe WHERE ID = ?"
void deletePriceRow(db::Database& db, std::int64_t id);
// Deletes the stock rows of the article number (isStockRowOf).
void deleteStockRowsOf(db::Database& db, const QString& articleNumber);
// The VAT pass at the percent, in one transaction: all of it or nothing.
void runVatPass(db::Database& db, const QString& vatPercent);

}  // namespace catalogue
