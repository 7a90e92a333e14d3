/*
 * Turns rows of the SQLite table "Kundenkartei" into Customer values and list rows, and back into
 * bound statements. The six texts keep one order everywhere: in the column names, in the SELECT
 * text, in the bound parameters and in the list cells, so a list column number serves as an index
 * into each of them. The search does not query the database; it runs over a copy of the table that
 * the caller holds. The remaining functions are plain text work on values already read: the print
 * layout, the phone form and the clipboard lines.
 */
#include "business/customers.h"

#include <array>

#include "core/fieldrules.h"
#include "db/database.h"

namespace business {

namespace {

// The order here must match kSelectColumns and Customer::cells(). The copy of the table, the cell
// edits and the print headings all take their names from this array, so swapping two entries would
// show and write texts under the wrong column.
const std::array<QString, kCustomerColumnCount>& columnNames() {
    static const std::array<QString, kCustomerColumnCount> names = {
        QStringLiteral("Kundenname"), QStringLiteral("Adresse"), QStringLiteral("Postleitzahl"),
        QStringLiteral("Ort"),        QStringLiteral("Telefon"), QStringLiteral("Email"),
    };
    return names;
}

// ID comes first, which puts the six texts at result columns 1 to 6, one above their list column.
// customerOf() reads by these positions, so both change together.
const QString kSelectColumns = QStringLiteral("SELECT ID, Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email FROM Kundenkartei");

// The statement must stand on a row of a kSelectColumns query, that is, step() has just returned
// true.
Customer customerOf(const db::Statement& row) {
    Customer c;
    c.ID = row.int64(0);
    c.Kundenname = row.text(1);
    c.Adresse = row.text(2);
    c.Postleitzahl = row.text(3);
    c.Ort = row.text(4);
    c.Telefon = row.text(5);
    c.Email = row.text(6);
    return c;
}

// Fills parameters 1 to 6 in list order. The INSERT and the UPDATE both name their columns in this
// order; header.ID is not bound, so an UPDATE still has to bind its row ID itself.
void bindHeader(db::Statement& statement, const CustomerHeader& header) {
    statement.bindText(1, header.Kundenname)
        .bindText(2, header.Adresse)
        .bindText(3, header.Postleitzahl)
        .bindText(4, header.Ort)
        .bindText(5, header.Telefon)
        .bindText(6, header.Email);
}

}  // namespace

QString customerColumnName(int listColumn) {
    // The range test comes before the cast: -1 as std::size_t would be a huge index.
    if (listColumn < 0 || listColumn >= kCustomerColumnCount) return {};
    return columnNames()[std::size_t(listColumn)];
}

QStringList Customer::cells() const { return {Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email}; }

// ---- Reads ---------------------------------------------------------------------------

std::optional<Customer> readCustomer(db::Database& database, std::int64_t id) {
    db::Statement query = database.prepare(kSelectColumns + QStringLiteral(" WHERE ID = ?"));
    query.bindInt(1, id);
    // No row is an ordinary result here and gives nullopt, while a database error leaves as an
    // exception.
    if (!query.step()) return std::nullopt;
    return customerOf(query);
}

std::vector<platform::ListRow> readCustomerListByName(db::Database& database) {
    std::vector<platform::ListRow> rows;
    db::Statement query = database.prepare(kSelectColumns + QStringLiteral(" ORDER BY Kundenname"));
    while (query.step()) rows.push_back({query.int64(0), customerOf(query).cells()});
    return rows;
}

// ---- Writes ----------------------------------------------------------------------------

std::int64_t insertBlankCustomer(db::Database& database) {
    database.prepare(QStringLiteral("INSERT INTO Kundenkartei (Kundenname) VALUES ('Neuer Kunde')")).run();
    // The ID belongs to the latest insert on this connection, so it is read before anything else
    // can insert.
    return database.lastInsertRowId();
}

std::int64_t insertCustomer(db::Database& database, const CustomerHeader& header) {
    db::Statement insert = database.prepare(QStringLiteral(
        "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
    bindHeader(insert, header);
    insert.run();
    return database.lastInsertRowId();
}

void updateCustomer(db::Database& database, std::int64_t id, const CustomerHeader& header) {
    db::Statement update = database.prepare(QStringLiteral(
        "UPDATE Kundenkartei SET Kundenname = ?, Adresse = ?, Postleitzahl = ?, Ort = ?, Telefon = ?, Email = ? "
        "WHERE ID = ?"));
    bindHeader(update, header);
    // Parameter 7 is the one after the six texts. The row is chosen by the id argument, not by
    // header.ID.
    update.bindInt(7, id);
    update.run();
}

void deleteCustomer(db::Database& database, std::int64_t id) {
    db::Statement remove = database.prepare(QStringLiteral("DELETE FROM Kundenkartei WHERE ID = ?"));
    remove.bindInt(1, id);
    // An ID that no longer exists deletes nothing and is not an error.
    remove.run();
}

// ---- Search ---------------------------------------------------------------------------

shell::TableCopy::Source customerTableSource() {
    QStringList columns;
    // The names go in list order, which lets the column numbers of searchedCustomerColumns()
    // address the cells of the copy.
    for (const QString& name : columnNames()) columns << name;
    return {QStringLiteral("SELECT * FROM Kundenkartei"), columns, QString()};
}

const std::vector<int>& searchedCustomerColumns() {
    // Columns 2 (Postleitzahl) and 5 (Email) are left out, so a postcode typed into the search is
    // not looked for in the postcode column.
    static const std::vector<int> columns = {0, 1, 3, 4};
    return columns;
}

std::vector<platform::ListRow> searchCustomers(const shell::TableCopy& copy, const QString& searchText) {
    return copy.search(searchText, searchedCustomerColumns());
}

shell::CellTable customerCellTable() {
    shell::CellTable table{QStringLiteral("Kundenkartei"), {}};
    for (const QString& name : columnNames()) table.columns << name;
    return table;
}

// ---- Printout ------------------------------------------------------------------------------

shell::ListPrintLayout customerListLayout(const QDate& today) {
    shell::ListPrintLayout layout;
    layout.title = shell::listTitle(QStringLiteral("Kundenliste"), today);
    const double x[kCustomerColumnCount] = {10, 150, 240, 290, 360, 430};
    // Each offset is passed twice, so both positions of a column are equal. A seventh column would
    // need its own entry in x, because a missing one is filled with 0.
    for (int c = 0; c < kCustomerColumnCount; ++c)
        layout.columns.push_back({customerColumnName(c), x[c], x[c], QString()});
    // Index 2 is Postleitzahl in list order; it moves if the columns are reordered.
    layout.columns[2].heading = QStringLiteral("PLZ");
    layout.columns[2].laterHeading = QStringLiteral("Postleitzahl");
    return layout;
}

// ---- Hand-over ---------------------------------------------------------------------------

QString TelefonNormalisieren(const QString& phone) {
    // Characters other than blanks and parentheses stay and count: "044-123 45 67" becomes
    // "044-1234567", 11 characters, and has no known form. A result of this function comes back
    // unchanged, because "+41 (0)44 123 45 67" shrinks to the 13 characters "+410441234567" and is
    // put together again in the same way.
    QString s = phone;
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const qsizetype n = s.size();
    // s(i..j) of the rule, counted from 1
    auto part = [&s](qsizetype from, qsizetype to) { return s.mid(from - 1, to - from + 1); };
    const bool plus = n > 0 && s.at(0) == QLatin1Char('+');
    const QString blank = QStringLiteral(" ");
    if (n == 13 && plus)
        return part(1, 3) + QStringLiteral(" (") + part(4, 4) + QStringLiteral(")") + part(5, 6) + blank + part(7, 9) +
               blank + part(10, 11) + blank + part(12, 13);
    // "+41441234567" has no zero after the country code, so "(0)" is inserted: "+41", "44", "123",
    // "45", "67" give "+41 (0)44 123 45 67". This test must stand before the next one, which
    // accepts 12 characters with or without a plus.
    if (n == 12 && plus)
        return part(1, 3) + QStringLiteral(" (0)") + part(4, 5) + blank + part(6, 8) + blank + part(9, 10) + blank +
               part(11, 12);
    if (n == 12)
        return QStringLiteral("+") + part(1, 2) + QStringLiteral(" (") + part(3, 3) + QStringLiteral(")") + part(4, 5) +
               blank + part(6, 8) + blank + part(9, 10) + blank + part(11, 12);
    // The length is tested first, so at(0) is not reached with an empty text. "0441234567" gives
    // "+41 (0)44 123 45 67": the leading zero goes into the parentheses and 41 is assumed as the
    // country.
    if (n == 10 && s.at(0) == QLatin1Char('0'))
        return QStringLiteral("+41 (") + part(1, 1) + QStringLiteral(")") + part(2, 3) + blank + part(4, 6) + blank +
               part(7, 8) + blank + part(9, 10);
    return {};
}

QString handOverClipboardText(const std::optional<CustomerHeader>& written) {
    const CustomerHeader c = written.value_or(CustomerHeader{});
    const QString cr = QStringLiteral("\r");
    const QString blank = QStringLiteral(" ");
    QStringList lines = {QStringLiteral("Firma"), blank};
    // A first line shorter than the name means that a line break follows it. For "A\nB" the size
    // is 1, left(2) is "A\n", and the entry becomes "A\nA\nB". That fills the same three lines as
    // a one-line name; each further line of the name moves the address and all that follows down
    // by one.
    const QString first = core::firstLine(c.Kundenname);
    if (first.size() < c.Kundenname.size()) {
        // the first line and its line break, then the whole name
        lines << c.Kundenname.left(first.size() + 1) + c.Kundenname;
    } else {
        lines << c.Kundenname << c.Kundenname << blank;
    }
    // "+41 (0)44 123 45 67" loses its plus here. An empty phone stays empty, and its two lines are
    // still written so that the lines after it keep their places.
    const QString phone = c.Telefon.mid(1);
    lines << c.Adresse << c.Postleitzahl << c.Ort << phone << phone << c.Email << QStringLiteral("Info");
    return lines.join(cr);
}

}  // namespace business
