/*
 * Turns rows of the stock table into list rows, checks edited cells and describes the printout.
 * Query results are read by column name into the list's column order, so a cell's index in a row,
 * a StockColumn value and an entry of the cell table all mean the same column. Rows come by two
 * ways: the colour filter queries the connection, while the search works on a copy that the caller
 * has loaded. The only state kept is two constant tables, built on first use.
 */
#include "catalogue/stocklist.h"

#include <QVariant>
#include <algorithm>
#include <array>

#include "db/database.h"
#include "shell/colours.h"

namespace catalogue {

namespace {

// The table's columns in list column order, as the queries read them.
const QStringList& readColumns() {
    static const QStringList columns{QStringLiteral("Artikelnummer"), QStringLiteral("Artikel"),
                                     QStringLiteral("PreisOhneMwSt"), QStringLiteral("PreisMitMwSt"),
                                     QStringLiteral("Farbe"),         QStringLiteral("Anzahl")};
    return columns;
}

// Compares without regard to case because the table's columns are spelled in more than one way
// here ("PreisOhneMwSt", "PreisohneMwSt"). A missing column throws before any row is read, so a
// list is never filled with shifted cells.
int columnOf(const db::Statement& select, const QString& name) {
    for (int c = 0; c < select.columnCount(); ++c)
        if (select.columnName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
    throw db::Error(QStringLiteral("no such column: ") + name);
}

// The rows of a "SELECT * FROM Lagerliste ..." statement, its columns found
// by name, so that the table's column order does not matter.
std::vector<platform::ListRow> readRows(db::Statement& select) {
    const int idAt = columnOf(select, QStringLiteral("ID"));
    std::array<int, kStockColumnCount> at{};
    // Looks the positions up once for the whole statement; the row loop then copies cells in list
    // order, whatever order the table has.
    for (int k = 0; k < kStockColumnCount; ++k) at[k] = columnOf(select, readColumns()[k]);
    std::vector<platform::ListRow> rows;
    while (select.step()) {
        platform::ListRow row;
        row.id = select.int64(idAt);
        row.cells.reserve(kStockColumnCount);
        for (int c : at) row.cells << select.text(c);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

const shell::CellTable& stockCellTable() {
    // The order must stay that of StockColumn, since an edited cell's column number picks the name
    // to write.
    static const shell::CellTable table{
        QStringLiteral("Lagerliste"),
        {QStringLiteral("Artikelnummer"), QStringLiteral("Artikel"), QStringLiteral("PreisohneMwSt"),
         QStringLiteral("PreismitMwSt"), QStringLiteral("Farbe"), QStringLiteral("Anzahl")}};
    return table;
}

shell::TableCopy::Source stockTableSource() {
    return {QStringLiteral("SELECT * FROM Lagerliste"), readColumns(), QStringLiteral("Artikel")};
}

std::vector<platform::ListRow> stockOfColour(db::Database& database, const QString& colour) {
    if (!shell::findColour(colour)) return {};
    db::Statement select = database.prepare(QStringLiteral("SELECT * FROM Lagerliste Where Farbe = ?"));
    // Bound as a parameter, so the colour text never becomes part of the SQL.
    select.bindText(1, colour);
    return readRows(select);
}

std::vector<platform::ListRow> searchStock(const shell::TableCopy& copy, const QString& text) {
    std::vector<platform::ListRow> rows = copy.search(text, {ColArtikelnummer, ColArtikel, ColFarbe});
    // The copy is ordered by Artikel, so sorting by ID brings the hits back into the table's
    // order.
    std::sort(rows.begin(), rows.end(), [](const platform::ListRow& a, const platform::ListRow& b) { return a.id < b.id; });
    return rows;
}

std::optional<QString> stockCellText(int column, const QString& typed) {
    switch (column) {
    case ColPreisOhne:
    case ColPreisMit: return shell::numberCellText(typed);
    case ColAnzahl: return shell::wholeNumberCellText(typed);
    default: return typed;
    }
}

QString refusalText(int column) {
    // Only the two price columns and Anzahl can be refused, so every column other than Anzahl can
    // share the price text.
    return column == ColAnzahl ? shell::countNotAWholeNumberText() : shell::priceNotANumberText();
}

}  // namespace catalogue

namespace catalogue {

shell::ListPrintLayout stockPrintLayout(const QDate& today) {
    shell::ListPrintLayout layout;
    layout.title = shell::listTitle(QStringLiteral("Lagerliste"), today);
    layout.titleAt = {50, 30};
    layout.firstRule = {30, 65, 460, 65};
    layout.headingY = 60;
    layout.firstRowY = 80;
    layout.columns = {{QStringLiteral("Artikelnr."), 30, 30, {}},  {QStringLiteral("Artikel"), 85, 85, {}},
                      {QStringLiteral("ohne MwSt."), 285, 300, {}}, {QStringLiteral("mit MwSt."), 338, 345, {}},
                      {QStringLiteral("Farbe"), 388, 385, {}},      {QStringLiteral("Anzahl"), 430, 440, {}, true}};
    return layout;
}

}  // namespace catalogue
