/*
 * Prices one result column of the difference list. A fixed table joins row stems to price list
 * articles, and the matching field names are looked up once and kept. The table is walked in
 * order: each price is fetched, multiplied by the number read from the row's field and stored by
 * table position, while the two articles of a pair share one count. The stored values are then
 * added in a separate fixed order and scaled by the column's percentage.
 */
#include "difference/valuation.h"

#include <array>

#include "core/numbers.h"
#include "db/pricing.h"

namespace diff {

namespace {

using K = LookupKind;

// The position in this table counts: kSumOrder refers to it from 1, so an inserted or moved entry
// shifts the numbers there. A PairFirst entry has to stand directly before its PairSecond, because
// the pair price is carried from one to the next.
constexpr PriceLookupRow kLookups[] = {
    {10741, "750er"},
    {10738, "500er"},
    {10736, "350er"},
    {10734, "250er"},
    {12451, "Konnektoren"},
    {10751, "Kugeln"},
    {15167, "Nivelierfüsse"},
    {10762, "LenkrolleWeich"},
    {10761, "LenkrolleHart"},
    {12067, "LenkrolleWeichArr"},
    {12066, "LenkrolleHartArr"},
    {11207, "750_350"},
    {11360, "750_350ver"},
    {11213, "750_250"},
    {11208, "500_350"},
    {13607, "500_350ver"},
    {11214, "500_250"},
    {11211, "350_350A"},
    {11212, "350_350I"},
    {11217, "350_250A"},
    {11218, "350_250I"},
    {14263, "Fronten750_350"},
    {14264, "Fronten750_250"},
    {14266, "Fronten500_350"},
    {16655, "Fronten500_250"},
    {14131, "Griff"},
    {14262, "Schlossgriff"},
    {15355, "BefSetSchlossgriff"},
    {16791, "StirnRück750_350"},
    {16794, "StirnRück500_350"},
    {16795, "StirnRück500_250"},
    {16792, "StirnRück750_250"},
    {16785, "SeiteZwischen350_350"},
    {16786, "SeiteZwischen350_250"},
    {11140, "ZwischentablarTraegerSet"},
    {18444, "Scheren"},
    {18472, "BefSetKlapptüren"},
    {18450, "DaempferZuSchereKlapptüren"},
    {11103, "Ausziehtablar750_350"},
    {13518, "Ausziehtablar500_350"},
    {18453, "", K::PairFirst},
    {18454, "Teleskopauszugspaar350", K::PairSecond},
    {14108, "", K::PairFirst},
    {14109, "TablarwinkelPaar350", K::PairSecond},
    {18477, "BefSetAusziehtablar"},
    {18475, "BefSetAusziehtüre"},
    {10853, "Hängeregisterkörbe"},
    {11139, "Zwischentablar750_350"},
    {16651, "Zwischentablar500_350"},
    {12488, "Schlitzrohr750"},
    {12487, "Schlitzrohr500"},
    {12485, "Schlitzrohr350"},
    {15020, "Einschubtüren750_350"},
    {15426, "Einschubtüren500_350"},
    {11366, "EinschubtürenTablar750_350"},
    {15430, "EinschubtürenTablar500_350"},
    {15019, "EinschubtürenHeber750_350"},
    {15427, "EinschubtürenHeber500_350"},
    {14999, "", K::PairFirst},
    {14998, "EinschubtürFührungsprofil", K::PairSecond, 2},
    {15024, "EinschubtürGriffset"},
    {15234, "EinschubtürZubehörset"},
};
constexpr int kLookupCount = int(std::size(kLookups));
static_assert(kLookupCount == 62);

// The order in which the row values are added up, by lookup number (1..62).
constexpr int kSumOrder[] = {2,  1,  3,  4,  5,  6,  7,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                             25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 33, 36, 37, 38, 39, 40, 42, 44, 45, 46,
                             47, 48, 49, 8,  9,  10, 11, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62};
// The 62 lookups less the three PairFirst entries (numbers 41, 43 and 59) leave 59 rows. This
// checks the length, not whether a number is listed twice.
static_assert(std::size(kSumOrder) == kRowCount);

// The field that each lookup's row reads, in the Rest and in the Fehlt column.
struct CountFields {
    std::array<QString, kLookupCount> rest;
    std::array<QString, kLookupCount> fehlt;
};

const CountFields& countFields() {
    static const CountFields fields = [] {
        CountFields f;
        for (int i = 0; i < kLookupCount; ++i) {
            // A stem without a row leaves both names empty; PairFirst entries never read theirs.
            if (const Row* row = findRow(QString::fromUtf8(kLookups[i].stem))) {
                f.rest[std::size_t(i)] = fieldName(*row, Column::Rest);
                f.fehlt[std::size_t(i)] = fieldName(*row, Column::Fehlt);
            }
        }
        return f;
    }();
    return fields;
}

}  // namespace

std::span<const PriceLookupRow> priceLookups() { return kLookups; }

double columnTotal(Column column, const ValuationTexts& texts, db::PriceLookup& prices) {
    const auto& fields = column == Column::Rest ? countFields().rest : countFields().fehlt;
    std::array<double, kLookupCount> rowValue{};
    double pairPrice = 0;
    const double vat = core::Val(texts.vatPercent);
    for (int i = 0; i < kLookupCount; ++i) {
        const PriceLookupRow& lookup = kLookups[i];
        // The price is fetched before the count is read, so rows with count 0 ask for it too. A
        // pair with one price missing is valued at the other half's price.
        const double price = prices.piecePrice(lookup.article).value_or(0);
        switch (lookup.kind) {
        case K::PairFirst: pairPrice += price; break;
        case K::PairSecond: {
            pairPrice += price;
            const double count = core::Val(texts.fields(fields[std::size_t(i)]));
            // Count 3, factor 2, piece prices 10 and 12 and VAT 8 give 3 × 2 × 22 / 100 × 108 =
            // 142.56.
            rowValue[std::size_t(i)] = count * lookup.factor * pairPrice / 100 * (vat + 100);
            // Without this reset the next pair would include this pair's price as well.
            pairPrice = 0;
            break;
        }
        case K::Standard: {
            const double count = core::Val(texts.fields(fields[std::size_t(i)]));
            rowValue[std::size_t(i)] = count * price / 100 * (vat + 100);
            break;
        }
        }
    }
    double sum = 0;
    // Adding doubles in another order can change the last digits of the sum, so the order is part
    // of the result.
    for (int number : kSumOrder) sum += rowValue[std::size_t(number - 1)];
    const QString& percent = column == Column::Rest ? texts.percentRest : texts.percentFehlt;
    return sum / 100 * core::Val(percent);
}

QString amountCaption(double amount) { return core::formatAmount(amount) + QStringLiteral(" CHF"); }

ValuationCaptions valuate(const ValuationTexts& texts, db::PriceLookup& prices) {
    // Each column fetches its prices anew: one call makes 124 price requests, those for Rest
    // first.
    return {amountCaption(columnTotal(Column::Rest, texts, prices)),
            amountCaption(columnTotal(Column::Fehlt, texts, prices))};
}

}  // namespace diff
