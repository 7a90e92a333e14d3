#include "catalogue/stocklist.h"

#include <QVariant>

#include "app/colours.h"
#include "db/database.h"

namespace catalogue {

namespace {

// The table's columns in list column order, as the queries read them.
constexpr std::array<const char*, kStockColumnCount> kReadColumns = {"Artikelnummer", "Artikel", "PreisOhneMwSt",
                                                                     "PreisMitMwSt",  "Farbe",   "Anzahl"};
// The spellings of the cell write (SQLite matches column names in any case).
constexpr std::array<const char*, kStockColumnCount> kWriteColumns = {"Artikelnummer", "Artikel", "PreisohneMwSt",
                                                                      "PreismitMwSt",  "Farbe",   "Anzahl"};

// Reads the rows of a "SELECT * FROM Lagerliste ..." statement, finding the
// columns by name, so that the table's column order does not matter.
std::vector<StockRow> readRows(db::Statement& select) {
    std::array<int, kStockColumnCount> at{};
    int idAt = -1;
    for (int c = 0; c < select.columnCount(); ++c) {
        const QString name = select.columnName(c);
        if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) idAt = c;
        for (int k = 0; k < kStockColumnCount; ++k)
            if (name.compare(QLatin1String(kReadColumns[k]), Qt::CaseInsensitive) == 0) at[k] = c + 1;
    }
    if (idAt < 0) throw db::Error(QStringLiteral("no such column: ID"));
    for (int k = 0; k < kStockColumnCount; ++k)
        if (at[k] == 0) throw db::Error(QStringLiteral("no such column: ") + QLatin1String(kReadColumns[k]));

    std::vector<StockRow> rows;
    while (select.step()) {
        StockRow row;
        row.id = select.int64(idAt);
        row.cells.reserve(kStockColumnCount);
        for (int k = 0; k < kStockColumnCount; ++k) row.cells << select.text(at[k] - 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

QString stockColumnName(int column) {
    if (column < 0 || column >= kStockColumnCount) return {};
    return QLatin1String(kWriteColumns[column]);
}

QString stockUpdateText(int column) {
    return QStringLiteral("UPDATE Lagerliste SET %Spalte% = ? WHERE ID = ?;").replace(QLatin1String("%Spalte%"), stockColumnName(column));
}

std::vector<StockRow> loadStock(db::Database& database) {
    db::Statement select = database.prepare(QStringLiteral("SELECT * FROM Lagerliste ORDER BY Artikel"));
    return readRows(select);
}

std::vector<StockRow> stockOfColour(db::Database& database, const QString& colour) {
    if (!app::findColour(colour)) return {};
    db::Statement select = database.prepare(QStringLiteral("SELECT * FROM Lagerliste Where Farbe = ?"));
    select.bindText(1, colour);
    return readRows(select);
}

std::vector<StockRow> searchStock(db::Database& database, const QString& text) {
    db::Statement select = database.prepare(
        QStringLiteral("SELECT * FROM Lagerliste WHERE Artikelnummer LIKE ?1 OR Artikel LIKE ?1 OR Farbe LIKE ?1"));
    select.bindText(1, QLatin1Char('%') + text + QLatin1Char('%'));
    return readRows(select);
}

}  // namespace catalogue
