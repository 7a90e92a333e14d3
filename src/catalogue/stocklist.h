// The stock list's plain side: the stock table LagerListe as the stock list
// window shows it (six text cells and the row's ID), its colour filter, its
// search and the check of an edited cell. No widget: the window fills its
// list from these rows.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/editablelist.h"
#include "shell/listprintout.h"
#include "shell/listwindow.h"

namespace db {
class Database;
}

namespace catalogue {

inline constexpr int kStockColumnCount = 6;
enum StockColumn : int { ColArtikelnummer, ColArtikel, ColPreisOhne, ColPreisMit, ColFarbe, ColAnzahl };

// The table's column of each list column, as the cell write spells them
// ("PreisohneMwSt" for list column 2; SQLite matches names in any case).
const shell::CellTable& stockCellTable();

// The window's copy of the table: every row, kept in the order of
// "ORDER BY Artikel".
shell::TableCopy::Source stockTableSource();

// The rows whose Farbe is `colour`, in the table's order, when `colour` is
// exactly one of the fourteen colour names; no rows, and no query, for any
// other text. Throws db::Error.
std::vector<platform::ListRow> stockOfColour(db::Database& database, const QString& colour);

// The rows of the copy whose Artikelnummer, Artikel or Farbe contains `text`
// by SQLite's LIKE ("%" and "_" keep their meaning), in the table's order,
// as the query without ORDER BY lists them.
std::vector<platform::ListRow> searchStock(const shell::TableCopy& copy, const QString& text);

// What an edited cell stores: the prices a number, Anzahl a whole number
// (blanks and "'" dropped, a decimal comma read as a point, an empty cell
// empty), the other columns the text as typed. std::nullopt when the text is
// refused; refusalText() then says why.
std::optional<QString> stockCellText(int column, const QString& typed);
QString refusalText(int column);

}  // namespace catalogue

namespace catalogue {

// The printout of the stock list: "Lagerliste  <date>" on the first page,
// the rule and the six headings on every page, one row per list row. The
// count follows its colour: it starts 4 after a colour that reaches past
// its x.
shell::ListPrintLayout stockPrintLayout(const QDate& today);

}  // namespace catalogue
