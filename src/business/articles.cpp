/*
 * Supplies the data side of a customer's articles list: its columns and SQL, the conversion of
 * edited cells, the texts and prices of new rows, and the rows for printing. One column order runs
 * through all of it, so that a cell's place in a row also selects its heading, its database column
 * and its way of being stored. Rows are read as text; on the way back the amounts become numbers
 * where their form allows it. Functions that touch the database get it from the caller, and the
 * rest compute from their arguments alone.
 */
#include "business/articles.h"

#include <QFont>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/counterfile.h"
#include "core/dates.h"
#include "core/fieldrules.h"
#include "core/numbers.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/fonts.h"
#include "platform/page.h"

namespace business {

namespace col = article_column;

// ---- The list ------------------------------------------------------------------

const QStringList& articleTableColumns() {
    // The order here is the order of the cells in a list row. The headings in articleListColumns()
    // and the positions in article_column follow it, so a name moved here has to move there as
    // well.
    static const QStringList columns = {
        QStringLiteral("Auftragsnr"),  QStringLiteral("Bezeichnung"), QStringLiteral("Anzahl"),
        QStringLiteral("à"),           QStringLiteral("Preis"),       QStringLiteral("Datum"),
        QStringLiteral("Moebelnr"),    QStringLiteral("Quittungsnr"), QStringLiteral("Rechnungsnr"),
        QStringLiteral("Bestelldatum"), QStringLiteral("Lieferdatum"), QStringLiteral("Status"),
        QStringLiteral("Info"),
    };
    return columns;
}

std::span<const platform::ListColumn> articleListColumns() {
    using platform::CellAlign;
    const auto column = [](const char* heading, int width, CellAlign align) {
        platform::ListColumn c;
        c.heading = QString::fromUtf8(heading);
        c.width = width;
        c.resizable = true;
        c.align = align;
        return c;
    };
    // Static, because the caller receives a span that only points into this vector. The headings
    // "Datum", "Bestelldatum" and "Lieferdatum" are also search keys: dateOrderOfHeading()
    // compares them letter for letter.
    static const std::vector<platform::ListColumn> columns = {
        column("Auftragsnr", 80, CellAlign::Right),    column("Bezeichnung", 475, CellAlign::Left),
        column(" Anzahl", 60, CellAlign::Right),       column("à", 80, CellAlign::Right),
        column("Preis", 80, CellAlign::Right),         column("Datum", 90, CellAlign::Right),
        column("Möbelnr", 80, CellAlign::Right),       column("Quittungsnr", 90, CellAlign::Right),
        column("Rechnungsnr", 90, CellAlign::Right),   column("Bestelldatum", 90, CellAlign::Right),
        column("Lieferdatum", 90, CellAlign::Right),   column("Status", 60, CellAlign::Left),
        column("Info", 475, CellAlign::Left),
    };
    return columns;
}

const shell::CellTable& articleCells() {
    static const shell::CellTable table{QStringLiteral("Artikel"), articleTableColumns()};
    return table;
}

int scrollPositionAfterEdit(int column) {
    const std::span<const platform::ListColumn> columns = articleListColumns();
    // Adds up the widths to the right edge of the given column: column 1 gives 80 + 475 = 555.
    // These are the widths of the table above, not ones the user has dragged. A negative column
    // gives 0, one beyond the end the full 1840.
    int right = 0;
    for (int c = 0; c <= column && c < int(columns.size()); ++c) right += columns[std::size_t(c)].width;
    return right;
}

// ---- Date orders -------------------------------------------------------------------

std::span<const DateOrder> dateOrders() {
    // Dates are stored as text, day first, so sorting the column itself would go by day. The
    // pieces are taken as year, month, day: "24.03.2015" sorts by "2015", "03", "24". Rows without
    // a date come first in ascending order.
    static const DateOrder orders[] = {
        {"Datum", col::Datum, "ORDER BY substr(Datum,7,4) asc, substr(Datum,4,2) asc, substr(Datum,1,2) asc",
         "ORDER BY substr(Datum,7,4) desc, substr(Datum,4,2) desc, substr(Datum,1,2) desc"},
        {"Bestelldatum", col::Bestelldatum,
         "ORDER BY substr(Bestelldatum,7,4) asc, substr(Bestelldatum,4,2) asc, substr(Bestelldatum,1,2) asc",
         "ORDER BY substr(Bestelldatum,7,4) desc, substr(Bestelldatum,4,2) desc, substr(Bestelldatum,1,2) desc"},
        {"Lieferdatum", col::Lieferdatum,
         "ORDER BY substr(Lieferdatum,7,4) asc, substr(Lieferdatum,4,2) asc, substr(Lieferdatum,1,2) asc",
         "ORDER BY substr(Lieferdatum,7,4) desc, substr(Lieferdatum,4,2) desc, substr(Lieferdatum,1,2) desc"},
    };
    return orders;
}

// The result is an index into dateOrders(), the same one that articleListSql() expects in
// ChosenDateOrder; -1 stands for a heading without a date order.
int dateOrderOfHeading(const QString& heading) {
    const std::span<const DateOrder> orders = dateOrders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (heading == QLatin1String(orders[i].heading)) return int(i);
    }
    return -1;
}

QString articleListSql(const std::optional<ChosenDateOrder>& order) {
    QString sql = QStringLiteral("SELECT * FROM Artikel WHERE KundenkarteiID = ?1");
    // An index outside the table adds no ORDER BY and leaves the sequence to the database. A
    // direction of 1 means ascending, every other value descending. The customer's ID stays a
    // parameter that the caller binds.
    if (order && order->order >= 0 && order->order < int(dateOrders().size())) {
        const DateOrder& o = dateOrders()[std::size_t(order->order)];
        sql += QStringLiteral("  ") + QLatin1String(order->direction == 1 ? o.ascending : o.descending);
    }
    return sql;
}

namespace {

// SELECT * delivers the columns in the table's own order, so positions have to be found by name.
// Case is ignored, and a missing column throws instead of giving a wrong position.
int resultColumn(const db::Statement& query, const QString& name) {
    for (int i = 0; i < query.columnCount(); ++i) {
        if (query.columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    throw db::Error(QStringLiteral("no such column: %1").arg(name));
}

QString textOrEmpty(const db::Statement& query, int column) {
    return query.isNull(column) ? QString() : query.text(column);
}

}  // namespace

std::vector<platform::ListRow> readArticleRows(db::Database& db, std::int64_t customerId,
                                               const std::optional<ChosenDateOrder>& order) {
    db::Statement query = db.prepare(articleListSql(order));
    query.bindInt(1, customerId);
    // All positions are looked up once, before the first step, so a missing column fails before
    // any row is read. The cells then follow articleTableColumns(), whatever the order in the
    // table.
    const int idColumn = resultColumn(query, QStringLiteral("ID"));
    std::vector<int> columns;
    for (const QString& name : articleTableColumns()) columns.push_back(resultColumn(query, name));
    std::vector<platform::ListRow> rows;
    while (query.step()) {
        platform::ListRow row;
        row.id = query.int64(idColumn);
        for (int c : columns) row.cells.append(textOrEmpty(query, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

CustomerFields readCustomerFields(db::Database& db, std::int64_t customerId) {
    db::Statement query = db.prepare(QStringLiteral("SELECT Kundenname, Email FROM Kundenkartei WHERE ID = ?1"));
    query.bindInt(1, customerId);
    // When the customer's row does not exist, both fields stay empty and no error is raised.
    CustomerFields fields;
    if (query.step()) {
        fields.TextFieldKunde = core::firstLine(textOrEmpty(query, 0));
        fields.TextFieldEmail = textOrEmpty(query, 1);
    }
    return fields;
}

// ---- Cell editing ------------------------------------------------------------------

int nextTabColumn(int column) { return (column + 1) % col::Count; }

// Rounds to one decimal place by way of a whole number of tenths: 3 × 12.34 = 37.02 becomes 370
// and then 37.0.
double linePrice(double count, double unitPrice) { return double(core::roundScaled(count * unitPrice, 1)) / 10.0; }

// Gives the cell to fill when Tab leaves a column. Leaving the count only puts the unit price into
// list form; leaving the unit price computes the price from both. Other columns change nothing.
std::optional<CellChange> tabComputation(int leftColumn, const QString& count, const QString& unitPrice) {
    static const QString kListAmount = QStringLiteral("-###,##0.00");
    if (leftColumn == col::Anzahl) return CellChange{col::Stueckpreis, core::Format(core::CDbl(unitPrice), kListAmount)};
    if (leftColumn == col::Stueckpreis)
        return CellChange{col::Preis, core::Format(linePrice(core::CDbl(count), core::CDbl(unitPrice)), kListAmount)};
    return std::nullopt;
}

std::optional<double> programNumber(const QString& text) {
    // Takes digits with apostrophes between them and an optional decimal point: "1'234.50" gives
    // 1234.5. The size of the groups is not checked. "1,5", "+3", ".5" and an empty text are no
    // numbers here.
    static const QRegularExpression form(QStringLiteral("^-?\\d+('\\d+)*(\\.\\d*)?$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch()) return std::nullopt;
    QString plain = trimmed;
    plain.remove(QLatin1Char('\''));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Only the three amount columns may become numbers. Everything else is passed on as text, so a
// document number such as "0012" is not turned into 12 here.
QVariant storedCellValue(int column, const QString& text) {
    if (column != col::Anzahl && column != col::Stueckpreis && column != col::Preis) return text;
    return storedAmountValue(text);
}

QVariant storedAmountValue(const QString& text) {
    const std::optional<double> number = programNumber(text);
    if (!number) return text;
    // The way a number is written decides its type: "1'200" becomes the integer 1200, "1200.00" a
    // floating-point value, and a text that is no number stays as typed. Below 9.0e15 a double
    // holds every whole number exactly, so the conversion loses nothing.
    if (!text.contains(QLatin1Char('.')) && std::fabs(*number) < 9.0e15) return QVariant::fromValue(qlonglong(*number));
    return *number;
}

// The column is an index into articleCells(), which also supplies the name for the statement. The
// value has to be bound first and the ID second.
void writeArticleCell(db::Database& db, int column, std::int64_t id, const QString& text) {
    db::Statement update = db.prepare(shell::cellUpdateSql(articleCells(), column));
    update.bind(1, storedCellValue(column, text));
    update.bindInt(2, id);
    update.run();
}

// ---- Adding an article -------------------------------------------------------------

AddDecision decideAddition(const AddSituation& s) {
    AddDecision decision;
    // A cabinet needs all three: matching customer names, no furniture number recorded yet and an
    // amount other than 0. The records are decided separately below, so both flags can be set, or
    // neither.
    decision.cabinet = s.istKundenname == s.gewählterKundeText && s.erfassteMöbelnummer.isEmpty()
                       && core::CDbl(s.prozentAnzeige) != 0;
    decision.records = s.aufrufendesFenster == QLatin1String("Orvik_Zenrech_350") && s.istOffen;
    return decision;
}

QString cabinetDescription(std::int64_t columns, const QString& widths, std::int64_t rows, const QString& heights,
                           const QString& contents) {
    // Widths, heights and contents are appended without a blank or comma, so they must bring their
    // own. With 3 columns, 2 rows and the other parts empty, the text ends in "3breit, 2hoch,
    // 350mm tief". The commas are the places where pasteText() can cut.
    return QStringLiteral("Orvik Möbel ") + QString::number(columns) + QStringLiteral("breit") + widths
           + QStringLiteral(", ") + QString::number(rows) + QStringLiteral("hoch") + heights + QStringLiteral(", ")
           + QStringLiteral("350mm tief") + contents;
}

// Measures on a recorded page in the default font at 10 points, so neither a window nor a printer
// is needed. A limit compared with the result must refer to this font and size.
double descriptionTextWidth(const QString& text) {
    platform::RecordingPage picture(QSizeF(842, 595));
    QFont font(platform::kDefaultFontName);
    font.setPointSizeF(10);
    picture.setFont(font);
    return picture.textWidth(text);
}

QString pasteText(const QString& description, const TextWidth& width, double limit) {
    constexpr QChar kNoBreak(0x00A0);
    // cut before each comma
    QStringList pieces;
    qsizetype start = 0;
    // Every piece after the first starts with its comma. The test i > start keeps a comma at the
    // very beginning from producing an empty piece, and an empty description yields one empty
    // piece.
    for (qsizetype i = 0; i < description.size(); ++i) {
        if (description[i] == QLatin1Char(',') && i > start) {
            pieces << description.mid(start, i - start);
            start = i;
        }
    }
    pieces << description.mid(start);

    const auto breakable = [kNoBreak](QString piece) { return piece.replace(kNoBreak, QLatin1Char(' ')); };
    for (QString& piece : pieces) {
        // Inside a piece that starts with a comma and a blank, all blanks become no-break spaces
        // except the one after the comma, so a line can break only there: in ", 2 Türen weiss" the
        // two later blanks are bound. A decimal comma as in "1,5 m" has no blank after it, and its
        // piece keeps ordinary blanks.
        const bool afterComma = piece.size() >= 2 && piece[0] == QLatin1Char(',')
                                && (piece[1] == QLatin1Char(' ') || piece[1] == kNoBreak);
        if (afterComma) {
            piece.replace(QLatin1Char(' '), kNoBreak);
            piece.replace(QStringLiteral(",") + kNoBreak, QStringLiteral(", "));
        } else {
            piece = breakable(piece);
        }
    }
    // A piece wider than the limit gets its ordinary blanks back, as it could not fit on a line
    // unbroken. The last piece is measured together with the one before it and so may become
    // breakable even if it would fit alone.
    if (pieces.size() > 1) {
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            if (width(pieces[i]) > limit) pieces[i] = breakable(pieces[i]);
        }
        QString& last = pieces.last();
        if (width(pieces[pieces.size() - 2] + last) > limit) last = breakable(last);
    }
    // The pieces still carry their commas, so joining them with nothing in between restores the
    // text with only its kinds of blanks changed.
    return pieces.join(QString());
}

CabinetPrices cabinetPrices(double percentPrice, double count) {
    CabinetPrices prices;
    prices.unit = core::truncToCount(10 * std::round(percentPrice / count / 10 + 0.5));
    prices.total = core::truncToCount(10 * std::round(percentPrice / 10 + 0.5));
    return prices;
}

std::optional<double> cabinetCount(const QString& text) {
    double value = 0;
    // Fractions above 0 are accepted; insertCabinet() has a branch of its own for storing them.
    if (!core::isNumber(text, &value) || !std::isfinite(value) || !(value > 0)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> furnitureNumber(const QString& text) {
    // the counter then holds the number after it
    const std::optional<std::int64_t> value = core::counterValue(text);
    // Numbers below 1 are refused like unreadable text, since the edit dialog takes such a
    // furniture number as the sign of a free article.
    if (!value || *value < 1) return std::nullopt;
    return value;
}

QString cabinetCountNotValidText() {
    return platform::fehler(QStringLiteral("Die Anzahl Möbel muss eine Zahl grösser als 0 sein."));
}

QString furnitureNumberNotValidText() { return platform::fehler(QStringLiteral("Die Möbelnummer ist keine gültige Nummer.")); }

std::int64_t insertCabinet(db::Database& db, const CabinetRow& row) {
    db::Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO Artikel (Bezeichnung, Datum, Anzahl, à, Preis, Moebelnr, KundenkarteiID) "
        "VALUES (?1, strftime('%d.%m.%Y', ?2), ?3, ?4, ?5, ?6, ?7)"));
    insert.bindText(1, row.description);
    // day, month and year from their places in the text; a day the month
    // does not have is no date either
    const QString& d = row.calculationDate;
    // The text is turned round into the form strftime() reads: "24.03.2015" is bound as
    // "2015-03-24" and stored as "24.03.2015" again. Without a valid date NULL is bound,
    // strftime() returns NULL too, and the row is still inserted.
    if (core::parseShortDate(d).isValid())
        insert.bindText(2, d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(0, 2));
    else
        insert.bindNull(2);
    // A whole count is stored as an integer, with the same bound as in storedAmountValue(): 2.0
    // becomes 2, while 1.5 stays a floating-point value.
    if (row.count == std::trunc(row.count) && std::fabs(row.count) < 9.0e15)
        insert.bindInt(3, std::int64_t(row.count));
    else
        insert.bindDouble(3, row.count);
    insert.bindInt(4, row.prices.unit);
    insert.bindInt(5, row.prices.total);
    insert.bindInt(6, row.furnitureNumber);
    insert.bindInt(7, row.customerId);
    insert.run();
    // Has to be asked directly after the insert, because the next insert on this connection
    // replaces the value.
    return db.lastInsertRowId();
}

std::int64_t insertFreeLine(db::Database& db, std::int64_t customerId) {
    // Only the description, the customer and today's date are set. Columns left NULL appear in the
    // list as empty cells.
    db::Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO Artikel (Bezeichnung,KundenkarteiID,Datum) VALUES ('Neuer Artikel ', ?1, strftime('%d.%m.%Y','now'))"));
    insert.bindInt(1, customerId);
    insert.run();
    return db.lastInsertRowId();
}

// ---- Orders and deletions ---------------------------------------------------------

QString selectedIdList(const std::vector<std::int64_t>& idsTopDown) {
    // Runs from the bottom of the list to the top: 4, 7, 9 becomes "9,7,4". No selection gives an
    // empty text.
    QStringList ids;
    for (auto it = idsTopDown.rbegin(); it != idsTopDown.rend(); ++it) ids << QString::number(*it);
    return ids.join(QLatin1Char(','));
}

// Number, status and order date change together for all listed rows. The ID list is pasted into
// the statement, not bound, so it must be the digits and commas that selectedIdList() makes.
// SQLite accepts an empty list and then matches no row.
QString orderUpdateSql(std::int64_t orderNumber, const QString& idList) {
    return QStringLiteral("Update Artikel Set Auftragsnr = ") + QString::number(orderNumber)
           + QStringLiteral(", Status = 'offen', Bestelldatum = strftime('%d.%m.%Y', 'now')  WHERE id IN (") + idList
           + QLatin1Char(')');
}

QString deleteArticlesSql(const QString& idList) {
    return QStringLiteral("DELETE FROM Artikel WHERE id IN (") + idList + QLatin1Char(')');
}

std::optional<QString> storedFurnitureNumber(db::Database& db, std::int64_t id) {
    db::Statement query = db.prepare(QStringLiteral("SELECT Moebelnr FROM Artikel WHERE ID = ?1"));
    query.bindInt(1, id);
    // Keeps two cases apart: no value means that the article is gone, an empty text that it exists
    // without a furniture number.
    if (!query.step()) return std::nullopt;
    return textOrEmpty(query, 0);
}

// ---- The printed list ------------------------------------------------------------

shell::ListPrintLayout articleListLayout(const QDate& today) {
    shell::ListPrintLayout layout;
    layout.title = shell::listTitle(QStringLiteral("Artikelliste"), today);
    layout.laterRule = QLineF(30, 65, 460, 65);
    // the sixth position has no heading
    const std::pair<const char*, double> positions[] = {{"Bezeichnung", 10}, {"Anzahl", 180}, {"Preis", 240},
                                                        {"Datum", 290},      {"Notizen", 360}, {"", 430}};
    for (const auto& [heading, x] : positions) layout.columns.push_back({QString::fromUtf8(heading), x, x, QString()});
    return layout;
}

std::vector<QStringList> articleListPrintRows(const std::vector<QStringList>& listRows) {
    // The order must match the positions in articleListLayout(): the information column prints
    // under "Notizen" and the status under the sixth position, the one without a heading.
    static const int printed[] = {col::Bezeichnung, col::Anzahl, col::Preis, col::Datum, col::Info, col::Status};
    std::vector<QStringList> rows;
    rows.reserve(listRows.size());
    for (const QStringList& cells : listRows) {
        QStringList row;
        // value() gives an empty text for a cell that a short row lacks, so each printed row has
        // six entries.
        for (int c : printed) row << cells.value(c);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace business
