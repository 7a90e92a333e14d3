// The stock list's plain side: the rows of the stock table LagerListe as the
// stock list window shows them, its colour filter and search, and the
// write-back of an edited cell. No widget: the window fills its list from
// these rows.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace db {
class Database;
}

namespace catalogue {

// One row of the stock list: the cells Artikelnummer, Artikel,
// PreisOhneMwSt, PreisMitMwSt, Farbe and Anzahl as the database gives them
// as text, and the row's ID.
struct StockRow {
    std::int64_t id = 0;
    QStringList cells;
};

inline constexpr int kStockColumnCount = 6;
enum StockColumn : int { ColArtikelnummer, ColArtikel, ColPreisOhne, ColPreisMit, ColFarbe, ColAnzahl };

// The table's column of each list column, as the cell write names it
// ("PreisohneMwSt" for list column 2).
QString stockColumnName(int column);

// "UPDATE Lagerliste SET <column> = ? WHERE ID = ?;"
QString stockUpdateText(int column);

// Every stock row, ordered by Artikel. Throws db::Error.
std::vector<StockRow> loadStock(db::Database& database);

// The rows whose Farbe is `colour`, in the database's order, when `colour`
// is exactly one of the fourteen colour names; no rows (and no query) for
// any other text. Throws db::Error.
std::vector<StockRow> stockOfColour(db::Database& database, const QString& colour);

// The rows whose Artikelnummer, Artikel or Farbe contains `text` by SQLite's
// LIKE ("%" and "_" keep their meaning), in the database's order. Throws
// db::Error.
std::vector<StockRow> searchStock(db::Database& database, const QString& text);

}  // namespace catalogue
