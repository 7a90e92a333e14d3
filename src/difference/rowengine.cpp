/*
 * Turns the row table into the texts of the list's count fields. A table with all control names
 * made ready is built on first use and shared by the calls after it. Fills read one window and end
 * as copied text, a whole count or a plain number; balances run over all four windows and split
 * the result into left over and missing. Nothing here keeps a reader or a result between calls.
 */
#include "difference/rowengine.h"

#include <QHash>
#include <cstdint>
#include <limits>

#include "core/numbers.h"

namespace diff {

namespace {

const QString kFurnitureCount = QStringLiteral("TextFieldAnzahlMöbel");

// A term with its control name made once.
struct ReadyTerm {
    QString source;
    Reading reading;
    double factor;
    bool perCabinet;
};

struct ReadyRow {
    // Points into rowTable(), so that storage must stay in place as long as the ready table does.
    const Row* row;
    std::vector<ReadyTerm> fill;
    std::vector<ReadyTerm> balance;
    std::array<QString, 6> fields;
};

std::vector<ReadyTerm> ready(std::span<const Term> terms) {
    std::vector<ReadyTerm> out;
    out.reserve(terms.size());
    for (const Term& t : terms) out.push_back({QString::fromUtf8(t.source), t.reading, t.factor, t.perCabinet});
    return out;
}

struct ReadyTable {
    std::vector<ReadyRow> rows;
    // The int is an index into rows, which stays right while that vector grows.
    QHash<QString, std::pair<int, Column>> byField;  // fill fields only
};

const ReadyTable& readyTable() {
    static const ReadyTable table = [] {
        ReadyTable t;
        const auto rows = rowTable();
        // The row's index is rows.size() before its push_back, so the names must be entered first.
        t.rows.reserve(rows.size());
        for (const Row& row : rows) {
            ReadyRow r{&row, ready(row.fill), ready(row.balanceTerms()), {}};
            for (Column c : kColumns) r.fields[std::size_t(c)] = fieldName(row, c);
            for (Column c : kRoleColumns) t.byField.insert(r.fields[std::size_t(c)], {int(t.rows.size()), c});
            t.rows.push_back(std::move(r));
        }
        return t;
    }();
    return table;
}

// The row must be an element of rowTable() itself, not a copy, since its index comes from its
// address.
const ReadyRow& readyRow(const Row& row) {
    const auto rows = rowTable();
    return readyTable().rows[std::size_t(&row - rows.data())];
}

double termValue(const ReadyTerm& t, const TextReader& read) {
    const QString text = read(t.source);
    double v = (t.reading == Reading::Val ? core::Val(text) : core::CDbl(text)) * t.factor;
    // Four cabinets with 3 in the field give 12. The cabinet count is read anew for each such
    // term.
    if (t.perCabinet) v = core::CDbl(read(kFurnitureCount)) * v;
    return v;
}

// The terms of one window added in their order, the first one starting the sum.
double windowSum(const std::vector<ReadyTerm>& terms, const TextReader& read) {
    double sum = 0;
    bool first = true;
    for (const ReadyTerm& t : terms) {
        const double v = termValue(t, read);
        sum = first ? v : sum + v;
        first = false;
    }
    return sum;
}

// A whole count times the row's factor, held at the bounds of a count.
std::int64_t times(std::int64_t count, int factor) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(count, std::int64_t(factor), &out))
        return (count < 0) != (factor < 0) ? std::numeric_limits<std::int64_t>::min()
                                           : std::numeric_limits<std::int64_t>::max();
    return out;
}

// The negated count, the lowest count held at the highest.
std::int64_t negated(std::int64_t count) {
    return count == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -count;
}

QString fillWith(const ReadyRow& r, const TextReader& read) {
    switch (r.row->form) {
    case FillForm::Copied: return read(r.fill.front().source);
    // The cut comes before the row's factor: a sum of 7.9 with factor 2 gives 7, then 14, not 15.
    case FillForm::Whole: return core::formatCount(times(core::truncToCount(windowSum(r.fill, read)), r.row->factor));
    case FillForm::Number: return core::formatPlain(windowSum(r.fill, read));
    }
    return QString();
}

}  // namespace

QString fill(const Row& row, const TextReader& window) { return fillWith(readyRow(row), window); }

// Rest and Fehlt names are not in the index, so they give nothing too; their values need all four
// windows.
std::optional<QString> fillOfField(const QString& fieldName, const TextReader& window) {
    const ReadyTable& table = readyTable();
    const auto it = table.byField.constFind(fieldName);
    if (it == table.byField.cend()) return std::nullopt;
    return fillWith(table.rows[std::size_t(it->first)], window);
}

Balance balance(const Row& row, const RoleReaders& windows) {
    const ReadyRow& r = readyRow(row);
    // Ist and Ist2 added, then Soll and Soll2 subtracted, term by term in one
    // running total; the first term read starts it.
    double total = 0;
    bool first = true;
    // The sign goes on each term, not on a window's sum, so fractions meet in one total before the
    // cut.
    const auto pass = [&](Column role, double sign) {
        const TextReader& read = windows[std::size_t(role)];
        for (const ReadyTerm& t : r.balance) {
            const double v = sign * termValue(t, read);
            total = first ? v : total + v;
            first = false;
        }
    };
    pass(Column::Ist, 1);
    pass(Column::Ist2, 1);
    pass(Column::Soll, -1);
    pass(Column::Soll2, -1);

    // With Ist 5, Ist2 2, Soll 4, Soll2 6 and factor 2, the total -3 becomes -6: Rest "0", Fehlt
    // "6".
    const std::int64_t net = times(core::truncToCount(total), row.factor);
    const QString zero = QStringLiteral("0");
    if (net > 0) return {core::formatCount(net), zero};
    if (net < 0) return {zero, core::formatCount(negated(net))};
    return {zero, zero};
}

std::vector<FieldText> openingTexts(const RoleReaders& windows) {
    std::vector<FieldText> out;
    out.reserve(kFieldCount);
    for (const ReadyRow& r : readyTable().rows) {
        for (Column c : kRoleColumns) out.push_back({r.fields[std::size_t(c)], fillWith(r, windows[std::size_t(c)])});
        // The balance reads the calculator windows again, not the fill texts just made.
        Balance b = balance(*r.row, windows);
        out.push_back({r.fields[std::size_t(Column::Rest)], std::move(b.rest)});
        out.push_back({r.fields[std::size_t(Column::Fehlt)], std::move(b.fehlt)});
    }
    return out;
}

}  // namespace diff
