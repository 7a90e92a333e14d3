#include "business/customers.h"

#include <sqlite3.h>

#include <algorithm>

#include "core/fieldrules.h"
#include "db/database.h"

namespace business {

namespace {

const std::array<QString, kCustomerColumnCount>& columnNames() {
    static const std::array<QString, kCustomerColumnCount> names = {
        QStringLiteral("Kundenname"), QStringLiteral("Adresse"), QStringLiteral("Postleitzahl"),
        QStringLiteral("Ort"),        QStringLiteral("Telefon"), QStringLiteral("Email"),
    };
    return names;
}

const QString kSelectColumns = QStringLiteral("SELECT ID, Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email FROM Kundenkartei");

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

std::vector<Customer> readAll(db::Database& database, const QString& sql) {
    std::vector<Customer> customers;
    db::Statement query = database.prepare(sql);
    while (query.step()) customers.push_back(customerOf(query));
    return customers;
}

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
    if (listColumn < 0 || listColumn >= kCustomerColumnCount) return {};
    return columnNames()[std::size_t(listColumn)];
}

QStringList Customer::cells() const { return {Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email}; }

// ---- Reads ---------------------------------------------------------------------------

std::optional<Customer> readCustomer(db::Database& database, std::int64_t id) {
    db::Statement query = database.prepare(kSelectColumns + QStringLiteral(" WHERE ID = ?"));
    query.bindInt(1, id);
    if (!query.step()) return std::nullopt;
    return customerOf(query);
}

std::vector<Customer> readCustomersByName(db::Database& database) {
    return readAll(database, kSelectColumns + QStringLiteral(" ORDER BY Kundenname"));
}

// ---- Writes ----------------------------------------------------------------------------

std::int64_t insertBlankCustomer(db::Database& database) {
    database.prepare(QStringLiteral("INSERT INTO Kundenkartei (Kundenname) VALUES ('Neuer Kunde')")).run();
    return database.lastInsertRowId();
}

std::int64_t insertCustomer(db::Database& database, const CustomerHeader& header) {
    db::Statement insert = database.prepare(QStringLiteral(
        "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
    bindHeader(insert, header);
    insert.run();
    return database.lastInsertRowId();
}

void updateCustomerCell(db::Database& database, std::int64_t id, int listColumn, const QString& text) {
    const QString column = customerColumnName(listColumn);
    if (column.isEmpty()) return;
    // The column name comes from the fixed list above, never from input.
    QString sql = QStringLiteral("UPDATE Kundenkartei SET %Spalte% = ? WHERE ID = ?;");
    sql.replace(QStringLiteral("%Spalte%"), column);
    db::Statement update = database.prepare(sql);
    update.bindText(1, text).bindInt(2, id);
    update.run();
}

void updateCustomer(db::Database& database, std::int64_t id, const CustomerHeader& header) {
    db::Statement update = database.prepare(QStringLiteral(
        "UPDATE Kundenkartei SET Kundenname = ?, Adresse = ?, Postleitzahl = ?, Ort = ?, Telefon = ?, Email = ? "
        "WHERE ID = ?"));
    bindHeader(update, header);
    update.bindInt(7, id);
    update.run();
}

void deleteCustomer(db::Database& database, std::int64_t id) {
    db::Statement remove = database.prepare(QStringLiteral("DELETE FROM Kundenkartei WHERE ID = ?"));
    remove.bindInt(1, id);
    remove.run();
}

// ---- Search ---------------------------------------------------------------------------

QString ContainsPattern::foldCase(const QString& text) {
    QString folded = text;  // shares the text until a letter changes
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const char16_t c = folded.at(i).unicode();
        if (c >= u'A' && c <= u'Z') folded[i] = QChar(char16_t(c + (u'a' - u'A')));
    }
    return folded;
}

ContainsPattern::ContainsPattern(const QString& searchText) {
    const QString folded = foldCase(searchText);
    for (const QString& piece : folded.split(QLatin1Char('%'), Qt::SkipEmptyParts)) {
        segments_.push_back(piece);
        if (piece.contains(QLatin1Char('_'))) hasSingle_ = true;
    }
}

bool ContainsPattern::matchesAt(const QString& field, qsizetype at, const QString& segment, qsizetype& end) const {
    const qsizetype n = field.size();
    qsizetype j = at;
    for (const QChar c : segment) {
        if (j >= n) return false;
        if (c == QLatin1Char('_')) {
            // one character: both halves of a surrogate pair
            j += (field.at(j).isHighSurrogate() && j + 1 < n && field.at(j + 1).isLowSurrogate()) ? 2 : 1;
        } else {
            if (field.at(j) != c) return false;
            ++j;
        }
    }
    end = j;
    return true;
}

bool ContainsPattern::matches(const QString& foldedField) const {
    // The pieces between the "%" must appear in order; the leftmost place of
    // each leaves the most room for the ones after it.
    qsizetype pos = 0;
    for (const QString& segment : segments_) {
        if (!hasSingle_) {
            const qsizetype at = foldedField.indexOf(segment, pos);
            if (at < 0) return false;
            pos = at + segment.size();
            continue;
        }
        bool found = false;
        for (qsizetype at = pos; at < foldedField.size(); ++at) {
            if (foldedField.at(at).isLowSurrogate() && at > 0 && foldedField.at(at - 1).isHighSurrogate()) continue;
            qsizetype end = 0;
            if (matchesAt(foldedField, at, segment, end)) {
                pos = end;
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

std::int64_t CustomerSearchCopy::dataVersion(db::Database& database) {
    return database.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
}

void CustomerSearchCopy::read(db::Database& database) {
    customers_.clear();
    folded_.clear();
    fresh_ = false;
    // The version first: a change made while the rows are read is seen at
    // the next search.
    const std::int64_t version = dataVersion(database);
    std::vector<Customer> customers;
    std::vector<Folded> folded;
    db::Statement query = database.prepare(kSelectColumns + QStringLiteral(" ORDER BY ID"));
    while (query.step()) {
        Folded f;
        const int searched[4] = {1, 2, 4, 5};  // Kundenname, Adresse, Ort, Telefon
        for (int i = 0; i < 4; ++i) {
            if (query.isNull(searched[i])) f.nulls |= std::uint8_t(1u << i);
        }
        customers.push_back(customerOf(query));
        const Customer& c = customers.back();
        f.fields = {ContainsPattern::foldCase(c.Kundenname), ContainsPattern::foldCase(c.Adresse),
                    ContainsPattern::foldCase(c.Ort), ContainsPattern::foldCase(c.Telefon)};
        folded.push_back(std::move(f));
    }
    customers_ = std::move(customers);
    folded_ = std::move(folded);
    dataVersion_ = version;
    if (database.handle()) likeLimit_ = sqlite3_limit(database.handle(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    fresh_ = true;
}

std::vector<const Customer*> CustomerSearchCopy::search(db::Database& database, const QString& searchText) {
    if (!fresh_ || dataVersion(database) != dataVersion_) read(database);
    // The query's pattern is "%" + text + "%"; the database refuses a longer
    // one than its limit.
    if (searchText.toUtf8().size() + 2 > likeLimit_) throw db::Error(QStringLiteral("LIKE or GLOB pattern too complex"));
    return searchCopy(searchText);
}

std::vector<const Customer*> CustomerSearchCopy::searchCopy(const QString& searchText) const {
    const ContainsPattern pattern(searchText);
    std::vector<const Customer*> hits;
    for (std::size_t i = 0; i < customers_.size(); ++i) {
        const Folded& f = folded_[i];
        for (int field = 0; field < 4; ++field) {
            if (!(f.nulls & (1u << field)) && pattern.matches(f.fields[std::size_t(field)])) {
                hits.push_back(&customers_[i]);
                break;
            }
        }
    }
    return hits;
}

// ---- Hand-over ---------------------------------------------------------------------------

QString TelefonNormalisieren(const QString& phone) {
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
    if (n == 12 && plus)
        return part(1, 3) + QStringLiteral(" (0)") + part(4, 5) + blank + part(6, 8) + blank + part(9, 10) + blank +
               part(11, 12);
    if (n == 12)
        return QStringLiteral("+") + part(1, 2) + QStringLiteral(" (") + part(3, 3) + QStringLiteral(")") + part(4, 5) +
               blank + part(6, 8) + blank + part(9, 10) + blank + part(11, 12);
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
    const QString first = core::firstLine(c.Kundenname);
    if (first.size() < c.Kundenname.size()) {
        // the first line and its line break, then the whole name
        lines << c.Kundenname.left(first.size() + 1) + c.Kundenname;
    } else {
        lines << c.Kundenname << c.Kundenname << blank;
    }
    const QString phone = c.Telefon.mid(1);
    lines << c.Adresse << c.Postleitzahl << c.Ort << phone << phone << c.Email << QStringLiteral("Info");
    return lines.join(cr);
}

}  // namespace business
