// The value of the difference list's two result columns: every Rest (or
// Fehlt) count priced with its article's net price from the price list, VAT
// added, the rows summed, and the column's percentage applied.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "difference/rowengine.h"

namespace db {
class PriceLookup;
}

namespace diff {

// How one of the 62 price lookups values its row.
enum class LookupKind : std::uint8_t {
    Standard,    // count × price
    PairFirst,   // no row of its own: its price goes to the pair price
    PairSecond,  // count × factor × (pair price + its own price)
};

struct PriceLookupRow {
    int article;       // article number in the price list
    const char* stem;  // the row whose Rest or Fehlt count it prices; "" for a pair's first article
    LookupKind kind = LookupKind::Standard;
    int factor = 1;  // 2 for the guide profiles: a right and a left one per pair
};

// The 62 lookups in the order they run.
std::span<const PriceLookupRow> priceLookups();

// What the valuation reads.
struct ValuationTexts {
    TextReader fields;  // the list's Rest and Fehlt fields by name
    QString percentRest;
    QString percentFehlt;
    QString vatPercent;  // MwStProzent
};

// A column's value with VAT and percentage. Every text is read with
// core::Val; an article the price list lacks is priced 0.
double columnTotal(Column column, const ValuationTexts& texts, db::PriceLookup& prices);

// What the two price labels show.
struct ValuationCaptions {
    QString rest;
    QString fehlt;
};

ValuationCaptions valuate(const ValuationTexts& texts, db::PriceLookup& prices);

// "1'234.50 CHF".
QString amountCaption(double amount);

// What both labels show while the price list cannot be read.
inline const QString kNoPricesCaption = QStringLiteral("--.-- CHF");

}  // namespace diff
