/*
 * Supplies the order list with its rows in two ways that must agree: as SQL run against the
 * database, and from an in-memory store that sorts and filters one state's rows itself. The column
 * table at the top drives both, along with the cell write-back and the search, and its positions
 * are the column numbers used throughout. The store is filled by load, builds date keys, date
 * order and folded text when a query first needs them, and drops or renews them when a row is read
 * again. A change to the SQL's ordering or matching therefore needs the same change in the store.
 * The rest computes and writes edited cells, deletes an order with its documents, and forms the
 * calendar texts.
 */
#include "business/orders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "business/articles.h"
#include "business/documentname.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "core/likematch.h"
#include "core/numbers.h"
#include "db/database.h"

namespace business {

namespace col = order_column;
using platform::CellAlign;

// ---- The list ------------------------------------------------------------------

std::span<const OrderColumn> orderColumns() {
    // The entries stand in the order of the order_column constants, since the table is indexed
    // with them. Heading and field are separate texts: "PLZ" shows the field "Postleitzahl", and "
    // Anzahl" carries a leading blank that its field does not have.
    static const OrderColumn columns[] = {
        {"Auftragsnr", 80, CellAlign::Right, "Auftragsnr", "Auftragsnr", 955, true},
        {"Kundenname", 280, CellAlign::Left, "Kundenname", nullptr, -1, true},
        {"Adresse", 200, CellAlign::Left, "Adresse", nullptr, -1, true},
        {"PLZ", 85, CellAlign::Left, "Postleitzahl", nullptr, -1, true},
        {"Ort", 180, CellAlign::Left, "Ort", nullptr, -1, true},
        {"Telefon", 120, CellAlign::Left, "Telefon", nullptr, -1, true},
        {"Bezeichnung", 475, CellAlign::Left, "Bezeichnung", "Bezeichnung", 1430, true},
        {" Anzahl", 60, CellAlign::Right, "Anzahl", "Anzahl", 1490, false},
        {"à", 80, CellAlign::Right, "à", "à", 1570, false},
        {"Preis", 80, CellAlign::Right, "Preis", "Preis", 1650, false},
        {"Datum", 90, CellAlign::Right, "Datum", "Datum", 1740, true},
        {"Möbelnr", 80, CellAlign::Right, "Moebelnr", "Moebelnr", 1820, true},
        {"Quittungsnr", 90, CellAlign::Right, "Quittungsnr", "Quittungsnr", 1910, true},
        {"Rechnungsnr", 90, CellAlign::Right, "Rechnungsnr", "Rechnungsnr", 2000, true},
        {"Bestelldatum", 90, CellAlign::Right, "Bestelldatum", "Bestelldatum", 2090, true},
        {"Lieferdatum", 90, CellAlign::Right, "Lieferdatum", "Lieferdatum", 2180, true},
        {"Status", 60, CellAlign::Left, "Status", "Status", 2270, false},
        {"Info", 475, CellAlign::Left, "Info", "Info", 2330, true},
        {"Email", 0, CellAlign::Left, "Email", nullptr, -1, true},
    };
    // This catches a missing or extra entry, but not two entries that have changed places; their
    // order has to be kept by hand.
    static_assert(std::size(columns) == col::Count);
    return columns;
}

std::span<const platform::ListColumn> orderListColumns() {
    static const std::vector<platform::ListColumn> columns = [] {
        std::vector<platform::ListColumn> list;
        for (const OrderColumn& c : orderColumns()) {
            platform::ListColumn column;
            column.heading = QString::fromUtf8(c.heading);
            column.width = c.width;
            column.resizable = true;
            column.align = c.align;
            // A width of 0 is the table's sign for a hidden column. The column still exists, so
            // cell positions stay equal to the order_column numbers.
            column.hidden = c.width == 0;
            list.push_back(column);
        }
        return list;
    }();
    return columns;
}

const shell::CellTable& orderCells() {
    static const shell::CellTable table = [] {
        shell::CellTable t{QStringLiteral("Artikel"), {}};
        // A column that is not written gets an empty name instead of being left out. Otherwise the
        // later names would move up, and writeOrderCell, which passes the list's column number,
        // would update the wrong field.
        for (const OrderColumn& c : orderColumns()) t.columns << (c.writtenTo ? QString::fromUtf8(c.writtenTo) : QString());
        return t;
    }();
    return table;
}

const QStringList& orderStates() {
    static const QStringList states = {QStringLiteral("offen"), QStringLiteral("pendent"), QStringLiteral("erledigt")};
    return states;
}

// ---- The queries -------------------------------------------------------------------

std::span<const DateHeading> dateHeadings() {
    // The entries must follow the order of the DateField enumerators, because dateColumn uses the
    // enumerator's value as the index here.
    static const DateHeading headings[] = {
        {"Datum", col::Datum, DateField::Datum},
        {"Bestelldatum", col::Bestelldatum, DateField::Bestelldatum},
        {"Lieferdatum", col::Lieferdatum, DateField::Lieferdatum},
    };
    return headings;
}

std::optional<DateField> dateFieldOfHeading(const QString& heading) {
    for (const DateHeading& h : dateHeadings()) {
        if (heading == QLatin1String(h.heading)) return h.field;
    }
    return std::nullopt;
}

OrderQuery OrderQuery::ofState(const QString& state) {
    OrderQuery q;
    q.state = state;
    return q;
}

OrderQuery OrderQuery::dateOrder(const QString& state, DateField field, bool descending) {
    OrderQuery q;
    q.kind = Kind::DateOrder;
    q.state = state;
    q.field = field;
    q.descending = descending;
    return q;
}

OrderQuery OrderQuery::search(const QString& state, const QString& text) {
    OrderQuery q;
    q.kind = Kind::Search;
    q.state = state;
    q.searchText = text;
    return q;
}

namespace {

// Every query's select list and join; the state follows.
const QString kSelect = QStringLiteral(
    "Select Artikel.ID As 'ArtikelID', * From Artikel INNER JOIN Kundenkartei where Kundenkartei.ID = "
    "Artikel.KundenkarteiID And Status = ");

// Goes from the enumerator to its place in dateHeadings and from there to the list column:
// Lieferdatum is entry 2, which gives column 15.
int dateColumn(DateField field) { return dateHeadings()[std::size_t(field)].column; }

QString dateOrderClause(DateField field, bool descending) {
    const QString name = QString::fromUtf8(orderColumns()[std::size_t(dateColumn(field))].field);
    const QString direction = descending ? QStringLiteral("desc") : QStringLiteral("asc");
    // Cuts a date written as day, month and year with two separators: "05.03.2024" gives "2024",
    // then "03", then "05". The direction is repeated for each piece because SQL applies asc or
    // desc to one term at a time.
    return QStringLiteral("order by substr(%1,7,4) %2, substr(%1,4,2) %2, substr(%1,1,2) %2").arg(name, direction);
}

// The state queries carry one of the three words in their text; any other
// state is bound.
bool stateInText(const OrderQuery& query) {
    // Only a word from the fixed list is put into the SQL text, so the quotes around it need no
    // escaping. orderQuerySql and orderQueryParameters both ask here, which keeps the placeholder
    // and the bound value in step.
    return query.kind == OrderQuery::Kind::State && orderStates().contains(query.state);
}

QString searchCondition() {
    QStringList terms;
    for (const OrderColumn& c : orderColumns()) {
        // Each term names the same numbered placeholder, so the pattern is bound once however many
        // columns are searched.
        if (c.searched) terms << QString::fromUtf8(c.field) + QStringLiteral(" LIKE ?2");
    }
    // The parentheses are needed because And binds tighter than Or in SQL: without them the state
    // would restrict just the first term, and rows of other states would match through the later
    // ones.
    return QStringLiteral("(") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// Looks a result column up by name, ignoring case, and takes the first match. The select reads "*"
// from two joined tables, so a name can occur twice; the alias "ArtikelID" keeps the article's ID
// apart from the customer's.
int resultColumn(const db::Statement& query, const QString& name) {
    for (int i = 0; i < query.columnCount(); ++i) {
        if (query.columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    throw db::Error(QStringLiteral("no such column: %1").arg(name));
}

}  // namespace

QString orderQuerySql(const OrderQuery& query) {
    switch (query.kind) {
    case OrderQuery::Kind::State:
        return kSelect + (stateInText(query) ? QLatin1Char('\'') + query.state + QLatin1Char('\'') : QStringLiteral("?1"))
               + QLatin1Char(' ') + dateOrderClause(DateField::Bestelldatum, false);
    case OrderQuery::Kind::DateOrder:
        return kSelect + QStringLiteral("?1 ") + dateOrderClause(query.field, query.descending);
    case OrderQuery::Kind::Search:
        return kSelect + QStringLiteral("?1 And ") + searchCondition() + QLatin1Char(' ')
               + dateOrderClause(DateField::Bestelldatum, false);
    }
    return {};
}

// The values must match the placeholders of orderQuerySql case by case. A state written into the
// text leaves nothing to bind, so that list is empty.
QStringList orderQueryParameters(const OrderQuery& query) {
    switch (query.kind) {
    case OrderQuery::Kind::State: return stateInText(query) ? QStringList() : QStringList{query.state};
    case OrderQuery::Kind::DateOrder: return {query.state};
    // The search text goes in as typed, so "%" or "_" in it acts as a wildcard; placesOf builds
    // its pattern in the same way.
    case OrderQuery::Kind::Search: return {query.state, QStringLiteral("%") + query.searchText + QStringLiteral("%")};
    }
    return {};
}

std::vector<platform::ListRow> queryOrderRows(db::Database& db, const OrderQuery& query) {
    db::Statement select = db.prepare(orderQuerySql(query));
    const QStringList values = orderQueryParameters(query);
    for (int i = 0; i < values.size(); ++i) select.bindText(i + 1, values[i]);
    // The column positions are resolved once, before the first step, so a missing field throws
    // here even when the query finds no rows.
    const int idColumn = resultColumn(select, QStringLiteral("ArtikelID"));
    std::vector<int> fields;
    for (const OrderColumn& c : orderColumns()) fields.push_back(resultColumn(select, QString::fromUtf8(c.field)));
    std::vector<platform::ListRow> rows;
    while (select.step()) {
        platform::ListRow row;
        row.id = select.int64(idColumn);
        // A NULL still adds an empty cell; leaving it out would shift the cells after it into the
        // wrong columns.
        for (int f : fields) row.cells << (select.isNull(f) ? QString() : select.text(f));
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- The store -----------------------------------------------------------------------

namespace {

// substr(text, from, length) of SQLite, counting UTF-8 characters from 1.
std::string_view substrChars(std::string_view text, int from, int length) {
    std::size_t i = 0;
    const auto skipChar = [&text](std::size_t at) {
        // Steps over the first byte and then over the continuation bytes, whose top two bits are
        // 10, so that "ä" counts as one character although it takes two bytes.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        return at;
    };
    // For "05.03.2024" with from 7 and length 4, this moves past six characters to offset 6 and
    // the next loop ends at 10, which leaves "2024". When the text ends early both loops stop at
    // its end, and the piece is shorter or empty.
    for (int c = 1; c < from && i < text.size(); ++c) i = skipChar(i);
    std::size_t end = i;
    for (int c = 0; c < length && end < text.size(); ++c) end = skipChar(end);
    return text.substr(i, end - i);
}

}  // namespace

namespace {

// The store's select: the article's ID, then the list's fields in column
// order, of the rows of one state (?1), in the order the join reads them.
QString storeSelect() {
    // The ID comes first, so list column c is result column c + 1; readInto counts on that.
    QStringList fields = {QStringLiteral("Artikel.ID")};
    for (const OrderColumn& c : orderColumns()) fields << QString::fromUtf8(c.field);
    return QStringLiteral(
               "Select %1 From Artikel INNER JOIN Kundenkartei where Kundenkartei.ID = Artikel.KundenkarteiID And "
               "Status = ?1")
        .arg(fields.join(QStringLiteral(", ")));
}

// 4 x 1,048,576 = 4,194,304 bytes for one block of the arena; a larger request gets a block of its
// own size.
constexpr std::size_t kBlockSize = 4u << 20;

}  // namespace

// Hands out bytes from the current block and starts a new one when the rest is too small, leaving
// that rest unused. A growing block list moves the owning pointers but not the characters, so
// addresses handed out hold until clear. They are not aligned for other types, which is why stored
// doubles are copied with memcpy.
char* OrderRows::Arena::allocate(std::size_t size) {
    if (free < size) {
        const std::size_t capacity = std::max(kBlockSize, size);
        blocks.emplace_back(new char[capacity]);
        next = blocks.back().get();
        free = capacity;
    }
    char* at = next;
    next += size;
    free -= size;
    return at;
}

void OrderRows::Arena::clear() {
    blocks.clear();
    next = nullptr;
    free = 0;
}

// Takes the statement's current row in two passes: the first collects views of the fields and adds
// up their sizes, the second copies them into one allocation. The views must be copied before the
// statement steps on. The query has to have the columns of storeSelect and stand on a row.
void OrderRows::readInto(Row& row, const db::Statement& query) {
    std::array<QByteArrayView, col::Count> fields;
    std::array<double, col::Count> reals{};
    std::size_t size = 0;
    row.id = query.int64(0);
    row.nulls = 0;
    row.reals = 0;
    for (int c = 0; c < col::Count; ++c) {
        // the amounts are only shown, never searched: their text waits
        if (c >= col::Anzahl && c <= col::Preis && query.type(c + 1) == db::Statement::Type::Real) {
            // The bit tells cell that these 8 bytes are a double and not text. An amount stored as
            // an integer or as text takes the other branch and is kept as text.
            row.reals |= 1u << c;
            reals[std::size_t(c)] = query.real(c + 1);
            fields[std::size_t(c)] = QByteArrayView(reinterpret_cast<const char*>(&reals[std::size_t(c)]), sizeof(double));
        } else {
            fields[std::size_t(c)] = query.utf8(c + 1);
            // A view without a data pointer counts as NULL, which the search and the date order
            // treat differently from an empty text. One bit per column fits, as there are 19
            // columns and 32 bits.
            if (!fields[std::size_t(c)].data()) row.nulls |= 1u << c;
        }
        size += std::size_t(fields[std::size_t(c)].size());
    }
    char* text = text_.allocate(size);
    std::uint32_t end = 0;
    for (int c = 0; c < col::Count; ++c) {
        const QByteArrayView field = fields[std::size_t(c)];
        // An empty field may have a null data pointer, which memcpy must not be given even for a
        // length of zero.
        if (!field.isEmpty()) std::memcpy(text + end, field.data(), std::size_t(field.size()));
        end += std::uint32_t(field.size());
        // Just the ends are kept: "17" followed by "Meier" gives 2 and 7, and a NULL field repeats
        // the end before it.
        row.end[std::size_t(c)] = end;
    }
    row.text = text;
}

void OrderRows::load(db::Database& db, const QString& state) {
    clear();
    // Read before the rows, so that a change by another connection during the load makes
    // changedElsewhere report true. Read afterwards, the number could already include a change
    // that the rows lack.
    dataVersion_ = db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    db::Statement query = db.prepare(storeSelect());
    query.bindText(1, state);
    while (query.step()) {
        Row row;
        readInto(row, query);
        rows_.push_back(row);
    }
    // Set after the last row, so a load that throws midway leaves the store marked as not loaded.
    state_ = state;
    loaded_ = true;
}

// The rows and the folded pointers refer to bytes in the two arenas, so they go together; a row
// that outlived its arena would point to freed memory.
void OrderRows::clear() {
    rows_.clear();
    text_.clear();
    foldedText_.clear();
    folded_.clear();
    state_.clear();
    loaded_ = false;
    dropOrders();
}

// An empty vector means "not built yet" to dateKeys and placesOf, so clearing is enough to have
// them built anew at the next query.
void OrderRows::dropOrders() {
    for (std::vector<DateKey>& keys : keys_) keys.clear();
    byOrderDate_.clear();
}

bool OrderRows::changedElsewhere(db::Database& db) const {
    if (!db.isOpen()) return false;
    // SQLite changes this number for commits of other connections and not for those of the asking
    // one. The window's own writes therefore go unnoticed here and need reloadRow.
    return db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong() != dataVersion_;
}

void OrderRows::reloadRow(db::Database& db, std::int64_t id) {
    const auto at = std::find_if(rows_.begin(), rows_.end(), [id](const Row& r) { return r.id == id; });
    // An ID the store does not hold is passed over; a row that newly takes on the state is not
    // added here but by the next load.
    if (at == rows_.end()) return;
    // The state condition stays in the query, so a row whose state has changed yields no result,
    // just like a deleted one, and is marked as left.
    db::Statement query = db.prepare(storeSelect() + QStringLiteral(" And Artikel.ID = ?2"));
    query.bindText(1, state_);
    query.bindInt(2, id);
    if (query.step()) readInto(*at, query);
    else at->left = true;
    // The folded copy still shows the old text, so it is forgotten and made again at the next
    // search. Before the first search folded_ is empty, hence the size check.
    if (std::size_t(at - rows_.begin()) < folded_.size()) folded_[std::size_t(at - rows_.begin())] = nullptr;
    // The new reading may have another date or be missing from the state, so neither the keys nor
    // the finished order can be kept.
    dropOrders();
}

std::int64_t OrderRows::id(int place) const {
    return place >= 0 && place < size() ? rows_[std::size_t(place)].id : 0;
}

std::string_view OrderRows::bytes(const Row& row, int column) const {
    // A field begins where the one before it ends; the first begins at 0.
    const std::uint32_t begin = column == 0 ? 0 : row.end[std::size_t(column - 1)];
    return std::string_view(row.text + begin, row.end[std::size_t(column)] - begin);
}

QString OrderRows::cell(int place, int column) const {
    if (place < 0 || place >= size() || column < 0 || column >= col::Count) return {};
    const Row& row = rows_[std::size_t(place)];
    const std::string_view b = bytes(row, column);
    // The text of a real amount is made at this point, so it costs nothing for rows that are never
    // shown. A NULL comes out as an empty text, and isNull tells the two apart.
    if (row.reals & (1u << column)) {
        double value = 0;
        std::memcpy(&value, b.data(), sizeof value);
        return db::realText(value);
    }
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

bool OrderRows::isNull(int place, int column) const {
    if (place < 0 || place >= size() || column < 0 || column >= col::Count) return true;
    return (rows_[std::size_t(place)].nulls & (1u << column)) != 0;
}

const std::vector<OrderRows::DateKey>& OrderRows::dateKeys(DateField field) const {
    std::vector<DateKey>& keys = keys_[std::size_t(field)];
    // Keys already built are returned as they are. With no rows the vector stays empty and there
    // is nothing to build.
    if (!keys.empty() || rows_.empty()) return keys;
    const int column = dateColumn(field);
    // One key for each place, rows that have left included, so a place can index the keys
    // directly.
    keys.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        DateKey& key = keys[i];
        key.null = (row.nulls & (1u << column)) != 0;
        if (key.null) continue;
        // year, month, day as the query cuts them; NUL sorts before every
        // character, so a shorter piece comes first as it does in SQL
        const std::string_view date = bytes(row, column);
        key.pieces.append(substrChars(date, 7, 4));
        key.pieces.push_back('\0');
        key.pieces.append(substrChars(date, 4, 2));
        key.pieces.push_back('\0');
        key.pieces.append(substrChars(date, 1, 2));
    }
    return keys;
}

std::vector<std::int32_t> OrderRows::inDateOrder(DateField field, bool descending) const {
    const std::vector<DateKey>& keys = dateKeys(field);
    std::vector<std::int32_t> places;
    places.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].left) places.push_back(std::int32_t(i));
    }
    // an absent date is less than any other; equal dates keep the order
    // in which the rows were read
    const auto less = [&keys](std::int32_t a, std::int32_t b) {
        const DateKey& x = keys[std::size_t(a)];
        const DateKey& y = keys[std::size_t(b)];
        // Two absent dates are equal, neither less than the other. The sort needs this to be a
        // consistent order, and it keeps such rows as they were read.
        if (x.null || y.null) return x.null && !y.null;
        return x.pieces < y.pieces;
    };
    // Descending swaps the arguments instead of reversing the ascending result. Reversing would
    // also turn round rows with equal dates, while the swap leaves them as read; absent dates then
    // come last.
    if (descending) std::stable_sort(places.begin(), places.end(), [&less](std::int32_t a, std::int32_t b) { return less(b, a); });
    else std::stable_sort(places.begin(), places.end(), less);
    return places;
}

std::vector<std::int32_t> OrderRows::placesOf(const OrderQuery& query) const {
    if (query.kind == OrderQuery::Kind::DateOrder) return inDateOrder(query.field, query.descending);
    // Kept for later calls, because the state query and each search list the rows in this order. A
    // search filters it and needs no sort of its own.
    if (byOrderDate_.empty()) byOrderDate_ = inDateOrder(DateField::Bestelldatum, false);
    if (query.kind == OrderQuery::Kind::State) return byOrderDate_;

    // the pattern as UTF-8 with A to Z folded; without wildcards of its own
    // the text is looked for as bytes, else its longest run without
    // wildcards must be in the row before its fields are matched
    std::string pattern = (QStringLiteral("%") + query.searchText + QStringLiteral("%")).toStdString();
    for (char& c : pattern) c = core::foldAsciiLetter(c);
    // Takes off the two "%" just added. The pattern has at least these two characters, so the
    // length cannot go below zero.
    const std::string_view inner = std::string_view(pattern).substr(1, pattern.size() - 2);
    const bool plain = inner.find_first_of("%_") == std::string_view::npos;
    std::string literal;
    // For "ab%cde_f" the runs are "ab", "cde" and "f", and "cde" is kept. Without wildcards the
    // one run is the whole text. At the end from becomes size + 1, which stops the loop, also for
    // an empty text.
    for (std::size_t from = 0; from <= inner.size();) {
        const std::size_t to = std::min(inner.find_first_of("%_", from), inner.size());
        if (to - from > literal.size()) literal = std::string(inner.substr(from, to - from));
        from = to + 1;
    }
    std::vector<std::int32_t> found;
    for (std::int32_t place : byOrderDate_) {
        if (matches(place, pattern, literal, plain)) found.push_back(place);
    }
    return found;
}

namespace {

// The list columns the search looks at, as bits.
std::uint32_t searchedColumns() {
    static const std::uint32_t bits = [] {
        std::uint32_t b = 0;
        for (std::size_t c = 0; c < orderColumns().size(); ++c) {
            if (orderColumns()[c].searched) b |= 1u << c;
        }
        return b;
    }();
    return bits;
}

}  // namespace

std::string_view OrderRows::foldedBytes(int place) const {
    // The sizes differ before the first search after a load; each row then starts without a copy
    // and gets one when a search first reaches it.
    if (folded_.size() != rows_.size()) folded_.assign(rows_.size(), nullptr);
    const Row& row = rows_[std::size_t(place)];
    const std::size_t size = row.end[col::Count - 1];
    if (!folded_[std::size_t(place)]) {
        char* copy = foldedText_.allocate(size);
        // Folding replaces byte for byte, so the copy has the same length and the row's field ends
        // hold for it too.
        for (std::size_t i = 0; i < size; ++i) copy[i] = core::foldAsciiLetter(row.text[i]);
        folded_[std::size_t(place)] = copy;
    }
    return std::string_view(folded_[std::size_t(place)], size);
}

bool OrderRows::matches(int place, const std::string& pattern, const std::string& literal, bool plain) const {
    const Row& row = rows_[std::size_t(place)];
    // Leaves the columns that are searched and not NULL in this row. With none left, even an empty
    // search text finds nothing.
    const std::uint32_t present = searchedColumns() & ~row.nulls;
    if (present == 0) return false;
    if (literal.empty() && plain) return true;  // "%%": any value that is there
    const std::string_view text = foldedBytes(place);
    if (!plain) {
        // A quick rejection: a row without the pattern's longest fixed run cannot match, so the
        // costlier comparison field by field is skipped.
        if (!literal.empty() && text.find(literal) == std::string_view::npos) return false;
        for (int c = 0; c < col::Count; ++c) {
            if ((present & (1u << c)) && core::sqlLikeUtf8(pattern, bytes(row, c))) return true;
        }
        return false;
    }
    // each place the text stands in the row: inside one field that is searched?
    for (std::size_t at = text.find(literal); at != std::string_view::npos; at = text.find(literal, at + 1)) {
        // Finds the field holding the hit, the first one that ends after it; empty fields are
        // stepped over. The literal is not empty here, so the hit lies before the row's last end
        // and the loop stops in time.
        int c = 0;
        while (row.end[std::size_t(c)] <= at) ++c;
        // The fields lie side by side without separators, so a hit may span two. With "Bern"
        // ending at 4 and "031" behind it, "n0" is found at 3 but reaches to 5 and does not count.
        // The search then goes on one byte further.
        if ((present & (1u << c)) && at + literal.size() <= row.end[std::size_t(c)]) return true;
    }
    return false;
}

std::vector<platform::ListRow> OrderRows::listRows(const OrderQuery& query) const {
    const std::vector<std::int32_t> places = placesOf(query);
    std::vector<platform::ListRow> rows(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        rows[i].id = rows_[std::size_t(places[i])].id;
        // The row carries its place and no cell texts; the place is what cell and isNull take to
        // read them.
        rows[i].stored = places[i];
    }
    return rows;
}

// ---- Cell editing ------------------------------------------------------------------

int nextOrderTabColumn(int column) {
    int next = column + 1;
    if (next == col::Kundenname) next = col::Bezeichnung;
    // The divisor is 18: from "Info" 17 + 1 gives 18 % 18 = 0, so the hidden "Email" column is not
    // opened.
    return next % (col::Info + 1);
}

std::optional<OrderCellChange> orderTabComputation(int nextColumn, const QString& count, const QString& unitPrice) {
    static const QString kListAmount = QStringLiteral("-###,##0.00");
    if (nextColumn == col::Stueckpreis) return OrderCellChange{col::Stueckpreis, core::Format(core::CDbl(unitPrice), kListAmount)};
    // Both factors come from the cell texts through CDbl and the product is formatted afterwards.
    // Nothing is written here; the result just names the column and its new text.
    if (nextColumn == col::Preis)
        return OrderCellChange{col::Preis, core::Format(core::CDbl(count) * core::CDbl(unitPrice), kListAmount)};
    return std::nullopt;
}

void writeOrderCell(db::Database& db, int column, std::int64_t id, const QString& text) {
    // The range is checked first because the column then indexes the table.
    if (column < 0 || column >= col::Count || !orderColumns()[std::size_t(column)].writtenTo) return;
    const bool amount = column == col::Anzahl || column == col::Stueckpreis || column == col::Preis;
    db::Statement update = db.prepare(shell::cellUpdateSql(orderCells(), column));
    // Amounts pass through storedAmountValue, so the column receives a value and not the display
    // form. Other text is bound as it stands.
    update.bind(1, amount ? storedAmountValue(text) : QVariant(text));
    update.bindInt(2, id);
    update.run();
}

// Only the length is looked at: "05.03.2024" passes, "5.3.2024" with eight characters does not,
// and any other ten characters pass as well.
bool calendarExportPossible(const QString& deliveryDate) { return deliveryDate.size() == 10; }

// ---- Deleting an order -------------------------------------------------------------

OrderDeletion orderDeletionOfRow(const QStringList& cells) {
    // A cell missing from a short row reads as empty, which deleteOrder takes as "nothing to
    // delete" for that number.
    const auto at = [&cells](int c) { return c < cells.size() ? cells[c] : QString(); };
    // The values are matched to the members by position and all are texts, so the compiler would
    // not notice two of them swapped. This order must follow the struct.
    return {at(col::Auftragsnr), at(col::Kundenname), at(col::Moebelnr), at(col::Quittungsnr), at(col::Rechnungsnr)};
}

bool namesDocument(const QString& number) { return QString::compare(number, QStringLiteral("0")) > 0; }

namespace {

// The stored date of the first row of a document number, empty when none.
QString documentDate(db::Database& db, const QString& sql, const QString& number) {
    db::Statement query = db.prepare(sql);
    query.bindText(1, number);
    // No row and a NULL date both give an empty text, so a missing date does not stop the
    // deletion.
    return query.step() && !query.isNull(0) ? query.text(0) : QString();
}

void deleteWhere(db::Database& db, const QString& sql, const QString& value) {
    db::Statement del = db.prepare(sql);
    del.bindText(1, value);
    del.run();
}

}  // namespace

QStringList deleteOrder(db::Database& db, const OrderDeletion& order, const QString& documentsFolder) {
    QStringList documents;
    db::Transaction transaction(db);
    if (namesDocument(order.invoiceNumber)) {
        // The date is part of the document's file name and must be read before the row that holds
        // it is deleted below.
        const QString date = documentDate(
            db, QStringLiteral("SELECT Datum AS Rechnungsdatum FROM Rechnungen WHERE Rechnungsnr = ?1"), order.invoiceNumber);
        documents << documentPath(documentsFolder, kArtikelVon, order.customerName, DatumErgänzen(date), order.invoiceNumber);
        deleteWhere(db, QStringLiteral("DELETE FROM Rechnungen WHERE Rechnungsnr = ?1"), order.invoiceNumber);
    }
    if (namesDocument(order.receiptNumber)) {
        const QString date = documentDate(
            db, QStringLiteral("SELECT Datum AS Quittungsdatum FROM Quittungen WHERE Quittungsnr = ?1"), order.receiptNumber);
        documents << documentPath(documentsFolder, kArtikelVon, order.customerName, date, order.receiptNumber);
        deleteWhere(db, QStringLiteral("DELETE FROM Quittungen WHERE Quittungsnr = ?1"), order.receiptNumber);
    }
    // The furniture number has no row deleted here, just a path added. That name uses the
    // customer's first line, while the two above are given the whole customer text.
    if (namesDocument(order.furnitureNumber))
        documents << core::partsListPath(documentsFolder, core::firstLine(order.customerName), order.furnitureNumber);
    // An empty number would otherwise match each article stored with an empty order number and
    // delete them all.
    if (!order.orderNumber.isEmpty())
        deleteWhere(db, QStringLiteral("DELETE FROM Artikel WHERE Auftragsnr = ?1"), order.orderNumber);
    // Comes after all the deletions, so an exception in any of them leaves before the commit. The
    // files are untouched up to here, since the paths are only returned.
    transaction.commit();
    return documents;
}

QStringList removeDocuments(const QStringList& paths, const QString& documentsFolder) {
    QStringList removed;
    for (const QString& path : paths) {
        // The name parts come from stored data, so a path that leads out of the documents folder
        // is skipped, as is one that is a folder itself.
        if (!core::isInsideFolder(path, documentsFolder) || !QFileInfo(path).isFile()) continue;
        // A file that could not be removed is missing from the result, so the caller can tell by
        // comparing the two lists.
        if (QFile::remove(path)) removed << path;
    }
    return removed;
}

// ---- Calendar texts ----------------------------------------------------------------

namespace {

const QChar kLineSeparator(0x2028);

}  // namespace

QString orderCalendarTitle(const QString& customerName) {
    // Later line feeds stay: "Meier", "Dorfweg 1" and "Bern" on three lines become "Meier@Dorfweg
    // 1" with "Bern" still on a line of its own.
    return core::replaceFirst(core::replaceFirst(customerName, kLineSeparator, QStringLiteral(" : ")), QLatin1Char('\n'),
                        QStringLiteral("@"));
}

QString orderCalendarDescription(const QString& description) {
    QString text = core::replaceFirst(description, kLineSeparator, QStringLiteral(" "));
    text = core::replaceFirst(text, QLatin1Char('\n'), QStringLiteral("@"));
    // The first line feed is already gone, so the same call now meets the second. Four lines A, B,
    // C and D become "A@B@C" with D still on its own line.
    return core::replaceFirst(text, QLatin1Char('\n'), QStringLiteral("@"));
}

}  // namespace business
